/*
 * Runs a script file through a headless session with a fixed seed, then checks what it left
 * behind. The session is stepped until the last scripted frame, and the villagers, dungeons and
 * screenshot files are examined afterwards. One fact, that the hero was inside a dungeon, is
 * gathered along the way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "tests/support/temp_folder.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {
namespace {

// The expedition script, played headless: the squad arms, briefs, marches,
// fights, escapes with its loot and comes home, with every screenshot taken.
TEST(Session, TheExpeditionScriptBringsTheSquadHome) {
  std::ifstream in(std::string(HM_SOURCE_DIR) + "/scripts/expedition.txt");
  ASSERT_TRUE(in);
  test::TempFolder tmp;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string script = ss.str();
  // Points the script's output paths at the temporary folder, where the last check looks for the
  // screenshots; 6 is the length of "build/".
  for (std::size_t at; (at = script.find("build/")) != std::string::npos;) script.replace(at, 6, tmp.path() + "/");
  std::vector<std::string> errors;
  auto lines = parse_script(script, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  RunOptions o;
  o.headless = true;
  o.seed = 5;
  Session s(o, std::make_unique<HeadlessBackend>(540, 960, ""));
  bool inside = false;
  while (s.runtime().frame() < lines.back().frame) {
    s.step(lines);
    // Being inside is a passing state, so it is sampled after each step; by the end the hero
    // should be home again.
    for (villager* v : s.runtime().all<villager>()) inside |= v->Lavoro == "Eroe" && v->InsideDungeon == 1;
  }
  EXPECT_TRUE(s.messages().empty()) << s.messages().front();
  EXPECT_TRUE(inside);
  Runtime& rt = s.runtime();
  int soldiers = 0;
  // Stays false if no hero is left, so the check below also fails when he is gone.
  bool hero_home = false;
  for (villager* v : rt.all<villager>()) {
    if (v->Lavoro == "Eroe") hero_home = v->TargetDungeon == 0 && v->InsideVillage == 1 && v->Bottino == 0;
    if (v->Lavoro == "Soldato") {
      ++soldiers;
      EXPECT_EQ(v->InsideVillage, 1);
      EXPECT_EQ(v->TargetDungeon, 0);
      EXPECT_EQ(v->Arma, 1);
    }
  }
  EXPECT_TRUE(hero_home);
  // The checks in the loop would pass with no soldiers at all; the count rules that out.
  EXPECT_EQ(soldiers, 4);
  for (dungeon* d : rt.all<dungeon>()) EXPECT_EQ(d->EroeTarget, 0);
  for (const char* shot : {"expedition_1_briefing.png", "expedition_2_fight.png", "expedition_3_fight.png",
                           "expedition_4_escape.png", "expedition_5_home.png"})
    EXPECT_TRUE(files::exists(tmp.file(shot))) << shot;
}

}  // namespace
}  // namespace hm
