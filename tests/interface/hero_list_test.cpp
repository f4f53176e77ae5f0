// The hero list and the answers of the soldier's and the beast's choices.

#include <gtest/gtest.h>

#include "interface/gui_heroes.h"
#include "tests/interface/heroes_fixture.h"

namespace hm {
namespace {

using test::HeroesFixture;

// Drives the interface's tap handling directly: heroes are put into slots, the choice fields are
// set by hand, and a tap on a slot button or in the room must then move a soldier, a beast or an
// egg. Slot taps need the list open, while room taps act on the selected hero or on the one under
// the room point. Results are read from the interface, the villagers and the village straight
// after the tap, with no frame run in between. A refused tap leaves its choice open, whereas a
// choice whose soldier has gone is ended.
class HeroList : public HeroesFixture {};

TEST_F(HeroList, TheButtonTogglesTheListUpToTheLastUnitOfItsCircle) {
  const auto b = heroes_layout::hero_list(*gui).button;
  EXPECT_DOUBLE_EQ(b.x, 1920 - 120);
  EXPECT_DOUBLE_EQ(b.r, 119);
  // The edge belongs to the circle: 119 units below the centre still answers, and 119.5, tried
  // further down, does not.
  tap(b.x, b.y + 119);
  EXPECT_EQ(gui->EspandiMenuEroe, 1);
  tap(b.x - 119, b.y);
  EXPECT_EQ(gui->EspandiMenuEroe, 0);
  // The list is closed at this point, so a tap that wrongly counted as a hit would show as 1.
  tap(b.x, b.y + 119.5);
  EXPECT_EQ(gui->EspandiMenuEroe, 0);
  // A panel open takes the right column away, and the button with it.
  gui->EspandiMenuCase = 1;
  // Even the very centre of the circle is dead now, so the refusal comes from the open panel and
  // not from the distance.
  tap(b.x, b.y);
  EXPECT_EQ(gui->EspandiMenuEroe, 0);
}

TEST_F(HeroList, ASlotButtonSelectsItsHeroAndOpensHisPanel) {
  make_hero(1);
  villager* second = make_hero(2);
  tap_slot(2);  // list closed: no slot buttons
  EXPECT_EQ(gui->SeguiVillager, NONE);
  gui->EspandiMenuEroe = 1;
  // The circle about the flag's foot, to its last unit.
  const auto c = heroes_layout::hero_list(*gui).flag[1].tap;
  // Half a unit too high comes first, while nobody is selected, so a wrong hit cannot hide behind
  // an earlier selection.
  tap(c.x, c.y - 119.5);
  EXPECT_EQ(gui->SeguiVillager, NONE);
  tap(c.x, c.y - 119);
  EXPECT_EQ(gui->SeguiVillager, second->id);
  // The camera keeps its own copy of the followed id, and both must name the same hero.
  EXPECT_EQ(rt.first<camera>()->SeguiVillager, second->id);
  EXPECT_EQ(gui->TapVillager, 1);
  EXPECT_EQ(gui->EspandiMenuVillager, 1);
}

TEST_F(HeroList, ASlotAnswersFromTheTopOfItsButtonToTheFootOfItsFlag) {
  villager* first = make_hero(1);
  gui->EspandiMenuEroe = 1;
  const auto l = heroes_layout::hero_list(*gui);
  const double half = 22 * l.ground[0].scale;  // the round button's picture, 44 pixels across
  for (double y : {l.ground[0].y - half, l.flag[0].y}) {
    // Without this reset the second height would pass on the selection left by the first.
    gui->SeguiVillager = NONE;
    gui->TapVillager = gui->EspandiMenuVillager = 0;
    tap(l.ground[0].x, y);
    EXPECT_EQ(gui->SeguiVillager, first->id) << y;
  }
}

TEST_F(HeroList, AnEmptySlotHasNoButton) {
  make_hero(3);
  gui->EspandiMenuEroe = 1;
  tap_slot(1);
  EXPECT_EQ(gui->SeguiVillager, NONE);
  EXPECT_EQ(gui->TapVillager, 0);
}

TEST_F(HeroList, ASeventhSoldierJoinsAtIndexSevenAndANinthIsRefusedSilently) {
  villager* hero = make_hero(1);
  // The count alone stands for seven soldiers; none of them exist. A newcomer takes the old count
  // as his index, so he gets 7 and the count becomes 8.
  hero->NSoldati = 7;
  villager* eighth = make_villager("Arciere");
  gui->EspandiMenuEroe = 1;
  gui->ChooseSoldatiEroe = 1;
  gui->SeguiVillagerApp = eighth->id;
  tap_slot(1);
  EXPECT_EQ(eighth->EroeID, hero->id);
  EXPECT_EQ(eighth->NSoldato, 7);
  EXPECT_EQ(eighth->NEroe, 1);
  EXPECT_EQ(hero->NSoldati, 8);
  EXPECT_EQ(gui->ChooseSoldatiEroe, 0);
  EXPECT_EQ(gui->SeguiVillagerApp, NONE);
  EXPECT_EQ(gui->ToastMessage.text(), toast_of("Soldato Assegnato"));

  // The success toast would otherwise still be there and hide whether the refusal raised one of
  // its own.
  gui->ToastMessage = "";
  villager* ninth = make_villager("Soldato");
  gui->ChooseSoldatiEroe = 1;
  gui->SeguiVillagerApp = ninth->id;
  tap_slot(1);
  // Tapped in the room he refuses the same way.
  gui->SeguiVillager = hero->id;
  tap_room();
  EXPECT_EQ(ninth->EroeID, NONE);
  EXPECT_EQ(hero->NSoldati, 8);
  // A refusal keeps both the choice and the waiting soldier, so the player can still tap another
  // hero.
  EXPECT_EQ(gui->ChooseSoldatiEroe, 1);
  EXPECT_EQ(gui->SeguiVillagerApp, ninth->id);
  EXPECT_EQ(gui->ToastMessage.text(), "");
}

TEST_F(HeroList, ASoldierMovedToAnotherHeroLeavesOneCountForTheOther) {
  villager* first = make_hero(1);
  villager* second = make_hero(2);
  // The counts are set by hand. The move takes 3 down to 2 for the first hero and 2 up to 3 for
  // the second, and the soldier's index becomes 2, the second hero's count before he joined.
  first->NSoldati = 3;
  second->NSoldati = 2;
  villager* s = make_villager("Mago");
  s->EroeID = first->id;
  s->NEroe = 1;
  s->NSoldato = 0;
  gui->ChooseSoldatiEroe = 1;
  gui->SeguiVillagerApp = s->id;
  // The second step on the hero in the room: the list stays closed.
  gui->SeguiVillager = second->id;
  tap_room();
  EXPECT_EQ(first->NSoldati, 2);
  EXPECT_EQ(second->NSoldati, 3);
  EXPECT_EQ(s->EroeID, second->id);
  EXPECT_EQ(s->NEroe, 2);
  EXPECT_EQ(s->NSoldato, 2);
  EXPECT_EQ(gui->SeguiVillager, NONE);
  EXPECT_EQ(rt.first<camera>()->SeguiVillager, NONE);
}

TEST_F(HeroList, HeroesOutOrAwayTakeNoSoldier) {
  struct Case {
    const char* name;
    double target_dungeon, inside_village;
  };
  // Each case breaks one condition only: the first hero has a target but is still in the village,
  // the second has no target but is outside it.
  for (const Case c : {Case{"on an expedition", 1, 1}, Case{"outside the village", 0, 0}}) {
    SCOPED_TRACE(c.name);
    villager* hero = make_hero(1);
    hero->TargetDungeon = c.target_dungeon;
    hero->InsideVillage = c.inside_village;
    villager* s = make_villager("Soldato");
    gui->EspandiMenuEroe = 1;
    gui->ChooseSoldatiEroe = 1;
    gui->SeguiVillagerApp = s->id;
    tap_slot(1);
    EXPECT_EQ(s->EroeID, NONE);
    EXPECT_EQ(hero->NSoldati, 0);
    EXPECT_EQ(gui->ChooseSoldatiEroe, 1);
    rt.destroy(hero);  // his slot is the next case's
  }
}

TEST_F(HeroList, ASoldierWhoDiedWhileHisChoiceWaitedEndsIt) {
  villager* hero = make_hero(1);
  villager* s = make_villager("Soldato");
  // The id is copied first because the pointer must not be read once the villager is destroyed.
  const double gone = s->id;
  rt.destroy(s);
  ASSERT_EQ(rt.get<villager>(gone), nullptr);
  gui->EspandiMenuEroe = 1;
  gui->ChooseSoldatiEroe = 1;
  gui->SeguiVillagerApp = gone;
  tap_slot(1);
  EXPECT_EQ(hero->NSoldati, 0);
  // Unlike a full hero, a missing soldier closes the choice, since no other hero could take him
  // either.
  EXPECT_EQ(gui->ChooseSoldatiEroe, 0);
  EXPECT_EQ(gui->SeguiVillagerApp, NONE);
  EXPECT_EQ(gui->ToastMessage.text(), "");
}

TEST_F(HeroList, ChoicesWithNobodyToActOnEndWithinTheFrame) {
  villager* hero = make_hero(1);
  villager* s = make_villager("Soldato");
  gui->ChooseSoldatiEroe = 1;
  gui->SeguiVillagerApp = s->id;
  gui->ChooseEroeTarget = 1;
  gui->EroeID = hero->id;
  // A first pass with both jobs still valid must change nothing, which ties the closing below to
  // the change of jobs.
  gui->on_frame();
  EXPECT_EQ(gui->ChooseSoldatiEroe, 1);
  EXPECT_EQ(gui->ChooseEroeTarget, 1);
  // Both villagers still exist; losing the job that the choice depends on is enough to end it.
  s->Lavoro = "Contadino";
  hero->Lavoro = "Disoccupato";
  gui->on_frame();
  EXPECT_EQ(gui->ChooseSoldatiEroe, 0);
  EXPECT_EQ(gui->SeguiVillagerApp, NONE);
  EXPECT_EQ(gui->ChooseEroeTarget, 0);
}

TEST_F(HeroList, BeastSlotTwoGoesToTheHeroOfSlotThree) {
  villager* rider = make_hero(1);
  rider->Bestia = "Drago";
  villager* third = make_hero(3);
  vil->Bestia2 = "Grifone";
  vil->Bestia2Spr = 27;
  vil->Bestia2X = 700;
  vil->Bestia2Y = 710;
  gui->EspandiMenuEroe = 1;
  gui->AssegnaBestia = "Bestia 2";
  tap_slot(1);  // he rides one already
  // The refused tap must leave the beast waiting, or the tap on slot 3 would have nothing to give.
  EXPECT_TRUE(gui->AssegnaBestia == "Bestia 2");
  tap_slot(3);
  EXPECT_TRUE(third->Bestia == "Grifone");
  EXPECT_EQ(third->BestiaSpr, 27);
  EXPECT_EQ(third->BestiaX, 700);
  EXPECT_EQ(third->BestiaY, 710);
  // The beast is moved, not copied: its name, picture and position all leave the village's slot.
  EXPECT_TRUE(vil->Bestia2.is_none());
  EXPECT_EQ(vil->Bestia2Spr, NONE);
  EXPECT_EQ(vil->Bestia2X, NONE);
  EXPECT_EQ(vil->Bestia2Y, NONE);
  EXPECT_TRUE(gui->AssegnaBestia.is_none());
  EXPECT_EQ(gui->ToastMessage.text(), toast_of("Bestia Assegnata"));
}

TEST_F(HeroList, ABeastGoesToTheHeroTappedInTheRoom) {
  make_hero(1);
  villager* tapped = make_hero(2);
  tapped->NEroe = 1;  // whatever his slot number says, he was the one tapped
  vil->Bestia1 = "Ryno";
  vil->Bestia1Spr = 29;
  gui->AssegnaBestia = "Bestia 1";
  gui->SeguiVillager = tapped->id;
  tap_room();
  EXPECT_TRUE(tapped->Bestia == "Ryno");
  EXPECT_EQ(gui->SeguiVillager, NONE);
}

TEST_F(HeroList, AnEmptyBeastSlotHandsNothingOver) {
  villager* hero = make_hero(1);
  gui->EspandiMenuEroe = 1;
  gui->AssegnaBestia = "Bestia 3";
  tap_slot(1);
  EXPECT_TRUE(hero->Bestia.is_none());
  // The choice stays open and no toast appears, as nothing was handed over.
  EXPECT_TRUE(gui->AssegnaBestia == "Bestia 3");
  EXPECT_EQ(gui->ToastMessage.text(), "");
}

struct EggCase {
  const char* name;
  Value prompt;  // "Uovo" from the house panel, 1 from the village
  Value egg;     // the village's egg
  bool handed;
};

void PrintTo(const EggCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class HeroEgg : public HeroesFixture, public ::testing::WithParamInterface<EggCase> {};

TEST_P(HeroEgg, TheVillageHatchesTheEggForHimInItsFrameWork) {
  const EggCase& c = GetParam();
  villager* hero = make_hero(2);
  vil->Uovo = c.egg;
  // Raised beforehand so that the 0 expected after a handover is a real change. This is the
  // village's own flag, separate from the interface's field of the same name.
  vil->AssegnaBestia = 1;
  gui->EspandiMenuEroe = 1;
  gui->AssegnaBestia = c.prompt;
  tap_slot(2);
  // The tap itself gives him nothing.
  EXPECT_TRUE(hero->Bestia.is_none());
  if (c.handed) {
    // The tap only records who gets the beast and raises the update flag, leaving the hatching to
    // the village.
    EXPECT_EQ(vil->EroeID, hero->id);
    EXPECT_EQ(vil->AggiornaBestie, 1);
    EXPECT_EQ(vil->AssegnaBestia, 0);
    EXPECT_TRUE(gui->AssegnaBestia.is_none());
  } else {
    EXPECT_EQ(vil->EroeID, NONE);
    EXPECT_EQ(vil->AggiornaBestie, 0);
    EXPECT_TRUE(gui->AssegnaBestia == c.prompt);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, HeroEgg,
    ::testing::Values(EggCase{"HousePanelEgg", Value("Uovo"), Value("Drago"), true},
                      EggCase{"VillagePromptEgg", Value(1.0), Value("Grifone"), true},
                      EggCase{"NoEggInTheNest", Value("Uovo"), Value(0.0), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The three slot buttons answer within 119 of (ww - 120, 940, 1190 and 1440
// below the top): from the helmet's top to the flag's foot, 250 apart.
TEST_F(HeroList, EachSlotAnswersWithinItsRadius) {
  villager* heroes[3] = {make_hero(1), make_hero(2), make_hero(3)};
  const double top = gui->top();
  for (int k = 0; k < 3; ++k)
    for (double dy : {-1.0, 1.0})
      for (double past : {0.5, -0.5}) {
        // Cleared for each tap, since a selection left by the previous hit would make a miss look
        // like a hit.
        gui->SeguiVillager = NONE;
        gui->TapVillager = gui->EspandiMenuVillager = 0;
        gui->EspandiMenuEroe = 1;
        // For the second slot, downwards, the taps fall at 1190 + 119.5, a miss, and 1190 + 118.5,
        // a hit, both plus the top offset. Neighbouring circles leave a gap of 12 units (250 - 2 x
        // 119), so a miss never lands in the next slot.
        tap(1800, 940 + 250 * k + top + dy * (119 + past));
        const bool hit = past < 0;
        EXPECT_EQ(gui->SeguiVillager == heroes[k]->id, hit) << "slot " << k + 1 << " dy " << dy << " past " << past;
      }
}

// Tapped in the room, a hero takes soldiers one by one up to his eighth, at
// indices 0 to 7, and refuses a ninth.
TEST_F(HeroList, InTheRoomAHeroTakesUpToEightSoldiers) {
  villager* hero = make_hero(1);
  for (int n = 0; n < 9; ++n) {
    villager* s = make_villager(n % 2 ? "Arciere" : "Soldato");
    s->x += 40;  // beside him, not under the finger
    gui->ChooseSoldatiEroe = 1;
    gui->SeguiVillagerApp = s->id;
    // Here the room point itself picks the hero; nobody is selected beforehand as in the other
    // room taps.
    tap_room(hero->x, hero->y - 10);
    if (n < 8) {
      EXPECT_EQ(s->EroeID, hero->id) << n;
      // The index is the count before joining, so the soldier of pass 7 is the eighth and last.
      EXPECT_EQ(s->NSoldato, n) << n;
      EXPECT_EQ(gui->ChooseSoldatiEroe, 0) << n;
    } else {
      EXPECT_EQ(s->EroeID, NONE);
      EXPECT_EQ(gui->ChooseSoldatiEroe, 1);
    }
  }
  EXPECT_EQ(hero->NSoldati, 8);
}

}  // namespace
}  // namespace hm
