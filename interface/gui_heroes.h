#pragma once
// The hero list of the right column and the answers to two of the hero
// choices: a soldier joining a hero's squad, a beast or the hatched egg
// handed to a hero. The taps read the tap in the interface's X and Y.

namespace hm {

class GUI;
class villager;

// Fewer than 8 soldiers, at home and not on an expedition.
bool hero_takes_soldier(const villager& hero);
// No beast yet, at home and not on an expedition.
bool hero_takes_beast(const villager& hero);

// The "Eroi" button, and with the list open the hero slot buttons: select a
// hero, or give him the waiting soldier or beast. True when a button acted
// (the tap then ends).
bool tap_hero_list(GUI& g);

// The selected villager, a hero tapped in the room, answers the waiting
// soldier's or beast's choice.
void tap_attach_soldier(GUI& g);
void tap_give_beast(GUI& g);

// The waiting soldier joins `hero`'s squad; `from_room` also drops the
// selection. Nothing but the end of the choice when the soldier is gone.
void attach_soldier(GUI& g, villager& hero, bool from_room);
// The waiting beast or egg goes to `hero`; false when there is nothing to
// hand over (the choice then stays open).
bool give_beast(GUI& g, villager& hero);

// Choices left with nobody to act on end: the soldier's when he died or left
// the fighters, the expedition's when its hero is no longer a hero.
void end_stale_hero_choices(GUI& g);

// Whether the right column, and so the hero list, is live.
bool hero_list_live(const GUI& g);
// The hero slot buttons while the list is open.
void draw_hero_list(GUI& g);

// The selection and the camera's copy of it.
void set_followed(GUI& g, double villager_id);

}  // namespace hm
