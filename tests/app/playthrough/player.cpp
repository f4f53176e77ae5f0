/*
 * Plays the game headless by turning a player's actions into script lines, stamping them with the
 * next frame and stepping a Session through them. The same text gathers in the Player and is
 * written out when it is destroyed, so a launch can be replayed; an action that bypassed `play`
 * would be missing from that replay. State is checked on live objects or on a JSON dump read back
 * by the small reader here. The helpers further down build on this: they find a place from the
 * layout tables or the village, tap it, then check the interface's flags. Many hold live
 * references while frames pass, so they look villagers up again by id after a tap.
 */
#include "tests/app/playthrough/player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/global.h"
#include "core/lilith.h"
#include "core/save.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_screen_layout.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/path_grid.h"
#include "village/jobs.h"
#include "world/dungeon.h"
#include "world/forziere.h"

namespace hm::play {

// ------------------------------------------------------------ dumps

const Json& Json::operator[](const std::string& key) const {
  // A missing key gives one shared empty Json instead of adding an entry, so chained lookups such
  // as `["fields"][f].number` need no checks between.
  static const Json none;
  auto it = object.find(key);
  return it == object.end() ? none : it->second;
}

namespace {

// A recursive reader with a single cursor, `p_`, which each `value()` leaves just past what it
// read. It expects well-formed JSON and keeps only a reference to the text, so the text must
// outlive it.
class JsonReader {
 public:
  explicit JsonReader(const std::string& s) : s_(s) {}
  Json value() {
    space();
    Json j;
    if (at('{')) {
      j.type = Json::Type::Object;
      ++p_;
      // The comma operator skips blanks before every test, so `{ }` ends at once and blanks after
      // the last member do no harm.
      while (space(), p_ < s_.size() && !at('}')) {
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
      while (space(), p_ < s_.size() && !at(']')) {
        j.list.push_back(value());
        space();
        if (at(',')) ++p_;
      }
      ++p_;
    } else if (at('"')) {
      j.type = Json::Type::Text;
      j.text = string();
    } else {
      // A bare word may hold letters, signs and dots, so one scan takes true, false, null and
      // numbers such as 1.5e-07.
      std::size_t end = p_;
      while (end < s_.size() &&
             (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '-' || s_[end] == '+' || s_[end] == '.'))
        ++end;
      const std::string word = s_.substr(p_, end - p_);
      p_ = end;
      if (word != "null" && !word.empty()) {
        j.type = Json::Type::Number;
        // Booleans are stored as 1 and 0, so a flag compares the same way whether it was dumped as
        // a number or as a boolean. A null keeps the default type.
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
      // The backslash is dropped and the character after it is taken as it is, so an escaped quote
      // does not end the string.
      if (s_[p_] == '\\' && p_ + 1 < s_.size()) ++p_;
      out += s_[p_++];
    }
    ++p_;
    return out;
  }
  const std::string& s_;
  std::size_t p_ = 0;
};

}  // namespace

Dump::Dump(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  // The reader copies what it keeps, so the local text may go afterwards. A file that cannot be
  // opened reads as empty text and leaves an empty root, in which every search finds nothing.
  root_ = JsonReader(text).value();
}

// The pointers lead into this Dump's own tree, so the Dump must be kept in a variable for as long
// as they are used.
std::vector<const Json*> Dump::all(const std::string& kind) const {
  std::vector<const Json*> out;
  for (const Json& i : root_["instances"].list)
    if (i["kind"].text == kind) out.push_back(&i);
  return out;
}

// Null means that no instance has the id, as when a villager has died since; `field` turns that
// null into NONE.
const Json* Dump::by_id(double id) const {
  for (const Json& i : root_["instances"].list)
    if (i["id"].number == id) return &i;
  return nullptr;
}

// The first instance is the first in the dump's order. With none of that kind the result is an
// empty Json, not a failure.
const Json& Dump::first(const std::string& kind, const std::string& f) const {
  static const Json none;
  auto a = all(kind);
  return a.empty() ? none : (*a.front())["fields"][f];
}

// NONE stands for a missing instance only; an instance without the field gives an empty Json's
// default number.
double field(const Json* i, const std::string& f) { return i ? (*i)["fields"][f].number : NONE; }
std::string text_field(const Json* i, const std::string& f) { return i ? (*i)["fields"][f].text : ""; }

// ------------------------------------------------------------ the player

std::string kept_path(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / ("hm_playthrough_" + name)).string();
}

Player::Player(const std::string& work, const std::string& save_folder, const std::string& story, int launch,
               const Form& form, std::uint32_t seed, const std::string& settings)
    : work_(work),
      tag_(std::string(form.name) + "_" + story),
      config_name_(tag_ + "_" + std::to_string(launch) + ".cfg"),
      launch_(launch),
      form_(form),
      seed_(seed) {
  // The phone's language and system as a player's settings file gives them;
  // kept beside the scripts for a replay.
  std::ostringstream cfg;
  cfg << "language = " << form.language << "\nos = " << form.os << "\n" << settings;
  const std::string config = files::join(work, config_name_);
  // Each stream is a temporary, closed at the end of its statement, so the settings are fully on
  // disk before the Session below is given their path.
  for (const std::string& path : {config, kept_path(config_name_)}) std::ofstream(path) << cfg.str();
  RunOptions o;
  o.headless = true;
  o.seed = seed;
  o.save_folder = save_folder;
  o.config = config;
  o.width = form.width;
  o.height = form.height;
  session_ = std::make_unique<Session>(o, std::make_unique<HeadlessBackend>(form.width, form.height, Settings().font_path()));
}

// The script is written only here, so a test that launches again resets the old player first. The
// launch number in the name keeps the launches of one story apart.
Player::~Player() {
  std::ofstream out(kept_path(tag_ + "_" + std::to_string(launch_) + ".txt"));
  // The "hm_playthrough_" prefix must match the one in `kept_path`, or the printed command would
  // name files that do not exist.
  out << "# Replay: hollowmere --headless --seed " << seed_ << " --size " << form_.width << "x" << form_.height
      << " --config hm_playthrough_" << config_name_ << " --save-folder DIR --script hm_playthrough_" << tag_ << "_"
      << launch_ << ".txt\n"
      << script_;
}

// All lines of one call share the next frame's number: at frame 41 each begins with "42 ". An
// empty call still steps the session, which is how `wait` lets time pass.
void Player::play(const std::vector<std::string>& lines) {
  std::string text;
  const long long f = frame() + 1;
  for (const std::string& l : lines) text += std::to_string(f) + " " + l + "\n";
  std::vector<std::string> errors;
  // Parsed before the work folder is cut from the text, so this run still dumps to the full path
  // while the kept script has the bare name.
  std::vector<ScriptLine> parsed = parse_script(text, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  // Kept with the dumps named plainly: a replay writes them where it runs.
  for (std::size_t at; (at = text.find(work_ + "/")) != std::string::npos;) text.erase(at, work_.size() + 1);
  script_ += text;
  session_->step(parsed);
  // Any message from the runner fails the test, and the list is then cleared so that the next step
  // does not report it again.
  for (const std::string& m : session_->messages()) ADD_FAILURE() << "the runner says: " << m;
  session_->messages().clear();
}

void Player::wait(int frames) {
  for (int i = 0; i < frames; ++i) play();
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. It can run `limit` + 1 times, which matters when it also counts or acts.
bool Player::wait_for(const std::function<bool()>& ready, long long limit) {
  for (long long i = 0; i < limit; ++i) {
    if (ready()) return true;
    play();
  }
  return ready();
}

// Seventeen significant digits bring a double back exactly, so a replayed tap lands on the same
// point.
std::string Player::n(double v) {
  std::ostringstream o;
  o.precision(17);
  o << v;
  return o.str();
}

// Moves the view and taps in the same frame, keeping the zoom. The point ends up in the middle
// across and a third of the way down: for (500, 600) in a 300 by 540 view, the view's corner goes
// to (350, 420).
void Player::tap_room(double rx, double ry) {
  const View& v = rt().view();
  play({"view " + n(rx - v.w / 2) + " " + n(ry - v.h / 3) + " " + n(v.w) + " " + n(v.h),
        "tap_room " + n(rx) + " " + n(ry)});
}

// Aims 10 scaled units above his origin, inside the body box that `open_house` uses, which reaches
// 23 up and 1 down. The scale's sign is dropped so that a negative one does not send the tap below
// him.
void Player::tap_villager(const villager& v) {
  const double sy = std::abs(v.ScaleY);
  tap_room(v.x + v.Xoff, v.y + v.Yoff - 10 * sy);
}

void Player::look_at(double rx, double ry) {
  play({"view " + n(rx - 100) + " " + n(ry - 120) + " 200 356"});
  // The camera's on-screen test runs every sixth frame.
  wait(6);
}

// The dump goes through the script, so it takes a frame and a replay writes it too.
Dump Player::dump(const std::string& name) {
  const std::string path = files::join(work_, name + ".json");
  play({"dump " + path});
  return Dump(path);
}

// The name carries the form and the story but not the launch, so two launches of one story need
// different shot names or the later picture replaces the earlier.
void Player::shot(const std::string& name) { play({"screenshot " + kept_path(tag_ + "_" + name + ".png")}); }

// ------------------------------------------------------------ the moves

bool ready_for_a_job(const villager& v) {
  return v.Lavoro == "Disoccupato" && v.NewLavoro.is_none() && v.InsideVillage == 1 && v.Sleep == 0 && v.Eta >= 21 &&
         v.TargetDungeon == 0;
}

// The control is a toggle, so a tap when the village already shows would leave it; hence the early
// return, and the same in `into_world`.
void into_village(Player& p) {
  if (global_of(p.rt()).VillageVisible == 1) return;
  p.tap(layout::screen(p.gui()).view_toggle.tap);
  ASSERT_EQ(global_of(p.rt()).VillageVisible, 1);
}

void into_world(Player& p) {
  if (global_of(p.rt()).VillageVisible == 0) return;
  p.tap(layout::screen(p.gui()).view_toggle.tap);
  ASSERT_EQ(global_of(p.rt()).VillageVisible, 0);
}

namespace {

// From the open panel of `picked`: "Cambia Lavoro", the house, the job.
void ask_for_job(Player& p, double id, const std::string& job) {
  GUI& g = p.gui();
  p.tap(layout::villager_panel(g).change_job.tap);
  EXPECT_EQ(g.ChangeLavoro, 1) << "\"Cambia Lavoro\" did not answer";
  // "Disoccupato" stands in every house's list: his own house's is taken.
  const villager* who = p.rt().get<villager>(id);
  const JobFacts* facts = job_facts(std::string_view(job));
  if (!facts && who) facts = job_facts(who->Lavoro);
  ASSERT_TRUE(facts) << "no house lists " << job;
  const HouseKind* house = house_kind(facts->house);
  village& v = p.home();
  // `tap_x` and `tap_y` are pointers to members of the village, so the house's place is read from
  // the live village at the moment of the tap.
  p.tap_room(v.*(house->tap_x), v.*(house->tap_y));
  EXPECT_TRUE(g.Casa == facts->house) << "the tap on " << facts->house << " picked " << g.Casa.debug();
  EXPECT_EQ(g.ChangingLavoro, 1);
  const std::vector<std::string> jobs = GUI::house_jobs(facts->house);
  std::size_t k = 0;
  while (k < jobs.size() && jobs[k] != job) ++k;
  if (job == "Disoccupato") k = 3;  // at the list's right end
  EXPECT_TRUE(k < jobs.size() || k == 3) << job;
  p.tap(layout::job_list(g).tap[k]);
  // Looked up again by id, since frames have passed since `who` was fetched.
  villager* got = p.rt().get<villager>(id);
  // The request, or the job already taken in his frame work.
  EXPECT_TRUE(got && (got->NewLavoro == job || got->Lavoro == job)) << job << " was not asked for";
}

}  // namespace

// `who` only says where to tap: somebody standing in front may be picked instead. The job goes to
// whoever was picked, and his id is what the caller must use from then on.
double give_job(Player& p, villager& who, const std::string& job) {
  into_village(p);
  p.tap_villager(who);
  GUI& g = p.gui();
  villager* picked = g.selected();
  EXPECT_TRUE(picked && g.EspandiMenuVillager == 1) << "no panel for " << who.Nome.debug();
  if (!picked) return NONE;
  // Checked again on the one actually picked. A villager who is not free is no failure: his panel
  // is closed and NONE tells `staff` to try another tap.
  if (!ready_for_a_job(*picked)) {
    p.tap(layout::villager_panel(g).close);
    return NONE;
  }
  const double id = picked->id;
  ask_for_job(p, id, job);
  return id;
}

bool open_panel(Player& p, double id) {
  GUI& g = p.gui();
  // A sleeper shows no panel but a hero's: the player waits for him to be up.
  p.wait_for([&] {
    // Also ends when he no longer exists; the loop below then returns false.
    const villager* v = p.rt().get<villager>(id);
    return !v || v->Sleep == 0 || v->Lavoro == "Eroe";
  }, 3000);
  // He may walk or cross between village and world, so every try reads his place and view anew.
  // Somebody else's panel is closed, and a few frames let the two move apart.
  for (int tries = 0; tries < 40; ++tries) {
    villager* v = p.rt().get<villager>(id);
    if (!v) return false;
    if (v->InsideVillage == 1)
      into_village(p);
    else
      into_world(p);
    p.tap_villager(*v);
    if (g.selected() && g.selected()->id == id && g.EspandiMenuVillager == 1) return true;
    if (g.EspandiMenuVillager == 1) p.tap(layout::villager_panel(g).close);
    p.wait(4);
  }
  return false;
}

// Unlike `give_job`, this insists on one villager and does not ask that he be free, so it also
// serves to change or take away a job.
bool give_job_to(Player& p, double id, const std::string& job) {
  if (!open_panel(p, id)) return false;
  ask_for_job(p, id, job);
  return true;
}

void open_house(Player& p, const std::string& kind) {
  ASSERT_NO_FATAL_FAILURE(into_village(p));
  const HouseKind* h = house_kind(kind);
  ASSERT_TRUE(h) << kind;
  village& v = p.home();
  GUI& g = p.gui();
  // A villager standing on the door takes the tap: the player taps beside
  // him, still within the door's reach, or waits for him to move on.
  auto under_somebody = [&](double x, double y) {
    for (const villager* w : p.rt().all<villager>()) {
      // The box a villager covers, with 2 units to spare on each side. At scale 1 and standing at
      // (100, 200) he covers x from 90 to 110 and y from 175 to 203.
      const double sx = std::abs(w->ScaleX), sy = std::abs(w->ScaleY), wx = w->x + w->Xoff, wy = w->y + w->Yoff;
      if (w->InsideVillage == 1 && x >= wx - 8 * sx - 2 && x <= wx + 8 * sx + 2 && y >= wy - 23 * sy - 2 &&
          y <= wy + sy + 2)
        return true;
    }
    return false;
  };
  // The door itself first, then eight points around it at about the same distance: 24 straight,
  // and 17 each way on the diagonals, which is about 24 as well.
  const double offsets[][2] = {{0, 0}, {0, 24}, {24, 0}, {-24, 0}, {0, -24}, {17, 17}, {-17, 17}, {17, -17}, {-17, -17}};
  for (int tries = 0; tries < 20; ++tries) {
    const double dx = v.*(h->tap_x), dy = v.*(h->tap_y);
    for (const auto& o : offsets)
      if (!under_somebody(dx + o[0], dy + o[1])) {
        // One tap a try, at the first uncovered point. If all nine are covered nothing is tapped,
        // and the wait below gives people time to move.
        p.tap_room(dx + o[0], dy + o[1]);
        break;
      }
    if (g.Casa == kind && g.EspandiMenuCase == 1) return;
    if (g.EspandiMenuVillager == 1) p.tap(layout::villager_panel(g).close);
    p.wait(10);
  }
  FAIL() << "no tap on " << kind << " opened its panel; the last picked " << g.Casa.debug();
}

void close_house(Player& p) {
  const HousePanelLayout l{p.gui().ww, p.gui().hh, p.gui().Scale};
  const ScreenItem c = l.close();
  p.tap(c.tx, c.ty);
  EXPECT_EQ(p.gui().EspandiMenuCase, 0);
  EXPECT_TRUE(p.gui().Casa == "");
}

// Finds a visible spot to tap that brings the hero nearer to something worth reaching. Aims are
// tried in order: prisoners, closed chests, then enemy places from the nearest on. The first with
// a path showing a usable point wins; `tx` and `ty` are left alone when the answer is false.
bool floor_ahead(Player& p, const dungeon& d, const villager& hero, double& tx, double& ty) {
  PathGrid* grid = p.rt().grids().get(d.Grid);
  if (!grid) return false;
  const View& view = p.rt().view();
  // The panel's top is in interface units and is scaled to the view: if it lies three quarters
  // down a view 356 high, the limit is 267 - 12 = 255 below the view's top.
  const double bottom = view.y + view.h * (heroes_layout::dungeon_panel(p.gui()).top / p.gui().hh) - 12;
  const double top = view.y + 12, left = view.x + 12, right = view.x + view.w - 12;
  // The resource bar covers the top left, the gear and the sundial the top;
  // no tap may land on one of the screen's own controls either.
  const GUI& g = p.gui();
  const layout::Screen sc = layout::screen(g);
  const layout::Circle controls[] = {sc.gear.tap,        sc.view_toggle.tap, sc.sundial,   sc.expand_resources,
                                     sc.collapse_resources, sc.hire,         sc.heroes[0], sc.heroes[1],
                                     sc.heroes[2],        sc.heroes[3]};
  auto on_screen = [&](double x, double y) {
    // From room to interface units, in which the controls' circles are given; a point halfway
    // across the view becomes `ww` / 2.
    const double gx = (x - view.x) / view.w * g.ww, gy = (y - view.y) / view.h * g.hh;
    for (const layout::Circle& c : controls)
      if (c.hit(gx, gy)) return false;
    // Below the top quarter any spot within the margins will do; above it only a middle band. In a
    // 200 by 356 view at the origin, (100, 50) passes, while (60, 50) is too far left.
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
  // The list is flat, x then y, so it is read in pairs and an odd last entry is ignored.
  for (long i = 0; i + 1 < static_cast<long>(spawns.size()); i += 2) {
    if (!spawns.at(i).is_number() || !spawns.at(i + 1).is_number()) continue;
    const double sx = spawns.at(i).num(), sy = spawns.at(i + 1).num();
    // Places within 48 units are left out, so he is not sent to where he already is. Squared
    // distances sort in the same order as real ones.
    if (dist2(sx, sy) >= 48 * 48) places.push_back({dist2(sx, sy), {sx, sy}});
  }
  std::sort(places.begin(), places.end());
  for (const auto& pl : places) aims.push_back(pl.second);
  Path path;
  for (const auto& [ax, ay] : aims) {
    if (!grid->plan(hero.x, hero.y, ax, ay, path)) continue;
    bool found = false;
    // Each match overwrites the one before, so the last usable point in the path's list is kept.
    // Points within 16 units of the hero would hardly move him and are skipped.
    for (const PathPoint& q : path.points)
      if (on_screen(q.x, q.y) && dist2(q.x, q.y) > 16 * 16) tx = q.x, ty = q.y, found = true;
    if (found) return true;
  }
  return false;
}

villager* first_free(Player& p) {
  for (villager* v : p.rt().all<villager>())
    if (ready_for_a_job(*v)) return v;
  return nullptr;
}

// Tries again with a fresh search each time, because the tap may pick somebody who is not free. A
// tap that opens no panel at all has already failed the test in `give_job`, even if a later try
// succeeds.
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

// Drops the spaces and adds the prefix: "A B" gives "CasaAB".
std::string built_flag(std::string kind) {
  kind.erase(std::remove(kind.begin(), kind.end(), ' '), kind.end());
  return "Casa" + kind;
}

double stock_sum(const Dump& d, std::initializer_list<const char*> stocks) {
  double sum = 0;
  for (const char* s : stocks) sum += d.village(std::string("QtyRisorsa") + s + "Storage");
  return sum;
}

// `each` runs inside the wait's condition, so it is called before every frame and once more as the
// day turns. The limit is meant for x8, so `to_x8` comes first.
void live_days(Player& p, int days, const std::function<void()>& each) {
  Lilith& clock = *p.rt().first<Lilith>();
  for (int d = 0; d < days; ++d) {
    const double today = clock.Giorno;
    ASSERT_TRUE(p.wait_for(
        [&] {
          each();
          // Tested for a change, not an increase, so a day number that starts over still counts as
          // a new day.
          return clock.Giorno != today;
        },
        3000))
        << "a day at x8 did not pass";
  }
}

// Each tap is followed by a fresh look at the speed, and three taps are the most it makes before
// the check below fails.
void to_x8(Player& p) {
  for (int k = 0; k < 3 && global_of(p.rt()).SpeedTime != 8; ++k) p.tap(layout::screen(p.gui()).sundial);
  ASSERT_EQ(global_of(p.rt()).SpeedTime, 8);
}

// Each wait guards the next step: the menu must be open to take the tap, and the tutorial must
// show before its close button can answer. An empty `shot` takes no picture.
void new_game(Player& p, const std::string& shot) {
  ASSERT_TRUE(p.wait_for([&] { return p.rt().room() == R_Menu && p.gui().EspandiMenu == 1; }, 60))
      << "no main menu";
  p.tap_item(layout::main_menu(p.gui()).items[1]);
  ASSERT_TRUE(p.wait_for([&] { return p.rt().room() == R_Map && p.rt().first<village>(); }, 20));
  ASSERT_TRUE(p.wait_for([&] { return p.gui().ShowTutorial == 1; }, 20));
  p.wait(10);
  if (!shot.empty()) p.shot(shot);
  p.tap(layout::tutorial(p.gui()).close);
  ASSERT_EQ(p.gui().ShowTutorial, 0);
}

// `k` is the item's place in the game menu's table. The gear is tapped only when the menu is
// closed, since a dialog answered "No" leaves it open.
void menu_item(Player& p, int k) {
  GUI& g = p.gui();
  if (g.EspandiMenu != 1) p.tap(layout::screen(g).gear.tap);
  ASSERT_EQ(g.EspandiMenu, 1);
  p.tap_item(layout::game_menu(g)[static_cast<std::size_t>(k)]);
}

test::SavedState save_from_menu(Player& p) {
  test::SavedState saved;
  GUI& g = p.gui();
  // The save is wrapped so that the state is copied in the same call that writes the file; a copy
  // made after the tap could already differ from what was saved.
  g.menu_save = [&saved](Runtime& rt) {
    const bool ok = save_game(rt);
    saved = test::saved_state(rt);
    return ok;
  };
  menu_item(p, 1);
  EXPECT_EQ(g.ConfermaSalvaPartita, 1);
  p.tap(layout::dialog(g).yes.tap);
  // The wrapper refers to the local `saved`, so the plain function must be back in place before
  // this returns.
  g.menu_save = save_game;
  EXPECT_FALSE(saved.empty()) << "the dialog did not save";
  EXPECT_TRUE(files::exists(save_path(p.rt())));
  return saved;
}

test::SavedState continue_game(Player& p, test::SavedState& saved, bool interior) {
  test::SavedState loaded;
  EXPECT_TRUE(p.wait_for([&] { return p.rt().room() == R_Menu && p.gui().EspandiMenu == 1; }, 60)) << "no main menu";
  EXPECT_TRUE(continue_offered(p.rt()));
  p.tap_item(layout::main_menu(p.gui()).items[0]);
  EXPECT_TRUE(p.wait_for([&] { return p.rt().room() == R_Map; }, 20)) << "no game to continue";
  p.play();  // the world build and the load's second phase
  // Copied before the five frames that follow, as further play would move the world away from the
  // save. `settle_loaded_layers` then gets both states, and `saved` is passed so that it can be
  // changed too; callers compare the two only after this.
  loaded = test::saved_state(p.rt());
  p.wait(5);
  test::settle_loaded_layers(saved, loaded, p.rt(), interior);
  return loaded;
}

}  // namespace hm::play
