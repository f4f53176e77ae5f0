#pragma once
// Where the in-game screen's pieces stand: one table per panel, read both by
// the drawing and by the taps. Draw points and tap circles differ on purpose
// in places (the bar's arrows, the dialog's answers): both are kept here.

#include <string>

#include "platform/value.h"

namespace hm {

class village;

// One element: a picture at a draw point and scale, and a tap circle
// (radius 0: the element takes no taps).
struct ScreenItem {
  int spr = -1;
  double pic = 0;
  double x = 0, y = 0, scale = 1;
  double tx = 0, ty = 0, tr = 0;
  bool hit(double px, double py) const;
};

// The fixed controls of the screen, for interface units ww x hh, the base
// scale and the top offset (the banner's height; -4 without banners).
struct ScreenLayout {
  ScreenItem bar;               // the resource bar's picture
  ScreenItem bar_expand;        // tap only
  ScreenItem bar_collapse;      // tap only
  ScreenItem gear;              // its tap belongs to the menus
  ScreenItem dial, hand, season;
  ScreenItem speed_text;        // draw point only
  ScreenItem view_toggle;       // draw point; its tap is the view toggle's
  ScreenItem heroes;            // heroes button
  ScreenItem heroes_text;
  ScreenItem hire;              // draw point and tap circle
  ScreenItem dismiss_box;       // x, y and scale as left, top, width; tr as height
  ScreenItem dismiss_question;
  ScreenItem dismiss_yes, dismiss_no;  // text points and answer circles
  ScreenItem toast;                    // the top of the toast's first line
};
ScreenLayout screen_layout(double ww, double hh, double scale, double top);

// The resource bar's figure grid.
struct BarFigure {
  const char* resource;  // "" for the population
  double village::*stock;
  int column, row;       // 0-based
  bool whole_part;       // shown cut to its whole part, else rounded
  int icon;              // its picture of spr_gui_icon, for the house panels' rates
};
// A toast's line separation before its scale (twice the base scale).
inline constexpr double kToastSep = 50;

inline constexpr int kBarFigures = 16;
const BarFigure* bar_figures();
inline constexpr double kBarColumnX[4] = {152, 312, 472, 632};
inline constexpr double kBarRowY[5] = {112, 267, 422, 592, 742};
// A stock as the bar writes it.
std::string bar_figure_text(double v, bool whole_part);

// The sundial: counterclockwise angle of the hand, in degrees, and the dial.
double sundial_hand_angle(double ora, double minuti);
bool sundial_night(double ora);
// The season's picture (3 to 6), -1 for none.
int season_picture(const Value& stagione);

// ---------------------------------------------------------------- house panel

// A rate figure: whole numbers without decimals, the rest with two.
std::string rate_figure_text(double v);
// The integrity icon of spr_gui_icon for a house's Hp: 23 high, 24 middle, 25 low.
int integrity_icon(double hp);

struct RateRow {
  const char* resource;
  int icon;  // picture of spr_gui_icon
  double village::*figure;
};
struct JobRow {
  const char* job;
  double village::*cap;
};
// The production column shows the rates, or the masons' repairs or site, or
// the stable's beasts and egg; the barracks' panel shows its fighters only.
enum class PanelForm { Common, Muratore, AllevaBestie, Caserma };
// A house's panel, read from its jobs: what they make (a gatherer's trip
// estimate, a recipe's output) and take (the inputs a counter follows), and
// their places against the caps.
struct HousePanelKind {
  const char* kind;
  PanelForm form;
  RateRow prod[2];
  int nprod;
  RateRow cons[3];
  int ncons;
  JobRow jobs[3];
  int njobs;
};
// The kinds in the order a tap picks them (their pick turns).
const HousePanelKind* house_panel_kinds();  // kHouseKinds entries
const HousePanelKind* house_panel_kind(const std::string& kind);

// The first kind in pick order whose built house's tap point lies within
// 30 room pixels of (rx, ry); "" for none.
std::string pick_house(const village& v, double rx, double ry);

// The house panel's rows and controls.
struct HousePanelLayout {
  double ww, hh, scale;
  double row(double r) const { return hh / 2 + 20 + (hh / 12) * (r - 0.5); }
  ScreenItem close() const;
  ScreenItem beast(int slot) const;  // slot 1-3: the positions and their buttons
  ScreenItem egg_button() const;
};

// The four shift arrows, in the order a tap is tested: centre, step, which
// hour, and the second circle the tap must also lie in.
struct ShiftArrow {
  double cx_eighths;
  int step;
  bool start;
  double second_eighths;
};
inline constexpr ShiftArrow kShiftArrows[4] = {
    {1.175, -1, true, 1}, {2.85, +1, true, 3}, {5.15, -1, false, 5}, {6.8, +1, false, 7}};
// The lower panels' pictures are painted for a 16:9 screen, kPanelRefHh
// units tall, at 8 units a pixel from its panel top (hh / 2 - 140); on every
// screen they are stretched from hh / 2 - 140 to the bottom, so on other
// aspects a painted control drifts from its 16:9 place.
inline constexpr double kPanelRefHh = 3413;
// The picture's pixel row of a point that lies at y16 on the 16:9 screen.
double panel_pixel_y(double y16);
// Where a lower panel's picture paints that point on a screen hh tall.
double painted_panel_y(double hh, double y16);
// The line of the shift's arrows and hours as the panel's picture paints it
// (hh - 270 on 16:9).
double shift_line_y(double hh);
// The arrow a tap at (x, y) presses, or -1.
int shift_arrow_at(double x, double y, double ww, double hh, double scale);
// An hour after one step: the start moves within 6-12, the end within
// 16-20; a step past a limit, or an hour already outside, leaves it.
double shifted_hour(double hour, int step, bool start);

// The rate counters the screen clears after each full drawing.
void reset_rate_counters(village& v);

}  // namespace hm
