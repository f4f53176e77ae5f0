/*
 * Plays an expedition through the same taps a player makes, then judges each stage by reading the
 * state of the villagers, the site and the interface. An order first opens the hero's panel and
 * puts the interface into its site choice, and only then taps a site. After that the calls follow
 * the trip: wait for the squad to be inside, explore one step at a time, escape, wait for the
 * return. Villagers and sites pass between these calls as ids, and the waits look them up again on
 * each check, because either may be gone by then.
 */
#include "tests/app/playthrough/expedition.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "interface/gui_heroes_layout.h"
#include "world/dungeon.h"

namespace hm::play {

// Compares squared distances, which order the sites as real distances would; on a tie the site met
// first stays.
double nearest_site(Player& p) {
  const village& v = p.home();
  const dungeon* site = nullptr;
  double best = 0;
  for (dungeon* d : p.rt().all<dungeon>()) {
    const double dd = (d->x - v.x) * (d->x - v.x) + (d->y - v.y) * (d->y - v.y);
    if (!site || dd < best) site = d, best = dd;
  }
  return site ? site->id : NONE;
}

namespace {

// The hero's flag in the open hero list.
heroes_layout::Circle hero_flag(Player& p, const villager& hero) {
  const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
  if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
  const int k = static_cast<int>(hero.NEroe);
  // Slots count from 1 and flags from 0, so slot 3 gives flag[2]; a number outside 1 to 3 falls
  // back to the first flag.
  return list.flag[static_cast<std::size_t>(k >= 1 && k <= 3 ? k - 1 : 0)].tap;
}

}  // namespace

void join_hero(Player& p, double soldier, double hero) {
  villager* h = p.rt().get<villager>(hero);
  ASSERT_TRUE(h && open_panel(p, soldier));
  p.tap(layout::villager_panel(p.gui()).flag.tap);
  ASSERT_EQ(p.gui().ChooseSoldatiEroe, 1);
  p.tap(hero_flag(p, *h));
  EXPECT_EQ(p.gui().ChooseSoldatiEroe, 0);
  ASSERT_EQ(p.rt().get<villager>(soldier)->EroeID, hero);
}

namespace {

// His panel from the hero list and his flag: the world view waits for a site.
void choose_a_site(Player& p, villager& h) {
  GUI& g = p.gui();
  if (g.EspandiMenuVillager == 1) p.tap(layout::villager_panel(g).close);
  // A hatched egg's prompt waiting for a hero is put off: cancelled, the egg
  // stays in the nest for the breeders' panel.
  if (!g.AssegnaBestia.is_none() && g.EspandiMenuCase == 0) p.tap(layout::prompt(g).beast_cancel);
  p.tap(hero_flag(p, h));
  ASSERT_EQ(g.selected(), &h) << "his flag opened no panel";
  p.tap(layout::villager_panel(g).flag.tap);
  ASSERT_EQ(g.ChooseEroeTarget, 1);
  ASSERT_EQ(global_of(p.rt()).VillageVisible, 0);
}

// A tap on the middle of the site's picture.
void tap_site(Player& p, const dungeon& d) { p.tap_room(d.x + 8, d.y); }

}  // namespace

void send_hero(Player& p, double hero, double site) {
  villager* h = p.rt().get<villager>(hero);
  dungeon* d = p.rt().get<dungeon>(site);
  ASSERT_TRUE(h && d);
  // A fatal assertion leaves only the function it sits in, so without this wrapper the site would
  // be tapped after a failed choice.
  ASSERT_NO_FATAL_FAILURE(choose_a_site(p, *h));
  tap_site(p, *d);
  EXPECT_EQ(h->TargetDungeon, 1);
  EXPECT_EQ(h->TargetWork, site);
  EXPECT_EQ(p.gui().ChooseEroeTarget, 0);
}

double send_hero_nearest(Player& p, double hero) {
  villager* h = p.rt().get<villager>(hero);
  if (!h) return NONE;
  choose_a_site(p, *h);
  const village& v = p.home();
  std::vector<std::pair<double, double>> sites;  // distance, id
  for (dungeon* d : p.rt().all<dungeon>())
    sites.push_back({(d->x - v.x) * (d->x - v.x) + (d->y - v.y) * (d->y - v.y), d->id});
  // Pairs sort by squared distance, then by id: offsets (30, 40) and (60, 0) give 2500 and 3600,
  // so the first site is tried first.
  std::sort(sites.begin(), sites.end());
  GUI& g = p.gui();
  // A site gets up to five taps. A taken order returns at once, a choice still open moves on to
  // the next site, and anything else taps the same site again, reopening the choice if it was
  // lost.
  for (const auto& [dist, id] : sites)
    for (int tries = 0; tries < 5; ++tries) {
      const dungeon* d = p.rt().get<dungeon>(id);
      if (!d) break;
      if (g.ChooseEroeTarget != 1) choose_a_site(p, *h);
      tap_site(p, *d);
      if (h->TargetDungeon == 1) {
        EXPECT_EQ(h->TargetWork, id);
        EXPECT_EQ(g.ChooseEroeTarget, 0);
        return id;
      }
      // A villager walking by took the tap: his panel closed, the site again.
      if (g.EspandiMenuVillager == 1) {
        p.tap(layout::villager_panel(g).close);
        continue;
      }
      if (g.ChooseEroeTarget == 1) break;  // refused: out of his reach
    }
  return NONE;
}

bool squad_inside(Player& p, const std::vector<double>& squad, double site) {
  villager* h = p.rt().get<villager>(squad.front());
  if (!h) return false;
  // His panel: the camera follows the march and into the site.
  p.tap(hero_flag(p, *h));
  return p.wait_for(
      [&] {
        const dungeon* d = p.rt().get<dungeon>(site);
        bool all_in = true;
        for (double id : squad) {
          const villager* v = p.rt().get<villager>(id);
          // A member who no longer exists keeps this false, so the wait can then only run out.
          all_in = all_in && v && v->InsideDungeon == 1;
        }
        return all_in && d && d->DungeonCreato == 1 && global_of(p.rt()).DungeonVisible == 1;
      },
      3000);
}

bool explore_step(Player& p, double hero, double site, const std::function<bool()>& stop) {
  bool stopped = false;
  auto standing = [&] {
    // Once stop has said yes the answer is kept and stop is not asked again, even if its condition
    // would later turn false.
    stopped = stopped || stop();
    const villager* h = p.rt().get<villager>(hero);
    return stopped || !h || h->StartPath == 0;
  };
  p.wait_for(standing, 150);
  // He is given 30 more plays before the next tap, with stop still asked after each.
  for (int k = 0; k < 30 && !stopped; ++k) {
    p.play();
    stopped = stop();
  }
  const villager* h = p.rt().get<villager>(hero);
  if (stopped) return false;
  const dungeon* d = p.rt().get<dungeon>(site);
  if (!h || !d || h->InsideDungeon != 1) return false;
  double tx, ty;
  if (!floor_ahead(p, *d, *h, tx, ty)) return false;
  p.play({"tap_room " + Player::n(tx) + " " + Player::n(ty)});
  p.wait_for(standing, 150);
  // A walk longer than the wait still counts as a step; the next call begins by waiting for him to
  // stand.
  return !stopped;
}

bool escape(Player& p, double hero) {
  p.tap(heroes_layout::dungeon_panel(p.gui()).escape.tap);
  const villager* h = p.rt().get<villager>(hero);
  EXPECT_TRUE(h && (h->EscapeDungeon == 1 || h->EscapingDungeon == 1)) << "the escape was not ordered";
  // A hero who died on the way out also ends the wait with success, so callers must look him up
  // again.
  return p.wait_for([&] { return !p.rt().get<villager>(hero) || p.rt().get<villager>(hero)->InsideDungeon == 0; },
                    2000);
}

bool squad_home(Player& p, const std::vector<double>& squad) {
  return p.wait_for(
      [&] {
        for (double id : squad) {
          const villager* v = p.rt().get<villager>(id);
          // Being in the village is not enough, since a member with an expedition order may not
          // have left yet; the order must be cleared too. The fallen are skipped.
          if (v && (v->InsideVillage != 1 || v->TargetDungeon != 0)) return false;
        }
        return true;
      },
      4000);
}

}  // namespace hm::play
