// The invariant checker finds each broken rule and names the object, the
// field and the value; a sound new game breaks none.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/global.h"
#include "core/map.h"
#include "tests/support/case_name.h"
#include "tests/support/invariants.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm::test {
namespace {

struct Fault {
  const char* name;
  // Takes no captures, since it is a plain function pointer; a and b are two different villagers
  // of the same new game.
  void (*make)(Runtime& rt, village& vl, villager& a, villager& b);
  const char* field;  // the field the report must name
};
// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

const Fault kFaults[] = {
    {"a count one short", [](Runtime& rt, village&, villager&, villager&) { global_of(rt).NVillager -= 1; },
     "NVillager"},
    {"two bearing one name", [](Runtime&, village&, villager& a, villager& b) { b.Nome = a.Nome; }, "Nome"},
    {"a relation to nobody", [](Runtime&, village&, villager& a, villager&) { a.Amico = "Nessuno"; }, "Amico"},
    {"a partner not named back",
     [](Runtime&, village&, villager& a, villager& b) {
       // Cleared before a is pointed at b, so the bond runs one way: a names b and b names nobody.
       b.Partner = "";
       a.Partner = b.Nome;
     },
     "Partner"},
    {"an id of the dead", [](Runtime&, village&, villager& a, villager&) { a.PartnerId = 99999999; }, "PartnerId"},
    {"a hero slot of the dead", [](Runtime& rt, village&, villager&, villager&) { global_of(rt).Eroe2 = 99999999; },
     "Eroe2"},
    // The squads: a hero and his soldiers, as the hero list makes them.
    {"a hero slot held by a worker",
     [](Runtime& rt, village&, villager& a, villager&) { global_of(rt).Eroe1 = a.id; }, "Eroe1"},
    {"a hero counting a soldier too many",
     [](Runtime& rt, village&, villager& a, villager&) {
       // The slot is 1 in NEroe, in SetEroeId and in Eroe1, so the hero himself is consistent;
       // what is false is his count of one soldier, as nobody is made to follow him.
       a.Lavoro = "Eroe";
       a.NEroe = 1;
       a.SetEroeId = 1;
       global_of(rt).Eroe1 = a.id;
       a.NSoldati = 1;
     },
     "NSoldati"},
    {"a soldier following a worker",
     [](Runtime&, village&, villager& a, villager& b) {
       // The id is that of a living villager, so this tests the leader's job and not a dangling
       // id.
       b.Lavoro = "Soldato";
       b.EroeID = a.id;
     },
     "EroeID"},
    {"a soldier of another slot than his hero's",
     [](Runtime& rt, village&, villager& a, villager& b) {
       // Count and id agree here, one soldier following a; the two differ only in NEroe, 1 for the
       // hero and 2 for the soldier.
       a.Lavoro = "Eroe";
       a.NEroe = 1;
       a.SetEroeId = 1;
       a.NSoldati = 1;
       global_of(rt).Eroe1 = a.id;
       b.Lavoro = "Soldato";
       b.EroeID = a.id;
       b.NEroe = 2;
     },
     "NEroe"},
    {"a fighter in a dungeon and at home",
     [](Runtime&, village&, villager&, villager& b) {
       // InsideVillage is left as the new game set it, so b is in both places at once.
       b.Lavoro = "Soldato";
       b.InsideDungeon = 1;
     },
     "InsideDungeon"},
    {"not a number", [](Runtime&, village&, villager& a, villager&) { a.Felicita = std::nan(""); }, "Felicita"},
    {"infinite in a list",
     [](Runtime&, village& vl, villager&, villager&) {
       // Emptied first so that the infinity lands at index 0, the index the expected field name
       // carries.
       vl.List_Grano.clear();
       vl.List_Grano.add(std::numeric_limits<double>::infinity());
     },
     "List_Grano[0]"},
    {"a stock below 0", [](Runtime&, village& vl, villager&, villager&) { vl.QtyRisorsaLegnoStorage = -0.5; },
     "QtyRisorsaLegnoStorage"},
    {"a stock past its bound",
     [](Runtime&, village& vl, villager&, villager&) {
       // The checker is given kStockOvershoot of slack above the maximum, so the stock must go
       // beyond both to count as a fault.
       vl.QtyRisorsaPaneStorage = vl.MaxQtyRisorsaPaneStorage + kStockOvershoot + 1;
     },
     "QtyRisorsaPaneStorage"},
    {"a place nobody holds", [](Runtime&, village& vl, villager&, villager&) { vl.CasaFabbroPosti += 1; },
     "places of Fabbro"},
    {"a slot two workers hold",
     [](Runtime&, village&, villager& a, villager& b) {
       for (villager* w : {&a, &b}) {
         w->Lavoro = "Fabbro";
         w->PostoLavoro = "2";
         w->TargetWorkX = w->TargetWorkY = 100;
       }
     },
     "PostoLavoro"},
    {"a slot held that the pool still offers",
     [](Runtime&, village& vl, villager& a, villager&) {
       // The pool is a flat list in which a key is followed by its free slots, each a triple that
       // starts with the slot's name. Thus key + 1 is the first slot's name, and it stays on offer
       // while a holds it.
       const long key = vl.List_Case.find(Value("FabbroPos"));
       a.Lavoro = "Fabbro";
       a.PostoLavoro = vl.List_Case.at(key + 1);
       a.TargetWorkX = a.TargetWorkY = 100;
     },
     "PostoLavoro"},
    {"a triple twice in the pool",
     [](Runtime&, village& vl, villager&, villager&) {
       // After the key come two triples, both a, 1, 2: the same slot offered twice.
       vl.List_Case.clear();
       for (const Value& v : {Value("FabbroPos"), Value("a"), Value(1), Value(2), Value("a"), Value(1), Value(2)})
         vl.List_Case.add(v);
     },
     "List_Case"},
};

class BrokenRule : public ::testing::TestWithParam<Fault> {};

// Breaks a sound game in one way and looks for that fault in the checker's list of violations.
TEST_P(BrokenRule, IsReportedByObjectFieldAndValue) {
  TestGame game(3);
  game.new_game();
  game.settle();
  Runtime& rt = game.rt();
  // With a clean report before the change, whatever is found afterwards comes from the fault.
  ASSERT_EQ(invariant_report(rt), "");
  village& vl = *rt.get<village>(rt.first<map>()->Village);
  std::vector<villager*> p = rt.all<villager>();
  GetParam().make(rt, vl, *p[0], *p[1]);
  const std::vector<Violation> found = check_invariants(rt);
  ASSERT_FALSE(found.empty());
  bool named = false;
  // One fault may break several rules, so other violations are allowed beside the expected one; a
  // single entry must have the field together with an object and a value.
  for (const Violation& v : found) named |= v.field == GetParam().field && !v.object.empty() && !v.value.empty();
  EXPECT_TRUE(named) << invariant_report(rt);
}

std::string fault_name(const ::testing::TestParamInfo<Fault>& info) { return case_name(info); }

// Each fault runs as a test of its own on a fresh game, so none builds on the damage of another.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenRule, ::testing::ValuesIn(kFaults), fault_name);

}  // namespace
}  // namespace hm::test
