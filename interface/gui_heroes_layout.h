#pragma once
// Where the heroes' elements stand: the hero list of the right column and the
// hero-in-dungeon panel. One table per panel, read by the drawing and by the
// taps, so a button's place is typed once.

#include <array>

namespace hm {

class GUI;

namespace heroes_layout {

struct Circle {
  double x = 0, y = 0, r = 0;
  // r 0 marks an element that takes no taps.
  bool hit(double px, double py) const;
};

// A picture drawn at one point, tapped in a circle (possibly about another).
struct Element {
  int spr = -1;
  int image = 0;
  double x = 0, y = 0, scale = 1;
  Circle tap;
};

// The "Eroi" button's tap circle (the button itself belongs to the right
// column's drawing), then per hero slot its ground and its flag; the slot is
// tapped over both, between the ground's middle and the flag's foot.
struct HeroList {
  Circle button;
  std::array<Element, 3> ground;
  std::array<Element, 3> flag;
};
HeroList hero_list(const GUI& g);

// A figure's centre.
struct Point {
  double x = 0, y = 0;
};

// The panel of a hero inside a dungeon; row r lies at
// hh / 2 + 20 + (r - 1/2) hh / 16.
struct DungeonPanel {
  double top = 0, height = 0, width = 0;  // the stretched background
  Circle close;
  Element weapon, armour, squad, beast, escape, loot;
  Point squad_count, loot_count;
  double count_scale = 1;
  double name_x = 0, age_x = 0, name_y = 0;
  Point hero_hp, beast_hp;
  std::array<Point, 8> soldier_hp;  // rows 1 to 8
  double hh = 0;
  double row(double r) const { return hh / 2 + 20 + (r - 0.5) * hh / 16; }
};
DungeonPanel dungeon_panel(const GUI& g);

}  // namespace heroes_layout
}  // namespace hm
