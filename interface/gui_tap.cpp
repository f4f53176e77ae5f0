// The tap dispatcher: one ordered list of (guard, work, whether the tap ends).
// The order is the priority among the panels; a guard that fails passes the
// tap on to the next step.

#include "interface/gui.h"
#include "interface/gui_layout.h"

namespace hm {

namespace {

enum class Ends {
  Always,   // the tap is finished
  GoesOn,   // the next steps see the tap too
  IfActed,  // finished only when the work says it acted
};

struct Step {
  int number;
  bool (*guard)(GUI&);
  // True when the work acted (read only by Ends::IfActed).
  bool (*work)(GUI&);
  Ends ends;
};

}  // namespace

void GUI::run_cascade() {
  using L = GUI;
  static const Step kSteps[] = {
      {1, [](L& g) { return g.rt().frame_rate() == 1; }, [](L&) { return true; }, Ends::Always},
      {2, [](L& g) { return g.ShowTutorial == 1; },
       [](L& g) { g.tap_tutorial(); return true; }, Ends::Always},
      {3, [](L& g) { return g.EspandiIconeRisorse == 0 && layout::screen(g).expand_resources.hit(g.X, g.Y); },
       [](L& g) { g.tap_screen_expand_resources(); return true; }, Ends::Always},
      {4, [](L& g) { return g.EspandiIconeRisorse == 1 && layout::screen(g).collapse_resources.hit(g.X, g.Y); },
       [](L& g) { g.tap_screen_collapse_resources(); return true; }, Ends::Always},
      {5, [](L& g) { return layout::screen(g).gear.tap.hit(g.X, g.Y); },
       [](L& g) { g.tap_screen_gear(); return true; }, Ends::Always},
      {6, [](L& g) { return g.EspandiMenu == 1 && !g.any_dialog(); },
       [](L& g) {
         if (g.rt().room() == R_Map) g.tap_game_menu(); else g.tap_main_menu();
         return true;
       }, Ends::Always},
      {7, [](L& g) { return g.ConfermaNuovaPartita == 1; },
       [](L& g) { g.tap_dialog_new_game(); return true; }, Ends::Always},
      {8, [](L& g) { return g.ConfermaSalvaPartita == 1; },
       [](L& g) { g.tap_dialog_save(); return true; }, Ends::Always},
      {9, [](L& g) { return g.ConfermaCaricaPartita == 1; },
       [](L& g) { g.tap_dialog_load(); return true; }, Ends::Always},
      {10, [](L& g) { return g.ConfermaTutorial == 1; },
       [](L& g) { g.tap_dialog_tutorial(); return true; }, Ends::Always},
      {11, [](L& g) { return g.ConfermaAssistenza == 1; },
       [](L& g) { g.tap_dialog_help(); return true; }, Ends::Always},
      {12, [](L& g) { return g.ConfermaSupporto == 1; },
       [](L& g) { g.tap_dialog_support(); return true; }, Ends::Always},
      {13, [](L& g) { return g.rt().room() == R_Menu; }, [](L&) { return true; }, Ends::Always},
      {15, [](L& g) {
         return g.EspandiMenuVillager == 0 && g.EspandiMenuCase == 0 &&
                layout::screen(g).view_toggle.tap.hit(g.X, g.Y);
       },
       [](L& g) { g.tap_screen_view_toggle(); return true; }, Ends::Always},
  };
  for (const Step& s : kSteps) {
    if (!s.guard(*this)) continue;
    const bool acted = s.work(*this);
    if (s.ends == Ends::Always || (s.ends == Ends::IfActed && acted)) return;
  }
}

}  // namespace hm
