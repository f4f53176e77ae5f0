#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "assets/gui_art.h"

#include "core/lilith.h"
#include "interface/gui.h"
#include "village/build_case.h"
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
      {"start down to 6", 7, -1, true, 6},       {"end up at 16", 16, +1, false, 17},
      {"end down to 16", 17, -1, false, 16},     {"end up to 20", 19, +1, false, 20},
  };
  for (const auto& t : table) EXPECT_EQ(shifted_hour(t.hour, t.step, t.start), t.after) << t.name;
}

struct ArrowCase {
  const char* name;
  double x_eighths, dy;  // the tap, on or near the arrows' line
  int arrow;
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }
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

// The sixteen panels row by row, as each house is meant to read: its
// production and consumption rows (the resource's icon and the figure its
// counter holds) and its job rows with their caps.
struct Rate {
  int icon;  // picture of spr_gui_icon
  double village::*counter;
};
struct PanelRow {
  const char* kind;
  std::vector<Rate> production, consumption;
  std::vector<std::pair<const char*, int>> jobs;
};
enum Icon { kLegno = 7, kFerro, kFrumento, kCarne, kAssiLegno, kAcciaio, kNavi, kCarri, kPesce, kPane, kMiele,
            kFiori, kArmi, kArmature, kTomi };
using V = village;
const PanelRow kPanels[] = {
    {"Boscaiolo", {{kLegno, &V::QtyRisorsaLegnoOra}, {kAssiLegno, &V::QtyRisorsaAssiLegnoOra}},
     {{kLegno, &V::QtyConsumoBoscaioloLegnoOra}}, {{"Boscaiolo", 10}, {"Falegname", 3}}},
    {"Minatore", {{kFerro, &V::QtyRisorsaFerroOra}, {kAcciaio, &V::QtyRisorsaAcciaioOra}},
     {{kFerro, &V::QtyConsumoMinatoreFerroOra}}, {{"Minatore", 10}, {"Operaio", 3}}},
    {"Contadino", {{kFrumento, &V::QtyRisorsaFrumentoOra}}, {{kLegno, &V::QtyConsumoContadinoLegnoOra}},
     {{"Contadino", 9}}},
    {"Allevatore", {{kCarne, &V::QtyRisorsaCarneOra}}, {{kLegno, &V::QtyConsumoAllevatoreLegnoOra}},
     {{"Allevatore", 5}}},
    {"Costruttore Navale", {{kNavi, &V::QtyRisorsaNaviOra}},
     {{kFerro, &V::QtyConsumoCostruttoreNavaleFerroOra}, {kAssiLegno, &V::QtyConsumoCostruttoreNavaleAssiLegnoOra}},
     {{"Costruttore Navale", 3}}},
    {"Costruttore Carri", {{kCarri, &V::QtyRisorsaCarriOra}},
     {{kFerro, &V::QtyConsumoCostruttoreCarriFerroOra}, {kAssiLegno, &V::QtyConsumoCostruttoreCarriAssiLegnoOra}},
     {{"Costruttore Carri", 3}}},
    {"Panettiere", {{kPane, &V::QtyRisorsaPaneOra}}, {{kFrumento, &V::QtyConsumoPanettiereFrumentoOra}},
     {{"Panettiere", 3}}},
    {"Muratore", {}, {}, {{"Muratore", 3}}},  // repairs or the site instead of rates
    {"Fioraio", {{kFiori, &V::QtyRisorsaFioriOra}}, {}, {{"Fioraio", 2}}},
    {"Apicoltore", {{kMiele, &V::QtyRisorsaMieleOra}}, {}, {{"Apicoltore", 2}}},
    {"Pescatore", {{kPesce, &V::QtyRisorsaPesceOra}}, {{kCarne, &V::QtyConsumoPescatoreCarneOra}},
     {{"Pescatore", 2}, {"Pescivendolo", 2}}},
    {"Fabbro", {{kArmi, &V::QtyRisorsaArmiOra}},
     {{kFerro, &V::QtyConsumoFabbroFerroOra}, {kLegno, &V::QtyConsumoFabbroLegnoOra},
      {kAcciaio, &V::QtyConsumoFabbroAcciaioOra}},
     {{"Fabbro", 4}}},
    {"Armaiolo", {{kArmature, &V::QtyRisorsaArmatureOra}},
     {{kFerro, &V::QtyConsumoArmaioloFerroOra}, {kLegno, &V::QtyConsumoArmaioloLegnoOra},
      {kAcciaio, &V::QtyConsumoArmaioloAcciaioOra}},
     {{"Armaiolo", 3}}},
    {"Alleva Bestie", {}, {{kCarne, &V::QtyConsumoAllevaBestieCarneOra}}, {{"Alleva Bestie", 3}}},
    {"Accademia Maghi", {{kTomi, &V::QtyRisorsaTomiOra}},
     {{kLegno, &V::QtyConsumoAccademiaMaghiLegnoOra}, {kAssiLegno, &V::QtyConsumoAccademiaMaghiAssiLegnoOra}},
     {{"Accademia Maghi", 3}, {"Mago", 6}}},
    {"Caserma", {}, {}, {{"Eroe", 3}, {"Soldato", 10}, {"Arciere", 8}}},
};

TEST_F(HouseFixture, EachPanelShowsItsRowsAndCaps) {
  g.Lingua = "it";
  const double ww = gui->ww;
  double x = 300;
  for (const PanelRow& p : kPanels) {
    SCOPED_TRACE(p.kind);
    gui->Casa = "";
    gui->EspandiMenuCase = 0;
    open(p.kind, x, 700);
    x += 100;
    // Every counter its own figure: 11, 12, ...
    double figure = 11;
    for (const auto* column : {&p.production, &p.consumption})
      for (const Rate& r : *column) vil->*r.counter = figure++;
    game.step();
    std::vector<const DrawCmd*> icons[2], figures[2];
    std::vector<const DrawCmd*> all;
    for (const DrawCmd& c : rt.draw_list().cmds()) {
      if (c.type == DrawCmd::Type::Sprite && c.sprite == assets::spr_gui_icon) {
        if (std::abs(c.x - ww / 7.2) < 1e-6) icons[0].push_back(&c);
        if (std::abs(c.x - ww / 1.55) < 1e-6) icons[1].push_back(&c);
      }
      if (c.type != DrawCmd::Type::Text) continue;
      all.push_back(&c);
      if (std::abs(c.x - ww / 3) < 1e-6) figures[0].push_back(&c);
      if (std::abs(c.x - ww / 1.2) < 1e-6) figures[1].push_back(&c);
    }
    figure = 11;
    int column = 0;
    for (const auto* rows : {&p.production, &p.consumption}) {
      ASSERT_EQ(icons[column].size(), rows->size()) << "column " << column;
      ASSERT_EQ(figures[column].size(), rows->size()) << "column " << column;
      for (std::size_t i = 0; i < rows->size(); ++i) {
        EXPECT_EQ(icons[column][i]->image, (*rows)[i].icon) << "column " << column << " row " << i;
        const std::string want = (column == 0 ? "+ " : "- ") + std::to_string(static_cast<int>(figure++)) + "/h";
        EXPECT_EQ(figures[column][i]->text, want) << "column " << column << " row " << i;
      }
      ++column;
    }
    // Each job's name on the left and its count against its cap on the same line.
    for (const auto& [job, cap] : p.jobs) {
      // Debian's clang 14 captures no structured binding: the name by copy.
      const auto name = std::find_if(all.begin(), all.end(), [&, job = job](const DrawCmd* c) {
        return c->text == job && std::abs(c->x - ww / 4) < 1e-6;
      });
      ASSERT_NE(name, all.end()) << job;
      const auto count = std::find_if(all.begin(), all.end(), [&](const DrawCmd* c) {
        return c->y == (*name)->y && std::abs(c->x - ww / 1.325) < 1e-6;
      });
      ASSERT_NE(count, all.end()) << job;
      EXPECT_EQ((*count)->text, "0 / " + std::to_string(cap)) << job;
    }
    // The barracks show only the two job headings.
    const bool barracks = std::string(p.kind) == "Caserma";
    for (const char* h : {"PRODUZIONE", "CONSUMO", "INIZIO TURNO", "FINE TURNO"})
      EXPECT_EQ(texts(h).empty(), barracks) << h;
    for (const char* h : {"LAVORO", "LAVORATORI"}) EXPECT_EQ(texts(h).size(), 1u) << h;
    tap_screen(100, gui->hh / 2 - 40);  // closed again
    ASSERT_EQ(gui->EspandiMenuCase, 0);
  }
}

// The masons' panel shows their repairs per hour while no site exists.
TEST_F(HouseFixture, TheMasonsShowTheirRepairs) {
  open("Muratore", 600, 700);
  vil->QtyRiparazioneOra = 7;
  game.step();
  bool icon = false;
  for (const DrawCmd& c : rt.draw_list().cmds())
    icon |= c.type == DrawCmd::Type::Sprite && c.sprite == assets::spr_gui_icon && c.image == 26 &&
            c.x == gui->ww / 4;
  EXPECT_TRUE(icon);
  const auto repairs = texts("7/h");
  ASSERT_EQ(repairs.size(), 1u);
  EXPECT_DOUBLE_EQ(repairs[0]->x, gui->ww / 3.8);
  vil->QtyRiparazioneOra = 0;
  game.step();
  EXPECT_TRUE(texts("0/h").empty());  // nothing repaired, nothing shown
}

// The panel's buttons, tapped on their last unit and just past it: the close
// (102 about (100, hh / 2 - 40)), the beast slots and the egg (85 about their
// points on the panel's rows of hh / 12) and the shift arrows, each live in
// the overlap of its own circle and its second one (93.5 each).
TEST_F(HouseFixture, ItsButtonsAnswerToTheirEdges) {
  const double ww = gui->ww, hh = gui->hh;
  auto row = [&](double r) { return hh / 2 + 20 + hh / 12 * (r - 0.5); };
  const double line = shift_line_y(hh);
  const struct {
    const char* name;
    double x, y;    // the box's edge
    double dx, dy;  // the way out of it
    int what;       // 0 closes, 1-3 beast slot, 4 egg, 10 + k shift arrow k
  } table[] = {
      {"close, above", 100, hh / 2 - 40 - 102, 0, -1, 0},
      {"close, right", 100 + 102, hh / 2 - 40, 1, 0, 0},
      {"slot 1, left", ww / 9.5 - 85, row(1.4), -1, 0, 1},
      {"slot 2, above", ww / 3.2, row(1.4) - 85, 0, -1, 2},
      {"slot 3, below", ww / 9.5, row(2.05) + 85, 0, 1, 3},
      {"egg, right", ww / 3.1 + 85, row(2), 1, 0, 4},
      // Start down: its circle about ww / 8 x 1.175, the second about ww / 8.
      {"start down, overlap's left end", ww / 8 * 1.175 - 93.5, line, -1, 0, 10},
      {"start down, overlap's right end", ww / 8 + 93.5, line, 1, 0, 10},
      {"start up, overlap's left end", ww / 8 * 3 - 93.5, line, -1, 0, 11},
      {"start up, overlap's right end", ww / 8 * 2.85 + 93.5, line, 1, 0, 11},
      {"end down, overlap's left end", ww / 8 * 5.15 - 93.5, line, -1, 0, 12},
      {"end down, overlap's right end", ww / 8 * 5 + 93.5, line, 1, 0, 12},
      {"end up, overlap's left end", ww / 8 * 7 - 93.5, line, -1, 0, 13},
      {"end up, overlap's right end", ww / 8 * 6.8 + 93.5, line, 1, 0, 13},
  };
  for (const auto& t : table)
    for (double past : {0.5, -0.5}) {
      SCOPED_TRACE(std::string(t.name) + (past > 0 ? ", just past" : ", last unit"));
      vil->Bestia1 = vil->Bestia2 = vil->Bestia3 = "Ryno";
      vil->Uovo = "Drago";
      vil->UovoCount = 100;
      vil->AssegnaBestia = 0;
      vil->CasaAllevaBestieOraInizio = 9;
      vil->CasaAllevaBestieOraFine = 18;
      gui->AssegnaBestia = NONE;
      gui->Casa = "";
      gui->EspandiMenuCase = 0;
      open("Alleva Bestie", 600, 700);
      // Half a unit out of the box, or into it.
      const double x = t.x + t.dx * past, y = t.y + t.dy * past;
      tap_screen(x, y);
      const bool hit = past < 0;
      if (t.what == 0) {
        EXPECT_EQ(gui->EspandiMenuCase == 0, hit);
      } else if (t.what < 10) {
        const char* want[] = {"", "Bestia 1", "Bestia 2", "Bestia 3", "Uovo"};
        EXPECT_EQ(gui->AssegnaBestia == want[t.what], hit);
      } else {
        const int k = t.what - 10;
        const double start = vil->CasaAllevaBestieOraInizio, end = vil->CasaAllevaBestieOraFine;
        const double want_start = hit && k == 0 ? 8 : hit && k == 1 ? 10 : 9;
        const double want_end = hit && k == 2 ? 17 : hit && k == 3 ? 19 : 18;
        EXPECT_EQ(start, want_start);
        EXPECT_EQ(end, want_end);
      }
    }
}

// The egg button waits while the village itself has just flagged the egg
// ready (its own prompt comes in its next frame work).
TEST_F(HouseFixture, TheEggButtonWaitsForTheVillagesOwnPrompt) {
  open("Alleva Bestie", 600, 700);
  vil->Uovo = "Cobra";
  vil->UovoCount = 100;
  vil->AssegnaBestia = 1;
  const double x = gui->ww / 3.1, y = gui->hh / 2 + 20 + gui->hh / 12 * 1.5;
  tap_screen(x, y);
  EXPECT_TRUE(gui->AssegnaBestia.is_none());
  EXPECT_EQ(gui->EspandiMenuCase, 1);
  vil->AssegnaBestia = 0;
  tap_screen(x, y);
  EXPECT_TRUE(gui->AssegnaBestia == "Uovo");
}

// While a house is built the masons' panel shows the site's picture and its
// progress with the two materials, but only while nothing is repaired.
TEST_F(HouseFixture, TheMasonsShowTheSiteWhileNothingIsRepaired) {
  open("Muratore", 600, 700);
  vil->List_CaseName.add(Value("Fioraio"));
  rt.first<Lilith>()->Ora = 2;  // the queue is taken in the small hours
  game.step();
  const build_case* site = rt.first<build_case>();
  ASSERT_NE(site, nullptr);
  vil->CasaCostruzioneHp = 42;
  vil->QtyConsumoMuratoreAssiLegnoOra = 3;
  vil->QtyConsumoMuratoreAcciaioOra = 4;
  game.step();
  const auto progress = texts("42%");
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_DOUBLE_EQ(progress[0]->x, gui->ww / 3.8);
  EXPECT_EQ(texts("- 3/h").size(), 1u);
  EXPECT_EQ(texts("- 4/h").size(), 1u);
  bool picture = false;
  for (const DrawCmd& c : rt.draw_list().cmds())
    picture |= c.type == DrawCmd::Type::Sprite && c.sprite == site->sprite_index && c.x == gui->ww / 4.3;
  EXPECT_TRUE(picture);
  // Repairs counted meanwhile: neither form shows.
  vil->QtyRiparazioneOra = 2;
  vil->QtyConsumoMuratoreAssiLegnoOra = 3;
  game.step();
  EXPECT_TRUE(texts("42%").empty());
  EXPECT_TRUE(texts("2/h").empty());
  EXPECT_TRUE(texts("- 3/h").empty());
}

}  // namespace
}  // namespace hm
