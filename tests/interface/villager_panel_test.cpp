/*
 * Drives the villager panel and the prompt bars through a running game and checks them from
 * outside: what the overlay draws, and what a tap changes in the selection, the villager and the
 * village's stocks. PanelGame adds the tools for both to the selection fixture, recording an
 * overlay draw to read its texts and sending taps to places on the panel. The tests write villager
 * and village fields directly, usually open the panel, and then draw or tap, so the state has to
 * be in place before that last step. Tables that tap build a new PanelGame for each case, because
 * a tap that lands leaves a changed selection or stock behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/gui_art.h"

#include "tests/interface/selection_fixture.h"
#include "tests/support/case_name.h"

namespace hm {
namespace {

using test::SelectionGame;

struct PanelGame : SelectionGame {
  // Draws the overlay anew on each call and collects its text commands in drawing order. A field
  // changed between two calls therefore shows in the second without the panel being reopened.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const DrawCmd& c : test::drawn_by(rt, [&] { gui->on_draw_overlay(); }))
      if (c.type == DrawCmd::Type::Text) out.push_back(c.text);
    return out;
  }
  // Compares whole strings: a drawn text that merely contains s does not count.
  bool shows(const std::string& s) {
    auto t = texts();
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  // A tap on one of the panel's rows, at its right end.
  void tap_row(int r) {
    const layout::VillagerPanel p = panel();
    tap_screen(p.row_right - 50, p.line(r + 0.2));
  }
  void tap_at(const layout::Circle& c) { tap_screen(c.x, c.y); }
};

// One age with the labels rows 4 and 5 must carry, and the names of the relatives a tap on them
// must select.
struct AgeCase {
  const char* name;
  double age;
  const char* row4;
  const char* row5;
  const char* follow4;  // who row 4 leads to
  const char* follow5;
};
void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }

class PanelRows : public ::testing::TestWithParam<AgeCase> {};

// Both cases give the villager a partner, a child, a mother and a father, so the age alone decides
// which pair is shown. The ages 20 and 21 are the two sides of the change: at 21 row 4 leads to
// Pia, at 20 to Rosa.
TEST_P(PanelRows, ShowAndFollowTheRelativesOfTheAge) {
  const AgeCase& c = GetParam();
  PanelGame g;
  g.g.Lingua = "it";
  villager* partner = g.villager_at(10, 10, "Contadino", "Pia");
  villager* child = g.villager_at(20, 10, "Contadino", "Nino");
  villager* mother = g.villager_at(30, 10, "Contadino", "Rosa");
  villager* father = g.villager_at(40, 10, "Contadino", "Gino");
  villager* a = g.a;
  a->Eta = c.age;
  // A relative is stored twice, as a name and as an instance id; both are set so that the row has
  // a name to show and someone to lead to.
  a->Partner = "Pia", a->PartnerId = partner->id;
  a->Figlio1 = "Nino", a->FiglioId = child->id;
  a->Madre = "Rosa", a->MadreId = mother->id;
  a->Padre = "Gino", a->PadreId = father->id;
  g.open_panel(a);
  EXPECT_TRUE(g.shows(c.row4));
  EXPECT_TRUE(g.shows(c.row5));
  EXPECT_TRUE(g.shows(c.follow4));
  g.tap_row(4);
  ASSERT_NE(g.gui->selected(), nullptr);
  EXPECT_EQ(g.gui->selected()->Nome.text(), c.follow4);
  EXPECT_EQ(g.gui->EspandiMenuVillager, 1);  // the panel stays open on the relative
  // Camera and panel keep their own copy of the followed id, and the two must agree after the
  // jump.
  EXPECT_EQ(g.cam->SeguiVillager, g.gui->SeguiVillager);
  // The tap on row 4 moved the selection to the relative, so it is put back before row 5 is tried;
  // otherwise the tap would act on the relative's own row 5.
  g.gui->set_selection(a->id);
  g.tap_row(5);
  EXPECT_EQ(g.gui->selected()->Nome.text(), c.follow5);
}

INSTANTIATE_TEST_SUITE_P(Age, PanelRows,
                         ::testing::Values(AgeCase{"at_21_partner_and_child", 21, "Partner", "Figlio", "Pia", "Nino"},
                                           AgeCase{"at_20_mother_and_father", 20, "Madre", "Padre", "Rosa", "Gino"}),
                         test::case_name<AgeCase>);

// Row 3 has two ways to lead to nobody. With an empty name the tap leaves the villager selected;
// with a name whose id finds no villager the selection is dropped.
TEST(VillagerPanel, AnEmptyRowGoesOnAndAGoneRelativeDropsTheSelection) {
  PanelGame g;
  g.open_panel(g.a);
  g.a->Amico = "";
  g.tap_row(3);
  EXPECT_EQ(g.gui->SeguiVillager, g.a->id);
  // A friend's name whose reference leads nowhere (he is gone).
  g.a->Amico = "Ezio";
  // An id no villager in this small game is expected to hold, so the lookup behind the name fails.
  g.a->AmicoId = 999999;
  g.tap_row(3);
  EXPECT_EQ(g.gui->SeguiVillager, NONE);
  EXPECT_EQ(g.gui->TapVillager, 0);  // panning works again at once
}

TEST(VillagerPanel, PassionIsHiddenUntilItsHouseStands) {
  struct Case {
    const char* passion;
    // Pointer to the village field that counts the house; nullptr marks a passion that waits for
    // no house.
    double village::*house;
  } cases[] = {{"Falegname", &village::CasaBoscaiolo}, {"Mago", &village::CasaAccademiaMaghi},
               {"Fabbro", &village::CasaFabbro}, {"Soldato", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passion);
    PanelGame g;
    g.g.Lingua = "en";
    g.a->Passione = c.passion;
    g.a->Sesso = "Maschio";
    g.open_panel(g.a);
    if (c.house) {
      // Written while the panel is open: the next draw has to read the village again, so 0 gives
      // the question marks and 1 removes them.
      g.v->*c.house = 0;
      EXPECT_TRUE(g.shows("???"));
      g.v->*c.house = 1;
    }
    EXPECT_FALSE(g.shows("???"));
  }
}

TEST(VillagerPanel, AWitchIsCalledSoInBothLanguages) {
  PanelGame g;
  g.b->Lavoro = "Mago";
  g.b->Passione = "Mago";
  g.v->CasaAccademiaMaghi = 1;
  g.open_panel(g.b);
  g.g.Lingua = "it";
  auto it = g.texts();
  // Two, because the word stands once for the job and once for the passion.
  EXPECT_EQ(std::count(it.begin(), it.end(), "Strega"), 2);
  // The language changes under the open panel, and the next draw must already follow it.
  g.g.Lingua = "en";
  auto en = g.texts();
  EXPECT_EQ(std::count(en.begin(), en.end(), "Witch"), 2);
}

// The wanted values serve as both the villager's new state and the amount taken from the store.
// The fisherman starts with 2 boats and 2 carts and wants 1 and 0, so he ends with Nave 1 and
// Carro 0 while the stores hold 1 and 2.
TEST(VillagerPanel, BoatAndCartFromTheStocks) {
  struct Case {
    const char* name;
    const char* job;
    double boats, carts;
    double want_boat, want_cart;  // after tapping both
  } cases[] = {
      {"fisherman gets a boat, no cart", "Pescatore", 2, 2, 1, 0},
      {"woodcutter gets both", "Boscaiolo", 1, 1, 1, 1},
      {"no boat in store", "Minatore", 0, 1, 0, 1},
      {"a carpenter gets neither", "Falegname", 1, 1, 0, 0},
      {"a soldier gets a boat", "Soldato", 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelGame g;
    g.a->Lavoro = c.job;
    g.v->QtyRisorsaNaviStorage = c.boats;
    g.v->QtyRisorsaCarriStorage = c.carts;
    g.open_panel(g.a);
    // Both controls are tapped in every case, including where nothing may be handed over, so a
    // refusal must leave villager and store as they were.
    g.tap_at(g.panel().boat.tap);
    g.tap_at(g.panel().cart.tap);
    EXPECT_EQ(g.a->Nave, c.want_boat);
    EXPECT_EQ(g.a->Carro, c.want_cart);
    EXPECT_EQ(g.v->QtyRisorsaNaviStorage, c.boats - c.want_boat);
    EXPECT_EQ(g.v->QtyRisorsaCarriStorage, c.carts - c.want_cart);
    // The boat's hit points are checked just where a boat was handed over; the other rows make no
    // claim about them.
    if (c.want_boat == 1) {
      EXPECT_EQ(g.a->HpNave, 10);
    }
    // A second boat is never handed to one who has one.
    g.tap_at(g.panel().boat.tap);
    // The fisherman's row gives this its force: one boat is still in store after his first, so the
    // unchanged count comes from his having one already and not from an empty store.
    EXPECT_EQ(g.v->QtyRisorsaNaviStorage, c.boats - c.want_boat);
    EXPECT_EQ(g.gui->EspandiMenuVillager, 1);  // boat and cart leave the panel open
  }
}

TEST(VillagerPanel, CloseDismissAndTheFlags) {
  {
    PanelGame g;  // close
    g.a->Lavoro = "Eroe";
    // The hero's dungeon prompt is already waiting when the panel opens, so closing has something
    // to end.
    g.gui->ChooseEroeTarget = 1;
    g.gui->EroeID = g.a->id;
    g.open_panel(g.a);
    g.tap_at(g.panel().close);
    EXPECT_EQ(g.gui->SeguiVillager, NONE);
    EXPECT_EQ(g.cam->SeguiVillager, NONE);
    EXPECT_EQ(g.gui->ChooseEroeTarget, 0);
  }
  {
    PanelGame g;  // dismiss keeps the villager as the dialog's subject
    g.open_panel(g.a);
    g.tap_at(g.panel().dismiss.tap);
    EXPECT_EQ(g.gui->UccidiVillager, 1);
    // The selection must outlive the tap, since the dialog that asks for confirmation needs to
    // know whom it is about. TapVillager is cleared all the same.
    EXPECT_EQ(g.gui->SeguiVillager, g.a->id);
    EXPECT_EQ(g.gui->TapVillager, 0);
  }
  {
    PanelGame g;  // no dismissal of a soldier whose hero is away
    villager* hero = g.villager_at(10, 10, "Eroe", "Ettore");
    // A nonzero target is what marks the hero as away; the soldier is tied to him through EroeID.
    hero->TargetDungeon = 1;
    g.a->Lavoro = "Soldato";
    g.a->EroeID = hero->id;
    g.open_panel(g.a);
    g.tap_at(g.panel().dismiss.tap);
    EXPECT_EQ(g.gui->UccidiVillager, 0);
    // The refused tap must not close the panel either.
    EXPECT_EQ(g.gui->EspandiMenuVillager, 1);
  }
  {
    PanelGame g;  // a soldier's flag with no hero anywhere
    g.a->Lavoro = "Arciere";
    g.open_panel(g.a);
    g.tap_at(g.panel().flag.tap);
    // With no hero to choose, the tap gives a message in place of a prompt that nobody could
    // answer.
    EXPECT_EQ(g.gui->ChooseSoldatiEroe, 0);
    EXPECT_FALSE(g.gui->ToastMessage.text().empty());
    // With a hero: the soldier prompt, holding him.
    villager* hero = g.villager_at(10, 10, "Eroe", "Ettore");
    // The hero is entered in the village's third hero field, so the same tap now has someone to
    // offer.
    g.g.Eroe3 = hero->id;
    g.open_panel(g.a);
    g.tap_at(g.panel().flag.tap);
    EXPECT_EQ(g.gui->ChooseSoldatiEroe, 1);
    // The soldier moves from SeguiVillager to SeguiVillagerApp: the selection is cleared for
    // choosing a hero, yet the prompt still knows which soldier it serves.
    EXPECT_EQ(g.gui->SeguiVillagerApp, g.a->id);
    EXPECT_EQ(g.gui->SeguiVillager, NONE);
  }
  {
    PanelGame g;  // a hero's flag: the dungeon prompt over the world view
    g.a->Lavoro = "Eroe";
    g.open_panel(g.a);
    g.tap_at(g.panel().flag.tap);
    EXPECT_EQ(g.gui->ChooseEroeTarget, 1);
    EXPECT_EQ(g.gui->EroeID, g.a->id);
    EXPECT_EQ(g.g.VillageVisible, 0);
  }
}

TEST(VillagerPanel, ALongNameShrinksByItsLength) {
  PanelGame g;
  // Renames the villager, redraws, and finds the name's draw command by its text to read the
  // horizontal scale.
  auto name_scale = [&](const char* name) {
    g.a->Nome = name;
    for (const DrawCmd& c : test::drawn_by(g.rt, [&] { g.gui->on_draw_overlay(); }))
      if (c.type == DrawCmd::Type::Text && c.text == name) return c.xscale;
    return 0.0;
  };
  g.open_panel(g.a);
  const double eight = name_scale("Ottavian"), nine = name_scale("Ottaviano");
  // The width allowed is that of 8.4 letters: nine letters are drawn at 8.4 / 9, about 0.933, of
  // the scale that eight letters get.
  EXPECT_DOUBLE_EQ(nine, eight * 8.4 / 9);
}

// The mood icon of spr_gui_icon by happiness: 6 below 30, 5 below 70, 4 from 70.
TEST(VillagerPanel, TheMoodIconByItsThresholds) {
  PanelGame g;
  g.open_panel(g.a);
  // The position tells the mood icon from other uses of the same sprite. It is compared exactly,
  // so it has to be computed by the same division as in the drawing.
  const double x = g.gui->ww / 1.11;
  const struct {
    double felicita;
    double icon;
  } table[] = {{0, 6}, {29.99, 6}, {30, 5}, {69.99, 5}, {70, 4}, {100, 4}};
  for (const auto& t : table) {
    g.a->Felicita = t.felicita;
    int found = 0;
    for (const DrawCmd& c : test::drawn_by(g.rt, [&] { g.gui->on_draw_overlay(); }))
      if (c.type == DrawCmd::Type::Sprite && c.sprite == assets::spr_gui_icon && c.x == x) {
        ++found;
        EXPECT_EQ(c.image, t.icon) << t.felicita;
      }
    // Guards the check inside the loop, which would pass unnoticed if no icon were drawn at this
    // place, and also rejects a second one.
    EXPECT_EQ(found, 1) << t.felicita;
  }
}

// A passion shows once the house its job works in stands, "???" before; the
// three fighters of the barracks always show.
TEST(VillagerPanel, EachPassionWaitsForItsOwnHouse) {
  const struct {
    const char* passion;
    double village::*house;  // nullptr: always shown
  } table[] = {
      {"Contadino", &village::CasaContadino},
      {"Allevatore", &village::CasaAllevatore},
      {"Boscaiolo", &village::CasaBoscaiolo},
      {"Falegname", &village::CasaBoscaiolo},
      {"Minatore", &village::CasaMinatore},
      {"Operaio", &village::CasaMinatore},
      {"Pescatore", &village::CasaPescatore},
      {"Pescivendolo", &village::CasaPescatore},
      {"Accademia Maghi", &village::CasaAccademiaMaghi},
      {"Mago", &village::CasaAccademiaMaghi},
      {"Fabbro", &village::CasaFabbro},
      {"Muratore", &village::CasaMuratore},
      {"Costruttore Navale", &village::CasaCostruttoreNavale},
      {"Costruttore Carri", &village::CasaCostruttoreCarri},
      {"Panettiere", &village::CasaPanettiere},
      {"Fioraio", &village::CasaFioraio},
      {"Apicoltore", &village::CasaApicoltore},
      {"Alleva Bestie", &village::CasaAllevaBestie},
      {"Armaiolo", &village::CasaArmaiolo},
      {"Eroe", nullptr},
      {"Soldato", nullptr},
      {"Arciere", nullptr},
  };
  PanelGame g;
  g.g.Lingua = "it";
  // The job is drawn as text too, so it must differ from every passion in the table; otherwise
  // shows() could find the job's word and take it for the passion.
  g.a->Lavoro = "Disoccupato";
  g.open_panel(g.a);
  // Sets all the houses of the table to one state, skipping the fighters' null pointers, which
  // must not be dereferenced.
  auto built = [&](bool all) {
    for (const auto& t : table)
      if (t.house) g.v->*t.house = all ? 1 : 0;
  };
  for (const auto& t : table) {
    g.a->Passione = t.passion;
    // Clears the house left standing by the previous row, so that no passion profits from
    // another's.
    built(false);
    EXPECT_EQ(g.shows("???"), t.house != nullptr) << t.passion << ", no house";
    EXPECT_EQ(g.shows(t.passion), t.house == nullptr) << t.passion << ", no house";
    if (!t.house) continue;
    g.v->*t.house = 1;  // its own house alone
    EXPECT_FALSE(g.shows("???")) << t.passion;
    EXPECT_TRUE(g.shows(t.passion)) << t.passion;
  }
  built(true);
}

// The panel's controls, each tapped on its last unit and just past it: the
// circles of close, dismiss, "Cambia Lavoro", the flag, boat and cart, and
// the relatives' rows, hit by the 10 x 10 square about the tap.
TEST(VillagerPanel, EachControlAnswersToItsEdge) {
  const double ww = 1920;
  enum Control { kClose, kDismiss, kChangeJob, kFlag, kBoat, kCart, kFriendRow };
  const struct {
    const char* name;
    Control control;
    double x, q;      // the centre: x, and the panel line (nan: hh / 2 - 40)
    double r;
    double dx, dy;    // the way out
  } table[] = {
      {"close, left", kClose, 100, NAN, 102, -1, 0},
      {"close, above", kClose, 100, NAN, 102, 0, -1},
      {"dismiss, right", kDismiss, ww - 100, NAN, 102, 1, 0},
      {"dismiss, above", kDismiss, ww - 100, NAN, 102, 0, -1},
      {"change job, left", kChangeJob, ww / 7.7, 6.4, 136, -1, 0},
      {"change job, below", kChangeJob, ww / 7.7, 6.4, 136, 0, 1},
      {"flag, below", kFlag, ww / 2.75, 6.45, 136, 0, 1},
      {"flag, above", kFlag, ww / 2.75, 6.45, 136, 0, -1},
      {"boat, below", kBoat, ww / 1.57, 6.45, 136, 0, 1},
      {"boat, above", kBoat, ww / 1.57, 6.45, 136, 0, -1},
      {"cart, right", kCart, ww / 1.11, 6.4, 136, 1, 0},
      {"cart, below", kCart, ww / 1.11, 6.4, 136, 0, 1},
  };
  for (const auto& t : table) {
    // Half a unit outside the radius, then half a unit inside. For "close, left" that is x 100 -
    // 102.5 = -2.5, which must miss, and 100 - 101.5 = -1.5, which must hit.
    for (double past : {0.5, -0.5}) {
      PanelGame g;
      villager* friend_ = g.b;
      villager* hero = g.villager_at(10, 10, "Eroe", "Ettore");
      g.g.Eroe1 = hero->id;
      // The flag needs a soldier, while a woodcutter may have both boat and cart, so this one job
      // serves the remaining controls.
      g.a->Lavoro = t.control == kFlag ? "Soldato" : "Boscaiolo";
      g.a->Amico = friend_->Nome;
      g.a->AmicoId = friend_->id;
      // One of each in store, or a tap inside the circle would hand over nothing and look like a
      // miss.
      g.v->QtyRisorsaNaviStorage = g.v->QtyRisorsaCarriStorage = 1;
      g.open_panel(g.a);
      const double hh = g.gui->hh;
      const double line = [&] {
        return std::isnan(t.q) ? hh / 2 - 40 : hh / 2 + 20 + (t.q - 0.5) * hh / 16;
      }();
      const double len = std::hypot(t.dx, t.dy), d = t.r + past;
      g.tap_screen(t.x + t.dx / len * d, line + t.dy / len * d);
      const bool hit = past < 0;
      const std::string where = std::string(t.name) + (hit ? ", last unit" : ", just past");
      // Comparing the outcome with hit tests both directions at once: the inner tap must act and
      // the outer one must not.
      switch (t.control) {
        case kClose: EXPECT_EQ(g.gui->SeguiVillager == NONE, hit) << where; break;
        case kDismiss: EXPECT_EQ(g.gui->UccidiVillager == 1, hit) << where; break;
        case kChangeJob: EXPECT_EQ(g.gui->ChangeLavoro == 1, hit) << where; break;
        case kFlag: EXPECT_EQ(g.gui->ChooseSoldatiEroe == 1, hit) << where; break;
        case kBoat: EXPECT_EQ(g.a->Nave == 1, hit) << where; break;
        case kCart: EXPECT_EQ(g.a->Carro == 1, hit) << where; break;
        default: break;
      }
    }
  }
}

// Row 3 answers in the rectangle from x ww - 700 to ww - 100 and from line
// 2.9 to line 3.5, to a tap whose 10 x 10 square overlaps it.
TEST(VillagerPanel, TheFriendsRowAnswersToItsRectanglesEdges) {
  const double ww = 1920;
  // Built just to learn hh, which the table needs before any of its own games exist.
  PanelGame probe;
  const double hh = probe.gui->hh;
  auto line = [&](double q) { return hh / 2 + 20 + (q - 0.5) * hh / 16; };
  const double mid = line(3.2);
  // The tap's square reaches 5 units each way and touching counts. A tap at x 1215 reaches 1220,
  // the left edge ww - 700, and hits; at 1214.5 it ends at 1219.5 and misses.
  const struct {
    const char* name;
    double x, y;
    bool hit;
  } table[] = {
      {"left edge", ww - 700 - 5, mid, true},       {"left, past", ww - 700 - 5.5, mid, false},
      {"right edge", ww - 100 + 5, mid, true},      {"right, past", ww - 100 + 5.5, mid, false},
      {"top edge", ww - 400, line(2.9) - 5, true},  {"top, past", ww - 400, line(2.9) - 5.5, false},
      {"bottom edge", ww - 400, line(3.5) + 5, true}, {"bottom, past", ww - 400, line(3.5) + 5.5, false},
  };
  for (const auto& t : table) {
    PanelGame g;
    g.a->Amico = g.b->Nome;
    g.a->AmicoId = g.b->id;
    g.open_panel(g.a);
    g.tap_screen(t.x, t.y);
    EXPECT_EQ(g.gui->SeguiVillager == g.b->id, t.hit) << t.name;
  }
}

// The prompt bars: which shows while which choice waits, with its title and
// instruction at (ww / 4, line 6) and (ww / 1.33, line 6).
TEST(VillagerPanel, EachPromptShowsItsBar) {
  const struct {
    const char* name;
    // Selects the case of the switch below that puts the game into the waiting state.
    int prompt;  // 0 beast, 1 dungeon, 2 soldier, 3 job change's house, 4 its job
    bool panel_open;
    const char* title;
    const char* instruction;
    bool shown;
  } table[] = {
      {"beast", 0, false, "Seleziona un Eroe", "(Tap su un Eroe)", true},
      {"beast under an open panel", 0, true, "Seleziona un Eroe", "(Tap su un Eroe)", false},
      {"dungeon", 1, false, "Seleziona un Dungeon da Esplorare", "(Tap su un Dungeon)", true},
      {"soldier", 2, false, "Seleziona un Eroe", "(Tap su un Eroe)", true},
      {"house", 3, false, "Scegli un nuovo Lavoro", "(Tap su una Casa)", true},
      {"job", 4, false, "Scegli un nuovo Lavoro", "(Tap sul nuovo Lavoro)", true},
  };
  for (const auto& t : table) {
    PanelGame g;
    g.g.Lingua = "it";
    if (t.panel_open) g.open_panel(g.b);
    // Sets the fields each prompt waits on directly, without the taps that lead there, so a
    // failure points at the drawing.
    switch (t.prompt) {
      case 0: g.gui->AssegnaBestia = "Bestia 1"; break;
      case 1: g.a->Lavoro = "Eroe", g.gui->ChooseEroeTarget = 1, g.gui->EroeID = g.a->id; break;
      case 2: g.gui->ChooseSoldatiEroe = 1, g.gui->SeguiVillagerApp = g.a->id; break;
      case 3: g.gui->ChangeLavoro = 1, g.gui->SeguiVillagerApp = g.a->id; break;
      default: g.gui->ChangingLavoro = 1, g.gui->Casa = "Fabbro", g.gui->SeguiVillagerApp = g.a->id; break;
    }
    const double y = g.gui->hh / 2 + 20 + 5.5 * g.gui->hh / 16;
    bool title = false, instruction = false;
    for (const DrawCmd& c : test::drawn_by(g.rt, [&] { g.gui->on_draw_overlay(); })) {
      if (c.type != DrawCmd::Type::Text) continue;
      if (c.text == t.title) title = c.x == 1920 / 4.0 && c.y == y;
      if (c.text == t.instruction) instruction = c.x == 1920 / 1.33 && c.y == y;
      // Other texts of the overlay have their own style and are left out of the checks that
      // follow.
      if (c.text != t.title && c.text != t.instruction) continue;
      EXPECT_DOUBLE_EQ(c.xscale, 1.25 * 1.7) << t.name;
      EXPECT_DOUBLE_EQ(c.wrap, 350) << t.name;
      EXPECT_DOUBLE_EQ(c.sep, 50) << t.name;
    }
    // Both flags are true just when the text was drawn at its exact place, so under an open panel
    // neither may be found.
    EXPECT_EQ(title, t.shown) << t.name;
    EXPECT_EQ(instruction, t.shown) << t.name;
  }
}

// The prompts' cancels: 102 about x 100 (the beast's about x 80) on the bars'
// painted line.
TEST(VillagerPanel, ThePromptCancelsAnswerWithinTheirRadius) {
  for (int prompt = 0; prompt < 3; ++prompt)
    for (double past : {0.5, -0.5}) {
      PanelGame g;
      // The beast's cancel is centred 20 units further left than the other two, while all three
      // share the same y.
      const double cx = prompt == 0 ? 80 : 100, cy = g.prompt().cancel.y;
      if (prompt == 0) g.gui->AssegnaBestia = "Bestia 1";
      if (prompt == 1) g.a->Lavoro = "Eroe", g.gui->ChooseEroeTarget = 1, g.gui->EroeID = g.a->id;
      if (prompt == 2) g.gui->ChooseSoldatiEroe = 1, g.gui->SeguiVillagerApp = g.b->id;
      // The tap lands 102.5 units above the centre, which must miss, or 101.5 units above it,
      // which must cancel.
      g.tap_screen(cx, cy - 102 - past);  // straight up
      // Each prompt keeps its waiting state in a different field; the beast's is a name that
      // becomes none once cancelled.
      const bool open = prompt == 0 ? !g.gui->AssegnaBestia.is_none()
                        : prompt == 1 ? g.gui->ChooseEroeTarget == 1
                                      : g.gui->ChooseSoldatiEroe == 1;
      EXPECT_EQ(open, past > 0) << "prompt " << prompt << " past " << past;
    }
}

// Asking to dismiss a hero ends his waiting dungeon prompt, as closing does.
TEST(VillagerPanel, DismissingAHeroEndsHisDungeonPrompt) {
  PanelGame g;
  g.a->Lavoro = "Eroe";
  g.gui->ChooseEroeTarget = 1;
  g.gui->EroeID = g.a->id;
  g.open_panel(g.a);
  g.tap_at(g.panel().dismiss.tap);
  EXPECT_EQ(g.gui->UccidiVillager, 1);
  // The same tap that opens the dialog must clear this, or the game would go on asking for a
  // dungeon on behalf of the hero being dismissed.
  EXPECT_EQ(g.gui->ChooseEroeTarget, 0);
}

}  // namespace
}  // namespace hm
