// The dungeon sites on the world map. Beside the deposits (grey rock with
// ore, timber, fish) each must read at a glance as a way in: every kind
// shows a dark opening lit from within, steps going down into it and a
// torch on either side, and a shape and colours of its own (a cave mouth in
// an earthen hill, a castle's gatehouse, a temple's gate, a palisade's gate).
// At night the light system cuts a halo round the doorway, so the fire
// inside and the torches show through the dark.

#include <cmath>

#include "assets/dungeon_paint.h"

namespace hm::assets::dungeon_paint {

namespace {

const Rgb kFlame{255, 150, 40}, kFlameCore{255, 236, 140}, kDark{16, 10, 12}, kFire{250, 160, 60};

// A torch on a post, its flame at (x, y).
void torch(Pen& p, double x, double y) {
  p.line(x, y + 1.5, x, y + 7.5, 1.4, {92, 62, 36});
  p.ellipse(x, y, 1.9, 2.6, kFlame);
  p.ellipse(x, y + 0.6, 0.9, 1.4, kFlameCore);
}

// The opening every site shares, `half` wide either side of x 16 and open
// from `top` to the picture's foot, where the squad goes in (16, 28): dark
// at the top, lit by a fire below, with steps going down into it.
void doorway(Pen& p, double top, double half, Rgb step) {
  p.ellipse(16, top + half, half, half, kDark);
  p.rect(16 - half, top + half, 16 + half, 32, kDark);
  p.each(16 - half, top, 16 + half, 32, [&](int px, int py, double x, double y) {
    if (alpha(p.c.get(px, py)) == 0 || rgb_of(p.c.get(px, py)).r != kDark.r) return;
    const double d = std::hypot((x - 16) / half, (y - 31) / (32 - top));
    if (d < 1) p.put(px, py, mix(kDark, kFire, std::pow(1 - d, 1.6)), 255);
  });
  for (int i = 0; i < 3; ++i) {
    const double y = 26.5 + i * 2, inset = (2 - i) * 0.8;
    p.rect(16 - half + inset, y, 16 + half - inset, y + 1, shade(step, 0.75 + i * 0.12));
  }
}

void cave(Pen& p) {
  const Rgb earth{150, 104, 64};
  p.ball(16, 20, 15.5, 12, earth, 0.35);
  p.ball(8.5, 25, 7.5, 6.5, add(earth, -12));
  p.ball(24, 24, 7.5, 7.5, add(earth, 8));
  // Layers of the hill's earth.
  for (double y : {16.0, 20.5}) p.line(3, y, 29, y + 1, 0.6, add(earth, -24), 150);
  // Grass over the hill's top, a stone or two in its side.
  p.ellipse(14, 11.5, 8, 2.4, {92, 150, 62});
  p.ellipse(21, 12.5, 5, 2, {104, 164, 70});
  p.ellipse(5.5, 21, 1.8, 1.2, {120, 96, 80});
  p.ellipse(27, 19, 1.6, 1.1, {120, 96, 80});
  doorway(p, 15, 6.5, {176, 150, 120});
  // Teeth of rock hang over the mouth.
  for (int i = 0; i < 4; ++i) p.tri(11 + i * 3, 16, 12.5 + i * 3, 19.5 - (i % 2) * 1.2, 14 + i * 3, 16, add(earth, -8));
  torch(p, 5, 16);
  torch(p, 27, 16);
}

void castle(Pen& p) {
  const Rgb stone{188, 184, 172};
  p.rect(3, 11, 29, 32, add(stone, -14));
  for (double x : {2.5, 22.5}) {  // the two towers of the gatehouse
    p.rect(x, 5, x + 7, 32, stone);
    for (int i = 0; i < 3; ++i) p.rect(x + i * 2.6, 2.5, x + i * 2.6 + 1.6, 5, stone);
    p.rect(x + 2.8, 9, x + 4.2, 12, {40, 36, 44});
    p.rect(x, 5, x + 7, 6, add(stone, 22));
  }
  for (int i = 0; i < 4; ++i) p.rect(10 + i * 3.4, 8.5, 11.6 + i * 3.4, 11, add(stone, -14));
  // Courses of stone.
  p.each(2, 5, 30, 32, [&](int px, int py, double x, double y) {
    if (alpha(p.c.get(px, py)) && (static_cast<int>(y) % 4 == 0 || (static_cast<int>(x) + static_cast<int>(y / 4) * 3) % 7 == 0))
      p.put(px, py, shade(rgb_of(p.c.get(px, py)), 0.86), 255);
  });
  doorway(p, 15, 5.5, {206, 200, 186});
  for (int i = 0; i < 4; ++i) p.line(12.5 + i * 2.3, 15.5, 12.5 + i * 2.3, 22, 0.7, {70, 62, 56});  // the raised portcullis
  for (double x : {4.5, 25.5}) {
    p.rect(x, 13, x + 2.2, 20, {190, 34, 40});
    p.tri(x, 20, x + 2.2, 20, x + 1.1, 21.8, {190, 34, 40});
    p.dot(x + 0.6, 14.5, {236, 196, 70});
  }
  torch(p, 9, 17);
  torch(p, 23, 17);
}

void temple(Pen& p) {
  const Rgb sand{226, 192, 126};
  p.rect(1, 27, 31, 32, shade(sand, 0.86));
  p.rect(2.5, 25, 29.5, 27.5, shade(sand, 0.94));
  p.tri(2, 11, 16, 2.5, 30, 11, add(sand, 10));
  p.tri(6, 10, 16, 4.5, 26, 10, shade(sand, 0.8));
  p.disc(16, 7.6, 1.5, {60, 170, 190});  // the temple's blue stone
  p.rect(2, 11, 30, 13, shade(sand, 0.92));
  for (double x : {3.5, 8.5, 21.5, 26.5}) {  // columns
    p.rect(x, 13, x + 3, 25, sand);
    p.rect(x, 13, x + 1, 25, add(sand, 18));
    p.rect(x - 0.5, 13, x + 3.5, 14, shade(sand, 0.8));
  }
  p.rect(11.5, 13, 20.5, 25, shade(sand, 0.72));
  doorway(p, 14, 4.5, add(sand, 6));
  // A palm leans over the roof.
  p.line(29, 10, 27, 2.5, 1.3, {130, 90, 50});
  for (int i = 0; i < 4; ++i) {
    const double a = -kPi + 0.35 + i * kPi / 3.6;
    p.line(27, 2.5, 27 + 5 * std::cos(a), 3 + 3 * std::sin(a) + 1.5, 1.4, i % 2 ? Rgb{60, 140, 60} : Rgb{84, 164, 72});
  }
  torch(p, 10, 19);
  torch(p, 22, 19);
}

void palisade(Pen& p) {
  // A hide tent behind the stakes.
  p.tri(8, 14, 16, 1.5, 24, 14, {156, 112, 70});
  p.line(16, 1.5, 14.5, 0, 0.8, {90, 60, 36});
  p.line(16, 1.5, 17.5, 0, 0.8, {90, 60, 36});
  for (int i = 0; i < 8; ++i) {
    const double x = 2 + i * 4;
    if (x > 10 && x < 22) continue;  // the gate
    const Rgb wood = i % 2 ? Rgb{132, 88, 48} : Rgb{112, 72, 38};
    p.rect(x - 1.5, 14, x + 1.5, 32, wood);
    p.tri(x - 1.5, 14, x, 10.5, x + 1.5, 14, wood);
    p.line(x - 0.8, 14, x - 0.8, 31, 0.5, add(wood, 28));
    p.line(x + 1.6, 14, x + 1.6, 32, 0.5, {60, 38, 20});
  }
  // The gate's two tall posts, a skull on each.
  for (double x : {9.5, 22.5}) {
    p.rect(x - 1.8, 8, x + 1.8, 32, {96, 62, 34});
    p.ellipse(x, 6.5, 2.2, 2, {232, 224, 200});
    p.dot(x - 1, 6.3, {30, 20, 16});
    p.dot(x + 0.6, 6.3, {30, 20, 16});
  }
  p.line(7.5, 13, 24.5, 13, 1.4, {80, 52, 28});
  p.line(0, 22, 32, 22, 0.9, {70, 44, 22});
  doorway(p, 14, 5.5, {150, 118, 80});
  torch(p, 4, 16.5);
  torch(p, 28, 16.5);
}

// The way out, seen from inside: steps up into daylight.
void way_out(Pen& p) {
  p.glow(16, 24, 14, {255, 230, 160}, 0.45);
  p.rect(8, 16, 24, 32, {70, 66, 70});
  for (int i = 0; i < 5; ++i) {
    double y = 17 + i * 3;
    Rgb step = mix({240, 224, 180}, {110, 104, 104}, i / 4.0);
    p.rect(9.5, y, 22.5, y + 2.2, step);
    p.rect(9.5, y + 2.2, 22.5, y + 3, shade(step, 0.6));
  }
  p.line(8.5, 16, 8.5, 32, 1, {40, 38, 42});
  p.line(23.5, 16, 23.5, 32, 1, {40, 38, 42});
}

}  // namespace

void paint_site(C& c, int frame) {
  c.fill(0);
  Pen p{c};
  switch (frame) {
    case 0: cave(p); break;      // "Grotta"
    case 1: castle(p); break;    // "Castello"
    case 2: temple(p); break;    // "Oasi"
    case 3: palisade(p); break;  // "Villaggio Orchi"
    default: way_out(p); return;
  }
  outline(c, {28, 22, 20});
}

}  // namespace hm::assets::dungeon_paint
