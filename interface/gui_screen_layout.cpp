/*
 * Works out where the in-game screen's elements stand and what its figures, sundial and house
 * panel show, without drawing anything. Drawing and tap code both call screen_layout() with the
 * same size, scale and top offset, so a picture and its tap circle move together. The house
 * panel's contents are derived once from the job, recipe and upkeep tables, then looked up by
 * kind. Village data is only read here, except by reset_rate_counters(), which must run after the
 * frame's rates have been shown.
 */
#include "interface/gui_screen_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "assets/art.h"
#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "platform/geometry.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/work_tables.h"

namespace hm {

using namespace assets;

bool ScreenItem::hit(double px, double py) const {
  // Without the radius test, an item of radius 0 would still answer a tap exactly on its centre,
  // where the distance is 0.
  return tr > 0 && point_distance(px, py, tx, ty) <= tr;
}

ScreenLayout screen_layout(double ww, double hh, double s, double top) {
  ScreenLayout l;
  // The values run sprite, picture, x, y, scale, then the tap circle's centre and radius. Sprite
  // -1 marks a bare tap area or a text position.
  l.bar = {spr_gui_risorse, 0, 0, top, s * 3};
  l.bar_expand = {-1, 0, 0, 0, 1, 325, 100 + top, 50 * s};
  l.bar_collapse = {-1, 0, 0, 0, 1, 325, 720 + top, 50 * s};  // about the painted arrow
  // Its circle stops short of the view toggle's picture below it.
  l.gear = {spr_gui_settings, 0, ww - 120, 150 + top, s / 5, ww - 120, 150 + top, 60 * s};
  l.dial = {spr_gui_meridiana, 0, 1100, 19 + top, s / 2, 1100, 115 + top, 60 * s};
  l.hand = {spr_gui_meridiana, 2, 1100, 19 + top, s / 2};
  l.season = {spr_gui_meridiana, 3, 1100, 54 + top, s / 3};
  l.speed_text = {-1, 0, 1070, 9 + top, s};
  l.view_toggle = {spr_gui_button, 1, ww - 120, 340 + top, s * 2, ww - 120, 340 + top, 70 * s};
  // The heroes' button answers over its picture and its label below.
  l.heroes = {spr_gui_button, 2, ww - 120, 650 + top, s * 2, ww - 120, 680 + top, 70 * s};
  l.heroes_text = {-1, 0, ww - 120, 720 + top, s};
  // In the population's row, right of the collapse arrow, clear of the figures.
  l.hire = {spr_gui_icon, 22, 540, 754 + top, s * 2, 540, 754 + top, 50 * s};
  // This box is stretched, so draw_dismiss_dialog() reads its scale as the width and its last
  // value as the height. It must not be tested with hit().
  l.dismiss_box = {spr_gui_menu, 1, ww / 8.55, hh / 5, ww / 1.3, 0, 0, hh / 2.5};
  l.dismiss_question = {-1, 0, ww / 2, hh / 2 - 800, s * 1.8};
  // Both answers repeat the places in layout::dialog(), with the circle 60 below the text's top;
  // move them together to keep the dialogs alike.
  l.dismiss_yes = {-1, 0, ww / 2 - 400, hh / 2 + 70, s * 2, ww / 2 - 400, hh / 2 + 130, 90 * s};
  l.dismiss_no = {-1, 0, ww / 2 + 400, hh / 2 + 70, s * 2, ww / 2 + 400, hh / 2 + 130, 90 * s};
  // The first line half a line above its usual middle, 600 above the
  // screen's; on wide phones under a banner that is over the expanded bar,
  // so there it starts just below the bar and further lines go down.
  const double bar_bottom = top + sprite(spr_gui_risorse)->h * l.bar.scale;
  l.toast = {-1, 0, ww / 2, std::max(hh / 2 - 600 - kToastSep * s, bar_bottom + 30), s * 2};
  return l;
}

const BarFigure* bar_figures() {
  // The null stock marks the population, which draw_resource_bar() takes from global.NVillager.
  // rate_of() also searches this table, so a stock's name and icon are set here for the house
  // panel too.
  static const BarFigure kFigures[kBarFigures] = {
      {"Legno", &village::QtyRisorsaLegnoStorage, 0, 0, false, 7},
      {"Ferro", &village::QtyRisorsaFerroStorage, 1, 0, false, 8},
      {"Frumento", &village::QtyRisorsaFrumentoStorage, 2, 0, false, 9},
      {"Carne", &village::QtyRisorsaCarneStorage, 3, 0, false, 10},
      {"AssiLegno", &village::QtyRisorsaAssiLegnoStorage, 0, 1, false, 11},
      {"Acciaio", &village::QtyRisorsaAcciaioStorage, 1, 1, false, 12},
      {"Navi", &village::QtyRisorsaNaviStorage, 2, 1, true, 13},
      {"Carri", &village::QtyRisorsaCarriStorage, 3, 1, true, 14},
      {"Pesce", &village::QtyRisorsaPesceStorage, 0, 2, false, 15},
      {"Pane", &village::QtyRisorsaPaneStorage, 1, 2, false, 16},
      {"Miele", &village::QtyRisorsaMieleStorage, 2, 2, false, 17},
      {"Fiori", &village::QtyRisorsaFioriStorage, 3, 2, false, 18},
      {"Armi", &village::QtyRisorsaArmiStorage, 0, 3, true, 19},
      {"Armature", &village::QtyRisorsaArmatureStorage, 1, 3, true, 20},
      {"Tomi", &village::QtyRisorsaTomiStorage, 2, 3, true, 21},
      {"", nullptr, 0, 4, false, -1},  // the population, NVillager
  };
  return kFigures;
}

namespace {

// A finite figure as a whole number's text; a damaged one reads 0.
std::string whole_text(double v) {
  // The limit keeps the cast within long long, since converting NaN or a value out of range is
  // undefined.
  if (!std::isfinite(v) || std::fabs(v) > 1e15) return "0";
  long long n = static_cast<long long>(v);
  return std::to_string(n);
}

}  // namespace

std::string bar_figure_text(double v, bool whole_part) {
  // Goods counted in pieces drop their fraction, so 2.7 ships read 2, while 2.7 of wood reads 3.
  return whole_text(whole_part ? std::trunc(v) : std::round(v));
}

// Day and night each sweep half a turn in 13 hours, and a minute adds a sixtieth of an hour's
// step, 3/13 of a degree. Hours before 7 gain 24 to carry the night past midnight: 2:00 counts as
// 26, giving 360 - 7.75 * 180 / 13, about 252.7.
double sundial_hand_angle(double ora, double minuti) {
  double h = ora, h0 = 6.25;
  if (sundial_night(ora)) {
    h0 = 18.25;
    if (ora < 7) h = ora + 24;
  }
  return 360 - (h - h0) * 180 / 13 - minuti * 3 / 13;
}

// Hour 18 is still day. A NaN fails both comparisons and so counts as night.
bool sundial_night(double ora) { return !(ora >= 7 && ora <= 18); }

// For an unknown season the result is -1, and draw_sundial() then leaves the season picture out.
int season_picture(const Value& stagione) {
  if (stagione == "Primavera") return 3;
  if (stagione == "Estate") return 4;
  if (stagione == "Autunno") return 5;
  if (stagione == "Inverno") return 6;
  return -1;
}

// ---------------------------------------------------------------- house panel

std::string rate_figure_text(double v) {
  if (!std::isfinite(v)) return "0";
  // Whole rates lose their decimals: 3 reads "3" but 2.5 reads "2.50".
  if (v == std::floor(v)) return whole_text(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// The bounds belong to the lower step: 70 gives 24 and 40 gives 25.
int integrity_icon(double hp) {
  if (hp > 70) return 23;
  if (hp > 40) return 24;
  return 25;
}

namespace {

// A rate of a stock, with the bar's name and icon for it.
RateRow rate_of(double village::*stock, double village::*figure) {
  for (int i = 0; i < kBarFigures; ++i)
    if (bar_figures()[i].stock == stock) return {bar_figures()[i].resource, bar_figures()[i].icon, figure};
  return {"", -1, figure};
}

// Gathers everything the jobs of one house make and use. The lists hold three jobs, three inputs
// and two products; further ones are dropped in table order.
HousePanelKind panel_of(const HouseKind& h) {
  HousePanelKind k{h.name, PanelForm::Common, {}, 0, {}, 0, {}, 0};
  bool all_fight = true;
  auto consumes = [&k](std::span<const RecipeInput> inputs) {
    // An input without a counter has no rate to show, so it takes no place.
    for (const RecipeInput& in : inputs)
      if (in.counter && k.ncons < 3) k.cons[k.ncons++] = rate_of(in.stock, in.counter);
  };
  for (int i = 0; i < kJobs; ++i) {
    const JobFacts& j = jobs()[i];
    if (std::string_view(j.house) != h.name) continue;
    if (k.njobs < 3) k.jobs[k.njobs++] = {j.name, j.posti_max};
    all_fight = all_fight && j.role == JobRole::Fighter;
    if (j.task == JobTask::Build) k.form = PanelForm::Muratore;
    if (j.task == JobTask::Breed) k.form = PanelForm::AllevaBestie;
    if (const GathererRow* g = gatherer_for(std::string_view(j.name)); g && g->estimate && k.nprod < 2)
      k.prod[k.nprod++] = rate_of(g->stock, g->estimate);
    if (const Recipe* r = recipe_for(j.name)) {
      if (k.nprod < 2) k.prod[k.nprod++] = rate_of(r->output, r->output_counter);
      consumes(r->inputs);
    }
    if (const Upkeep* u = upkeep_for(j.name)) consumes(u->inputs);
  }
  // Comes after the loop because one job that is not a fighter rules this form out, and it
  // overrides a form set by a task.
  if (all_fight) k.form = PanelForm::Caserma;
  return k;
}

}  // namespace

const HousePanelKind* house_panel_kinds() {
  // Built on the first call and never changed after, so the returned pointer stays valid. Callers
  // read kHouseKinds entries from it, so house_in_turn() must yield at least that many.
  static const std::vector<HousePanelKind> kKinds = [] {
    std::vector<HousePanelKind> all;
    for (int turn = 0; const HouseKind* h = house_in_turn(&HouseKind::pick_turn, turn); ++turn)
      all.push_back(panel_of(*h));
    return all;
  }();
  return kKinds.data();
}

// Gives null for an unknown kind, so callers must check.
const HousePanelKind* house_panel_kind(const std::string& kind) {
  const HousePanelKind* k = house_panel_kinds();
  for (int i = 0; i < kHouseKinds; ++i)
    if (kind == k[i].kind) return &k[i];
  return nullptr;
}

std::string pick_house(const village& v, double rx, double ry) {
  const HousePanelKind* k = house_panel_kinds();
  for (int i = 0; i < kHouseKinds; ++i) {
    const HouseKind* h = house_kind(k[i].kind);
    if (!h) continue;
    double x = v.*(h->tap_x), y = v.*(h->tap_y);
    // A house with either coordinate NONE is passed over before any distance is measured.
    if (x == NONE || y == NONE) continue;
    // Where two houses lie within 30 units of the tap, the earlier in pick_turn order wins, not
    // the nearer.
    if (point_distance(rx, ry, x, y) <= 30) return k[i].kind;
  }
  return "";
}

ScreenItem HousePanelLayout::close() const {
  return {-1, 0, 100, hh / 2 - 40, 1, 100, hh / 2 - 40, 60 * scale};
}

ScreenItem HousePanelLayout::beast(int slot) const {
  // Slot 2 stands to the right, slot 3 lower on the left; other values fall to the upper left.
  double x = slot == 2 ? ww / 3.2 : ww / 9.5, y = row(slot == 3 ? 2.05 : 1.4);
  return {spr_gui_button, 4, x, y, scale * 1.4, x, y, 50 * scale};
}

ScreenItem HousePanelLayout::egg_button() const {
  return {spr_loot, 0, ww / 3.7, row(1.75), scale * 5, ww / 3.1, row(2), 50 * scale};
}

// Turns a height on the reference screen into a picture pixel, at 8 units a pixel: 80 below the
// panel's top is pixel 10.
double panel_pixel_y(double y16) { return (y16 - (kPanelRefHh / 2 - 140)) / 8; }

// The panel is stretched from hh / 2 - 140 to the screen's bottom. With hh 2000 it starts at 860
// and is 1140 high, so the picture's middle lands at 1430.
double painted_panel_y(double hh, double y16) {
  const double top = hh / 2 - 140, height = hh / 2 + 140;
  return top + panel_pixel_y(y16) * height / sprite(spr_gui)->h;
}

double shift_line_y(double hh) { return painted_panel_y(hh, kPanelRefHh - 270); }

int shift_arrow_at(double x, double y, double ww, double hh, double scale) {
  const double line = shift_line_y(hh), r = 55 * scale;
  for (int i = 0; i < 4; ++i) {
    if (point_distance(x, y, ww / 8 * kShiftArrows[i].cx_eighths, line) > r) continue;
    // The first circle hit decides, the second must hold the tap too.
    for (int j = 0; j < 4; ++j)
      if (point_distance(x, y, ww / 8 * kShiftArrows[j].second_eighths, line) <= r) return i;
    return -1;
  }
  return -1;
}

double shifted_hour(double hour, int step, bool start) {
  const double lo = start ? 6 : 16, hi = start ? 12 : 20;
  // Starts stay within 6 to 12 and ends within 16 to 20 when whole hours move by single steps: a
  // start at 6 can go to 7 but not to 5. An hour already outside is returned unchanged.
  if ((hour > lo && hour < hi) || (hour == lo && step > 0) || (hour == hi && step < 0)) return hour + step;
  return hour;
}

// draw_screen() calls this each frame even with the house panel closed, or the counters would add
// up over many frames.
void reset_rate_counters(village& v) {
  for (double village::*counter : rate_counters()) v.*counter = 0;
}

}  // namespace hm
