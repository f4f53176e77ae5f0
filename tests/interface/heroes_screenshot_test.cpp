// The hero list and the panel of a hero inside a dungeon as the player sees
// them. HM_SCREENSHOT_DIR names a folder to keep the pictures in.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_backend.h"
#include "tests/interface/heroes_fixture.h"

namespace hm {
namespace {

class HeroesOnScreen : public test::HeroesFixture {
 protected:
  // The frame as drawn; false without a software renderer.
  bool shot(const char* name, std::vector<std::uint8_t>& rgba) {
    game.step();
    int w = 0, h = 0;
    if (!render_rgba(rt, Settings().font_path(), w, h, rgba)) return false;
    width = w;
    if (const char* dir = std::getenv("HM_SCREENSHOT_DIR"); dir && *dir)
      write_png(std::string(dir) + "/" + name + ".png", w, h, rgba);
    return true;
  }
  // Pixels that differ between two frames inside a box of display pixels.
  int changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int x0, int y0,
              int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
      }
    return n;
  }
  int width = 0;
};

TEST_F(HeroesOnScreen, TheListShowsAButtonAndFlagForEachFilledSlot) {
  make_hero(1);
  make_hero(3);
  std::vector<std::uint8_t> closed, open;
  if (!shot("hero_list_closed", closed)) GTEST_SKIP() << "no software renderer";
  gui->EspandiMenuEroe = 1;
  ASSERT_TRUE(shot("hero_list", open));
  // Display 540 wide: the column is the right 70 pixels; slot k's button
  // about y = (900 + 250 (k - 1)) x 540 / 1920.
  const double u = 540.0 / 1920;
  auto slot_box = [&](int k) {
    const int cy = static_cast<int>((1000 + 250 * (k - 1)) * u);
    return changed(closed, open, 470, cy - 40, 540, cy + 15);
  };
  EXPECT_GT(slot_box(1), 300);
  EXPECT_EQ(slot_box(2), 0);
  EXPECT_GT(slot_box(3), 300);
}

TEST_F(HeroesOnScreen, TheDungeonPanelCoversTheLowerHalf) {
  villager* hero = make_hero(1);
  hero->Nome = "Aldo";
  hero->Sesso = "Maschio";
  hero->Arma = 1;
  hero->NSoldati = 2;
  hero->Bottino = 9;
  hero->Bestia = "Grifone";
  hero->BestiaSpr = 27;
  std::vector<std::uint8_t> before, after;
  if (!shot("dungeon_panel_before", before)) GTEST_SKIP() << "no software renderer";
  hero->InsideVillage = 0;
  hero->InsideDungeon = 1;
  hero->TargetDungeon = 1;
  gui->SeguiVillager = hero->id;
  gui->TapVillager = 1;
  gui->EspandiMenuVillager = 1;
  // His soldiers inside with him write their rows as they are drawn.
  for (int n = 0; n < 2; ++n) {
    villager* s = make_villager(n == 0 ? "Soldato" : "Mago");
    s->InsideVillage = 0;
    s->InsideDungeon = 1;
    s->EroeID = hero->id;
    s->NSoldato = n;
    s->Hp = 14 - 3 * n;
    s->MaxHp = 20;
  }
  hero->Hp = 27.6;
  hero->MaxHp = 40;
  g.VillageVisible = 0;
  g.DungeonVisible = 1;
  ASSERT_TRUE(shot("dungeon_panel", after));
  // The lower half changes almost everywhere; the top quarter not at all.
  EXPECT_GT(changed(before, after, 0, 600, 540, 900), 540 * 300 * 8 / 10);
}

}  // namespace
}  // namespace hm
