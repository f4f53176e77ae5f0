#include "world/dungeon.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/dungeon_art.h"
#include "tests/world/dungeon_fixture.h"

namespace hm::test {
namespace {

class DungeonSite : public DungeonFixture {
 protected:
  // The sites standing at a place, in creation order.
  std::vector<dungeon*> sites_at(double x, double y) {
    std::vector<dungeon*> out;
    for (dungeon* d : rt.all<dungeon>())
      if (d->x == x && d->y == y) out.push_back(d);
    return out;
  }
  int sprites_drawn(int spr) {
    int k = 0;
    for (const DrawCmd& c : rt.draw_list().cmds())
      if (c.type == DrawCmd::Type::Sprite && c.sprite == spr) ++k;
    return k;
  }
};

// The kind follows from the site's seed alone; a site made in the load
// window takes its seed slot's seed.
TEST_F(DungeonSite, KindFollowsFromTheSlotSeed) {
  struct Case {
    std::uint32_t seed;
    double n;
    const char* Tipo;
    double picture;
  };
  const Case cases[] = {{2, 0, "Grotta", 0},   {4, 24, "Castello", 1}, {23, 48, "Castello", 1},
                        {17, 72, "Grotta", 0}, {1, 96, "Oasi", 2},     {10, 120, "Villaggio Orchi", 3}};
  int slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    dungeon* d = make_site(1000 + 100 * slot, 2000, c.seed, slot);
    EXPECT_EQ(d->NDungeon, slot);
    EXPECT_EQ(d->SeedDungeon, c.seed);
    EXPECT_EQ(d->n, c.n);
    EXPECT_EQ(d->Tipo, c.Tipo);
    EXPECT_EQ(d->ImagePred, c.picture);
    EXPECT_EQ(d->depth, -5000);
    EXPECT_EQ(d->XStart, NONE);
    // The world build's later draws go on from the site's seed.
    Random probe;
    probe.set_seed(c.seed);
    probe.irange(0, 5);
    EXPECT_EQ(rt.random().next(), probe.next());
    ++slot;
  }
  // Number 11 has no slot: in the load window it keeps the current seed.
  rt.random().set_seed(4242);
  dungeon* eleventh = make_site(3000, 3000, 9, 11);
  EXPECT_EQ(eleventh->SeedDungeon, 4242);
}

// A new world's sites each take a fresh seed into their slot, up to ten.
TEST_F(DungeonSite, NewSitesTakeFreshSeedsIntoTheirSlots) {
  g.NDungeon = 0;
  std::vector<dungeon*> made;
  for (int k = 0; k < 11; ++k) made.push_back(rt.create<dungeon>(500 + 300 * k, 1000, -1000));
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(made[k]->NDungeon, k + 1);
    if (k < 10) {
      EXPECT_EQ(m->SeedDungeon[k + 1], made[k]->SeedDungeon);
    }
    if (k > 0) {
      EXPECT_NE(made[k]->SeedDungeon, made[k - 1]->SeedDungeon);
    }
  }
  EXPECT_EQ(g.NDungeon, 11);
}

// A hero inside asks for the build; the built site reseeds with the world
// seed, shows its entrance in the dungeon view and points the camera's
// reference of his slot to itself.
TEST_F(DungeonSite, BuildsWhenItsHeroIsInside) {
  dungeon* d = make_site(2000, 2000, 2);
  game.step(3);
  EXPECT_EQ(d->CreaDungeon, 0);
  villager* hero = enter(*d);
  g.Eroe1 = NONE;
  g.Eroe2 = hero->id;
  game.step();
  EXPECT_EQ(d->CreaDungeon, 1);
  EXPECT_EQ(d->DungeonCreato, 0);
  game.step();
  ASSERT_EQ(d->DungeonCreato, 1);
  EXPECT_EQ(d->Creazione, 1);
  EXPECT_EQ(d->StringDebug, "N Dungeon1");
  EXPECT_EQ(rt.random().seed(), static_cast<std::uint32_t>(m->Seed.num()));
  EXPECT_GT(d->XEnd, d->XStart);
  EXPECT_GT(d->YEnd, d->YStart);
  game.step();
  EXPECT_EQ(cam->Dungeon2, d->id);
  EXPECT_EQ(cam->Dungeon1, NONE);
  EXPECT_EQ(d->image_index, 0);
  show_dungeon(*d);
  game.step();
  EXPECT_EQ(d->image_index, 4);
  EXPECT_EQ(d->depth, -1);

  // The hero dies: the site stays built and can be chosen again.
  rt.destroy(hero);
  game.step();
  ASSERT_TRUE(rt.exists(d->id));
  EXPECT_EQ(d->EroeInside, 0);
  EXPECT_EQ(d->EroeTarget, 0);
  EXPECT_EQ(d->DungeonCreato, 1);
}

// A layout that gives up removes the site under its hero; the replacement
// stands at the same place on the same number, stays his target, takes a
// fresh seed and kind a frame later and, with him inside, builds.
TEST_F(DungeonSite, AGiveUpIsReplacedAndTheReplacementBuilds) {
  dungeon* d = make_site(2000, 2000, 11, 3);  // seed 11's plan gives up
  const double old_id = d->id;
  villager* hero = enter(*d);
  g.Eroe1 = NONE;
  g.Eroe3 = hero->id;
  cam->Dungeon3 = d->id;
  show_dungeon(*d);
  game.step(2);
  ASSERT_FALSE(rt.exists(old_id));
  std::vector<dungeon*> here = sites_at(2000, 2000);
  ASSERT_EQ(here.size(), 1u);
  dungeon* rep = here[0];
  EXPECT_EQ(rep->NDungeon, 3);
  EXPECT_EQ(rep->Seed, m->Seed);
  EXPECT_EQ(rep->EroeTarget, 1);
  // He finds the replacement at his site's place and takes it over.
  EXPECT_EQ(rep->EroeInside, 1);
  EXPECT_EQ(rep->EroeID, hero->id);
  EXPECT_EQ(cam->Dungeon3, NONE);
  EXPECT_EQ(cam->Dungeon, NONE);
  // The view shown was the removed site's: back to the world view.
  EXPECT_EQ(g.DungeonVisible, 0);
  EXPECT_EQ(cam->ChangeLayer, 1);
  EXPECT_EQ(cam->ChangeLayerInsideDungeon, 1);
  EXPECT_EQ(cam->ChangeLayerOutDungeon, 0);
  EXPECT_TRUE(rt.tiles().get("Tiles_Floor")->visible());
  EXPECT_FALSE(rt.tiles().get("Tiles_Dungeon")->visible());

  const double provisional = rep->SeedDungeon;
  game.step();
  EXPECT_EQ(rep->Destroyed, 0);
  EXPECT_NE(rep->SeedDungeon, provisional);
  EXPECT_EQ(m->SeedDungeon[3], rep->SeedDungeon);
  Random probe;
  probe.set_seed(static_cast<std::uint32_t>(rep->SeedDungeon));
  EXPECT_EQ(rep->n, 24.0 * static_cast<double>(probe.irange(0, 5)));

  // He takes the replacement over, as he does on finding his site gone.
  hero->TargetWork = rep->id;
  rep->EroeInside = 1;
  rep->EroeID = hero->id;
  rep->NEroe = 3;
  const double rep_id = rep->id;
  build(*rep);
  if (rt.exists(rep_id)) {
    EXPECT_EQ(rep->DungeonCreato, 1);  // a fresh seed rarely gives up too
  }
}

// An interior that fails its bounds test is replaced in the same way.
TEST_F(DungeonSite, AnAbandonedInteriorIsReplaced) {
  dungeon* d = make_site(2000, 2000, 463);
  const double old_id = d->id;
  enter(*d);
  game.step(2);
  EXPECT_FALSE(rt.exists(old_id));
  std::vector<dungeon*> here = sites_at(2000, 2000);
  ASSERT_EQ(here.size(), 1u);
  EXPECT_EQ(here[0]->Destroyed, 1);
  EXPECT_EQ(here[0]->XStart, NONE);
}

// In the load window a replacement waits for its seed, and builds after.
TEST_F(DungeonSite, AReplacementMadeInTheLoadWindowWaitsAndBuilds) {
  dungeon* d = make_site(2000, 2000, 2);
  g.LOAD = 1;
  rt.destroy(d);
  dungeon* rep = sites_at(2000, 2000).at(0);
  villager* hero = enter(*rep);
  game.step(5);
  EXPECT_EQ(rep->Destroyed, 1);
  EXPECT_EQ(rep->DungeonCreato, 0);
  EXPECT_EQ(rep->CreaDungeon, 1);  // its build waits for the seed
  g.LOAD = 0;
  const double rep_id = rep->id;
  build(*rep);
  ASSERT_TRUE(rt.exists(rep_id));
  EXPECT_EQ(rep->Destroyed, 0);
  EXPECT_EQ(rep->DungeonCreato, 1);
  EXPECT_EQ(m->SeedDungeon[1], rep->SeedDungeon);
  (void)hero;
}

// A replacement held for a hero who then dies is released.
TEST_F(DungeonSite, AReplacementHeldForADeadHeroIsReleased) {
  dungeon* d = make_site(2000, 2000, 2);
  villager* hero = enter(*d);
  rt.destroy(d);
  dungeon* rep = sites_at(2000, 2000).at(0);
  EXPECT_EQ(rep->EroeTarget, 1);
  rt.destroy(hero);
  game.step();
  EXPECT_EQ(rep->EroeTarget, 0);

  // Left by its hero (he cleared EroeInside first): no target kept.
  dungeon* other = make_site(3000, 2000, 2);
  enter(*other);
  other->EroeInside = 0;
  rt.destroy(other);
  EXPECT_EQ(sites_at(3000, 2000).at(0)->EroeTarget, 0);
}

// A restart's removals make no replacement; a removal sends the dungeon view
// back to the world view whichever site it showed.
TEST_F(DungeonSite, NewGameMakesNoReplacementAndAnyRemovalLeavesTheDungeonView) {
  dungeon* a = make_site(2000, 2000, 2);
  dungeon* b = make_site(3500, 2000, 4);
  show_dungeon(*b);
  a->NewGame = 1;
  rt.destroy(a);
  EXPECT_TRUE(sites_at(2000, 2000).empty());
  EXPECT_EQ(g.DungeonVisible, 0);
  EXPECT_EQ(cam->ChangeLayerInsideDungeon, 1);
  EXPECT_TRUE(rt.tiles().get("Tiles_Water")->visible());
}

// In the world view every site in the camera shows its kind (with the
// hero's flag over a built one); in the dungeon view only the one shown.
TEST_F(DungeonSite, TheDungeonViewDrawsOnlyTheSiteShown) {
  dungeon* a = make_site(2000, 2000, 2);
  const double a_id = a->id;
  dungeon* b = make_site(2200, 2000, 4);
  villager* hero = enter(*a);
  build(*a);
  ASSERT_TRUE(rt.exists(a_id));
  ASSERT_EQ(a->DungeonCreato, 1);
  cam->set_size(600, 600);
  cam->place(1800, 1700);
  cam->publish();
  game.step(2);
  EXPECT_EQ(sprites_drawn(assets::spr_dungeon), 2);
  EXPECT_EQ(sprites_drawn(assets::spr_eroe_flag), 1);
  show_dungeon(*a);
  cam->place(1800, 1700);
  cam->publish();
  game.step(2);
  EXPECT_EQ(sprites_drawn(assets::spr_dungeon), 1);
  EXPECT_EQ(sprites_drawn(assets::spr_eroe_flag), 0);
  (void)b;
  (void)hero;
}

// The spawn roll: which draws each cap state asks for and what they give.
TEST(DungeonSpawnRoll, OutcomesByCapsAndDraws) {
  using O = SpawnOutcome;
  struct Case {
    double forziere, villager, population;
    std::vector<long long> draws;
    O outcome;
    std::vector<std::pair<long long, long long>> asked;
  };
  const std::pair<long long, long long> three{0, 2}, r{0, 1000};
  const Case cases[] = {
      {0, 0, 10, {0, 799}, O::Monster, {three, r}},
      {0, 0, 10, {0, 800}, O::Nothing, {three, r}},
      {0, 0, 10, {1, 801}, O::Chest, {three, r}},
      {0, 0, 10, {1, 899}, O::Chest, {three, r}},
      {0, 0, 10, {1, 900}, O::Nothing, {three, r}},
      {0, 0, 10, {1, 500}, O::Nothing, {three, r}},
      {0, 0, 10, {2, 950}, O::Nothing, {three, r}},
      {0, 0, 10, {2, 951}, O::Prisoner, {three, r}},
      {0, 0, 10, {2, 1000}, O::Prisoner, {three, r}},
      {0, 0, 100, {2, 1000}, O::Nothing, {three, r}},
      {1, 0, 10, {2, 960}, O::Prisoner, {{0, 2}, r}},
      {1, 0, 10, {0, 100}, O::Monster, {{0, 2}, r}},
      {0, 1, 10, {1, 850}, O::Chest, {{0, 1}, r}},
      {1, 1, 10, {300}, O::Monster, {r}},
      {1, 1, 10, {850}, O::Nothing, {r}},
  };
  for (const Case& c : cases) {
    ScriptedDice dice;
    dice.script.assign(c.draws.begin(), c.draws.end());
    EXPECT_EQ(spawn_roll(dice, c.forziere, c.villager, c.population), c.outcome)
        << c.forziere << c.villager << " " << c.draws.back();
    EXPECT_EQ(dice.calls, c.asked);
  }
}

// The spawning over a site's list: only points near a hero who has left the
// entrance are tried, a spent point leaves the list, the point that moves
// into its place waits for the next frame, and the caps are kept.
TEST_F(DungeonSite, SpawningSpendsPointsNearTheHero) {
  dungeon* d = make_site(2000, 2000, 2);
  ScriptedDice dice;
  d->dice = &dice;
  d->DungeonCreato = 1;  // the spawning needs no tiles
  villager* hero = enter(*d);
  d->List_Dungeon_Enemy = List{2010.0, 2030.0, 2040.0, 2030.0, 2300.0, 2300.0, "N Dungeon1"};
  game.step();
  EXPECT_TRUE(dice.calls.empty());  // at the entrance: nothing

  hero->x = 2020;
  hero->y = 2040;
  dice.script = {1, 100, 0, 10};  // the first point: nothing; the second: a monster
  game.step();
  EXPECT_EQ(dice.calls.size(), 4u);
  EXPECT_EQ(count<enemy>(), 1);
  EXPECT_EQ(d->NEnemy, 1);
  EXPECT_EQ(d->List_Dungeon_Enemy, (List{2010.0, 2030.0, 2300.0, 2300.0, "N Dungeon1"}));
  enemy* e = rt.first<enemy>();
  EXPECT_EQ(e->DungeonID, d->id);
  EXPECT_EQ(e->x, 2040);

  // The first point gives a monster; the far one moves into its place and is
  // not tried this frame.
  dice.calls.clear();
  dice.script = {0, 0};
  game.step();
  EXPECT_EQ(dice.calls.size(), 2u);
  EXPECT_EQ(d->List_Dungeon_Enemy, (List{2300.0, 2300.0, "N Dungeon1"}));

  // The fourth chest closes the chests, a prisoner the prisoners.
  d->NForzieri = 3;
  d->List_Dungeon_Enemy = List{2010.0, 2030.0, 2030.0, 2050.0, "N Dungeon1"};
  dice.script = {1, 850, 2, 999};
  game.step();
  EXPECT_EQ(count<forziere>(), 1);
  EXPECT_EQ(rt.first<forziere>()->Dungeon, d->id);
  EXPECT_EQ(d->NForzieri, 4);
  EXPECT_EQ(d->LootForziere, 1);
  // The chest spent the first point: the second waits a frame.
  EXPECT_EQ(d->List_Dungeon_Enemy, (List{2030.0, 2050.0, "N Dungeon1"}));
  game.step();
  EXPECT_EQ(d->LootVillager, 1);
  EXPECT_EQ(d->List_Dungeon_Enemy, (List{"N Dungeon1"}));
  villager* prisoner = nullptr;
  for (villager* v : rt.all<villager>())
    if (v->Prisoner == 1) prisoner = v;
  ASSERT_NE(prisoner, nullptr);
  EXPECT_EQ(prisoner->Dungeon, d->id);
  EXPECT_EQ(prisoner->EroeID, hero->id);
  EXPECT_EQ(prisoner->NEroe, 1);
  EXPECT_EQ(prisoner->InsideDungeon, 1);
  EXPECT_EQ(prisoner->x, 2030);

  // With both caps reached only R is drawn.
  d->List_Dungeon_Enemy = List{2010.0, 2030.0, "N Dungeon1"};
  dice.calls.clear();
  dice.script = {900};
  game.step();
  EXPECT_EQ(dice.calls, (std::vector<std::pair<long long, long long>>{{0, 1000}}));
  d->dice = nullptr;
}

// The loader's counts are capped by the records there are to fill.
TEST_F(DungeonSite, SavedContentsAreCappedByTheirRecords) {
  dungeon* d = make_site(2000, 2000, 2);
  d->NEnemy = 5;
  d->NForzieri = 2;
  d->create_saved_contents(3, 10);
  EXPECT_EQ(count<enemy>(), 3);
  EXPECT_EQ(count<forziere>(), 2);
  EXPECT_EQ(d->NEnemy, 3);
  for (enemy* e : rt.all<enemy>()) {
    EXPECT_EQ(e->DungeonID, d->id);
    EXPECT_EQ(e->x, 2000);
  }
  dungeon* bad = make_site(3000, 2000, 2);
  bad->NEnemy = -2;
  bad->NForzieri = 1e9;
  bad->create_saved_contents(4, 0);
  EXPECT_EQ(count<enemy>(), 3);
  EXPECT_EQ(bad->NEnemy, 0);
  EXPECT_EQ(bad->NForzieri, 0);
}

// The save record's order, the spawn run last.
TEST_F(DungeonSite, SavedFieldsInRecordOrder) {
  struct Names : FieldVisitor {
    std::vector<std::string> saved;
    void field(std::string_view n, double&, unsigned f) override { add(n, f); }
    void field(std::string_view n, Value&, unsigned f) override { add(n, f); }
    void field(std::string_view n, List&, unsigned f) override { add(n, f); }
    void add(std::string_view n, unsigned f) {
      if (f & kSaved) saved.emplace_back(n);
    }
  };
  dungeon* d = make_site(2000, 2000, 2);
  Names a;
  d->fields(a);
  EXPECT_EQ(a.saved, (std::vector<std::string>{"NDungeon", "EroeInside", "EroeTarget", "Creazione", "NEroe",
                                               "NEnemy", "NForzieri", "Boss", "List_Dungeon_Enemy"}));
  enemy* e = monster(*d, 2000, 2000);
  Names b;
  e->fields(b);
  EXPECT_EQ(b.saved, (std::vector<std::string>{"x", "y", "Hp", "Speed", "Attack", "Defense", "Action", "PathEnd",
                                               "StartPath", "StartPathHome", "StartPathWork", "Arciere",
                                               "Sprite"}));
  forziere* f = rt.create<forziere>(2000, 2000);
  Names c;
  f->fields(c);
  EXPECT_EQ(c.saved, (std::vector<std::string>{"x", "y", "Aperto", "Uovo", "Risorsa"}));
}

}  // namespace
}  // namespace hm::test
