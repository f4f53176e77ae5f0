// The prompt bars of the two-step choices and the cancels of three of them.

#include "assets/art.h"
#include "assets/gui_art.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/traduttore.h"
#include "villagers/villager.h"

namespace hm {

using namespace assets;

void GUI::cancel_dungeon_prompt() { ChooseEroeTarget = 0; }

void GUI::cancel_soldier_prompt() {
  ChooseSoldatiEroe = 0;
  SeguiVillagerApp = NONE;
  set_selection(NONE);
}

void GUI::cancel_beast_prompt() {
  AssegnaBestia = NONE;
  SeguiVillagerApp = NONE;
  set_selection(NONE);
}

void GUI::end_orphan_prompts() {
  // A choice held for a villager who died or left the village has nobody to
  // act on any more.
  const villager* h = held();
  const bool gone = !h || h->InsideVillage != 1;
  if ((ChangeLavoro == 1 || ChangingLavoro == 1) && gone) {
    SeguiVillagerApp = NONE;
    ChangeLavoro = ChangingLavoro = 0;
    Casa = "";
  }
  if (ChooseSoldatiEroe == 1 && gone) {
    ChooseSoldatiEroe = 0;
    SeguiVillagerApp = NONE;
  }
  if (ChooseEroeTarget == 1 && !rt().get<villager>(EroeID)) ChooseEroeTarget = 0;
}

void GUI::draw_prompt_bar(int picture, const std::string& title, const std::string& instruction) {
  const layout::VillagerPanel p = layout::villager_panel(*this);
  const layout::Prompt pr = layout::prompt(*this);
  draw().sprite_stretched(spr_gui, picture, 0, p.top, ww, hh - p.top);
  TextStyle st;
  st.font = fnt_main;
  st.halign = HAlign::Center;
  st.valign = VAlign::Top;
  st.xscale = st.yscale = 1.25 * Scale;
  st.sep = 50;
  st.wrap = 350;
  draw().text(pr.title_x, pr.text_y, traduttore(rt(), title), st);
  draw().text(pr.instruction_x, pr.text_y, traduttore(rt(), instruction), st);
}

void GUI::draw_prompts() {
  // The cancel marks are part of the bars' pictures.
  if (!AssegnaBestia.is_none() && EspandiMenuVillager == 0 && EspandiMenuCase == 0) {
    draw_prompt_bar(2, "Seleziona un Eroe", "(Tap su un Eroe)");
  }
  if (ChooseEroeTarget == 1) {
    draw_prompt_bar(2, "Seleziona un Dungeon da Esplorare", "(Tap su un Dungeon)");
  }
  if (ChooseSoldatiEroe == 1) {
    draw_prompt_bar(2, "Seleziona un Eroe", "(Tap su un Eroe)");
  }
  if (ChangeLavoro == 1) {
    draw_prompt_bar(2, "Scegli un nuovo Lavoro", "(Tap su una Casa)");
  }
  if (ChangingLavoro == 1 && Casa != "") {
    draw_prompt_bar(3, "Scegli un nuovo Lavoro", "(Tap sul nuovo Lavoro)");
    draw_job_list();
  }
}

}  // namespace hm
