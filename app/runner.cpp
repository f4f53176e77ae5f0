/*
 * Drives a run of the game from options to exit code: command-line words become RunOptions, script
 * text becomes ScriptLines, and run() loops over a Session that owns the back end and the runtime.
 * In each frame a window's input is pumped in first, then step() plays the script lines due,
 * advances the game and takes dumps and screenshots. Some script verbs enter as the gestures and
 * keys a player would make, others write game state or call the GUI's own functions. Problems met
 * while playing gather in messages_, which run() prints after the loop.
 */
#include "app/runner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/game.h"
#include "core/lilith.h"
#include "core/move.h"
#include "platform/dump.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_backend.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_heroes.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {

namespace {

// The text must be a number to its last character: "12" passes, while "12x" reads as 12 with one
// character unused and fails. Empty or out-of-range text makes stod throw, which counts as failure
// too. `out` may be written even when the answer is false.
bool to_number(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

bool to_integer(const std::string& s, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

std::optional<RunOptions> parse_args(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the word after the option and moves i onto it, so the loop's own increment passes over
    // it. The word is taken whatever it looks like, even with leading dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      long long n;
      if (!value(v) || !to_integer(v, n) || n < 0) {
        // value() may already have written a more exact message; the general one only fills a gap.
        if (error.empty()) error = "--frames needs a whole number";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      long long n;
      if (!value(v) || !to_integer(v, n) || n < 0 || n > 0xffffffffLL) {
        if (error.empty()) error = "--seed needs a whole number below 2^32";
        return std::nullopt;
      }
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(o.dump)) return std::nullopt;
    } else if (a == "--config") {
      if (!value(o.config)) return std::nullopt;
    } else if (a == "--save-folder") {
      if (!value(o.save_folder)) return std::nullopt;
    } else if (a == "--size") {
      // The display in pixels, WxH; phones differ in their aspect.
      long long w = 0, h = 0;
      std::size_t cut = std::string::npos;
      // The chain stops at the first failure, so the cut is used only once an x is found. For
      // 540x960 the cut is 3, giving 540 and 960. The limits are checked before the casts to int.
      bool ok = value(v) && (cut = v.find('x')) != std::string::npos && to_integer(v.substr(0, cut), w) &&
                to_integer(v.substr(cut + 1), h) && w >= 64 && h >= 64 && w <= 4096 && h <= 4096;
      if (!ok) {
        if (error.empty()) error = "--size needs WxH, each from 64 to 4096";
        return std::nullopt;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--help" || a == "-h") {
      // Not a failure: main() compares with this exact word to print the help without an error
      // line and exit with 0.
      error = "usage";
      return std::nullopt;
    } else {
      error = "unknown argument " + a;
      return std::nullopt;
    }
  }
  return o;
}

std::vector<ScriptLine> parse_script(const std::string& text, std::vector<std::string>& errors) {
  std::vector<ScriptLine> out;
  std::istringstream in(text);
  std::string raw;
  int no = 0;
  // The number of values a verb takes, -1 for an unknown one. A new verb needs an entry here, a
  // place in the numeric test below if it takes only numbers, and a branch in before() or after().
  auto arity = [](const std::string& verb) -> int {
    if (verb == "tap" || verb == "tap_room") return 2;
    if (verb == "drag") return 4;
    if (verb == "pinch" || verb == "key" || verb == "dump" || verb == "screenshot") return 1;
    if (verb == "view") return 4;
    if (verb == "set") return 3;
    if (verb == "speed") return 1;
    if (verb == "job") return 2;  // the job's name may hold a blank: its words are joined
    if (verb == "hero" || verb == "send" || verb == "escape" || verb == "look" || verb == "stocks") return 1;
    if (verb == "attach") return 2;
    if (verb == "mark") return 3;
    if (verb == "explore") return 1;
    return -1;
  };
  // A bad line is reported and skipped and reading goes on, so one pass covers the whole script;
  // run() refuses to start if any error was found.
  while (std::getline(in, raw)) {
    ++no;
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) { errors.push_back("line " + std::to_string(no) + ": " + why); };
    ScriptLine l;
    l.line_no = no;
    if (!to_integer(w[0], l.frame) || l.frame < 1) {
      fail("a line starts with its frame, a whole number from 1");
      continue;
    }
    if (w.size() < 2) {
      fail("a verb is missing");
      continue;
    }
    l.verb = w[1];
    l.args.assign(w.begin() + 2, w.end());
    // Joined before the count is checked, so `5 job 0 Foo Bar` arrives as the two values `0` and
    // `Foo Bar`.
    if (l.verb == "job")
      while (l.args.size() > 2) {
        l.args[1] += " " + l.args[2];
        l.args.erase(l.args.begin() + 2);
      }
    int n = arity(l.verb);
    if (n < 0) {
      fail("unknown verb " + l.verb);
      continue;
    }
    if (static_cast<int>(l.args.size()) != n) {
      fail(l.verb + " takes " + std::to_string(n) + " value(s)");
      continue;
    }
    // Verbs whose values must all be numbers. before() and squad_verb() convert them with a bare
    // std::stod, which throws on bad text, so this check keeps a mistyped value from ending the
    // run midway.
    bool numeric = l.verb == "tap" || l.verb == "tap_room" || l.verb == "drag" || l.verb == "view" ||
                   l.verb == "speed" || l.verb == "hero" || l.verb == "send" || l.verb == "escape" ||
                   l.verb == "look" || l.verb == "stocks" || l.verb == "attach" || l.verb == "mark" ||
                   l.verb == "explore";
    bool ok = true;
    double d;
    if (numeric)
      for (auto& a : l.args) ok = ok && to_number(a, d);
    if (!ok) {
      fail(l.verb + " takes numbers");
      continue;
    }
    if (l.verb == "pinch" && l.args[0] != "in" && l.args[0] != "out") {
      fail("pinch in or pinch out");
      continue;
    }
    if (l.verb == "job" && !to_number(l.args[0], d)) {
      fail("job takes a villager's number, then the job");
      continue;
    }
    if (l.verb == "key" && key_from_name(l.args[0]) == Key::None) {
      fail("unknown key " + l.args[0]);
      continue;
    }
    out.push_back(l);
  }
  return out;
}

std::string config_path(const RunOptions& opts) {
  if (!opts.config.empty()) return opts.config;
  return opts.headless ? "" : "hollowmere.cfg";
}

// The order matters: the save folder goes into the settings before the device and the runtime are
// built from them, and the seeds are fixed before game_start(). A named folder wins over the
// temporary one; a window without the option keeps the settings' folder.
Session::Session(const RunOptions& opts, std::unique_ptr<Backend> backend)
    : opts_(opts), backend_(std::move(backend)) {
  Settings settings;
  if (std::string cfg = config_path(opts_); !cfg.empty()) settings.load(cfg);
  // A script that saves must never overwrite the player's game.
  if (!opts_.save_folder.empty()) {
    if (!files::make_dirs(opts_.save_folder))
      throw std::runtime_error("cannot make the save folder " + opts_.save_folder);
    settings.set("save_folder", opts_.save_folder);
  } else if (opts_.headless) {
    temp_folder_ = files::make_temp_dir("hollowmere_");
    if (temp_folder_.empty()) throw std::runtime_error("cannot make a temporary save folder");
    settings.set("save_folder", temp_folder_);
  }
  save_folder_ = settings.save_folder();
  auto device = std::make_unique<DesktopDevice>(settings, backend_->display_width(), backend_->display_height());
  rt_ = std::make_unique<Runtime>(settings, std::move(device), nullptr);
  if (opts_.seed) {
    // A seeded run is reproducible through and through: the world seed is S
    // and every later "fresh" seed follows from it.
    rt_->seeds().make_reproducible(*opts_.seed);
    rt_->seeds().set_first_world_seed(*opts_.seed);
  }
  game_start(*rt_);
}

// The runtime goes first, while its save folder still exists. A folder named in the options is
// left in place, as temp_folder_ stays empty then.
Session::~Session() {
  rt_.reset();
  if (!temp_folder_.empty()) files::remove_tree(temp_folder_);
}

// The recognizer is a member, so a gesture that spans several polls keeps its state between calls.
// Events gathered in the last poll are still pushed when the back end reports the end.
bool Session::pump() {
  std::vector<PointerEvent> pointer;
  std::vector<Key> keys;
  bool running = backend_->poll(pointer, keys);
  std::vector<Gesture> gestures;
  for (const PointerEvent& e : pointer) recognizer_.feed(e, gestures);
  for (const Gesture& g : gestures) rt_->push_gesture(g);
  for (Key k : keys) rt_->push_key(k);
  return running;
}

namespace {

// Writes one field of an instance (by id, or the first of a kind) through its
// field table: a number when the value reads as one, else text with '_' for
// blanks.
class FieldSetter : public FieldVisitor {
 public:
  FieldSetter(std::string_view name, const std::string& value) : name_(name), value_(value) {}
  // A plain number field takes only a numeric value; given text it stays as it was and `done`
  // stays false, which set_field() returns as a failure.
  void field(std::string_view n, double& v, unsigned) override {
    double d;
    if (n == name_ && to_number(value_, d)) v = d, done = true;
  }
  void field(std::string_view n, Value& v, unsigned) override {
    if (n != name_) return;
    double d;
    if (to_number(value_, d)) {
      v = d;
    } else {
      // Script words are split at blanks, so a text with blanks is written with underscores:
      // `Foo_Bar` is stored as `Foo Bar`.
      std::string t = value_;
      for (char& c : t)
        if (c == '_') c = ' ';
      v = t;
    }
    done = true;
  }
  void field(std::string_view, List&, unsigned) override {}
  bool done = false;

 private:
  std::string_view name_;
  std::string value_;
};

// A target that reads as a number is an id, otherwise a kind. The first match settles the search:
// if that instance has no such field the answer is false, without trying others of its kind.
bool set_field(Runtime& rt, const std::string& target, const std::string& name, const std::string& value) {
  double id = 0;
  const bool by_id = to_number(target, id);
  for (Instance* i : rt.all<Instance>()) {
    if (by_id ? i->id != id : target != i->kind()) continue;
    FieldSetter set(name, value);
    i->fields(set);
    return set.done;
  }
  return false;
}

}  // namespace

// Plays one line ahead of the frame's step. Taps, drags, pinches and keys are queued in the
// runtime as pump() queues a player's; `dump` and `screenshot` match nothing here and wait for
// after().
void Session::before(const ScriptLine& l) {
  Runtime& rt = *rt_;
  auto num = [&](int i) { return std::stod(l.args[i]); };
  auto gesture = [&](GestureType t, double dx, double dy, int finger = 0) {
    Gesture g;
    g.type = t;
    g.finger = finger;
    g.display_x = dx;
    g.display_y = dy;
    rt.push_gesture(g);
  };
  if (l.verb == "tap") {
    double dx, dy;
    rt.gui_to_display(num(0), num(1), dx, dy);
    gesture(GestureType::Tap, dx, dy);
  } else if (l.verb == "tap_room") {
    double dx, dy;
    rt.room_to_display(num(0), num(1), dx, dy);
    gesture(GestureType::Tap, dx, dy);
  } else if (l.verb == "drag") {
    double ax, ay, bx, by;
    rt.gui_to_display(num(0), num(1), ax, ay);
    rt.gui_to_display(num(2), num(3), bx, by);
    // The whole drag is queued within one frame, with a single move straight to the end point.
    gesture(GestureType::DragStart, ax, ay);
    gesture(GestureType::Dragging, bx, by);
    gesture(GestureType::DragEnd, bx, by);
  } else if (l.verb == "pinch") {
    double cx = rt.device().display_width() / 2.0, cy = rt.device().display_height() / 2.0;
    gesture(GestureType::PinchStart, cx, cy);
    gesture(l.args[0] == "in" ? GestureType::PinchIn : GestureType::PinchOut, cx, cy);
    gesture(GestureType::PinchEnd, cx, cy);
  } else if (l.verb == "key") {
    rt.push_key(key_from_name(l.args[0]));
  } else if (l.verb == "set") {
    if (!set_field(rt, l.args[0], l.args[1], l.args[2]))
      messages_.push_back("line " + std::to_string(l.line_no) + ": no field " + l.args[1] + " on " + l.args[0]);
  } else if (l.verb == "view") {
    View& v = rt.view();
    v.x = num(0);
    v.y = num(1);
    v.w = num(2);
    v.h = num(3);
  } else if (l.verb == "speed") {
    set_speed_level(rt, static_cast<int>(num(0)));
  } else if (l.verb == "job") {
    job_verb(l);
  } else if (l.verb == "hero" || l.verb == "attach" || l.verb == "send" || l.verb == "escape" ||
             l.verb == "look" || l.verb == "stocks" || l.verb == "mark" || l.verb == "explore") {
    squad_verb(l);
  }
}

// The n-th living villager in creation order asks for a job as the job list
// asks: within its places, for a house that stands, for a grown-up the panel
// offers a change; he takes it in his own frame work, through the job change,
// so the places and slots stay as a player's game keeps them.
void Session::job_verb(const ScriptLine& l) {
  Runtime& rt = *rt_;
  std::vector<villager*> people = rt.all<villager>();
  const long n = static_cast<long>(std::stod(l.args[0]));
  // Villagers count from 0; a number outside the list gives null, which is refused below.
  villager* v = n >= 0 && n < static_cast<long>(people.size()) ? people[static_cast<std::size_t>(n)] : nullptr;
  const std::string& job = l.args[1];
  GUI* gui = rt.first<GUI>();
  village* home = gui ? gui->home() : nullptr;
  const JobFacts* facts = job_facts(std::string_view(job));
  const HouseKind* house = facts ? house_of(*facts) : nullptr;
  std::string refused;
  // Each test leans on those before it: v, gui and home are known to be non-null before they are
  // used, and house before its `built` member pointer is followed. `Disoccupato` needs no house,
  // so the last four tests pass it by.
  if (!v)
    refused = "no villager " + l.args[0];
  else if (!gui || !home)
    refused = "no village";
  else if (!gui->job_change_live(*v))
    refused = "villager " + l.args[0] + " cannot change his job now";
  else if (job != "Disoccupato" && !house)
    refused = "no job " + job;
  else if (job != "Disoccupato" && home->*(house->built) != 1)
    refused = "the house of " + job + " is not built";
  else if (job != "Disoccupato" && v->Lavoro == job)
    refused = "villager " + l.args[0] + " is a " + job + " already";
  else if (job != "Disoccupato" && !gui->job_has_place(job, v))
    refused = "no place left for " + job;
  if (!refused.empty()) {
    messages_.push_back("line " + std::to_string(l.line_no) + ": job: " + refused);
    return;
  }
  gui->request_job(*v, job);
}

// The squad verbs stand in for the hero list's taps: a test's way to make
// heroes and squads, arm them, send them out and watch them.
void Session::squad_verb(const ScriptLine& l) {
  Runtime& rt = *rt_;
  Global& g = global_of(rt);
  std::vector<villager*> people = rt.all<villager>();
  auto person = [&](int i) -> villager* {
    const long n = static_cast<long>(std::stod(l.args[static_cast<std::size_t>(i)]));
    return n >= 0 && n < static_cast<long>(people.size()) ? people[static_cast<std::size_t>(n)] : nullptr;
  };
  village* home = rt.first<village>();
  // `stocks` carries an amount, not a villager's number, so it is handled before person(0) reads
  // the first value.
  if (l.verb == "stocks") {
    if (home)
      home->QtyRisorsaArmiStorage = home->QtyRisorsaArmatureStorage = home->QtyRisorsaTomiStorage =
          std::stod(l.args[0]);
    return;
  }
  villager* v = person(0);
  if (!v) return;
  if (l.verb == "hero") {
    // As the barracks' job list gives it: the first free hero slot, taken
    // through the job change.
    ScriptLine as_job = l;
    // The copy keeps line_no, so a refusal from job_verb() still names the script's line.
    as_job.args = {l.args[0], "Eroe"};
    job_verb(as_job);
  } else if (l.verb == "attach") {
    // As the soldier's "Assegna Eroe" flag and a tap on the hero do.
    villager* h = person(1);
    GUI* gui = rt.first<GUI>();
    // h is tested for null before it is read, and a villager cannot join himself. attach_soldier()
    // receives only the panel and the hero, so the soldier is named through the GUI fields set
    // below.
    const bool hero = gui && h && h != v && h->is_hero() && h->NEroe != 0 && hero_takes_soldier(*h);
    if (hero) {
      gui->SeguiVillagerApp = v->id;
      gui->ChooseSoldatiEroe = 1;
      attach_soldier(*gui, *h, false);
    }
    // Success is judged by the outcome, EroeID holding the hero's id. When `hero` is true, h is
    // known to be non-null.
    if (!hero || v->EroeID != h->id)
      messages_.push_back("line " + std::to_string(l.line_no) + ": attach: villager " + l.args[0] +
                          " cannot join hero " + l.args[1]);
  } else if (l.verb == "send") {
    // The site nearest to the village.
    dungeon* best = nullptr;
    double bd = 0;
    for (dungeon* d : rt.all<dungeon>()) {
      const double dx = d->x - (home ? home->x : 0), dy = d->y - (home ? home->y : 0);
      // Squared distances are enough to compare: offsets 3 and 4 give 25. A tie keeps the earlier
      // site, and without a village the distance is measured from (0, 0).
      if (!best || dx * dx + dy * dy < bd) {
        best = d;
        bd = dx * dx + dy * dy;
      }
    }
    if (best && !send_hero_to_dungeon(*v, *best)) messages_.push_back("send: the hero cannot be sent");
  } else if (l.verb == "mark" || l.verb == "explore") {
    // A hero inside sent to a point, as a tap in his dungeon sends him:
    // `mark` by an offset from where he stands, `explore` to the nearest spawn
    // point of his site that lies beyond the reach of its spawning.
    dungeon* d = rt.get<dungeon>(v->TargetWork);
    if (!d || v->InsideDungeon != 1 || !v->is_hero()) return;
    double tx = v->x, ty = v->y;
    if (l.verb == "mark") {
      tx += std::stod(l.args[1]);
      ty += std::stod(l.args[2]);
    } else {
      // Stays -1 until a point qualifies; if none does, tx and ty keep the hero's own position.
      double best = -1;
      const List& spawns = d->List_Dungeon_Enemy;
      // The list is flat, x and y by turns, so the step is 2 and i + 1 must lie inside it; a lone
      // last value is left out.
      for (long i = 0; i + 1 < static_cast<long>(spawns.size()); i += 2) {
        if (!spawns.at(i).is_number() || !spawns.at(i + 1).is_number()) continue;
        const double dx = spawns.at(i).num() - v->x, dy = spawns.at(i + 1).num() - v->y;
        const double dd = dx * dx + dy * dy;
        // The squared limit is 2304: offsets 30 and 40 give 2500 and qualify, 30 and 30 give 1800
        // and do not.
        if (dd >= 48 * 48 && (best < 0 || dd < best)) {
          best = dd;
          tx = spawns.at(i).num();
          ty = spawns.at(i + 1).num();
        }
      }
    }
    v->XX = tx;
    v->YY = ty;
    move(*v, d->Grid, tx, ty, v->Velocity, 0, 0, 0);
  } else if (l.verb == "escape") {
    if (v->InsideDungeon == 1) v->EscapeDungeon = 1;
  } else if (l.verb == "look") {
    // The view centred on him, showing the area he is in.
    camera* c = rt.first<camera>();
    if (v->InsideDungeon == 1) {
      g.DungeonVisible = 1;
      g.VillageVisible = 0;
      if (c) c->Dungeon = v->TargetWork;
      show_dungeon_layers(rt);
    } else if (v->InsideVillage == 1) {
      g.DungeonVisible = 0;
      g.VillageVisible = 1;
      show_village_layers(rt);
    } else {
      g.DungeonVisible = g.VillageVisible = 0;
      show_world_layers(rt);
    }
    View& view = rt.view();
    // Half the view is taken off to centre him: at x 500 in a view 200 wide, view.x becomes 400.
    // The camera publishes only after the view has moved.
    view.x = v->x - view.w / 2;
    view.y = v->y - view.h / 2;
    if (c) c->publish();
  }
}

void Session::after(const ScriptLine& l) {
  if (l.verb == "dump") {
    std::ofstream out(l.args[0]);
    out << dump_json(*rt_);
    // Tested after the write, so a file that never opened is caught as well.
    if (!out) messages_.push_back("cannot write dump " + l.args[0]);
  } else if (l.verb == "screenshot") {
    if (!backend_->screenshot(*rt_, l.args[0])) messages_.push_back("cannot write screenshot " + l.args[0]);
  }
}

// The coming frame's number is taken before rt_->step(), so both loops match the same lines. Each
// loop scans the whole script: lines need not be sorted by frame, and those of one frame play in
// file order.
bool Session::step(const std::vector<ScriptLine>& script) {
  if (rt_->ended()) return false;
  long long next = rt_->frame() + 1;
  for (const ScriptLine& l : script)
    if (l.frame == next) before(l);
  rt_->step();
  for (const ScriptLine& l : script)
    if (l.frame == next) after(l);
  return !rt_->ended();
}

// Returns 2 for a script that cannot be read or parsed, 1 when the window, the session or the
// final dump fails, and 0 otherwise.
int run(const RunOptions& opts) {
  std::vector<ScriptLine> script;
  if (!opts.script.empty()) {
    std::ifstream in(opts.script);
    if (!in) {
      std::fprintf(stderr, "hollowmere: cannot read script %s\n", opts.script.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> errors;
    script = parse_script(ss.str(), errors);
    for (auto& e : errors) std::fprintf(stderr, "hollowmere: %s: %s\n", opts.script.c_str(), e.c_str());
    if (!errors.empty()) return 2;
  }
  long long frames = opts.frames;
  // Headless without --frames, the run lasts to the latest script frame, at least 1: lines at 10
  // and 250 give 250. A window keeps -1, which the loop reads as no limit.
  if (frames < 0 && opts.headless) {
    frames = 1;
    for (auto& l : script) frames = std::max(frames, l.frame);
  }

  // These settings serve only the back end; the Session loads its own copy and puts the save
  // folder into that.
  Settings settings;
  if (std::string cfg = config_path(opts); !cfg.empty()) settings.load(cfg);
  std::unique_ptr<Backend> backend;
  if (opts.headless) {
    backend = std::make_unique<HeadlessBackend>(opts.width, opts.height, settings.font_path());
  } else {
    backend = make_window_backend(settings, opts.width, opts.height);
    if (!backend) {
      std::fprintf(stderr, "hollowmere: no window could be opened (is there a display?); try --headless\n");
      return 1;
    }
  }
  std::unique_ptr<Session> made;
  try {
    made = std::make_unique<Session>(opts, std::move(backend));
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "hollowmere: %s\n", e.what());
    return 1;
  }
  Session& session = *made;
  using clock = std::chrono::steady_clock;
  auto next_frame = clock::now();
  for (long long f = 0; frames < 0 || f < frames; ++f) {
    // Input comes before the step so that it is already queued for the coming frame. Headless runs
    // skip the pump, the drawing and the wait, and go as fast as they can.
    if (!opts.headless && !session.pump()) break;
    if (!session.step(script)) break;
    if (!opts.headless) {
      session.backend().present(session.runtime());
      double fps = session.runtime().frame_rate();
      // The deadline moves on from the last deadline, not from now, so small oversleeps do not add
      // up; 30 frames a second gives 33333 microseconds. A rate of 0 or less counts as 30, which
      // avoids dividing by zero. A late frame restarts the schedule from now, so no burst of
      // frames follows.
      next_frame += std::chrono::microseconds(static_cast<long long>(1e6 / (fps > 0 ? fps : 30)));
      auto now = clock::now();
      if (next_frame > now)
        std::this_thread::sleep_until(next_frame);
      else
        next_frame = now;
    }
  }
  // Messages are printed but leave the exit code as it is.
  for (auto& m : session.messages()) std::fprintf(stderr, "hollowmere: %s\n", m.c_str());
  if (!opts.dump.empty()) {
    std::ofstream out(opts.dump);
    out << dump_json(session.runtime());
    if (!out) {
      std::fprintf(stderr, "hollowmere: cannot write dump %s\n", opts.dump.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace hm
