#pragma once
// Expeditions on screen: the dungeon site chosen by a tap, the panel of a
// hero inside a dungeon with his squad's health and loot, the escape order,
// and moving him about the dungeon by tapping.

#include <string>

namespace hm {

class GUI;

// The panel's taps for the selected hero inside a dungeon: open it, close
// it, order the escape. True when it acted (the tap then ends).
bool tap_hero_dungeon_panel(GUI& g);
// The selected hero, in the dungeon view, walks to the tap's room point.
void tap_hero_walk(GUI& g);
// The dungeon site under the tap becomes the steered hero's expedition.
void tap_dungeon_target(GUI& g);

// Whether the hero-in-dungeon panel is drawn.
bool hero_dungeon_panel_shown(const GUI& g);
void draw_hero_dungeon_panel(GUI& g);

// A figure as the screen shows it: whole when whole, else two decimals.
std::string screen_figure(double v);
// A health figure: the health to the nearest whole, a slash, the maximum.
std::string health_figure(double hp, double max_hp);

}  // namespace hm
