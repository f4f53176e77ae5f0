#include <gtest/gtest.h>

#include <algorithm>

#include "tests/interface/selection_fixture.h"
#include "tests/support/case_name.h"

namespace hm {
namespace {

using test::SelectionGame;

struct PanelGame : SelectionGame {
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const DrawCmd& c : test::drawn_by(rt, [&] { gui->on_draw_overlay(); }))
      if (c.type == DrawCmd::Type::Text) out.push_back(c.text);
    return out;
  }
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
  EXPECT_EQ(g.cam->SeguiVillager, g.gui->SeguiVillager);
  g.gui->set_selection(a->id);
  g.tap_row(5);
  EXPECT_EQ(g.gui->selected()->Nome.text(), c.follow5);
}

INSTANTIATE_TEST_SUITE_P(Age, PanelRows,
                         ::testing::Values(AgeCase{"at_21_partner_and_child", 21, "Partner", "Figlio", "Pia", "Nino"},
                                           AgeCase{"at_20_mother_and_father", 20, "Madre", "Padre", "Rosa", "Gino"}),
                         test::case_name<AgeCase>);

TEST(VillagerPanel, AnEmptyRowGoesOnAndAGoneRelativeDropsTheSelection) {
  PanelGame g;
  g.open_panel(g.a);
  g.a->Amico = "";
  g.tap_row(3);
  EXPECT_EQ(g.gui->SeguiVillager, g.a->id);
  // A friend's name whose reference leads nowhere (he is gone).
  g.a->Amico = "Ezio";
  g.a->AmicoId = 999999;
  g.tap_row(3);
  EXPECT_EQ(g.gui->SeguiVillager, NONE);
  EXPECT_EQ(g.gui->TapVillager, 0);  // panning works again at once
}

TEST(VillagerPanel, PassionIsHiddenUntilItsHouseStands) {
  struct Case {
    const char* passion;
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
  EXPECT_EQ(std::count(it.begin(), it.end(), "Strega"), 2);
  g.g.Lingua = "en";
  auto en = g.texts();
  EXPECT_EQ(std::count(en.begin(), en.end(), "Witch"), 2);
}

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
    g.tap_at(g.panel().boat.tap);
    g.tap_at(g.panel().cart.tap);
    EXPECT_EQ(g.a->Nave, c.want_boat);
    EXPECT_EQ(g.a->Carro, c.want_cart);
    EXPECT_EQ(g.v->QtyRisorsaNaviStorage, c.boats - c.want_boat);
    EXPECT_EQ(g.v->QtyRisorsaCarriStorage, c.carts - c.want_cart);
    if (c.want_boat == 1) {
      EXPECT_EQ(g.a->HpNave, 10);
    }
    // A second boat is never handed to one who has one.
    g.tap_at(g.panel().boat.tap);
    EXPECT_EQ(g.v->QtyRisorsaNaviStorage, c.boats - c.want_boat);
    EXPECT_EQ(g.gui->EspandiMenuVillager, 1);  // boat and cart leave the panel open
  }
}

TEST(VillagerPanel, CloseDismissAndTheFlags) {
  {
    PanelGame g;  // close
    g.a->Lavoro = "Eroe";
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
    EXPECT_EQ(g.gui->SeguiVillager, g.a->id);
    EXPECT_EQ(g.gui->TapVillager, 0);
  }
  {
    PanelGame g;  // no dismissal of a soldier whose hero is away
    villager* hero = g.villager_at(10, 10, "Eroe", "Ettore");
    hero->TargetDungeon = 1;
    g.a->Lavoro = "Soldato";
    g.a->EroeID = hero->id;
    g.open_panel(g.a);
    g.tap_at(g.panel().dismiss.tap);
    EXPECT_EQ(g.gui->UccidiVillager, 0);
    EXPECT_EQ(g.gui->EspandiMenuVillager, 1);
  }
  {
    PanelGame g;  // a soldier's flag with no hero anywhere
    g.a->Lavoro = "Arciere";
    g.open_panel(g.a);
    g.tap_at(g.panel().flag.tap);
    EXPECT_EQ(g.gui->ChooseSoldatiEroe, 0);
    EXPECT_FALSE(g.gui->ToastMessage.text().empty());
    // With a hero: the soldier prompt, holding him.
    villager* hero = g.villager_at(10, 10, "Eroe", "Ettore");
    g.g.Eroe3 = hero->id;
    g.open_panel(g.a);
    g.tap_at(g.panel().flag.tap);
    EXPECT_EQ(g.gui->ChooseSoldatiEroe, 1);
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
  auto name_scale = [&](const char* name) {
    g.a->Nome = name;
    for (const DrawCmd& c : test::drawn_by(g.rt, [&] { g.gui->on_draw_overlay(); }))
      if (c.type == DrawCmd::Type::Text && c.text == name) return c.xscale;
    return 0.0;
  };
  g.open_panel(g.a);
  const double eight = name_scale("Ottavian"), nine = name_scale("Ottaviano");
  EXPECT_DOUBLE_EQ(nine, eight * 8.4 / 9);
}

}  // namespace
}  // namespace hm
