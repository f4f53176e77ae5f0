// Blocks 6 to 9 of the save list, written and checked: dungeon records with
// their monsters and chests, then the extraction points.
#include <cmath>

#include "core/map.h"
#include "core/object.h"
#include "core/save_file.h"
#include "core/save_records.h"
#include "platform/runtime.h"
#include "village/village.h"
#include "world/dungeon.h"
#include "world/enemy.h"
#include "world/forziere.h"
#include "world/risorsa.h"

namespace hm {

namespace {

// The rebuilt world makes one site per "Dungeon" deposit record and numbers
// them 1, 2, ... in the list's order; a replacement keeps its number.
int dungeon_sites(const List& deposits) {
  int n = 0;
  for (std::size_t i = 0; i + 2 < deposits.size(); i += 3)
    if (deposits.at(static_cast<long>(i)) == "Dungeon") ++n;
  return n;
}

constexpr double kMaxContents = 1000;

}  // namespace

void append_dungeon_blocks(Runtime& rt, List& out) {
  Global& g = global_of(rt);
  const int sites = dungeon_sites(g.List_Risorse);
  std::vector<dungeon*> dungeons = rt.all<dungeon>();
  std::vector<enemy*> monsters_out;
  std::vector<forziere*> chests_out;
  // One record per site the load will make, found by its number, so that the
  // loader's matching by number and its counts hold whatever happened since.
  for (int k = 1; k <= sites; ++k) {
    dungeon* d = nullptr;
    for (dungeon* c : dungeons)
      if (c->NDungeon == k) {
        d = c;
        break;
      }
    std::size_t monsters = 0, chests = 0;
    dungeon blank(rt);
    if (d) {
      for (enemy* e : rt.all<enemy>())
        if (e->DungeonID == d->id) monsters_out.push_back(e), ++monsters;
      for (forziere* f : rt.all<forziere>())
        if (f->Dungeon == d->id) chests_out.push_back(f), ++chests;
    }
    save::append_record(d ? *d : blank, out,
                        {{"NDungeon", k},
                         {"NEnemy", static_cast<double>(monsters)},
                         {"NForzieri", static_cast<double>(chests)}});
  }
  for (enemy* e : monsters_out) save::append_record(*e, out);
  for (forziere* f : chests_out) save::append_record(*f, out);
  append_extraction_points(rt, out);
}

bool check_dungeon_blocks(Runtime& rt, save::Reader& r, const List& deposits, std::size_t& points,
                          std::string& why) {
  const int sites = dungeon_sites(deposits);
  double monsters = 0, chests = 0;
  for (int k = 0; k < sites; ++k) {
    Value number = r.peek();
    if (!number.is_number() || number.num() < 1 || number.num() > sites || number.num() != std::floor(number.num())) {
      why = "a dungeon record names no dungeon";
      return false;
    }
    dungeon proto(rt);
    save::Reader at(r.list(), r.pos());
    if (!save::check_record(proto, r, why)) return false;
    // The counts as the record gives them, by their names in the table.
    save::read_record(proto, at);
    const double m = proto.NEnemy, c = proto.NForzieri;
    if (m < 0 || c < 0 || m > kMaxContents || c > kMaxContents || m != std::floor(m) || c != std::floor(c)) {
      why = "a dungeon's counts are out of range";
      return false;
    }
    monsters += m;
    chests += c;
  }
  for (double i = 0; i < monsters; ++i) {
    enemy proto(rt);
    if (!save::check_record(proto, r, why)) return false;
  }
  for (double i = 0; i < chests; ++i) {
    forziere proto(rt);
    if (!save::check_record(proto, r, why)) return false;
  }
  return check_extraction_points(rt, r, points, why);
}

}  // namespace hm

namespace hm {

void append_extraction_points(Runtime& rt, List& out) {
  std::vector<risorsa*> points = rt.all<risorsa>();
  for (risorsa* p : points) save::append_record(*p, out);
  out.add(save::kEndOfRun);
}

bool check_extraction_points(Runtime& rt, save::Reader& r, std::size_t& points, std::string& why) {
  points = 0;
  for (; !(r.peek() == save::kEndOfRun); ++points) {
    // One point of each gathered kind at most.
    if (points >= 3 || r.at_end() || r.pos() >= save::kRunLimit) {
      why = "the extraction-point run has no end";
      return false;
    }
    risorsa proto(rt);
    if (!save::check_record(proto, r, why)) return false;
  }
  r.next();
  return true;
}

}  // namespace hm
