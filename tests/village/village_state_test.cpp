/*
 * Checks what a newly made village holds: its field defaults, its tile layers and path grid, the
 * order of its saved fields, and which houses stand for a given list of saved flags. The tests
 * make the village through a VillageRoom. Where fields are checked by name, a visitor passed to
 * the village's fields() copies them into lookup tables, and the expectations read those copies.
 * No room is shared between tests, so one village's register and layers cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/village/village_fixture.h"
#include "village/block.h"

namespace hm {
namespace {

// Every field of the village's table by name, with its flags, in order.
struct Table : FieldVisitor {
  // Keeps the order of visiting, which the two maps below lose because they sort by key. The save
  // record test depends on it.
  std::vector<std::string> names;
  std::map<std::string, Value> values;
  std::map<std::string, unsigned> flags;
  void field(std::string_view n, double& v, unsigned f) override { add(n, Value(v), f); }
  void field(std::string_view n, Value& v, unsigned f) override { add(n, v, f); }
  // A list is recorded as its element count, so an expected 0 for a list field means it is empty.
  // Its contents are not compared.
  void field(std::string_view n, List& v, unsigned f) override { add(n, Value(static_cast<double>(v.size())), f); }
  void add(std::string_view n, const Value& v, unsigned f) {
    // A name visited twice would stand twice here, while the maps would keep only the last value
    // and flags.
    names.emplace_back(n);
    values[std::string(n)] = v;
    flags[std::string(n)] = f;
  }
};

// Takes a snapshot: changes made to the village after this call do not show in the returned table.
Table table_of(village& v) {
  Table t;
  v.fields(t);
  return t;
}

// Spelled as in the field names, without the spaces that the house register uses. The order
// matters too: the save record test expects the Hp fields in exactly this sequence.
const char* const kKinds[16] = {"Boscaiolo", "Minatore",   "Contadino",    "Allevatore",     "Fabbro",  "Muratore",
                                "CostruttoreNavale", "CostruttoreCarri", "Panettiere", "Pescatore", "Fioraio",
                                "Apicoltore", "AllevaBestie", "Armaiolo", "AccademiaMaghi", "Caserma"};

TEST(VillageState, NewVillageStartsFromTheDefaults) {
  test::VillageRoom room;
  village* v = room.make(11);
  Table t = table_of(*v);
  // The ASSERT returns from this lambda only, so a missing name skips its own comparison and the
  // test goes on. Without it, operator[] would insert an empty entry and hide that the field is
  // absent.
  auto expect = [&](const std::string& name, const Value& want) {
    ASSERT_TRUE(t.values.count(name)) << name;
    EXPECT_EQ(t.values[name], want) << name;
  };
  // Houses: integrity and shifts; the starting houses built, the others not.
  for (const char* k : kKinds) {
    std::string c = std::string("Casa") + k;
    expect(c + "Hp", 100);
    expect(c + "OraInizio", 8);
    expect(c + "OraFine", 17);
  }
  for (const char* k : {"Boscaiolo", "Minatore", "Contadino", "Allevatore", "Fabbro", "Muratore", "CostruttoreNavale",
                        "Caserma"}) {
    expect(std::string("Casa") + k, 1);
    // The layout chooses the point, so the test asks only that a built house has one. Houses not
    // built must hold NONE.
    EXPECT_NE(t.values[std::string("Casa") + k + "X"], NONE) << k;
  }
  for (const char* k :
       {"CostruttoreCarri", "Panettiere", "Pescatore", "Fioraio", "Apicoltore", "AllevaBestie", "Armaiolo", "AccademiaMaghi"}) {
    expect(std::string("Casa") + k, 0);
    expect(std::string("Casa") + k + "X", NONE);
    expect(std::string("Casa") + k + "Y", NONE);
  }
  // Places and their caps.
  const std::pair<const char*, int> caps[] = {
      {"Contadino", 9},  {"Allevatore", 5},       {"Boscaiolo", 10},        {"Minatore", 10},
      {"Fabbro", 4},     {"Falegname", 3},        {"Operaio", 3},           {"Muratore", 3},
      {"CostruttoreNavale", 3}, {"CostruttoreCarri", 3}, {"Panettiere", 3}, {"Pescatore", 2},
      {"Pescivendolo", 2}, {"Fioraio", 2},        {"Apicoltore", 2},        {"AllevaBestie", 3},
      {"Armaiolo", 3},   {"AccademiaMaghi", 3},   {"CasermaEroe", 3},       {"CasermaSoldato", 10},
      {"CasermaArciere", 8}, {"Mago", 6}};
  int sum = 0;
  for (auto [job, cap] : caps) {
    expect(std::string("Casa") + job + "Posti", 0);
    expect(std::string("Casa") + job + "PostiMax", cap);
    sum += cap;
  }
  // The sum ties the separate caps together: changing one in the list above without adjusting
  // another fails here.
  EXPECT_EQ(sum, 100);
  // Stocks, caps and rate counters.
  const std::tuple<const char*, int, int> stocks[] = {
      {"Frumento", 0, 800}, {"Carne", 0, 800},   {"Legno", 10, 800}, {"Ferro", 10, 800},
      {"AssiLegno", 5, 500}, {"Acciaio", 5, 500}, {"Navi", 0, 100},   {"Carri", 0, 100},
      {"Pane", 0, 200},     {"Pesce", 0, 200},   {"AppPesce", 0, 400}, {"Fiori", 0, 200},
      {"Miele", 0, 200},    {"Armi", 0, 100},    {"Armature", 0, 100}, {"Tomi", 0, 100}};
  for (auto [r, start, cap] : stocks) {
    expect(std::string("QtyRisorsa") + r + "Storage", start);
    expect(std::string("MaxQtyRisorsa") + r + "Storage", cap);
    // AppPesce has a stock and a cap but no hourly counter, so asking for one would fail.
    if (std::string(r) != "AppPesce") expect(std::string("QtyRisorsa") + r + "Ora", 0);
  }
  // count() looks the name up without adding it, as operator[] would.
  EXPECT_EQ(t.values.count("QtyRisorsaAppPesceOra"), 0u);
  int consumption = 0;
  for (auto& [name, value] : t.values)
    if (name.rfind("QtyConsumo", 0) == 0) {
      // rfind with position 0 matches only at the start of the name. The loop alone would pass if
      // no such field existed, so the total is checked after it.
      ++consumption;
      EXPECT_EQ(value, 0) << name;
    }
  EXPECT_EQ(consumption, 21);
  expect("QtyRiparazioneOra", 0);
  // Beasts, egg, construction, extraction, flocks, pool, hour factor.
  for (const char* f : {"Bestia1", "Bestia2", "Bestia3", "Bestia1Spr", "Bestia3Y", "UovoX", "UovoY", "EroeID",
                        "CasaName", "XExtraction", "YExtraction"})
    expect(f, NONE);
  for (const char* f : {"Uovo", "UovoCount", "UovoIncubato", "AssegnaBestia", "AggiornaBestie", "CreaCasa",
                        "CasaCostruzioneHp", "List_CaseName", "CountOra", "Semina", "Raccolta", "NAlbero",
                        "CreaRisorsaForesta", "CreaRisorsa", "List_Risorse"})
    expect(f, 0);
  expect("UovoPos", 1);
  expect("UovoCountMax", 100);
  expect("CreaStormo", 1);
  expect("AggiornaListaCase", 1);
  expect("CreaAutomaticExtractionPoint", 1);
  expect("Ora", 732);
  expect("ScaleX", 0.9);
  expect("animIndexSpeed", 0.2);
  // The creation's own marks.
  expect("VillageCreate", 1);
  // The village stores its own instance id in this field.
  expect("Village", v->id);
  EXPECT_EQ(v->depth, -5000);
  EXPECT_EQ(v->Path.size(), 0u);
  EXPECT_EQ(room.rt().count<block>(), 0);
}

TEST(VillageState, CreatedDuringALoadItWaitsForTheSavedExtractionPoints) {
  test::VillageRoom room;
  // Must be set before make(), because the creation itself decides the value checked here. In a
  // new game the same field starts at 1.
  room.global().LOAD = 1;
  EXPECT_EQ(room.make(3)->CreaAutomaticExtractionPoint, 0);
}

TEST(VillageState, LayersGridAndWindow) {
  test::VillageRoom room;
  // Different x and y, so that swapped axes would show in the expectations below.
  village* v = room.make(5, 1600, 2400);
  const std::pair<const char*, double> depths[] = {{"Tiles_Village_Floor", 0}, {"Tiles_Village", -1},
                                                   {"Tiles_Village_Case", -5000}, {"Tiles_Village_Deco", -5100},
                                                   {"Tiles_Village_Deco_2", -5200}};
  // Same order as the depths above: index i pairs a handle with its layer's name.
  const double handles[] = {v->Village_Floor_map_id, v->Village_map_id, v->Village_Case_map_id,
                            v->Village_Deco_map_id, v->Village_Deco_2_map_id};
  for (int i = 0; i < 5; ++i) {
    TileLayer* l = room.layer(depths[i].first);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(handles[i], room.rt().tiles().id(depths[i].first));
    EXPECT_FALSE(l->visible()) << depths[i].first;
    EXPECT_EQ(l->depth(), depths[i].second) << depths[i].first;
  }
  PathGrid* g = room.rt().grids().get(v->Grid);
  ASSERT_NE(g, nullptr);
  // The grid is centred on the village. Here it runs from 1088 to 2112 across, 1024 pixels in 64
  // cells of 16.
  EXPECT_EQ(g->left(), 1600 - 512);
  EXPECT_EQ(g->top(), 2400 - 512);
  EXPECT_EQ(g->width(), 64);
  EXPECT_EQ(g->height(), 64);
  EXPECT_EQ(v->grid, std::vector<double>(64 * 64, 1.0));
  EXPECT_EQ(v->xx, 1600 - 512);
  EXPECT_EQ(v->yy, 2400 - 512);
  // The area's bounds, the gate point and the wall corners.
  EXPECT_EQ(v->XStart, 1600 - 528);
  // The start corner lies one cell outside the grid: 2400 - 528 = 1872, against a top edge of
  // 1888. The end corner falls on the grid's far edge, 2912.
  EXPECT_EQ(v->YStart, 2400 - 528);
  EXPECT_EQ(v->XEnd, 1600 + 512);
  EXPECT_EQ(v->YEnd, 2400 + 512);
  EXPECT_EQ(v->TargetUscitaX, 1600 + 12);
  EXPECT_EQ(v->TargetUscitaY, 2400 + 372);
  EXPECT_EQ(v->VillageLimitX1, 1600 - 464);
  EXPECT_EQ(v->VillageLimitY1, 2400 - 416);
  EXPECT_EQ(v->VillageLimitX2, 1600 + 400);
  EXPECT_EQ(v->VillageLimitY2, 2400 + 352);
  // Destroying the village gives its grid back.
  double grid = v->Grid;
  // The handle is copied out first, since v must not be read after this call.
  room.rt().destroy(v);
  EXPECT_EQ(room.rt().grids().get(grid), nullptr);
}

// The save writer goes over the saved fields in table order: they must be the
// village's record, value for value.
TEST(VillageState, SavedFieldsFollowTheSaveRecord) {
  test::VillageRoom room;
  Table t = table_of(*room.make(2));
  std::vector<std::string> saved;
  // Goes through names, not the flags map, to keep the table's order.
  for (const std::string& n : t.names)
    if (t.flags[n] & kSaved) saved.push_back(n);
  std::vector<std::string> want = {"VillageCreate"};
  // Appends one house's run: built flag, places of each job housed there, then shift start and
  // end. Boscaiolo gives five names, with the Falegname places between its own places and its
  // hours.
  auto house = [&](const std::string& k, std::vector<std::string> posti) {
    want.push_back("Casa" + k);
    for (auto& p : posti) want.push_back("Casa" + p + "Posti");
    want.push_back("Casa" + k + "OraInizio");
    want.push_back("Casa" + k + "OraFine");
  };
  house("Boscaiolo", {"Boscaiolo", "Falegname"});
  house("Minatore", {"Minatore", "Operaio"});
  for (const char* k : {"Contadino", "Allevatore", "Fabbro", "Muratore", "CostruttoreNavale", "CostruttoreCarri",
                        "Panettiere"})
    house(k, {k});
  house("Pescatore", {"Pescatore", "Pescivendolo"});
  for (const char* k : {"Fioraio", "Apicoltore", "AllevaBestie", "Armaiolo"}) house(k, {k});
  house("AccademiaMaghi", {"AccademiaMaghi", "Mago"});
  house("Caserma", {"CasermaEroe", "CasermaSoldato", "CasermaArciere"});
  // Integrity is not part of each house's run; it follows in a block after all sixteen houses.
  for (const char* k : kKinds) want.push_back(std::string("Casa") + k + "Hp");
  for (const char* f : {"CasaCostruzioneHp", "CreaCasa", "CasaName", "AggiornaBestie", "AssegnaBestia", "Bestia1",
                        "Bestia2", "Bestia3", "Bestia1Spr", "Bestia2Spr", "Bestia3Spr", "Bestia1X", "Bestia2X",
                        "Bestia3X", "Bestia1Y", "Bestia2Y", "Bestia3Y", "UovoPos", "UovoIncubato", "Uovo", "UovoX",
                        "UovoY", "UovoCount"})
    want.push_back(f);
  for (const char* r : {"Frumento", "Carne", "Legno", "Ferro", "AssiLegno", "Acciaio", "Navi", "Carri", "Pane",
                        "Pesce", "AppPesce", "Fiori", "Miele", "Armi", "Armature", "Tomi"})
    want.push_back(std::string("QtyRisorsa") + r + "Storage");
  // Only these three hourly counters are saved, so the other resources' counters must not carry
  // the flag.
  for (const char* f : {"QtyRisorsaLegnoOra", "QtyRisorsaFerroOra", "QtyRisorsaPesceOra", "Semina", "Innaffiatura",
                        "Fertilizzante", "Raccolta"})
    want.push_back(f);
  // Checks the expected list itself before it is compared: 1 mark, 16 houses of 3 fields plus 22
  // places, 16 integrities, 23 construction, beast and egg fields, 16 stocks and 7 last ones make
  // 133.
  ASSERT_EQ(want.size(), 133u);
  want.push_back("List_CaseName");  // the queue run closes the record
  EXPECT_EQ(saved, want);
}

// A save's flags: only the number 1 builds, whatever else the list holds.
TEST(VillageState, SavedBuiltFlagsBuildOnlyOnTheNumberOne) {
  struct Case {
    const char* what;
    List flags;
    std::vector<const char*> built;  // unlockable kinds expected built
    // Entries in the global house register: 131 for the starting houses and 13 more for each
    // unlocked one, so all eight give 131 + 104 = 235.
    std::size_t register_size;
  };
  // The nine flags go by position and cover the eight unlockable kinds plus the smithy, which
  // stands whatever its flag says. In the last case the third, sixth and ninth entries are the
  // number 1, so exactly three houses are built; the text "1" does not count.
  const std::vector<Case> cases = {
      {"a new game", {}, {}, 131},
      {"everything built", {1, 1, 1, 1, 1, 1, 1, 1, 1},
       {"Costruttore Carri", "Panettiere", "Pescatore", "Fioraio", "Apicoltore", "Alleva Bestie", "Armaiolo",
        "Accademia Maghi"},
       235},
      {"the smithy's flag does not matter", {0, 0, 1, 0, 0, 0, 0, 0, 0}, {"Panettiere"}, 131 + 13},
      {"a short list", {1, 1}, {"Costruttore Carri"}, 131 + 13},
      {"texts, other numbers and absent values", {"1", 2, 1, 0.5, -4, 1, Value(), "Fabbro", 1},
       {"Panettiere", "Apicoltore", "Accademia Maghi"}, 131 + 3 * 13},
  };
  const char* unlockable[] = {"Costruttore Carri", "Panettiere", "Pescatore", "Fioraio",
                              "Apicoltore", "Alleva Bestie", "Armaiolo", "Accademia Maghi"};
  for (const Case& c : cases) {
    // A room for each case, so the register size counts one village only.
    test::VillageRoom room;
    village* v = room.make(21, 2048, 2048, c.flags);
    EXPECT_EQ(v->CasaFabbro, 1) << c.what;
    for (const char* k : unlockable) {
      // Wraps one side in a string to compare the text; two plain char pointers would compare
      // addresses.
      bool want = std::find_if(c.built.begin(), c.built.end(), [&](const char* b) { return std::string(b) == k; }) !=
                  c.built.end();
      // The arrow binds tighter than ->*, so the kind's member pointer is fetched first and then
      // applied to the village.
      EXPECT_EQ(v->*house_kind(k)->built, want ? 1 : 0) << c.what << ": " << k;
    }
    EXPECT_EQ(room.global().List_Case.size(), c.register_size) << c.what;
    // The village's own slot pool starts equal to the full register, with no slot taken yet.
    EXPECT_EQ(v->List_Case, room.global().List_Case) << c.what;
  }
}

}  // namespace
}  // namespace hm
