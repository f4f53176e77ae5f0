#pragma once
// What the world map's art files share: colours, the palette, and the
// painters the tables name.

#include <algorithm>
#include <cstdint>

#include "assets/art.h"

namespace hm::assets::world_paint {

using C = Canvas;
using u32 = std::uint32_t;

// The world's colour maths clamps only when a colour becomes a pixel.
inline Rgb shade(Rgb c, int d) { return {c.r + d, c.g + d, c.b + d}; }
inline Rgb mix(Rgb a, Rgb b, double t) {
  return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
          static_cast<int>(a.b + (b.b - a.b) * t)};
}

inline constexpr Rgb kGrass{92, 150, 64};
inline constexpr Rgb kSea{42, 96, 168};
inline constexpr Rgb kShallow{78, 150, 198};
inline constexpr Rgb kFoam{232, 242, 244};
inline constexpr Rgb kSand{228, 206, 150};
inline constexpr Rgb kWetSand{196, 172, 118};
inline constexpr Rgb kRiver{72, 150, 208};
inline constexpr Rgb kRiverEdge{120, 184, 222};
inline constexpr Rgb kMud{112, 88, 52};

// world_ground_art.cpp
void paint_world_tile(C& c, int i);

// world_deco_art.cpp
void shadow(C& c, double cx, double cy, double rx, double ry);
void stone(C& c, double cx, double cy, double rx, double ry, Rgb base);
void lily_pad(C& c, double cx, double cy, double r, Rgb leaf);
void reeds(C& c, int salt, int x0, int x1);
void paint_deco_tile(C& c, int i);

}  // namespace hm::assets::world_paint
