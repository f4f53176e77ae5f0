#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "core/save_file.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "tests/support/test_game.h"
#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

TEST(Sundial, TheHandTurnsByHalfDays) {
  const double start = 360 - 0.75 * 180 / 13;
  const struct {
    const char* name;
    double ora, minuti, angle;
    bool night;
  } table[] = {
      {"07:00, the first day hour", 7, 0, start, false},
      {"19:00, the first night hour", 19, 0, start, true},
      {"08:00, an hour on", 8, 0, start - 180.0 / 13, false},
      {"18:59, the last day minute", 18, 59, 360 - 11.75 * 180 / 13 - 59 * 3.0 / 13, false},
      {"06:59, the last night minute", 6, 59, 360 - 11.75 * 180 / 13 - 59 * 3.0 / 13, true},
      {"00:00, midnight counts as 24", 0, 0, 360 - 5.75 * 180 / 13, true},
      {"06:00", 6, 0, 360 - 11.75 * 180 / 13, true},
      {"18:00", 18, 0, 360 - 11.75 * 180 / 13, false},
  };
  for (const auto& t : table) {
    EXPECT_NEAR(sundial_hand_angle(t.ora, t.minuti), t.angle, 1e-9) << t.name;
    EXPECT_EQ(sundial_night(t.ora), t.night) << t.name;
  }
  EXPECT_DOUBLE_EQ(sundial_hand_angle(18, 59), sundial_hand_angle(6, 59));
  EXPECT_EQ(season_picture(Value("Primavera")), 3);
  EXPECT_EQ(season_picture(Value("Inverno")), 6);
  EXPECT_EQ(season_picture(Value(NONE)), -1);
}

TEST(ResourceBar, FiguresCutOrRoundedByKind) {
  EXPECT_EQ(bar_figure_text(2.6, true), "2");   // ships: the whole part
  EXPECT_EQ(bar_figure_text(2.6, false), "3");  // wood: the nearest
  EXPECT_EQ(bar_figure_text(2.4, false), "2");
  EXPECT_EQ(bar_figure_text(1e300, false), "0");  // a damaged stock reads 0, never overflows
  EXPECT_EQ(rate_figure_text(2.5), "2.50");
  EXPECT_EQ(rate_figure_text(3), "3");
  EXPECT_EQ(rate_figure_text(-0.25), "-0.25");
  // Which kinds are cut: the countable goods.
  const BarFigure* f = bar_figures();
  std::vector<std::string> cut;
  for (int i = 0; i < kBarFigures; ++i)
    if (f[i].whole_part) cut.push_back(f[i].resource);
  EXPECT_EQ(cut, (std::vector<std::string>{"Navi", "Carri", "Armi", "Armature", "Tomi"}));
}

// A toast's first line keeps its usual place unless a banner pushes the
// expanded bar down to it, as on a wide phone: then it starts below the bar.
TEST(Toast, ItsFirstLineNeverLiesOverTheExpandedBar) {
  const double ww = 1920, s = 1.7;
  for (double aspect : {0.56, 0.62})
    for (double top : {-4.0, 150.0, 200.0}) {
      const double hh = ww / aspect;
      const ScreenLayout l = screen_layout(ww, hh, s, top);
      const double bar_bottom = top + assets::sprite(assets::spr_gui_risorse)->h * l.bar.scale;
      EXPECT_GT(l.toast.y, bar_bottom) << aspect << " under " << top;
      EXPECT_GE(l.toast.y, hh / 2 - 600 - kToastSep * s) << aspect << " under " << top;
      if (aspect == 0.56 && top < 0) {
        EXPECT_EQ(l.toast.y, hh / 2 - 600 - kToastSep * s);
      }
    }
}

class Screen : public test::VillagerWorldFixture {
 protected:
  Screen() {
    gui = rt.first<GUI>();
    gui->ShowTutorial = 0;
    lilith = make_lilith(0, 0);
    game.step();
  }
  // A tap straight into the dispatcher, in interface units and room pixels.
  void tap(double gx, double gy, double rx = -10000, double ry = -10000) { gui->tap(gx, gy, rx, ry); }
  const DrawCmd* text_at(double x, double y) {
    for (auto& c : rt.draw_list().cmds())
      if (c.type == DrawCmd::Type::Text && c.x == x && c.y == y) return &c;
    return nullptr;
  }
  bool drawn(int spr, double image) {
    for (auto& c : rt.draw_list().cmds())
      if (c.type == DrawCmd::Type::Sprite && c.sprite == spr && c.image == image) return true;
    return false;
  }
  ScreenLayout layout() const { return screen_layout(gui->ww, gui->hh, gui->Scale, gui->top()); }
  GUI* gui = nullptr;
  Lilith* lilith = nullptr;
};

// Every control answers over the whole of its picture: a tap on the picture's
// edge acts, whatever part of it the finger lands on.
TEST_F(Screen, ControlsAnswerOverTheirPictures) {
  const ScreenLayout l = layout();
  const double button = 22 * gui->Scale * 2;  // half a round button's picture
  const double icon = 12 * gui->Scale * 2;    // half the hire icon
  const double arrow = 8.5 * gui->Scale * 3;  // the bar's arrow, a disc in its picture
  const struct {
    const char* name;
    double x, y;
    double* flag;
    double before, after;
  } table[] = {
      {"view toggle, the picture's top", l.view_toggle.x, l.view_toggle.y - button, &g.VillageVisible, 0, 1},
      {"view toggle, the picture's bottom", l.view_toggle.x, l.view_toggle.y + button, &g.VillageVisible, 0, 1},
      {"heroes button, the picture's top", l.heroes.x, l.heroes.y - button, &gui->EspandiMenuEroe, 0, 1},
      {"heroes button, its label", l.heroes_text.x, l.heroes_text.y + 40, &gui->EspandiMenuEroe, 0, 1},
      {"bar arrow, its bottom", 325, 720 + gui->top() + arrow, &gui->EspandiIconeRisorse, 1, 0},
      {"bar arrow, its top", 325, 720 + gui->top() - arrow, &gui->EspandiIconeRisorse, 1, 0},
  };
  for (const auto& t : table) {
    *t.flag = t.before;
    tap(t.x, t.y);
    EXPECT_EQ(*t.flag, t.after) << t.name;
    EXPECT_EQ(gui->EspandiMenu, 0) << t.name << ": the gear took it";
    *t.flag = t.before;
    gui->EspandiMenu = 0;
  }
  // The hire icon's four corners each hire.
  vil->QtyRisorsaFrumentoStorage = 800;
  g.NVillager = 10;
  gui->EspandiIconeRisorse = 1;
  for (double dx : {-icon, icon})
    for (double dy : {-icon, icon}) {
      const double before = vil->QtyRisorsaFrumentoStorage;
      tap(l.hire.x + dx, l.hire.y + dy);
      EXPECT_EQ(vil->QtyRisorsaFrumentoStorage, before - 25) << dx << " " << dy;
    }
  // The hire's circle and the arrow's stay apart: one tap never does both.
  EXPECT_GT(std::hypot(l.hire.tx - l.bar_collapse.tx, l.hire.ty - l.bar_collapse.ty),
            l.hire.tr + l.bar_collapse.tr);
}

// The lower panels' pictures are laid out for 16:9 and stretched: on both
// phone aspects each red close or cancel mark is tapped where it is painted.
TEST_F(Screen, PanelMarksAreTappedWherePainted) {
  // The middle of the red disc in the picture's left column, in interface units.
  auto painted_mark = [&](int frame, double& x, double& y) {
    const assets::SpriteInfo* info = assets::sprite(assets::spr_gui);
    assets::Canvas c(info->w, info->h);
    info->paint(c, frame);
    double sx = 0, sy = 0;
    int n = 0;
    for (int py = 0; py < c.h; ++py)
      for (int px = 0; px < 40; ++px) {
        const std::uint32_t p = c.get(px, py);
        const int r = (p >> 16) & 255, gr = (p >> 8) & 255, b = p & 255;
        if ((p >> 24) == 255 && r == 190 && gr == 50 && b == 40) sx += px + 0.5, sy += py + 0.5, ++n;
      }
    ASSERT_GT(n, 0) << "frame " << frame;
    const double top = gui->hh / 2 - 140, k = (gui->hh / 2 + 140) / info->h;
    x = sx / n * gui->ww / info->w;
    y = top + sy / n * k;
  };
  for (double aspect : {0.56, 0.62}) {
    gui->hh = gui->ww / aspect;
    const layout::Prompt pr = layout::prompt(*gui);
    const struct {
      const char* name;
      int frame;
      layout::Circle tap;
    } table[] = {
        {"a prompt's cancel", 2, pr.cancel},
        {"the job list's cancel", 3, pr.job_list_cancel},
        {"the dungeon panel's close", 4, {heroes_layout::dungeon_panel(*gui).close.x,
                                          heroes_layout::dungeon_panel(*gui).close.y, 102}},
        {"the house panel's close", 1, {100, HousePanelLayout{gui->ww, gui->hh, gui->Scale}.close().ty, 102}},
    };
    for (const auto& t : table) {
      double x = 0, y = 0;
      painted_mark(t.frame, x, y);
      EXPECT_NEAR(t.tap.x, x, 12) << t.name << " at " << aspect;
      EXPECT_NEAR(t.tap.y, y, 12) << t.name << " at " << aspect;
    }
  }
}

TEST_F(Screen, TheBarShowsShipsCutAndWoodRounded) {
  vil->QtyRisorsaNaviStorage = 2.6;
  vil->QtyRisorsaLegnoStorage = 2.6;
  g.NVillager = 7;
  game.step();
  const double t = gui->top();
  const DrawCmd* ships = text_at(kBarColumnX[2], kBarRowY[1] + t);
  const DrawCmd* wood = text_at(kBarColumnX[0], kBarRowY[0] + t);
  const DrawCmd* people = text_at(kBarColumnX[0], kBarRowY[4] + t);
  ASSERT_TRUE(ships && wood && people);
  EXPECT_EQ(ships->text, "2");
  EXPECT_EQ(wood->text, "3");
  EXPECT_EQ(people->text, "7");
  EXPECT_EQ(ships->halign, HAlign::Right);
  // Collapsed: the bar's other picture and no figures.
  tap(325, 720 + t);
  EXPECT_EQ(gui->EspandiIconeRisorse, 0);
  game.step();
  EXPECT_EQ(text_at(kBarColumnX[2], kBarRowY[1] + t), nullptr);
  EXPECT_TRUE(drawn(layout().bar.spr, 1));
  tap(325, 100 + t);
  EXPECT_EQ(gui->EspandiIconeRisorse, 1);
}

TEST_F(Screen, HireNeedsMoreThanTwentyFiveWheatAndFewerThanAHundred) {
  const struct {
    const char* name;
    double wheat, people;
    bool collapsed, hires;
  } table[] = {
      {"26 wheat, 99 villagers", 26, 99, false, true},
      {"25 wheat is not enough", 25, 10, false, false},
      {"a hundred villagers", 500, 100, false, false},
      {"the bar collapsed hides the button and hires nobody", 100, 10, true, false},
  };
  const ScreenItem hire = layout().hire;
  for (const auto& t : table) {
    for (villager* v : villagers()) rt.destroy(v);
    vil->QtyRisorsaFrumentoStorage = t.wheat;
    g.NVillager = t.people;
    gui->EspandiIconeRisorse = t.collapsed ? 0 : 1;
    gui->ToastMessage = "";
    // The button is drawn exactly when it would hire (with the bar open).
    if (!t.collapsed) {
      game.step();
      EXPECT_EQ(drawn(hire.spr, 22), t.hires) << t.name;
    }
    tap(hire.tx, hire.ty + hire.tr);  // the circle's last unit
    std::vector<villager*> now = villagers();
    if (!t.hires) {
      EXPECT_TRUE(now.empty()) << t.name;
      EXPECT_EQ(vil->QtyRisorsaFrumentoStorage, t.wheat) << t.name;
      continue;
    }
    ASSERT_EQ(now.size(), 1u) << t.name;
    EXPECT_EQ(vil->QtyRisorsaFrumentoStorage, t.wheat - 25) << t.name;
    EXPECT_EQ(g.NVillager, t.people + 1) << t.name;
    EXPECT_EQ(now[0]->x, kGateX) << t.name;
    EXPECT_EQ(now[0]->y, kGateY - 16) << t.name;
    EXPECT_TRUE(now[0]->Lavoro == "Disoccupato") << t.name;
    EXPECT_FALSE(gui->ToastMessage.text().empty()) << t.name;
  }
  // With 1 wheat left and 100 villagers the button is gone.
  game.step();
  EXPECT_FALSE(drawn(hire.spr, 22));
}

TEST_F(Screen, CountersClearAfterAFullDrawingOnly) {
  auto set = [&] {
    vil->QtyRisorsaPaneOra = 5;
    vil->QtyRiparazioneOra = 2;
    vil->QtyConsumoArmaioloAcciaioOra = 3;
    vil->QtyRisorsaLegnoOra = 7;  // the gatherers' estimates stay
    vil->QtyRisorsaFerroOra = 8;
    gui->HpEroe = 4;
    gui->HpSoldato[8] = 6;
  };
  set();
  gui->EspandiMenu = 1;  // the in-game menu stops the screen
  game.step();
  EXPECT_EQ(vil->QtyRisorsaPaneOra, 5);
  EXPECT_EQ(gui->HpEroe, 4);
  gui->EspandiMenu = 0;
  game.step();
  EXPECT_EQ(vil->QtyRisorsaPaneOra, 0);
  EXPECT_EQ(vil->QtyRiparazioneOra, 0);
  EXPECT_EQ(vil->QtyConsumoArmaioloAcciaioOra, 0);
  EXPECT_EQ(vil->QtyRisorsaLegnoOra, 7);
  EXPECT_EQ(vil->QtyRisorsaFerroOra, 8);
  EXPECT_EQ(gui->HpEroe, 0);
  EXPECT_EQ(gui->HpSoldato[8], 0);
}

TEST_F(Screen, TheSundialCyclesTheSpeedUnlessTheFollowedVillagerIsInADungeon) {
  const ScreenItem dial = layout().dial;
  villager* w = make_villager("Boscaiolo");
  w->set_timer(0, 75);
  tap(dial.tx, dial.ty);
  EXPECT_EQ(g.SpeedTime, 4);
  EXPECT_DOUBLE_EQ(w->timer(0), 10);  // 75 / 7.5
  EXPECT_FALSE(w->timer_running(1));  // not running stays so
  tap(dial.tx, dial.ty);
  EXPECT_EQ(g.SpeedTime, 8);
  w->set_timer(0, 60);
  tap(dial.tx, dial.ty);
  EXPECT_EQ(g.SpeedTime, 1);
  EXPECT_DOUBLE_EQ(w->timer(0), 2);  // from x8 by 30
  // Only a hero stays selected inside a dungeon: a tap that misses the dial
  // drops anybody else.
  w->Lavoro = "Eroe";
  gui->SeguiVillager = w->id;
  w->InsideDungeon = 1;
  tap(dial.tx, dial.ty);
  EXPECT_EQ(g.SpeedTime, 1);
  game.step();
  EXPECT_FALSE(drawn(dial.spr, 0) || drawn(dial.spr, 1));
  w->InsideDungeon = 0;
  tap(dial.tx, dial.ty);
  EXPECT_EQ(g.SpeedTime, 4);
}

TEST_F(Screen, TheNightDialFromSevenInTheEvening) {
  const ScreenItem dial = layout().dial;
  const struct {
    double ora;
    int picture;
  } table[] = {{6, 1}, {7, 0}, {18, 0}, {19, 1}, {0, 1}};
  for (const auto& t : table) {
    lilith->Ora = t.ora;
    lilith->Minuti = 0;
    game.step();
    EXPECT_TRUE(drawn(dial.spr, t.picture)) << t.ora;
    EXPECT_FALSE(drawn(dial.spr, 1 - t.picture)) << t.ora;
  }
}

class Dismiss : public Screen {
 protected:
  Dismiss() {
    who = make_villager("Contadino");
    g.NVillager = 1;
    gui->SeguiVillager = who->id;
    if (camera* c = camera_of(rt, gui->cam)) c->SeguiVillager = who->id;
    gui->UccidiVillager = 1;
    vil->QtyRisorsaFrumentoStorage = 800;
  }
  villager* who = nullptr;
};

TEST_F(Dismiss, YesRemovesTheVillagerForTenWheatAboveTheCap) {
  const ScreenItem yes = layout().dismiss_yes;
  const double id = who->id;
  tap(yes.tx + yes.tr, yes.ty);
  EXPECT_EQ(rt.get<villager>(id), nullptr);
  EXPECT_EQ(g.NVillager, 0);
  EXPECT_EQ(vil->QtyRisorsaFrumentoStorage, 810);
  EXPECT_EQ(gui->SeguiVillager, NONE);
  camera* c = camera_of(rt, gui->cam);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->SeguiVillager, NONE);
  EXPECT_EQ(gui->UccidiVillager, 0);
}

TEST_F(Dismiss, NoKeepsHimAndAMissDoesNothing) {
  const ScreenLayout l = layout();
  tap(gui->ww / 2, l.dismiss_no.ty);  // between the answers
  EXPECT_EQ(gui->UccidiVillager, 1);
  tap(l.dismiss_no.tx, l.dismiss_no.ty + l.dismiss_no.tr + 1);  // just past "No"
  EXPECT_EQ(gui->UccidiVillager, 1);
  tap(l.dismiss_no.tx, l.dismiss_no.ty);
  EXPECT_EQ(gui->UccidiVillager, 0);
  EXPECT_EQ(gui->SeguiVillager, who->id);
  EXPECT_EQ(vil->QtyRisorsaFrumentoStorage, 800);
}

// The ten wheat have no cap: a village that has sent many away holds more
// than any cap and overshoot, and the save it writes is one the next launch
// loads, not one it sets aside as damaged.
TEST(DismissInAGame, WheatPastCapAndOvershootSavesSound) {
  test::TestGame game(7);
  game.new_game();
  game.settle();
  Runtime& rt = game.rt();
  GUI& gui = *rt.first<GUI>();
  gui.ShowTutorial = 0;
  village& v = *rt.get<village>(rt.first<map>()->Village);
  v.QtyRisorsaFrumentoStorage = v.MaxQtyRisorsaFrumentoStorage + kStockOvershoot - 5;  // ninety-nine sent away
  gui.set_selection(rt.all<villager>().front()->id);
  gui.UccidiVillager = 1;  // as the panel's dismiss button asks
  game.step();
  const ScreenItem yes = screen_layout(gui.ww, gui.hh, gui.Scale, gui.top()).dismiss_yes;
  game.tap_gui(yes.tx, yes.ty);
  game.step();
  ASSERT_EQ(v.QtyRisorsaFrumentoStorage, v.MaxQtyRisorsaFrumentoStorage + kStockOvershoot + 5);
  ASSERT_TRUE(save_game(rt));
  std::string why;
  EXPECT_TRUE(read_save_file(rt, save_path(rt), why).has_value()) << why;
}

TEST_F(Dismiss, AVillagerWhoDiedMeanwhileBringsNoWheat) {
  const ScreenItem yes = layout().dismiss_yes;
  rt.destroy(who);
  // Answered in the same frame: nobody to remove, no wheat.
  tap(yes.tx, yes.ty);
  EXPECT_EQ(vil->QtyRisorsaFrumentoStorage, 800);
  EXPECT_EQ(gui->SeguiVillager, NONE);
  EXPECT_EQ(gui->UccidiVillager, 0);
  // Not answered: the dialog closes by itself once he is gone.
  villager* other = make_villager("Contadino");
  gui->SeguiVillager = other->id;
  gui->UccidiVillager = 1;
  rt.destroy(other);
  game.step();
  EXPECT_EQ(gui->UccidiVillager, 0);
}

}  // namespace
}  // namespace hm
