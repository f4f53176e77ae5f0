#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "assets/dungeon_art.h"
#include "tests/world/dungeon_fixture.h"

namespace hm::test {
namespace {

class ChestArrow : public DungeonFixture {
 protected:
  void SetUp() override {
    site = quiet_site(2000, 2000);
    hero = enter(*site, 200, 200);
    vil = rt.get<village>(m->Village);
    ASSERT_NE(vil, nullptr);
  }
  forziere* chest(double x, double y) {
    forziere* f = rt.create<forziere>(x, y);
    f->Dungeon = site->id;
    return f;
  }
  dungeon* site = nullptr;
  villager* hero = nullptr;
  village* vil = nullptr;
};

// Every chest gives one thing once: an egg when it drew one and the hero can
// take it, else 20 of a resource (caps or not) or 5 to 10 gold. Over many
// chests every egg and every resource comes out.
TEST_F(ChestArrow, ChestContents) {
  vil->CasaAllevaBestie = 1;
  vil->QtyRisorsaLegnoStorage = vil->QtyRisorsaFerroStorage = 800;  // at their caps
  std::set<std::string> seen;
  const std::map<std::string, double village::*> stocks = {
      {"Legno", &village::QtyRisorsaLegnoStorage},
      {"Ferro", &village::QtyRisorsaFerroStorage},
      {"Frumento", &village::QtyRisorsaFrumentoStorage},
      {"Carne", &village::QtyRisorsaCarneStorage}};
  const std::map<std::string, int> pictures = {{"Ryno", 0},  {"Cobra", 1}, {"Grifone", 2},   {"Drago", 3}, {"Legno", 8},
                                               {"Ferro", 9}, {"Oro", 12},  {"Frumento", 10}, {"Carne", 11}};
  for (int k = 0; k < 90; ++k) {
    SCOPED_TRACE(k);
    hero->Uovo = 0;
    forziere* f = chest(hero->x + 10, hero->y);
    const Value drawn = f->Loot;
    ASSERT_TRUE(drawn == "Uovo" || drawn == "Risorsa");
    std::map<std::string, double> before;
    for (const auto& [name, member] : stocks) before[name] = vil->*member;
    const double gold = hero->Bottino;
    game.step();
    ASSERT_EQ(f->Aperto, 1);
    EXPECT_EQ(f->image_index, 1);
    int changed = 0;
    for (const auto& [name, member] : stocks) changed += vil->*member != before[name];
    if (drawn == "Uovo") {
      const std::string egg = f->Uovo.text();
      EXPECT_EQ(hero->Uovo, egg);
      EXPECT_EQ(f->NImage, pictures.at(egg));
      EXPECT_EQ(hero->NImageUovo, pictures.at(egg) + 4);
      EXPECT_EQ(changed, 0);
      EXPECT_EQ(hero->Bottino, gold);
      seen.insert(egg);
    } else {
      const std::string res = f->Risorsa.text();
      ASSERT_TRUE(pictures.count(res)) << res;
      EXPECT_EQ(f->NImage, pictures.at(res));
      EXPECT_EQ(hero->Uovo, 0);
      if (res == "Oro") {
        EXPECT_GE(hero->Bottino - gold, 5);
        EXPECT_LE(hero->Bottino - gold, 10);
        EXPECT_EQ(hero->Bottino - gold, static_cast<int>(hero->Bottino - gold));
        EXPECT_EQ(changed, 0);
      } else {
        EXPECT_EQ(vil->*stocks.at(res) - before[res], 20);
        EXPECT_EQ(changed, 1);
      }
      seen.insert(res);
    }
    // Opened once: nothing more however long he stands there.
    const double after = hero->Bottino;
    game.step();
    EXPECT_EQ(hero->Bottino, after);
    f->Dungeon = NONE;  // gone with no site: clears the way for the next
    game.step();
  }
  EXPECT_EQ(seen.size(), 9u);
  EXPECT_GT(vil->QtyRisorsaLegnoStorage, 800);
}

// A hero who carries an egg, or a village without the beast house, gets a
// resource or gold even from a chest that drew an egg.
TEST_F(ChestArrow, NoEggForAHeroWithOneOrAVillageWithoutTheBeastHouse) {
  struct Case {
    Value carried;
    double house;
  };
  for (const Case& c : {Case{"Cobra", 1}, Case{0, 0}}) {
    vil->CasaAllevaBestie = c.house;
    for (int k = 0; k < 8; ++k) {
      hero->Uovo = c.carried;
      forziere* f = chest(hero->x, hero->y + 5);
      f->Loot = "Uovo";
      game.step();
      EXPECT_EQ(f->Loot, "Risorsa");
      EXPECT_TRUE(f->Risorsa.is_text());
      EXPECT_EQ(hero->Uovo, c.carried);
      rt.destroy(f);
    }
  }
}

// Only the site's hero opens a chest, within 15 pixels and inside.
TEST_F(ChestArrow, OnlyTheHeroNearByOpensAChest) {
  forziere* f = chest(1500, 1500);
  squad(*site, "Soldato", 1500, 1505);
  hero->x = 1516;
  hero->y = 1500;
  game.step();
  EXPECT_EQ(f->Aperto, 0);
  EXPECT_EQ(f->EroeID, hero->id);
  hero->InsideDungeon = 0;
  hero->x = 1515;
  game.step();
  EXPECT_EQ(f->Aperto, 0);
  // Out of the dungeon he set off for its entrance: back where he was.
  hero->InsideDungeon = 1;
  hero->path_stop();
  hero->x = 1515;
  hero->y = 1500;
  game.step();
  EXPECT_EQ(f->Aperto, 1);
}

// A chest opened before a save shows its loot again after the load and
// gives nothing; one whose saved loot names nothing shows no loot.
TEST_F(ChestArrow, ALoadedOpenChestShowsItsLootAgain) {
  struct Case {
    Value Uovo, Risorsa;
    double picture;
  };
  const Case cases[] = {{"Grifone", 0, 2}, {0, "Oro", 12}, {0, "Carne", 11}, {0, 0, -1}};
  for (const Case& c : cases) {
    forziere* f = chest(hero->x, hero->y);
    f->Aperto = 1;
    f->Uovo = c.Uovo;
    f->Risorsa = c.Risorsa;
    const double gold = hero->Bottino, meat = vil->QtyRisorsaCarneStorage;
    game.step();
    EXPECT_EQ(f->SetLoot, 1);
    EXPECT_EQ(f->image_index, 1);
    EXPECT_EQ(f->NImage, c.picture);
    EXPECT_EQ(hero->Bottino, gold);
    EXPECT_EQ(vil->QtyRisorsaCarneStorage, meat);
    EXPECT_EQ(hero->Uovo, 0);
    rt.destroy(f);
  }
}

// In the dungeon view an open chest shows its loot above it; it goes with
// its site.
TEST_F(ChestArrow, AChestIsDrawnInItsDungeonAndGoesWithIt) {
  forziere* f = chest(1500, 1500);
  f->Aperto = 1;
  f->Risorsa = "Ferro";
  show_dungeon(*site);
  cam->place(1450, 1450);
  cam->publish();
  game.step(2);
  int chests = 0, loot = 0;
  for (const DrawCmd& c : rt.draw_list().cmds()) {
    if (c.sprite == assets::spr_forziere && c.image == 1 && c.xscale == 0.75) ++chests;
    if (c.sprite == assets::spr_loot && c.image == 9 && c.y == 1485 && c.yscale == 0.75) ++loot;
  }
  EXPECT_EQ(chests, 1);
  EXPECT_EQ(loot, 1);
  // Another site's interior shown: this chest stays off it.
  dungeon* other = quiet_site(3500, 3500);
  cam->Dungeon = other->id;
  game.step();
  for (const DrawCmd& c : rt.draw_list().cmds()) EXPECT_NE(c.sprite, assets::spr_forziere);

  site->NewGame = 1;
  rt.destroy(site);
  game.step();
  EXPECT_EQ(count<forziere>(), 0);
}

// An arrow flies 3.5 pixels a frame at every speed and is gone after 20
// frames; a heal marker stands still as long and hurts nobody.
TEST_F(ChestArrow, AnArrowsLife) {
  g.SpeedTime = 8;
  arrow* a = shoot_arrow(rt, 1500, 1500, 0, 0.3, kArrowHitsVillagers, 0, site->id);
  arrow* heal = place_heal_marker(rt, 1600, 1600, site->id);
  squad(*site, "Soldato", 1600, 1584);  // on the marker
  EXPECT_EQ(heal->y, 1584);
  EXPECT_EQ(heal->image_index, 2);
  for (int f = 1; f <= 19; ++f) {
    game.step();
    ASSERT_TRUE(rt.exists(a->id)) << f;
    EXPECT_NEAR(a->x, 1500 + 3.5 * f, 1e-9);
  }
  EXPECT_EQ(heal->x, 1600);
  game.step();
  EXPECT_EQ(count<arrow>(), 0);
  for (villager* v : rt.all<villager>()) EXPECT_EQ(v->Hp, 10);
  g.SpeedTime = 1;

  // Shot by a monster in frame work, it moves in that frame too: 70 pixels.
  villager* s = squad(*site, "Soldato", 1700, 1700);
  enemy* archer = monster(*site, 1700, 1750, 42);
  archer->Arciere = 1;
  for (int f = 0; f < 6 && count<arrow>() == 0; ++f) game.step();
  ASSERT_EQ(count<arrow>(), 1);
  const double shot = rt.first<arrow>()->id;
  s->x = 1900;  // out of its way, and out of the archer's sight
  double far = 0;
  for (int f = 0; f < 30 && rt.exists(shot); ++f) {
    far = 1750 - rt.get<arrow>(shot)->y;
    game.step();
  }
  EXPECT_NEAR(far, 70, 1e-9);
}

// A hit takes Atk x SpeedTime from the nearest target of its kind inside its
// dungeon and wears a villager's armour by a tenth; the arrow is spent.
TEST_F(ChestArrow, AnArrowHitsTheNearestTargetInsideItsDungeon) {
  g.SpeedTime = 4;
  villager* outside = rt.create<villager>(1510, 1500);  // on the map in its path
  villager* prisoner = make_prisoner(rt, 1520, 1500, site->id, hero->id);
  const double a = shoot_arrow(rt, 1500, 1500, 0, 0.3, kArrowHitsVillagers, 0, site->id)->id;
  int frames = 0;
  while (rt.exists(a) && frames < 20) {
    game.step();
    ++frames;
  }
  EXPECT_EQ(frames, 6);  // touching from 17.5 pixels on
  EXPECT_EQ(outside->Hp, 10);
  EXPECT_NEAR(prisoner->Hp, 10 - 1.2, 1e-9);
  EXPECT_NEAR(prisoner->HpArmatura, 20 - 0.12, 1e-9);

  // The squad's bolt hurts the monster nearest to it in that dungeon.
  enemy* e = monster(*site, 1600, 1600);
  const double bolt = shoot_arrow(rt, 1600, 1590, 270, 0.5, kArrowHitsMonsters, 1, site->id)->id;
  game.step(4);
  EXPECT_FALSE(rt.exists(bolt));
  EXPECT_NEAR(e->Hp, 15 - 2, 1e-9);
  g.SpeedTime = 1;
}

}  // namespace
}  // namespace hm::test
