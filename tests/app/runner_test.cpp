/*
 * Checks the runner from the bottom up: first the script and option parsers, then whole sessions
 * played without a screen, and once the built game run as a process of its own. A session test
 * parses a script, passes the whole list of lines to Session::step() frame after frame, and then
 * looks at the live objects in the Runtime, the JSON dump, the session's messages or the files
 * left on disk. Script lines carry absolute frame numbers, so a test picks its moment by stepping
 * until frame() reaches it. Seeds are fixed, which lets tests expect exact outcomes at exact
 * frames.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/runner.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "platform/dump.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "tests/support/invariants.h"
#include "tests/support/temp_folder.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

TEST(Script, ParsesLinesAndNamesEveryError) {
  std::vector<std::string> errors;
  auto lines = parse_script(
      "# a comment\n"
      "20 tap 960 660   # NUOVA PARTITA\n"
      "\n"
      "21 drag 1 2 3 4\n"
      "22 pinch in\n"
      "23 key R\n"
      "24 view 0 0 100 200\n"
      "x tap 1 2\n"
      "0 tap 1 2\n"
      "25 fly 1\n"
      "26 tap 1\n"
      "27 tap a b\n"
      "28 pinch sideways\n"
      "29 key F13\n",
      errors);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].frame, 20);
  EXPECT_EQ(lines[0].verb, "tap");
  EXPECT_EQ(lines[0].args, (std::vector<std::string>{"960", "660"}));
  ASSERT_EQ(errors.size(), 7u);
  // Errors count lines of the text, comments and blanks included: "x tap 1 2" is the eighth line
  // though only five script lines come before it.
  EXPECT_NE(errors[0].find("line 8"), std::string::npos);
}

TEST(Args, ReadsTheRunnersOptions) {
  std::string err;
  // 4294967295 is the largest 32-bit unsigned value, so the seed must not pass through a signed
  // int; one more is refused below instead of wrapping to 0.
  auto o = parse_args({"--headless", "--frames", "50", "--seed", "4294967295", "--script", "s", "--dump", "d"}, err);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 50);
  EXPECT_EQ(*o->seed, 4294967295u);
  EXPECT_TRUE(o->save_folder.empty());
  EXPECT_EQ(parse_args({"--save-folder", "somewhere"}, err)->save_folder, "somewhere");
  EXPECT_FALSE(parse_args({"--save-folder"}, err));
  EXPECT_FALSE(parse_args({"--seed", "4294967296"}, err));
  EXPECT_FALSE(parse_args({"--frames"}, err));
  EXPECT_FALSE(parse_args({"--bogus"}, err));
  auto sized = parse_args({"--size", "600x968"}, err);
  ASSERT_TRUE(sized);
  EXPECT_EQ(sized->width, 600);
  EXPECT_EQ(sized->height, 968);
  // A size needs two numbers around a single x with nothing left over. 63 is too small for a width
  // and 4097 too large for a height.
  for (const char* bad : {"600", "600x", "x968", "63x968", "600x4097", "600x968x2", "-600x968"})
    EXPECT_FALSE(parse_args({"--size", bad}, err)) << bad;
}

// A headless run from `seed`, reading no settings of the player's.
RunOptions headless(std::uint32_t seed) {
  RunOptions o;
  o.headless = true;
  o.seed = seed;
  return o;
}

// Steps a fresh session a given number of times and returns its final state as JSON. Parse errors
// are not reported from here, so callers pass a script known to parse.
std::string run_session(std::uint32_t seed, const std::string& script_text, long long frames) {
  std::vector<std::string> errors;
  auto script = parse_script(script_text, errors);
  RunOptions o = headless(seed);
  // A path that names no file, so no settings on the machine can change the dump.
  o.config = "/nonexistent";
  Session s(o, std::make_unique<HeadlessBackend>(540, 960, ""));
  for (long long f = 0; f < frames; ++f) s.step(script);
  return dump_json(s.runtime());
}

TEST(Session, SameSeedAndScriptGiveIdenticalDumps) {
  const char* script = "20 tap 960 660\n";
  std::string a = run_session(7, script, 40), b = run_session(7, script, 40);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"room\": \"R_Map\""), std::string::npos);
  // Another seed must change the dump; otherwise the equality above would hold even if the seed
  // were ignored.
  EXPECT_NE(a, run_session(8, script, 40));
}

// Every site has a grid of the same name: a reader of the dump's JSON keeps
// only one value per key, so each grid needs a key of its own.
TEST(Session, EachPathGridHasItsOwnKeyInTheDump) {
  const std::string d = run_session(7, "20 tap 960 660\n", 40);
  const std::string open = "\"grids\": {";
  const std::size_t from = d.find(open);
  ASSERT_NE(from, std::string::npos);
  // Entries `"name": "hash"`, one after another.
  std::stringstream grids(d.substr(from + open.size(), d.find('}', from) - from - open.size()));
  std::set<std::string> keys;
  int sites = 0;
  // Cuts the object's text at its commas, which works because the entries are flat pairs of
  // strings; the first closing brace after the opening one ends them.
  for (std::string entry; std::getline(grids, entry, ',');) {
    // The key lies between the first quote and the quote directly before the colon, so blanks and
    // line breaks ahead of an entry do not matter.
    const std::size_t first = entry.find('"'), last = entry.find("\":");
    ASSERT_TRUE(first != std::string::npos && last != std::string::npos) << entry;
    const std::string key = entry.substr(first + 1, last - first - 1);
    EXPECT_TRUE(keys.insert(key).second) << key;
    // rfind at position 0 is a "starts with" test; its result adds 1 for a site's grid and 0 for
    // another.
    sites += key.rfind("dungeon.Grid", 0) == 0;
  }
  // With fewer than two site grids no names could clash, and the uniqueness check would prove
  // nothing.
  EXPECT_GT(sites, 1);
}

TEST(Session, DumpsAtTheirFramesShowTheStartUp) {
  test::TempFolder tmp;
  std::string dir = tmp.path() + "/";
  std::string script = "20 tap 960 660\n22 dump " + dir + "f.json\n24 dump " + dir +
                       "f2.json\n32 dump " + dir + "f10.json\n";
  // 33 steps, enough to cover the last dump, asked for at frame 32.
  run_session(7, script, 33);
  auto read = [](const std::string& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  std::string f = read(dir + "f.json"), f2 = read(dir + "f2.json"), f10 = read(dir + "f10.json");
  EXPECT_NE(f.find("\"NEWGAME\": 1"), std::string::npos);
  EXPECT_NE(f.find("\"kind\": \"fade\""), std::string::npos);
  // Two frames after the first dump NEWGAME has dropped from 1 to 0 while the fade still runs; by
  // frame 32 the fade is gone and Lilith is there.
  EXPECT_NE(f2.find("\"NEWGAME\": 0"), std::string::npos);
  EXPECT_NE(f2.find("\"kind\": \"fade\""), std::string::npos);
  EXPECT_EQ(f10.find("\"kind\": \"fade\""), std::string::npos);
  EXPECT_NE(f10.find("\"kind\": \"Lilith\""), std::string::npos);
}

namespace fs = std::filesystem;

// Another working directory for as long as it lives.
struct WorkingDirectory {
  // Initialised before the constructor's body runs, so it holds the old directory. The directory
  // belongs to the whole process, hence the return in the destructor.
  fs::path before = fs::current_path();
  explicit WorkingDirectory(const std::string& dir) { fs::current_path(dir); }
  ~WorkingDirectory() { fs::current_path(before); }
};

// From launch through "NUOVA PARTITA", the tutorial closed, to "SALVA
// PARTITA" and "Si" in the in-game menu: the taps a player makes to save.
void play_to_a_save(Session& s) {
  std::vector<std::string> errors;
  auto lines = parse_script("20 tap 960 660\n", errors);
  while (s.runtime().frame() < 40) s.step(lines);
  const double hh = s.runtime().first<GUI>()->hh;
  auto at = [&](int frame, double x, double y) {
    return std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
  };
  // One tap a frame, each acting on what the tap before it opened. The close button's x is 1920 /
  // 8.2, about 234.
  lines = parse_script(at(41, 1920 / 8.2, hh / 7) +       // the tutorial's close button
                           at(42, 1920 - 120, 150) +      // the gear
                           at(43, 960, hh / 2 - 600) +    // "SALVA PARTITA"
                           at(44, 960 - 400, hh / 2 + 130),  // "Si"
                       errors);
  while (s.runtime().frame() < 45) s.step(lines);
}

TEST(Session, AHeadlessRunNeverTouchesTheWorkingDirectorysSaveOrSettings) {
  test::TempFolder cwd;
  ASSERT_TRUE(files::write_text(cwd.file("hollowmere.cfg"), "support_contact = the working directory's\n"));
  ASSERT_TRUE(files::write_text(cwd.file("save"), "the player's game"));
  // Declared after the temporary folder, so it is destroyed first and the process has left the
  // folder before that is removed.
  WorkingDirectory in(cwd.path());
  std::string folder, other;
  {
    // Neither config nor save_folder is set, so being headless is all that keeps the session off
    // the two files planted above.
    RunOptions o;
    o.headless = true;
    o.seed = 5;
    Session s(o, std::make_unique<HeadlessBackend>(540, 960, ""));
    // Alive together with the first and built from the same options, so a folder name derived from
    // the seed alone would collide.
    Session t(o, std::make_unique<HeadlessBackend>(540, 960, ""));
    folder = s.save_folder();
    other = t.save_folder();
    EXPECT_NE(folder, other);
    EXPECT_TRUE(files::dir_exists(folder));
    EXPECT_NE(fs::weakly_canonical(folder), fs::current_path());
    EXPECT_EQ(s.runtime().settings().support_contact(), Settings().support_contact());
    play_to_a_save(s);
    // Shows that the taps really saved; without it, the untouched files checked below would prove
    // nothing.
    EXPECT_TRUE(files::exists(files::join(folder, "save")));
  }
  EXPECT_EQ(files::read_first_line(cwd.file("save")), "the player's game");
  EXPECT_FALSE(files::exists(cwd.file("save.bak")));
  // The sessions ended with the block above, and the folders they made for themselves must go with
  // them.
  EXPECT_FALSE(files::dir_exists(folder));
  EXPECT_FALSE(files::dir_exists(other));
}

// The game itself, started with no display of any kind.
TEST(Window, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
  test::TempFolder cwd;
  // SDL_VIDEODRIVER is cleared too, as it could pick a driver that needs no display. The order of
  // the redirections matters: stderr goes to the pipe first, then stdout alone to /dev/null.
  // Swapped, both would be discarded.
  std::string cmd = "cd '" + cwd.path() +
                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                    "timeout 30 '" HM_GAME_PATH "' 2>&1 >/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string said;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) said += buf;
  int status = ::pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);  // neither success nor the timeout's 124
  EXPECT_NE(said.find("no window could be opened"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// The README's example script, played as written (its files written into a
// folder of the test's own), ends on the world with the tutorial closed.
TEST(Session, TheReadmesExampleShowsTheWorld) {
  std::ifstream in(std::string(HM_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(in);
  test::TempFolder tmp;
  std::string script, line;
  bool example = false;
  while (std::getline(in, line)) {
    // The script is the lines indented by four blanks between a line starting with "Example," and
    // the next "## " heading; prose in between is skipped.
    if (line.rfind("Example,", 0) == 0) example = true;
    if (line.rfind("## ", 0) == 0) example = false;
    if (!example || line.rfind("    ", 0) != 0) continue;
    for (std::size_t at; (at = line.find("build/")) != std::string::npos;) line.replace(at, 6, tmp.path() + "/");
    script += line.substr(4) + "\n";
  }
  std::vector<std::string> errors;
  auto lines = parse_script(script, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  // Fails when the README no longer has an example in that form, and guards the lines.back()
  // below.
  ASSERT_FALSE(lines.empty());
  Session s(headless(7), std::make_unique<HeadlessBackend>(540, 960, ""));
  while (s.runtime().frame() < lines.back().frame) s.step(lines);
  EXPECT_TRUE(s.messages().empty());
  Runtime& rt = s.runtime();
  EXPECT_EQ(rt.room(), R_Map);
  EXPECT_EQ(rt.first<fade>(), nullptr);
  ASSERT_NE(rt.first<GUI>(), nullptr);
  EXPECT_EQ(rt.first<GUI>()->ShowTutorial, 0);
  EXPECT_TRUE(files::exists(tmp.file("world.png")));
}

TEST(Session, AskedForFoldersAndSettingsAreUsedAndKept) {
  test::TempFolder dir;
  // The asked-for folder is made when missing.
  std::string cfg = dir.file("my.cfg"), mine = dir.file("new/saves"), theirs = dir.file("elsewhere");
  ASSERT_TRUE(files::write_text(cfg, "support_contact = mine\nsave_folder = " + theirs + "\n"));
  RunOptions o;
  o.seed = 5;
  o.config = cfg;
  {
    // A window keeps the settings' save folder.
    Session window(o, std::make_unique<HeadlessBackend>(540, 960, ""));
    EXPECT_EQ(window.save_folder(), theirs);
    EXPECT_EQ(window.runtime().settings().support_contact(), "mine");
  }
  o.headless = true;
  o.save_folder = mine;
  {
    Session s(o, std::make_unique<HeadlessBackend>(540, 960, ""));
    // The option wins over the save_folder in the settings, while the rest of the named settings
    // file still applies to a headless run.
    EXPECT_EQ(s.save_folder(), mine);
    EXPECT_EQ(s.runtime().settings().support_contact(), "mine");
    play_to_a_save(s);
  }
  // Unlike a folder the session makes for itself, one that was asked for outlives it.
  EXPECT_TRUE(files::exists(files::join(mine, "save")));
  // Neither session created the settings' folder: the window only reported its name, and the
  // headless run saved elsewhere.
  EXPECT_FALSE(files::dir_exists(theirs));
}

// `job` asks as the job list asks: the villager takes the request through
// the job change, the places move with it, and what the list would refuse
// is refused with a message naming its line.
TEST(Session, TheJobVerbAsksAsTheJobListAsks) {
  std::vector<std::string> errors;
  // The order of the frame 40 lines matters: villagers 0, 1 and 2 fill the three places, so
  // villager 3 is refused within the same frame. The second tap closes the tutorial.
  const auto lines = parse_script(
      "20 tap 960 660\n"
      "33 tap 234 490\n"
      "40 job 0 Muratore\n"
      "40 job 1 Muratore\n"
      "40 job 2 Muratore\n"
      "40 job 3 Muratore\n"            // the house's last place is taken
      "40 job 4 Panettiere\n"          // a house a new village lacks
      "40 job 5 Costruttore Navale\n"  // blanks allowed
      "40 job 10 Fabbro\n"             // ten villagers: 0 to 9
      "41 job 0 Muratore\n"            // his job already
      "42 job 1 Disoccupato\n",
      errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  Session s(headless(7), std::make_unique<HeadlessBackend>(540, 960, ""));
  Runtime& rt = s.runtime();
  while (rt.frame() < 40) s.step(lines);
  // These pointers are kept across the later steps, so the checks follow the same ten villagers.
  const std::vector<villager*> people = rt.all<villager>();
  ASSERT_EQ(people.size(), 10u);
  village& v = *rt.first<village>();
  while (rt.frame() < 41) s.step(lines);
  for (int i : {0, 1, 2}) EXPECT_TRUE(people[static_cast<std::size_t>(i)]->Lavoro == "Muratore") << i;
  EXPECT_TRUE(people[0]->NewLavoro.is_none()) << "taken in his own frame work";
  EXPECT_TRUE(people[3]->Lavoro == "Disoccupato");
  EXPECT_TRUE(people[4]->Lavoro == "Disoccupato");
  EXPECT_TRUE(people[5]->Lavoro == "Costruttore Navale");
  // The counter holds places taken, not places free: 3 after three requests, then 2 once villager
  // 1 gives up the job at frame 42.
  EXPECT_EQ(v.CasaMuratorePosti, 3);
  EXPECT_EQ(v.CasaCostruttoreNavalePosti, 1);
  while (rt.frame() < 42) s.step(lines);
  EXPECT_TRUE(people[1]->Lavoro == "Disoccupato");
  EXPECT_EQ(v.CasaMuratorePosti, 2);
  EXPECT_EQ(test::invariant_report(rt), "");
  // The line numbers are places in the script text, not frames: "40 job 3 Muratore" is its sixth
  // line.
  const std::vector<std::string> want = {"line 6: job: no place left for Muratore",
                                         "line 7: job: the house of Panettiere is not built",
                                         "line 9: job: no villager 10", "line 10: job: villager 0 is a Muratore already"};
  EXPECT_EQ(s.messages(), want);
}

// The squad verbs stand for the barracks' job list and the "Assegna Eroe"
// flag: the places counters and the squad move as a player's taps move them.
TEST(Session, TheSquadVerbsTakeTheBarracksPlacesAndTheSquadChoice) {
  std::vector<std::string> errors;
  // The attach lines come two frames after the jobs, since joining a squad depends on the jobs
  // already held. Their arguments are the villager first, then the hero.
  const auto lines = parse_script(
      "20 tap 960 660\n"
      "33 tap 234 490\n"
      "40 hero 0\n"
      "40 job 1 Soldato\n"
      "42 attach 1 0\n"
      "42 attach 2 0\n",  // not a soldier
      errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  Session s(headless(7), std::make_unique<HeadlessBackend>(540, 960, ""));
  Runtime& rt = s.runtime();
  while (rt.frame() < 42) s.step(lines);
  const std::vector<villager*> people = rt.all<villager>();
  village& v = *rt.first<village>();
  EXPECT_TRUE(people[0]->Lavoro == "Eroe");
  EXPECT_EQ(people[0]->NEroe, 1);
  // Hero and soldier places are counted apart, so each counter stands at 1 rather than one of them
  // at 2.
  EXPECT_EQ(v.CasaCasermaEroePosti, 1);
  EXPECT_EQ(v.CasaCasermaSoldatoPosti, 1);
  // EroeID holds the hero's object id, not the villager number 0 that the script uses.
  EXPECT_EQ(people[1]->EroeID, people[0]->id);
  EXPECT_EQ(people[0]->NSoldati, 1);
  // A refused attach leaves the villager without a hero and the hero's NSoldati at 1.
  EXPECT_EQ(people[2]->EroeID, NONE);
  EXPECT_EQ(test::invariant_report(rt), "");
  const std::vector<std::string> want = {"line 6: attach: villager 2 cannot join hero 0"};
  EXPECT_EQ(s.messages(), want);
}

}  // namespace
}  // namespace hm
