/*
 * Checks what creating a Lilith does to a game world, and how draw_name takes names from a pool.
 * The flags given to make_lilith pick the path: the first asks for a new population of ten, the
 * second for blanks to be loaded into, and with neither only the tables, pools and clock are set.
 * The tests share the fixture's globals g, so they plant stale values or a villager count there
 * before creation and read the results back afterwards. The name tests call draw_name directly on
 * small pools, where the random seed or the pool's content forces the edge case.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/villagers/world_fixture.h"
#include "villagers/villager_names.h"

namespace hm {
namespace {

using test::VillagerWorldFixture;

// find gives a position, so 0 is a hit and only a negative result means absent.
bool contains(const List& l, const Value& v) { return l.find(v) >= 0; }

// Letters of a UTF-8 word: ASCII letters and two-byte sequences.
int letters(const std::string& s, bool& ascii, bool& well_formed) {
  // Two bytes of one accented letter count once: "Noè" is four bytes but three letters. A digit, a
  // space or a longer sequence clears well_formed, yet counting goes on to the end.
  int n = 0;
  ascii = true;
  well_formed = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(s[i]);
    if (ch < 0x80) {
      if (!std::isalpha(ch)) well_formed = false;
    } else if ((ch & 0xE0) == 0xC0 && i + 1 < s.size()) {
      ascii = false;
      ++i;
    } else {
      well_formed = false;
    }
    ++n;
  }
  return n;
}

class LilithCreation : public VillagerWorldFixture {};

TEST_F(LilithCreation, NewGameMakesTenStartingVillagersThroughTheirRecords) {
  // Several populations in a row, so the draws meet their edge cases.
  for (int round = 0; round < 8; ++round) {
    // Villagers of the round before would break the exact count of ten.
    clear_world();
    Lilith* l = make_lilith(1, 0);
    auto vs = villagers();
    ASSERT_EQ(vs.size(), 10u);
    EXPECT_EQ(g.NVillager, 10);
    // Holds the last number given out, not the next one: ten villagers are numbered 0 to 9.
    EXPECT_EQ(l->NIdentificativo, 9);
    EXPECT_TRUE(g.List_Villager.empty());
    for (int i = 0; i < 10; ++i) {
      villager* v = vs[i];
      SCOPED_TRACE(v->Nome.text());
      EXPECT_EQ(v->NIdentificativo, i);
      EXPECT_EQ(v->x, kGateX);
      EXPECT_EQ(v->y, kGateY - 16);
      EXPECT_EQ(v->InsideVillage, 1);
      EXPECT_GE(v->Eta, 22);
      EXPECT_LE(v->Eta, 45);
      // The cast drops any fraction, so equality proves a whole number of years.
      EXPECT_EQ(v->Eta, static_cast<long>(v->Eta));
      EXPECT_EQ(v->Felicita, 70);
      EXPECT_EQ(v->Soldi, 5);
      EXPECT_EQ(v->Lavoro, "Disoccupato");
      EXPECT_TRUE(contains(g.List_Lavori, v->Passione));
      EXPECT_TRUE(contains(g.List_Lavori, v->Disprezzo));
      EXPECT_FALSE(v->Passione == v->Disprezzo);
      for (const Value* rel : {&v->Padre, &v->Madre, &v->Figlio1, &v->Figlio2, &v->Figlio3,
                               &v->Partner, &v->Amico})
        EXPECT_EQ(*rel, "");
      ASSERT_TRUE(v->Sesso == "Maschio" || v->Sesso == "Femmina");
      ASSERT_TRUE(v->Nome.is_text());
    }
    // Each name was drawn from the pool of its sex and taken out of it; with
    // their first frames the doubles go too: no two living villagers can share
    // a name. A living name drawn from the other pool was dropped there.
    game.step();
    std::map<std::string, bool> living;  // name, male
    // emplace reports false for a key already there, so a shared name fails here.
    for (villager* v : vs) EXPECT_TRUE(living.emplace(v->Nome.text(), v->Sesso == "Maschio").second);
    for (bool male : {true, false}) {
      std::map<std::string, int> left, full;
      const List& pool = male ? g.List_Nomi_Maschili : g.List_Nomi_Femminili;
      // Copies are counted because a pool may list a name more than once.
      for (const Value& n : pool.items()) ++left[n.text()];
      if (male)
        for (const char* n : names::kMale) ++full[n];
      else
        for (const char* n : names::kFemale) ++full[n];
      for (const auto& [n, k] : full) {
        SCOPED_TRACE(n);
        // For a name listed twice (k = 2): nobody bears it, both copies remain; a villager of this
        // sex bears it, none remain; one of the other sex bears it, anything up to two may remain.
        auto it = living.find(n);
        if (it == living.end())
          EXPECT_EQ(left[n], k);
        else if (it->second == male)
          EXPECT_EQ(left[n], 0);
        else
          EXPECT_LE(left[n], k);
      }
      // The reverse check: no foreign name got into the pool. Lookups above may have added zero
      // counts to left, but only under names that full holds.
      for (const auto& [n, k] : left) EXPECT_TRUE(full.count(n)) << n;
    }
  }
}

TEST_F(LilithCreation, TablesAndPoolsAreMadeAfresh) {
  // Values a fresh creation must not keep, set so that the checks below can't pass on leftovers.
  g.Eroe1 = 100500;
  g.Eroe2 = 100501;
  g.Eroe3 = 100502;
  g.List_AppLavori.clear();
  g.List_Nomi_Maschili.add("Intruso");
  g.List_Villager.add("Nome99");
  g.SpeedTime = 8;
  make_lilith(0, 0);

  EXPECT_EQ(g.Eroe1, NONE);
  EXPECT_EQ(g.Eroe2, NONE);
  EXPECT_EQ(g.Eroe3, NONE);
  EXPECT_EQ(g.SpeedTime, 1);
  EXPECT_TRUE(g.List_Villager.empty());
  // Three channels packed a byte each, lowest first: 51 + 34048 + 16711680 = 16745779.
  EXPECT_EQ(g.BodyColorBlu, 51 + 256 * 133 + 65536 * 255);
  EXPECT_EQ(g.HeadColorMoro, 36 + 256 * 20 + 65536 * 5);
  EXPECT_EQ(g.SkinColorGrigio, 85 + 256 * 85 + 65536 * 85);

  ASSERT_EQ(g.List_Lavori.size(), 22u);
  EXPECT_EQ(g.List_Lavori.at(0), "Contadino");
  EXPECT_EQ(g.List_Lavori.at(8), "Costruttore Navale");
  EXPECT_EQ(g.List_Lavori.at(18), "Eroe");
  EXPECT_EQ(g.List_Lavori.at(21), "Mago");
  EXPECT_EQ(g.List_AppLavori,
            (List{"Costruttore Carri", "Panettiere", "Pescatore", "Fioraio", "Apicoltore",
                  "Alleva Bestie", "Armaiolo", "Accademia Maghi"}));

  // With neither flag set nobody draws a name, so the pools are still full. These sizes include
  // repeats; the sets below drop them, leaving 267 of the 275 female entries.
  ASSERT_EQ(g.List_Nomi_Maschili.size(), 123u);
  ASSERT_EQ(g.List_Nomi_Femminili.size(), 275u);
  std::set<std::string> male, female;
  int non_ascii = 0;
  for (const List* pool : {&g.List_Nomi_Maschili, &g.List_Nomi_Femminili})
    for (const Value& n : pool->items()) {
      ASSERT_TRUE(n.is_text());
      const std::string& s = n.text();
      SCOPED_TRACE(s);
      bool ascii = true, ok = true;
      int len = letters(s, ascii, ok);
      EXPECT_TRUE(ok);
      EXPECT_GE(len, 2);
      EXPECT_LE(len, 12);
      // Without the cast a byte above 0x7F could reach isupper as a negative number, which is
      // undefined.
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(s[0])));
      for (std::size_t i = 1; i < s.size(); ++i)
        EXPECT_FALSE(std::isupper(static_cast<unsigned char>(s[i])));
      if (!ascii) ++non_ascii;
      (pool == &g.List_Nomi_Maschili ? male : female).insert(s);
    }
  EXPECT_EQ(male.size(), 123u);
  EXPECT_EQ(female.size(), 267u);
  EXPECT_EQ(non_ascii, 1);
  EXPECT_FALSE(contains(g.List_Nomi_Maschili, "Intruso"));
}

TEST_F(LilithCreation, EveryCreationSetsUpThePaletteSwapOnce) {
  double before = g.PaletteSwapInit;
  make_lilith(0, 0);
  // Measured against the earlier value, and twice, to show that each creation adds one, even when
  // a Lilith was made before.
  EXPECT_EQ(g.PaletteSwapInit, before + 1);
  make_lilith(0, 0);
  EXPECT_EQ(g.PaletteSwapInit, before + 2);
}

TEST_F(LilithCreation, LoadMakesOneBlankPerSavedVillagerAtTheSpawnPoint) {
  // On a load the count is an input: it tells creation how many blanks to make.
  g.NVillager = 3;
  make_lilith(1, 1);  // LOAD is tested first
  auto vs = villagers();
  ASSERT_EQ(vs.size(), 3u);
  EXPECT_EQ(g.NVillager, 3);
  for (villager* v : vs) {
    EXPECT_EQ(v->x, kSpawnX);
    EXPECT_EQ(v->y, kSpawnY);
    EXPECT_TRUE(v->Nome.is_none());
    EXPECT_TRUE(v->Lavoro.is_none());
    EXPECT_EQ(v->InsideVillage, 0);
  }
  EXPECT_EQ(g.List_Nomi_Maschili.size(), 123u);  // blanks draw no names
}

TEST_F(LilithCreation, LoadWithoutSpawnPointPutsTheBlanksAtTheGate) {
  vil->SpawnVillageX = vil->SpawnVillageY = NONE;
  g.NVillager = 2;
  make_lilith(0, 1);
  auto vs = villagers();
  ASSERT_EQ(vs.size(), 2u);
  for (villager* v : vs) {
    EXPECT_EQ(v->x, kGateX);
    // Exactly at the gate, unlike new villagers, who start 16 above it.
    EXPECT_EQ(v->y, kGateY);
  }
}

TEST_F(LilithCreation, NoPopulationForAnEmptyLoadOrWithoutFlags) {
  g.NVillager = 0;
  make_lilith(0, 1);
  EXPECT_TRUE(villagers().empty());
  make_lilith(0, 0);
  EXPECT_TRUE(villagers().empty());
  EXPECT_EQ(g.NVillager, 0);
}

TEST_F(LilithCreation, ClockStartsAtDayOneEightOClockAtX1) {
  Lilith* l = make_lilith(0, 0);
  EXPECT_EQ(l->Load, 0);
  EXPECT_EQ(l->Giorno, 1);
  EXPECT_EQ(l->Ora, 8);
  EXPECT_EQ(l->Minuti, 0);
  EXPECT_TRUE(l->Stagione.is_none());
  // Month and year have no fixed start, so only their ranges are checked.
  EXPECT_GE(l->Mese, 1);
  EXPECT_LE(l->Mese, 12);
  EXPECT_GE(l->Anno, 0);
  EXPECT_LE(l->Anno, 1800);
  EXPECT_EQ(l->Time, 300);
  EXPECT_EQ(l->ModificatoreTempo, 60);
  EXPECT_EQ(l->ModificatoreDebug, 1);
  EXPECT_EQ(l->AppTempo, 0);
  // Creation leaves the timer stopped; it takes the first step to start it.
  EXPECT_FALSE(l->timer_running(0));
  game.step();
  EXPECT_TRUE(l->timer_running(0));
}

// ------------------------------------------------------------ name draw

class NameDraw : public VillagerWorldFixture {};

TEST_F(NameDraw, ADrawPastTheLastEntryRemovesNothingAndDrawsAgain) {
  // A seed whose first draw over a one-name pool lands past its end.
  std::uint32_t seed = 0;
  // A fresh generator per seed makes each probe a first draw. The range 0 to 1 includes its upper
  // end, so over one name the result 1 points past the only entry, 0.
  for (;; ++seed) {
    Random probe;
    probe.set_seed(seed);
    if (probe.irange(0, 1) == 1) break;
  }
  List pool{"Ada"};
  // Seeded right before the call, so that draw_name's first draw is the one probed above.
  rt.random().set_seed(seed);
  EXPECT_EQ(draw_name(rt, pool), "Ada");
  EXPECT_TRUE(pool.empty());
}

TEST_F(NameDraw, ANameThatStandsTwiceCanBeGivenTwice) {
  // One draw removes one copy, not every equal entry, so two draws are needed to empty this pool.
  List pool{"Maria", "Maria"};
  EXPECT_EQ(draw_name(rt, pool), "Maria");
  EXPECT_EQ(draw_name(rt, pool), "Maria");
  EXPECT_TRUE(pool.empty());
}

TEST_F(NameDraw, AnEmptyPoolStillGivesAName) {
  List pool;
  // Callers get a usable name even with nothing left to draw; which one it is isn't fixed here.
  Value n = draw_name(rt, pool);
  EXPECT_TRUE(n.is_text());
  EXPECT_FALSE(n.text().empty());
}

}  // namespace
}  // namespace hm
