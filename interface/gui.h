#pragma once
// The interface object `GUI`: panel flags, the selection, the interface
// units, toasts, menus and dialogs, and the one tap dispatcher.

#include <functional>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/save.h"

namespace hm {

class villager;
class village;

class GUI : public Object {
 public:
  explicit GUI(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "GUI"; }

  void on_create() override;
  void on_timer(int k) override;
  void on_frame() override;
  void on_draw() override;
  void on_draw_overlay() override;
  void on_draw_overlay_end() override;
  void on_gesture(const Gesture& g) override;
  void fields(FieldVisitor& v) override;

  // Raises a toast for 40 frames; the text goes through the translator.
  void toast(const std::string& italian);
  // The same without the translator (the save retry's two toasts).
  void toast_untranslated(const std::string& text);
  // The tap dispatcher: gui units and room pixels.
  void tap(double gx, double gy, double rx, double ry);
  // The selected villager's sex, for the translator's "Mago".
  bool selected_is_female() const;
  // The selected villager and the one a two-step choice holds, read through
  // the id lookup: a villager who is gone counts as none.
  villager* selected() const;
  villager* held() const;
  // The village, looked up through the map at each use: the world build
  // makes it after this object, and a load or restart makes it anew.
  village* home() const;
  // The selection, given to the camera's follow as well.
  void set_selection(double id);
  // The jobs a house offers, left to right ("Disoccupato" comes after them).
  static std::vector<std::string> house_jobs(const std::string& house);
  // A job of the list has a free place: the places taken and the requests
  // waiting for it (other than `except`'s own) stay below its cap.
  bool job_has_place(const std::string& job, const villager* except) const;
  // Whether the villager panel offers `v` a job change now.
  bool job_change_live(const villager& v) const;
  // The job list's choice for `v`: the request, its toast, the list closed.
  void choose_job(villager& v, const std::string& job);
  // The request alone: NewLavoro, and for a hero the first hero slot neither
  // held nor promised (gui_jobs.cpp).
  void request_job(villager& v, const std::string& job);

  // The in-game screen (gui_screen.cpp) and the house panel
  // (gui_house_panel.cpp), in the cascade's order.
  bool tap_sundial();      // the next speed level; ends the tap when it acted
  void tap_hire();         // a villager for wheat; the tap goes on
  bool tap_dismiss();      // the dismiss dialog takes every tap while open
  void tap_house_pick();   // a house under the tap becomes Casa
  void tap_house_panel();  // the panel's opening and buttons; the cascade's end
  // The interface's top offset: the banner's height, 4 units up without banners.
  double top() const { return YoffAds == NONE ? -4 : YoffAds; }
  // The save the menu and its permission retry run (save_game); a test puts
  // a stand-in here, since a phone's save folder lies outside its own.
  std::function<bool(Runtime&)> menu_save = save_game;

  // references
  double cam = NONE;
  // interface units
  double ww = 1920, hh = 1920, Rateo = 0.56, Scale = 1.7, ScreenPortrait = 1, ScreenLandscape = 1,
         DH = 0, YoffAds = 0;
  // last tap
  double X = 0, Y = 0, SelectTargetX = 0, SelectTargetY = 0;
  // loading and toast
  double Fade = 0;
  Value ToastMessage = "";
  // network
  double CountConnessione = 0;
  // menus and dialogs
  double EspandiMenu = 0, ConfermaNuovaPartita = 0, ConfermaSalvaPartita = 0,
         ConfermaCaricaPartita = 0, ConfermaTutorial = 0, ConfermaAssistenza = 0,
         ConfermaSupporto = 0;
  // tutorial
  double ShowTutorial = 0, TutorialImage = 0, SetImageTutorial = 0, TutorialIniziale = 0,
         TutorialBestie = 0;
  // selection
  double SeguiVillager = NONE, SeguiVillagerApp = NONE, TapVillager = 0, EspandiMenuVillager = 0;
  // job change
  double ChangeLavoro = 0, ChangingLavoro = 0;
  // in-game screen
  double EspandiIconeRisorse = 1, UccidiVillager = 0;
  // heroes and squads
  double EspandiMenuEroe = 0, ChooseSoldatiEroe = 0, ChooseEroeTarget = 0;
  double EroeTarget = NONE, EroeID = NONE;
  Value AssegnaBestia = NONE;
  double HpEroe = 0, MaxHpEroe = 0, HpBestia = 0, MaxHpBestia = 0;
  double HpSoldato[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  double MaxHpSoldato[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  // house panel
  Value Casa = "";
  double EspandiMenuCase = 0, Ncount1 = 0, Ncount2 = 0, Ncount3 = 0;

 private:
  bool any_dialog() const;
  void open_cover();
  void start_game_room();
  // The tap cascade, its steps in their order of priority (gui_tap.cpp).
  void run_cascade();

  // menus (gui_menus.cpp)
  void tap_main_menu();
  void tap_game_menu();
  void draw_menu_start();
  void draw_menu_game();
  // dialogs (gui_dialogs.cpp)
  void save_from_dialog();
  void tap_dialog_new_game();
  void tap_dialog_save();
  void tap_dialog_load();
  void tap_dialog_tutorial();
  void tap_dialog_help();
  void tap_dialog_support();
  void draw_dialogs();
  void draw_dialog(const std::string& q, const std::string& note, bool yes, double note_y,
                   double q_wrap);
  // tutorial (gui_tutorial.cpp)
  void tap_tutorial();
  void tutorial_range(int& first, int& last) const;
  void draw_tutorial();
  // in-game screen (gui_screen_taps.cpp)
  void tap_screen_expand_resources();
  void tap_screen_collapse_resources();
  void tap_screen_gear();
  void tap_screen_view_toggle();
  void tap_screen_sundial();
  void tap_screen_hire();
  void tap_screen_dismiss_dialog();
  bool tap_screen_heroes();
  bool tap_screen_hero_dungeon_panel();
  void tap_screen_hero_walk();
  void tap_screen_dungeon_target();
  void tap_screen_attach_soldier();
  void tap_screen_give_beast();
  void tap_screen_house_panel();
  // villager panel (gui_villager_panel.cpp)
  bool area_matches(const villager& v) const;
  bool panel_conditions(const villager& v) const;
  bool drop_conditions(const villager& v) const;
  void pick_villager();
  bool tap_villager_panel();
  void drop_selection();
  void lose_selection();
  void enter_world_view();
  void draw_villager_panel();
  // prompts (gui_prompts.cpp)
  void cancel_dungeon_prompt();
  void cancel_soldier_prompt();
  void cancel_beast_prompt();
  void end_orphan_prompts();
  void draw_prompts();
  void draw_prompt_bar(int picture, const std::string& title, const std::string& instruction);
  // job change and assignment (gui_jobs.cpp)
  void start_job_change();
  void tap_job_list();
  void cancel_job_change();
  void tap_house_step();
  void draw_job_list();

  void draw_toast(double x, double y, VAlign valign = VAlign::Middle);
  void draw_map_toast();
  bool dismiss_dialog_shown() const { return UccidiVillager == 1 && ShowTutorial != 1 && EspandiMenu != 1; }
  double menu_toast_y() const;  // the start room's toasts, clear of its banner
  void draw_screen();
  void draw_sundial();
  void draw_right_column();
  void draw_dismiss_dialog();
  void draw_resource_bar();
  void draw_house_panel();
  void screen_frame();
  void text(double x, double y, const std::string& s, double scale, double wrap = -1,
            double sep = -1);
};

}  // namespace hm
