/*
 * Drives the game clock by hand or through whole game steps and checks what follows from it:
 * hours, days, seasons, ageing, the fighters' leave and the speed levels. The fixture makes one
 * Lilith on demand, and most tests set its hour and minute just short of an event, tick once and
 * read the result. Rates come from two values together: ModificatoreTempo sets how often a tick
 * comes, ModificatoreDebug how many minutes it adds. The speed tests change both and look at how
 * villagers' timers and walking speed follow.
 */
#include <gtest/gtest.h>

#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

using test::VillagerWorldFixture;

class Clock : public VillagerWorldFixture {
 protected:
  // Made on first use and kept in l. Tests that read l directly have to call this first.
  Lilith* clock() {
    if (!l) l = make_lilith(0, 0);
    return l;
  }
  // Ticks until the hour changes, starting at hh:00.
  int ticks_for_hour(double hour) {
    // Works for 23 as well, since the loop waits for any other hour and not for a larger one. A
    // clock that never leaves the hour gives 1000.
    clock()->Ora = hour;
    clock()->Minuti = 0;
    int n = 0;
    while (clock()->Ora == hour && n < 1000) {
      clock()->tick();
      ++n;
    }
    return n;
  }
  // Frames from one midnight to the next, stepping the whole game.
  long long frames_per_day() {
    // Waits for one midnight, notes the frame, then waits for the day after that. The start has to
    // be before day 16: there the year rolls to day 1, which is not start + 1, and the count would
    // end a frame later. Gives -1 if 20000 steps are not enough.
    const double start = clock()->Giorno;
    long long first = -1;
    for (int i = 0; i < 20000; ++i) {
      game.step();
      if (first < 0 && clock()->Giorno != start) first = rt.frame();
      if (first >= 0 && clock()->Giorno != start && rt.frame() > first &&
          clock()->Giorno != start + 1)
        return rt.frame() - first;
    }
    return -1;
  }

  Lilith* l = nullptr;
};

// An hour takes one tick more than its minutes need, because the roll has a tick of its own. At x1
// that is 60 + 1 by day and, at three minutes a tick, 20 + 1 by night. With 17 day hours and 7
// night hours a day has 17 * 61 + 7 * 21 = 1184 ticks, or 5920 frames at 5 frames a tick. At x8 it
// is 17 * 31 + 7 * 11 = 604 ticks, and 604 * 1.25 = 755.
struct RateCase {
  int level;
  int day_hour_ticks, night_hour_ticks;
  long long day_frames;
};

TEST_F(Clock, TicksAndFramesPerHourAndDayAtEachSpeed) {
  const RateCase cases[] = {
      {0, 61, 21, 5920},  // x1: a tick every 5 frames, 1184 ticks a day
      {1, 61, 21, 1480},  // x4: a tick every 1.25 frames
      {2, 31, 11, 755},   // x8: two minutes a tick by day, six at night
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.level);
    set_speed_level(rt, c.level);
    // 6 and 22 are the first and last hours at the day rate, 23 and 5 the first and last at the
    // night rate.
    for (double h : {6.0, 8.0, 22.0}) EXPECT_EQ(ticks_for_hour(h), c.day_hour_ticks) << h;
    for (double h : {23.0, 0.0, 5.0}) EXPECT_EQ(ticks_for_hour(h), c.night_hour_ticks) << h;
    clock()->Ora = 23;  // the first midnight comes soon
    clock()->Minuti = 0;
    EXPECT_EQ(frames_per_day(), c.day_frames);
  }
}

// Reaching 60 and rolling over are separate ticks. Setting Minuti to 60 therefore makes the very
// next tick roll the hour, which the midnight tests below rely on.
TEST_F(Clock, MinutesReadSixtyForOneTickBeforeTheHourRolls) {
  clock()->Ora = 10;
  clock()->Minuti = 59;
  clock()->tick();
  EXPECT_EQ(clock()->Minuti, 60);
  EXPECT_EQ(clock()->Ora, 10);
  clock()->tick();
  EXPECT_EQ(clock()->Minuti, 0);
  EXPECT_EQ(clock()->Ora, 11);
}

TEST_F(Clock, SeasonOfEveryDay) {
  // Index 0 is a filler, since days count from 1. Each season lasts four days, so day 4 is still
  // Primavera and day 5 is Estate.
  const char* expected[17] = {nullptr,   "Primavera", "Primavera", "Primavera", "Primavera",
                              "Estate",  "Estate",    "Estate",    "Estate",    "Autunno",
                              "Autunno", "Autunno",   "Autunno",   "Inverno",   "Inverno",
                              "Inverno", "Inverno"};
  for (int d = 1; d <= 16; ++d) {
    clock()->Giorno = d;
    clock()->tick();
    EXPECT_EQ(clock()->Stagione, expected[d]) << d;
    EXPECT_STREQ(season_of_day(d), expected[d]);
  }
}

TEST_F(Clock, ASeasonChangeZeroesTheVillageFlagsOnce) {
  auto raise_flags = [this] {
    vil->CambioStagioneEstate = vil->CambioStagioneAutunno = vil->CambioStagioneInverno =
        vil->CambioStagionePrimavera = 1;
  };
  // True only with all four flags at 0, so a false result means that at least one is still up.
  auto flags_down = [this] {
    return vil->CambioStagioneEstate == 0 && vil->CambioStagioneAutunno == 0 &&
           vil->CambioStagioneInverno == 0 && vil->CambioStagionePrimavera == 0;
  };
  raise_flags();
  clock()->tick();  // the first tick of a game
  EXPECT_EQ(clock()->Stagione, "Primavera");
  EXPECT_TRUE(flags_down());
  // Raised again with the season unchanged: the second tick must leave them alone, so the zeroing
  // hangs on the change and not on the tick.
  raise_flags();
  clock()->tick();
  EXPECT_FALSE(flags_down());

  // Day 4 ends: the new season shows from the tick after the day changed.
  clock()->Giorno = 4;
  clock()->Ora = 23;
  clock()->Minuti = 60;
  clock()->tick();
  EXPECT_EQ(clock()->Giorno, 5);
  EXPECT_EQ(clock()->Stagione, "Primavera");
  EXPECT_FALSE(flags_down());
  clock()->tick();
  EXPECT_EQ(clock()->Stagione, "Estate");
  EXPECT_TRUE(flags_down());
}

// Up to 20 a villager gains ten years at the turn of the year, from 21 on just one: 20 becomes 30,
// but 21 becomes 22.
TEST_F(Clock, TheYearRollsAfterDaySixteenAndAgesEverybody) {
  villager* child = make_villager("Disoccupato", 17);
  villager* young = make_villager("Disoccupato", 20);
  villager* adult = make_villager("Disoccupato", 21);
  villager* fighter = make_villager("Soldato", 40);
  fighter->SoldatiNeedToWork = 0;
  // Days 15 and 16 are both Inverno, so with this set neither midnight brings a season change into
  // the test.
  clock()->Stagione = "Inverno";
  const double year = clock()->Anno;

  // Day 15's midnight: the rota runs, nobody ages.
  clock()->Giorno = 15;
  clock()->Ora = 23;
  clock()->Minuti = 60;
  clock()->tick();
  EXPECT_EQ(clock()->Giorno, 16);
  EXPECT_EQ(clock()->Ora, 0);
  EXPECT_EQ(clock()->Anno, year);
  EXPECT_EQ(child->Eta, 17);
  EXPECT_EQ(fighter->SoldatiSmettiLavoro, 1);

  // Day 16's midnight: a new year, everybody older, no rota.
  fighter->SoldatiSmettiLavoro = 0;
  // The first midnight sent the fighter on leave. With both fields back at 0 he could be chosen
  // again, so a 0 at the end shows that the rota did not run, not that he was passed over.
  fighter->SoldatiNeedToWork = 0;
  clock()->Ora = 23;
  clock()->Minuti = 60;
  clock()->tick();
  EXPECT_EQ(clock()->Giorno, 1);
  EXPECT_EQ(clock()->Anno, year + 1);
  EXPECT_EQ(child->Eta, 27);
  EXPECT_EQ(young->Eta, 30);
  EXPECT_EQ(adult->Eta, 22);
  EXPECT_EQ(fighter->Eta, 41);
  EXPECT_EQ(fighter->SoldatiSmettiLavoro, 0);
}

// ------------------------------------------------------------ leave rota

class LeaveRota : public Clock {
 protected:
  // One tick takes day 3 to day 4, away from both the season change and the year's end. A failed
  // ASSERT leaves only this function; the calling test carries on.
  void midnight() {
    clock()->Giorno = 3;
    clock()->Ora = 23;
    clock()->Minuti = 60;
    clock()->tick();
    ASSERT_EQ(clock()->Giorno, 4);
  }
  static int on_leave(const std::vector<villager*>& vs) {
    int n = 0;
    for (villager* v : vs) n += v->SoldatiSmettiLavoro == 1;
    return n;
  }
};

TEST_F(LeaveRota, HalfTheIdleFightersGoAnExactHalfRoundedUp) {
  // One idle fighter goes on leave too: an exact half rounds up.
  const struct {
    int fighters, expected;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fighters);
    clear_world();
    // The cached pointer belongs to the world just cleared, so it is dropped and the next clock()
    // makes a new Lilith.
    l = nullptr;
    make_villager("Contadino")->SoldatiNeedToWork = 0;  // not a fighter
    std::vector<villager*> fighters;
    // All four jobs count as fighters, which SoldatiTot confirms below; the round with four has
    // one of each.
    const char* jobs[] = {"Eroe", "Soldato", "Arciere", "Mago"};
    for (int i = 0; i < c.fighters; ++i) {
      fighters.push_back(make_villager(jobs[i % 4]));
      fighters.back()->SoldatiNeedToWork = 0;
    }
    midnight();
    EXPECT_EQ(clock()->SoldatiTot, c.fighters);
    EXPECT_EQ(on_leave(fighters), c.expected);
    // The Contadino was made first, so he is villager 0. His SoldatiNeedToWork is 0 as well, so
    // only his job keeps him off the rota.
    EXPECT_EQ(villagers()[0]->SoldatiSmettiLavoro, 0);
    // The first ones in iteration order are chosen.
    for (int i = 0; i < c.expected; ++i) {
      // Leave is a whole set of fields written together, not just the flag. SoldatiNeedToWork, 0
      // before, must come out as 2.
      villager* f = fighters[i];
      EXPECT_EQ(f->SoldatiSmettiLavoro, 1);
      EXPECT_EQ(f->SoldatiGiorniFerie, 0);
      EXPECT_EQ(f->SoldatiNeedToWork, 2);
      EXPECT_EQ(f->FreeTime, 1);
      EXPECT_EQ(f->StartPathSleep, 0);
      EXPECT_EQ(f->Working, 1);
    }
  }
}

// The half is taken of all fighters counted, not of those free to go. Three are counted, fresh
// among them, and 1.5 rounds up to 2, so both a and b leave; half of the two who have served would
// send only one. Zero and negative values of SoldatiNeedToWork both mean served.
TEST_F(LeaveRota, SkipsFightersWhoHaveNotServedAndThoseAway) {
  villager* away = make_villager("Eroe");
  away->TargetDungeon = 1;
  away->SoldatiNeedToWork = 0;
  villager* fresh = make_villager("Soldato");
  fresh->SoldatiNeedToWork = 1;
  villager* a = make_villager("Soldato");
  a->SoldatiNeedToWork = 0;
  villager* b = make_villager("Arciere");
  b->SoldatiNeedToWork = -3;
  midnight();
  EXPECT_EQ(clock()->SoldatiTot, 3);  // the one on an expedition is not counted
  EXPECT_EQ(away->SoldatiSmettiLavoro, 0);
  EXPECT_EQ(fresh->SoldatiSmettiLavoro, 0);
  EXPECT_EQ(a->SoldatiSmettiLavoro, 1);
  EXPECT_EQ(b->SoldatiSmettiLavoro, 1);
}

TEST_F(LeaveRota, NobodyNewGoesWhileOneIsOnLeave) {
  villager* resting = make_villager("Mago");
  resting->SoldatiSmettiLavoro = 1;
  villager* other = make_villager("Soldato");
  // Ready to go on his own account, so only the one already resting holds him back.
  other->SoldatiNeedToWork = 0;
  midnight();
  EXPECT_EQ(clock()->SoldatiOnBreak, 1);
  EXPECT_EQ(other->SoldatiSmettiLavoro, 0);
}

// ------------------------------------------------------------ speed

class Speed : public Clock {};

TEST_F(Speed, TheSundialCyclesAndRescalesEveryVillager) {
  clock();
  villager* walker = make_villager("Disoccupato");
  villager* idle = make_villager("Disoccupato");
  // Timers are divided by the new AppTempo, whatever the speed was before: 300 becomes 40 at x4
  // and at x8, and 10 at x1. AppTempo fits 1800 / ModificatoreTempo, which is why x4 and x8 share
  // 7.5 and differ in minutes a tick.
  const struct {
    double speed, app, mt, md, divisor;
  } steps[] = {
      {4, 7.5, 240, 1, 7.5},  // x1 -> x4
      {8, 7.5, 240, 2, 7.5},  // x4 -> x8
      {1, 30, 60, 1, 30},     // x8 -> x1
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.speed);
    // Set afresh each round, since the last press has already divided them.
    walker->set_timer(0, 300);
    walker->set_timer(1, 600);
    cycle_speed_level(rt);
    EXPECT_EQ(g.SpeedTime, s.speed);
    EXPECT_EQ(l->AppTempo, s.app);
    EXPECT_EQ(l->ModificatoreTempo, s.mt);
    EXPECT_EQ(l->ModificatoreDebug, s.md);
    EXPECT_DOUBLE_EQ(walker->timer(0), 300 / s.divisor);
    EXPECT_DOUBLE_EQ(walker->timer(1), 600 / s.divisor);
    // A timer that is not running must stay so; dividing it must not start it.
    EXPECT_FALSE(idle->timer_running(0));
    EXPECT_FALSE(idle->timer_running(1));
    EXPECT_EQ(walker->Velocity, 1.25 * s.speed);
  }
}

TEST_F(Speed, OffTheLevelsTheSundialChangesNothing) {
  // 70 is none of the levels' tick rates, so there is no level to move on from.
  clock()->ModificatoreTempo = 70;
  villager* v = make_villager("Disoccupato");
  v->set_timer(0, 90);
  cycle_speed_level(rt);
  EXPECT_EQ(l->ModificatoreTempo, 70);
  EXPECT_EQ(g.SpeedTime, 1);
  EXPECT_EQ(v->timer(0), 90);
}

TEST_F(Speed, AHeroEnteringADungeonSetsX1WithoutRescaling) {
  clock();
  set_speed_level(rt, 2);
  villager* v = make_villager("Eroe");
  v->set_timer(0, 40);
  reset_speed_for_dungeon(rt);
  EXPECT_EQ(g.SpeedTime, 1);
  EXPECT_EQ(l->ModificatoreTempo, 60);
  EXPECT_EQ(l->ModificatoreDebug, 1);
  EXPECT_EQ(l->AppTempo, 30);
  // Rescaled for x1 it would have been 40 / 30.
  EXPECT_EQ(v->timer(0), 40);
}

// Each press of a development key is one step of the tick rate.
TEST_F(Speed, DevelopmentKeysStepTheTickRateOnePressAtATime) {
  clock();
  villager* v = make_villager("Disoccupato");
  v->set_timer(0, 900);
  // Every press gets a game step of its own, so timers also lose a frame for each.
  auto press = [this](Key k, int times) {
    for (int i = 0; i < times; ++i) {
      rt.push_key(k);
      game.step();
    }
  };
  // Ten a press: 60 + 5 * 10 = 110. The timer has lost only these few frames and has not been
  // divided.
  press(Key::Up, 5);
  EXPECT_EQ(l->ModificatoreTempo, 110);
  EXPECT_EQ(g.SpeedTime, 1);  // between the levels nothing else moves
  EXPECT_GT(v->timer(0), 880);
  game.step(3);  // a held key is still one press
  EXPECT_EQ(l->ModificatoreTempo, 110);

  const double before = v->timer(0);
  // 120 is a level, so this one press also sets SpeedTime and AppTempo and rescales the villagers.
  press(Key::Up, 1);
  EXPECT_EQ(l->ModificatoreTempo, 120);
  EXPECT_EQ(g.SpeedTime, 2);
  EXPECT_EQ(l->AppTempo, 15);
  // The key comes after this frame's timers have taken their frame.
  EXPECT_DOUBLE_EQ(v->timer(0), (before - 1) / 15);
  EXPECT_EQ(v->Velocity, 2.5);

  press(Key::Up, 12);
  EXPECT_EQ(l->ModificatoreTempo, 240);
  EXPECT_EQ(g.SpeedTime, 4);
  EXPECT_EQ(l->AppTempo, 7.5);

  press(Key::Up, 6);
  EXPECT_EQ(l->ModificatoreTempo, 300);  // a tick every frame
  EXPECT_EQ(l->ModificatoreDebug, 1);
  // With the tick rate at its top, Up raises the minutes a tick instead. Nine presses take 1 to 10
  // and the other three do nothing.
  press(Key::Up, 12);
  EXPECT_EQ(l->ModificatoreTempo, 300);
  EXPECT_EQ(l->ModificatoreDebug, 10);

  // Down undoes these in reverse order: first the minutes a tick back to 1, and only then the tick
  // rate.
  press(Key::Down, 9);
  EXPECT_EQ(l->ModificatoreDebug, 1);
  EXPECT_EQ(l->ModificatoreTempo, 300);
  // 29 presses of ten take 300 to 10. SpeedTime ends at 1, set on the way past 60 and kept below
  // it.
  press(Key::Down, 29);
  EXPECT_EQ(l->ModificatoreTempo, 10);  // the slowest: a tick every 30 frames
  EXPECT_EQ(g.SpeedTime, 1);
  press(Key::Down, 1);
  EXPECT_EQ(l->ModificatoreTempo, 10);
}

}  // namespace
}  // namespace hm
