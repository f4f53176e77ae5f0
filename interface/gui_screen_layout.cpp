#include "interface/gui_screen_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/art.h"
#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "platform/geometry.h"
#include "village/village.h"

namespace hm {

using namespace assets;

bool ScreenItem::hit(double px, double py) const {
  return tr > 0 && point_distance(px, py, tx, ty) <= tr;
}

ScreenLayout screen_layout(double ww, double hh, double s, double top) {
  ScreenLayout l;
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
  l.dismiss_box = {spr_gui_menu, 1, ww / 8.55, hh / 5, ww / 1.3, 0, 0, hh / 2.5};
  l.dismiss_question = {-1, 0, ww / 2, hh / 2 - 800, s * 1.8};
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
  static const BarFigure kFigures[kBarFigures] = {
      {"Legno", &village::QtyRisorsaLegnoStorage, 0, 0, false},
      {"Ferro", &village::QtyRisorsaFerroStorage, 1, 0, false},
      {"Frumento", &village::QtyRisorsaFrumentoStorage, 2, 0, false},
      {"Carne", &village::QtyRisorsaCarneStorage, 3, 0, false},
      {"AssiLegno", &village::QtyRisorsaAssiLegnoStorage, 0, 1, false},
      {"Acciaio", &village::QtyRisorsaAcciaioStorage, 1, 1, false},
      {"Navi", &village::QtyRisorsaNaviStorage, 2, 1, true},
      {"Carri", &village::QtyRisorsaCarriStorage, 3, 1, true},
      {"Pesce", &village::QtyRisorsaPesceStorage, 0, 2, false},
      {"Pane", &village::QtyRisorsaPaneStorage, 1, 2, false},
      {"Miele", &village::QtyRisorsaMieleStorage, 2, 2, false},
      {"Fiori", &village::QtyRisorsaFioriStorage, 3, 2, false},
      {"Armi", &village::QtyRisorsaArmiStorage, 0, 3, true},
      {"Armature", &village::QtyRisorsaArmatureStorage, 1, 3, true},
      {"Tomi", &village::QtyRisorsaTomiStorage, 2, 3, true},
      {"", nullptr, 0, 4, false},  // the population, NVillager
  };
  return kFigures;
}

namespace {

// A finite figure as a whole number's text; a damaged one reads 0.
std::string whole_text(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15) return "0";
  long long n = static_cast<long long>(v);
  return std::to_string(n);
}

}  // namespace

std::string bar_figure_text(double v, bool whole_part) {
  return whole_text(whole_part ? std::trunc(v) : std::round(v));
}

double sundial_hand_angle(double ora, double minuti) {
  double h = ora, h0 = 6.25;
  if (sundial_night(ora)) {
    h0 = 18.25;
    if (ora < 7) h = ora + 24;
  }
  return 360 - (h - h0) * 180 / 13 - minuti * 3 / 13;
}

bool sundial_night(double ora) { return !(ora >= 7 && ora <= 18); }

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
  if (v == std::floor(v)) return whole_text(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

int integrity_icon(double hp) {
  if (hp > 70) return 23;
  if (hp > 40) return 24;
  return 25;
}

const HousePanelKind* house_panel_kinds() {
  using V = village;
  static const HousePanelKind kKinds[kHouseKinds] = {
      {"Boscaiolo", PanelForm::Common,
       {{"Legno", 7, &V::QtyRisorsaLegnoOra}, {"AssiLegno", 11, &V::QtyRisorsaAssiLegnoOra}}, 2,
       {{"Legno", 7, &V::QtyConsumoBoscaioloLegnoOra}}, 1,
       {{"Boscaiolo", 10}, {"Falegname", 3}}, 2},
      {"Minatore", PanelForm::Common,
       {{"Ferro", 8, &V::QtyRisorsaFerroOra}, {"Acciaio", 12, &V::QtyRisorsaAcciaioOra}}, 2,
       {{"Ferro", 8, &V::QtyConsumoMinatoreFerroOra}}, 1,
       {{"Minatore", 10}, {"Operaio", 3}}, 2},
      {"Contadino", PanelForm::Common, {{"Frumento", 9, &V::QtyRisorsaFrumentoOra}}, 1,
       {{"Legno", 7, &V::QtyConsumoContadinoLegnoOra}}, 1, {{"Contadino", 9}}, 1},
      {"Allevatore", PanelForm::Common, {{"Carne", 10, &V::QtyRisorsaCarneOra}}, 1,
       {{"Legno", 7, &V::QtyConsumoAllevatoreLegnoOra}}, 1, {{"Allevatore", 5}}, 1},
      {"Costruttore Navale", PanelForm::Common, {{"Navi", 13, &V::QtyRisorsaNaviOra}}, 1,
       {{"Ferro", 8, &V::QtyConsumoCostruttoreNavaleFerroOra},
        {"AssiLegno", 11, &V::QtyConsumoCostruttoreNavaleAssiLegnoOra}}, 2,
       {{"Costruttore Navale", 3}}, 1},
      {"Costruttore Carri", PanelForm::Common, {{"Carri", 14, &V::QtyRisorsaCarriOra}}, 1,
       {{"Ferro", 8, &V::QtyConsumoCostruttoreCarriFerroOra},
        {"AssiLegno", 11, &V::QtyConsumoCostruttoreCarriAssiLegnoOra}}, 2,
       {{"Costruttore Carri", 3}}, 1},
      {"Panettiere", PanelForm::Common, {{"Pane", 16, &V::QtyRisorsaPaneOra}}, 1,
       {{"Frumento", 9, &V::QtyConsumoPanettiereFrumentoOra}}, 1, {{"Panettiere", 3}}, 1},
      // Its production column shows the repairs or the site (drawn by form).
      {"Muratore", PanelForm::Muratore, {}, 0,
       {{"AssiLegno", 11, &V::QtyConsumoMuratoreAssiLegnoOra},
        {"Acciaio", 12, &V::QtyConsumoMuratoreAcciaioOra}}, 2,
       {{"Muratore", 3}}, 1},
      {"Fioraio", PanelForm::Common, {{"Fiori", 18, &V::QtyRisorsaFioriOra}}, 1, {}, 0, {{"Fioraio", 2}}, 1},
      {"Apicoltore", PanelForm::Common, {{"Miele", 17, &V::QtyRisorsaMieleOra}}, 1, {}, 0,
       {{"Apicoltore", 2}}, 1},
      {"Pescatore", PanelForm::Common, {{"Pesce", 15, &V::QtyRisorsaPesceOra}}, 1,
       {{"Carne", 10, &V::QtyConsumoPescatoreCarneOra}}, 1,
       {{"Pescatore", 2}, {"Pescivendolo", 2}}, 2},
      {"Fabbro", PanelForm::Common, {{"Armi", 19, &V::QtyRisorsaArmiOra}}, 1,
       {{"Ferro", 8, &V::QtyConsumoFabbroFerroOra}, {"Legno", 7, &V::QtyConsumoFabbroLegnoOra},
        {"Acciaio", 12, &V::QtyConsumoFabbroAcciaioOra}}, 3,
       {{"Fabbro", 4}}, 1},
      {"Armaiolo", PanelForm::Common, {{"Armature", 20, &V::QtyRisorsaArmatureOra}}, 1,
       {{"Ferro", 8, &V::QtyConsumoArmaioloFerroOra}, {"Legno", 7, &V::QtyConsumoArmaioloLegnoOra},
        {"Acciaio", 12, &V::QtyConsumoArmaioloAcciaioOra}}, 3,
       {{"Armaiolo", 3}}, 1},
      // Its production column shows the beasts and the egg.
      {"Alleva Bestie", PanelForm::AllevaBestie, {}, 0,
       {{"Carne", 10, &V::QtyConsumoAllevaBestieCarneOra}}, 1, {{"Alleva Bestie", 3}}, 1},
      {"Accademia Maghi", PanelForm::Common, {{"Tomi", 21, &V::QtyRisorsaTomiOra}}, 1,
       {{"Legno", 7, &V::QtyConsumoAccademiaMaghiLegnoOra},
        {"AssiLegno", 11, &V::QtyConsumoAccademiaMaghiAssiLegnoOra}}, 2,
       {{"Accademia Maghi", 3}, {"Mago", 6}}, 2},
      {"Caserma", PanelForm::Caserma, {}, 0, {}, 0, {{"Eroe", 3}, {"Soldato", 10}, {"Arciere", 8}}, 3},
  };
  return kKinds;
}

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
    if (x == NONE || y == NONE) continue;
    if (point_distance(rx, ry, x, y) <= 30) return k[i].kind;
  }
  return "";
}

ScreenItem HousePanelLayout::close() const {
  return {-1, 0, 100, hh / 2 - 40, 1, 100, hh / 2 - 40, 60 * scale};
}

ScreenItem HousePanelLayout::beast(int slot) const {
  double x = slot == 2 ? ww / 3.2 : ww / 9.5, y = row(slot == 3 ? 2.05 : 1.4);
  return {spr_gui_button, 4, x, y, scale * 1.4, x, y, 50 * scale};
}

ScreenItem HousePanelLayout::egg_button() const {
  return {spr_loot, 0, ww / 3.7, row(1.75), scale * 5, ww / 3.1, row(2), 50 * scale};
}

double panel_pixel_y(double y16) { return (y16 - (kPanelRefHh / 2 - 140)) / 8; }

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
  if ((hour > lo && hour < hi) || (hour == lo && step > 0) || (hour == hi && step < 0)) return hour + step;
  return hour;
}

void reset_rate_counters(village& v) {
  static double village::*const kCounters[] = {
      &village::QtyRisorsaFrumentoOra, &village::QtyRisorsaCarneOra, &village::QtyRisorsaPesceOra,
      &village::QtyRisorsaAssiLegnoOra, &village::QtyRisorsaAcciaioOra, &village::QtyRisorsaNaviOra,
      &village::QtyRisorsaCarriOra, &village::QtyRisorsaPaneOra, &village::QtyRisorsaFioriOra,
      &village::QtyRisorsaMieleOra, &village::QtyRisorsaArmiOra, &village::QtyRisorsaArmatureOra,
      &village::QtyRisorsaTomiOra, &village::QtyRiparazioneOra,
      &village::QtyConsumoPanettiereFrumentoOra, &village::QtyConsumoPescatoreCarneOra,
      &village::QtyConsumoAllevaBestieCarneOra, &village::QtyConsumoContadinoLegnoOra,
      &village::QtyConsumoAllevatoreLegnoOra, &village::QtyConsumoBoscaioloLegnoOra,
      &village::QtyConsumoFabbroLegnoOra, &village::QtyConsumoArmaioloLegnoOra,
      &village::QtyConsumoAccademiaMaghiLegnoOra, &village::QtyConsumoMuratoreAssiLegnoOra,
      &village::QtyConsumoCostruttoreNavaleAssiLegnoOra, &village::QtyConsumoCostruttoreCarriAssiLegnoOra,
      &village::QtyConsumoAccademiaMaghiAssiLegnoOra, &village::QtyConsumoMinatoreFerroOra,
      &village::QtyConsumoCostruttoreNavaleFerroOra, &village::QtyConsumoCostruttoreCarriFerroOra,
      &village::QtyConsumoFabbroFerroOra, &village::QtyConsumoArmaioloFerroOra,
      &village::QtyConsumoMuratoreAcciaioOra, &village::QtyConsumoFabbroAcciaioOra,
      &village::QtyConsumoArmaioloAcciaioOra,
  };
  static_assert(sizeof kCounters / sizeof kCounters[0] == 35);
  for (auto m : kCounters) v.*m = 0;
}

}  // namespace hm
