#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "tests/support/temp_folder.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

villager* named(Runtime& rt, const char* name) {
  for (villager* v : rt.all<villager>())
    if (v->Nome == name) return v;
  return nullptr;
}

// The repository's script of a player steering a villager, played as written
// (its files into a folder of the test's own): the whole road from a tap on a
// villager to his partner's new job at the smithy.
TEST(SteerScript, EndsWithTheBoatGivenAndTheSmithAtHerAnvil) {
  std::ifstream in(std::string(HM_SOURCE_DIR) + "/tests/scripts/select_and_steer.txt");
  ASSERT_TRUE(in);
  test::TempFolder tmp;
  std::stringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  for (std::size_t at; (at = script.find("build/steer/")) != std::string::npos;)
    script.replace(at, 12, tmp.path() + "/");
  std::vector<std::string> errors;
  auto lines = parse_script(script, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  RunOptions o;
  o.headless = true;
  o.seed = 7;
  Session s(o, std::make_unique<HeadlessBackend>(540, 960, ""));
  while (s.runtime().frame() < lines.back().frame) s.step(lines);
  EXPECT_TRUE(s.messages().empty()) << s.messages().front();
  Runtime& rt = s.runtime();
  villager* fisher = named(rt, "Daniele");
  villager* smith = named(rt, "Zita");
  village* v = rt.first<village>();
  ASSERT_TRUE(fisher && smith && v);
  EXPECT_EQ(fisher->Nave, 1);
  EXPECT_EQ(v->QtyRisorsaNaviStorage, 1);
  EXPECT_TRUE(smith->Lavoro == "Fabbro");
  EXPECT_TRUE(smith->NewLavoro.is_none());
  EXPECT_EQ(v->CasaFabbroPosti, 1);
  ASSERT_NE(smith->TargetWorkX, NONE);
  EXPECT_EQ(smith->x, smith->TargetWorkX);
  EXPECT_EQ(smith->y, smith->TargetWorkY);
  EXPECT_TRUE(files::exists(tmp.file("05_job_list.png")));
}

TEST(SteerScript, SetNamesAFieldThatIsNotThere) {
  std::vector<std::string> errors;
  auto lines = parse_script("2 set village NoSuchField 3\n3 set camera zoomWidth 200\n", errors);
  ASSERT_TRUE(errors.empty());
  RunOptions o;
  o.headless = true;
  o.seed = 7;
  Session s(o, std::make_unique<HeadlessBackend>(540, 960, ""));
  while (s.runtime().frame() < 3) s.step(lines);
  ASSERT_EQ(s.messages().size(), 1u);  // the start room has no village either
  EXPECT_NE(s.messages()[0].find("NoSuchField"), std::string::npos);
}

}  // namespace
}  // namespace hm
