#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "platform/dump.h"
#include "platform/headless/headless.h"
#include "tests/support/temp_folder.h"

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
  EXPECT_NE(errors[0].find("line 8"), std::string::npos);
}

TEST(Args, ReadsTheRunnersOptions) {
  std::string err;
  auto o = parse_args({"--headless", "--frames", "50", "--seed", "4294967295", "--script", "s", "--dump", "d"}, err);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 50);
  EXPECT_EQ(*o->seed, 4294967295u);
  EXPECT_FALSE(parse_args({"--seed", "4294967296"}, err));
  EXPECT_FALSE(parse_args({"--frames"}, err));
  EXPECT_FALSE(parse_args({"--bogus"}, err));
}

std::string run_session(std::uint32_t seed, const std::string& script_text, long long frames) {
  std::vector<std::string> errors;
  auto script = parse_script(script_text, errors);
  RunOptions o;
  o.headless = true;
  o.seed = seed;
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
  EXPECT_NE(a, run_session(8, script, 40));
}

TEST(Session, DumpsAtTheirFramesShowTheStartUp) {
  test::TempFolder tmp;
  std::string dir = tmp.path() + "/";
  std::string script = "20 tap 960 660\n22 dump " + dir + "f.json\n24 dump " + dir +
                       "f2.json\n32 dump " + dir + "f10.json\n";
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
  EXPECT_NE(f2.find("\"NEWGAME\": 0"), std::string::npos);
  EXPECT_NE(f2.find("\"kind\": \"fade\""), std::string::npos);
  EXPECT_EQ(f10.find("\"kind\": \"fade\""), std::string::npos);
  EXPECT_NE(f10.find("\"kind\": \"Lilith\""), std::string::npos);
}

}  // namespace
}  // namespace hm
