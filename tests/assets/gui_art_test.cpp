// The in-game screen's art against the screen's layout: picture counts and
// origins, icons that stay apart as black silhouettes, and the panels'
// painted controls at the points where they are tapped.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/art.h"
#include "assets/gui_art.h"

namespace hm {
namespace {

using assets::Canvas;

Canvas picture(int id, int f) {
  const assets::SpriteInfo* s = assets::sprite(id);
  Canvas c(s->w, s->h);
  s->paint(c, f);
  return c;
}

struct Counted {
  int id;
  const char* name;
  int frames;
};

// The metadata stands without any pixels painted: the headless game reads it.
TEST(GuiArt, ScreenSpritesHaveTheirPictures) {
  const Counted kSprites[] = {{assets::spr_gui, "spr_gui", 7},
                              {assets::spr_gui_meridiana, "spr_gui_meridiana", 7},
                              {assets::spr_gui_risorse, "spr_gui_risorse", 2},
                              {assets::spr_gui_icon, "spr_gui_icon", 28},
                              {assets::spr_gui_button, "spr_gui_button", 5}};
  for (const Counted& k : kSprites) {
    const assets::SpriteInfo* s = assets::sprite(k.id);
    ASSERT_NE(s, nullptr) << k.name;
    EXPECT_EQ(std::string(s->name), k.name);
    EXPECT_EQ(s->frames, k.frames) << k.name;
    for (int f = 0; f < s->frames; ++f) {
      Canvas c = picture(k.id, f);
      int opaque = 0;
      for (std::uint32_t p : c.px) opaque += assets::alpha(p) > 0;
      EXPECT_GT(opaque, 20) << k.name << " picture " << f;
    }
  }
  EXPECT_EQ(assets::sprite(assets::spr_gui_button + 1), nullptr);
}

// The hand turns about the sprite's origin and points along +x from it.
TEST(GuiArt, TheSundialsHandTurnsAboutItsPivot) {
  const assets::SpriteInfo* s = assets::sprite(assets::spr_gui_meridiana);
  Canvas hand = picture(assets::spr_gui_meridiana, 2);
  EXPECT_GT(assets::alpha(hand.get(s->xorig, s->yorig)), 0);
  EXPECT_GT(assets::alpha(hand.get(s->xorig + 150, s->yorig)), 0);
  EXPECT_EQ(assets::alpha(hand.get(s->xorig - 60, s->yorig)), 0);
  // The dials hang below the pivot.
  for (int f : {0, 1}) {
    Canvas d = picture(assets::spr_gui_meridiana, f);
    EXPECT_GT(assets::alpha(d.get(s->xorig, s->yorig + 150)), 0);
    EXPECT_EQ(assets::alpha(d.get(s->xorig - 150, s->yorig + 150)), 0);
  }
}

// Every icon is a picture of its own; the weapon and the armour, drawn in
// black for a hero without them, also keep shapes of their own.
TEST(GuiArt, IconsStayApartAndTheGearAsSilhouettes) {
  std::vector<Canvas> icons;
  for (int f = 0; f < 28; ++f) icons.push_back(picture(assets::spr_gui_icon, f));
  auto differ = [&](int a, int b, bool shape) {
    int n = 0;
    for (std::size_t i = 0; i < icons[a].px.size(); ++i) {
      std::uint32_t p = icons[a].px[i], q = icons[b].px[i];
      n += shape ? (assets::alpha(p) >= 128) != (assets::alpha(q) >= 128) : p != q;
    }
    return n;
  };
  for (int a = 0; a < 28; ++a)
    for (int b = a + 1; b < 28; ++b) {
      EXPECT_GE(differ(a, b, false), 20) << "icons " << a << " and " << b;
      if (a <= 1) {
        EXPECT_GE(differ(a, b, true), 60) << "silhouettes " << a << " and " << b;
      }
    }
}

// The panels are stretched from hh / 2 - 140 to the bottom over the full
// width; on a 16:9 screen a tap point (x, y) lands on these pixels.
struct Tap {
  int picture;
  double x, y;  // interface units, y from the screen's top
  bool close;   // the close or cancel mark (red), else a shift arrow (brass)
};

TEST(GuiArt, PanelsPaintTheirControlsWhereTheyAreTapped) {
  const double ww = 1920, hh = 1920 / 0.5625, top = hh / 2 - 140;
  const assets::SpriteInfo* s = assets::sprite(assets::spr_gui);
  auto at = [&](const Canvas& c, double x, double y) {
    return c.get(static_cast<int>(x / ww * s->w), static_cast<int>((y - top) / (hh - top) * s->h));
  };
  std::vector<Tap> taps = {{0, 100, hh / 2 - 40, true}, {1, 100, hh / 2 - 40, true}, {5, 100, hh / 2 - 40, true},
                           {4, 100, hh / 2 + 420, true}, {2, 100, hh - 760, true},  {2, 80, hh - 760, true},
                           {3, 100, hh - 1000, true}};
  for (double m : {(1.175 + 1) / 2, (2.85 + 3) / 2, (5.15 + 5) / 2, (6.8 + 7) / 2}) taps.push_back({1, ww / 8 * m, hh - 270, false});
  for (const Tap& t : taps) {
    Canvas c = picture(assets::spr_gui, t.picture);
    std::uint32_t p = at(c, t.x, t.y);
    SCOPED_TRACE("picture " + std::to_string(t.picture) + " at " + std::to_string(t.x) + ", " + std::to_string(t.y));
    if (t.close) {
      // The mark's red, or the white of its cross.
      EXPECT_TRUE(assets::red(p) > assets::green(p) + 60 || assets::blue(p) > 200);
    } else {
      EXPECT_TRUE(assets::red(p) > 150 || assets::red(p) < 40);  // brass, or the arrow's dark head
      EXPECT_GT(assets::red(at(c, t.x + 40, t.y)), 150);
    }
  }
  // The barracks shows no shift: nothing but its body at the arrows' places.
  Canvas barracks = picture(assets::spr_gui, 5);
  EXPECT_LT(assets::red(at(barracks, ww / 8 * 1.0875 + 40, hh - 270)), 120);
}

}  // namespace
}  // namespace hm
