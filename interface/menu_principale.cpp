/*
 * Runs the start room: it paints the backdrop, settles the Android storage permission and then
 * arms the map's timer. With the permission held, or off Android, on_create goes straight to timer
 * 0; otherwise timer 1 makes the request and timer 0 becomes its deadline. on_frame watches for
 * the grant meanwhile, and AvviaGioco keeps the start from being armed twice.
 */
#include "interface/menu_principale.h"

#include "assets/art.h"
#include "assets/gui_art.h"
#include "core/map.h"
#include "interface/ads.h"
#include "interface/fade.h"
#include "interface/traduttore.h"

namespace hm {

void menu_principale::on_create() {
  ww = rt().room_def().width;
  hh = rt().room_def().height;
  Device& dev = rt().device();
  if (dev.is_android() && !dev.storage_permission()) {
    set_timer(1, 1);
    PermessoRichiesto = 1;
  } else {
    set_timer(0, 1);
    AvviaGioco = 1;
  }
}

void menu_principale::fields(FieldVisitor& v) {
  HM_FIELD(PermessoRichiesto);
  HM_FIELD(AvviaGioco);
  HM_FIELD(ww);
  HM_FIELD(hh);
  HM_FIELD(Scale);
}

void menu_principale::on_timer(int k) {
  Device& dev = rt().device();
  if (k == 1) {
    dev.request_storage_permission();
    // The wait for an answer: if timer 0 runs out on Android without the permission, the game
    // ends.
    set_timer(0, 8);
    if (!rt().first<fade>()) rt().create<fade>(0, 0, -10000);
  } else if (k == 0) {
    // A grant seen in this same frame must not arm a second start.
    AvviaGioco = 1;
    if (dev.is_android()) {
      if (!dev.storage_permission()) {
        rt().end_game();
        return;
      }
      if (ads* a = rt().first<ads>()) a->ShowAds = 1;
    }
    // Timer 1 may already have made the cover, so a second is not created.
    if (!rt().first<fade>()) rt().create<fade>(0, 0, -10000);
    if (map* m = rt().first<map>()) m->set_timer(0, 1);
    PermessoRichiesto = 0;
  }
}

void menu_principale::on_frame() {
  bool held = rt().device().storage_permission();
  if (PermessoRichiesto == 1 && held) PermessoRichiesto = 0;
  if (AvviaGioco == 0 && held) {
    AvviaGioco = 1;
    // A grant cuts the wait from 8 to 1.
    set_timer(0, 1);
  }
}

void menu_principale::on_draw() {
  const View& v = rt().view();
  draw().sprite_stretched(assets::spr_menu_backdrop, 0, v.x, v.y, v.w, v.h);
}

void menu_principale::on_draw_overlay_end() {
  // Over the start cover, which stands while the permission is asked for.
  if (PermessoRichiesto != 1) return;
  // Set before the text is translated; any language but it and en falls back to en.
  global.Lingua = rt().device().language();
  if (!(global.Lingua == "it") && !(global.Lingua == "en")) global.Lingua = "en";
  TextStyle st;
  st.font = assets::fnt_main;
  st.halign = HAlign::Center;
  st.wrap = 400;
  st.sep = 50;
  st.xscale = st.yscale = Scale * 1.8;
  draw().text(ww / 2 + 450, 130,
              traduttore(rt(),
                         "Ciao! Ci serve il Permesso di Archiviazione per poter salvare i dati di "
                         "gioco sul tuo dispositivo."),
              st);
}

}  // namespace hm
