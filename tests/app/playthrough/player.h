#pragma once
// A player's hand on a headless game, for the playthroughs: every action is a
// runner script line played in its frame, and every line played is kept so
// that the runner can replay it; the runner's dumps read back; and the moves
// a player makes again and again (a job given through the panels, a day at
// x8, the floor ahead in a dungeon).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "app/runner.h"
#include "tests/support/saved_state.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

class dungeon;

namespace play {

// ------------------------------------------------------------ dumps

// A JSON value of a dump: a number, a text, a list or an object.
struct Json {
  enum class Type { Null, Number, Text, List, Object } type = Type::Null;
  double number = 0;
  std::string text;
  std::vector<Json> list;
  std::map<std::string, Json> object;
  const Json& operator[](const std::string& key) const;
};

// A dump written by the runner's `dump`, read back.
class Dump {
 public:
  explicit Dump(const std::string& path);
  double frame() const { return root_["frame"].number; }
  std::string room() const { return root_["room"].text; }
  const Json& global(const std::string& f) const { return root_["globals"][f]; }
  // Every instance of a kind, in creation order.
  std::vector<const Json*> all(const std::string& kind) const;
  const Json* by_id(double id) const;
  // A field of the first instance of a kind.
  const Json& first(const std::string& kind, const std::string& f) const;
  double village(const std::string& f) const { return first("village", f).number; }
  double clock(const std::string& f) const { return first("Lilith", f).number; }

 private:
  Json root_;
};

double field(const Json* i, const std::string& f);
std::string text_field(const Json* i, const std::string& f);

// ------------------------------------------------------------ the player

// The phone a playthrough is played on: its language, its system and its
// screen in pixels.
struct Form {
  const char* name;
  const char* language;  // "it" or "en"
  const char* os;        // "desktop" or "android"
  int width, height;
};

// A case's name in the tests' failure messages.
inline void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

// The screenshots and the scripts played are left in the tests' temporary
// folder for a person to look at, beside the showcases'.
std::string kept_path(const std::string& name);

class Player {
 public:
  // One launch of the game for a story of a form; the launches of a story
  // share its save folder and play one game on. The pictures are kept as
  // hm_playthrough_FORM_STORY_NAME.png, the script as ..._FORM_STORY_LAUNCH.txt.
  // `settings` adds lines to the form's settings file (the desktop's
  // stand-ins for a phone's state: the network, the storage permission).
  Player(const std::string& work, const std::string& save_folder, const std::string& story, int launch,
         const Form& form, std::uint32_t seed, const std::string& settings = "");
  ~Player();
  Runtime& rt() { return session_->runtime(); }
  GUI& gui() { return *rt().first<GUI>(); }
  village& home() { return *rt().first<village>(); }
  long long frame() { return rt().frame(); }
  const Form& form() const { return form_; }

  // Plays the lines (without their frame) in the coming frame.
  void play(const std::vector<std::string>& lines = {});
  void wait(int frames);
  // Until the condition holds, a frame at a time, at most `limit` frames.
  bool wait_for(const std::function<bool()>& ready, long long limit);
  static std::string n(double v);
  void tap(double gx, double gy) { play({"tap " + n(gx) + " " + n(gy)}); }
  template <class C>
  void tap(const C& circle) {
    tap(circle.x, circle.y);
  }
  // A menu item's middle.
  void tap_item(const layout::MenuItem& item) { tap((item.left + item.right) / 2, (item.top + item.bottom) / 2); }
  // A tap on a room point, with the view first moved so the point stands in
  // the upper third of the screen, clear of the panels, as a player scrolls.
  void tap_room(double rx, double ry);
  // A tap on a villager's picture, the view moved to him first.
  void tap_villager(const villager& v);
  // The view moved over a room point, as a player scrolls to look at it.
  void look_at(double rx, double ry);
  Dump dump(const std::string& name);
  void shot(const std::string& name);

 private:
  std::string work_, tag_, script_, config_name_;
  int launch_;
  Form form_;
  std::uint32_t seed_;
  std::unique_ptr<Session> session_;
};

// ------------------------------------------------------------ the moves

// A text as the form's language shows it.
inline std::string said(const Player& p, const char* italian, const char* english) {
  return std::string(p.form().language) == "it" ? italian : english;
}
// The toast on screen is `italian` in the form's language.
inline bool toast_says(Player& p, const char* italian, const char* english) {
  return p.gui().ToastMessage == said(p, italian, english);
}

bool ready_for_a_job(const villager& v);
// The village on view, as the view toggle shows it; and the world.
void into_village(Player& p);
void into_world(Player& p);
// A job given as the player gives it: a tap on the villager opens his panel,
// "Cambia Lavoro", a tap on the house, the job in the house's list. The tap
// lands on `who`; another villager drawn in front of him may take it, and
// then he gets the job if he is free for one. The id of the villager who got
// the request, NONE when the panel went to somebody who is not free.
double give_job(Player& p, villager& who, const std::string& job);
// The same for a villager who must be the one: retried until the tap opens
// his own panel. False when it never did.
bool give_job_to(Player& p, double id, const std::string& job);
// A villager's panel opened by a tap on him once he is up, retried while
// others stand in front; false when it never opened on him.
bool open_panel(Player& p, double id);
// A house's panel opened by a tap on its door, in the village view; and
// closed by its close button.
void open_house(Player& p, const std::string& kind);
void close_house(Player& p);
// Where a player exploring taps: the floor farthest along the way to what he
// is after that is on screen, between the bar at the top and the hero's
// panel. He is after a prisoner waiting to be freed, then a chest not opened
// yet, then the nearest place not seen (a spawn point beyond its spawning
// reach). False when no way leads on.
bool floor_ahead(Player& p, const dungeon& d, const villager& hero, double& tx, double& ty);
// The starting villager (or hire) first in creation order who is free for a job.
villager* first_free(Player& p);
// A job for somebody free, retried a few frames on while the tap lands on
// somebody who is not (villagers walk about and overlap).
double staff(Player& p, const std::string& job);
// The built flag's field of a house kind: "Alleva Bestie" is CasaAllevaBestie.
std::string built_flag(std::string kind);
double stock_sum(const Dump& d, std::initializer_list<const char*> stocks);
// Days at x8 from now; calls `each` after every frame. The day's last frame
// is the frame the clock turns to the next day.
void live_days(Player& p, int days, const std::function<void()>& each = [] {});
// The sundial's taps up to x8 (x1, x4, x8, then x1 again).
void to_x8(Player& p);
// "NUOVA PARTITA" from the start room's menu, and the tutorial closed.
void new_game(Player& p, const std::string& shot = "");
// The gear, then an item of the in-game menu (0 new game ... 6 close).
void menu_item(Player& p, int k);
// "SALVA PARTITA" and its "Si": every saved field as the save wrote it.
test::SavedState save_from_menu(Player& p);
// A new launch's "CONTINUA PARTITA": every saved field as the load gave it
// back, its layers settled a few frames on (`interior` when the save had a
// hero inside a built site).
test::SavedState continue_game(Player& p, test::SavedState& saved, bool interior);

}  // namespace play
}  // namespace hm
