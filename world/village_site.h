#pragma once
// The village's site on the world map and the world's decoration, and the
// village's footprint on the map that clearance tests keep away from.

namespace hm {

class map;

namespace village_site {

// The one range of candidate cells (both axes): the village's interior window,
// 512 px to each side of its position, stays inside the world.
inline constexpr int kMargin = 32;
// Random draws the site search makes before it falls back to a scan.
inline constexpr int kSiteTries = 10000;

// Is cell (i, j) a site: low or high land, no water at the corners, edge
// midpoints and centre of the 5 x 5 cells around it, no river on the 3 x 3.
bool site_ok(const map& m, int i, int j);

// When the draws find no site: the acceptable cell nearest the world's centre,
// else the dry low or high land cell nearest it, else the centre itself.
void fallback_site(const map& m, int& i, int& j);

// The village's picture on the world map: about 64 x 64 px centred on its
// position. False when the map names no live village.
struct Box {
  double left, top, right, bottom;
};
bool village_box(const map& m, Box& out);
// Does a circle touch the village's picture? Never when there is no village.
bool near_village(const map& m, double x, double y, double radius);

}  // namespace village_site
}  // namespace hm
