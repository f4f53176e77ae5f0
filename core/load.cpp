// The two-phase load: the map header before the world is built, the world
// state in Lilith's first frame work after it. Nothing of the game changes
// before the whole file has passed its checks.
#include <cmath>

#include "core/light.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "core/save_file.h"
#include "core/save_records.h"
#include "core/world_steps.h"
#include "interface/gui.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/enemy.h"
#include "world/forziere.h"

namespace hm {

namespace {

void toast(Runtime& rt, const char* italian) {
  if (GUI* g = rt.first<GUI>()) g->toast(italian);
}

// A damaged save is kept beside the game, never deleted.
void set_aside(const std::string& path) {
  const std::string damaged = path + ".damaged";
  if (files::exists(damaged)) files::remove(damaged);
  files::rename(path, damaged);
}

// The save to load, checked: the file itself, or its backup, which then takes
// the damaged file's place. Nothing when neither is sound.
std::optional<CheckedSave> sound_save(Runtime& rt) {
  const std::string path = save_path(rt), bak = path + ".bak";
  std::string why;
  if (auto s = read_save_file(rt, path, why)) return s;
  std::string bak_why;
  if (files::exists(bak)) {
    if (auto b = read_save_file(rt, bak, bak_why)) {
      set_aside(path);
      auto line = files::read_first_line(bak);
      if (line) files::write_text(path, *line);
      toast(rt, "Salvataggio danneggiato: caricato il precedente");
      return b;
    }
  }
  set_aside(path);
  toast(rt, "Salvataggio danneggiato: impossibile caricarlo");
  return std::nullopt;
}

}  // namespace

void load_phase1(map& m) {
  Runtime& rt = m.rt();
  Global& g = global_of(rt);
  if (!save_exists(rt)) return;
  auto save = sound_save(rt);
  if (!save) return;
  save::Reader r(save->values);
  g.Lingua = r.next();
  if (!m.Seed.is_absent()) return;
  m.Seed = r.next();
  for (int i = 1; i <= 10; ++i) m.SeedDungeon[i] = r.next().num();
  g.NVillager = r.next().num();
  g.NRisorse = r.next().num();
  r.read_run(g.List_Case_Village);
  r.read_run(g.List_Risorse);
  g.K = static_cast<double>(r.pos());
  g.LOAD = 1;
  // Phase 2 reads the same checked list, in this game room's first frames.
  m.pending_save = std::make_shared<List>(std::move(save->values));
}

namespace {

void restore_monster(enemy& e) {
  // A monster keeps its saved look only from a monster sprite; a boss is
  // known by his.
  const double s = e.Sprite;
  if (s >= 31 && s <= 50 && s == std::floor(s)) {
    e.SetSpr = 1;
    if (s == 35 || s == 40 || s == 45 || s == 50) {
      e.Boss = 1;
      e.Atk = 0.65;
    }
  } else {
    e.Sprite = NONE;
    e.SetSpr = 0;
  }
}

}  // namespace

void load_phase2(Lilith& lilith) {
  Runtime& rt = lilith.rt();
  Global& g = global_of(rt);
  map* m = rt.first<map>();
  if (!m) return;
  std::shared_ptr<List> list = std::move(m->pending_save);
  m->pending_save.reset();
  if (!list) {
    // Phase 1 ran in an earlier game room: read and check the file again.
    std::string why;
    auto save = read_save_file(rt, save_path(rt), why);
    if (!save) return;
    list = std::make_shared<List>(std::move(save->values));
  }
  save::Reader r(*list, static_cast<std::size_t>(g.K));
  // The clock.
  for (double* f : {&lilith.Giorno, &lilith.Mese, &lilith.Anno, &lilith.Ora, &lilith.Minuti}) *f = r.next().num();
  lilith.Stagione = r.next();
  r.read_run(g.List_AppLavori);
  // The village.
  village* v = rt.get<village>(m->Village);
  if (v) {
    save::read_record(*v, r);
  } else {
    village skip(rt);
    save::read_record(skip, r);
  }
  // The villagers: the n-th record to the n-th blank.
  std::vector<villager*> people = rt.all<villager>();
  for (std::size_t i = 0; i < static_cast<std::size_t>(g.NVillager); ++i) {
    if (i < people.size()) {
      save::read_record(*people[i], r);
    } else {
      villager skip(rt);
      save::read_record(skip, r);
    }
  }
  // Two living villagers never share a name.
  take_loaded_names(rt);
  // The dungeons, each found by its number; then their monsters and chests.
  double monsters = 0, chests = 0;
  std::vector<std::pair<dungeon*, std::pair<double, double>>> sites;
  for (int k = 0; k < static_cast<int>(g.NDungeon); ++k) {
    Value number = r.peek();
    dungeon* d = nullptr;
    for (dungeon* c : rt.all<dungeon>())
      if (number.is_number() && c->NDungeon == number.num()) {
        d = c;
        break;
      }
    std::size_t start = r.pos();
    if (d) {
      save::read_record(*d, r);
    } else {
      dungeon skip(rt);
      save::read_record(skip, r);
    }
    double nm = r.list().at(static_cast<long>(start + 5)).num(), nc = r.list().at(static_cast<long>(start + 6)).num();
    monsters += nm;
    chests += nc;
    sites.push_back({d, {nm, nc}});
  }
  double monsters_left = monsters, chests_left = chests;
  for (auto& [d, counts] : sites) {
    if (!d) continue;
    d->create_saved_contents(monsters_left, chests_left);
    monsters_left -= d->NEnemy;
    chests_left -= d->NForzieri;
  }
  // Records of sites that are gone are read and dropped, in their order.
  std::vector<enemy*> made_monsters = rt.all<enemy>();
  std::size_t mi = 0;
  for (auto& [d, counts] : sites)
    for (double i = 0; i < counts.first; ++i) {
      if (d && i < d->NEnemy && mi < made_monsters.size()) {
        enemy& e = *made_monsters[mi++];
        save::read_record(e, r);
        restore_monster(e);
      } else {
        enemy skip(rt);
        save::read_record(skip, r);
      }
    }
  std::vector<forziere*> made_chests = rt.all<forziere>();
  std::size_t ci = 0;
  for (auto& [d, counts] : sites)
    for (double i = 0; i < counts.second; ++i) {
      if (d && i < d->NForzieri && ci < made_chests.size()) {
        save::read_record(*made_chests[ci++], r);
      } else {
        forziere skip(rt);
        save::read_record(skip, r);
      }
    }
  // The extraction points, handed to the village, which makes them.
  if (v)
    r.read_run(v->List_Risorse, true);
  else {
    List skip;
    r.read_run(skip);
  }
  if (BRINDLE_LIGHT_SYSTEM* light = rt.first<BRINDLE_LIGHT_SYSTEM>()) {
    Value d = r.next();
    if (d.is_number()) light->Darkness = d.num();
  }
}

}  // namespace hm
