// The long soak: hm_soak --years N --seed S --saves M --every D [--wheat W]
// [--expeditions 0|1] plays a staffed village for N game years at x8 from a
// new game, an expedition sent each season (unless --expeditions 0), checks every
// invariant each game day, takes M save-and-load checks at seeded moments, and
// prints the resident memory and the instance counts every D game days.
// --save-at DAY:FRAME takes that one save moment instead (to replay one).
// --wheat W adds W wheat each morning, for more hires than the fields pay for.
// Exits 1 at the first broken rule, printing it, after any failed save check,
// and when the resident memory passed 64 MB.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "platform/rng.h"
#include "tests/support/invariants.h"
#include "tests/support/soak.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace {

int arg(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace hm;
  using namespace hm::test;
  const int years = arg(argc, argv, "--years", 50);
  const auto seed = static_cast<std::uint32_t>(arg(argc, argv, "--seed", 1));
  const int saves = arg(argc, argv, "--saves", 100);
  const int every = std::max(1, arg(argc, argv, "--every", kDaysPerYear));
  const int days = years * kDaysPerYear;
  const int wheat = arg(argc, argv, "--wheat", 0);
  const bool expeditions = arg(argc, argv, "--expeditions", 1) != 0;

  // The save moments: a day (after the first) and a frame of it, drawn from
  // the seed; the frame early enough that every day reaches it.
  Random r;
  r.set_seed(seed ^ 0x5a7e5u);
  std::vector<std::pair<int, int>> moments;
  // Each on a day of its own, so that every one is taken.
  std::vector<bool> taken(static_cast<std::size_t>(std::max(days, 1)), false);
  for (int i = 0; i < std::min(saves, days - 1); ++i) {
    int day = static_cast<int>(r.irange(1, days - 1));
    while (taken[static_cast<std::size_t>(day)]) day = day % (days - 1) + 1;
    taken[static_cast<std::size_t>(day)] = true;
    moments.emplace_back(day, static_cast<int>(r.irange(0, kFramesPerDayAtX8 - 60)));
  }
  // --save-at DAY:FRAME replaces the drawn moments with one, to replay a
  // failure the run reported.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--save-at") == 0) {
      int day = 0, frame = 0;
      if (std::sscanf(argv[i + 1], "%d:%d", &day, &frame) == 2) moments.assign(1, {day, frame});
    }
  std::sort(moments.begin(), moments.end());

  TestGame game(seed);
  Soak soak(game, seed);
  soak.wheat_per_day = wheat;
  if (expeditions) soak.send_expedition = play_expeditions;
  soak.start();
  Runtime& rt = soak.rt();
  std::printf("seed %u, %d game years at x8, %zu save moments, %d wheat a day from the driver, expeditions %s\n",
              seed, years, moments.size(), wheat, expeditions ? "on" : "off");
  std::printf("%5s %4s %9s %9s %9s %10s %9s %8s %6s %6s %7s %8s %7s %9s %5s %5s %6s %5s %5s %5s\n", "year", "day",
              "frame", "villagers", "instances", "created", "rss_kb", "wheat", "meat", "wood", "hired", "assigned",
              "laid_off", "dismissed", "boats", "carts", "beasts", "sent", "home", "lost");
  long max_rss = 0;
  int max_instances = 0, max_villagers = 0, failed_saves = 0, saves_done = 0, saves_on_a_trip = 0;
  std::size_t next = 0;
  for (int d = 0; d < days; ++d) {
    // Moments that fall on one day and frame are taken once.
    int pause_at = -1;
    while (next < moments.size() && moments[next].first < d) ++next;
    if (next < moments.size() && moments[next].first == d) pause_at = moments[next].second;
    soak.run_day(pause_at, [&] {
      bool out = false;
      rt.each<villager>([&](villager& v) { out |= v.is_hero() && v.TargetDungeon != 0; });
      saves_on_a_trip += out;
      const std::string why = save_load_and_live_on(soak, seed + 1000 + static_cast<std::uint32_t>(saves_done));
      ++saves_done;
      if (!why.empty()) {
        ++failed_saves;
        std::printf("save at day %d frame %d: %s\n", d, pause_at, why.c_str());
      }
    });
    while (next < moments.size() && moments[next].first == d) ++next;
    const std::string why = invariant_report(rt, soak.limits());
    const int instances = rt.count<Instance>();
    max_instances = std::max(max_instances, instances);
    max_villagers = std::max(max_villagers, rt.count<villager>());
    const long rss = resident_kb();
    max_rss = std::max(max_rss, rss);
    if ((d + 1) % every == 0 || !why.empty() || d + 1 == days) {
      village* vl = rt.get<village>(rt.first<map>()->Village);
      const Soak::Totals& t = soak.totals();
      std::printf("%5d %4d %9lld %9d %9d %10lld %9ld %8.1f %6.1f %6.1f %7ld %8ld %7ld %9ld %5ld %5ld %6ld %5ld %5ld %5ld\n",
                  d / kDaysPerYear, d % kDaysPerYear + 1, rt.frame(), rt.count<villager>(), instances,
                  rt.created_total(), rss, vl ? vl->QtyRisorsaFrumentoStorage : 0.0,
                  vl ? vl->QtyRisorsaCarneStorage : 0.0, vl ? vl->QtyRisorsaLegnoStorage : 0.0, t.hired, t.assigned, t.laid_off, t.dismissed, t.boats,
                  t.carts, t.beasts, t.expeditions, t.returned, t.lost);
      std::fflush(stdout);
    }
    if (!why.empty()) {
      std::printf("broken after game day %d (frame %lld):\n%s", d + 1, rt.frame(), why.c_str());
      return 1;
    }
  }
  const Soak::Totals& t = soak.totals();
  std::printf("done: %d game days, %lld frames; most villagers %d, most instances %d, peak rss %ld kB; "
              "%d saves (%d with a hero out), %d failed; %ld expeditions sent, %ld heroes home, %ld lost\n",
              days, rt.frame(), max_villagers, max_instances, max_rss, saves_done, saves_on_a_trip, failed_saves,
              t.expeditions, t.returned, t.lost);
  // A phone gives a game far less than a desktop: 64 MB resident at most.
  constexpr long kMaxResidentKb = 64 * 1024;
  if (max_rss > kMaxResidentKb) std::printf("resident memory above %ld kB\n", kMaxResidentKb);
  return failed_saves || max_rss > kMaxResidentKb ? 1 : 0;
}
