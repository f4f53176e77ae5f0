/*
 * Holds an opaque-to-the-player loading screen over the overlay while the interface object's Fade
 * flag stays at 1. Creation raises the flag, each overlay pass stretches a sprite over the
 * interface area and centres the loading text, and timer 0 lowers the flag, swaps in a fresh ad
 * object and destroys the cover.
 */
#include "interface/fade.h"

#include "assets/art.h"
#include "assets/gui_art.h"
#include "interface/ads.h"
#include "interface/gui.h"
#include "interface/traduttore.h"

namespace hm {

void fade::on_create() {
  depth = -10000;
  if (GUI* g = rt().first<GUI>()) g->Fade = 1;
}

void fade::on_draw_overlay() {
  draw().sprite_stretched(assets::spr_fade, 0, 0, 0, rt().gui_width(), rt().gui_height());
  GUI* g = rt().first<GUI>();
  double ww = g ? g->ww : rt().gui_width(), hh = g ? g->hh : rt().gui_height();
  // With the usual Scale of 1.7 the text is drawn at 3.4, the same as the fallback when no GUI
  // exists.
  double scale = (g ? g->Scale : 1.7) * 2;
  TextStyle st;
  st.font = assets::fnt_main;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  st.xscale = st.yscale = scale;
  draw().text(ww / 2, hh / 2, traduttore(rt(), "Caricamento..."), st);
}

void fade::on_timer(int k) {
  if (k != 0) return;
  if (GUI* g = rt().first<GUI>()) {
    g->Fade = 0;
    // In the start room the menu opens only now, once the cover is ending.
    if (rt().room() == R_Menu) g->EspandiMenu = 1;
  }
  // Every loading's end renews the ad object with ads on.
  for (ads* a : rt().all<ads>()) rt().destroy(a);
  ads* a = rt().create<ads>(0, 0);
  a->ShowAds = 1;
  a->ShowDecoAds = 1;
  rt().destroy(this);
}

}  // namespace hm
