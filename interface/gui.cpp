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
#include "interface/gui_expedition.h"
#include "interface/gui_heroes.h"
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
  if (map* m = rt().first<map>()) Village = m->Village;
  // Interface units over the display.
  double dw = rt().device().display_width(), dh = rt().device().display_height();
  ScreenPortrait = dw < dh ? 1 : 0;
  ScreenLandscape = 1;
  double ratio = dw / dh;
  Rateo = ratio <= 0.6 ? 0.56 : 0.62;
  Scale = 1.7;
  ww = 1920;
  hh = 1920 / Rateo;
  rt().set_gui_size(ww, hh);
  DH = dh;
  YoffAds = rt().first<ads>() ? 0 : NONE;
}

void GUI::fields(FieldVisitor& v) {
  HM_FIELD(cam);
  HM_FIELD(Village);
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
  for (int i = 1; i <= 8; ++i) v("HpSoldato" + std::to_string(i), HpSoldato[i]);
  for (int i = 1; i <= 8; ++i) v("MaxHpSoldato" + std::to_string(i), MaxHpSoldato[i]);
  HM_FIELD(Casa);
  HM_FIELD(EspandiMenuCase);
  HM_FIELD(Ncount1);
  HM_FIELD(Ncount2);
  HM_FIELD(Ncount3);
}

bool GUI::selected_is_female() const {
  // The villagers' sex is read once they exist.
  return false;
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
    if (rt().device().storage_permission() && save_game(rt()))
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
    ShowTutorial = 1;
    TutorialIniziale = 1;
  }
  // 5. The beast page.
  if (TutorialBestie == 1) {
    ShowTutorial = 1;
    TutorialImage = 10;
    TutorialBestie = 0;
  }
  end_stale_hero_choices(*this);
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

void GUI::draw_toast(double x, double y) {
  if (ToastMessage.text().empty()) return;
  TextStyle st;
  st.font = fnt_main;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  st.xscale = st.yscale = Scale * 2;
  st.sep = 50;
  st.wrap = 400;
  draw().text(x, y, ToastMessage.text(), st);
}

void GUI::on_draw_overlay() {
  if (rt().room() == R_Menu || rt().first<fade>()) return;
  draw_toast(ww / 2, hh / 2 - 600);
  if (ShowTutorial == 1) {
    draw_tutorial();
    return;
  }
  if (EspandiMenu == 1) return;
  double yo = YoffAds == NONE ? -4 : YoffAds;
  // The gear button and the view toggle of the in-game screen.
  draw().sprite(spr_gui_settings, 0, ww - 120, 150 + yo, Scale / 5, Scale / 5);
  draw_hero_list(*this);
  draw_hero_dungeon_panel(*this);
  // Last of the in-game screen.
  reset_squad_readouts(*this);
}

void GUI::on_draw_overlay_end() {
  bool menu = rt().room() == R_Menu;
  if (menu) draw_toast(ww / 2, hh / 2);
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
  auto tr = [this](const char* s) { return traduttore(rt(), s); };
  if (ConfermaNuovaPartita == 1)
    draw_dialog(tr("Vuoi iniziare una nuova partita?"), tr("(I progressi non salvati andranno perduti.)"),
                true, hh / 2 - 450, 400);
  else if (ConfermaSalvaPartita == 1)
    draw_dialog(tr("Vuoi salvare la partita?"), tr("(Il salvataggio precedente verra' sovrascritto.)"),
                true, hh / 2 - 450, 400);
  else if (ConfermaCaricaPartita == 1)
    draw_dialog(tr("Vuoi caricare la partita precedente?"),
                tr("(I progressi non salvati andranno perduti.)"), true, hh / 2 - 450, 400);
  else if (ConfermaTutorial == 1)
    draw_dialog(tr("Vuoi guardare le immagini del Tutorial?"), "", true, hh / 2 - 450, 400);
  else if (ConfermaAssistenza == 1)
    draw_dialog(tr("Per info, feedback o problemi contattaci:"), rt().settings().support_contact(),
                false, menu ? 650 : hh / 2 - 450, 400);
  else if (ConfermaSupporto == 1)
    draw_dialog(tr("Aiutarci a crescere"),
                tr("fornendo feedback e condividendo il gioco con amici e familiari."), false,
                menu ? 500 : hh / 2 - 550, 500);
}

void GUI::draw_menu_start() {
  draw().sprite(spr_button_lingua, 0, ww - 150, 300, Scale * 1.8, Scale * 1.8);
  draw().sprite(spr_button_lingua, 1, ww - 150, 550, Scale * 1.8, Scale * 1.8);
  draw().sprite_stretched(spr_gui_menu, 2, ww / 6, 200, ww / 1.5, hh / 1.5);
  double s = Scale * 2;
  if (continue_offered(rt())) text(ww / 2, 320, traduttore(rt(), "CONTINUA PARTITA"), s);
  text(ww / 2, 590, traduttore(rt(), "NUOVA PARTITA"), s);
  text(ww / 2, 850, traduttore(rt(), "ASSISTENZA"), s);
  text(ww / 2, 1110, traduttore(rt(), "SUPPORTACI"), s);
}

void GUI::draw_menu_game() {
  draw().sprite_stretched(spr_gui_menu, 0, ww / 6, hh / 7, ww / 1.5, hh / 1.5);
  double s = Scale * 2;
  text(ww / 2, hh / 2 - 920, traduttore(rt(), "NUOVA PARTITA"), s);
  text(ww / 2, hh / 2 - 650, traduttore(rt(), "SALVA PARTITA"), s);
  if (load_offered(rt())) text(ww / 2, hh / 2 - 390, traduttore(rt(), "CARICA PARTITA"), s);
  text(ww / 2, hh / 2 - 130, traduttore(rt(), "TUTORIAL"), s);
  text(ww / 2, hh / 2 + 130, traduttore(rt(), "ASSISTENZA"), s);
  text(ww / 2, hh / 2 + 390, traduttore(rt(), "SUPPORTACI"), s);
  text(ww / 2, hh / 2 + 760, traduttore(rt(), "CHIUDI MENU"), s);
}

void GUI::draw_dialog(const std::string& q, const std::string& note, bool yes, double note_y,
                      double q_wrap) {
  bool menu = rt().room() == R_Menu;
  if (menu) {
    draw().sprite_stretched(spr_gui_menu, 1, ww / 8.55, 0, ww / 1.3, hh / 2.5);
    text(ww / 2, 250, q, Scale * 1.8, q_wrap, 50);
    text(ww / 2, note_y, note, Scale * 1.5, 500);
    text(ww / 2 + 400, 1100 - 60, traduttore(rt(), "No"), Scale * 2);
    return;
  }
  draw().sprite_stretched(spr_gui_menu, 1, ww / 8.55, hh / 5, ww / 1.3, hh / 2.5);
  text(ww / 2, hh / 2 - 800, q, Scale * 1.8, q_wrap, 50);
  text(ww / 2, note_y, note, Scale * 1.5, 500);
  if (yes) text(ww / 2 - 400, hh / 2 + 70, traduttore(rt(), "Si"), Scale * 2);
  text(ww / 2 + 400, hh / 2 + 70, traduttore(rt(), "No"), Scale * 2);
}

void GUI::tutorial_range(int& first, int& last) const {
  if (global.NuovaPartita == 1) {
    first = 0;
    last = 9;
    return;
  }
  bool beasts = false;
  if (village* v = rt().get<village>(Village)) beasts = v->CasaAllevaBestie == 1;
  first = 1;
  last = beasts ? 10 : 9;
}

void GUI::draw_tutorial() {
  if (SetImageTutorial == 0) {
    SetImageTutorial = 1;
    if (TutorialImage != 10) TutorialImage = global.NuovaPartita == 1 ? 0 : 1;
  }
  int page = static_cast<int>(TutorialImage);
  if (page < 0 || page > 10) page = 0;
  double off = YoffAds == 0 || YoffAds == NONE ? 200 : YoffAds;
  draw().sprite(spr_gui_tutorial, page, ww / 2, hh / 2 - 170 + off, Scale, Scale);
  for (std::size_t i = 0; i < kTutorialCalloutCount; ++i) {
    const TutorialCallout& c = kTutorialCallouts[i];
    if (c.page != page) continue;
    text(ww / c.ax, hh / c.ay + off, traduttore(rt(), c.text), 1.25 * Scale, c.wrap, 50);
  }
  text(ww / 2, hh / 1.47 + off, traduttore(rt(), kTutorialBodyIt[page]), Scale, 980, 50);
}

// ---------------------------------------------------------------- taps

bool GUI::in_circle(double cx, double cy, double r) const {
  return point_distance(X, Y, cx, cy) <= r;
}

bool GUI::any_dialog() const {
  return ConfermaNuovaPartita == 1 || ConfermaSalvaPartita == 1 || ConfermaCaricaPartita == 1 ||
         ConfermaTutorial == 1 || ConfermaAssistenza == 1 || ConfermaSupporto == 1;
}

void GUI::open_cover() {
  if (!rt().first<fade>()) rt().create<fade>(0, 0, -10000);
}

void GUI::start_game_room() {
  open_cover();
  set_timer(4, 1);
}

void GUI::on_gesture(const Gesture& g) {
  if (g.type == GestureType::Tap) tap(g.gui_x, g.gui_y, g.room_x, g.room_y);
}

void GUI::tap_tutorial() {
  int first, last;
  tutorial_range(first, last);
  if (in_circle(ww / 8.2, hh / 7, 80 * Scale)) {
    ShowTutorial = 0;
    TutorialImage = first;
  } else if (in_circle(ww / 1.15, hh / 2.3, 90 * Scale)) {
    TutorialImage = TutorialImage < last ? TutorialImage + 1 : first;
  } else if (in_circle(ww / 8, hh / 2.3, 90 * Scale)) {
    if (TutorialImage > first)
      TutorialImage -= 1;
    else if (TutorialImage == first)
      TutorialImage = last;
  }
}

void GUI::tap_main_menu() {
  if (in_circle(ww - 150, 300, 70 * Scale))
    global.Lingua = "it";
  else if (in_circle(ww - 150, 550, 70 * Scale))
    global.Lingua = "en";
  bool across = X >= ww / 2 - ww / 3.3 && X <= ww / 2 + ww / 3.3;
  if (!across) return;
  if (Y >= 300 && Y <= 500 && continue_offered(rt())) {
    EspandiMenu = 0;
    start_game_room();
  } else if (Y >= 560 && Y <= 760) {
    global.NEWGAME = 1;
    global.NuovaPartita = 1;
    global.LOAD = 0;
    EspandiMenu = 0;
    start_game_room();
  } else if (Y >= 820 && Y <= 1020) {
    ConfermaAssistenza = 1;
  } else if (Y >= 1080 && Y <= 1280) {
    ConfermaSupporto = 1;
  }
}

void GUI::tap_game_menu() {
  bool across = X >= ww / 2 - ww / 3.3 && X <= ww / 2 + ww / 3.3;
  if (!across) return;
  auto row = [this](double c) { return Y >= hh / 2 + c - 60 && Y <= hh / 2 + c + 100; };
  if (row(-870))
    ConfermaNuovaPartita = 1;
  else if (row(-600))
    ConfermaSalvaPartita = 1;
  else if (row(-340) && load_offered(rt()))
    ConfermaCaricaPartita = 1;
  else if (row(-80))
    ConfermaTutorial = 1;
  else if (row(180))
    ConfermaAssistenza = 1;
  else if (row(440))
    ConfermaSupporto = 1;
  else if (row(810))
    EspandiMenu = 0;
}

void GUI::save_from_dialog() {
  Device& dev = rt().device();
  if (dev.is_android()) {
    if (!dev.storage_permission()) {
      set_timer(3, 5);
      dev.request_storage_permission();
    }
    if (dev.storage_permission()) {
      if (save_game(rt()))
        toast_untranslated("Salvataggio Completato");
      else
        toast_untranslated("Impossibile Salvare");
    }
  } else if (!save_game(rt())) {
    // A save that failed must say so, never pass for done.
    toast_untranslated("Impossibile Salvare");
  }
}

// Steps 7 to 12; true when a dialog took the tap.
bool GUI::tap_dialogs() {
  bool menu = rt().room() == R_Menu;
  double yes_x = ww / 2 - 400, no_x = ww / 2 + 400, btn_y = hh / 2 + 130, r = 90 * Scale;
  bool yes = in_circle(yes_x, btn_y, r), no = in_circle(no_x, btn_y, r);
  // A dungeon removed with the room must not make a replacement.
  auto mark_dungeons = [this] { rt().each<dungeon>([](dungeon& d) { d.NewGame = 1; }); };
  if (ConfermaNuovaPartita == 1) {
    if (yes) {
      global.NEWGAME = 1;
      global.NuovaPartita = 1;
      global.LOAD = 0;
      mark_dungeons();
      open_cover();
      EspandiMenu = 0;
      ConfermaNuovaPartita = 0;
      set_timer(4, 1);
    } else if (no) {
      ConfermaNuovaPartita = 0;
    }
    return true;
  }
  if (ConfermaSalvaPartita == 1) {
    if (yes) {
      save_from_dialog();
      EspandiMenu = 0;
      ConfermaSalvaPartita = 0;
    } else if (no) {
      ConfermaSalvaPartita = 0;
    }
    return true;
  }
  if (ConfermaCaricaPartita == 1) {
    if (yes && !prepare_in_game_load(rt())) {
      // Nothing sound to load: the running game goes on as it was.
      EspandiMenu = 0;
      ConfermaCaricaPartita = 0;
    } else if (yes) {
      mark_dungeons();
      open_cover();
      EspandiMenu = 0;
      ConfermaCaricaPartita = 0;
      set_timer(4, 1);
      global.NEWGAME = 0;
      global.NuovaPartita = 0;
      global.LOAD = 0;
      if (map* m = rt().first<map>()) m->RicaricaMappa = 1;
    } else if (no) {
      ConfermaCaricaPartita = 0;
    }
    return true;
  }
  if (ConfermaTutorial == 1) {
    if (yes) {
      ShowTutorial = 1;
      ConfermaTutorial = 0;
      EspandiMenu = 0;
    } else if (no) {
      ConfermaTutorial = 0;
    }
    return true;
  }
  bool panel_no = menu ? in_circle(no_x, 1100, r) : no;
  if (ConfermaAssistenza == 1) {
    if (panel_no) ConfermaAssistenza = 0;
    return true;
  }
  if (ConfermaSupporto == 1) {
    if (panel_no) ConfermaSupporto = 0;
    return true;
  }
  return false;
}

void GUI::tap(double gx, double gy, double rx, double ry) {
  X = gx;
  Y = gy;
  SelectTargetX = rx;
  SelectTargetY = ry;
  double yo = YoffAds == NONE ? -4 : YoffAds;
  // 1. The offline slow-down ignores every tap.
  if (rt().frame_rate() == 1) return;
  // 2. The open tutorial takes every tap.
  if (ShowTutorial == 1) {
    tap_tutorial();
    return;
  }
  // 3, 4. The resource bar.
  if (EspandiIconeRisorse == 0 && in_circle(325, 100 + yo, 50 * Scale)) {
    EspandiIconeRisorse = 1;
    return;
  }
  if (EspandiIconeRisorse == 1 && in_circle(325, 650 + yo, 50 * Scale)) {
    EspandiIconeRisorse = 0;
    return;
  }
  // 5. The gear button, in both rooms and over any panel.
  if (in_circle(ww - 120, 150 + yo, 70 * Scale)) {
    EspandiMenu = 1;
    ToastMessage = "";
    return;
  }
  // 6. The open menu.
  if (EspandiMenu == 1 && !any_dialog()) {
    if (rt().room() == R_Map)
      tap_game_menu();
    else
      tap_main_menu();
    return;
  }
  // 7 to 12. The dialogs.
  if (tap_dialogs()) return;
  // 13. Nothing of the game room in the start room.
  if (rt().room() == R_Menu) return;
  // 15. The view toggle.
  if (EspandiMenuVillager == 0 && EspandiMenuCase == 0 && in_circle(ww - 120, 400 + yo, 70 * Scale)) {
    village* v = rt().get<village>(Village);
    if (global.VillageVisible != 1) {
      show_village_layers(rt());
      global.VillageVisible = 1;
      global.DungeonVisible = 0;
      if (v) v->image_alpha = 0;
    } else {
      show_world_layers(rt());
      global.VillageVisible = 0;
      if (v) v->image_alpha = 1;
    }
    if (camera* c = rt().first<camera>())
      c->ChangeLayerInsideVillage = c->ChangeLayerOutVillage = c->ChangeLayerInsideDungeon =
          c->ChangeLayerOutDungeon = 0;
    change_camera_zoom(rt());
    return;
  }
  // 18. The hero list.
  if (hero_list_live(*this) && tap_hero_list(*this)) return;
  auto hero = [this]() -> villager* {
    villager* v = rt().get<villager>(SeguiVillager);
    return v && v->Lavoro == "Eroe" ? v : nullptr;
  };
  // 21. The panel of a hero inside a dungeon.
  if (villager* h = hero(); h && h->InsideDungeon == 1 && h->Sleep == 0 && tap_hero_dungeon_panel(*this))
    return;
  // 23. Moving him about his dungeon.
  if (villager* h = hero(); h && global.DungeonVisible == 1 && rt().get<dungeon>(h->TargetWork))
    tap_hero_walk(*this);
  // 25. A dungeon site for the steered hero.
  if (ChooseEroeTarget == 1) tap_dungeon_target(*this);
  // 27. The waiting soldier's hero, tapped in the room.
  if (villager* h = hero(); ChooseSoldatiEroe == 1 && h && hero_takes_soldier(*h)) {
    tap_attach_soldier(*this);
    return;
  }
  // 29. The waiting beast's hero, tapped in the room.
  if (villager* h = hero(); h && !AssegnaBestia.is_none() && EspandiMenuVillager == 0 &&
                            EspandiMenuCase == 0 && hero_takes_beast(*h)) {
    tap_give_beast(*this);
    return;
  }
}

}  // namespace hm
