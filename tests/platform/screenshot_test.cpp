#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/headless/headless.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

// A screenshot is a PNG that reads back as the very frame drawn, and is
// compressed: a raw frame of 540 x 960 would take about 2 MB.
TEST(Screenshot, IsACompressedPngOfTheFrame) {
  test::TestGame g;
  g.step(12);  // the main menu
  test::TempFolder tmp;
  std::string path = tmp.file("menu.png");
  HeadlessBackend backend(540, 960, Settings().font_path());
  ASSERT_TRUE(backend.screenshot(g.rt(), path));
  int w, h;
  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(render_rgba(g.rt(), Settings().font_path(), w, h, rgba));

  SDL_Surface* read = IMG_Load(path.c_str());
  ASSERT_NE(read, nullptr) << IMG_GetError();
  SDL_Surface* png = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, w);
  EXPECT_EQ(png->h, h);
  int differ = 0;
  for (int y = 0; y < h && png->w == w && png->h == h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(png->pixels) + y * png->pitch;
    for (int x = 0; x < w * 4; ++x) differ += row[x] != rgba[(static_cast<std::size_t>(y) * w) * 4 + x];
  }
  SDL_FreeSurface(png);
  EXPECT_EQ(differ, 0);
  EXPECT_LT(std::filesystem::file_size(path), 500u * 1024);
}

TEST(Screenshot, AnUnwritablePathFails) {
  test::TestGame g;
  g.step();
  test::TempFolder tmp;
  HeadlessBackend backend(540, 960, "");
  EXPECT_FALSE(backend.screenshot(g.rt(), tmp.file("no/such/folder/shot.png")));
}

}  // namespace
}  // namespace hm
