// Every figure and text a player reads stands at least 9 pixels tall on the
// smallest phone: the font's least size, and the smallest texts of the
// screen as the window draws them at both phone aspects.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "app/runner.h"
#include "platform/draw.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/settings.h"

namespace hm {
namespace {

constexpr int kLeastDigit = 9;

TEST(ReadableText, TheLeastSizeDrawsDigitsNineRowsTall) {
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* f = TTF_OpenFont(Settings().font_path().c_str(), kMinTextPixels);
  ASSERT_NE(f, nullptr) << Settings().font_path();
  for (char d = '0'; d <= '9'; ++d) {
    int minx, maxx, miny, maxy, advance;
    ASSERT_EQ(TTF_GlyphMetrics(f, d, &minx, &maxx, &miny, &maxy, &advance), 0);
    EXPECT_GE(maxy - miny, kLeastDigit) << d;
  }
  TTF_CloseFont(f);
  // Smaller layouts are raised to it, larger ones keep their size, and a
  // text scaled to nothing stays unseen.
  EXPECT_EQ(text_pixels(6.72), kMinTextPixels);
  EXPECT_EQ(text_pixels(kMinTextPixels + 0.4), kMinTextPixels);
  EXPECT_EQ(text_pixels(kMinTextPixels + 0.6), kMinTextPixels + 1);
  EXPECT_EQ(text_pixels(19.04), 19);
  EXPECT_EQ(text_pixels(0), 0);
}

// The rows of light letters inside a box of interface units.
int ink_rows(const std::vector<std::uint8_t>& px, int w, int h, const Runtime& rt, double x0, double y0, double x1,
             double y1) {
  const double kx = w / rt.gui_width(), ky = h / rt.gui_height();
  int top = h, bottom = -1;
  for (int y = std::max(0, static_cast<int>(y0 * ky)); y < std::min(h, static_cast<int>(y1 * ky)); ++y)
    for (int x = std::max(0, static_cast<int>(x0 * kx)); x < std::min(w, static_cast<int>(x1 * kx)); ++x) {
      const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
      if (p[0] >= 150 && p[1] >= 150 && p[2] >= 150) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  return bottom - top + 1;
}

struct Aspect {
  const char* name;
  int w, h;
};
void PrintTo(const Aspect& c, std::ostream* os) { *os << c.name; }

class ReadableScreen : public ::testing::TestWithParam<Aspect> {};

// The smallest texts the layout draws: the resource bar's figures, the
// sundial's speed and the longest house title ("Costruttore Navale").
TEST_P(ReadableScreen, TheSmallestTextsReachTheLeastSize) {
  const Aspect a = GetParam();
  RunOptions o;
  o.headless = true;
  o.seed = 7;
  o.width = a.w;
  o.height = a.h;
  Session s(o, std::make_unique<HeadlessBackend>(a.w, a.h, Settings().font_path()));
  const int view_h = 300 * a.h / a.w;
  std::vector<std::string> errors;
  const std::vector<ScriptLine> script = parse_script(
      "20 tap 960 660\n"   // "NUOVA PARTITA"
      "33 tap 234 490\n"   // the tutorial closed
      "41 tap 1800 400\n"  // into the village
      "46 view 304 631 300 " + std::to_string(view_h) + "\n"
      "52 tap_room 454 808\n",  // the shipwright's house
      errors);
  ASSERT_TRUE(errors.empty());
  struct Look {
    long long frame;
    const char* what;
    double x0, y0, x1, y1;  // interface units; y from the middle of the screen when `mid`
    bool mid;
  };
  const Look looks[] = {
      {40, "wood on the bar", 80, 60, 160, 200, false},
      {40, "the sundial's speed", 1020, 0, 1120, 60, false},
      {54, "the house's title", 560, -110, 1360, 5, true},
  };
  for (const Look& l : looks) {
    while (s.runtime().frame() < l.frame) s.step(script);
    SCOPED_TRACE(l.what);
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    if (!render_rgba(s.runtime(), Settings().font_path(), w, h, px)) GTEST_SKIP() << "no software renderer";
    const double dy = l.mid ? s.runtime().gui_height() / 2 : 0;
    EXPECT_GE(ink_rows(px, w, h, s.runtime(), l.x0, l.y0 + dy, l.x1, l.y1 + dy), kLeastDigit);
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, ReadableScreen,
                         ::testing::Values(Aspect{"w540x960", 540, 960}, Aspect{"w600x968", 600, 968}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm
