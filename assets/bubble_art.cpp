// The speech bubbles over villagers' heads: one picture per bubble text. A
// lack has a red rim and a red mark, a purchase a green rim and a coin, a
// talk or a feeling a blue rim, the squad's briefing a golden one.
// 32 x 40, origin (16, 39): drawn 15 pixels over a villager at 0.6, the
// bubble's tail ends just over his head.
#include <cmath>

#include "assets/art.h"
#include "assets/villager_art.h"
#include "assets/villager_paint.h"

namespace hm::assets {

namespace {

using C = Canvas;
using namespace vpaint;

// The kind picks the rim colour and the corner badge, while the picture number picks the icon, so
// one icon can serve two messages: meat is a Lack in picture 3 and a Buy in picture 11.
enum class Kind { Lack, Buy, Talk, Brief, Build, Sad };

constexpr Rgb kInk{40, 30, 34};

// Talk has no case of its own and takes the default blue, and so would a new kind added without a
// case here.
Rgb rim_of(Kind k) {
  switch (k) {
    case Kind::Lack: return {210, 40, 40};
    case Kind::Buy: return {50, 160, 70};
    case Kind::Brief: return {220, 170, 40};
    case Kind::Build: return {150, 100, 50};
    case Kind::Sad: return {90, 110, 150};
    default: return {60, 120, 210};
  }
}

// The rim is what stays visible of a coloured ellipse after a white one, 1.8 smaller in both
// radii, is laid over it. Icons go on top, so this has to be drawn first.
void bubble(C& c, Kind k) {
  Rgb rim = rim_of(k);
  ball(c, 16, 14, 15, 13, rim);
  ball(c, 16, 14, 13.2, 11.2, {252, 252, 248});
  // The tail, down to the left of centre.
  for (int y = 25; y <= 31; ++y) {
    // Integer division narrows the tail in steps: w is 3 at y 25, 2 at 26 and 27, 1 at 28 and 29,
    // then 0, which leaves a tip two pixels wide.
    int w = (31 - y) / 2;
    box(c, 13 - w, y, 14 + w, y, rim);
    // The white row is one pixel shorter on both sides, so the tail keeps its rim. It also wipes
    // out the ellipse's lower rim where the tail joins, opening the tail into the bubble. From y
    // 29 down the tip stays solid rim.
    if (y < 29) box(c, 14 - w, y, 13 + w, y, {252, 252, 248});
  }
}

// Shares the top right corner with coin; a picture has a single kind, so the two never meet. The
// row left red at y 6 parts the stroke of the exclamation mark from its point.
void lack_mark(C& c) {
  ball(c, 26, 5, 4.2, 4.2, {210, 40, 40});
  box(c, 26, 2, 26, 5, {255, 255, 255});
  dot(c, 26, 7, {255, 255, 255});
}

void coin(C& c) {
  ball(c, 26, 5, 4, 4, {236, 190, 40});
  ball(c, 26, 5, 2.6, 2.6, {250, 220, 90});
  box(c, 26, 3, 26, 7, {190, 140, 30});
}

void log_icon(C& c) {
  ball(c, 15, 15, 8, 4.5, {150, 96, 50});
  ball(c, 22, 15, 3, 4.5, {220, 180, 120});
  c.ring(22, 15, 2, 0.8, Canvas::rgba(170, 120, 70));
  box(c, 9, 12, 17, 12, {120, 76, 40});
}
void ore_icon(C& c) {
  ball(c, 12, 17, 5, 4, {120, 120, 132});
  ball(c, 19, 15, 5.5, 5, {150, 150, 164});
  dot(c, 18, 13, {200, 220, 255});
  dot(c, 12, 16, {200, 220, 255});
  dot(c, 21, 17, {120, 170, 230});
}
void wheat_icon(C& c) {
  for (int i = -1; i <= 1; ++i) {
    stroke(c, 16, 22, 16 + i * 4, 9, 1.5, {190, 150, 50});
    // The grains step back towards the middle as j goes down, to follow the slant of the outer
    // stalks; the middle ear, with i at 0, stays upright.
    for (int j = 0; j < 3; ++j) ball(c, 16 + i * 4 - i * j * 0.6, 8 + j * 2.4, 1.9, 1.4, {236, 190, 60});
  }
  box(c, 13, 18, 19, 18, {150, 100, 40});
}
void meat_icon(C& c) {
  ball(c, 14, 15, 7, 5.5, {200, 70, 70});
  ball(c, 14, 15, 4.5, 3.5, {236, 130, 120});
  stroke(c, 19, 18, 24, 22, 2, {240, 236, 220});
  ball(c, 24.5, 22.5, 1.6, 1.6, {240, 236, 220});
}
void planks_icon(C& c) {
  for (int i = 0; i < 3; ++i) {
    // Planks are three rows high on a pitch of four, so a white row at y 13 and at y 17 keeps them
    // apart.
    box(c, 7, 10 + i * 4, 25, 12 + i * 4, i % 2 ? Rgb{200, 150, 90} : Rgb{180, 130, 76});
    dot(c, 9, 11 + i * 4, {120, 80, 40});
    dot(c, 23, 11 + i * 4, {120, 80, 40});
  }
}
void steel_icon(C& c) {
  // The sides slope one pixel every two rows, from 11 to 21 at the top to 8 to 24 at the bottom,
  // which gives the bar its cast shape.
  for (int y = 12; y <= 19; ++y) box(c, 8 + (19 - y) / 2, y, 24 - (19 - y) / 2, y, {176, 190, 206});
  box(c, 12, 12, 20, 12, {230, 240, 250});
  box(c, 8, 19, 24, 19, {120, 130, 150});
}
void boat_icon(C& c) {
  for (int y = 14; y <= 18; ++y) box(c, 7 + (y - 14), y, 25 - (y - 14), y, {150, 100, 54});
  box(c, 6, 14, 26, 14, {200, 150, 90});
  stroke(c, 16, 14, 16, 6, 1, {110, 70, 40});
  // The sail is a right triangle against the mast, one pixel wide at y 6 and seven at y 12.
  for (int y = 6; y <= 12; ++y) box(c, 17, y, 17 + (y - 6), y, {240, 240, 230});
  for (int x = 5; x <= 27; ++x)
    if (x % 4 < 2) dot(c, x, 20, {90, 160, 220});
}
void flowers_icon(C& c) {
  stroke(c, 16, 22, 12, 12, 1, {60, 140, 60});
  stroke(c, 16, 22, 16, 10, 1, {60, 140, 60});
  stroke(c, 16, 22, 20, 12, 1, {60, 140, 60});
  ball(c, 12, 11, 2.6, 2.6, {230, 60, 110});
  ball(c, 16, 9, 2.6, 2.6, {250, 210, 50});
  ball(c, 20, 11, 2.6, 2.6, {160, 90, 220});
  box(c, 14, 18, 18, 20, {240, 240, 236});
}
void bread_icon(C& c) {
  ball(c, 16, 16, 9, 5, {210, 150, 70});
  ball(c, 16, 15, 7.5, 3.5, {236, 180, 96});
  for (int i = 0; i < 3; ++i) stroke(c, 11 + i * 4, 13, 13 + i * 4, 18, 1, {170, 110, 50});
}
void honey_icon(C& c) {
  box(c, 10, 10, 22, 22, {240, 180, 30});
  box(c, 11, 8, 21, 10, {150, 100, 50});
  box(c, 10, 14, 22, 16, {250, 236, 200});
  dot(c, 14, 12, {255, 240, 160});
}
void fish_icon(C& c) {
  ball(c, 15, 15, 8, 4, {100, 160, 210});
  ball(c, 15, 16.5, 6, 1.8, {190, 220, 240});
  // The tail fin is narrowest on the fish's middle row, y 15, and widens by a pixel per row above
  // and below, giving a notched end. The eye at x 10 makes the fish face left.
  for (int y = 11; y <= 19; ++y) box(c, 22, y, 23 + std::abs(y - 15), y, {80, 130, 190});
  dot(c, 10, 14, kInk);
}
void talk_icon(C& c) {
  for (int i = 0; i < 3; ++i) ball(c, 9 + i * 7, 15, 2.4, 2.4, {60, 120, 210});
}
// Two round lobes over a stack of shrinking rows, everything scaled by s about (cx, cy). At s 1
// the half width w goes from 5 at y 0 to 1 at y 5; the family picture uses the same shape at 0.35.
void heart_icon(C& c, double cx, double cy, double s, Rgb k) {
  ball(c, cx - 2.6 * s, cy - 1.5 * s, 3.2 * s, 3.2 * s, k);
  ball(c, cx + 2.6 * s, cy - 1.5 * s, 3.2 * s, 3.2 * s, k);
  for (int y = 0; y <= static_cast<int>(7 * s); ++y) {
    int w = static_cast<int>(5.6 * s - y * 0.85);
    if (w >= 0) box(c, static_cast<int>(cx) - w, static_cast<int>(cy + y), static_cast<int>(cx) + w - 1, static_cast<int>(cy + y), k);
  }
}
void map_icon(C& c) {
  box(c, 7, 8, 25, 21, {236, 214, 160});
  box(c, 7, 8, 7, 21, {190, 160, 110});
  box(c, 25, 8, 25, 21, {190, 160, 110});
  // Adding i % 2 makes the trail jagged: y runs 18, 17, 14, 13, 10 while x goes from 10 to 18,
  // ending just short of the red cross.
  for (int i = 0; i < 5; ++i) dot(c, 10 + i * 2, 18 - i * 2 + (i % 2), {150, 80, 40});
  stroke(c, 19, 9, 23, 13, 1, {210, 40, 40});
  stroke(c, 23, 9, 19, 13, 1, {210, 40, 40});
}
void swords_icon(C& c) {
  stroke(c, 8, 22, 23, 7, 2.2, {120, 126, 144});
  stroke(c, 24, 22, 9, 7, 2.2, {120, 126, 144});
  // A thin light line over the thick dark one leaves dark edges along the blade. The guards come
  // later because they cross the blades.
  stroke(c, 9, 21, 22, 8, 0.8, {230, 234, 244});
  stroke(c, 23, 21, 10, 8, 0.8, {230, 234, 244});
  stroke(c, 9, 17, 13, 21, 1.2, {220, 170, 40});
  stroke(c, 23, 17, 19, 21, 1.2, {220, 170, 40});
  ball(c, 7.5, 22.5, 1.2, 1.2, {120, 80, 40});
  ball(c, 24.5, 22.5, 1.2, 1.2, {120, 80, 40});
}
void house_icon(C& c) {
  box(c, 9, 14, 21, 22, {220, 200, 160});
  // The roof widens by a pixel on both sides per row, from 14 to 16 at y 7 to 7 to 23 at y 14,
  // where it overhangs the walls by two pixels.
  for (int y = 7; y <= 14; ++y) box(c, 15 - (y - 7) - 1, y, 15 + (y - 7) + 1, y, {190, 70, 50});
  box(c, 13, 17, 16, 22, {130, 86, 44});
  stroke(c, 20, 22, 26, 12, 1.2, {130, 86, 44});  // the hammer
  box(c, 24, 10, 28, 12, {100, 100, 110});
}
void family_icon(C& c) {
  ball(c, 12, 11, 3.6, 3.6, {236, 196, 160});
  box(c, 8, 15, 16, 22, {60, 120, 210});
  ball(c, 21, 15, 2.6, 2.6, {236, 196, 160});
  box(c, 18, 18, 24, 22, {220, 120, 60});
  heart_icon(c, 17, 6, 0.35, {230, 60, 90});
}
void sad_icon(C& c) {
  ball(c, 16, 15, 8, 8, {250, 214, 90});
  dot(c, 13, 13, kInk);
  dot(c, 19, 13, kInk);
  // Between 3.5 and 5.95 radians the sine is negative, and y grows downwards, so the arc is
  // highest in the middle and its ends droop: a frown.
  for (double t = 3.5; t < 5.95; t += 0.2)
    dot(c, static_cast<int>(16 + 4 * std::cos(t)), static_cast<int>(22 + 3 * std::sin(t)), kInk);
  ball(c, 12.5, 17, 1, 1.6, {90, 160, 230});  // a tear
}

void paint_bubble(C& c, int picture) {
  c.fill(0);
  // Indexed by picture, in step with the switch below: 0 to 6 and 18 are lacks, 7 to 11 purchases.
  Kind kinds[20] = {Kind::Lack, Kind::Lack, Kind::Lack, Kind::Lack, Kind::Lack, Kind::Lack, Kind::Lack,
                    Kind::Buy,  Kind::Buy,  Kind::Buy,  Kind::Buy,  Kind::Buy,  Kind::Talk, Kind::Talk,
                    Kind::Brief, Kind::Brief, Kind::Build, Kind::Talk, Kind::Lack, Kind::Sad};
  // A picture out of range leaves the canvas cleared, and the check must stay ahead of the array
  // access.
  if (picture < 0 || picture >= 20) return;
  Kind k = kinds[picture];
  bubble(c, k);
  switch (picture) {
    case 0: log_icon(c); break;
    case 1: ore_icon(c); break;
    case 2: wheat_icon(c); break;
    case 3: case 11: meat_icon(c); break;
    case 4: planks_icon(c); break;
    case 5: steel_icon(c); break;
    case 6: boat_icon(c); break;
    case 7: flowers_icon(c); break;
    case 8: bread_icon(c); break;
    case 9: honey_icon(c); break;
    case 10: case 18: fish_icon(c); break;
    case 12: talk_icon(c); break;
    case 13: heart_icon(c, 16, 13, 1, {220, 40, 70}); break;
    case 14: map_icon(c); break;
    case 15: swords_icon(c); break;
    case 16: house_icon(c); break;
    case 17: family_icon(c); break;
    // Only picture 19 gets here, since the range check has dropped everything else.
    default: sad_icon(c); break;
  }
  // The badge follows the icon so that it lies on top where they touch, and the outline goes round
  // the finished shape.
  if (k == Kind::Lack) lack_mark(c);
  if (k == Kind::Buy) coin(c);
  outline(c, {30, 22, 26}, 200);
}

// The picture count 20 also stands in paint_bubble as the array size and the range check; a new
// picture needs all three changed, plus its icon case.
const SpriteInfo kBubble = {"spr_speech_bubble", 32, 40, 16, 39, 20, paint_bubble};

}  // namespace

const SpriteInfo* villager_bubble_sprite(int id) { return id == spr_speech_bubble ? &kBubble : nullptr; }

}  // namespace hm::assets
