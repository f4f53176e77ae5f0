#pragma once
// A player's moves with a squad: the hero sent to a site from his panel, the
// squad watched in, a dungeon explored by taps on the floor ahead, the escape
// order and the walk home.

#include <functional>
#include <vector>

#include "tests/app/playthrough/player.h"

namespace hm::play {

// A soldier's "Assegna Eroe" from his panel, then the hero's flag in the
// hero list: he joins the hero's squad.
void join_hero(Player& p, double soldier, double hero);
// The site nearest the village, NONE for none.
double nearest_site(Player& p);
// The hero's panel from his flag in the hero list, his own flag, and a tap
// on the site's picture on the world map.
void send_hero(Player& p, double hero, double site);
// The same to the nearest site that takes the order: a site he cannot reach
// (over the water, without a boat) refuses it and the choice stays open for
// the next nearest. The site, NONE when none took him.
double send_hero_nearest(Player& p, double hero);
// Until every member is inside the built site, with the hero's panel open
// and the camera on him there.
bool squad_inside(Player& p, const std::vector<double>& squad, double site);
// One step of exploring: the hero stands, a tap on the floor ahead, and he
// walks there. `stop` is asked every frame and ends the step when it says
// so. False when no way leads on, he is not inside any more, or `stop` said so.
bool explore_step(Player& p, double hero, double site, const std::function<bool()>& stop = [] { return false; });
// The escape button of the hero's dungeon panel; true once he is out.
bool escape(Player& p, double hero);
// Until every member who still lives is home from the expedition.
bool squad_home(Player& p, const std::vector<double>& squad);

}  // namespace hm::play
