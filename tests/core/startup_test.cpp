#include <gtest/gtest.h>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "tests/support/test_game.h"

namespace hm {

// The start-up, frame for frame: launch, cover, menu 10 frames after the
// launch read, "NUOVA PARTITA", the game room, flags down at F+2, cover gone at F+10.
TEST(StartUp, NewGameFrameByFrame) {
  test::TestGame game;
  Runtime& rt = game.rt();
  Global& g = global_of(rt);
  game.step();  // frame 1: the start controller shows the cover, arms map's timer 0
  EXPECT_NE(rt.first<fade>(), nullptr);
  game.step();  // frame 2: the launch read; the cover's end armed with 10
  game.step(9);
  EXPECT_EQ(rt.first<GUI>()->EspandiMenu, 0);
  game.step();  // frame 12: the cover ends and the menu opens
  EXPECT_EQ(rt.first<fade>(), nullptr);
  EXPECT_EQ(rt.first<GUI>()->EspandiMenu, 1);

  long long f = game.new_game();
  EXPECT_EQ(rt.room(), R_Map);
  EXPECT_EQ(g.NEWGAME, 1);
  EXPECT_EQ(g.NuovaPartita, 1);
  ASSERT_NE(rt.first<Lilith>(), nullptr);
  EXPECT_EQ(rt.first<Lilith>()->Load, 0);  // a new game has no load phase 2
  map* m = rt.first<map>();
  EXPECT_TRUE(m->Seed.is_number());
  EXPECT_EQ(m->Seed.num(), 7);  // the run's first world seed
  game.step();
  EXPECT_EQ(g.NEWGAME, 1);
  game.step();  // F + 2
  EXPECT_EQ(rt.frame(), f + 2);
  EXPECT_EQ(g.NEWGAME, 0);
  EXPECT_EQ(g.LOAD, 0);
  game.step(7);
  EXPECT_NE(rt.first<fade>(), nullptr);
  game.step();  // F + 10
  EXPECT_EQ(rt.first<fade>(), nullptr);
}

TEST(StartUp, RoomTeardownKeepsOnlyPersistentObjects) {
  test::TestGame game;
  game.new_game();
  Runtime& rt = game.rt();
  EXPECT_EQ(rt.count<map>(), 1);
  EXPECT_EQ(rt.count<GUI>(), 1);  // the game room's own, the start room's discarded
  EXPECT_EQ(rt.count<fade>(), 1);
}

}  // namespace hm
