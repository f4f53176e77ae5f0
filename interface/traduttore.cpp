/*
 * Turns an Italian source text into the one the player reads. The word that depends on the
 * selected villager is settled first, then Italian passes straight through, and the rest is looked
 * up in a map built on first use from the two English tables.
 */
#include "interface/traduttore.h"

#include <string_view>
#include <unordered_map>

#include "core/global.h"
#include "interface/gui.h"
#include "interface/traduttore_table.h"
#include "interface/tutorial_text.h"

namespace hm {

namespace {
const std::unordered_map<std::string_view, std::string_view>& english() {
  static const auto* table = [] {
    auto* m = new std::unordered_map<std::string_view, std::string_view>();
    for (std::size_t i = 0; i < kEnglishTableSize; ++i)
      m->emplace(kEnglishTable[i].italian, kEnglishTable[i].english);
    // emplace keeps the first entry for a key, so a row of kEnglishTable wins over a tutorial body
    // with the same Italian text.
    for (int i = 0; i < 11; ++i) m->emplace(kTutorialBodyIt[i], kTutorialBodyEn[i]);
    return m;
  }();
  return *table;
}
}  // namespace

std::string traduttore(Runtime& rt, const std::string& source) {
  Global& g = global_of(rt);
  bool italian = g.Lingua == "it";
  if (source == "Mago") {
    bool female = false;
    if (GUI* gui = rt.first<GUI>()) female = gui->selected_is_female();
    if (italian) return female ? "Strega" : "Mago";
    return female ? "Witch" : "Wizard";
  }
  if (italian) return source;
  if (source == rt.settings().support_contact()) return source;
  // A text without a row shows as it stands: never as nothing, which would
  // pass a failure's toast off as silence.
  auto it = english().find(source);
  return it == english().end() ? source : std::string(it->second);
}

}  // namespace hm
