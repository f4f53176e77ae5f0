// The start room's main menu and the in-game menu: drawn and answered from
// one table each.

#include "assets/gui_art.h"
#include "core/save.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/traduttore.h"

namespace hm {

using namespace assets;

void GUI::draw_menu_start() {
  const layout::MainMenu m = layout::main_menu(*this);
  draw().sprite(spr_button_lingua, 0, m.italian.draw_x, m.italian.draw_y, Scale * 1.8, Scale * 1.8);
  draw().sprite(spr_button_lingua, 1, m.english.draw_x, m.english.draw_y, Scale * 1.8, Scale * 1.8);
  draw().sprite_stretched(spr_gui_menu, 2, ww / 6, 200, ww / 1.5, hh / 1.5);
  const bool saved = continue_offered(rt());
  for (std::size_t i = 0; i < m.items.size(); ++i) {
    if (i == 0 && !saved) continue;  // nothing to continue
    const layout::MenuItem& it = m.items[i];
    text(it.text_x, it.text_y, traduttore(rt(), it.label), Scale * 2);
  }
}

void GUI::draw_menu_game() {
  draw().sprite_stretched(spr_gui_menu, 0, ww / 6, hh / 7, ww / 1.5, hh / 1.5);
  const bool saved = load_offered(rt());
  for (const layout::MenuItem& it : layout::game_menu(*this)) {
    // The label is compared before traduttore() changes it, so the test works in both languages.
    // Skipping the row moves no other, since each item carries its own height.
    if (std::string(it.label) == "CARICA PARTITA" && !saved) continue;
    text(it.text_x, it.text_y, traduttore(rt(), it.label), Scale * 2);
  }
}

void GUI::tap_main_menu() {
  const layout::MainMenu m = layout::main_menu(*this);
  // The flags are tested apart from the items, so a tap on one sets the language and still goes on
  // to the item tests below.
  if (m.italian.tap.hit(X, Y))
    global.Lingua = "it";
  else if (m.english.tap.hit(X, Y))
    global.Lingua = "en";
  // The same continue_offered() test guards the drawing, so the item answers only when it is
  // shown.
  if (m.items[0].hit(X, Y) && continue_offered(rt())) {
    EspandiMenu = 0;
    start_game_room();
  } else if (m.items[1].hit(X, Y)) {
    // These are set before start_game_room(); the continue branch leaves all three as they stand.
    global.NEWGAME = 1;
    global.NuovaPartita = 1;
    global.LOAD = 0;
    EspandiMenu = 0;
    start_game_room();
  } else if (m.items[2].hit(X, Y)) {
    ConfermaAssistenza = 1;
  } else if (m.items[3].hit(X, Y)) {
    ConfermaSupporto = 1;
  }
}

// The bands do not overlap, so the order of the tests decides nothing: with hh 2000 the first runs
// from 70 to 230, the second from 340 to 500. Six items only raise a Conferma flag and leave
// EspandiMenu alone.
void GUI::tap_game_menu() {
  const auto items = layout::game_menu(*this);
  if (items[0].hit(X, Y))
    ConfermaNuovaPartita = 1;
  else if (items[1].hit(X, Y))
    ConfermaSalvaPartita = 1;
  else if (items[2].hit(X, Y) && load_offered(rt()))
    ConfermaCaricaPartita = 1;
  else if (items[3].hit(X, Y))
    ConfermaTutorial = 1;
  else if (items[4].hit(X, Y))
    ConfermaAssistenza = 1;
  else if (items[5].hit(X, Y))
    ConfermaSupporto = 1;
  else if (items[6].hit(X, Y))
    EspandiMenu = 0;
}

}  // namespace hm
