#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "platform/sheet.h"

namespace hm {
namespace {

// Every sprite of the game: its sheets within the phone's texture limit, and
// each picture whole inside its sheet, apart from every other.
TEST(SpriteSheets, EverySpriteFitsThePhonesTextureLimit) {
  int sprites = 0;
  for (int id = 0; id < 500; ++id) {
    const assets::SpriteInfo* info = assets::sprite(id);
    if (!info) continue;
    ++sprites;
    const SheetPlan p = plan_sheets(info->w, info->h, info->frames);
    for (const SheetPlan::Size& z : p.sheets) {
      EXPECT_LE(z.w, kMaxTextureSide) << info->name;
      EXPECT_LE(z.h, kMaxTextureSide) << info->name;
    }
    std::set<std::tuple<int, int, int>> seen;
    for (int f = 0; f < info->frames; ++f) {
      const SheetPlace at = p.place(f);
      ASSERT_LT(at.sheet, static_cast<int>(p.sheets.size())) << info->name << " " << f;
      const SheetPlan::Size& z = p.sheets[static_cast<std::size_t>(at.sheet)];
      EXPECT_LE(at.x + info->w, z.w) << info->name << " " << f;
      EXPECT_LE(at.y + info->h, z.h) << info->name << " " << f;
      EXPECT_TRUE(seen.insert({at.sheet, at.x, at.y}).second) << info->name << " " << f;
    }
  }
  EXPECT_GT(sprites, 50);
}

TEST(SpriteSheets, RowsAndSheetsAtTheLimitsLastPixel) {
  // A row that just fits stays one row; one pixel more wraps the last picture.
  SheetPlan p = plan_sheets(1024, 10, 4);
  ASSERT_EQ(p.sheets.size(), 1u);
  EXPECT_EQ(p.sheets[0].w, 4096);
  EXPECT_EQ(p.place(3).y, 0);
  p = plan_sheets(1025, 10, 4);
  EXPECT_EQ(p.sheets[0].w, 3075);
  EXPECT_EQ(p.sheets[0].h, 20);
  EXPECT_EQ(p.place(3).x, 0);
  EXPECT_EQ(p.place(3).y, 10);
  // The tutorial's eleven pages: three across, two down, in two sheets.
  const assets::SpriteInfo* t = assets::sprite(assets::spr_gui_tutorial);
  ASSERT_TRUE(t);
  p = plan_sheets(t->w, t->h, t->frames);
  EXPECT_EQ(p.sheets.size(), 2u);
  EXPECT_EQ(p.place(6).sheet, 1);
  EXPECT_EQ(p.place(10).x, 4 % 3 * t->w);
  // A picture larger than the limit keeps a sheet of its own.
  p = plan_sheets(5000, 5000, 2);
  EXPECT_EQ(p.sheets.size(), 2u);
  EXPECT_EQ(p.sheets[1].w, 5000);
}

}  // namespace
}  // namespace hm
