/*
 * Sends one tap into a prepared game and checks which step of the tap cascade answers it and
 * whether later steps still see it. Each table row supplies a state, a tap and an expectation,
 * which run in that order on a game of their own. Many rows put a villager or a house under the
 * tapped control: if the control ends the tap, what lies beneath must stay untouched, and if it
 * lets the tap through, the thing beneath answers. Two further tests tap in the start room, where
 * the game room's controls must stay silent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "interface/fade.h"
#include "world/dungeon.h"
#include "tests/interface/selection_fixture.h"
#include "tests/support/case_name.h"

namespace hm {
namespace {

using test::SelectionGame;
using Fn = std::function<void(SelectionGame&)>;

// One tap in one state, and what holds after it. Each case shows where the
// tap stops in the cascade, or that it goes on to a later step.
struct CascadeCase {
  // The leading numbers are the cascade steps the row is about. GoogleTest needs parameter names
  // that are unique and made of letters, digits and underscores.
  const char* name;
  // May tap as well, for instance to open a panel first; the tap under test is the one that
  // follows.
  Fn state;
  Fn tap;
  Fn expect;
};

// Stands in for a row without preparation, because calling an empty std::function throws.
void nothing(SelectionGame&) {}
void tap_a(SelectionGame& g) { g.tap_on(g.a); }
// A complete pick shows in the interface and in the camera, which must follow the same villager.
void a_selected_and_open(SelectionGame& g) {
  EXPECT_EQ(g.gui->SeguiVillager, g.a->id);
  EXPECT_EQ(g.gui->EspandiMenuVillager, 1);
  EXPECT_EQ(g.gui->TapVillager, 1);
  EXPECT_EQ(g.cam->SeguiVillager, g.a->id);
}
// Says nothing of how it came about: a villager who was never picked and one picked and then
// dropped within the same tap both pass.
void nobody_selected(SelectionGame& g) {
  EXPECT_EQ(g.gui->SeguiVillager, NONE);
  EXPECT_EQ(g.gui->EspandiMenuVillager, 0);
}
// Aims one tap at a control on the screen and at Aldo in the room. If the control ends the tap he
// stays unselected; if it passes, he is picked. The position comes as a function because the table
// is built before any game exists, and it is worked out after the row's state has run.
Fn tap_a_at_element(std::function<layout::Circle(SelectionGame&)> c) {
  return [=](SelectionGame& g) {
    layout::Circle k = c(g);
    g.tap_on(g.a, k.x, k.y);
  };
}
// A tap on the house's tap point, at a free point of the screen.
void tap_house(SelectionGame& g) {
  // Neither villager of the fixture is near: they stand 200 and 100 to the left of this point and
  // 80 above it.
  g.tap(SelectionGame::kFreeX, SelectionGame::kFreeY, g.v->CasaFabbroX, g.v->CasaFabbroY);
}

// Aldo made a hero standing on the smithy's tap point: a tap on him that
// goes on past the steps that answer it would open the smithy too.
villager* hero_on_the_house(SelectionGame& g) {
  g.a->Lavoro = "Eroe";
  g.a->x = g.v->CasaFabbroX;
  // tap_on aims 10 above a villager's y, so standing 10 below the house point makes the tap land
  // exactly on it.
  g.a->y = g.v->CasaFabbroY + 10;
  return g.a;
}
// A soldier held by the soldier prompt.
void soldier_waits(SelectionGame& g) {
  villager* s = g.villager_at(g.v->XStart + 400, g.v->YStart + 120, "Soldato", "Sandro");
  g.gui->ChooseSoldatiEroe = 1;
  // The same field holds the villager whose job is being changed, so what it means depends on
  // which prompt flag is set.
  g.gui->SeguiVillagerApp = s->id;
}
// Null once the field no longer leads to a living villager, which is how a row sees that the
// soldier has been handed over.
villager* held_soldier(SelectionGame& g) { return g.rt.get<villager>(g.gui->SeguiVillagerApp); }
// Beast slot 1 holds a beast the house panel's button chose.
void beast_waits(SelectionGame& g) {
  g.v->Bestia1 = "Ryno";
  g.v->Bestia1Spr = 29;
  // Names the slot, not the beast: a hero who is given it must end up with the slot's "Ryno".
  g.gui->AssegnaBestia = "Bestia 1";
}
// Bruna, a hero, waits for a dungeon site.
void expedition_waits(SelectionGame& g) {
  // Bruna waits while Aldo remains the one tapped, so a row can tell the waiting hero from the
  // hero under the tap.
  g.b->Lavoro = "Eroe";
  g.gui->ChooseEroeTarget = 1;
  g.gui->EroeID = g.b->id;
}

// Rows do not depend on one another or on their order. A name with several numbers follows one tap
// through several steps.
const CascadeCase kCases[] = {
    {"01_offline_ignores_every_tap", [](SelectionGame& g) { g.rt.set_frame_rate(1); },
     tap_a_at_element([](SelectionGame& g) { return g.screen().gear.tap; }),
     [](SelectionGame& g) {
       // Both checks are needed, since the gear and Aldo lie under the same tap and neither may
       // answer.
       EXPECT_EQ(g.gui->EspandiMenu, 0);
       nobody_selected(g);
     }},
    {"02_tutorial_takes_the_tap", [](SelectionGame& g) { g.gui->ShowTutorial = 1; },
     tap_a_at_element([](SelectionGame& g) { return g.screen().gear.tap; }),
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->EspandiMenu, 0);
       nobody_selected(g);
     }},
    {"03_resource_bar_expands_and_ends", [](SelectionGame& g) { g.gui->EspandiIconeRisorse = 0; },
     tap_a_at_element([](SelectionGame& g) { return g.screen().expand_resources; }),
     [](SelectionGame& g) {
       // The bar starts expanded, as the next row relies on, so this row had to collapse it first.
       EXPECT_EQ(g.gui->EspandiIconeRisorse, 1);
       nobody_selected(g);
     }},
    {"04_resource_bar_collapses_and_ends", nothing,
     tap_a_at_element([](SelectionGame& g) { return g.screen().collapse_resources; }),
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->EspandiIconeRisorse, 0);
       nobody_selected(g);
     }},
    {"05_gear_over_an_open_panel", [](SelectionGame& g) {
       g.open_panel(g.a);
       // The toast is there to show that the gear also clears the message on display.
       g.gui->toast("Lavoro Assegnato");
     },
     tap_a_at_element([](SelectionGame& g) { return g.screen().gear.tap; }),
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->EspandiMenu, 1);
       EXPECT_EQ(g.gui->ToastMessage.text(), "");
     }},
    {"06_open_menu_takes_the_tap", [](SelectionGame& g) { g.gui->EspandiMenu = 1; }, tap_a, nobody_selected},
    {"11_help_panel_takes_the_tap", [](SelectionGame& g) { g.gui->ConfermaAssistenza = 1; }, tap_a,
     nobody_selected},
    {"14_sundial_ends", nothing,
     tap_a_at_element([](SelectionGame& g) { return g.screen().sundial; }), nobody_selected},
    {"14_sundial_passes_while_the_selection_is_in_a_dungeon", [](SelectionGame& g) {
       // Bruna is selected beforehand so that the outcome can be seen: had the sundial ended the
       // tap, she would still be selected.
       g.gui->SeguiVillager = g.b->id;
       g.b->InsideDungeon = 1;
     },
     tap_a_at_element([](SelectionGame& g) { return g.screen().sundial; }),
     // Step 22 drops b, then the cascade ends with nothing picked (b was selected).
     nobody_selected},
    {"15_view_toggle_ends", nothing,
     tap_a_at_element([](SelectionGame& g) { return g.screen().view_toggle.tap; }),
     [](SelectionGame& g) {
       EXPECT_EQ(g.g.VillageVisible, 0);
       nobody_selected(g);
     }},
    {"15_view_toggle_does_not_answer_over_a_panel", [](SelectionGame& g) { g.open_panel(g.a); },
     tap_a_at_element([](SelectionGame& g) { return g.screen().view_toggle.tap; }),
     [](SelectionGame& g) {
       // The toggle is refused because of the open panel, and the same tap leaves that panel as it
       // was.
       EXPECT_EQ(g.g.VillageVisible, 1);
       a_selected_and_open(g);
     }},
    {"15_view_toggle_does_not_answer_over_the_house_panel", [](SelectionGame& g) {
       tap_house(g);
       // A failed ASSERT leaves only this lambda; the tap and the expectations would still run
       // after it.
       ASSERT_EQ(g.gui->EspandiMenuCase, 1);
     },
     tap_a_at_element([](SelectionGame& g) { return g.screen().view_toggle.tap; }),
     [](SelectionGame& g) { EXPECT_EQ(g.g.VillageVisible, 1); }},
    {"16_hire_goes_on_to_the_pick", [](SelectionGame& g) { g.v->QtyRisorsaFrumentoStorage = 100; },
     tap_a_at_element([](SelectionGame& g) { return g.screen().hire; }), a_selected_and_open},
    {"17_dismiss_dialog_takes_the_tap", [](SelectionGame& g) { g.gui->UccidiVillager = 1; }, tap_a,
     nobody_selected},
    {"18_heroes_button_ends", nothing,
     tap_a_at_element([](SelectionGame& g) { return g.screen().heroes[0]; }),
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->EspandiMenuEroe, 1);
       nobody_selected(g);
     }},
    {"18_heroes_button_is_off_during_a_job_change", [](SelectionGame& g) {
       // Bruna is the one changing jobs, so Aldo under the button is free to be picked if the tap
       // were wrongly let through to that step.
       g.gui->ChangeLavoro = 1;
       g.gui->SeguiVillagerApp = g.b->id;
     },
     tap_a_at_element([](SelectionGame& g) { return g.screen().heroes[0]; }),
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->EspandiMenuEroe, 0);
       nobody_selected(g);  // and no pick during the house step
     }},
    {"19_20_a_tap_on_a_villager_opens_his_panel", nothing, tap_a, a_selected_and_open},
    {"20_the_opening_tap_triggers_no_control", nothing,
     tap_a_at_element([](SelectionGame& g) { return g.panel().dismiss.tap; }),
     [](SelectionGame& g) {
       a_selected_and_open(g);
       // The dismiss button's place is computed while the panel is still closed. The tap that
       // opens the panel must not also press the button that then appears under it.
       EXPECT_EQ(g.gui->UccidiVillager, 0);
     }},
    {"20_an_open_panel_keeps_its_villager", [](SelectionGame& g) { g.open_panel(g.a); },
     [](SelectionGame& g) { g.tap_on(g.b); }, a_selected_and_open},
    {"19_a_gone_selection_counts_as_none", [](SelectionGame& g) {
       villager* gone = g.villager_at(0, 0, "Contadino", "Ugo");
       // The id is not NONE but leads to nobody, so a pick that only compared it with NONE would
       // refuse Aldo.
       g.gui->SeguiVillager = gone->id;
       g.rt.destroy(gone);
       g.gui->TapVillager = 0;
     },
     tap_a, a_selected_and_open},
    {"22_a_sleeper_is_picked_and_dropped", [](SelectionGame& g) { g.a->Sleep = 1; }, tap_a,
     nobody_selected},
    {"20_a_sleeping_hero_opens_his_panel", [](SelectionGame& g) {
       g.a->Sleep = 1;
       // Being a hero makes the difference: in the row before, a sleeping farmer is dropped again.
       g.a->Lavoro = "Eroe";
     },
     tap_a, a_selected_and_open},
    {"22_outside_the_area_on_view_is_dropped", [](SelectionGame& g) { g.a->InsideVillage = 0; }, tap_a,
     nobody_selected},
    {"22_32_35_a_dropped_sleeper_on_a_house_opens_the_house", [](SelectionGame& g) {
       // Asleep and not a hero, he is picked and dropped, and the tap goes on to the house beneath
       // him.
       g.a->Sleep = 1;
       g.a->x = g.v->CasaFabbroX;
       g.a->y = g.v->CasaFabbroY + 10;
     },
     tap_a,
     [](SelectionGame& g) {
       nobody_selected(g);
       EXPECT_EQ(g.gui->Casa.text(), "Fabbro");
       EXPECT_EQ(g.gui->EspandiMenuCase, 1);
     }},
    {"24_dungeon_prompt_cancel", [](SelectionGame& g) { g.gui->ChooseEroeTarget = 1; g.gui->EroeID = g.b->id; },
     [](SelectionGame& g) { g.tap_screen(g.prompt().cancel.x, g.prompt().cancel.y); },
     [](SelectionGame& g) { EXPECT_EQ(g.gui->ChooseEroeTarget, 0); }},
    {"25_dungeon_prompt_lets_a_panel_open", [](SelectionGame& g) { g.gui->ChooseEroeTarget = 1; g.gui->EroeID = g.b->id; },
     tap_a,
     [](SelectionGame& g) {
       a_selected_and_open(g);
       // Opening a panel does not use up the prompt; the dungeon is still to be chosen.
       EXPECT_EQ(g.gui->ChooseEroeTarget, 1);
     }},
    {"26_soldier_prompt_cancel", [](SelectionGame& g) {
       g.gui->ChooseSoldatiEroe = 1;
       g.gui->SeguiVillagerApp = g.b->id;
     },
     tap_a_at_element([](SelectionGame& g) { return g.prompt().cancel; }),
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->ChooseSoldatiEroe, 0);
       EXPECT_EQ(g.gui->SeguiVillagerApp, NONE);
       nobody_selected(g);
     }},
    {"26_27_soldier_prompt_keeps_the_candidate", [](SelectionGame& g) {
       g.gui->ChooseSoldatiEroe = 1;
       g.gui->SeguiVillagerApp = g.b->id;
     },
     tap_a,
     [](SelectionGame& g) {
       // Picked, neither opened nor dropped: a hero would now be answered.
       EXPECT_EQ(g.gui->SeguiVillager, g.a->id);
       EXPECT_EQ(g.gui->EspandiMenuVillager, 0);
       EXPECT_EQ(g.gui->ChooseSoldatiEroe, 1);
     }},
    {"28_beast_prompt_cancel", [](SelectionGame& g) { g.gui->AssegnaBestia = "Bestia 1"; },
     tap_a_at_element([](SelectionGame& g) { return g.prompt().beast_cancel; }),
     [](SelectionGame& g) {
       EXPECT_TRUE(g.gui->AssegnaBestia.is_none());
       nobody_selected(g);
     }},
    {"28_beast_cancel_is_dead_under_an_open_house_panel", [](SelectionGame& g) {
       g.gui->AssegnaBestia = "Bestia 1";
       g.gui->Casa = "Fabbro";
       g.gui->EspandiMenuCase = 1;
     },
     tap_a_at_element([](SelectionGame& g) { return g.prompt().beast_cancel; }),
     [](SelectionGame& g) { EXPECT_TRUE(g.gui->AssegnaBestia == "Bestia 1"); }},
    {"16_17_the_hire_button_works_under_the_dismiss_dialog", [](SelectionGame& g) {
       g.v->QtyRisorsaFrumentoStorage = 100;
       // Two taps are needed, as the one that opens the panel triggers none of its controls.
       g.open_panel(g.a);
       g.tap_screen(g.panel().dismiss.tap.x, g.panel().dismiss.tap.y);
       ASSERT_EQ(g.gui->UccidiVillager, 1);
     },
     tap_a_at_element([](SelectionGame& g) { return g.screen().hire; }),
     [](SelectionGame& g) {
       // One hire costs 25 wheat, 100 - 25 = 75, so the button did answer although the dialog was
       // up.
       EXPECT_EQ(g.v->QtyRisorsaFrumentoStorage, 75);
       EXPECT_EQ(g.gui->UccidiVillager, 1);
       EXPECT_EQ(g.gui->SeguiVillager, g.a->id);  // still the dialog's subject
     }},
    {"17_the_dismiss_dialog_takes_the_heroes_button", [](SelectionGame& g) {
       g.open_panel(g.a);
       g.tap_screen(g.panel().dismiss.tap.x, g.panel().dismiss.tap.y);
       ASSERT_EQ(g.gui->UccidiVillager, 1);
     },
     tap_a_at_element([](SelectionGame& g) { return g.screen().heroes[0]; }),
     [](SelectionGame& g) {
       // Unlike the hire button, this one comes after the dialog in the cascade, so the dialog
       // takes its tap.
       EXPECT_EQ(g.gui->EspandiMenuEroe, 0);
       EXPECT_EQ(g.gui->UccidiVillager, 1);
     }},
    {"24_the_dungeon_cancel_beats_a_site_under_it", expedition_waits,
     [](SelectionGame& g) {
       const dungeon* d = g.rt.first<dungeon>();
       ASSERT_NE(d, nullptr);
       // The screen point is the cancel button and the room point a real dungeon, so both could
       // answer; only the cancel may.
       g.tap(g.prompt().cancel.x, g.prompt().cancel.y, d->x, d->y);
     },
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->ChooseEroeTarget, 0);
       EXPECT_EQ(g.b->TargetDungeon, 0);
     }},
    {"25_27_a_tap_on_no_site_goes_on_to_the_soldiers_hero", [](SelectionGame& g) {
       // Two prompts are open together. Aldo is no dungeon site, so the first leaves the tap alone
       // and the second gives him the soldier.
       expedition_waits(g);
       soldier_waits(g);
       g.a->Lavoro = "Eroe";
     },
     tap_a,
     [](SelectionGame& g) {
       EXPECT_EQ(held_soldier(g), nullptr);
       EXPECT_EQ(g.gui->ChooseSoldatiEroe, 0);
       EXPECT_EQ(g.a->NSoldati, 1);
       EXPECT_EQ(g.gui->ChooseEroeTarget, 1);  // the site is still to be chosen
     }},
    {"27_a_soldier_given_ends_the_tap_before_the_beast_and_the_house", [](SelectionGame& g) {
       // A soldier, a beast and a house could all answer this tap; only the soldier, first in
       // order, does.
       hero_on_the_house(g);
       soldier_waits(g);
       beast_waits(g);
     },
     tap_a,
     [](SelectionGame& g) {
       EXPECT_EQ(g.a->NSoldati, 1);
       EXPECT_TRUE(g.a->Bestia.is_none());
       EXPECT_TRUE(g.gui->AssegnaBestia == "Bestia 1");
       EXPECT_EQ(g.gui->Casa.text(), "");
       EXPECT_EQ(g.gui->EspandiMenuCase, 0);
     }},
    {"27_a_soldier_given_ends_the_tap_over_a_house", [](SelectionGame& g) {
       hero_on_the_house(g);
       // No beast waits here, so nothing but the soldier step can keep the tap from the house.
       soldier_waits(g);
     },
     tap_a,
     [](SelectionGame& g) {
       EXPECT_EQ(g.a->NSoldati, 1);
       EXPECT_EQ(g.gui->Casa.text(), "");
       EXPECT_EQ(g.gui->EspandiMenuCase, 0);
     }},
    {"28_the_beast_cancel_beats_the_hero_under_it", [](SelectionGame& g) {
       hero_on_the_house(g);
       beast_waits(g);
     },
     tap_a_at_element([](SelectionGame& g) { return g.prompt().beast_cancel; }),
     [](SelectionGame& g) {
       EXPECT_TRUE(g.gui->AssegnaBestia.is_none());
       EXPECT_TRUE(g.a->Bestia.is_none());
       // Cancelling gives up the choice only; the beast stays in its slot.
       EXPECT_TRUE(g.v->Bestia1 == "Ryno");
     }},
    {"29_a_beast_given_ends_the_tap_over_a_house", [](SelectionGame& g) {
       hero_on_the_house(g);
       beast_waits(g);
     },
     tap_a,
     [](SelectionGame& g) {
       EXPECT_TRUE(g.a->Bestia == "Ryno");
       EXPECT_EQ(g.gui->Casa.text(), "");
       EXPECT_EQ(g.gui->EspandiMenuCase, 0);
     }},
    {"30_job_list_takes_the_tap", [](SelectionGame& g) {
       g.gui->ChangingLavoro = 1;
       // The house is already named, so the text could not reveal a house step that ran; the
       // closed house panel is what shows it.
       g.gui->Casa = "Fabbro";
       g.gui->SeguiVillagerApp = g.b->id;
     },
     tap_house,
     [](SelectionGame& g) {
       // A miss leaves the list up and never reaches the house steps.
       EXPECT_EQ(g.gui->ChangingLavoro, 1);
       EXPECT_EQ(g.gui->EspandiMenuCase, 0);
     }},
    {"31_a_gone_selection_is_cleared_and_the_tap_goes_on", [](SelectionGame& g) {
       villager* gone = g.villager_at(0, 0, "Contadino", "Ugo");
       g.gui->SeguiVillager = gone->id;
       // Both flags are left over from the vanished villager and must be cleared along with his
       // id.
       g.gui->TapVillager = g.gui->EspandiMenuVillager = 1;
       g.rt.destroy(gone);
     },
     tap_house,
     [](SelectionGame& g) {
       nobody_selected(g);
       EXPECT_EQ(g.gui->TapVillager, 0);
       EXPECT_EQ(g.gui->Casa.text(), "Fabbro");
     }},
    {"32_no_house_outside_the_village_view", [](SelectionGame& g) { g.g.VillageVisible = 0; }, tap_house,
     [](SelectionGame& g) { EXPECT_EQ(g.gui->Casa.text(), ""); }},
    {"33_a_tap_on_nothing_does_nothing", nothing,
     [](SelectionGame& g) { g.tap_screen(SelectionGame::kFreeX, SelectionGame::kFreeY); },
     [](SelectionGame& g) {
       nobody_selected(g);
       EXPECT_EQ(g.gui->Casa.text(), "");
     }},
    {"34_house_step_cancel_beats_a_house_under_it", [](SelectionGame& g) {
       g.gui->ChangeLavoro = 1;
       g.gui->SeguiVillagerApp = g.b->id;
     },
     [](SelectionGame& g) {
       layout::Circle c = g.prompt().cancel;
       g.tap(c.x, c.y, g.v->CasaFabbroX, g.v->CasaFabbroY);
     },
     [](SelectionGame& g) {
       // Cancelling ends the whole job change: both flags, the house and the villager held for it
       // are cleared.
       EXPECT_EQ(g.gui->ChangeLavoro, 0);
       EXPECT_EQ(g.gui->ChangingLavoro, 0);
       EXPECT_EQ(g.gui->Casa.text(), "");
       EXPECT_EQ(g.gui->SeguiVillagerApp, NONE);
     }},
    {"35_house_step_hands_over_to_the_job_list", [](SelectionGame& g) {
       g.gui->ChangeLavoro = 1;
       g.gui->SeguiVillagerApp = g.b->id;
     },
     tap_house,
     [](SelectionGame& g) {
       EXPECT_EQ(g.gui->ChangeLavoro, 0);
       // ChangeLavoro is set while a house is being chosen, ChangingLavoro while the job list is
       // up. The chosen house is remembered for the list, but its own panel stays closed.
       EXPECT_EQ(g.gui->ChangingLavoro, 1);
       EXPECT_EQ(g.gui->Casa.text(), "Fabbro");
       EXPECT_EQ(g.gui->EspandiMenuCase, 0);
     }},
    {"35_house_step_waits_on_a_miss", [](SelectionGame& g) {
       g.gui->ChangeLavoro = 1;
       g.gui->SeguiVillagerApp = g.b->id;
     },
     tap_a,
     [](SelectionGame& g) {
       // The request survives a tap that hits no house, and Aldo is not picked in the meantime.
       EXPECT_EQ(g.gui->ChangeLavoro, 1);
       nobody_selected(g);
     }},
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// CascadeCase. Failures then show the row's name instead of raw bytes.
void PrintTo(const CascadeCase& c, std::ostream* os) { *os << c.name; }

class Cascade : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(Cascade, StopsOrGoesOnWhereItsStepsSay) {
  // A new game for each row, since states and taps change it freely.
  SelectionGame g;
  const CascadeCase& c = GetParam();
  c.state(g);
  c.tap(g);
  c.expect(g);
}

INSTANTIATE_TEST_SUITE_P(Steps, Cascade, ::testing::ValuesIn(kCases), test::case_name<CascadeCase>);

TEST(CascadeStartRoom, TheResourceBarAndTheCoveredGearDoNotAnswer) {
  test::TestGame g;
  g.step(2);  // the start cover is still up
  GUI* gui = g.rt().first<GUI>();
  ASSERT_TRUE(g.rt().first<fade>());
  const layout::Screen sc = layout::screen(*gui);
  gui->tap(sc.gear.tap.x, sc.gear.tap.y, 0, 0);
  EXPECT_EQ(gui->EspandiMenu, 0);
  // On the desktop the game starts in frame 1 and the menu opens 11 frames later, in frame 12;
  // this reaches frame 14.
  g.step(12);  // the cover has gone and the menu is open
  ASSERT_FALSE(g.rt().first<fade>());
  gui->tap(sc.collapse_resources.x, sc.collapse_resources.y, 0, 0);
  EXPECT_EQ(gui->EspandiIconeRisorse, 1);
  // Closed by hand, because the menu opened by itself and a 1 would otherwise prove nothing about
  // the gear.
  gui->EspandiMenu = 0;
  gui->tap(sc.gear.tap.x, sc.gear.tap.y, 0, 0);
  EXPECT_EQ(gui->EspandiMenu, 1);
}

// In the start room every tap ends by step 13: none of the game room's
// controls answers, even while the main menu is still closed.
TEST(CascadeStartRoom, NoTapReachesTheGameRoomsSteps) {
  test::TestGame g;
  g.step(2);  // the start cover is up, the menu closed
  GUI* gui = g.rt().first<GUI>();
  Global& gl = global_of(g.rt());
  ASSERT_EQ(gui->EspandiMenu, 0);
  const layout::Screen sc = layout::screen(*gui);
  // Read before the taps, so the check holds whatever the start room's value is.
  const double village = gl.VillageVisible;
  for (const layout::Circle& c : {sc.heroes[0], sc.view_toggle.tap, sc.hire, sc.sundial}) gui->tap(c.x, c.y, 0, 0);
  EXPECT_EQ(gui->EspandiMenuEroe, 0);
  EXPECT_EQ(gl.VillageVisible, village);
  // No message either, so a control that refused its tap with a toast would be noticed too.
  EXPECT_EQ(gui->ToastMessage.text(), "");
}

}  // namespace
}  // namespace hm
