// The two-phase load: the map header before the world is built, the world
// state in Lilith's first frame work after it. Nothing of the game changes
// before the whole file has passed its checks.
#include <cmath>
#include <filesystem>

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

bool entry_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// A damaged save is kept beside the game, never overwritten or deleted: it
// moves to the first free name of save.damaged, save.damaged.1, ... False
// when it cannot be moved (a read-only folder); it then stays where it is.
bool set_aside(const std::string& path) {
  for (int n = 0; n < 100; ++n) {
    // Appended piece by piece: GCC 12's -Wrestrict misreads "." + a
    // temporary string at -O3.
    std::string damaged = path + ".damaged";
    if (n > 0) {
      damaged += '.';
      damaged += std::to_string(n);
    }
    if (entry_exists(damaged)) continue;
    return files::rename(path, damaged);
  }
  return false;
}

// Puts a sound file's copy at the save path: written beside it first, then
// renamed, so a failure leaves nothing half-written in the save's place.
void restore_from(const std::string& sound, const std::string& path) {
  auto line = files::read_first_line(sound);
  const std::string tmp = path + ".tmp";
  if (!line || !files::write_text(tmp, *line) || !files::rename(tmp, path)) files::remove(tmp);
}

// The save to load, checked, and the folder put right where it can be:
// - a sound save is loaded;
// - a damaged save is set aside and a sound backup takes its place; when it
//   cannot be set aside, the backup is loaded from where it is and both files
//   stay as they are;
// - with no save, a sound temporary file is a save interrupted between its
//   two renames: the rotation is completed; else a sound backup is loaded.
// Nothing when no file is sound; the player is told when files were there.
std::optional<CheckedSave> recover_save(Runtime& rt) {
  const std::string path = save_path(rt), bak = path + ".bak", tmp = path + ".tmp";
  std::string why;
  if (files::exists(path)) {
    if (auto s = read_save_file(rt, path, why)) return s;
    if (files::exists(bak))
      if (auto b = read_save_file(rt, bak, why)) {
        if (set_aside(path)) restore_from(bak, path);
        toast(rt, "Salvataggio danneggiato: caricato il precedente");
        return b;
      }
    set_aside(path);
    toast(rt, "Salvataggio danneggiato: impossibile caricarlo");
    return std::nullopt;
  }
  if (files::exists(tmp))
    if (auto t = read_save_file(rt, tmp, why)) {
      files::rename(tmp, path);
      return t;
    }
  if (files::exists(bak)) {
    if (auto b = read_save_file(rt, bak, why)) return b;
    toast(rt, "Salvataggio danneggiato: impossibile caricarlo");
  }
  return std::nullopt;
}

// The first sound file of the three, touching nothing.
std::optional<CheckedSave> first_sound_file(Runtime& rt) {
  const std::string path = save_path(rt);
  std::string why;
  for (const std::string& p : {path, path + ".tmp", path + ".bak"})
    if (files::exists(p))
      if (auto s = read_save_file(rt, p, why)) return s;
  return std::nullopt;
}

}  // namespace

bool continue_offered(Runtime& rt) {
  map* m = rt.first<map>();
  return m && m->pending_save && global_of(rt).LOAD == 1;
}

bool load_offered(Runtime& rt) {
  const std::string path = save_path(rt);
  return files::exists(path) || files::exists(path + ".bak") || files::exists(path + ".tmp");
}

bool prepare_in_game_load(Runtime& rt) {
  map* m = rt.first<map>();
  if (!m) return false;
  auto save = recover_save(rt);
  if (!save) {
    toast(rt, "Nessun salvataggio valido: la partita continua");
    return false;
  }
  m->pending_save = std::make_shared<List>(std::move(save->values));
  return true;
}

void load_phase1(map& m) {
  Runtime& rt = m.rt();
  Global& g = global_of(rt);
  // The in-game load checked its file before the game was torn down.
  std::shared_ptr<List> values = std::move(m.pending_save);
  m.pending_save.reset();
  if (!values) {
    auto save = recover_save(rt);
    if (!save) return;
    values = std::make_shared<List>(std::move(save->values));
  }
  // Both callers make Seed absent first: the whole header is taken.
  save::Reader r(*values);
  save::read_table(save::header_table(g, m), r);
  g.K = static_cast<double>(r.pos());
  g.LOAD = 1;
  // Phase 2 reads the same checked list, in this game room's first frames.
  m.pending_save = std::move(values);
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
    // Phase 1 ran in an earlier game room: read and check the files again.
    auto save = first_sound_file(rt);
    if (!save) return;
    list = std::make_shared<List>(std::move(save->values));
  }
  save::Reader r(*list, static_cast<std::size_t>(g.K));
  // The clock.
  save::read_record(lilith, r);
  r.read_run(g.List_AppLavori);
  // The village.
  village* v = rt.get<village>(m->Village);
  village skip_village(rt);
  save::read_record(v ? *v : skip_village, r);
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
    // The counts as the record gave them, before the contents are made.
    dungeon skip(rt);
    dungeon& into = d ? *d : skip;
    save::read_record(into, r);
    const double nm = into.NEnemy, nc = into.NForzieri;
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
  if (BRINDLE_LIGHT_SYSTEM* light = rt.first<BRINDLE_LIGHT_SYSTEM>()) save::read_record(*light, r);
}

}  // namespace hm
