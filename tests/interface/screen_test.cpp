#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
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

// The screen's fixed controls, each tapped on its last unit (half a unit
// inside its circle) and just past it, on the desktop and under a phone's
// banner, whose height moves the top of the screen down.
struct BoxCase {
  const char* name;
  double x, y;      // the centre, y below the top of the screen
  double r;         // the radius
  double dx, dy;    // the way out from the centre
  int control;      // what the tap changes (see `effect`)
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

enum { kExpand, kCollapse, kSundial, kHire, kGear, kToggle, kHeroes, kYes, kNo };

struct BoxGame {
  explicit BoxGame(bool phone) : game(7, settings(phone)) {
    game.new_game();
    game.settle();
    game.step(3);  // the banner's answer has come
    gui = game.rt().first<GUI>();
    gui->ShowTutorial = 0;
    vil = game.rt().first<village>();
  }
  static Settings settings(bool phone) {
    Settings s;
    if (phone) s.set("os", "android");
    return s;
  }
  test::TestGame game;
  GUI* gui = nullptr;
  village* vil = nullptr;
};

class ScreenBoxes : public ::testing::TestWithParam<std::tuple<BoxCase, bool>> {};

TEST_P(ScreenBoxes, AnswerOnTheirLastUnitAndNotPastIt) {
  const BoxCase& c = std::get<0>(GetParam());
  const bool phone = std::get<1>(GetParam());
  BoxGame b(phone);
  GUI& gui = *b.gui;
  Runtime& rt = b.game.rt();
  Global& g = global_of(rt);
  if (phone) {
    ASSERT_GT(gui.YoffAds, 100);  // the banner's height in interface units
  }
  const double top = gui.YoffAds, hh = gui.hh;
  const bool dialog = c.control == kYes || c.control == kNo;
  const double cx = dialog ? c.x + 960 : c.x, cy = dialog ? c.y + hh / 2 : c.y + top;
  // The state each control needs, and a reading of what it changes.
  villager* subject = nullptr;
  auto prepare = [&] {
    gui.EspandiIconeRisorse = c.control == kExpand ? 0 : 1;
    gui.EspandiMenu = 0;
    gui.EspandiMenuEroe = 0;
    b.vil->QtyRisorsaFrumentoStorage = 800;
    if (dialog && !rt.get<villager>(gui.SeguiVillager)) {
      subject = make_hired_villager(rt, b.vil->TargetUscitaX, b.vil->TargetUscitaY - 16);
      gui.set_selection(subject->id);
    }
    if (dialog) gui.UccidiVillager = 1;
  };
  auto effect = [&]() -> double {
    switch (c.control) {
      case kExpand:
      case kCollapse: return gui.EspandiIconeRisorse;
      case kSundial: return g.SpeedTime;
      case kHire: return g.NVillager;
      case kGear: return gui.EspandiMenu;
      case kToggle: return g.VillageVisible;
      case kHeroes: return gui.EspandiMenuEroe;
      default: return gui.UccidiVillager * 10 + (rt.get<villager>(gui.SeguiVillager) ? 1 : 0);
    }
  };
  const double len = std::hypot(c.dx, c.dy), ux = c.dx / len, uy = c.dy / len;
  prepare();
  double before = effect();
  gui.tap(cx + ux * (c.r + 0.5), cy + uy * (c.r + 0.5), -10000, -10000);
  EXPECT_EQ(effect(), before) << "just past";
  prepare();
  before = effect();
  gui.tap(cx + ux * (c.r - 0.5), cy + uy * (c.r - 0.5), -10000, -10000);
  EXPECT_NE(effect(), before) << "on the last unit";
  if (c.control == kNo) {
    EXPECT_EQ(effect(), 1);  // closed, the villager stays
  }
  if (c.control == kYes) {
    EXPECT_EQ(effect(), 0);  // closed, the villager gone
  }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ScreenBoxes,
    ::testing::Combine(
        ::testing::Values(
            // The bar's two arrows: 85 about (325, 100) folded, about the
            // painted arrow (325, 720) open.
            BoxCase{"expand_below", 325, 100, 85, 0, 1, kExpand},
            BoxCase{"expand_left", 325, 100, 85, -1, 0, kExpand},
            BoxCase{"collapse_below", 325, 720, 85, 0, 1, kCollapse},
            BoxCase{"collapse_left", 325, 720, 85, -1, 0, kCollapse},
            // The sundial: 102 about (1100, 115).
            BoxCase{"sundial_below", 1100, 115, 102, 0, 1, kSundial},
            BoxCase{"sundial_left", 1100, 115, 102, -1, 0, kSundial},
            // The hire button, in the population's row: 85 about (540, 754).
            BoxCase{"hire_right", 540, 754, 85, 1, 0, kHire},
            BoxCase{"hire_below", 540, 754, 85, 0, 1, kHire},
            // The gear: 102 about (ww - 120, 150), short of the view toggle.
            BoxCase{"gear_above", 1800, 150, 102, 0, -1, kGear},
            BoxCase{"gear_left", 1800, 150, 102, -1, 0, kGear},
            // The view toggle: 119 about its picture at (ww - 120, 340).
            BoxCase{"toggle_below", 1800, 340, 119, 0, 1, kToggle},
            BoxCase{"toggle_left", 1800, 340, 119, -1, 0, kToggle},
            // The heroes button: 119 about (ww - 120, 680), over its label.
            BoxCase{"heroes_left", 1800, 680, 119, -1, 0, kHeroes},
            BoxCase{"heroes_above", 1800, 680, 119, 0, -1, kHeroes},
            // The dismiss dialog's answers: 153 about (ww / 2 -+ 400, hh / 2 + 130).
            BoxCase{"dismiss_yes_below", -400, 130, 153, 0, 1, kYes},
            BoxCase{"dismiss_no_right", 400, 130, 153, 1, 0, kNo}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<BoxCase, bool>>& i) {
      return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) ? "_phone" : "_desktop");
    });

// The bar's sixteen figures where the bar's picture holds them: four columns
// at x 152, 312, 472, 632 and five rows at y 112, 267, 422, 592, 742 below the
// top; the countable goods cut to their whole part, the rest rounded.
TEST_F(Screen, TheBarsFiguresStandInTheirColumnsAndRows) {
  const struct {
    double village::*stock;
    double x, y;
    bool cut;
  } table[] = {
      {&village::QtyRisorsaLegnoStorage, 152, 112, false},    {&village::QtyRisorsaFerroStorage, 312, 112, false},
      {&village::QtyRisorsaFrumentoStorage, 472, 112, false}, {&village::QtyRisorsaCarneStorage, 632, 112, false},
      {&village::QtyRisorsaAssiLegnoStorage, 152, 267, false}, {&village::QtyRisorsaAcciaioStorage, 312, 267, false},
      {&village::QtyRisorsaNaviStorage, 472, 267, true},       {&village::QtyRisorsaCarriStorage, 632, 267, true},
      {&village::QtyRisorsaPesceStorage, 152, 422, false},     {&village::QtyRisorsaPaneStorage, 312, 422, false},
      {&village::QtyRisorsaMieleStorage, 472, 422, false},     {&village::QtyRisorsaFioriStorage, 632, 422, false},
      {&village::QtyRisorsaArmiStorage, 152, 592, true},       {&village::QtyRisorsaArmatureStorage, 312, 592, true},
      {&village::QtyRisorsaTomiStorage, 472, 592, true},
  };
  // Each stock its own figure: 10, 20, ... and six tenths.
  for (std::size_t i = 0; i < std::size(table); ++i) vil->*table[i].stock = 10.0 * (i + 1) + 0.6;
  for (int i = 0; i < 37; ++i) make_villager("Contadino");
  ASSERT_EQ(g.NVillager, 37);
  game.step();
  const double t = gui->top();
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const DrawCmd* f = text_at(table[i].x, table[i].y + t);
    ASSERT_NE(f, nullptr) << i;
    EXPECT_EQ(f->text, std::to_string(10 * (i + 1) + (table[i].cut ? 0 : 1))) << i;
    EXPECT_EQ(f->halign, HAlign::Right) << i;
    EXPECT_DOUBLE_EQ(f->xscale, 1.2) << i;
  }
  const DrawCmd* people = text_at(152, 742 + t);
  ASSERT_NE(people, nullptr);
  EXPECT_EQ(people->text, "37");
}

TEST(Sundial, EachSeasonItsPicture) {
  const struct {
    const char* season;
    int picture;
  } table[] = {{"Primavera", 3}, {"Estate", 4}, {"Autunno", 5}, {"Inverno", 6}, {"", -1}};
  for (const auto& t : table) EXPECT_EQ(season_picture(Value(t.season)), t.picture) << t.season;
}

// The sundial's cycle x1, x4, x8, x1, with every speed field it sets and the
// villagers' path speed from their standard speed.
TEST_F(Screen, TheSpeedCycleSetsEachLevelsFields) {
  const struct {
    double speed, app, mod, debug;
  } cycle[] = {{4, 7.5, 240, 1}, {8, 7.5, 240, 2}, {1, 30, 60, 1}};
  villager* w = make_villager("Contadino");
  for (const auto& c : cycle) {
    tap(1100, 115 + gui->top());
    EXPECT_EQ(g.SpeedTime, c.speed);
    EXPECT_DOUBLE_EQ(lilith->AppTempo, c.app);
    EXPECT_EQ(lilith->ModificatoreTempo, c.mod);
    EXPECT_EQ(lilith->ModificatoreDebug, c.debug);
    EXPECT_DOUBLE_EQ(w->Velocity, 1.25 * c.speed);
  }
}

// A hire's newcomer: an adult of 22 to 30 with 80 happiness and 5 gold, a
// name of his sex's pool, an adult head of his sex, and a passion and a
// dislike that differ.
TEST_F(Screen, AHiredVillagerStartsAsANewcomer) {
  vil->QtyRisorsaFrumentoStorage = 800;
  global_of(rt).Lingua = "it";
  std::set<double> ages;
  std::set<std::string> sexes;
  for (int i = 0; i < 24; ++i) {
    const std::size_t before = villagers().size();
    tap(540 - 84, 754 + gui->top());
    ASSERT_EQ(villagers().size(), before + 1);
    EXPECT_EQ(gui->ToastMessage.text(), "Villager Aggiunto");
  }
  for (villager* v : villagers()) {
    const bool man = v->Sesso == "Maschio";
    sexes.insert(v->Sesso.text());
    ages.insert(v->Eta);
    EXPECT_GE(v->Eta, 22);
    EXPECT_LE(v->Eta, 30);
    EXPECT_EQ(v->Felicita, 80);
    EXPECT_EQ(v->Soldi, 5);
    EXPECT_EQ(v->InsideVillage, 1);
    EXPECT_EQ(v->Head, 1);
    EXPECT_EQ(v->Body, 3);
    const std::set<double> heads = man ? std::set<double>{12, 13, 14, 15, 20, 21, 22, 23}
                                       : std::set<double>{16, 17, 18, 19, 20, 21, 22, 23};
    EXPECT_EQ(heads.count(v->NHead), 1u) << v->NHead;
    EXPECT_EQ(v->NHeadPred, v->NHead);
    EXPECT_FALSE(v->Disprezzo == v->Passione);
    const List& pool = man ? g.List_Nomi_Maschili : g.List_Nomi_Femminili;
    EXPECT_LT(pool.find(v->Nome), 0) << "taken from the pool";
  }
  EXPECT_EQ(sexes.size(), 2u);
  EXPECT_EQ(*ages.begin(), 22);  // both ends drawn
  EXPECT_EQ(*ages.rbegin(), 30);
  EXPECT_EQ(vil->QtyRisorsaFrumentoStorage, 800 - 24 * 25);
}

}  // namespace
}  // namespace hm
