#pragma once
// The soak driver's hand: taps through the interface's own dispatcher, in the
// order a player's finger makes them, at the points the layout tables give or
// on the villager or house meant. Each flow says whether it got through; one
// that is not answered leaves the interface's panels and prompts closed.

#include <string>

#include "platform/runtime.h"

namespace hm {
class GUI;
class dungeon;
class villager;
}  // namespace hm

namespace hm::test {

class Hand {
 public:
  explicit Hand(Runtime& rt) : rt_(rt) {}

  // The tutorial's close button, while the tutorial shows.
  void close_tutorial();
  // The hire button, with the resource bar opened for it.
  bool hire();
  // The villager's panel, "Cambia Lavoro", his job's house, the job in its
  // list ("Disoccupato" from the house of the job he has).
  bool change_job(villager& v, const std::string& job);
  // The villager's panel, its dismiss button and the dialog's "Si".
  bool dismiss(villager& v);
  // The villager's panel and its boat or cart button, in the village or out
  // on the world map.
  bool give_boat(villager& v) { return give(v, true); }
  bool give_cart(villager& v) { return give(v, false); }
  // The soldier's panel and its flag, then his hero's flag in the hero list.
  bool attach(villager& soldier, villager& hero);
  // The hero's flag in the hero list, his panel's flag, the site's picture on
  // the world map.
  bool send(villager& hero, const dungeon& site);
  // The hero's flag in the hero list and his dungeon panel's escape button.
  bool escape(villager& hero);
  // What the beast breeder has for a hero, handed to the first hero in the
  // village without a beast: the hatched egg the village offers by itself,
  // else a parked beast from the breeder's house panel. True when a hero got
  // one.
  bool hand_out_beast();

 private:
  GUI* gui() const;
  // A point of the interface, with the room point under it.
  void tap(double gx, double gy);
  // A room point, with the interface point over it.
  void tap_room(double rx, double ry);
  bool into_village();
  // The view that shows the villager: the village's, or the world's for one
  // out of it (one in a dungeon has no panel but the hero's).
  bool into_area(const villager& v);
  bool open_panel(villager& v);
  bool give(villager& v, bool boat);
  // The hero list opened and the flag of the hero slot holding `hero` tapped.
  bool tap_hero_flag(const villager& hero);
  // Whatever panel, selection or job change is open, closed.
  void close_all();

  Runtime& rt_;
};

}  // namespace hm::test
