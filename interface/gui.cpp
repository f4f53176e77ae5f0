/*
 * Runs the interface object's life: it sets up the interface units, updates its state once a
 * frame, draws the overlay in layers and passes taps on. Panels and dialogs are plain 0/1 flags on
 * the object, which taps and timers change and the draw methods read. A tap is first stored in X,
 * Y and the room target fields, then the cascade runs on those fields. Timers carry delayed work:
 * 2 clears the toast, 3 retries a save, 4 leaves for the game room.
 */
#include "interface/gui.h"
#include "interface/speech_bubble.h"

#include <cmath>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/ads.h"
#include "interface/camera.h"
#include "interface/fade.h"
#include "interface/gui_heroes.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "interface/traduttore.h"
#include "interface/tutorial_text.h"
#include "platform/geometry.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {

using namespace assets;

void GUI::on_create() {
  depth = -10000;
  if (camera* c = rt().first<camera>()) cam = c->id;
  // Interface units over the display.
  double dw = rt().device().display_width(), dh = rt().device().display_height();
  ScreenPortrait = dw < dh ? 1 : 0;
  ScreenLandscape = 1;
  // The interface is 1920 units wide on every display, and only its height varies, between two
  // shapes. A 1080 by 2400 display has ratio 0.45, so Rateo is 0.56 and hh about 3429; a 1200 by
  // 1600 one has 0.75, so 0.62 and about 3097.
  double ratio = dw / dh;
  Rateo = ratio <= 0.6 ? 0.56 : 0.62;
  Scale = 1.7;
  ww = 1920;
  hh = 1920 / Rateo;
  rt().set_gui_size(ww, hh);
  DH = dh;
  // NONE means no ad object existed at creation. The frame step then leaves the value alone, and
  // top() answers -4 instead of a banner height.
  YoffAds = rt().first<ads>() ? 0 : NONE;
}

void GUI::fields(FieldVisitor& v) {
  HM_FIELD(cam);
  HM_FIELD(ww);
  HM_FIELD(hh);
  HM_FIELD(Rateo);
  HM_FIELD(Scale);
  HM_FIELD(ScreenPortrait);
  HM_FIELD(ScreenLandscape);
  HM_FIELD(DH);
  HM_FIELD(YoffAds);
  HM_FIELD(X);
  HM_FIELD(Y);
  HM_FIELD(SelectTargetX);
  HM_FIELD(SelectTargetY);
  HM_FIELD(Fade);
  HM_FIELD(ToastMessage);
  HM_FIELD(CountConnessione);
  HM_FIELD(EspandiMenu);
  HM_FIELD(ConfermaNuovaPartita);
  HM_FIELD(ConfermaSalvaPartita);
  HM_FIELD(ConfermaCaricaPartita);
  HM_FIELD(ConfermaTutorial);
  HM_FIELD(ConfermaAssistenza);
  HM_FIELD(ConfermaSupporto);
  HM_FIELD(ShowTutorial);
  HM_FIELD(TutorialImage);
  HM_FIELD(SetImageTutorial);
  HM_FIELD(TutorialIniziale);
  HM_FIELD(TutorialBestie);
  HM_FIELD(SeguiVillager);
  HM_FIELD(SeguiVillagerApp);
  HM_FIELD(TapVillager);
  HM_FIELD(EspandiMenuVillager);
  HM_FIELD(ChangeLavoro);
  HM_FIELD(ChangingLavoro);
  HM_FIELD(EspandiIconeRisorse);
  HM_FIELD(UccidiVillager);
  HM_FIELD(EspandiMenuEroe);
  HM_FIELD(ChooseSoldatiEroe);
  HM_FIELD(ChooseEroeTarget);
  HM_FIELD(EroeTarget);
  HM_FIELD(EroeID);
  HM_FIELD(AssegnaBestia);
  HM_FIELD(HpEroe);
  HM_FIELD(MaxHpEroe);
  HM_FIELD(HpBestia);
  HM_FIELD(MaxHpBestia);
  // Slots run from 1 to 8, giving the keys HpSoldato1 to HpSoldato8; element 0 of the nine is not
  // visited.
  for (int i = 1; i <= 8; ++i) v("HpSoldato" + std::to_string(i), HpSoldato[i]);
  for (int i = 1; i <= 8; ++i) v("MaxHpSoldato" + std::to_string(i), MaxHpSoldato[i]);
  HM_FIELD(Casa);
  HM_FIELD(EspandiMenuCase);
  HM_FIELD(Ncount1);
  HM_FIELD(Ncount2);
  HM_FIELD(Ncount3);
}

// With nobody selected the answer is false; a selected villager whose Sesso is anything but
// "Maschio" counts as female.
bool GUI::selected_is_female() const {
  const villager* v = selected();
  return v && !(v->Sesso == "Maschio");
}

villager* GUI::selected() const { return rt().get<villager>(SeguiVillager); }

village* GUI::home() const {
  map* m = rt().first<map>();
  return m ? rt().get<village>(m->Village) : nullptr;
}

villager* GUI::held() const { return rt().get<villager>(SeguiVillagerApp); }

// The id is kept in two places, here and in the camera. Writing SeguiVillager alone would leave
// the camera following the previous villager.
void GUI::set_selection(double id) {
  SeguiVillager = id;
  if (camera* c = camera_of(rt(), cam)) c->SeguiVillager = id;
}

void GUI::toast(const std::string& italian) { toast_untranslated(traduttore(rt(), italian)); }

void GUI::toast_untranslated(const std::string& text) {
  ToastMessage = text;
  set_timer(2, 40);
}

void GUI::on_timer(int k) {
  if (k == 2) {
    ToastMessage = "";
  } else if (k == 3) {
    // The save retry after the storage-permission request.
    if (rt().device().storage_permission() && menu_save(rt()))
      toast_untranslated("Salvataggio Completato");
    else
      toast_untranslated("Impossibile Salvare");
  } else if (k == 4) {
    if (ads* a = rt().first<ads>()) a->ShowDecoAds = 0;
    if (map* m = rt().first<map>()) m->set_timer(1, 1);
    rt().goto_room(R_Map);
  }
}

void GUI::on_frame() {
  // 1. The language stays one of the two.
  if (!(global.Lingua == "it") && !(global.Lingua == "en")) global.Lingua = "en";
  // 2. The offline slow-down.
  ads* a = rt().first<ads>();
  // Frames are counted only while offline with ads on. From the 61st, about two seconds at 30
  // frames a second, the message is renewed every frame and the game drops to one frame a second.
  // The first frame that fails the test restores 30 and clears the count.
  if (!rt().device().network_connected() && a && a->ShowAds == 1) {
    CountConnessione += 1;
    if (CountConnessione > 60) {
      ToastMessage = traduttore(rt(),
          "CONNESSIONE INTERNET ASSENTE! PER CONTINUARE A GIOCARE RIPRISTINA LA CONNESSIONE");
      set_timer(2, 1);
      rt().set_frame_rate(1);
    }
  } else {
    rt().set_frame_rate(30);
    CountConnessione = 0;
  }
  // 3. The banner's height in interface units.
  if (rt().room() == R_Map && YoffAds != NONE) YoffAds = a ? a->bh / DH * hh : 0;
  // 4. A new game opens the tutorial once.
  if (global.NuovaPartita == 1 && TutorialIniziale == 0) {
    // TutorialIniziale stays at 1 afterwards, so NuovaPartita remaining 1 does not reopen the
    // tutorial on later frames.
    ShowTutorial = 1;
    TutorialIniziale = 1;
  }
  // The prompts whose villager has gone end.
  end_orphan_prompts();
  end_stale_hero_choices(*this);
  // 5. The beast page.
  if (TutorialBestie == 1) {
    // The request flag is cleared as it is served, so closing the tutorial is not undone on the
    // next frame. Coming after the new-game step, page 10 wins if both happen together.
    ShowTutorial = 1;
    TutorialImage = 10;
    TutorialBestie = 0;
  }
  screen_frame();
}

void GUI::on_draw() {
  // Last in the room, over the night's darkness.
  draw_speech_bubbles(*this);
}

// ---------------------------------------------------------------- drawing

void GUI::text(double x, double y, const std::string& s, double scale, double wrap, double sep) {
  if (s.empty()) return;
  TextStyle st;
  st.font = fnt_main;
  st.halign = HAlign::Center;
  st.valign = VAlign::Top;
  st.xscale = st.yscale = scale;
  st.wrap = wrap;
  st.sep = sep;
  draw().text(x, y, s, st);
}

void GUI::draw_toast(double x, double y, VAlign valign) {
  if (ToastMessage.text().empty()) return;
  TextStyle st;
  st.font = fnt_main;
  st.halign = HAlign::Center;
  st.valign = valign;
  st.xscale = st.yscale = Scale * 2;
  st.sep = kToastSep;
  st.wrap = 400;
  // Over grass, water or a panel alike: the letters carry a dark rim.
  TextStyle rim = st;
  rim.colour = c_black;
  rim.alpha = 0.85;
  static const double kRim[8][2] = {{-6, -6}, {0, -6}, {6, -6}, {-6, 0}, {6, 0}, {-6, 6}, {0, 6}, {6, 6}};
  // Eight dark copies, shifted up to 6 units, go down first; the real letters are drawn last so
  // that they stay on top.
  for (const auto& d : kRim) draw().text(x + d[0], y + d[1], ToastMessage.text(), rim);
  draw().text(x, y, ToastMessage.text(), st);
}

double GUI::menu_toast_y() const {
  // Below the phone's large banner while it shows (it stands from two fifths
  // of the display down), above the logo.
  double x, y, w, h;
  return rt().ads().banner_visible(x, y, w, h) ? hh * 0.7 : hh / 2;
}

// The cover, the tutorial and the open menu each suppress the in-game screen, tested in that
// order. The menu itself, the dialogs and the toast come in on_draw_overlay_end.
void GUI::on_draw_overlay() {
  if (rt().room() == R_Menu || rt().first<fade>()) return;
  if (ShowTutorial == 1) {
    draw_tutorial();
    return;
  }
  if (EspandiMenu == 1) return;
  draw_screen();
}

void GUI::on_draw_overlay_end() {
  bool menu = rt().room() == R_Menu;
  // An open dialog hides the menu while EspandiMenu stays 1, so answering "No" brings the menu
  // back.
  if (EspandiMenu == 1 && !any_dialog()) {
    if (menu)
      draw_menu_start();
    else
      draw_menu_game();
  }
  if (menu && Fade == 0) {
    draw().sprite(spr_logo, 0, ww / 2.6, hh - 400, Scale / 3, Scale / 3);
    text(ww / 2, hh - 150, "V 0.0.8", Scale * 1.5);
  }
  draw_dialogs();
  // Last, so that no panel or bar of the screen covers what it says; only the
  // dismiss dialog's question stands over it (the screen drew both).
  if (menu)
    draw_toast(ww / 2, menu_toast_y());
  else if (!rt().first<fade>() && !dismiss_dialog_shown())
    draw_map_toast();
}

// The point comes from the screen layout, which takes the banner offset into account. Top
// alignment makes a wrapped message grow downwards from it.
void GUI::draw_map_toast() {
  const ScreenItem t = screen_layout(ww, hh, Scale, top()).toast;
  draw_toast(t.x, t.y, VAlign::Top);
}

// ---------------------------------------------------------------- taps

bool GUI::any_dialog() const {
  return ConfermaNuovaPartita == 1 || ConfermaSalvaPartita == 1 || ConfermaCaricaPartita == 1 ||
         ConfermaTutorial == 1 || ConfermaAssistenza == 1 || ConfermaSupporto == 1;
}

// At most one cover is made here, so a repeated request does not stack a second one.
void GUI::open_cover() {
  if (!rt().first<fade>()) rt().create<fade>(0, 0, -10000);
}

// The room change waits for timer 4, one frame later, so the cover already exists when the old
// room goes.
void GUI::start_game_room() {
  open_cover();
  set_timer(4, 1);
}

void GUI::on_gesture(const Gesture& g) {
  if (g.type == GestureType::Tap) tap(g.gui_x, g.gui_y, g.room_x, g.room_y);
}

// The cascade takes no arguments: its steps, such as the dialog buttons, test X and Y. All four
// fields must therefore be set before it runs.
void GUI::tap(double gx, double gy, double rx, double ry) {
  X = gx;
  Y = gy;
  SelectTargetX = rx;
  SelectTargetY = ry;
  run_cascade();
}

}  // namespace hm
