#pragma once
// The soak: a seeded new game played at x8 by a driver that plays it as a
// sensible player, with the controls a player has (hires, job changes,
// dismissals, gifts of boats and carts, beasts and eggs, expeditions), all of
// them taps through the interface; checked once a game day.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/rng.h"
#include "tests/support/invariants.h"
#include "tests/support/soak_hand.h"
#include "tests/support/test_game.h"

namespace hm {
class villager;
}

namespace hm::test {

inline constexpr int kDaysPerYear = 16;
inline constexpr int kFramesPerDayAtX8 = 755;

class Soak {
 public:
  // Drives `game`, which must be fresh; the driver's own choices follow
  // `seed` from a generator of their own, so they never shift the game's.
  Soak(TestGame& game, std::uint32_t seed);

  // A new game, the tutorial closed, the clock at x8.
  void start();
  // The staffing, then frames up to the first of the next game day, with
  // the evening's round on the way; `pause` runs after frame `pause_at` of
  // them, when given.
  void run_day(int pause_at = -1, const std::function<void()>& pause = {});
  // The same with `each` called before every frame of the day but its first,
  // with the frame's number; the day stops there when it returns true (and
  // counts as played). True when it stopped.
  bool run_day_watching(const std::function<bool(int frame)>& each);
  // As the player does at the start of a day, the workers asleep: hires, the
  // expeditions, and jobs for the idle, who are awake. Breeders first, then
  // masons, wood and farms, then the rest; no more workers than the
  // breakfasts the meat in store pays for (the breeders, who make it,
  // always); each job to a villager whose passion it is where one is free,
  // never to one who despises it.
  void staff();
  // As the player does after the shift, the workers awake in the village:
  // the expeditions' choices again, too many workers for the meat laid off,
  // a beast or a hatched egg for a hero, boats and carts given to the
  // gatherers, now and then an idle villager sent away.
  void evening();

  TestGame& game() { return game_; }
  Runtime& rt() { return game_.rt(); }
  long long days() const { return days_; }

  struct Totals {
    long hired = 0, assigned = 0, laid_off = 0, dismissed = 0, boats = 0, carts = 0, beasts = 0;
    // Squads sent out, heroes back home from one, heroes who died on one.
    long expeditions = 0, returned = 0, lost = 0;
  };
  const Totals& totals() const { return totals_; }

  // Wheat the driver adds each morning, for more hires than the fields pay
  // for; 0 plays only what the game produces.
  double wheat_per_day = 0;

  // The expeditions, when set (play_expeditions): the day's staffing calls it
  // first, before the idle are given work; true when it sent a squad out.
  std::function<bool(Soak&)> send_expedition;
  // The rules the days are checked by: with expeditions the chests' lump
  // sums are in play.
  InvariantLimits limits() const {
    InvariantLimits l;
    l.lump_sums = static_cast<bool>(send_expedition);
    return l;
  }

  // The hire button: 25 wheat for a newcomer at the gate.
  bool hire();
  // The job change through the villager's panel and his new job's house,
  // within the job's places (the taken ones and the requests waiting); the
  // villager takes it in his frame work.
  bool assign(villager& v, const char* job);
  Hand& hand() { return hand_; }
  // Where a job stands in the player's order of staffing, 0 the first (the
  // breeders); the jobs he does not staff come last.
  static long priority(const Value& job);

 private:
  TestGame& game_;
  Hand hand_;
  Random choices_;
  long long days_ = 0;
  Totals totals_;
  std::set<double> heroes_out_;  // seen out at a day's staffing
};

// The expeditions a player runs, by the hand's taps on the job list, the
// squad's flags, the site and the escape button (the walk in the dungeon by
// the interface's own walk order): a hero and two soldiers taken on in a
// village of twelve grown-ups or more, from those whose passion the job is,
// then the idle, then a worker awake, never one who despises it; sent on the
// first day of a season, all three armed, to the nearest site the hero can
// reach, walked on the second to a prisoner waiting there or else to its
// nearest spawn point, called out on the third. Between the choices the game plays the trip on its own: the
// briefing, the march, the fights and the way home.
bool play_expeditions(Soak& soak);
// The hero of the first hero slot held, or null.
villager* first_hero(Runtime& rt);

// Saves the soak's game, loads it into a new game on the same folder, and
// compares every saved field and the regenerated layers; then plays the
// loaded game for `days` game days checking every invariant. "" when all
// holds, else what broke.
std::string save_load_and_live_on(Soak& soak, std::uint32_t seed, int days = 1);

// The process's resident memory, from /proc/self/status (0 when unknown).
long resident_kb();

}  // namespace hm::test
