/*
 * Drives the job change through taps and checks the interface state, the villager and the
 * village's counters after each stage. A tap on the panel's button makes the interface wait for a
 * house, the house opens a job list, and a button there writes the choice to the villager's
 * NewLavoro. The villager takes it in a later frame of his own, which sets Lavoro and counts the
 * place. Between those two moments the pending request already holds its place or hero slot, so
 * many tests look at the state both before and after a step. Some tests set the fields directly
 * instead of tapping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/gui_art.h"
#include "core/save.h"
#include "tests/interface/selection_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace hm {
namespace {

using test::SelectionGame;

// A selection game in Italian with a barracks added to the village, plus the taps of the job flow.
// The helpers are meant to run in order: start, then a house, then choose.
struct JobListGame : SelectionGame {
  JobListGame() {
    g.Lingua = "it";
    v->CasaCaserma = 1;
    v->CasaCasermaX = v->XStart + 420;
    v->CasaCasermaY = v->YStart + 300;
  }
  // "Cambia Lavoro" on a villager's open panel.
  void start(const villager* w) {
    open_panel(w);
    const layout::Circle c = panel().change_job.tap;
    tap_screen(c.x, c.y);
  }
  // The first pair is one fixed point for all houses; the house itself is given by the second
  // pair, in the village's coordinates.
  void pick_house(double x, double y) { tap(kFreeX, kFreeY, x, y); }
  void smithy() { pick_house(v->CasaFabbroX, v->CasaFabbroY); }
  void barracks() { pick_house(v->CasaCasermaX, v->CasaCasermaY); }
  // The k-th button of the job list; 3 is "Disoccupato".
  void choose(int k) {
    // The index is a position, not a count of jobs. A house with one job uses 0 and 3, and 1 and 2
    // stay empty.
    const layout::Circle c = layout::job_list(*gui).tap[k];
    tap_screen(c.x, c.y);
  }
  bool idle() const {
    // The two step flags, the picked house and the held villager must all be cleared together. A
    // finished request and a cancelled one look the same here, so the tests also read NewLavoro.
    return gui->ChangeLavoro == 0 && gui->ChangingLavoro == 0 && gui->Casa == "" &&
           gui->SeguiVillagerApp == NONE;
  }
};

// A job's plate answers out to its painted ends, and not a unit past its circle.
TEST(JobAssignment, APlateAnswersToItsEnds) {
  JobListGame g;
  g.start(g.a);
  g.smithy();
  const layout::Circle c = layout::job_list(*g.gui).tap[0];
  // The miss has to come first: it leaves the list open for the second tap, whereas a hit closes
  // it.
  g.tap_screen(c.x - c.r - 1, c.y);
  EXPECT_EQ(g.gui->ChangingLavoro, 1);
  EXPECT_FALSE(g.a->NewLavoro == "Fabbro");
  g.tap_screen(c.x - c.r, c.y);  // the plate's left end, by the "B" of its name
  EXPECT_TRUE(g.a->NewLavoro == "Fabbro");
}

// Only the house's jobs and "Disoccupato" get a plate: no empty plate reads as a button.
TEST(JobAssignment, PlatesOnlyForTheJobsOfTheHouse) {
  const struct {
    const char* name;
    bool barracks;
    // The house's jobs plus one for "Disoccupato": 1 + 1 for the smithy, 3 + 1 for the barracks.
    int plates;
  } table[] = {{"the smithy: one job", false, 2}, {"the barracks: three jobs", true, 4}};
  for (const auto& t : table) {
    JobListGame g;
    g.start(g.a);
    if (t.barracks) g.barracks(); else g.smithy();
    // The plates are counted in the frame's draw list, so a frame must be drawn after the list
    // opens.
    g.step();
    int plates = 0;
    for (const DrawCmd& c : g.rt.draw_list().cmds())
      if (c.type == DrawCmd::Type::SpritePart && c.sprite == assets::spr_gui && c.image == 6) ++plates;
    EXPECT_EQ(plates, t.plates) << t.name;
  }
}

TEST(JobAssignment, FromThePanelThroughAHouseToAJob) {
  JobListGame g;
  g.start(g.a);
  EXPECT_EQ(g.gui->ChangeLavoro, 1);
  EXPECT_EQ(g.gui->SeguiVillagerApp, g.a->id);
  EXPECT_EQ(g.gui->SeguiVillager, NONE);
  EXPECT_EQ(g.gui->EspandiMenuVillager, 0);
  g.tap_on(g.b);  // nobody is picked while a house is awaited
  EXPECT_EQ(g.gui->SeguiVillager, NONE);
  g.smithy();
  EXPECT_EQ(g.gui->ChangingLavoro, 1);
  EXPECT_EQ(g.gui->Casa.text(), "Fabbro");
  EXPECT_EQ(g.gui->EspandiMenuCase, 0);
  g.choose(1);  // the smithy has one job: nothing stands there
  EXPECT_EQ(g.gui->ChangingLavoro, 1);
  EXPECT_EQ(g.gui->ToastMessage.text(), "");
  g.choose(0);
  EXPECT_TRUE(g.a->NewLavoro == "Fabbro");
  EXPECT_TRUE(g.a->Lavoro == "Contadino");  // taken in his own frame work
  EXPECT_EQ(g.gui->ToastMessage.text(), "Lavoro Assegnato");
  EXPECT_TRUE(g.idle());
  // Until this frame only NewLavoro is set. The villager's step turns it into Lavoro and raises
  // the smithy's count to 1.
  g.step();
  EXPECT_TRUE(g.a->Lavoro == "Fabbro");
  EXPECT_EQ(g.v->CasaFabbroPosti, 1);
}

TEST(JobAssignment, EachStepCancels) {
  JobListGame g;
  g.start(g.a);
  g.tap_screen(g.prompt().cancel.x, g.prompt().cancel.y);
  EXPECT_TRUE(g.idle());
  // Starting again in the same game also shows that the first cancel left nothing behind to block
  // a new request.
  g.start(g.a);
  g.smithy();
  g.tap_screen(g.prompt().job_list_cancel.x, g.prompt().job_list_cancel.y);
  EXPECT_TRUE(g.idle());
  EXPECT_TRUE(g.a->NewLavoro.is_none());
}

// One condition for the offer: `make` changes the villager before his panel is opened, and
// `offered` is whether the button should then be drawn and answer.
struct OfferCase {
  const char* name;
  std::function<void(villager&)> make;
  bool offered;
};
// GoogleTest finds this by argument lookup and prints the name in a failure; without it the struct
// would be shown as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class ChangeJobOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ChangeJobOffer, OnlyToAGrownUpInTheVillageAndFree) {
  const OfferCase& c = GetParam();
  JobListGame g;
  c.make(*g.a);
  if (g.a->InsideVillage == 0) g.g.VillageVisible = 0;  // his panel opens in the world view
  g.open_panel(g.a);
  // Without an open panel the refused cases would pass for the wrong reason, as no button could be
  // drawn or tapped at all.
  ASSERT_EQ(g.gui->EspandiMenuVillager, 1);
  std::vector<std::string> texts;
  for (const DrawCmd& d : test::drawn_by(g.rt, [&] { g.gui->on_draw_overlay(); }))
    if (d.type == DrawCmd::Type::Text) texts.push_back(d.text);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Cambia Lavoro") == 1, c.offered);
  // The spot is tapped even when the label is not drawn, so a hidden button must be dead as well
  // as invisible.
  const layout::Circle b = g.panel().change_job.tap;
  g.tap_screen(b.x, b.y);
  EXPECT_EQ(g.gui->ChangeLavoro, c.offered ? 1 : 0);
}

// The age limit is tested on both sides, 20 and 21. Each other refused case changes a single
// field, so a failure points at that condition.
INSTANTIATE_TEST_SUITE_P(
    Villagers, ChangeJobOffer,
    ::testing::Values(OfferCase{"at_21", [](villager& v) { v.Eta = 21; }, true},
                      OfferCase{"at_20", [](villager& v) { v.Eta = 20; }, false},
                      OfferCase{"on_the_world_map", [](villager& v) { v.InsideVillage = 0; }, false},
                      OfferCase{"on_an_expedition", [](villager& v) { v.TargetDungeon = 1; }, false},
                      OfferCase{"freed_prisoner_without_his_house",
                                [](villager& v) { v.Action = "Costruzione Casa"; }, false},
                      OfferCase{"prisoner_not_yet_named", [](villager& v) { v.Nome = "Prigioniero"; }, false}),
    test::case_name<OfferCase>);

TEST(JobAssignment, PlacesAndTheCurrentJob) {
  struct Case {
    const char* name;
    const char* job;     // his job now
    // With a cap of 4, 3 taken leaves one place and 4 leaves none. The refusal of his own job
    // comes with 0 taken, so it cannot be due to a full house.
    double taken;        // the smithy's places taken (cap 4)
    int button;
    const char* wanted;  // the request afterwards, "" for none
  } cases[] = {
      {"one below the cap", "Contadino", 3, 0, "Fabbro"},
      {"at the cap", "Contadino", 4, 0, ""},
      {"his own job", "Fabbro", 0, 0, ""},
      {"unemployed again", "Disoccupato", 0, 3, "Disoccupato"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobListGame g;
    g.a->Lavoro = c.job;
    g.v->CasaFabbroPosti = c.taken;
    g.start(g.a);
    g.smithy();
    g.choose(c.button);
    if (*c.wanted) {
      EXPECT_TRUE(g.a->NewLavoro == c.wanted);
      EXPECT_TRUE(g.idle());
    } else {
      EXPECT_TRUE(g.a->NewLavoro.is_none());
      EXPECT_EQ(g.gui->ChangingLavoro, 1);  // the list stays up
      EXPECT_EQ(g.gui->ToastMessage.text(), "");
    }
  }
}

TEST(JobAssignment, TheLastPlaceGoesToTheFirstRequestOnly) {
  JobListGame g;
  g.v->CasaFabbroPosti = 3;
  // A sleeping villager may keep his request waiting, and the step below needs the first request
  // to be taken at once.
  g.a->Sleep = g.b->Sleep = 0;
  g.start(g.a);
  g.smithy();
  g.choose(0);
  ASSERT_TRUE(g.a->NewLavoro == "Fabbro");
  // Before he has taken it, his request holds the place.
  g.start(g.b);
  g.smithy();
  g.choose(0);
  EXPECT_TRUE(g.b->NewLavoro.is_none());
  EXPECT_EQ(g.gui->ChangingLavoro, 1);
  // The first request becomes a counted place, 3 to 4. The house stays full, first through 3
  // counted plus 1 pending, then through 4 counted.
  g.step();
  EXPECT_EQ(g.v->CasaFabbroPosti, 4);
  // The refused tap left the list open for the second villager, so he can try again without a new
  // start.
  g.choose(0);
  EXPECT_TRUE(g.b->NewLavoro.is_none());
}

TEST(JobAssignment, TwoHeroesOfOneNightTakeTwoSlots) {
  JobListGame g;
  villager* saved_hero = g.villager_at(10, 10, "Eroe", "Ettore");
  // The hero's own number, his set mark and the global slot must agree for slot 1 to count as
  // held.
  saved_hero->NEroe = 1;
  saved_hero->SetEroeId = 1;
  g.g.Eroe1 = saved_hero->id;
  g.start(g.a);
  g.barracks();
  g.choose(0);
  g.start(g.b);
  g.barracks();
  g.choose(0);
  // The numbers are given at the tap, before Eroe2 and Eroe3 are filled. Slot 1 is held and the
  // first request already claims 2, so the second villager gets 3.
  EXPECT_EQ(g.a->NEroe, 2);
  EXPECT_EQ(g.b->NEroe, 3);
  g.step();
  EXPECT_EQ(g.g.Eroe1, saved_hero->id);
  EXPECT_EQ(g.g.Eroe2, g.a->id);
  EXPECT_EQ(g.g.Eroe3, g.b->id);
  EXPECT_EQ(g.a->Hp, 20);
}

TEST(JobAssignment, AHeroWhoseSlotIsHeldTakesTheFirstFreeOne) {
  JobListGame g;
  villager* holder = g.villager_at(10, 10, "Eroe", "Ettore");
  g.g.Eroe1 = holder->id;
  holder->SetEroeId = 1;
  holder->NEroe = 1;
  // Written directly, without the job list, so that the slot number below can be one that is
  // already held.
  g.a->NewLavoro = "Eroe";
  g.a->NEroe = 1;  // a slot number written before the holder came back with a load
  // Taking the job checks the slot again: 1 belongs to the holder, so the villager moves to 2 and
  // his NEroe is rewritten to match.
  g.step();
  EXPECT_EQ(g.g.Eroe1, holder->id);
  EXPECT_EQ(g.g.Eroe2, g.a->id);
  EXPECT_EQ(g.a->NEroe, 2);
}

TEST(JobAssignment, AJobStepWhoseVillagerIsGoneEnds) {
  JobListGame g;
  g.start(g.a);
  g.smithy();
  // The interface still holds this villager's id with the job list open. The next step has to
  // notice that he is gone and clear the flow; g.a must not be read from here on.
  g.rt.destroy(g.a);
  g.step();
  EXPECT_TRUE(g.idle());
}

TEST(JobAssignment, TheMageButtonReadsMagoWhateverTheHeldVillager) {
  JobListGame g;
  g.v->CasaAccademiaMaghi = 1;
  g.v->CasaAccademiaMaghiX = g.v->XStart + 500;
  g.v->CasaAccademiaMaghiY = g.v->YStart + 500;
  g.start(g.b);  // a woman
  g.pick_house(g.v->CasaAccademiaMaghiX, g.v->CasaAccademiaMaghiY);
  std::vector<std::string> texts;
  for (const DrawCmd& d : test::drawn_by(g.rt, [&] { g.gui->on_draw_overlay(); }))
    if (d.type == DrawCmd::Type::Text) texts.push_back(d.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Mago"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Accademia Maghi"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Disoccupato"), texts.end());
}

// A request made, saved, loaded, then taken: the place stays reserved
// across the load and the counter moves once, at the take.
TEST(JobAssignment, ARequestSurvivesASaveAndLoad) {
  // Declared before both games, so the folder outlives them; the shared settings let the second
  // game find the first one's save.
  test::TempFolder tmp;
  Settings s;
  s.set("save_folder", tmp.path());
  std::string name;
  {
    test::TestGame g(11, s);
    g.new_game();
    g.settle();
    Runtime& rt = g.rt();
    village* v = rt.first<village>();
    // A sleeper whose start hour is still to come keeps his request waiting.
    villager* w = nullptr;
    for (villager* x : rt.all<villager>())
      if (x->Eta >= 21 && x->OraInizioLavoro == 9) w = x;
    ASSERT_NE(w, nullptr);
    // The pointer dies with the first game, so the copied name is what finds the same villager
    // after the load.
    name = w->Nome.text();
    w->Sleep = 1;
    v->CasaFabbroPosti = 3;
    w->NewLavoro = "Fabbro";
    g.step();
    ASSERT_TRUE(w->NewLavoro == "Fabbro");
    ASSERT_TRUE(save_game(rt));
  }
  // The start cover ends in frame 12; one more frame is run before the menu is tapped.
  test::TestGame g(99, s);
  g.step(13);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  // Waits at most 10 frames for the room change, so a load that fails ends in a failed check and
  // not an endless loop.
  for (int i = 0; i < 10 && g.rt().room() != R_Map; ++i) g.step();
  g.step(2);
  Runtime& rt = g.rt();
  villager* w = nullptr;
  for (villager* x : rt.all<villager>())
    if (x->Nome == name) w = x;
  ASSERT_NE(w, nullptr);
  village* v = rt.first<village>();
  EXPECT_TRUE(w->NewLavoro == "Fabbro");
  EXPECT_EQ(v->CasaFabbroPosti, 3);
  // 3 counted places and the loaded request fill the cap of 4, so nothing is left for anyone else.
  EXPECT_FALSE(rt.first<GUI>()->job_has_place("Fabbro", nullptr));
  w->Sleep = 0;
  g.step();
  EXPECT_TRUE(w->Lavoro == "Fabbro");
  EXPECT_EQ(v->CasaFabbroPosti, 4);
}

// Each house's job list, left to right, and "Disoccupato" at the right end:
// names centred at ww / 7, ww / 2.8, ww / 1.55 and ww / 1.168, on line 4.75
// (the two-word names on line 4.65, in lines 40 apart wrapped at 200).
TEST(JobAssignment, EachHouseListsItsJobsThenUnemployed) {
  const struct {
    const char* house;
    std::vector<const char*> jobs;
  } table[] = {
      {"Boscaiolo", {"Boscaiolo", "Falegname"}},
      {"Minatore", {"Minatore", "Operaio"}},
      {"Pescatore", {"Pescatore", "Pescivendolo"}},
      {"Accademia Maghi", {"Accademia Maghi", "Mago"}},
      {"Caserma", {"Eroe", "Soldato", "Arciere"}},
      {"Contadino", {"Contadino"}},
      {"Allevatore", {"Allevatore"}},
      {"Fabbro", {"Fabbro"}},
      {"Muratore", {"Muratore"}},
      {"Costruttore Navale", {"Costruttore Navale"}},
      {"Costruttore Carri", {"Costruttore Carri"}},
      {"Panettiere", {"Panettiere"}},
      {"Fioraio", {"Fioraio"}},
      {"Apicoltore", {"Apicoltore"}},
      {"Alleva Bestie", {"Alleva Bestie"}},
      {"Armaiolo", {"Armaiolo"}},
  };
  JobListGame g;
  const double ww = g.gui->ww, hh = g.gui->hh;
  auto line = [&](double q) { return hh / 2 + 20 + (q - 0.5) * hh / 16; };
  const double xs[4] = {ww / 7, ww / 2.8, ww / 1.55, ww / 1.168};
  for (const auto& t : table) {
    // The state of an open list is set by hand, so the houses need not stand in the village and
    // one game serves the whole table.
    g.gui->ChangingLavoro = 1;
    g.gui->Casa = t.house;
    g.gui->SeguiVillagerApp = g.a->id;
    std::vector<const char*> want = t.jobs;
    want.push_back("Disoccupato");
    std::vector<DrawCmd> names;
    for (const DrawCmd& c : test::drawn_by(g.rt, [&] { g.gui->on_draw_overlay(); }))
      if (c.type == DrawCmd::Type::Text && c.y > line(4.5) && c.y < line(5)) names.push_back(c);
    // Must stop the test on a mismatch, since the loop below indexes `names` by the wanted count.
    ASSERT_EQ(names.size(), want.size()) << t.house;
    for (std::size_t k = 0; k < want.size(); ++k) {
      const bool last = k + 1 == want.size();
      const std::string job = want[k];
      const bool two = job == "Costruttore Navale" || job == "Costruttore Carri" || job == "Alleva Bestie" ||
                       job == "Accademia Maghi";
      // "Disoccupato" is drawn at 1.6 in each list; the other names are at 1.6 only in the academy
      // and the barracks, and at 1.7 elsewhere.
      const bool small = last || std::string(t.house) == "Accademia Maghi" || std::string(t.house) == "Caserma";
      const DrawCmd& c = names[k];
      EXPECT_EQ(c.text, job) << t.house;
      EXPECT_DOUBLE_EQ(c.x, xs[last ? 3 : k]) << t.house << " " << job;
      EXPECT_DOUBLE_EQ(c.y, line(two ? 4.65 : 4.75)) << t.house << " " << job;
      EXPECT_DOUBLE_EQ(c.xscale, small ? 1.6 : 1.7) << t.house << " " << job;
      EXPECT_DOUBLE_EQ(c.sep, two ? 40 : -1) << job;
      EXPECT_DOUBLE_EQ(c.wrap, two ? 200 : -1) << job;
    }
  }
}

// The barracks' four buttons, each answering 180 units either side of its
// point on line 4.9, over its painted plate, and not half a unit past.
TEST(JobAssignment, EachButtonAnswersToItsPlatesEnds) {
  const struct {
    const char* job;
    double x;
  } table[] = {{"Eroe", 1920 / 7.0}, {"Soldato", 1920 / 2.8}, {"Arciere", 1920 / 1.55}, {"Disoccupato", 1920 / 1.168}};
  for (const auto& t : table)
    for (double side : {-1.0, 1.0})
      for (double past : {0.5, -0.5}) {
        // A new game for each tap, because a hit closes the list and leaves a request on the
        // villager.
        JobListGame g;
        g.start(g.a);
        g.barracks();
        ASSERT_EQ(g.gui->ChangingLavoro, 1);
        const double y = g.gui->hh / 2 + 20 + 4.4 * g.gui->hh / 16;
        // Taps 180.5 units out for a miss and 179.5 for a hit. The plates stand over 400 units
        // apart, so a miss falls in a gap and never on the neighbour.
        g.tap_screen(t.x + side * (180 + past), y);
        const bool hit = past < 0;
        EXPECT_EQ(g.a->NewLavoro == t.job, hit) << t.job << " side " << side << " past " << past;
        EXPECT_EQ(g.gui->ChangingLavoro, hit ? 0 : 1) << t.job;
      }
}

// The two cancels, 102 about (100, the bars' painted line).
TEST(JobAssignment, TheCancelsAnswerWithinTheirRadius) {
  for (bool list : {false, true})
    for (double past : {0.5, -0.5}) {
      JobListGame g;
      g.start(g.a);
      if (list) g.smithy();
      const double cy = list ? g.prompt().job_list_cancel.y : g.prompt().cancel.y;
      // The right edge is at 100 + 102 = 202, so 201.5 must cancel and 202.5 must leave the step
      // open.
      g.tap_screen(100 + 102 + past, cy);
      EXPECT_EQ(g.idle(), past < 0) << (list ? "job list" : "house step") << " past " << past;
    }
}

}  // namespace
}  // namespace hm
