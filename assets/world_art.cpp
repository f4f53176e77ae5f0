#include "assets/world_art.h"

#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "assets/world_paint.h"

namespace hm::assets {

namespace {

using namespace world_paint;

// --- deposits and extraction points ---
//
// A wood or iron deposit is one 48 x 48 picture cut into its 3 x 3 tiles; a
// fish deposit one 32 x 16 picture over two tiles. The extraction points draw
// over the same cells: a camp that thins out as it is worked, or a fishing
// spot that moves. Every point flies the village's pennant, so a worked site
// stands apart from a wild one.

void soft_shadow(C& c, double cx, double cy, double rx, double ry, int alpha) {
  each_in_ellipse(c, cx, cy, rx, ry, [&](int x, int y, double, double, double d) {
    c.over(x, y, C::rgba(18, 34, 10, static_cast<int>(alpha * (1 - d * 0.6))));
  });
}

// A patch of bare or trodden ground with a ragged rim.
void ground_patch(C& c, double cx, double cy, double rx, double ry, Rgb base, int salt) {
  each_in_ellipse(c, cx, cy, rx, ry, [&](int x, int y, double, double, double d) {
    if (d > 0.8 && noise(x, y, salt) % 3 == 0) return;
    c.over(x, y, col(shade(base, jitter(x, y, salt + 1, 7)), d > 0.8 ? 150 : 230));
  });
}

void big_canopy(C& c, double cx, double cy, double r, Rgb leaf, int salt) {
  each_in_ellipse(c, cx, cy, r + 0.6, r + 0.6, [&](int x, int y, double dx, double dy, double d) {
    const double dd = std::sqrt(d) * (r + 0.6);
    if (dd > r + (noise(x, y, salt) % 3 == 0 ? 0.6 : 0)) return;
    Rgb p = shade(leaf, static_cast<int>(-(dx + dy) * 20) + jitter(x, y, salt + 1, 6));
    if (noise(x / 2, y / 2, salt + 2) % 5 == 0) p = shade(p, -14);  // leaf clusters
    if (dd > r - 1.1) p = shade(leaf, -34);
    c.set(x, y, col(p));
  });
}

void big_trunk(C& c, int x, int y0, int y1, Rgb bark) {
  c.rect(x - 1, y0, x + 1, y1, col(bark));
  c.rect(x + 1, y0, x + 1, y1, col(shade(bark, -28)));
}

void oak(C& c, double cx, double foot, double r, Rgb leaf, int salt) {
  soft_shadow(c, cx + 2, foot, r * 0.95, r * 0.38, 90);
  big_trunk(c, static_cast<int>(cx), static_cast<int>(foot - r), static_cast<int>(foot), {100, 68, 40});
  big_canopy(c, cx, foot - r - r * 0.55, r, leaf, salt);
}

void fir(C& c, double cx, double foot, double h, Rgb leaf) {
  soft_shadow(c, cx + 2, foot, h * 0.32, h * 0.13, 90);
  c.rect(static_cast<int>(cx) - 1, static_cast<int>(foot - 3), static_cast<int>(cx), static_cast<int>(foot),
         col({88, 58, 34}));
  const double top = foot - h;
  for (int y = static_cast<int>(top); y < static_cast<int>(foot - 2); ++y)
    for (int x = static_cast<int>(cx - h / 2); x <= static_cast<int>(cx + h / 2); ++x) {
      const double t = (y + 0.5 - top) / (h - 2);
      const double tier = std::fmod(t * 3, 1.0);
      const double half = h * 0.34 * (0.35 + 0.65 * t) * (0.55 + 0.45 * tier);
      const double dx = x + 0.5 - cx;
      if (std::fabs(dx) > half) continue;
      Rgb p = shade(leaf, dx < 0 ? 12 : -12);
      if (std::fabs(dx) > half - 1 || tier > 0.93) p = shade(leaf, -34);
      c.set(x, y, col(p));
    }
}

void stump_at(C& c, double cx, double cy, double r) {
  soft_shadow(c, cx + 1.5, cy + 2, r + 1, r * 0.6, 80);
  c.rect(static_cast<int>(cx - r), static_cast<int>(cy), static_cast<int>(cx + r - 1),
         static_cast<int>(cy + r * 0.9), col({104, 70, 40}));
  c.disc(cx, cy, r, col({202, 164, 110}));
  c.ring(cx, cy, r, 0.9, col({120, 82, 46}));
  c.ring(cx, cy, r * 0.5, 0.7, col({170, 128, 80}));
}

// A felled log lying across, its cut end to the right.
void log_at(C& c, int x0, int y, int len) {
  c.rect(x0, y - 2, x0 + len, y + 2, col({112, 76, 44}));
  c.rect(x0, y - 2, x0 + len, y - 2, col({146, 104, 62}));
  c.rect(x0, y + 2, x0 + len, y + 2, col({84, 56, 32}));
  c.disc(x0 + len + 0.5, y + 0.5, 2.6, col({206, 168, 112}));
  c.ring(x0 + len + 0.5, y + 0.5, 2.6, 0.8, col({126, 86, 48}));
}

void axe_in(C& c, int x, int y) {
  c.line(x, y, x + 5, y - 6, col({150, 104, 58}));
  c.rect(x + 4, y - 8, x + 7, y - 6, col({176, 180, 188}));
  c.set(x + 7, y - 8, col({230, 232, 236}));
}

// The village's pennant on a pole, planted at (x, y).
void pennant(C& c, int x, int y) {
  c.rect(x, y - 13, x, y, col({92, 62, 36}));
  for (int k = 0; k < 6; ++k) c.rect(x + 1, y - 13 + k / 2, x + 1 + 6 - k, y - 13 + k / 2, col({200, 52, 44}));
  c.set(x + 1, y - 13, col({240, 200, 80}));
  c.rect(x - 1, y, x + 1, y, col({70, 50, 30}));
}

// Grey rock heaped into a mound, lit from the upper left, with `ore` lumps of
// rust-red ore showing in its face.
void rock_mound(C& c, double cx, double cy, double rx, double ry, int ore, int salt) {
  soft_shadow(c, cx + 3, cy + ry * 0.55, rx * 1.05, ry * 0.5, 100);
  each_in_ellipse(c, cx, cy, rx, ry, [&](int x, int y, double dx, double dy, double d) {
    if (d > 0.82 && noise(x, y, salt) % 4 == 0) return;
    // Facets: the rock breaks into slabs of slightly different light.
    const int facet = static_cast<int>(noise(x / 5, y / 4, salt + 1) % 3) * 9 - 9;
    Rgb p = shade({138, 134, 128}, static_cast<int>(-(dx + dy * 1.3) * 26) + facet + jitter(x, y, salt + 2, 4));
    if (d > 0.86) p = shade(p, -36);
    c.set(x, y, col(p));
  });
  for (int k = 0; k < ore; ++k) {
    const double a = (noise(k, 0, salt + 3) % 628) / 100.0;
    const double t = 0.15 + (noise(k, 1, salt + 3) % 55) / 100.0;
    const int x = static_cast<int>(cx + std::cos(a) * rx * t), y = static_cast<int>(cy + std::sin(a) * ry * t);
    c.rect(x, y, x + 2, y + 1, col({168, 78, 38}));
    c.set(x + 1, y + 2, col({130, 60, 30}));
    c.set(x, y, col({236, 150, 84}));
    if (k % 3 == 0) c.set(x + 2, y, col({252, 240, 210}));  // a glint
  }
}

void ore_pile(C& c, double cx, double cy, double r) {
  soft_shadow(c, cx + 1.5, cy + 1.5, r + 1, r * 0.6, 90);
  each_in_ellipse(c, cx, cy, r, r * 0.7, [&](int x, int y, double dx, double dy, double) {
    Rgb p = noise(x, y, 91) % 3 ? Rgb{170, 88, 42} : Rgb{110, 106, 104};
    c.set(x, y, col(shade(p, static_cast<int>(-(dx + dy) * 18))));
  });
}

void minecart(C& c, int x, int y, bool loaded) {
  c.line(x - 3, y + 3, x + 13, y + 3, col({90, 86, 84}));  // rail
  c.rect(x, y - 4, x + 9, y + 1, col({96, 92, 92}));
  c.frame(x, y - 4, x + 9, y + 1, col({56, 54, 56}));
  if (loaded) {
    c.disc(x + 3, y - 4, 2.2, col({176, 92, 44}));
    c.disc(x + 6.5, y - 4.5, 2.4, col({150, 80, 40}));
  }
  c.disc(x + 2, y + 2, 1.4, col({40, 40, 44}));
  c.disc(x + 8, y + 2, 1.4, col({40, 40, 44}));
}

// A timbered mine mouth with its foot at (cx, foot).
void mine_mouth(C& c, int cx, int foot, bool boarded) {
  for (int y = foot - 10; y <= foot; ++y)
    for (int x = cx - 6; x <= cx + 6; ++x) {
      const double dx = (x + 0.5 - cx) / 6.5, dy = (y + 0.5 - (foot - 3)) / 8;
      if (y > foot - 3 || dx * dx + dy * dy <= 1) c.set(x, y, col({22, 18, 16}));
    }
  const u32 beam = col({130, 90, 50}), dark = col({86, 58, 32});
  c.rect(cx - 7, foot - 10, cx - 6, foot, beam);
  c.rect(cx + 6, foot - 10, cx + 7, foot, beam);
  c.rect(cx - 8, foot - 12, cx + 8, foot - 11, beam);
  c.rect(cx - 8, foot - 11, cx + 8, foot - 11, dark);
  if (boarded) {
    c.line(cx - 6, foot - 8, cx + 6, foot - 2, beam);
    c.line(cx - 6, foot - 2, cx + 6, foot - 8, beam);
  }
}

// Wood: a grove left wild, or the logging camp that fells it tree by tree.
void paint_grove(C& c) {
  ground_patch(c, 24, 28, 23, 18, {66, 112, 48}, 701);
  fir(c, 11, 22, 18, {34, 96, 52});
  oak(c, 33, 20, 8, {60, 128, 48}, 702);
  fir(c, 40, 33, 16, {30, 90, 48});
  oak(c, 18, 37, 8.5, {70, 138, 52}, 703);
  fir(c, 27, 44, 15, {36, 100, 54});
  oak(c, 8, 45, 6, {78, 146, 58}, 704);
}

void paint_logging(C& c, int wear) {
  ground_patch(c, 24, 28, 22, 17, {170, 140, 92}, 711);
  // Sawdust and chips where the trees came down.
  for (int k = 0; k < 40 + wear * 25; ++k) {
    const int x = 6 + static_cast<int>(noise(k, wear, 712) % 36), y = 14 + static_cast<int>(noise(k, 9, 713) % 28);
    c.set(x, y, col({222, 196, 140}));
  }
  struct Spot {
    double x, y;
  };
  static const Spot spots[6] = {{11, 22}, {33, 20}, {40, 33}, {18, 37}, {27, 44}, {8, 45}};
  // The trees still standing, one bit a spot: each wear step fells more.
  static const int standing[4] = {0b101111, 0b000111, 0b000010, 0};
  for (int k = 0; k < 6; ++k) {
    const Spot& s = spots[k];
    if (standing[wear] & (1 << k)) {
      if (k % 2 == 0) fir(c, s.x, s.y, 16, {34, 96, 52});
      else oak(c, s.x, s.y, 7.5, {62, 130, 50}, 720 + k);
    } else {
      stump_at(c, s.x, s.y - 2, 2.6);
    }
  }
  // The log pile grows as the wood comes out.
  const int logs = 1 + wear;
  for (int k = 0; k < logs && k < 4; ++k) log_at(c, 18 + (k % 2) * 2, 30 - k * 4 + (k > 1 ? 1 : 0), 13 - k);
  if (wear < 3) axe_in(c, 28, 40);
  if (wear == 3) fir(c, 38, 46, 7, {70, 140, 64});  // a sapling coming up
  pennant(c, 4, 15);
}

void paint_ore_hill(C& c) {
  ground_patch(c, 24, 30, 22, 15, {132, 122, 100}, 731);
  rock_mound(c, 24, 25, 19, 15, 9, 732);
  rock_mound(c, 36, 36, 8, 6, 2, 733);
  rock_mound(c, 11, 38, 6, 4.5, 1, 734);
}

void paint_mine(C& c, int wear) {
  ground_patch(c, 24, 32, 22, 14, {150, 130, 100}, 741);
  // The hill is dug away: lower and narrower with every step.
  static const double rx[4] = {19, 16, 12.5, 8};
  static const double ry[4] = {15, 12.5, 9.5, 6};
  rock_mound(c, 24, 34 - ry[wear], rx[wear], ry[wear], 8 - wear * 2, 742);
  for (int k = 0; k < wear * 3; ++k)  // rubble from the workings
    c.disc(8 + noise(k, 1, 743) % 32, 38 + noise(k, 2, 743) % 8, 1.2, col({120, 116, 110}));
  mine_mouth(c, 24, 34, wear == 3);
  static const double pile[4] = {2.5, 3.5, 4.5, 5.5};
  ore_pile(c, 38, 41, pile[wear]);
  minecart(c, 6, 42, wear < 3);
  pennant(c, 42, 22);
}

// Fish: a shoal in open water, or the village's fishing spot on it.
void fish_shape(C& c, double cx, double cy, double len, bool right, u32 p) {
  const double dir = right ? 1 : -1;
  each_in_ellipse(c, cx, cy, len / 2, len / 5, [&](int x, int y, double, double, double) { c.over(x, y, p); });
  for (int k = 0; k < 3; ++k) {  // the tail fin
    const int tx = static_cast<int>(cx - dir * (len / 2 + k));
    for (int t = -k; t <= k; ++t) c.over(tx, static_cast<int>(cy) + t, p);
  }
}

void ring_at(C& c, double cx, double cy, double r, int alpha) {
  each_in_ellipse(c, cx, cy, r + 0.8, (r + 0.8) * 0.5, [&](int x, int y, double, double, double d) {
    if (d >= std::pow(r / (r + 0.8), 2) * 0.72) c.over(x, y, col(kFoam, alpha));
  });
}

void paint_shoal(C& c, bool a) {
  // The shoal darkens (A) or lightens (B) the water it swims in.
  each_in_ellipse(c, 16, 8, 15.5, 7.5, [&](int x, int y, double, double, double d) {
    const int alpha = static_cast<int>((1 - d) * 110);
    c.over(x, y, a ? C::rgba(16, 44, 96, alpha) : C::rgba(120, 200, 214, alpha));
  });
  if (a) {
    const u32 dark = C::rgba(10, 28, 58, 215);
    fish_shape(c, 7, 5, 9, true, dark);
    fish_shape(c, 15, 11, 10, true, dark);
    fish_shape(c, 23, 6, 9, true, dark);
    fish_shape(c, 27, 12, 7, true, dark);
    ring_at(c, 17, 4, 2.5, 200);
  } else {
    const u32 silver = C::rgba(222, 234, 242, 220);
    fish_shape(c, 9, 10, 9, false, silver);
    fish_shape(c, 17, 5, 8, false, silver);
    fish_shape(c, 24, 11, 10, false, silver);
    c.set(5, 9, col({30, 40, 60}));
    c.set(14, 4, col({30, 40, 60}));
    c.set(20, 10, col({30, 40, 60}));
    ring_at(c, 8, 4, 2.5, 200);
    ring_at(c, 27, 5, 1.8, 180);
  }
}

// Look A: a moored boat with its net out and ripples round the float. Look
// B: a weir of stakes with fish leaping in it. `f` is the picture of the cycle.
void paint_fishing(C& c, bool a, int f) {
  if (a) {
    ring_at(c, 25, 9, 1.5 + f * 1.4, 200 - f * 40);
    // The hull, bow to the right.
    for (int y = 6; y <= 11; ++y)
      for (int x = 2; x <= 19; ++x) {
        const double t = (y - 6) / 5.0;
        if (x < 2 + t * 2 || x > 19 - t * 3) continue;
        c.set(x, y, col(y == 6 ? Rgb{176, 124, 72} : (y >= 10 ? Rgb{92, 60, 34} : Rgb{138, 94, 52})));
      }
    c.rect(5, 7, 15, 8, col({86, 58, 32}));  // the seat and inside
    // The net trailing to a float that bobs.
    const int bob = (f == 1 || f == 2) ? 1 : 0;
    for (int x = 19; x <= 25; ++x)
      if ((x + f) % 2 == 0) c.set(x, 8 + (x - 19) / 4 + bob, col({220, 216, 196}));
    c.disc(25.5, 9.5 + bob, 1.4, col({232, 64, 48}));
    c.rect(9, 0, 9, 6, col({92, 62, 36}));  // mast with the pennant
    for (int k = 0; k < 3; ++k) c.rect(10, k, 13 - k, k, col({200, 52, 44}));
  } else {
    // A net hung in a ring of stakes: its mesh over the water inside.
    each_in_ellipse(c, 16, 9, 13, 5.5, [&](int x, int y, double, double, double d) {
      if (d > 0.78) c.over(x, y, C::rgba(224, 214, 184, 210));
      else if ((x + y) % 3 == 0 || (x - y + 30) % 3 == 0) c.over(x, y, C::rgba(224, 214, 184, 110));
    });
    for (int k = 0; k < 8; ++k) {
      const double ang = k * 0.7854;
      const int sx = static_cast<int>(15.5 + std::cos(ang) * 13), sy = static_cast<int>(9 + std::sin(ang) * 5.5);
      c.rect(sx, sy - 4, sx + 1, sy, col({116, 80, 46}));
      c.rect(sx, sy - 4, sx + 1, sy - 4, col({166, 120, 74}));
    }
    // A fish leaping across the weir, frame by frame.
    static const int jx[4] = {9, 14, 19, 24}, jy[4] = {9, 4, 4, 9};
    fish_shape(c, jx[f], jy[f], 6, true, col({206, 220, 232}));
    c.set(jx[f] + 2, jy[f] - 1, col({30, 30, 40}));
    if (f == 0 || f == 3) ring_at(c, jx[f], jy[f] + 2, 2.5, 170);
    c.rect(2, 0, 2, 7, col({92, 62, 36}));
    for (int k = 0; k < 3; ++k) c.rect(3, k, 6 - k, k, col({200, 52, 44}));
  }
}

// Tiles of the deposits: the block's picture, cut to the tile asked for.
void paint_deposit_tile(C& c, int i) {
  if (i >= 72 && i <= 81) {
    const bool a = i <= 73;
    C pic(32, 16);
    paint_shoal(pic, a);
    const int off = (i - (a ? 72 : 80)) * 16;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) c.set(x, y, pic.get(x + off, y));
    return;
  }
  const bool iron = i >= 136;
  const int k = i - (iron ? 136 : 108), col_ = k % 8, row = k / 8;
  if (col_ > 2 || row > 2) return;
  C pic(48, 48);
  if (iron) paint_ore_hill(pic);
  else paint_grove(pic);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.set(x, y, pic.get(x + col_ * 16, y + row * 16));
}

// spr_risorsa: 0-3 logging camp by wear, 4-7 mine by wear, 8-11 and 12-15 the
// fishing spot's two looks, four pictures each.
void paint_risorsa(C& c, int f) {
  c.fill(0);
  if (f < 4) return paint_logging(c, f);
  if (f < 8) return paint_mine(c, f - 4);
  C pic(32, 16);
  paint_fishing(pic, f < 12, f % 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) c.set(x, y, pic.get(x, y));
}

// Deposits 72-81 and 108-154; river decoration on plain river 232-248, on a
// bank 216-228.
void paint_risorse_tile(C& c, int i) {
  if ((i >= 72 && i <= 81) || (i >= 108 && i <= 154)) return paint_deposit_tile(c, i);
  switch (i) {
    case 216: reeds(c, 216, 3, 9); break;
    case 220:  // cattails
      for (int x = 5; x <= 11; x += 3) {
        c.line(x, 14, x, 4, col({96, 136, 56}));
        c.rect(x, 4, x + 1, 7, col({104, 64, 32}));
      }
      break;
    case 224:  // a bank stone
      stone(c, 8, 9, 4, 3, {136, 134, 128});
      break;
    case 228:  // a stranded branch
      c.line(2, 12, 13, 6, col({110, 78, 44}));
      c.line(2, 13, 13, 7, col({90, 62, 36}));
      c.line(8, 9, 10, 4, col({110, 78, 44}));
      break;
    case 232:  // ripples
      for (int k = 0; k < 3; ++k) {
        int x = 3 + k * 4, y = 4 + (k * 5) % 9;
        c.line(x, y, x + 3, y, col(kFoam, 170));
      }
      break;
    case 236:  // stones in the stream
      stone(c, 5, 6, 2.2, 1.8, {126, 128, 126});
      stone(c, 11, 11, 2.6, 2, {116, 118, 118});
      c.line(3, 8, 7, 8, col(kFoam, 150));
      c.line(9, 13, 13, 13, col(kFoam, 150));
      break;
    case 240:  // floating leaves
      c.disc(5, 6, 1.3, col({200, 150, 50}));
      c.disc(10, 10, 1.3, col({110, 160, 60}));
      c.disc(7, 12, 1.1, col({180, 90, 40}));
      break;
    case 244: lily_pad(c, 8, 8, 3, {74, 152, 62}); break;
    case 248:  // a boulder with white water
      c.ring(8, 8.5, 5.5, 1.4, col(kFoam, 200));
      stone(c, 8, 8.5, 4.2, 3.4, {108, 110, 112});
      break;
    default: break;
  }
}

const TilesetInfo kWorld{"ts_world", 20, kWorldTileCount, paint_world_tile};
const TilesetInfo kWorldDeco{"ts_world_deco", 20, kWorldDecoTileCount, paint_deco_tile};
const TilesetInfo kWorldRisorse{"ts_world_risorse", 20, kWorldRisorseTileCount, paint_risorse_tile};

const SpriteInfo kSprites[] = {
    {"spr_risorsa", 48, 48, 0, 0, 16, paint_risorsa},
};

}  // namespace

const SpriteInfo* world_sprite(int id) {
  int k = id - world_sprite_first;
  if (k < 0 || k >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[k];
}

const TilesetInfo* world_tileset(int id) {
  switch (id) {
    case ts_world: return &kWorld;
    case ts_world_deco: return &kWorldDeco;
    case ts_world_risorse: return &kWorldRisorse;
    default: return nullptr;
  }
}

}  // namespace hm::assets
