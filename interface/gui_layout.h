#pragma once
// Where every interface element stands, one table per panel, read by both the
// drawing and the taps, so a button's place is typed once. Where the picture
// and its tap area differ on purpose, an element carries both.

#include <array>

namespace hm {

class GUI;

namespace layout {

struct Circle {
  double x = 0, y = 0, r = 0;
  bool hit(double px, double py) const;
};

// A menu item: its text's top centre and the band of the screen it answers in.
struct MenuItem {
  const char* label;
  double text_x, text_y;
  double left, right, top, bottom;
  bool hit(double px, double py) const;
};

// An element drawn at one point and tapped in a circle about another.
struct Button {
  double draw_x, draw_y;
  Circle tap;
};

// The start room's menu: the two language flags and four items.
struct MainMenu {
  Button italian, english;
  std::array<MenuItem, 4> items;  // continue, new game, help, support
};
MainMenu main_menu(const GUI& g);

// The in-game menu's seven items, top to bottom.
std::array<MenuItem, 7> game_menu(const GUI& g);

// A dialog's "Si" and "No" (the start room's panels draw and answer "No" lower).
struct Dialog {
  Button yes, no, menu_no;
  double question_y, menu_question_y;
};
Dialog dialog(const GUI& g);

// The tutorial's close, next and previous controls, and how much lower than
// its own place the page stands with its labels and body: 200 with no banner,
// the banner's height under one, and always enough that the frame's top
// clears the banner. The tap circles stay put; the painted buttons lie inside
// them at every aspect and banner.
struct Tutorial {
  Circle close, next, previous;
  double offset;
};
Tutorial tutorial(const GUI& g);

// The top of the in-game screen: gear, view toggle, sundial, resource bar, hire.
struct Screen {
  Button gear, view_toggle;
  Circle sundial, expand_resources, collapse_resources, hire;
  std::array<Circle, 4> heroes;  // the "Eroi" button, then hero slots 1 to 3
};
Screen screen(const GUI& g);

// The villager panel; line q lies at hh/2 + 20 + (q - 1/2) hh/16.
struct VillagerPanel {
  double top;  // the panel and the prompt bars cover from here down
  Circle close;
  Button dismiss;
  double name_x, age_x, name_y;
  double label_x, value_x;
  // Rows 3 to 5 answer in a rectangle overlapped by a 10 x 10 square about the tap.
  double row_left, row_right;
  Button change_job, flag, boat, cart;
  double change_job_label_y, flag_label_y;
  double weapon_x, armour_x, gear_y, soldiers_y, count_x, beast_y;
  double money_x, money_text_x, money_y, mood_x, mood_y;
  double line(double q) const;
  bool row_hit(int r, double px, double py) const;
  double hh;
};
VillagerPanel villager_panel(const GUI& g);

// The prompt bars: title, instruction, the cancel controls.
struct Prompt {
  double title_x, instruction_x, text_y;
  Circle cancel, beast_cancel, job_list_cancel;
};
Prompt prompt(const GUI& g);

// The job list: four buttons (three jobs, then "Disoccupato" at the right end).
struct JobList {
  std::array<double, 4> x;
  double name_y, two_word_y;
  std::array<Circle, 4> tap;
};
JobList job_list(const GUI& g);

}  // namespace layout
}  // namespace hm
