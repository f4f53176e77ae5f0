#include <gtest/gtest.h>

#include <string>

#include "interface/gui.h"
#include "interface/gui_screen_layout.h"
#include "tests/support/case_name.h"
#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

TEST(HousePanel, IntegrityIconByThresholds) {
  const struct {
    double hp;
    int icon;
  } table[] = {{100, 23}, {70.5, 23}, {70, 24}, {40.5, 24}, {40, 25}, {0, 25}};
  for (const auto& t : table) EXPECT_EQ(integrity_icon(t.hp), t.icon) << t.hp;
}

TEST(HousePanel, ShiftHoursStayWithinTheirLimits) {
  const struct {
    const char* name;
    double hour;
    int step;
    bool start;
    double after;
  } table[] = {
      {"start up from 8", 8, +1, true, 9},       {"start up from 11", 11, +1, true, 12},
      {"start up at 12", 12, +1, true, 12},      {"start down at 12", 12, -1, true, 11},
      {"start down at 6", 6, -1, true, 6},       {"start up at 6", 6, +1, true, 7},
      {"end down at 16", 16, -1, false, 16},     {"end up at 20", 20, +1, false, 20},
      {"end down at 20", 20, -1, false, 19},     {"end up from 17", 17, +1, false, 18},
      {"start outside its range", 3, +1, true, 3}, {"end outside its range", 22, -1, false, 22},
  };
  for (const auto& t : table) EXPECT_EQ(shifted_hour(t.hour, t.step, t.start), t.after) << t.name;
}

struct ArrowCase {
  const char* name;
  double x_eighths, dy;  // the tap, on or near the arrows' line
  int arrow;
};
class ShiftArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ShiftArrows, EachAnswersWhereItsTwoCirclesOverlap) {
  const double ww = 1920, hh = 1920 / 0.56, s = 1.7;
  const ArrowCase& t = GetParam();
  EXPECT_EQ(shift_arrow_at(ww / 8 * t.x_eighths, shift_line_y(hh) + t.dy, ww, hh, s), t.arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShiftArrows,
    ::testing::Values(ArrowCase{"start_down_overlap", 1.0875, 0, 0}, ArrowCase{"start_up_overlap", 2.925, 0, 1},
                      ArrowCase{"end_down_overlap", 5.075, 0, 2}, ArrowCase{"end_up_overlap", 6.9, 0, 3},
                      // Inside the start-down circle, outside every second circle.
                      ArrowCase{"own_circle_only", 1.175 + 93.0 / 240, 0, -1},
                      ArrowCase{"between_the_pairs", 4, 0, -1},
                      ArrowCase{"above_the_line", 1.0875, -100, -1}),
    test::case_name<ArrowCase>);

class HouseFixture : public test::VillagerWorldFixture {
 protected:
  HouseFixture() {
    gui = rt.first<GUI>();
    gui->ShowTutorial = 0;
    g.VillageVisible = 1;
    make_lilith(0, 0);
    game.step();
  }
  void build(const char* kind, double x, double y) {
    const HouseKind* h = house_kind(kind);
    vil->*(h->built) = 1;
    vil->*(h->tap_x) = x;
    vil->*(h->tap_y) = y;
  }
  // A tap at a room point, far from every screen control.
  void tap_room(double rx, double ry) { gui->tap(960, 2600, rx, ry); }
  void tap_screen(double x, double y) { gui->tap(x, y, -10000, -10000); }
  void open(const char* kind, double x, double y) {
    build(kind, x, y);
    tap_room(x, y);
    ASSERT_EQ(gui->EspandiMenuCase, 1);
    ASSERT_TRUE(gui->Casa == kind);
  }
  HousePanelLayout panel() const { return {gui->ww, gui->hh, gui->Scale}; }
  void tap_arrow(int i) {
    tap_screen(gui->ww / 8 * (i == 0 ? 1.0875 : i == 1 ? 2.925 : i == 2 ? 5.075 : 6.9), shift_line_y(gui->hh));
  }
  std::vector<const DrawCmd*> texts(const std::string& s) {
    std::vector<const DrawCmd*> out;
    for (auto& c : rt.draw_list().cmds())
      if (c.type == DrawCmd::Type::Text && c.text == s) out.push_back(&c);
    return out;
  }
  GUI* gui = nullptr;
};

TEST_F(HouseFixture, PickByDistanceAndOrder) {
  const struct {
    const char* name;
    double dx;
    const char* picked;
  } table[] = {{"29 pixels away", 29, "Fabbro"}, {"30 pixels away", 30, "Fabbro"}, {"31 pixels away", 31, ""}};
  build("Fabbro", 600, 700);
  for (const auto& t : table) {
    gui->Casa = "";
    gui->EspandiMenuCase = 0;
    tap_room(600 + t.dx, 700);
    EXPECT_TRUE(gui->Casa == t.picked) << t.name;
  }
  // The Fabbro is stored before the Muratore, yet picked after it.
  build("Muratore", 650, 700);
  gui->Casa = "";
  gui->EspandiMenuCase = 0;
  tap_room(625, 700);
  EXPECT_TRUE(gui->Casa == "Muratore");
  // Not built, not picked; not in the world view either.
  gui->Casa = "";
  gui->EspandiMenuCase = 0;
  tap_room(300, 300);
  EXPECT_TRUE(gui->Casa == "");
  g.VillageVisible = 0;
  tap_room(600, 700);
  EXPECT_TRUE(gui->Casa == "");
}

TEST_F(HouseFixture, OpeningPressesNoButtonAndCloseFreesThePick) {
  // The house's point lies where the screen shows the start-down arrow.
  build("Panettiere", 600, 700);
  gui->tap(gui->ww / 8 * 1.0875, shift_line_y(gui->hh), 600, 700);
  EXPECT_EQ(gui->EspandiMenuCase, 1);
  EXPECT_EQ(vil->CasaPanettiereOraInizio, 8);
  // While it is open, another house is not picked.
  build("Contadino", 800, 700);
  tap_room(800, 700);
  EXPECT_TRUE(gui->Casa == "Panettiere");
  EXPECT_EQ(gui->EspandiMenuCase, 1);
  const ScreenItem close = panel().close();
  tap_screen(close.tx, close.ty + close.tr);
  EXPECT_EQ(gui->EspandiMenuCase, 0);
  EXPECT_TRUE(gui->Casa == "");
  tap_room(800, 700);
  EXPECT_TRUE(gui->Casa == "Contadino");
}

TEST_F(HouseFixture, FourStepsUpThenTheFifthDoesNothing) {
  open("Panettiere", 600, 700);
  for (int i = 0; i < 5; ++i) tap_arrow(1);
  EXPECT_EQ(vil->CasaPanettiereOraInizio, 12);
  for (int i = 0; i < 2; ++i) tap_arrow(3);
  EXPECT_EQ(vil->CasaPanettiereOraFine, 19);
  tap_arrow(2);
  EXPECT_EQ(vil->CasaPanettiereOraFine, 18);
  tap_arrow(0);
  EXPECT_EQ(vil->CasaPanettiereOraInizio, 11);
  // The panel shows the hours at its next drawing.
  game.step();
  EXPECT_FALSE(texts("11").empty());
  EXPECT_FALSE(texts("18").empty());
  // Only this house moved.
  EXPECT_EQ(vil->CasaContadinoOraInizio, 8);
}

TEST_F(HouseFixture, TheBarracksShiftMovesUnseen) {
  open("Caserma", 600, 700);
  tap_arrow(1);
  EXPECT_EQ(vil->CasaCasermaOraInizio, 9);
  game.step();
  EXPECT_TRUE(texts("9").empty());
  EXPECT_FALSE(texts("0 / 10").empty());  // "Soldato" against its cap
}

TEST_F(HouseFixture, WorkersCountedWhereverTheyAreRatesAndTitle) {
  g.Lingua = "en";
  make_villager("Boscaiolo")->InsideVillage = 0;  // on the world map
  make_villager("Boscaiolo");
  make_villager("Falegname");
  open("Boscaiolo", 600, 700);
  vil->QtyRisorsaAssiLegnoOra = 2.5;
  vil->QtyRisorsaLegnoOra = 3;
  game.step();
  EXPECT_FALSE(texts("2 / 10").empty());
  EXPECT_FALSE(texts("1 / 3").empty());
  EXPECT_EQ(gui->Ncount1, 2);
  EXPECT_EQ(gui->Ncount2, 1);
  EXPECT_FALSE(texts("+ 2.50/h").empty());
  EXPECT_FALSE(texts("+ 3/h").empty());
  // The title and the job row both read "Woodcutter" in English; nothing stays in Italian.
  EXPECT_TRUE(texts("Boscaiolo").empty());
  const DrawCmd* title = nullptr;
  for (const DrawCmd* c : texts("Woodcutter"))
    if (c->y == gui->hh / 2 - 55) title = c;
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->xscale, gui->Scale);
}

TEST_F(HouseFixture, LongTitlesShrink) {
  const struct {
    const char* kind;
    double factor;
  } table[] = {{"Allevatore", 1}, {"Alleva Bestie", 1}, {"Costruttore Navale", 14.0 / 18}};
  g.Lingua = "it";
  double x = 400;
  for (const auto& t : table) {
    gui->Casa = "";
    gui->EspandiMenuCase = 0;
    open(t.kind, x, 700);
    x += 100;
    game.step();
    const DrawCmd* title = nullptr;
    for (const DrawCmd* c : texts(t.kind))
      if (c->y == gui->hh / 2 - 55) title = c;
    ASSERT_NE(title, nullptr) << t.kind;
    EXPECT_DOUBLE_EQ(title->xscale, gui->Scale * t.factor) << t.kind;
  }
}

TEST_F(HouseFixture, BeastAndEggButtons) {
  vil->Bestia1 = "Ryno";
  vil->Bestia1Spr = 329;
  open("Alleva Bestie", 600, 700);
  // The empty slot 2 does nothing.
  const ScreenItem two = panel().beast(2);
  tap_screen(two.tx, two.ty);
  EXPECT_EQ(gui->EspandiMenuCase, 1);
  EXPECT_TRUE(gui->AssegnaBestia.is_none());
  // An egg at 99.6 shows 100 per cent, yet waits.
  vil->Uovo = "Drago";
  vil->UovoCount = 99.6;
  game.step();
  EXPECT_FALSE(texts("100%").empty());
  const ScreenItem egg = panel().egg_button();
  tap_screen(egg.tx, egg.ty);
  EXPECT_TRUE(gui->AssegnaBestia.is_none());
  // Slot 1 hands the beast on, closes the panel and moves no shift.
  const ScreenItem one = panel().beast(1);
  tap_screen(one.tx, one.ty);
  EXPECT_TRUE(gui->AssegnaBestia == "Bestia 1");
  EXPECT_EQ(gui->EspandiMenuCase, 0);
  EXPECT_TRUE(gui->Casa == "");
  EXPECT_EQ(vil->CasaAllevaBestieOraInizio, 8);
  // While the beast waits no house is picked; once it is given, the egg.
  tap_room(600, 700);
  EXPECT_TRUE(gui->Casa == "");
  gui->AssegnaBestia = NONE;
  vil->UovoCount = 100;
  tap_room(600, 700);
  tap_screen(egg.tx, egg.ty);
  EXPECT_TRUE(gui->AssegnaBestia == "Uovo");
}

}  // namespace
}  // namespace hm
