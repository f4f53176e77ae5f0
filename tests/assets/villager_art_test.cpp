/*
 * Paints sprites into memory and judges them by their pixels. Each picture is made by looking its
 * sprite up by id and running the painter on a canvas of the sprite's own size. The results are
 * then checked for being visible, or collected in sets whose size shows whether two of them came
 * out alike. The last test covers the step before painting, from a game number to a sprite id or
 * -1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "assets/villager_art.h"

namespace hm::assets {
namespace {

// The id must have a sprite, as the lookup is used unchecked; a test that is unsure asserts that
// first.
std::vector<std::uint32_t> paint(int id, int picture) {
  const SpriteInfo* s = sprite(id);
  Canvas c(s->w, s->h);
  s->paint(c, picture);
  return c.px;
}

// The top byte of a pixel is its alpha, so colour under zero alpha still counts as blank. An empty
// list is blank too.
bool blank(const std::vector<std::uint32_t>& px) {
  for (std::uint32_t p : px)
    if (p >> 24) return false;
  return true;
}

TEST(VillagerArt, SheetsHoldEveryPictureTheGameReaches) {
  const struct {
    int id;
    const char* name;
    int frames;
  } table[] = {
      {spr_villager_body, "spr_villager_body", 124}, {spr_villager_child_body, "spr_villager_child_body", 124},
      {spr_villager_skin, "spr_villager_skin", 52},  {spr_villager_head, "spr_villager_head", 24},
      {spr_tools, "spr_tools", 76},                  {spr_weapons, "spr_weapons", 32},
      {spr_veicoli, "spr_veicoli", 21},              {spr_water_effect, "spr_water_effect", 4},
      {spr_speech_bubble, "spr_speech_bubble", 20},  {spr_drago, "spr_drago", 24},
      {spr_grifone, "spr_grifone", 24},              {spr_ryno, "spr_ryno", 24},
      {spr_cobra, "spr_cobra", 24},                  {spr_grifone_celestiale_ala, "spr_grifone_celestiale_ala", 24},
      {spr_drago_infernale_ala, "spr_drago_infernale_ala", 24}, {spr_gui_icon, "spr_gui_icon", 28},
  };
  for (const auto& t : table) {
    const SpriteInfo* s = sprite(t.id);
    ASSERT_NE(s, nullptr) << t.name;
    EXPECT_EQ(std::string(s->name), t.name);
    EXPECT_EQ(s->frames, t.frames) << t.name;
    // Icons are not required to have all their pictures painted, so only picture 3 is checked,
    // after the loop.
    if (t.id == spr_gui_icon) continue;
    for (int p = 0; p < s->frames; ++p) EXPECT_FALSE(blank(paint(t.id, p))) << t.name << " " << p;
  }
  EXPECT_FALSE(blank(paint(spr_gui_icon, 3)));
  // The ids between the villager sprites and the beasts are a gap, and looking one up must give
  // null.
  for (int id = villager_sprite_first + 12; id < spr_drago; ++id) EXPECT_EQ(sprite(id), nullptr) << id;
}

TEST(VillagerArt, EveryBubbleAndEveryOutfitStripLooksItsOwn) {
  std::set<std::vector<std::uint32_t>> bubbles;
  for (int p = 0; p < 20; ++p) bubbles.insert(paint(spr_speech_bubble, p));
  EXPECT_EQ(bubbles.size(), 20u);
  // Every body strip the job rules use, its four pictures together.
  const int strips[] = {0,  4,  12, 16, 20, 24, 28, 32, 36, 40,  44,  48,  52,  56, 60,
                        64, 68, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, 116, 120};
  std::set<std::vector<std::uint32_t>> bodies;
  for (int s : strips) {
    std::vector<std::uint32_t> strip;
    // Joining the four pictures lets two strips share a picture as long as they differ somewhere.
    // The strip at 8 is left out, which makes 30 of the sheet's 31.
    for (int k = 0; k < 4; ++k) {
      auto px = paint(spr_villager_body, s + k);
      strip.insert(strip.end(), px.begin(), px.end());
    }
    bodies.insert(strip);
  }
  EXPECT_EQ(bodies.size(), std::size(strips));
  // Four pictures a tool, each tool unlike the others.
  std::set<std::vector<std::uint32_t>> tools;
  // Only the first picture of each tool is compared: 76 / 4 = 19.
  for (int t = 0; t < 76; t += 4) tools.insert(paint(spr_tools, t));
  EXPECT_EQ(tools.size(), 19u);
}

TEST(VillagerArt, BeastNumbersAndDamagedOnes) {
  const struct {
    double number;
    int sprite, wings;
  } table[] = {
      {25, spr_drago, spr_drago_infernale_ala},
      {27, spr_grifone, spr_grifone_celestiale_ala},
      {29, spr_ryno, -1},
      {30, spr_cobra, -1},
      {26, -1, -1},
      {-4, -1, -1},
      {1e300, -1, -1},
      {std::numeric_limits<double>::quiet_NaN(), -1, -1},
  };
  // Numbers are doubles, and converting NaN or 1e300 to an integer is undefined in C++, so the
  // lookup has to turn them down before any cast.
  for (const auto& t : table) {
    EXPECT_EQ(beast_sprite(t.number), t.sprite) << t.number;
    EXPECT_EQ(beast_wings(t.number), t.wings) << t.number;
  }
  EXPECT_EQ(villager_part_sprite(3), spr_villager_body);
  EXPECT_EQ(villager_part_sprite(1e300), -1);
  EXPECT_EQ(villager_part_sprite(std::numeric_limits<double>::quiet_NaN()), -1);
}

}  // namespace
}  // namespace hm::assets
