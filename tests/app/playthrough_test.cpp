// The whole game as a player plays it, headless, through the runner: a new
// game and the tutorial closed, hires at the gate, the starting houses staffed
// through the villager panel and the houses' job lists, three days at x8, a
// hero and two soldiers made at the barracks and sent to the nearest site,
// the prisoner freed there queueing his house and the builders raising it, a
// save from the menu, the game quit and continued from the main menu, one
// more day. Every tap lands where the interface's own layout tables put its
// button, or on the villager, house, site or floor the player means; every
// step is checked on the runner's dumps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/gui.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/path_grid.h"
#include "tests/support/saved_state.h"
#include "tests/support/temp_folder.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/forziere.h"

namespace hm {
namespace {

// ------------------------------------------------------------ dumps

// A JSON value of a dump: a number, a text, a list or an object.
struct Json {
  enum class Type { Null, Number, Text, List, Object } type = Type::Null;
  double number = 0;
  std::string text;
  std::vector<Json> list;
  std::map<std::string, Json> object;
  const Json& operator[](const std::string& key) const {
    static const Json none;
    auto it = object.find(key);
    return it == object.end() ? none : it->second;
  }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& s) : s_(s) {}
  Json value() {
    space();
    Json j;
    if (at('{')) {
      j.type = Json::Type::Object;
      ++p_;
      while (space(), !at('}')) {
        std::string key = string();
        space();
        ++p_;  // ':'
        j.object[key] = value();
        space();
        if (at(',')) ++p_;
      }
      ++p_;
    } else if (at('[')) {
      j.type = Json::Type::List;
      ++p_;
      while (space(), !at(']')) {
        j.list.push_back(value());
        space();
        if (at(',')) ++p_;
      }
      ++p_;
    } else if (at('"')) {
      j.type = Json::Type::Text;
      j.text = string();
    } else {
      std::size_t end = p_;
      while (end < s_.size() &&
             (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '-' || s_[end] == '+' || s_[end] == '.'))
        ++end;
      const std::string word = s_.substr(p_, end - p_);
      p_ = end;
      if (word != "null" && !word.empty()) {
        j.type = Json::Type::Number;
        j.number = word == "true" ? 1 : word == "false" ? 0 : std::stod(word);
      }
    }
    return j;
  }

 private:
  bool at(char c) const { return p_ < s_.size() && s_[p_] == c; }
  void space() {
    while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
  }
  std::string string() {
    std::string out;
    ++p_;  // '"'
    while (p_ < s_.size() && s_[p_] != '"') {
      if (s_[p_] == '\\' && p_ + 1 < s_.size()) ++p_;
      out += s_[p_++];
    }
    ++p_;
    return out;
  }
  const std::string& s_;
  std::size_t p_ = 0;
};

// A dump written by the runner's `dump`, read back.
class Dump {
 public:
  explicit Dump(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    root_ = JsonReader(text).value();
  }
  double frame() const { return root_["frame"].number; }
  std::string room() const { return root_["room"].text; }
  const Json& global(const std::string& f) const { return root_["globals"][f]; }
  // Every instance of a kind, in creation order.
  std::vector<const Json*> all(const std::string& kind) const {
    std::vector<const Json*> out;
    for (const Json& i : root_["instances"].list)
      if (i["kind"].text == kind) out.push_back(&i);
    return out;
  }
  const Json* by_id(double id) const {
    for (const Json& i : root_["instances"].list)
      if (i["id"].number == id) return &i;
    return nullptr;
  }
  // A field of the first instance of a kind.
  const Json& first(const std::string& kind, const std::string& f) const {
    static const Json none;
    auto a = all(kind);
    return a.empty() ? none : (*a.front())["fields"][f];
  }
  double village(const std::string& f) const { return first("village", f).number; }
  double clock(const std::string& f) const { return first("Lilith", f).number; }

 private:
  Json root_;
};

double field(const Json* i, const std::string& f) { return i ? (*i)["fields"][f].number : NONE; }
std::string text_field(const Json* i, const std::string& f) { return i ? (*i)["fields"][f].text : ""; }

// ------------------------------------------------------------ the player

// The world the playthrough is played in: its nearest site holds a prisoner
// the squad frees on its first expedition.
constexpr std::uint32_t kSeed = 152;

// The screenshots and the scripts played are left for a person to look at,
// beside the showcases'.
std::string kept_path(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / ("hm_playthrough_" + name)).string();
}

// A player's hand on a runner session: every action is a script line played in
// its frame, and every line played is kept, so that the runner can replay it.
class Player {
 public:
  Player(const std::string& work, const std::string& save_folder, const std::string& name) : work_(work), name_(name) {
    RunOptions o;
    o.headless = true;
    o.seed = kSeed;
    o.save_folder = save_folder;
    session_ = std::make_unique<Session>(o, std::make_unique<HeadlessBackend>(540, 960, Settings().font_path()));
  }
  ~Player() {
    std::ofstream out(kept_path(name_ + ".txt"));
    out << "# Replay: hollowmere --headless --seed " << kSeed << " --save-folder DIR --script hm_playthrough_" << name_
        << ".txt\n"
        << script_;
  }
  Runtime& rt() { return session_->runtime(); }
  GUI& gui() { return *rt().first<GUI>(); }
  village& home() { return *rt().first<village>(); }
  long long frame() { return rt().frame(); }

  // Plays the lines (without their frame) in the coming frame.
  void play(const std::vector<std::string>& lines = {}) {
    std::string text;
    const long long f = frame() + 1;
    for (const std::string& l : lines) text += std::to_string(f) + " " + l + "\n";
    std::vector<std::string> errors;
    std::vector<ScriptLine> parsed = parse_script(text, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Kept with the dumps named plainly: a replay writes them where it runs.
    for (std::size_t at; (at = text.find(work_ + "/")) != std::string::npos;) text.erase(at, work_.size() + 1);
    script_ += text;
    session_->step(parsed);
  }
  void wait(int frames) {
    for (int i = 0; i < frames; ++i) play();
  }
  // Until the condition holds, a frame at a time, at most `limit` frames.
  bool wait_for(const std::function<bool()>& ready, long long limit) {
    for (long long i = 0; i < limit; ++i) {
      if (ready()) return true;
      play();
    }
    return ready();
  }
  static std::string n(double v) {
    std::ostringstream o;
    o.precision(17);
    o << v;
    return o.str();
  }
  void tap(double gx, double gy) { play({"tap " + n(gx) + " " + n(gy)}); }
  template <class C>
  void tap(const C& circle) {
    tap(circle.x, circle.y);
  }
  // A tap on a room point, with the view first moved so the point stands in
  // the upper third of the screen, clear of the panels, as a player scrolls.
  void tap_room(double rx, double ry) {
    const View& v = rt().view();
    play({"view " + n(rx - v.w / 2) + " " + n(ry - v.h / 3) + " " + n(v.w) + " " + n(v.h),
          "tap_room " + n(rx) + " " + n(ry)});
  }
  Dump dump(const std::string& name) {
    const std::string path = files::join(work_, name + ".json");
    play({"dump " + path});
    return Dump(path);
  }
  void shot(const std::string& name) { play({"screenshot " + kept_path(name + ".png")}); }

 private:
  std::string work_, name_, script_;
  std::unique_ptr<Session> session_;
};

// ------------------------------------------------------------ the steps

bool ready_for_a_job(const villager& v) {
  return v.Lavoro == "Disoccupato" && v.NewLavoro.is_none() && v.InsideVillage == 1 && v.Sleep == 0 && v.Eta >= 21 &&
         v.TargetDungeon == 0;
}

// The village on view, as the view toggle shows it.
void into_village(Player& p) {
  if (global_of(p.rt()).VillageVisible == 1) return;
  p.tap(layout::screen(p.gui()).view_toggle.tap);
  ASSERT_EQ(global_of(p.rt()).VillageVisible, 1);
}

// A job given as the player gives it: a tap on the villager opens his panel,
// "Cambia Lavoro", a tap on the house, the job in the house's list. The tap
// lands on `who`; another villager drawn in front of him may take it, and
// then he gets the job if he is free for one. The id of the villager who got
// the request, NONE when the panel went to somebody who is not free.
double give_job(Player& p, villager& who, const std::string& job) {
  into_village(p);
  const double sy = std::abs(who.ScaleY);
  p.tap_room(who.x + who.Xoff, who.y + who.Yoff - 10 * sy);
  GUI& g = p.gui();
  villager* picked = g.selected();
  EXPECT_TRUE(picked && g.EspandiMenuVillager == 1) << "no panel for " << who.Nome.debug();
  if (!picked) return NONE;
  const layout::VillagerPanel panel = layout::villager_panel(g);
  if (!ready_for_a_job(*picked)) {
    p.tap(panel.close);
    return NONE;
  }
  const double id = picked->id;
  p.tap(panel.change_job.tap);
  EXPECT_EQ(g.ChangeLavoro, 1) << "\"Cambia Lavoro\" did not answer";
  const JobFacts* facts = job_facts(std::string_view(job));
  const HouseKind* house = house_kind(facts->house);
  village& v = p.home();
  p.tap_room(v.*(house->tap_x), v.*(house->tap_y));
  EXPECT_TRUE(g.Casa == facts->house) << "the tap on " << facts->house << " picked " << g.Casa.debug();
  EXPECT_EQ(g.ChangingLavoro, 1);
  const std::vector<std::string> jobs = GUI::house_jobs(facts->house);
  std::size_t k = 0;
  while (k < jobs.size() && jobs[k] != job) ++k;
  EXPECT_LT(k, jobs.size());
  p.tap(layout::job_list(g).tap[k]);
  villager* got = p.rt().get<villager>(id);
  // The request, or the job already taken in his frame work.
  EXPECT_TRUE(got && (got->NewLavoro == job || got->Lavoro == job)) << job << " was not asked for";
  return id;
}

// Where a player exploring taps: the floor farthest along the way to what he
// is after that is on screen, between the bar at the top and the hero's
// panel. He is after a prisoner waiting to be freed, then a chest not opened
// yet, then the nearest place not seen (a spawn point beyond its spawning
// reach). False when no way leads on.
bool floor_ahead(Player& p, const dungeon& d, const villager& hero, double& tx, double& ty) {
  PathGrid* grid = p.rt().grids().get(d.Grid);
  if (!grid) return false;
  const View& view = p.rt().view();
  const double bottom = view.y + view.h * (heroes_layout::dungeon_panel(p.gui()).top / p.gui().hh) - 12;
  const double top = view.y + 12, left = view.x + 12, right = view.x + view.w - 12;
  // The resource bar covers the top left, the gear and the sundial the top.
  auto on_screen = [&](double x, double y) {
    return x >= left && x <= right && y >= top && y <= bottom &&
           (y > view.y + view.h * 0.25 ||
            (x > view.x + view.w * 0.4 && x < view.x + view.w * 0.85 && y > view.y + view.h * 0.08));
  };
  auto dist2 = [&](double x, double y) { return (x - hero.x) * (x - hero.x) + (y - hero.y) * (y - hero.y); };
  std::vector<std::pair<double, double>> aims;
  for (villager* v : p.rt().all<villager>())
    if (v->Prisoner == 1 && v->Dungeon == d.id) aims.push_back({v->x, v->y});
  for (forziere* f : p.rt().all<forziere>())
    if (f->Aperto == 0 && f->Dungeon == d.id) aims.push_back({f->x, f->y});
  std::vector<std::pair<double, std::pair<double, double>>> places;
  const List& spawns = d.List_Dungeon_Enemy;
  for (long i = 0; i + 1 < static_cast<long>(spawns.size()); i += 2) {
    if (!spawns.at(i).is_number() || !spawns.at(i + 1).is_number()) continue;
    const double sx = spawns.at(i).num(), sy = spawns.at(i + 1).num();
    if (dist2(sx, sy) >= 48 * 48) places.push_back({dist2(sx, sy), {sx, sy}});
  }
  std::sort(places.begin(), places.end());
  for (const auto& pl : places) aims.push_back(pl.second);
  Path path;
  for (const auto& [ax, ay] : aims) {
    if (!grid->plan(hero.x, hero.y, ax, ay, path)) continue;
    bool found = false;
    for (const PathPoint& q : path.points)
      if (on_screen(q.x, q.y) && dist2(q.x, q.y) > 16 * 16) tx = q.x, ty = q.y, found = true;
    if (found) return true;
  }
  return false;
}

// The starting villager (or hire) first in creation order who is free for a job.
villager* first_free(Player& p) {
  for (villager* v : p.rt().all<villager>())
    if (ready_for_a_job(*v)) return v;
  return nullptr;
}

// A job for somebody free, retried a few frames on while the tap lands on
// somebody who is not (villagers walk about and overlap).
double staff(Player& p, const std::string& job) {
  for (int tries = 0; tries < 20; ++tries) {
    villager* who = first_free(p);
    EXPECT_TRUE(who) << "nobody free for " << job;
    if (!who) return NONE;
    const double id = give_job(p, *who, job);
    if (id != NONE) return id;
    p.wait(5);
  }
  ADD_FAILURE() << "no tap gave " << job;
  return NONE;
}

// The built flag's field of a house kind: "Alleva Bestie" is CasaAllevaBestie.
std::string built_flag(std::string kind) {
  kind.erase(std::remove(kind.begin(), kind.end(), ' '), kind.end());
  return "Casa" + kind;
}

double stock_sum(const Dump& d, std::initializer_list<const char*> stocks) {
  double sum = 0;
  for (const char* s : stocks) sum += d.village(std::string("QtyRisorsa") + s + "Storage");
  return sum;
}

// Days at x8 from now; calls `each` after every frame. The day's last frame
// is the frame the clock turns to the next day.
void live_days(Player& p, int days, const std::function<void()>& each) {
  Lilith& clock = *p.rt().first<Lilith>();
  for (int d = 0; d < days; ++d) {
    const double today = clock.Giorno;
    ASSERT_TRUE(p.wait_for(
        [&] {
          each();
          return clock.Giorno != today;
        },
        3000))
        << "a day at x8 did not pass";
  }
}

// The sundial's taps up to x8 (x1, x4, x8, then x1 again).
void to_x8(Player& p) {
  for (int k = 0; k < 3 && global_of(p.rt()).SpeedTime != 8; ++k) p.tap(layout::screen(p.gui()).sundial);
  ASSERT_EQ(global_of(p.rt()).SpeedTime, 8);
}

const char* const kStaffing[] = {"Contadino", "Contadino", "Allevatore", "Boscaiolo", "Falegname",         "Minatore",
                                 "Operaio",   "Fabbro",    "Muratore",   "Muratore",  "Costruttore Navale"};

// The playthrough's steps, in the order a player plays them; each one checks
// what it did before the next begins.
class Playthrough : public ::testing::Test {
 protected:
  void start_and_staff();
  void three_days();
  void make_the_squad();
  void expedition();
  void build_the_queued_house();
  void save_and_quit();
  void continue_and_live_a_day();

  test::TempFolder work;
  const std::string saves = files::join(work.path(), "saves");
  std::unique_ptr<Player> player;
  std::optional<Dump> staffed;         // the village just staffed
  std::map<double, std::string> jobs;  // every villager given a job, by id
  std::vector<double> squad;           // the hero, then his soldiers
  std::string built_kind;              // the house the freed prisoner queued
  test::SavedState saved;              // every saved field, as the save wrote it
  std::vector<std::string> roster;     // every villager's job at the save, in creation order
  std::vector<std::size_t> squad_at;   // the squad's places in the roster
};

void Playthrough::start_and_staff() {
  Player& p = *player;
  // 1. "NUOVA PARTITA" and the tutorial's close, from the start room's tables.
  p.wait(19);
  const layout::MenuItem item = layout::main_menu(p.gui()).items[1];
  p.tap((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  ASSERT_TRUE(p.wait_for([&] { return p.rt().room() == R_Map && p.rt().first<village>(); }, 20));
  ASSERT_TRUE(p.wait_for([&] { return p.gui().ShowTutorial == 1; }, 20));
  p.wait(10);
  p.shot("01_tutorial");
  p.tap(layout::tutorial(p.gui()).close);
  const Dump start = p.dump("01_start");
  EXPECT_EQ(start.room(), "R_Map");
  EXPECT_EQ(start.first("GUI", "ShowTutorial").number, 0);
  EXPECT_EQ(start.all("villager").size(), 10u);
  EXPECT_EQ(start.village("QtyRisorsaFrumentoStorage"), 0);

  // 2. Four hires at the gate. A new game has no wheat and its two farms
  // would take days to reach the 25 a hire costs, so the first harvests
  // are put in store.
  p.play({"set village QtyRisorsaFrumentoStorage 105"});
  for (int k = 0; k < 4; ++k) p.tap(layout::screen(p.gui()).hire);
  p.tap(layout::screen(p.gui()).hire);  // 5 left: this one hires nobody
  const Dump hired = p.dump("02_hired");
  EXPECT_EQ(hired.all("villager").size(), 14u);
  EXPECT_EQ(hired.global("NVillager").number, 14);
  EXPECT_EQ(hired.village("QtyRisorsaFrumentoStorage"), 5);

  // 3. The starting houses staffed through the panels.
  for (const char* job : kStaffing) {
    const double id = staff(p, job);
    ASSERT_NE(id, NONE) << job;
    jobs[id] = job;
  }
  p.wait(3);
  p.shot("02_staffed");
  staffed = p.dump("03_staffed");
  for (const auto& [id, job] : jobs) EXPECT_EQ(text_field(staffed->by_id(id), "Lavoro"), job) << id;
  EXPECT_EQ(staffed->village("CasaContadinoPosti"), 2);
  EXPECT_EQ(staffed->village("CasaMuratorePosti"), 2);
  EXPECT_EQ(staffed->village("CasaCostruttoreNavalePosti"), 1);
}

void Playthrough::three_days() {
  Player& p = *player;
  // 4. Three days at x8: the farms, the woodyard, the mine, the smithy,
  // the shipwright and the builders at work; a woodcutter's trip out to
  // the forest and back with his load.
  to_x8(p);
  bool out = false, delivered = false;
  std::map<double, double> carried;
  double wood = p.home().QtyRisorsaLegnoStorage;
  auto watch_trips = [&] {
    for (villager* v : p.rt().all<villager>()) {
      if (!(v->Lavoro == "Boscaiolo")) continue;
      if (v->InsideVillage == 0) out = true;
      // A load that went into the store: carried in, then gone with the
      // woodcutter back inside the walls, and the store the fuller.
      if (out && carried[v->id] > 0 && v->Risorse == 0 && v->InsideVillage == 1 &&
          p.home().QtyRisorsaLegnoStorage > wood)
        delivered = true;
      carried[v->id] = v->Risorse;
    }
    wood = p.home().QtyRisorsaLegnoStorage;
  };
  Dump day = *staffed;
  Lilith& clock = *p.rt().first<Lilith>();
  for (int d = 1; d <= 3; ++d) {
    // Noon: everybody with a job in the village at his workplace.
    ASSERT_TRUE(p.wait_for(
        [&] {
          watch_trips();
          return clock.Ora == 12;
        },
        3000));
    if (d == 2) {
      // The farm at work, as a player scrolls to it.
      const village& v = p.home();
      p.play({"view " + Player::n(v.CasaContadinoX - 100) + " " + Player::n(v.CasaContadinoY - 120) + " 200 356"});
      p.wait(6);
      p.shot("03_noon");
    }
    const Dump noon = p.dump("04_noon_" + std::to_string(d));
    for (const auto& [id, job] : jobs) {
      if (job_facts(std::string_view(job))->role != JobRole::Village) continue;
      EXPECT_EQ(field(noon.by_id(id), "Working"), 1) << job << " " << id << " not at work on day " << d;
    }
    live_days(p, 1, watch_trips);
    const Dump next = p.dump("04_day_" + std::to_string(d));
    SCOPED_TRACE("day " + std::to_string(d));
    for (const auto& [id, job] : jobs) EXPECT_EQ(text_field(next.by_id(id), "Lavoro"), job) << id;
    EXPECT_EQ(next.global("NVillager").number, 14);
    day = next;
  }
  EXPECT_TRUE(out && delivered) << "no woodcutter's load came home";
  EXPECT_GT(day.village("QtyRisorsaFrumentoStorage"), staffed->village("QtyRisorsaFrumentoStorage"));
  EXPECT_GT(day.village("QtyRisorsaCarneStorage"), staffed->village("QtyRisorsaCarneStorage"));
  EXPECT_GT(day.village("QtyRisorsaAssiLegnoStorage"), staffed->village("QtyRisorsaAssiLegnoStorage"));
  EXPECT_GT(day.village("QtyRisorsaArmiStorage"), staffed->village("QtyRisorsaArmiStorage"));
  EXPECT_GT(day.village("QtyRisorsaNaviStorage"), staffed->village("QtyRisorsaNaviStorage"));
}

void Playthrough::make_the_squad() {
  Player& p = *player;
  // 5. A hero and two soldiers from the barracks' list, armed from the
  // armoury: three days of one smith do not fill it, so it is stocked as a
  // village some weeks on would have it.
  p.play({"stocks 6"});
  for (const char* job : {"Eroe", "Soldato", "Soldato"}) {
    const double id = staff(p, job);
    ASSERT_NE(id, NONE) << job;
    squad.push_back(id);
  }
  p.wait(3);
  villager* hero = p.rt().get<villager>(squad[0]);
  ASSERT_TRUE(hero && hero->Lavoro == "Eroe");
  ASSERT_EQ(global_of(p.rt()).Eroe1, hero->id);
  const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
  const heroes_layout::Circle hero_flag = list.flag[0].tap;
  // Each soldier's "Assegna Eroe", then the hero's flag in the hero list.
  for (std::size_t k = 1; k < squad.size(); ++k) {
    villager* s = p.rt().get<villager>(squad[k]);
    ASSERT_TRUE(s && s->Lavoro == "Soldato");
    into_village(p);
    p.tap_room(s->x + s->Xoff, s->y + s->Yoff - 10 * std::abs(s->ScaleY));
    ASSERT_EQ(p.gui().selected(), s) << "the tap missed soldier " << k;
    p.tap(layout::villager_panel(p.gui()).flag.tap);
    EXPECT_EQ(p.gui().ChooseSoldatiEroe, 1);
    if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
    p.tap(hero_flag);
  }
  p.shot("05_squad");
  const Dump armed = p.dump("06_squad");
  EXPECT_EQ(field(armed.by_id(hero->id), "NSoldati"), 2);
  for (double id : squad) {
    EXPECT_EQ(field(armed.by_id(id), "Arma"), 1) << id;
    if (id != hero->id) {
      EXPECT_EQ(field(armed.by_id(id), "EroeID"), hero->id);
      EXPECT_EQ(field(armed.by_id(id), "NEroe"), 1);
    }
  }
}

void Playthrough::expedition() {
  Player& p = *player;
  villager* hero = p.rt().get<villager>(squad[0]);
  ASSERT_TRUE(hero);
  const heroes_layout::Circle hero_flag = heroes_layout::hero_list(p.gui()).flag[0].tap;
  double squad_pay = 0;  // the squad's money when it came home
  // 6. The hero's panel from the list, his flag, and the site nearest the
  // village on the world map.
  p.tap(hero_flag);
  ASSERT_EQ(p.gui().selected(), hero);
  p.tap(layout::villager_panel(p.gui()).flag.tap);
  ASSERT_EQ(p.gui().ChooseEroeTarget, 1);
  ASSERT_EQ(global_of(p.rt()).VillageVisible, 0);
  dungeon* site = nullptr;
  {
    const village& v = p.home();
    double best = 0;
    for (dungeon* d : p.rt().all<dungeon>()) {
      const double dd = (d->x - v.x) * (d->x - v.x) + (d->y - v.y) * (d->y - v.y);
      if (!site || dd < best) site = d, best = dd;
    }
  }
  ASSERT_TRUE(site);
  const double site_id = site->id;
  p.tap_room(site->x + 8, site->y);  // the middle of the site's picture
  EXPECT_EQ(hero->TargetDungeon, 1);
  EXPECT_EQ(hero->TargetWork, site_id);
  EXPECT_EQ(p.gui().ChooseEroeTarget, 0);
  p.shot("06_sent");

  // 7. His panel again: the camera follows the march and into the site.
  p.tap(hero_flag);
  ASSERT_TRUE(p.wait_for(
      [&] {
        const dungeon* d = p.rt().get<dungeon>(site_id);
        bool all_in = true;
        for (double id : squad) {
          const villager* v = p.rt().get<villager>(id);
          all_in = all_in && v && v->InsideDungeon == 1;
        }
        return all_in && d && d->DungeonCreato == 1 && global_of(p.rt()).DungeonVisible == 1;
      },
      3000))
      << "the squad never got inside";
  p.wait(10);
  p.shot("07_inside");
  const Dump inside = p.dump("07_inside");
  for (double id : squad) EXPECT_EQ(field(inside.by_id(id), "InsideDungeon"), 1) << id;
  EXPECT_EQ(field(inside.by_id(site_id), "EroeInside"), 1);

  // Exploring by taps on the floor ahead; the squad fights what it meets
  // and takes what it finds.
  double before_loot = 0;
  for (double id : squad) before_loot += p.rt().get<villager>(id)->Soldi;
  double loot = 0, lump = 0;  // the most gold carried, the largest stock gain in a step (a chest's 20)
  double last_stock = stock_sum(inside, {"Legno", "Ferro", "Frumento", "Carne"});
  // The squad turns back before anybody is near his end.
  auto fit = [&] {
    for (double id : squad) {
      const villager* v = p.rt().get<villager>(id);
      if (!v || v->Hp < v->MaxHp * 0.5) return false;
    }
    return true;
  };
  // He is done with the site once he has won something and freed its
  // prisoner, if one showed himself.
  auto done = [&] {
    const dungeon* d = p.rt().get<dungeon>(site_id);
    bool waiting = false;
    for (villager* v : p.rt().all<villager>()) waiting |= v->Prisoner == 1 && v->Dungeon == site_id;
    return (loot > 0 || lump >= 19) && !waiting && d && d->LootVillager == 1;
  };
  for (int step = 0; step < 60 && fit() && !done(); ++step) {
    p.wait_for([&] { return hero->StartPath == 0 || !fit(); }, 150);
    if (!fit()) break;
    p.wait(30);
    if (hero->InsideDungeon != 1) break;
    dungeon* d = p.rt().get<dungeon>(site_id);
    ASSERT_TRUE(d);
    double tx, ty;
    if (!floor_ahead(p, *d, *hero, tx, ty)) break;
    p.play({"tap_room " + Player::n(tx) + " " + Player::n(ty)});
    p.wait_for([&] { return hero->StartPath == 0 || !fit(); }, 150);
    loot = std::max(loot, hero->Bottino);
    const village& v = p.home();
    const double stock =
        v.QtyRisorsaLegnoStorage + v.QtyRisorsaFerroStorage + v.QtyRisorsaFrumentoStorage + v.QtyRisorsaCarneStorage;
    lump = std::max(lump, stock - last_stock);
    last_stock = stock;
    if (step == 3) p.shot("08_fight");
  }
  ASSERT_GT(loot, 0) << "nothing was won";
  const Dump won = p.dump("07_won");
  EXPECT_EQ(field(won.by_id(hero->id), "Bottino"), loot);
  // The escape order from his panel; the squad walks out and home.
  p.tap(heroes_layout::dungeon_panel(p.gui()).escape.tap);
  EXPECT_TRUE(hero->EscapeDungeon == 1 || hero->EscapingDungeon == 1);
  ASSERT_TRUE(p.wait_for([&] { return hero->InsideDungeon == 0; }, 2000));
  p.shot("09_out");
  ASSERT_TRUE(p.wait_for(
      [&] {
        for (double id : squad) {
          const villager* v = p.rt().get<villager>(id);
          if (!v || v->InsideVillage != 1 || v->TargetDungeon != 0) return false;
        }
        return true;
      },
      4000))
      << "the squad did not come home";
  p.wait(3);
  p.shot("10_home");
  const Dump home = p.dump("08_home");
  for (double id : squad) {
    const Json* v = home.by_id(id);
    ASSERT_TRUE(v) << id << " did not come home";
    EXPECT_EQ(field(v, "InsideVillage"), 1) << id;
    EXPECT_EQ(field(v, "InsideDungeon"), 0) << id;
    EXPECT_EQ(field(v, "TargetDungeon"), 0) << id;
    EXPECT_EQ(field(v, "Bottino"), 0) << id;
    squad_pay += field(v, "Soldi");
  }
  EXPECT_EQ(text_field(home.by_id(hero->id), "Lavoro"), "Eroe");
  EXPECT_EQ(home.by_id(site_id), nullptr);  // left, it made way for a new site
  EXPECT_EQ(home.all("dungeon").size(), inside.all("dungeon").size());
  // The loot was shared out as they came home.
  EXPECT_GE(squad_pay - before_loot, loot - 0.01);
  // His panel closed: the camera is the player's again.
  p.tap(layout::villager_panel(p.gui()).close);
  EXPECT_EQ(p.gui().SeguiVillager, NONE);

  // A prisoner freed on the way came home with the squad: he took a job
  // of a house not built yet and waits at its site, queued for building.
  const Json& queue = home.first("village", "List_CaseName");
  ASSERT_EQ(queue.list.size(), 1u) << "no freed prisoner queued a house";
  const std::string kind = queue.list[0].text;
  const HouseKind* house = house_kind(kind);
  ASSERT_TRUE(house) << kind;
  built_kind = house->name;
  EXPECT_EQ(home.village(built_flag(house->name)), 0);
  bool waits = false;
  for (const Json* v : home.all("villager"))
    waits |= text_field(v, "Action") == "Costruzione Casa" && field(v, "InsideVillage") == 1;
  EXPECT_TRUE(waits) << "nobody waits at the site of " << kind;
  EXPECT_EQ(home.all("villager").size(), squad.size() + jobs.size() + 1);
}

void Playthrough::build_the_queued_house() {
  Player& p = *player;
  const HouseKind* house = house_kind(built_kind);
  ASSERT_TRUE(house) << built_kind;
  const std::string kind = built_kind;
  // 8. The queued house, begun in the small hours and built by the two
  // builders from the planks and the steel in store, at x8 again (a hero
  // going in set the clock back to x1).
  to_x8(p);
  ASSERT_TRUE(p.wait_for([&] { return p.home().CreaCasa == 1; }, 3000)) << kind << " was never begun";
  const Dump begun = p.dump("09_begun");
  EXPECT_TRUE(begun.first("village", "CasaName").text == kind);
  EXPECT_EQ(begun.all("build_case").size(), 1u);
  ASSERT_TRUE(p.wait_for([&] { return p.home().*(house->built) == 1; }, 6000)) << kind << " was not built";
  into_village(p);
  p.wait(3);
  const Dump built = p.dump("10_built");
  EXPECT_EQ(built.village(built_flag(house->name)), 1);
  EXPECT_EQ(built.village("CreaCasa"), 0);
  EXPECT_TRUE(built.first("village", "List_CaseName").list.empty());
  EXPECT_LT(built.village("QtyRisorsaAcciaioStorage"), begun.village("QtyRisorsaAcciaioStorage"));
  EXPECT_TRUE(built.all("build_case").empty());
  {
    const village& v = p.home();
    p.play({"view " + Player::n(v.*(house->tap_x) - 100) + " " + Player::n(v.*(house->tap_y) - 120) + " 200 356"});
    p.wait(6);
    p.shot("11_built");
  }
}

void Playthrough::save_and_quit() {
  Player& p = *player;
  // 9. "SALVA PARTITA" from the gear's menu, and "Si". The save itself is
  // the game's; the state it wrote is kept to compare the load with.
  GUI& g = p.gui();
  g.menu_save = [this](Runtime& rt) {
    const bool ok = save_game(rt);
    saved = test::saved_state(rt);
    return ok;
  };
  p.tap(layout::screen(g).gear.tap);
  ASSERT_EQ(g.EspandiMenu, 1);
  p.shot("11_menu");
  const layout::MenuItem save_item = layout::game_menu(g)[1];
  p.tap((save_item.left + save_item.right) / 2, (save_item.top + save_item.bottom) / 2);
  ASSERT_EQ(g.ConfermaSalvaPartita, 1);
  p.shot("12_save_dialog");
  p.tap(layout::dialog(g).yes.tap);
  EXPECT_EQ(g.ConfermaSalvaPartita, 0);
  EXPECT_EQ(g.EspandiMenu, 0);
  ASSERT_FALSE(saved.empty()) << "the dialog did not save";
  EXPECT_TRUE(files::exists(files::join(saves, "save")));
  EXPECT_FALSE(g.ToastMessage == "Impossibile Salvare");
  const Dump at_save = p.dump("12_saved");
  for (const Json* v : at_save.all("villager")) {
    if (std::find(squad.begin(), squad.end(), (*v)["id"].number) != squad.end()) squad_at.push_back(roster.size());
    roster.push_back(text_field(v, "Lavoro"));
  }
  ASSERT_EQ(squad_at.size(), squad.size());
  ASSERT_EQ(roster.size(), at_save.global("NVillager").number);
  player.reset();
}

void Playthrough::continue_and_live_a_day() {
  // 11. A new launch on the same save folder, and "CONTINUA PARTITA".
  Player p(work.path(), saves, "2");
  p.wait(13);
  p.shot("15_main_menu");
  const layout::MenuItem item = layout::main_menu(p.gui()).items[0];
  ASSERT_TRUE(continue_offered(p.rt()));
  p.tap((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  ASSERT_TRUE(p.wait_for([&] { return p.rt().room() == R_Map; }, 20)) << "no game to continue";
  p.play();  // the world build and the load's second phase
  test::SavedState loaded = test::saved_state(p.rt());
  p.wait(5);
  // Saved with the squad home: no interior stands to compare.
  test::settle_loaded_layers(saved, loaded, p.rt(), false);
  // The site the squad left was made again for its slot after the others; a
  // load makes the sites in slot order. Which comes first is of no account.
  std::sort(saved["dungeon"].begin(), saved["dungeon"].end());
  std::sort(loaded["dungeon"].begin(), loaded["dungeon"].end());
  EXPECT_EQ(test::saved_state_difference(saved, loaded), "");
  const Dump continued = p.dump("13_continued");
  const std::vector<const Json*> people = continued.all("villager");
  ASSERT_EQ(people.size(), roster.size());
  for (std::size_t k = 0; k < roster.size(); ++k) EXPECT_EQ(text_field(people[k], "Lavoro"), roster[k]) << k;
  EXPECT_EQ(continued.global("NVillager").number, roster.size());
  EXPECT_EQ(continued.village(built_flag(built_kind)), 1);
  p.wait(10);
  p.shot("16_continued");
  // The squad whole again, by the new game's ids: the hero in his slot of
  // the hero list, his soldiers his, and his flag there opening his panel.
  {
    const Dump squad_now = p.dump("13_squad");
    const std::vector<const Json*> now = squad_now.all("villager");
    const double hero_id = (*now[squad_at[0]])["id"].number;
    EXPECT_EQ(text_field(now[squad_at[0]], "Lavoro"), "Eroe");
    EXPECT_EQ(squad_now.global("Eroe1").number, hero_id);
    EXPECT_EQ(field(now[squad_at[0]], "NSoldati"), 2);
    for (std::size_t k = 1; k < squad_at.size(); ++k) EXPECT_EQ(field(now[squad_at[k]], "EroeID"), hero_id) << k;
    const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
    if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
    p.tap(list.flag[0].tap);
    ASSERT_TRUE(p.gui().selected());
    EXPECT_EQ(p.gui().selected()->id, hero_id);
    EXPECT_EQ(p.gui().EspandiMenuVillager, 1);
    p.tap(layout::villager_panel(p.gui()).close);
  }

  // 12. One more day at x8 (the clock round to the same time of the next day),
  // in the village.
  into_village(p);
  to_x8(p);
  Lilith& clock = *p.rt().first<Lilith>();
  const double day = clock.Giorno, hour = clock.Ora;
  ASSERT_TRUE(p.wait_for([&] { return clock.Giorno != day && clock.Ora >= hour; }, 3000));
  p.shot("17_next_day");
  const Dump last = p.dump("14_next_day");
  const std::vector<const Json*> later = last.all("villager");
  ASSERT_GE(later.size(), roster.size());
  for (std::size_t k = 0; k < roster.size(); ++k) EXPECT_EQ(text_field(later[k], "Lavoro"), roster[k]) << k;
  for (std::size_t k : squad_at) {
    EXPECT_EQ(field(later[k], "InsideVillage"), 1) << k;
    EXPECT_EQ(field(later[k], "TargetDungeon"), 0) << k;
  }
  EXPECT_GT(last.village("QtyRisorsaFrumentoStorage"), continued.village("QtyRisorsaFrumentoStorage"));
  EXPECT_GT(last.village("QtyRisorsaNaviStorage"), continued.village("QtyRisorsaNaviStorage"));
}

TEST_F(Playthrough, AWholeGameAsAPlayerPlaysIt) {
  player = std::make_unique<Player>(work.path(), saves, "1");
  ASSERT_NO_FATAL_FAILURE(start_and_staff());
  ASSERT_NO_FATAL_FAILURE(three_days());
  ASSERT_NO_FATAL_FAILURE(make_the_squad());
  ASSERT_NO_FATAL_FAILURE(expedition());
  ASSERT_NO_FATAL_FAILURE(build_the_queued_house());
  ASSERT_NO_FATAL_FAILURE(save_and_quit());
  continue_and_live_a_day();
}

}  // namespace
}  // namespace hm
