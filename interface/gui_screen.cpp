// The in-game screen: the sundial and its speed cycle, the right column, the
// resource bar with the hire button, the dismiss dialog, and the clearing of
// the per-frame counters after a full drawing.
#include <cmath>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "core/lilith.h"
#include "core/map.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_expedition.h"
#include "interface/gui_heroes.h"
#include "interface/gui_screen_layout.h"
#include "interface/traduttore.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

using namespace assets;

namespace {

void screen_text(Draw& d, double x, double y, const std::string& s, double scale, int colour = c_white,
                 HAlign h = HAlign::Center) {
  if (s.empty()) return;
  TextStyle st;
  st.font = fnt_main;
  st.halign = h;
  st.valign = VAlign::Top;
  st.xscale = st.yscale = scale;
  // A soft shadow keeps white labels readable over sand and snow.
  st.colour = c_black;
  st.alpha = 0.6;
  d.text(x + 5, y + 5, s, st);
  st.colour = colour;
  st.alpha = 1;
  d.text(x, y, s, st);
}

void item(Draw& d, const ScreenItem& e) { d.sprite(e.spr, e.pic, e.x, e.y, e.scale, e.scale); }

}  // namespace

// ---------------------------------------------------------------- frame work

void GUI::screen_frame() {
  // A dialog about a villager who is gone asks about nobody.
  if (UccidiVillager == 1 && !rt().get<villager>(SeguiVillager)) UccidiVillager = 0;
}

// ---------------------------------------------------------------- drawing

void GUI::draw_screen() {
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  draw_sundial();
  item(draw(), l.gear);
  if (EspandiMenuVillager == 0 && EspandiMenuCase == 0 && ChangeLavoro == 0) draw_right_column();
  draw_prompts();
  draw_villager_panel();
  draw_hero_dungeon_panel(*this);
  if (EspandiMenuCase == 1 && !Casa.text().empty()) draw_house_panel();
  // The panel has shown this frame's amounts: the next frame counts afresh.
  if (village* v = home()) reset_rate_counters(*v);
  draw_resource_bar();
  // The dialog asks before anything else is done: nothing covers it.
  if (UccidiVillager == 1) {
    draw_map_toast();
    draw_dismiss_dialog();
  }
  HpEroe = MaxHpEroe = HpBestia = MaxHpBestia = 0;
  for (int i = 0; i < 9; ++i) HpSoldato[i] = MaxHpSoldato[i] = 0;
}

namespace {

bool sundial_live(Runtime& rt, const GUI& g) {
  const villager* v = rt.get<villager>(g.SeguiVillager);
  return !v || v->InsideDungeon != 1;
}

}  // namespace

void GUI::draw_sundial() {
  if (!sundial_live(rt(), *this)) return;
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  Lilith* li = rt().first<Lilith>();
  double ora = li ? li->Ora : 8, minuti = li ? li->Minuti : 0;
  ScreenItem dial = l.dial;
  dial.pic = sundial_night(ora) ? 1 : 0;
  item(draw(), dial);
  draw().sprite(l.hand.spr, l.hand.pic, l.hand.x, l.hand.y, l.hand.scale, l.hand.scale,
                sundial_hand_angle(ora, minuti));
  if (li) {
    int season = season_picture(li->Stagione);
    if (season >= 0) {
      ScreenItem s = l.season;
      s.pic = season;
      item(draw(), s);
    }
  }
  // Appended: GCC 12's -Wrestrict misreads "x" + a temporary string at -O3.
  std::string speed = "x";
  speed += bar_figure_text(global.SpeedTime, false);
  screen_text(draw(), l.speed_text.x, l.speed_text.y, speed, l.speed_text.scale);
}

void GUI::draw_right_column() {
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  ScreenItem view = l.view_toggle;
  view.pic = global.VillageVisible == 1 ? 1 : 0;
  item(draw(), view);
  ScreenItem heroes = l.heroes;
  heroes.pic = EspandiMenuEroe == 1 ? 3 : 2;
  item(draw(), heroes);
  screen_text(draw(), l.heroes_text.x, l.heroes_text.y, traduttore(rt(), "Eroi"), l.heroes_text.scale);
  draw_hero_list(*this);
}

void GUI::draw_dismiss_dialog() {
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  const ScreenItem& b = l.dismiss_box;
  draw().sprite_stretched(b.spr, b.pic, b.x, b.y, b.scale, b.tr);
  // Wrapped as the other dialogs' questions: on one line it runs past the box.
  text(l.dismiss_question.x, l.dismiss_question.y, traduttore(rt(), "Vuoi davvero eliminare questo Abitante?"),
       l.dismiss_question.scale, 400, 50);
  screen_text(draw(), l.dismiss_yes.x, l.dismiss_yes.y, traduttore(rt(), "Si"), l.dismiss_yes.scale);
  screen_text(draw(), l.dismiss_no.x, l.dismiss_no.y, traduttore(rt(), "No"), l.dismiss_no.scale);
}

void GUI::draw_resource_bar() {
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  ScreenItem bar = l.bar;
  bar.pic = EspandiIconeRisorse == 1 ? 0 : 1;
  item(draw(), bar);
  village* v = home();
  if (EspandiIconeRisorse != 1 || !v) return;
  const BarFigure* f = bar_figures();
  const double t = top();
  for (int i = 0; i < kBarFigures; ++i) {
    double value = f[i].stock ? v->*(f[i].stock) : global.NVillager;
    screen_text(draw(), kBarColumnX[f[i].column], kBarRowY[f[i].row] + t, bar_figure_text(value, f[i].whole_part),
                Scale - 0.5, c_white, HAlign::Right);
  }
  if (global.NVillager < 100 && v->QtyRisorsaFrumentoStorage > 25) item(draw(), l.hire);
}

// ---------------------------------------------------------------- taps

bool GUI::tap_sundial() {
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  if (!sundial_live(rt(), *this) || !l.dial.hit(X, Y)) return false;
  cycle_speed_level(rt());
  return true;
}

void GUI::tap_hire() {
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  village* v = home();
  if (!v || EspandiIconeRisorse != 1 || !l.hire.hit(X, Y) || !(global.NVillager < 100) || !(v->QtyRisorsaFrumentoStorage > 25)) return;
  toast("Villager Aggiunto");
  v->QtyRisorsaFrumentoStorage -= 25;
  make_hired_villager(rt(), v->TargetUscitaX, v->TargetUscitaY - 16);
}

bool GUI::tap_dismiss() {
  if (UccidiVillager != 1) return false;
  const ScreenLayout l = screen_layout(ww, hh, Scale, top());
  if (l.dismiss_yes.hit(X, Y)) {
    // Wheat comes back only for a villager who was really sent away.
    if (villager* who = rt().get<villager>(SeguiVillager)) {
      rt().destroy(who);
      if (village* v = home()) v->QtyRisorsaFrumentoStorage += 10;
    }
    drop_selection();
    UccidiVillager = 0;
  } else if (l.dismiss_no.hit(X, Y)) {
    UccidiVillager = 0;
  }
  return true;
}

}  // namespace hm
