// The tap dispatcher: one ordered list of (guard, work, whether the tap ends).
// The order is the priority among the panels; a guard that fails passes the
// tap on to the next step.

#include "interface/gui.h"
#include "interface/fade.h"
#include "interface/gui_layout.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {

namespace {

// What a step that ran means for the rest of the tap. A step whose guard failed is passed over
// whatever its value here.
enum class Ends {
  Always,   // the tap is finished
  GoesOn,   // the next steps see the tap too
  IfActed,  // finished only when the work says it acted
};

// One row of the cascade. guard and work are plain function pointers, so the lambdas in the table
// capture nothing and get the GUI as their argument; that is what lets a single static table serve
// the class.
struct Step {
  // A label for the reader: the loop goes by position in the table and does not read it, so moving
  // a row changes its priority even if its number stays.
  int number;
  bool (*guard)(GUI&);
  // True when the work acted (read only by Ends::IfActed).
  bool (*work)(GUI&);
  Ends ends;
  // Steps sharing a nonzero number are alternatives: at most one runs.
  int alternative = 0;
};

layout::Screen sc(const GUI& g) { return layout::screen(g); }
layout::Prompt pr(const GUI& g) { return layout::prompt(g); }
// Takes null, so a guard can pass selected() straight in and read the villager's fields after the
// && that follows.
bool is_hero(const villager* v) { return v && v->is_hero(); }

}  // namespace

// Runs one tap at X, Y down the table. Each guard is evaluated just before its own step, so it
// sees what earlier GoesOn steps changed: the villager picked in step 19 can have the panel opened
// by step 20 in the same tap. Reordering rows or testing guards in advance would break such
// chains.
void GUI::run_cascade() {
  using L = GUI;
  static const Step kSteps[] = {
      {1, [](L& g) { return g.rt().frame_rate() == 1; }, [](L&) { return true; }, Ends::Always},
      {2, [](L& g) { return g.ShowTutorial == 1; },
       [](L& g) { g.tap_tutorial(); return true; }, Ends::Always},
      // The resource bar lives in the game room only: in the start room its
      // circle would swallow the left end of "NUOVA PARTITA".
      {3, [](L& g) {
         // Steps 3 and 4 test opposite values of EspandiIconeRisorse. This one sets it to 1, so it
         // must end the tap, or step 4 could fold the bar again at once where the circles overlap.
         return g.rt().room() == R_Map && g.EspandiIconeRisorse == 0 &&
                sc(g).expand_resources.hit(g.X, g.Y);
       },
       [](L& g) { g.tap_screen_expand_resources(); return true; }, Ends::Always},
      {4, [](L& g) {
         return g.rt().room() == R_Map && g.EspandiIconeRisorse == 1 &&
                sc(g).collapse_resources.hit(g.X, g.Y);
       },
       [](L& g) { g.tap_screen_collapse_resources(); return true; }, Ends::Always},
      // In the start room the gear answers once the start cover has ended.
      {5, [](L& g) {
         return sc(g).gear.tap.hit(g.X, g.Y) && (g.rt().room() != R_Menu || !g.rt().first<fade>());
       },
       [](L& g) { g.tap_screen_gear(); return true; }, Ends::Always},
      {6, [](L& g) { return g.EspandiMenu == 1 && !g.any_dialog(); },
       [](L& g) {
         // The open menu takes the whole tap, even one that hits none of its entries. While
         // any_dialog() holds, the guard fails and the tap reaches the dialog steps 7 to 12
         // instead.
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
      {14, [](L& g) {
         // Step 13 has ended every tap made in R_Menu, so the steps from here on need no room
         // test. With nobody selected the dial answers too.
         const villager* s = g.selected();
         return (!s || s->InsideDungeon != 1) && sc(g).sundial.hit(g.X, g.Y);
       },
       [](L& g) { g.tap_screen_sundial(); return true; }, Ends::Always},
      {15, [](L& g) {
         return g.EspandiMenuVillager == 0 && g.EspandiMenuCase == 0 &&
                sc(g).view_toggle.tap.hit(g.X, g.Y);
       },
       [](L& g) { g.tap_screen_view_toggle(); return true; }, Ends::Always},
      // The hire button is drawn on the open bar only: folded, it takes no taps.
      {16, [](L& g) {
         // The stock must be above 25, so exactly 25 is refused, and the 100th villager is the
         // last that can be hired: 99 passes, 100 does not. v is tested before its stock is read.
         const village* v = g.home();
         return g.EspandiIconeRisorse == 1 && sc(g).hire.hit(g.X, g.Y) && global_of(g.rt()).NVillager < 100 && v &&
                v->QtyRisorsaFrumentoStorage > 25;
       },
       [](L& g) { g.tap_screen_hire(); return true; }, Ends::GoesOn},
      {17, [](L& g) { return g.UccidiVillager == 1; },
       [](L& g) { g.tap_screen_dismiss_dialog(); return true; }, Ends::Always},
      {18, [](L& g) { return g.EspandiMenuVillager == 0 && g.EspandiMenuCase == 0 && g.ChangeLavoro == 0; },
       [](L& g) { return g.tap_screen_heroes(); }, Ends::IfActed},
      {19, [](L& g) {
         // The step goes on even when the pick finds nobody; the later guards ask selected() again
         // and sort out both outcomes.
         return !g.selected() && g.Casa == "" && g.TapVillager == 0 && g.ChangeLavoro == 0;
       },
       [](L& g) { g.pick_villager(); return true; }, Ends::GoesOn},
      // 20, 21 and 22 are alternatives: the first whose guard holds runs.
      {20, [](L& g) { const villager* s = g.selected(); return s && g.panel_conditions(*s); },
       [](L& g) { return g.tap_villager_panel(); }, Ends::IfActed, 1},
      {21, [](L& g) {
         // Step 20 cannot have taken this hero, since panel_conditions asks for InsideDungeon 0.
         // Once this guard holds, step 22 is skipped as an alternative, so a hero in a dungeon
         // keeps the selection even if the view does not match the area.
         const villager* s = g.selected();
         return is_hero(s) && s->InsideDungeon == 1 && s->Sleep == 0;
       },
       [](L& g) { return g.tap_screen_hero_dungeon_panel(); }, Ends::IfActed, 1},
      {22, [](L& g) { const villager* s = g.selected(); return s && g.drop_conditions(*s); },
       [](L& g) { g.drop_selection(); return true; }, Ends::GoesOn, 1},
      {23, [](L& g) {
         // TargetWork must be the id of a dungeon that still exists; otherwise get() gives null
         // and the guard fails.
         const villager* s = g.selected();
         return is_hero(s) && global_of(g.rt()).DungeonVisible == 1 && g.rt().get<dungeon>(s->TargetWork);
       },
       [](L& g) { g.tap_screen_hero_walk(); return true; }, Ends::GoesOn},
      {24, [](L& g) { return g.ChooseEroeTarget == 1 && pr(g).cancel.hit(g.X, g.Y); },
       [](L& g) { g.cancel_dungeon_prompt(); return true; }, Ends::Always},
      {25, [](L& g) { return g.ChooseEroeTarget == 1; },
       [](L& g) { g.tap_screen_dungeon_target(); return true; }, Ends::GoesOn},
      {26, [](L& g) { return g.ChooseSoldatiEroe == 1 && pr(g).cancel.hit(g.X, g.Y); },
       [](L& g) { g.cancel_soldier_prompt(); return true; }, Ends::Always},
      {27, [](L& g) {
         // A hero with 7 soldiers can take one more, one with 8 cannot. Step 26 comes first so
         // that a tap on the cancel mark does not attach anybody.
         const villager* s = g.selected();
         return g.ChooseSoldatiEroe == 1 && is_hero(s) && s->NSoldati < 8 && s->TargetDungeon == 0 &&
                s->InsideVillage == 1;
       },
       [](L& g) { g.tap_screen_attach_soldier(); return true; }, Ends::Always},
      {28, [](L& g) {
         // Tested ahead of step 29, which has no hit test of its own and would otherwise take the
         // tap on the cancel mark.
         return !g.AssegnaBestia.is_none() && g.EspandiMenuVillager == 0 && g.EspandiMenuCase == 0 &&
                pr(g).beast_cancel.hit(g.X, g.Y);
       },
       [](L& g) { g.cancel_beast_prompt(); return true; }, Ends::Always},
      {29, [](L& g) {
         const villager* s = g.selected();
         return is_hero(s) && s->Bestia.is_none() && !g.AssegnaBestia.is_none() &&
                g.EspandiMenuVillager == 0 && g.EspandiMenuCase == 0 && s->TargetDungeon == 0 &&
                s->InsideVillage == 1;
       },
       [](L& g) { g.tap_screen_give_beast(); return true; }, Ends::Always},
      {30, [](L& g) {
         // This guard reads ChangingLavoro, a different flag from the ChangeLavoro of steps 18,
         // 19, 33 and 34, and asks held(), not selected(), for the villager.
         const villager* h = g.held();
         return g.ChangingLavoro == 1 && g.Casa != "" && h && h->TargetDungeon == 0 && h->InsideVillage == 1;
       },
       [](L& g) { g.tap_job_list(); return true; }, Ends::Always},
      {31, [](L& g) { return !g.selected(); },
       [](L& g) { g.lose_selection(); return true; }, Ends::GoesOn},
      {32, [](L& g) {
         // With nobody selected, step 31 has just zeroed EspandiMenuVillager, so a stale panel
         // flag does not block the pick. If the pick sets Casa, step 33 lets this same tap through
         // and step 35 can act on the house.
         return g.Casa == "" && global_of(g.rt()).VillageVisible == 1 && !g.selected() &&
                g.EspandiMenuVillager == 0 && g.EspandiMenuCase == 0 && g.AssegnaBestia.is_none();
       },
       [](L& g) { g.tap_house_pick(); return true; }, Ends::GoesOn},
      {33, [](L& g) { return g.Casa == "" && g.ChangeLavoro == 0; }, [](L&) { return true; }, Ends::Always},
      {34, [](L& g) { return g.ChangeLavoro == 1 && pr(g).cancel.hit(g.X, g.Y); },
       [](L& g) { g.cancel_job_change(); return true; }, Ends::Always},
      {35, [](L& g) { return g.Casa != ""; },
       [](L& g) { g.tap_house_step(); return true; }, Ends::Always},
  };
  // A prompt whose villager has gone takes no more taps.
  end_orphan_prompts();
  // The group that has already run; 0 means none, which is why rows outside a group carry 0.
  int alternative_taken = 0;
  for (const Step& s : kSteps) {
    if (s.alternative != 0 && s.alternative == alternative_taken) continue;
    if (!s.guard(*this)) continue;
    // Marked before the work and whatever it returns. When tap_villager_panel returns false the
    // tap goes on, but 21 and 22 stay shut, so the drop cannot follow the panel in one tap.
    if (s.alternative != 0) alternative_taken = s.alternative;
    const bool acted = s.work(*this);
    if (s.ends == Ends::Always || (s.ends == Ends::IfActed && acted)) return;
  }
}

}  // namespace hm
