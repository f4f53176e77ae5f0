/*
 * Checks what stamping houses leaves in a village: records in the two house lists, tiles on the
 * layers and blocked cells. Expected values are held as pixel offsets from a house's site, and
 * record_of, append and expected_register turn them into the flat list the village should hold.
 * Sites come from List_CreaCase, itself a flat list of kind, I, J triples. Some tests read a
 * village as made from a seed, others call generate_village_case on it. The tile and blocking
 * tests go through stamp_apart first, so that neighbouring houses cannot disturb the cells they
 * read.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "interface/gui.h"
#include "tests/village/village_fixture.h"
#include "village/house_stamper.h"
#include "village/layout.h"

namespace hm {
namespace {

struct Point {
  int dx, dy;
};
// One kind's run in the register: a triple of name, x, y for each entry of `names`, then the key
// text alone, then a triple of number, x, y for each slot. Boscaiolo has two names and three
// slots, so its run is 6 + 1 + 9 = 16 values long.
struct Expected {
  const char* kind;
  std::vector<std::pair<const char*, Point>> names;
  const char* key;
  std::vector<Point> slots;
};

// The register's records of each kind, as offsets from the site.
const std::vector<Expected>& records() {
  // Built once and kept until the program ends, which is what lets record_of return references
  // into it. The order of the entries has no effect, since they are looked up by kind; the order
  // of names and slots inside an entry does, since whole lists are compared.
  static const std::vector<Expected> r = {
      {"Boscaiolo", {{"Boscaiolo", {56, -50}}, {"Falegname", {8, 6}}}, "FalegnamePos", {{47, -22}, {24, -38}, {32, -13}}},
      {"Minatore", {{"Minatore", {56, -50}}, {"Operaio", {8, 6}}}, "OperaioPos", {{58, 0}, {29, -15}, {35, -30}}},
      {"Contadino", {{"Contadino", {8, 6}}}, "ContadinoPos",
       {{15, -29}, {31, -28}, {49, -29}, {65, -30}, {66, -14}, {63, 2}, {48, 2}, {33, -3}, {20, -14}}},
      {"Allevatore", {{"Allevatore", {8, 6}}}, "AllevatorePos", {{31, -30}, {49, -30}, {31, -14}, {49, -14}, {56, 16}}},
      {"Fabbro", {{"Fabbro", {8, 6}}}, "FabbroPos", {{61, 15}, {45, -1}, {61, -17}, {27, -16}}},
      {"Muratore", {{"Muratore", {8, 6}}}, "MuratorePos", {{53, -10}, {10, -16}, {28, -23}}},
      {"Costruttore Navale", {{"Costruttore Navale", {8, 6}}}, "Costruttore NavalePos", {{53, 4}, {13, -32}, {67, -30}}},
      {"Costruttore Carri", {{"Costruttore Carri", {8, 6}}}, "Costruttore CarriPos", {{54, -25}, {13, -16}, {20, -42}}},
      {"Panettiere", {{"Panettiere", {8, 6}}}, "PanettierePos", {{47, 6}, {54, -16}, {18, -25}}},
      {"Pescatore", {{"Pescatore", {17, -50}}, {"Pescivendolo", {8, 6}}}, "PescivendoloPos",
       {{47, -9}, {33, -30}, {53, -38}}},
      {"Fioraio", {{"Fioraio", {8, 6}}}, "FioraioPos", {{35, -38}, {61, -7}}},
      {"Apicoltore", {{"Apicoltore", {8, 6}}}, "ApicoltorePos", {{33, -15}, {0, -30}, {67, -32}}},
      {"Alleva Bestie", {{"Alleva Bestie", {8, 6}}}, "Alleva BestiePos", {{61, 15}, {45, -1}, {61, -17}}},
      {"Armaiolo", {{"Armaiolo", {8, 6}}}, "ArmaioloPos", {{77, -17}, {61, -17}, {28, -16}}},
      {"Accademia Maghi", {{"Accademia Maghi", {8, 6}}}, "Accademia MaghiPos", {{53, -7}, {51, -30}, {21, -30}}},
      {"Caserma", {{"Caserma", {8, 6}}}, "CasermaPos", {{53, -15}}},
  };
  return r;
}

const Expected& record_of(const std::string& kind) {
  for (const Expected& e : records())
    if (kind == e.kind) return e;
  // A kind missing from the table ends the test with its name in the message, as there is no
  // record to return a reference to.
  throw std::runtime_error("unknown kind " + kind);
}

// Adds the run of `e` for a house at (I, J) to the end of `to`. Panettiere at (160, 320) gives
// "Panettiere", 168, 326, "PanettierePos", "1", 207, 326, "2", 214, 304, "3", 178, 295: 13 values.
void append(List& to, const Expected& e, double I, double J) {
  // Slot numbers are stored as text and start from "1". Contadino uses all nine; a kind with a
  // tenth slot needs a longer array, because the loop below indexes it without a check.
  static const char* const numbers[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<Value> values;
  for (auto& [name, p] : e.names) values.insert(values.end(), {Value(name), Value(I + p.dx), Value(J + p.dy)});
  values.emplace_back(e.key);
  for (std::size_t i = 0; i < e.slots.size(); ++i)
    values.insert(values.end(), {Value(numbers[i]), Value(I + e.slots[i].dx), Value(J + e.slots[i].dy)});
  for (const Value& v : values) to.add(v);
}

// The register a village must hold: the built houses' records in site order.
List expected_register(const village& v) {
  List out;
  // Adding 2 to i, rather than subtracting from the unsigned size, keeps the bound right for an
  // empty list and passes over an incomplete triple at the end.
  for (std::size_t i = 0; i + 2 < v.List_CreaCase.size(); i += 3) {
    const std::string kind = v.List_CreaCase.at(static_cast<long>(i)).text();
    // `built` is a pointer to the village's field for this kind, so one expression serves every
    // kind. A kind whose field is not 1 adds nothing, and the order of the rest still follows
    // List_CreaCase.
    if (v.*house_kind(kind)->built != 1) continue;
    append(out, record_of(kind), v.List_CreaCase.at(static_cast<long>(i + 1)).num(),
           v.List_CreaCase.at(static_cast<long>(i + 2)).num());
  }
  return out;
}

struct Site {
  double I = NONE, J = NONE;
};
// The kind's text is found at p and its coordinates are the two entries after it. An absent kind
// gives a Site of NONE instead of a read at a wrong index.
Site site_of(const village& v, const std::string& kind) {
  long p = v.List_CreaCase.find(Value(kind));
  if (p < 0) return {};
  return {v.List_CreaCase.at(p + 1).num(), v.List_CreaCase.at(p + 2).num()};
}

// Nine flags for the last argument of make; EveryHouseBuiltFillsTheWholeRegister checks that they
// leave all the kinds built.
List all_built() { return {1, 1, 1, 1, 1, 1, 1, 1, 1}; }

// The sixteen kinds stamped as built on an emptied window, ten cells apart,
// so that no house draws over another (sites in the layout may come closer).
std::map<std::string, Site> stamp_apart(test::VillageRoom& room, village& v) {
  // The cells and the register start empty, so what is read afterwards comes from the stamping
  // below. The village's own List_Case is not emptied here and is no measure of what this call
  // adds.
  clear_village_cells(v);
  room.global().List_Case.clear();
  v.List_Grano.clear();
  v.VillageCreate = 0;
  std::map<std::string, Site> sites;
  for (int k = 0; k < kHouseKinds; ++k) {
    const char* kind = house_kinds()[k].name;
    // Sites stand 12 cells, or 192 pixels, from one another in rows of four. For k = 5 the column
    // and row are both 1, giving xx + 320 and yy + 352. The widest area a test scans round a site
    // is 112 by 128 pixels, so it does not reach the area of the next.
    Site s{v.xx + 16.0 * (8 + 12 * (k % 4)), v.yy + 16.0 * (10 + 12 * (k / 4))};
    generate_village_case(v, s.I, s.J, kind, 1);
    sites[kind] = s;
  }
  v.VillageCreate = 1;
  return sites;
}

TEST(HouseRegister, ANewGameHoldsTheStartingHousesValueForValue) {
  for (std::uint32_t seed : {1u, 9u, 77u}) {
    test::VillageRoom room;
    village* v = room.make(seed);
    // Sixteen kinds of three entries each, whether or not the house is built.
    ASSERT_EQ(v->List_CreaCase.size(), 48u);
    const List& reg = room.global().List_Case;
    // Ten name records and 31 slots take three values each and the 8 keys one: 30 + 93 + 8 = 131.
    EXPECT_EQ(reg.size(), 131u) << seed;
    EXPECT_EQ(reg, expected_register(*v)) << seed;
    EXPECT_EQ(v->List_Case, reg) << seed;
    // 8 houses: 10 name records, 8 keys, 31 triples.
    int keys = 0, triples = 0;
    for (const Value& x : reg.items())
      if (x.is_text()) {
        // The length test comes first because subtracting 3 from a shorter text's size would wrap
        // round and make substr throw.
        if (x.text().size() > 3 && x.text().substr(x.text().size() - 3) == "Pos") ++keys;
        // A text of one character can only be a slot number here, as the names and keys are
        // longer, so this counts one per slot.
        if (x.text().size() == 1) ++triples;
      }
    EXPECT_EQ(keys, 8);
    EXPECT_EQ(triples, 31);
  }
}

TEST(HouseRegister, EveryHouseBuiltFillsTheWholeRegister) {
  test::VillageRoom room;
  village* v = room.make(4, 2048, 2048, all_built());
  // All kinds together have 19 name records, 16 keys and 54 slots: 57 + 16 + 162 = 235.
  EXPECT_EQ(room.global().List_Case.size(), 235u);
  EXPECT_EQ(room.global().List_Case, expected_register(*v));
  for (int k = 0; k < kHouseKinds; ++k) {
    const HouseKind& h = house_kinds()[k];
    Site s = site_of(*v, h.name);
    EXPECT_EQ(v->*h.built, 1) << h.name;
    // The tap point is at (+6, +8), while the door in the name record is at (+8, +6). The two are
    // easily swapped.
    EXPECT_EQ(v->*h.tap_x, s.I + 6) << h.name;
    EXPECT_EQ(v->*h.tap_y, s.J + 8) << h.name;
  }
}

// Finished during play: records at the end of both lists, no road patch, and
// the beast breeders' house raises the interface's tutorial flag.
TEST(HouseRegister, AHouseFinishedDuringPlayJoinsBothLists) {
  test::VillageRoom room;
  village* v = room.make(8);
  GUI* gui = room.rt().first<GUI>();
  ASSERT_NE(gui, nullptr);
  // Cleared first, so that the 1 expected at the end must have been set by the stamping.
  gui->TutorialBestie = 0;
  TileLayer* floor = room.layer("Tiles_Village_Floor");
  for (const char* kind : {"Pescatore", "Alleva Bestie"}) {
    Site s = site_of(*v, kind);
    // Copies taken before the stamping. The expected run is appended to each, so the comparison
    // also shows that the earlier entries kept their values and places.
    List reg = room.global().List_Case, pool = v->List_Case;
    // Six floor cells in the two rows below the site, where a road patch would show, read before
    // and after the house is stamped.
    std::vector<int> patch;
    for (int dy : {16, 32})
      for (int dx : {-16, 0, 16}) patch.push_back(floor->get(s.I + dx, s.J + dy));
    generate_village_case(*v, s.I, s.J, kind, 1);
    append(reg, record_of(kind), s.I, s.J);
    append(pool, record_of(kind), s.I, s.J);
    EXPECT_EQ(room.global().List_Case, reg) << kind;
    EXPECT_EQ(v->List_Case, pool) << kind;
    std::vector<int> after;
    for (int dy : {16, 32})
      for (int dx : {-16, 0, 16}) after.push_back(floor->get(s.I + dx, s.J + dy));
    EXPECT_EQ(after, patch) << kind;
    EXPECT_EQ(v->*house_kind(kind)->built, 1);
    EXPECT_EQ(v->*house_kind(kind)->tap_x, s.I + 6);
  }
  EXPECT_EQ(gui->TutorialBestie, 1);
  // The register's own lookups: the fish shop's door is its seller's record.
  long p = room.global().List_Case.find(Value("Pescivendolo"));
  Site s = site_of(*v, "Pescatore");
  // The house is stamped as "Pescatore", whose own name record lies at (+17, -50); the door at
  // (+8, +6) is filed under "Pescivendolo".
  EXPECT_EQ(room.global().List_Case.at(p + 1), s.I + 8);
  EXPECT_EQ(room.global().List_Case.at(p + 2), s.J + 6);
}

TEST(HouseRegister, AHouseNotBuiltOnlyReservesItsYard) {
  test::VillageRoom room;
  village* v = room.make(8);
  Site s = site_of(*v, "Armaiolo");
  // The reserved yard is five columns by four rows, from (I, J - 48) to (I + 64, J), and holds
  // tile 20 on all four layers.
  for (const char* name : {"Tiles_Village", "Tiles_Village_Case", "Tiles_Village_Deco", "Tiles_Village_Deco_2"})
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) EXPECT_EQ(room.layer(name)->get(s.I + 16 * c, s.J - 48 + 16 * r), 20) << name;
  // No body, no blocked cell, no record.
  PathGrid* g = room.rt().grids().get(v->Grid);
  // The scan goes one row above the yard and down past the four cells that a built house's body
  // would block.
  for (int dy = -64; dy <= 32; dy += 16)
    for (int dx = -16; dx <= 64; dx += 16) EXPECT_FALSE(g->blocked_at(s.I + dx, s.J + dy)) << dx << "," << dy;
  // One cell left of the yard, where a body would stand, lies outside the reservation.
  EXPECT_EQ(room.layer("Tiles_Village_Deco")->get(s.I - 16, s.J), 0);
  EXPECT_EQ(room.global().List_Case.find(Value("ArmaioloPos")), -1);
  EXPECT_EQ(v->CasaArmaiolo, 0);
  EXPECT_EQ(v->CasaArmaioloX, NONE);
}

// Tiles that the yards and bodies must carry, a table of spot checks.
TEST(HouseRegister, BodiesAndYardsDrawTheirTiles) {
  test::VillageRoom room;
  village* v = room.make(6, 2048, 2048, all_built());
  // stamp_apart does not write its sites to List_CreaCase, so they must be taken from this map and
  // not from site_of.
  std::map<std::string, Site> at = stamp_apart(room, *v);
  struct Tile {
    const char* kind;
    const char* layer;
    int dx, dy;
    int tile;
  };
  // Rows that expect 20 check an absence: the house drew nothing over its reservation in that
  // cell.
  const std::vector<Tile> tiles = {
      // The woodcutters' body, and its yard's first rows.
      {"Boscaiolo", "Tiles_Village_Deco", -16, -16, 1049},
      {"Boscaiolo", "Tiles_Village_Deco", 16, 0, 1071},
      {"Boscaiolo", "Tiles_Village", 0, 16, 1090},
      {"Boscaiolo", "Tiles_Village", 0, -48, 210},
      {"Boscaiolo", "Tiles_Village_Case", 48, -48, 213},
      {"Boscaiolo", "Tiles_Village", 48, -48, 20},  // moved: only the reservation remains
      {"Boscaiolo", "Tiles_Village", 64, 0, 274},
      {"Minatore", "Tiles_Village_Deco", 64, -32, 239},
      {"Contadino", "Tiles_Village_Deco_2", 0, -16, 1252},
      {"Contadino", "Tiles_Village_Case", 32, -16, 305},
      {"Contadino", "Tiles_Village_Deco", 32, -32, 285},
      {"Contadino", "Tiles_Village", 32, 16, 369},
      {"Allevatore", "Tiles_Village_Deco_2", 0, -16, 1256},
      {"Allevatore", "Tiles_Village_Case", 64, 16, 360},
      {"Fabbro", "Tiles_Village_Deco", 0, -48, 560},
      {"Fabbro", "Tiles_Village", 16, -16, 68},
      {"Fabbro", "Tiles_Village_Case", 48, 16, 5},
      {"Fabbro", "Tiles_Village", 64, -48, 20},  // not drawn by the smithy
      {"Muratore", "Tiles_Village_Deco_2", 16, -16, 161},
      {"Muratore", "Tiles_Village_Case", 16, -48, 401},
      {"Apicoltore", "Tiles_Village", 48, -32, 513},
      {"Apicoltore", "Tiles_Village", 64, -32, 550},
      {"Alleva Bestie", "Tiles_Village", 32, -32, 517},
      {"Alleva Bestie", "Tiles_Village", 32, -16, 537},
      {"Pescatore", "Tiles_Village_Case", 16, -48, 416},
      {"Armaiolo", "Tiles_Village_Case", 64, -16, 604},
      {"Accademia Maghi", "Tiles_Village", 0, 16, 1281},
      {"Caserma", "Tiles_Village", 64, 0, 764},
  };
  for (const Tile& t : tiles) {
    // A misspelt kind would make the map insert a Site of NONE, so the names in the table must
    // match those of house_kinds() exactly.
    Site s = at[t.kind];
    EXPECT_EQ(room.layer(t.layer)->get(s.I + t.dx, s.J + t.dy), t.tile) << t.kind << " " << t.layer << " " << t.dx
                                                                       << "," << t.dy;
  }
  // The drawn pairs: the breeder's animals, the barracks' dummies, the wheat.
  Site a = at["Allevatore"];
  TileLayer* casa = room.layer("Tiles_Village_Case");
  // Sets leave the order within a column free, yet still fail when one tile is drawn twice: {280}
  // is not {280, 320}.
  std::set<int> left = {casa->get(a.I + 16, a.J - 32), casa->get(a.I + 16, a.J - 16)};
  std::set<int> right = {casa->get(a.I + 48, a.J - 32), casa->get(a.I + 48, a.J - 16)};
  EXPECT_EQ(left, (std::set<int>{280, 320}));
  EXPECT_EQ(right, (std::set<int>{300, 340}));
  Site k = at["Caserma"];
  for (Point p : {Point{0, -48}, Point{16, -32}}) {
    int t = room.layer("Tiles_Village_Deco")->get(k.I + p.dx, k.J + p.dy);
    EXPECT_TRUE(t == 705 || t == 725) << t;
  }
  Site f = at["Contadino"];
  // The yard's 20 cells less one make 19, stored as x, y pairs: 38 values.
  ASSERT_EQ(v->List_Grano.size(), 38u);
  long i = 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      // The cell at (+32, -16) holds tile 305 in the table above, not wheat, and must be missing
      // from List_Grano too.
      if (c == 2 && r == 2) continue;
      double x = f.I + 16 * c, y = f.J - 48 + 16 * r;
      EXPECT_EQ(v->List_Grano.at(i++), x);
      EXPECT_EQ(v->List_Grano.at(i++), y);
      int t = casa->get(x, y);
      EXPECT_TRUE(t == 327 || t == 347) << t;
    }
}

// The cells each kind blocks around its site: the body's four, the yard's
// mask (rows dy -48 to 0, columns dx 0 to 64) and those below the yard.
TEST(HouseRegister, EachKindBlocksItsBodyYardAndProps) {
  // `yard` holds four groups of five characters, top row first, parted by single spaces; X marks a
  // blocked cell. `below` lists further cells as pixel offsets.
  struct Mask {
    const char* kind;
    const char* yard;
    std::vector<Point> below;
  };
  const std::vector<Mask> masks = {
      {"Boscaiolo", "X..XX X..XX X..XX ....X", {}},
      {"Minatore", "XXXXX X..XX ...XX .XX..", {}},
      {"Contadino", "..... ..X.. ...X. .....", {{32, 16}}},
      {"Allevatore", "XXXXX X...X X...X .X.XX", {{64, 16}, {64, 32}, {48, 32}}},
      {"Fabbro", "XX.X. ..X.. ...X. ..X..", {{48, 16}}},
      {"Muratore", ".XXXX ...XX ..X.X .....", {}},
      {"Costruttore Navale", "....X .XXX. ..... ..X..", {}},
      {"Costruttore Carri", "X.... .XX.. ..... .....", {}},
      {"Panettiere", "XXXXX X.XXX ..X.. .....", {}},
      {"Pescatore", "XXX.X XX... ...XX ..XXX", {}},
      {"Fioraio", "XX... XX... XX... ...XX", {}},
      {"Apicoltore", "X...X ..XX. ..... ...XX", {}},
      {"Alleva Bestie", "..... ..... ..... .....", {}},
      {"Armaiolo", "XXXXX XX... ...XX .....", {}},
      {"Accademia Maghi", ".X.XX X.X.. ..... ...XX", {}},
      {"Caserma", "..... ..... ..... .....", {}},
  };
  test::VillageRoom room;
  village* v = room.make(6, 2048, 2048, all_built());
  std::map<std::string, Site> at = stamp_apart(room, *v);
  PathGrid* g = room.rt().grids().get(v->Grid);
  for (const Mask& m : masks) {
    Site s = at[m.kind];
    // The body's cells are the same for each kind. Some masks mark (16, 0) again, as Minatore's
    // does, and the set absorbs the duplicate.
    std::set<std::pair<int, int>> want = {{-16, 0}, {16, 0}, {-16, 16}, {16, 16}};
    // k moves once per cell and once more per row to skip the space. Row 1, column 2 is character
    // 8, which for Contadino is an X and stands for (32, -32).
    for (int r = 0, k = 0; r < 4; ++r, ++k)
      for (int c = 0; c < 5; ++c, ++k)
        if (m.yard[k] == 'X') want.insert({16 * c, -48 + 16 * r});
    for (Point p : m.below) want.insert({p.dx, p.dy});
    std::set<std::pair<int, int>> got;
    // The scan reaches beyond the yard, the body and the cells below on every side, so a stray
    // blocked cell nearby fails the comparison just as a missing one does.
    for (int dy = -80; dy <= 48; dy += 16)
      for (int dx = -32; dx <= 80; dx += 16)
        if (g->blocked_at(s.I + dx, s.J + dy)) got.insert({dx, dy});
    EXPECT_EQ(got, want) << m.kind;
  }
}

}  // namespace
}  // namespace hm
