#include "interface/gui_layout.h"

#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "interface/gui.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_screen_layout.h"
#include "platform/geometry.h"

namespace hm::layout {

bool Circle::hit(double px, double py) const { return point_distance(px, py, x, y) <= r; }

bool MenuItem::hit(double px, double py) const {
  return px >= left && px <= right && py >= top && py <= bottom;
}

namespace {
// The top elements sit lower by the banner's height, and 4 units higher
// when the banner offset is off for good.
double top_offset(const GUI& g) { return g.YoffAds == NONE ? -4 : g.YoffAds; }

Button same(double x, double y, double r) { return {x, y, {x, y, r}}; }
}  // namespace

MainMenu main_menu(const GUI& g) {
  const double ww = g.ww, r = 70 * g.Scale;
  const double left = ww / 2 - ww / 3.3, right = ww / 2 + ww / 3.3;
  MainMenu m;
  m.italian = same(ww - 150, 300, r);
  m.english = same(ww - 150, 550, r);
  m.items = {{{"CONTINUA PARTITA", ww / 2, 320, left, right, 300, 500},
              {"NUOVA PARTITA", ww / 2, 590, left, right, 560, 760},
              {"ASSISTENZA", ww / 2, 850, left, right, 820, 1020},
              {"SUPPORTACI", ww / 2, 1110, left, right, 1080, 1280}}};
  return m;
}

std::array<MenuItem, 7> game_menu(const GUI& g) {
  const double ww = g.ww, mid = g.hh / 2;
  const double left = ww / 2 - ww / 3.3, right = ww / 2 + ww / 3.3;
  // Each item answers in a band that starts 50 units below its text's top.
  auto item = [&](const char* label, double text_dy, double tap_dy) {
    return MenuItem{label, ww / 2, mid + text_dy, left, right, mid + tap_dy - 60, mid + tap_dy + 100};
  };
  return {item("NUOVA PARTITA", -920, -870), item("SALVA PARTITA", -650, -600),
          item("CARICA PARTITA", -390, -340), item("TUTORIAL", -130, -80),
          item("ASSISTENZA", 130, 180),       item("SUPPORTACI", 390, 440),
          item("CHIUDI MENU", 760, 810)};
}

Dialog dialog(const GUI& g) {
  const double ww = g.ww, hh = g.hh, r = 90 * g.Scale;
  Dialog d;
  d.yes = {ww / 2 - 400, hh / 2 + 70, {ww / 2 - 400, hh / 2 + 130, r}};
  d.no = {ww / 2 + 400, hh / 2 + 70, {ww / 2 + 400, hh / 2 + 130, r}};
  d.menu_no = {ww / 2 + 400, 1100 - 60, {ww / 2 + 400, 1100, r}};
  d.question_y = hh / 2 - 800;
  d.menu_question_y = 250;
  return d;
}

Tutorial tutorial(const GUI& g) {
  const double ww = g.ww, hh = g.hh, s = g.Scale;
  const bool banner = !(g.YoffAds == 0 || g.YoffAds == NONE);
  double offset = banner ? g.YoffAds : 200;
  if (banner) {
    // On a wide phone the page, at the banner's height, would start under it.
    const assets::SpriteInfo* page = assets::sprite(assets::spr_gui_tutorial);
    const double above = page ? page->yorig * s : 0;
    offset = std::max(offset, g.YoffAds + 16 + above - (hh / 2 - 170));
  }
  return {{ww / 8.2, hh / 7, 80 * s}, {ww / 1.15, hh / 2.3, 90 * s}, {ww / 8, hh / 2.3, 90 * s}, offset};
}

Screen screen(const GUI& g) {
  // The in-game screen's own table holds the numbers; this is its view for
  // the cascade's guards, so drawing and tapping cannot drift apart.
  const ScreenLayout l = screen_layout(g.ww, g.hh, g.Scale, top_offset(g));
  auto circle = [](const ScreenItem& i) { return Circle{i.tx, i.ty, i.tr}; };
  Screen sc;
  sc.gear = {l.gear.x, l.gear.y, circle(l.gear)};
  sc.view_toggle = {l.view_toggle.x, l.view_toggle.y, circle(l.view_toggle)};
  sc.sundial = circle(l.dial);
  sc.expand_resources = circle(l.bar_expand);
  sc.collapse_resources = circle(l.bar_collapse);
  sc.hire = circle(l.hire);
  // The open hero list's three slots, where the list itself answers them.
  sc.heroes[0] = circle(l.heroes);
  const heroes_layout::HeroList list = heroes_layout::hero_list(g);
  for (int k = 1; k < 4; ++k) {
    const heroes_layout::Circle& t = list.flag[k - 1].tap;
    sc.heroes[k] = {t.x, t.y, t.r};
  }
  return sc;
}

double VillagerPanel::line(double q) const { return hh / 2 + 20 + (q - 0.5) * hh / 16; }

bool VillagerPanel::row_hit(int r, double px, double py) const {
  // The 10 x 10 square about the tap overlaps the row's rectangle.
  return px + 5 >= row_left && px - 5 <= row_right && py + 5 >= line(r - 0.1) &&
         py - 5 <= line(r + 0.5);
}

VillagerPanel villager_panel(const GUI& g) {
  const double ww = g.ww, hh = g.hh, s = g.Scale;
  VillagerPanel p;
  p.hh = hh;
  p.top = hh / 2 - 140;
  p.close = {100, hh / 2 - 40, 60 * s};
  p.dismiss = {ww - 80, hh / 2 - 40, {ww - 100, hh / 2 - 40, 60 * s}};
  p.name_x = ww / 2 - 185;
  p.age_x = ww / 2 + 130;
  p.name_y = hh / 2 - 55;
  p.label_x = 400;
  p.value_x = ww - 400;
  p.row_left = ww - 700;
  p.row_right = ww - 100;
  p.change_job = {ww / 7.75, p.line(6.2), {ww / 7.7, p.line(6.4), 80 * s}};
  p.change_job_label_y = p.line(6.2);
  p.flag = same(ww / 2.75, p.line(6.45), 80 * s);
  p.flag_label_y = p.line(6.2);
  p.boat = same(ww / 1.57, p.line(6.45), 80 * s);
  p.cart = same(ww / 1.11, p.line(6.4), 80 * s);
  p.weapon_x = ww / 2.325;
  p.armour_x = ww / 1.7425;
  p.gear_y = p.line(1.2);
  p.soldiers_y = p.line(2.2);
  p.count_x = ww / 2.3;
  p.beast_y = p.line(2.3);
  p.money_x = ww / 11.5;
  p.money_text_x = ww / 9;
  p.money_y = p.line(8);
  p.mood_x = ww / 1.11;
  p.mood_y = p.line(8);
  return p;
}

Prompt prompt(const GUI& g) {
  const double ww = g.ww, hh = g.hh, s = g.Scale;
  VillagerPanel p = villager_panel(g);
  // The cancel marks answer where the bars' pictures paint them.
  const double cancel = painted_panel_y(hh, kPanelRefHh - 760),
               list_cancel = painted_panel_y(hh, kPanelRefHh - 1000);
  return {ww / 4, ww / 1.33, p.line(6), {100, cancel, 60 * s}, {80, cancel, 60 * s}, {100, list_cancel, 60 * s}};
}

JobList job_list(const GUI& g) {
  const double ww = g.ww;
  VillagerPanel p = villager_panel(g);
  JobList j;
  j.x = {ww / 7, ww / 2.8, ww / 1.55, ww / 1.168};
  j.name_y = p.line(4.75);
  j.two_word_y = p.line(4.65);
  // Each answers over its painted plate, 24 by 10 panel pixels about the point.
  for (int k = 0; k < 4; ++k) j.tap[k] = {j.x[k], p.line(4.9), 180};
  return j;
}

}  // namespace hm::layout
