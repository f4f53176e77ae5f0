#include "interface/speech_bubble.h"

#include "assets/villager_art.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

namespace {
// From the village icon's centre to the foot of a bubble over it.
constexpr double kOverVillage = 24;
}  // namespace

int speech_bubble_picture(const Value& text) {
  static const struct {
    const char* text;
    int picture;
  } kTable[] = {
      {"Manca Legno", 0},        {"Manca Ferro", 1},          {"Manca Frumento", 2},
      {"Manca Carne", 3},        {"Manca Assi Legno", 4},     {"Manca Acciaio", 5},
      {"Manca Nave", 6},         {"Compra Fiori", 7},         {"Compra Pane", 8},
      {"Compra Miele", 9},       {"Compra Pesce", 10},        {"Compra Carne", 11},
      {"Parla Amico", 12},       {"Ammira Passione", 13},     {"Briefing Parla", 12},
      {"Briefing Strategia 1", 14}, {"Briefing Strategia 2", 15}, {"Costruzione Casa", 16},
      {"Parla Genitore", 17},    {"Manca Pesce", 18},         {"Sono Triste", 19},
  };
  if (!text.is_text()) return 0;
  for (const auto& e : kTable)
    if (text.text() == e.text) return e.picture;
  return 0;
}

void draw_speech_bubbles(GUI& gui) {
  Runtime& rt = gui.rt();
  // The cover itself, not the flag: a new interface starts at 0 under it.
  if (rt.first<fade>()) return;
  const Global& g = global_of(rt);
  const bool village_view = g.VillageVisible == 1, dungeon_view = g.DungeonVisible == 1;
  Draw& d = rt.draw();
  const bool world_view = !village_view && !dungeon_view;
  // The hero waiting for a site to be chosen stands in the village, out of the
  // world view: his answer to a site he cannot reach shows over the village.
  const village* home = world_view && gui.ChooseEroeTarget == 1 ? gui.home() : nullptr;
  rt.each<villager>([&](villager& v) {
    if (!v.NuvolettaText.is_text() || v.NuvolettaText.text().empty()) return;
    if (home && v.id == gui.EroeID && v.InsideVillage == 1 && v.NuvolettaText == "Manca Nave") {
      // At the villager's own scale: the world view is seen from further off.
      d.sprite(assets::spr_speech_bubble, speech_bubble_picture(v.NuvolettaText), home->x, home->y - kOverVillage,
               v.ScaleX, v.ScaleY, 0, c_white, 0.8);
      return;
    }
    if (v.InCamera != 1 || v.Sleep != 0 || v.StartPathSleep != 0) return;
    const bool in_view = village_view   ? v.InsideVillage == 1 && v.InsideDungeon != 1
                         : dungeon_view ? v.InsideDungeon == 1 && v.InsideVillage != 1
                                        : v.InsideVillage != 1 && v.InsideDungeon != 1;
    if (!in_view) return;
    d.sprite(assets::spr_speech_bubble, speech_bubble_picture(v.NuvolettaText), v.x, v.y - 15, v.ScaleX - 0.3,
             v.ScaleY - 0.3, 0, c_white, 0.8);
  });
}

}  // namespace hm
