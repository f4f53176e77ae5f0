#pragma once
// Terrain classes of the world map's cells, from the height field.

namespace hm::terrain {

enum Class : int { kWater = 0, kLowLand = 1, kShoreBand = 2, kHighLand = 3 };

// Water is the middle band of heights: above `raduralevel` is high land, and
// below the water a band `beachsize` deep is shore before the low land.
inline int classify(double h, double waterlevel, double raduralevel, double beachsize) {
  if (h > raduralevel) return kHighLand;
  if (h > waterlevel) return kWater;
  if (h > waterlevel - beachsize) return kShoreBand;
  return kLowLand;
}

inline bool is_site_land(int c) { return c == kLowLand || c == kHighLand; }

}  // namespace hm::terrain
