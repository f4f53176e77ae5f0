// Sending a hero to a dungeon site, and the panel of a hero inside one.

#include <gtest/gtest.h>

#include "interface/gui_expedition.h"
#include "interface/gui_heroes.h"
#include "interface/gui_layout.h"
#include "tests/interface/heroes_fixture.h"
#include "platform/path_grid.h"
#include "world/dungeon.h"
#include "world/dungeon_pick.h"

namespace hm {
namespace {

class Expedition : public test::HeroesFixture {
 protected:
  Expedition() {
    site = rt.first<dungeon>();
    if (site) site->EroeTarget = 0;
  }

  void choose_for(villager& hero) {
    gui->ChooseEroeTarget = 1;
    gui->EroeID = hero.id;
  }

  dungeon* site = nullptr;
};

TEST_F(Expedition, TwoHeroesOnOneSiteTheFirstGetsItTheSecondKeepsChoosing) {
  ASSERT_NE(site, nullptr);
  villager* first = make_hero(1);
  villager* second = make_hero(2);
  first->StartPath = 1;
  choose_for(*first);
  tap_room(site->x, site->y);
  EXPECT_EQ(first->TargetDungeon, 1);
  EXPECT_EQ(first->StartPathWork, 1);
  EXPECT_EQ(first->TargetWork, site->id);
  EXPECT_EQ(first->Cavalca, 1);
  EXPECT_EQ(first->DungeonX, site->x);
  EXPECT_EQ(first->DungeonY, site->y);
  EXPECT_EQ(first->StartPath, 0);  // his walk ends where he stands
  EXPECT_EQ(site->EroeTarget, 1);
  EXPECT_EQ(site->EroeID, first->id);
  EXPECT_EQ(gui->EroeTarget, site->id);
  EXPECT_EQ(gui->ChooseEroeTarget, 0);
  EXPECT_EQ(gui->ToastMessage.text(), toast_of("Spedizione Dungeon Avviata"));

  gui->ToastMessage = "";
  choose_for(*second);
  tap_room(site->x, site->y);
  EXPECT_EQ(second->TargetDungeon, 0);
  EXPECT_EQ(site->EroeID, first->id);
  EXPECT_EQ(gui->ChooseEroeTarget, 1);
  EXPECT_EQ(gui->ToastMessage.text(), "");

  // Once the first is home again the site takes the second.
  first->TargetDungeon = 0;
  tap_room(site->x, site->y);
  EXPECT_EQ(second->TargetDungeon, 1);
  EXPECT_EQ(site->EroeID, second->id);
}

// The prompt's cancel comes before the choice: a tap on it over a free site
// ends the choice and sends nobody.
TEST_F(Expedition, TheCancelBeatsASiteUnderIt) {
  ASSERT_NE(site, nullptr);
  villager* hero = make_hero(1);
  choose_for(*hero);
  const layout::Circle cancel = layout::prompt(*gui).cancel;
  tap(cancel.x, cancel.y, site->x, site->y);
  EXPECT_EQ(gui->ChooseEroeTarget, 0);
  EXPECT_EQ(hero->TargetDungeon, 0);
  EXPECT_EQ(site->EroeTarget, 0);
  // The same site chosen off the cancel takes him.
  choose_for(*hero);
  tap_room(site->x, site->y);
  EXPECT_EQ(hero->TargetDungeon, 1);
}

TEST_F(Expedition, TapsThatFindNoFreeSiteOrNoHeroChangeNothing) {
  ASSERT_NE(site, nullptr);
  struct Case {
    const char* name;
    double rx, ry;
    double panel;     // a villager panel open
    double at_home;   // the hero's InsideVillage
  };
  const Case cases[] = {
      {"no site under the tap", kNowhere, kNowhere, 0, 1},
      {"a miss of an open panel's buttons", site->x, site->y, 1, 1},
      {"the hero out of the village", site->x, site->y, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    villager* hero = make_hero(1);
    hero->InsideVillage = c.at_home;
    gui->EspandiMenuVillager = c.panel;
    choose_for(*hero);
    tap_room(c.rx, c.ry);
    EXPECT_EQ(hero->TargetDungeon, 0);
    EXPECT_EQ(site->EroeTarget, 0);
    EXPECT_EQ(gui->ChooseEroeTarget, 1);
    gui->EspandiMenuVillager = 0;
    rt.destroy(hero);  // his slot is the next case's
  }
}

TEST_F(Expedition, AHeroWhoseJobChangedEndsTheChoice) {
  ASSERT_NE(site, nullptr);
  villager* hero = make_hero(1);
  choose_for(*hero);
  hero->Lavoro = "Soldato";
  tap_room(site->x, site->y);
  EXPECT_EQ(hero->TargetDungeon, 0);
  EXPECT_EQ(site->EroeTarget, 0);
  EXPECT_EQ(gui->ChooseEroeTarget, 0);
}

TEST_F(Expedition, TheSiteUnderAPointIsTheOneWhosePictureCoversIt) {
  ASSERT_NE(site, nullptr);
  // The picture: 32 x 32 from (x - 8, y - 16).
  EXPECT_EQ(dungeon_at(rt, site->x - 8, site->y - 16), site);
  EXPECT_EQ(dungeon_at(rt, site->x + 23.9, site->y + 15.9), site);
  EXPECT_NE(dungeon_at(rt, site->x + 24, site->y), site);
  EXPECT_NE(dungeon_at(rt, site->x, site->y - 16.1), site);
  EXPECT_EQ(dungeon_at(rt, NONE, NONE), nullptr);
}

class DungeonPanel : public Expedition {
 protected:
  DungeonPanel() {
    hero = make_hero(1);
    hero->InsideVillage = 0;
    hero->InsideDungeon = 1;
    hero->TargetDungeon = 1;
    if (site) hero->TargetWork = site->id;
    gui->SeguiVillager = hero->id;
    gui->TapVillager = 1;
    g.VillageVisible = 0;
    g.DungeonVisible = 1;
  }
  heroes_layout::DungeonPanel panel() const { return heroes_layout::dungeon_panel(*gui); }
  villager* hero = nullptr;
};

TEST_F(DungeonPanel, TheFirstTapOpensItThenCloseAndEscapeAnswer) {
  tap_room();
  EXPECT_EQ(gui->EspandiMenuVillager, 1);
  EXPECT_EQ(rt.first<camera>()->SeguiVillager, hero->id);
  EXPECT_EQ(hero->StartPath, 0);  // that tap ended there

  const auto esc = panel().escape.tap;
  EXPECT_DOUBLE_EQ(esc.r, 102);
  tap(esc.x + 102, esc.y);
  EXPECT_EQ(hero->EscapeDungeon, 1);
  EXPECT_EQ(gui->EroeID, hero->id);

  const auto close = panel().close;
  EXPECT_DOUBLE_EQ(close.x, 100);
  EXPECT_NEAR(close.y, gui->hh / 2 + 420, 5);  // where the picture paints it, near 16:9's place
  tap(close.x, close.y - 102);
  EXPECT_EQ(gui->SeguiVillager, NONE);
  EXPECT_EQ(rt.first<camera>()->SeguiVillager, NONE);
  EXPECT_EQ(gui->TapVillager, 0);
  EXPECT_EQ(gui->EspandiMenuVillager, 0);
}

TEST_F(DungeonPanel, AnEscapeForAHeroNotOutOnAnExpeditionDoesNothing) {
  hero->TargetDungeon = 0;
  gui->EspandiMenuVillager = 1;
  const auto esc = panel().escape.tap;
  tap(esc.x, esc.y);
  EXPECT_EQ(hero->EscapeDungeon, 0);
}

// The steered hero sent out but still on his way: no escape before he is inside.
TEST_F(DungeonPanel, AnEscapeForAHeroStillOnHisWayDoesNothing) {
  ASSERT_NE(site, nullptr);
  villager* marching = make_hero(2);
  gui->set_selection(NONE);
  gui->TapVillager = 0;
  g.DungeonVisible = 0;
  gui->ChooseEroeTarget = 1;
  gui->EroeID = marching->id;
  tap_room(site->x, site->y);
  ASSERT_EQ(marching->TargetDungeon, 1);
  ASSERT_EQ(marching->InsideDungeon, 0);

  tap_room(hero->x, hero->y);  // the hero inside: his panel opens
  ASSERT_EQ(gui->EspandiMenuVillager, 1);
  const auto esc = panel().escape.tap;
  tap(esc.x, esc.y);
  EXPECT_EQ(gui->EroeID, marching->id);
  EXPECT_EQ(marching->EscapeDungeon, 0);
  EXPECT_EQ(hero->EscapeDungeon, 0);
}

TEST_F(DungeonPanel, AMissOfThePanelsButtonsWalksHimToTheRoomPointUnderIt) {
  ASSERT_NE(site, nullptr);
  PathGrid* grid = rt.grids().get(site->Grid);
  ASSERT_NE(grid, nullptr);
  // A corridor of three cells from where he stands; the cell past it walled.
  for (int cx = 0; cx < grid->width(); ++cx)
    for (int cy = 0; cy < grid->height(); ++cy) grid->block(cx, cy);
  const double y = site->y + 8, x0 = site->x + 8;
  for (int i = 0; i < 3; ++i) grid->block_at(x0 + 16 * i, y, false);
  hero->x = x0;
  hero->y = y;
  gui->EspandiMenuVillager = 1;
  tap_room(x0 + 48, y);  // walled: he stays
  EXPECT_EQ(hero->StartPath, 0);
  EXPECT_EQ(hero->XX, NONE);
  tap_room(x0 + 32, y);
  EXPECT_EQ(hero->StartPath, 1);
  EXPECT_EQ(hero->XX, x0 + 32);
  EXPECT_EQ(hero->YY, y);
  EXPECT_EQ(gui->EroeID, hero->id);
  // Ordered out, he takes no point.
  hero->StartPath = 0;
  hero->EscapeDungeon = 1;
  tap_room(x0 + 16, y);
  EXPECT_EQ(hero->XX, x0 + 32);
}

// A tap that walks the hero goes on down the cascade: another hero's
// expedition prompt still takes its cancel.
TEST_F(DungeonPanel, AWalkTapGoesOnToAnotherPromptsCancel) {
  villager* other = make_hero(2);
  gui->EspandiMenuVillager = 1;
  gui->ChooseEroeTarget = 1;
  gui->EroeID = other->id;
  const layout::Circle cancel = layout::prompt(*gui).cancel;
  tap(cancel.x, cancel.y, hero->x + 32, hero->y);
  EXPECT_EQ(gui->ChooseEroeTarget, 0);
  EXPECT_EQ(gui->SeguiVillager, hero->id);  // his panel stays
}

TEST_F(DungeonPanel, AWalkingHeroTakesNoNewPoint) {
  ASSERT_NE(site, nullptr);
  gui->EspandiMenuVillager = 1;
  hero->StartPath = 1;
  hero->XX = 11;
  hero->YY = 12;
  tap_room(hero->x + 32, hero->y);
  EXPECT_EQ(hero->XX, 11);
  EXPECT_EQ(hero->YY, 12);
  EXPECT_EQ(gui->EroeID, hero->id);
}

TEST_F(DungeonPanel, ShowsTheFiguresWrittenThisFrameThenSetsThemBack) {
  gui->EspandiMenuVillager = 1;
  hero->NSoldati = 3;
  hero->Bottino = 9;
  hero->Nome = "Aldo";
  gui->HpEroe = 37.4;
  gui->MaxHpEroe = 50;
  gui->HpSoldato[3] = 12;
  gui->MaxHpSoldato[3] = 12.5;
  const std::size_t from = rt.draw_list().cmds().size();
  gui->on_draw_overlay();
  const auto p = panel();
  auto at = [&](const std::string& s) -> const DrawCmd* {
    for (const DrawCmd* c : texts_since(from))
      if (c->text == s) return c;
    return nullptr;
  };
  const DrawCmd* h = at("37/50");
  ASSERT_NE(h, nullptr);
  EXPECT_DOUBLE_EQ(h->x, 400);
  EXPECT_DOUBLE_EQ(h->y, p.row(3.55));
  const DrawCmd* s3 = at("12/12.50");
  ASSERT_NE(s3, nullptr);
  EXPECT_DOUBLE_EQ(s3->x, 400);
  EXPECT_DOUBLE_EQ(s3->y, p.row(5.55));
  EXPECT_NE(at("3"), nullptr);
  EXPECT_NE(at("9"), nullptr);
  EXPECT_NE(at("Aldo"), nullptr);
  EXPECT_EQ(at("0/0"), nullptr);  // the beast wrote nothing
  EXPECT_EQ(gui->HpEroe, 0);
  EXPECT_EQ(gui->MaxHpSoldato[3], 0);
}

// A prisoner following the hero writes no squad row: the first soldier's row
// shows his own figure in every frame, whoever of the two stands lower and is
// drawn later.
TEST_F(DungeonPanel, APrisonerNeverShowsInTheFirstSoldiersRow) {
  ASSERT_NE(site, nullptr);
  gui->EspandiMenuVillager = 1;
  villager* s = make_villager("Soldato");
  gui->SeguiVillagerApp = s->id;
  gui->ChooseSoldatiEroe = 1;
  attach_soldier(*gui, *hero, false);
  ASSERT_EQ(s->NSoldato, 0);
  // In with his hero, as the march leaves him.
  s->InsideVillage = 0;
  s->InsideDungeon = 1;
  s->TargetDungeon = 1;
  s->TargetWork = site->id;
  s->Hp = s->MaxHp = s->base_hp();
  const double prisoner = make_prisoner(rt, s->x, s->y + 24, site->id, hero->id)->id;
  const auto row = panel().soldier_hp[0];
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    game.step();
    ASSERT_TRUE(rt.exists(prisoner));
    std::vector<std::string> at_row;
    for (const DrawCmd* c : texts_since(0))
      if (c->x == row.x && c->y == row.y) at_row.push_back(c->text);
    ASSERT_EQ(at_row.size(), 1u);
    EXPECT_EQ(at_row[0], health_figure(s->Hp, s->MaxHp));
  }
}

TEST(ScreenFigure, WholeWhenWholeElseTwoDecimals) {
  EXPECT_EQ(screen_figure(8), "8");
  EXPECT_EQ(screen_figure(0), "0");
  EXPECT_EQ(screen_figure(2.5), "2.50");
  EXPECT_EQ(health_figure(36.5, 50), "37/50");
  EXPECT_EQ(health_figure(0.4, 12.25), "0/12.25");
}

// Every row of the squad: the hero and his beast on row 3.55, the soldiers
// in pairs, odd rows on the left at x 400 and even ones on the right at
// ww - 400, rows 1 and 2 on 4.55 down to 7 and 8 on 7.55.
TEST_F(DungeonPanel, EverySquadFigureInItsPlace) {
  gui->EspandiMenuVillager = 1;
  gui->HpEroe = 40, gui->MaxHpEroe = 50;
  gui->HpBestia = 20, gui->MaxHpBestia = 25;
  for (int n = 1; n <= 8; ++n) gui->HpSoldato[n] = n, gui->MaxHpSoldato[n] = 10 + n;
  const std::size_t from = rt.draw_list().cmds().size();
  gui->on_draw_overlay();
  const double ww = gui->ww, hh = gui->hh;
  auto row = [&](double r) { return hh / 2 + 20 + (r - 0.5) * hh / 16; };
  auto at = [&](const std::string& s) -> const DrawCmd* {
    for (const DrawCmd* c : texts_since(from))
      if (c->text == s) return c;
    return nullptr;
  };
  const struct {
    std::string text;
    double x, y;
  } table[] = {
      {"40/50", 400, row(3.55)},       {"20/25", ww - 400, row(3.55)}, {"1/11", 400, row(4.55)},
      {"2/12", ww - 400, row(4.55)},   {"3/13", 400, row(5.55)},       {"4/14", ww - 400, row(5.55)},
      {"5/15", 400, row(6.55)},        {"6/16", ww - 400, row(6.55)},  {"7/17", 400, row(7.55)},
      {"8/18", ww - 400, row(7.55)},
  };
  for (const auto& t : table) {
    const DrawCmd* c = at(t.text);
    ASSERT_NE(c, nullptr) << t.text;
    EXPECT_DOUBLE_EQ(c->x, t.x) << t.text;
    EXPECT_DOUBLE_EQ(c->y, t.y) << t.text;
    EXPECT_DOUBLE_EQ(c->xscale, 1.7) << t.text;
  }
  // Shown for the frame they were written in: all back to 0.
  EXPECT_EQ(gui->HpEroe + gui->MaxHpEroe + gui->HpBestia + gui->MaxHpBestia, 0);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(gui->HpSoldato[n] + gui->MaxHpSoldato[n], 0) << n;
}

// The escape takes the followed hero as the steered one only in the dungeon
// view: from the world view it orders the hero steered before.
TEST_F(DungeonPanel, OutsideTheDungeonViewTheEscapeKeepsTheSteeredHero) {
  villager* other = make_hero(2);
  gui->EroeID = other->id;
  gui->EspandiMenuVillager = 1;
  g.DungeonVisible = 0;
  const auto esc = panel().escape.tap;
  tap(esc.x, esc.y);
  EXPECT_EQ(gui->EroeID, other->id);
  EXPECT_EQ(hero->EscapeDungeon, 0);
  g.DungeonVisible = 1;
  tap(esc.x, esc.y);
  EXPECT_EQ(gui->EroeID, hero->id);
  EXPECT_EQ(hero->EscapeDungeon, 1);
}

// A name longer than 8 letters shrinks by 8.4 / its length on the panel.
TEST_F(DungeonPanel, ALongNameShrinksByItsLength) {
  gui->EspandiMenuVillager = 1;
  auto scale_of = [&](const char* name) {
    hero->Nome = name;
    const std::size_t from = rt.draw_list().cmds().size();
    gui->on_draw_overlay();
    for (const DrawCmd* c : texts_since(from))
      if (c->text == name) return c->xscale;
    return 0.0;
  };
  EXPECT_DOUBLE_EQ(scale_of("Ottavian"), 1.7);
  EXPECT_DOUBLE_EQ(scale_of("Ottaviano"), 1.7 / (9 / 8.4));
}

// A hero's dungeon panel opened from the hero list over a waiting job list:
// a tap on the panel away from its buttons keeps him selected (the drop of
// a selection is the other branch of the same step), and the job list still
// takes the tap.
TEST_F(DungeonPanel, AJobListUnderneathKeepsTheHeroSelected) {
  villager* worker = make_villager("Contadino");
  gui->ChangingLavoro = 1;
  gui->Casa = "Fabbro";
  gui->SeguiVillagerApp = worker->id;
  gui->EspandiMenuVillager = 1;
  tap(960, gui->hh - 200, hero->x, hero->y);
  EXPECT_EQ(gui->SeguiVillager, hero->id);
  EXPECT_EQ(gui->EspandiMenuVillager, 1);
  EXPECT_EQ(gui->ChangingLavoro, 1);
}

}  // namespace
}  // namespace hm
