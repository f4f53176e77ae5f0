// The yes/no dialogs of the menus: new game, save, load, tutorial, and the
// help and support panels.

#include "assets/gui_art.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/traduttore.h"
#include "world/dungeon.h"

namespace hm {

using namespace assets;

// One dialog is drawn at a time: if several flags are set, the earliest in this order wins. Help
// and support pass `yes` as false and sit at a different height in the start room.
void GUI::draw_dialogs() {
  const bool menu = rt().room() == R_Menu;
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

void GUI::draw_dialog(const std::string& q, const std::string& note, bool yes, double note_y,
                      double q_wrap) {
  const layout::Dialog d = layout::dialog(*this);
  // The start room's panel hangs from the top edge and offers only "No", whatever `yes` says. With
  // hh at 3429 it covers 0 to about 1371, while the in-game panel below covers about 686 to 2057.
  if (rt().room() == R_Menu) {
    draw().sprite_stretched(spr_gui_menu, 1, ww / 8.55, 0, ww / 1.3, hh / 2.5);
    text(ww / 2, d.menu_question_y, q, Scale * 1.8, q_wrap, 50);
    text(ww / 2, note_y, note, Scale * 1.5, 500);
    text(d.menu_no.draw_x, d.menu_no.draw_y, traduttore(rt(), "No"), Scale * 2);
    return;
  }
  draw().sprite_stretched(spr_gui_menu, 1, ww / 8.55, hh / 5, ww / 1.3, hh / 2.5);
  text(ww / 2, d.question_y, q, Scale * 1.8, q_wrap, 50);
  text(ww / 2, note_y, note, Scale * 1.5, 500);
  if (yes) text(d.yes.draw_x, d.yes.draw_y, traduttore(rt(), "Si"), Scale * 2);
  text(d.no.draw_x, d.no.draw_y, traduttore(rt(), "No"), Scale * 2);
}

void GUI::save_from_dialog() {
  Device& dev = rt().device();
  if (dev.is_android()) {
    if (!dev.storage_permission()) {
      // The retry is armed before permission is asked for. If the answer is not in by the check
      // below, on_timer tests the permission again 5 frames later and saves or reports failure
      // then.
      set_timer(3, 5);
      dev.request_storage_permission();
    }
    if (dev.storage_permission()) {
      // Saved now: the retry must not save again and rotate this save into
      // the backup.
      set_timer(3, 0);
      toast(menu_save(rt()) ? "Salvataggio Completato" : "Impossibile Salvare");
    }
  } else if (!menu_save(rt())) {
    // A save that failed must say so, never pass for done.
    toast_untranslated("Impossibile Salvare");
  }
}

namespace {
// A dungeon removed with the room must not make a replacement.
void mark_dungeons(Runtime& rt) {
  rt.each<dungeon>([](dungeon& d) { d.NewGame = 1; });
}
}  // namespace

// "Yes" sets the global flags and marks the dungeons first, then leaves the room change to timer
// 4. NuovaPartita at 1 is also what lets on_frame open the first tutorial. A tap on neither button
// leaves the dialog open.
void GUI::tap_dialog_new_game() {
  const layout::Dialog d = layout::dialog(*this);
  if (d.yes.tap.hit(X, Y)) {
    global.NEWGAME = 1;
    global.NuovaPartita = 1;
    global.LOAD = 0;
    mark_dungeons(rt());
    open_cover();
    EspandiMenu = 0;
    ConfermaNuovaPartita = 0;
    set_timer(4, 1);
  } else if (d.no.tap.hit(X, Y)) {
    ConfermaNuovaPartita = 0;
  }
}

void GUI::tap_dialog_save() {
  const layout::Dialog d = layout::dialog(*this);
  if (d.yes.tap.hit(X, Y)) {
    save_from_dialog();
    // The menu closes whether or not the save worked; a failure is told by toast.
    EspandiMenu = 0;
    ConfermaSalvaPartita = 0;
  } else if (d.no.tap.hit(X, Y)) {
    ConfermaSalvaPartita = 0;
  }
}

void GUI::tap_dialog_load() {
  const layout::Dialog d = layout::dialog(*this);
  // The load is prepared only when "Yes" was hit, since the second operand is skipped otherwise.
  // Reaching the next branch with "Yes" hit therefore means preparation succeeded, and it is not
  // run twice.
  if (d.yes.tap.hit(X, Y) && !prepare_in_game_load(rt())) {
    // Nothing sound to load: the running game goes on as it was.
    EspandiMenu = 0;
    ConfermaCaricaPartita = 0;
  } else if (d.yes.tap.hit(X, Y)) {
    mark_dungeons(rt());
    open_cover();
    EspandiMenu = 0;
    ConfermaCaricaPartita = 0;
    set_timer(4, 1);
    global.NEWGAME = 0;
    // Cleared so that on_frame does not take the loaded game for a new one and open the tutorial.
    global.NuovaPartita = 0;
    global.LOAD = 0;
    if (map* m = rt().first<map>()) m->RicaricaMappa = 1;
  } else if (d.no.tap.hit(X, Y)) {
    ConfermaCaricaPartita = 0;
  }
}

void GUI::tap_dialog_tutorial() {
  const layout::Dialog d = layout::dialog(*this);
  if (d.yes.tap.hit(X, Y)) {
    // From the next overlay pass the tutorial replaces the in-game screen. The page in
    // TutorialImage is left as it stands.
    ShowTutorial = 1;
    ConfermaTutorial = 0;
    EspandiMenu = 0;
  } else if (d.no.tap.hit(X, Y)) {
    ConfermaTutorial = 0;
  }
}

namespace {
// The help and support panels have only "No", lower down in the start room.
bool panel_no(const GUI& g, Runtime& rt, double x, double y) {
  // The hit area must follow the same room test as draw_dialog, which draws "No" at menu_no in the
  // start room and at `no` elsewhere.
  const layout::Dialog d = layout::dialog(g);
  return rt.room() == R_Menu ? d.menu_no.tap.hit(x, y) : d.no.tap.hit(x, y);
}
}  // namespace

// Only the panel's own flag is cleared; EspandiMenu is untouched, so a menu that was open beneath
// it shows again.
void GUI::tap_dialog_help() {
  if (panel_no(*this, rt(), X, Y)) ConfermaAssistenza = 0;
}

void GUI::tap_dialog_support() {
  if (panel_no(*this, rt(), X, Y)) ConfermaSupporto = 0;
}

}  // namespace hm
