#include "tests/support/saved_state.h"

#include <algorithm>
#include <utility>

#include "core/global.h"
#include "core/lilith.h"
#include "platform/dump.h"
#include "platform/tiles.h"
#include "platform/path_grid.h"
#include "world/deposits.h"
#include "world/dungeon.h"
#include "world/risorsa.h"

namespace hm::test {

namespace {

class SavedFields : public FieldVisitor {
 public:
  std::string* current = nullptr;
  void field(std::string_view n, double& v, unsigned f) override {
    if (f & kSaved) *current += std::string(n) + "=" + json_number(v) + " ";
  }
  void field(std::string_view n, Value& v, unsigned f) override {
    if (f & kSaved) *current += std::string(n) + "=" + v.debug() + " ";
  }
  void field(std::string_view n, List& v, unsigned f) override {
    if (!(f & kSaved)) return;
    *current += std::string(n) + "=[";
    for (auto& x : v.items()) *current += x.debug() + ",";
    *current += "] ";
  }
};

}  // namespace

SavedState saved_state(Runtime& rt) {
  SavedState by_kind;
  SavedFields s;
  for (Instance* i : rt.all<Instance>()) {
    std::string line;
    s.current = &line;
    i->fields(s);
    if (!line.empty()) by_kind[i->kind()].push_back(line);
  }
  if (Lilith* l = rt.first<Lilith>())
    by_kind["clock"].push_back(json_number(l->Giorno) + " " + json_number(l->Ora) + " " + json_number(l->Minuti) +
                               " " + l->Stagione.debug() + " " + json_number(l->Anno));
  for (const auto& layer : rt.tiles().all()) by_kind["layers"].push_back(layer->name() + "=" + hash_hex(layer->hash()));
  // Which object is made first is no saved field: a load makes the sites in
  // their numbers' order and their monsters and chests site by site, while
  // a played game remakes a site at the end when its hero leaves it.
  for (auto& [kind, rows] : by_kind)
    if (kind != "clock" && kind != "layers") std::sort(rows.begin(), rows.end());
  Global& g = global_of(rt);
  by_kind["globals"].push_back(g.Lingua.debug() + " " + json_number(g.NVillager) + " " + json_number(g.NRisorse));
  return by_kind;
}

void settle_loaded_layers(SavedState& before, SavedState& after, Runtime& loaded, bool interior_saved) {
  std::vector<std::string>& now = after["layers"];
  auto name_of = [](const std::string& row) { return row.substr(0, row.find('=')); };
  SavedState later = saved_state(loaded);
  for (const std::string& row : later["layers"]) {
    bool known = false;
    // The dungeon layer stands from the start, empty until an interior is
    // built into it.
    for (std::string& r : now)
      if (name_of(r) == name_of(row)) {
        known = true;
        if (name_of(row) == "Tiles_Dungeon") r = row;
      }
    if (!known) now.push_back(row);
  }
  // The floor's flowers come from the layout (only the spring and winter
  // passes lay the same look again), and the workplaces' looks from their
  // workers as they arrive, so a worker saved at his slot works on beside an
  // idle-looking workplace until his next arrival. The world's layers must
  // match.
  for (std::vector<std::string>* rows : {&now, &before["layers"]}) {
    for (std::string& row : *rows)
      if (row.rfind("Tiles_Village", 0) == 0 || (!interior_saved && row.rfind("Tiles_Dungeon", 0) == 0))
        row = name_of(row);
    std::sort(rows->begin(), rows->end());
  }
}

namespace {

// Where the token "field=value" of `field` starts in a row of such tokens
// and how long it is; npos when the row has none.
std::pair<std::size_t, std::size_t> token_of(const std::string& row, const std::string& field) {
  const std::string key = field + "=";
  std::size_t at = row.rfind(key, 0) == 0 ? 0 : row.find(' ' + key);
  if (at == std::string::npos) return {at, 0};
  if (at != 0) ++at;
  const std::size_t end = row.find(' ', at);
  return {at, (end == std::string::npos ? row.size() : end) - at};
}

}  // namespace

void settle_first_frame(SavedState& after, const SavedState& next) {
  auto v = after.find("village");
  auto n = next.find("village");
  if (v != after.end() && n != next.end() && v->second.size() == 1 && n->second.size() == 1) {
    std::string& row = v->second[0];
    const auto [at, len] = token_of(row, "AssegnaBestia");
    const auto [nat, nlen] = token_of(n->second[0], "AssegnaBestia");
    if (at != std::string::npos && nat != std::string::npos) row.replace(at, len, n->second[0].substr(nat, nlen));
  }
  auto layers = after.find("layers");
  auto next_layers = next.find("layers");
  if (layers == after.end() || next_layers == next.end()) return;
  for (std::string& row : layers->second)
    if (row.rfind("Tiles_Risorse=", 0) == 0)
      for (const std::string& r : next_layers->second)
        if (r.rfind("Tiles_Risorse=", 0) == 0) row = r;
}

void settle_saved_deposits(SavedState& before, Runtime& saved, Runtime& loaded) {
  TileLayer* deposits = saved.tiles().get("Tiles_Risorse");
  TileLayer* laid = loaded.tiles().get("Tiles_Risorse");
  if (!deposits || !laid) return;
  TileLayer settled(deposits->name(), deposits->depth(), deposits->tileset());
  const int cells = static_cast<int>(global_of(saved).mapSize);
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const int t = deposits->get_cell(i, j), l = laid->get_cell(i, j);
      settled.set_cell(i, j, t == 0 && l != 0 && !deposits::deposit_tile(l) ? l : t);
    }
  saved.each<risorsa>([&](risorsa& r) {
    if (r.DeleteTile != 0) return;
    const risorsa::Cells c = r.cells();
    for (int j = c.j0; j <= c.j1; ++j)
      for (int i = c.i0; i <= c.i1; ++i) settled.set_cell(i, j, 0);
  });
  for (std::string& row : before["layers"])
    if (row.rfind("Tiles_Risorse=", 0) == 0) row = "Tiles_Risorse=" + hash_hex(settled.hash());
}

namespace {

std::string interiors_row(Runtime& rt) {
  const TileLayer* layer = rt.tiles().get("Tiles_Dungeon");
  TileLayer inside("Tiles_Dungeon", 0, 0);
  if (layer)
    rt.each<dungeon>([&](dungeon& d) {
      const PathGrid* g = rt.grids().get(d.Grid);
      if (d.EroeInside != 1 || !g) return;
      const int i0 = TileLayer::cell_of(g->left()), j0 = TileLayer::cell_of(g->top());
      const int cells = g->cell() / 16;
      for (int j = j0; j < j0 + g->height() * cells; ++j)
        for (int i = i0; i < i0 + g->width() * cells; ++i) inside.set_cell(i, j, layer->get_cell(i, j));
    });
  return "Tiles_Dungeon=" + hash_hex(inside.hash());
}

}  // namespace

void settle_interiors(SavedState& before, SavedState& after, Runtime& saved, Runtime& loaded) {
  for (auto [state, rt] : {std::pair{&before, &saved}, std::pair{&after, &loaded}})
    for (std::string& row : (*state)["layers"])
      if (row.rfind("Tiles_Dungeon=", 0) == 0) row = interiors_row(*rt);
}

std::string saved_state_difference(const SavedState& before, const SavedState& after) {
  for (const auto& [kind, rows] : before) {
    auto a = after.find(kind);
    if (a == after.end()) return kind + ": missing after the load";
    if (a->second.size() != rows.size())
      return kind + ": " + std::to_string(rows.size()) + " saved, " + std::to_string(a->second.size()) + " loaded";
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i] != a->second[i]) {
        // The first field that differs, so the message stays readable.
        std::size_t p = 0;
        while (p < rows[i].size() && p < a->second[i].size() && rows[i][p] == a->second[i][p]) ++p;
        const std::size_t start = rows[i].rfind(' ', p == 0 ? 0 : p - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        return kind + " #" + std::to_string(i) + ": saved " + rows[i].substr(from, rows[i].find(' ', p) - from) +
               ", loaded " + a->second[i].substr(from, a->second[i].find(' ', p) - from);
      }
  }
  for (const auto& [kind, rows] : after)
    if (!before.count(kind)) return kind + ": only after the load";
  return "";
}

}  // namespace hm::test
