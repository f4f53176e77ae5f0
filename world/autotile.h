#pragma once
// Edge autotiling: the one rule set that turns an area painted with a plain
// tile into an outlined area (edges, outer and inner corners, tips). Shores,
// river banks and dungeon walls all use it; each use picks a base tile, the
// open value and a few switches (`Rules`).
//
// The rules read tiles that earlier cells have already rewritten, so the cell
// order is part of the result: run them through `interleaved_sweep` (the world
// layers) or call `first_pass` / `second_pass` cell by cell in the order the
// use needs (dungeon walls: every first pass, then every second pass).
//
// Tiles are named by their offset from the base: the tile n + 1 is plain, the
// rules write n + 2 to n + 19 (see `Offset`), plus the cell's variant offset.

#include <cstddef>
#include <vector>

namespace hm {

class TileLayer;

namespace autotile {

// What a rule writes, as an offset from the base.
enum Offset : int {
  kPlain = 1,
  kRight = 2,          // open to the right
  kTop = 3,            // open above
  kTopRight = 4,       // outer corners
  kLeft = 5,
  kInnerUpLeft = 6,    // inner corners: the one diagonal that is open
  kTopLeft = 7,
  kTipDown = 8,        // tip of a strip that continues downward
  kBottom = 9,
  kBottomRight = 10,
  kInnerUpRight = 11,
  kTipLeft = 12,       // ... continues to the left
  kBottomLeft = 13,
  kTipUp = 14,         // ... continues upward
  kTipRight = 15,      // ... continues to the right
  kInnerDownLeft = 16,
  kInnerDownRight = 17,
  kJoinA = 18,         // diagonal joins of two areas that share a corner cell
  kJoinB = 19,
};

inline constexpr int kVariant = 24;  // offset of a variant tile

struct Rules {
  int base = 0;   // n: the plain tile is n + 1
  int open = 0;   // the tile that stands for outside the area
  // The second pass's own-cell fix-ups (shores and walls; river banks have none).
  bool fixups = true;
  // What the two corner-join fix-ups write: shores 19 / 18, walls 12 / 8.
  int join_right_down = kJoinB;  // cell 6, right 9, down 2
  int join_right_up = kJoinA;    // cell 16, right 3, up 2
  // The fix-ups also accept variant tiles (n + t + 24).
  bool fixups_match_variants = false;
  // River banks: inner corner "open up-left" also fires from the cell offset 23.
  bool inner_corner_from_23 = false;
};

// A rectangle of tile cells that the rules read and write, held densely with a
// margin of one cell on every side so that a cell's neighbours are always
// there. Cells are addressed in the layer's own cell coordinates.
class Patch {
 public:
  // An empty window whose margin reads `margin`. A margin value other than the
  // open value and the plain tile makes an area run on past the window's edge.
  Patch(int left, int top, int width, int height, int margin);
  // A copy of a layer's window and margin.
  static Patch from_layer(const TileLayer& layer, int left, int top, int width, int height);

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return w_; }
  int height() const { return h_; }
  bool inside(int cx, int cy) const {
    return cx >= left_ && cy >= top_ && cx < left_ + w_ && cy < top_ + h_;
  }

  // Window and margin; anything further out reads the margin value.
  int get(int cx, int cy) const {
    int lx = cx - left_ + 1, ly = cy - top_ + 1;
    if (lx < 0 || ly < 0 || lx >= w_ + 2 || ly >= h_ + 2) return margin_;
    return cells_[at(lx, ly)];
  }
  // Writes outside the window and margin are dropped; so are writes into a
  // fixed margin (one made by the first constructor).
  void set(int cx, int cy, int tile) {
    int lx = cx - left_ + 1, ly = cy - top_ + 1;
    if (lx < 0 || ly < 0 || lx >= w_ + 2 || ly >= h_ + 2) return;
    if (fixed_margin_ && !inside(cx, cy)) return;
    cells_[at(lx, ly)] = tile;
  }

  // Writes the window (and a margin copied from a layer) back to the layer.
  // With `clear_zeros` false, cells that read 0 here are left as the layer
  // has them (for a layer that was just cleared).
  void to_layer(TileLayer& layer, bool clear_zeros = true) const;

 private:
  // Column by column: the sweeps run down each column in turn.
  std::size_t at(int lx, int ly) const { return static_cast<std::size_t>(lx) * (h_ + 2) + ly; }
  int left_, top_, w_, h_;
  int margin_;
  bool fixed_margin_;
  std::vector<int> cells_;
};

// The first pass on one cell: when it holds the plain tile, the first of the
// twelve edge rules that holds writes its tile. Returns that rule's number
// (1 to 12), or 0 when none fired or the cell is not plain.
int first_pass(const Rules& r, Patch& p, int cx, int cy, int variant = 0);

// The second pass on one cell: the inner corners written into its left or
// right neighbour, then (with `r.fixups`) the fix-ups of the cell itself.
void second_pass(const Rules& r, Patch& p, int cx, int cy, int variant = 0);

// The interleaved sweep over the whole window: for a, b from -1, first the
// first pass of (a + 1, b + 1) unless it lies in the last column or row, then
// the second pass of (a, b), then `after(cx, cy, tile_at_start)` on that cell,
// where tile_at_start is the cell's tile as the second pass found it.
template <class After>
void interleaved_sweep(const Rules& r, Patch& p, After after) {
  const int x0 = p.left(), y0 = p.top(), w = p.width(), h = p.height();
  const int plain = r.base + kPlain;
  for (int a = -1; a < w; ++a)
    for (int b = -1; b < h; ++b) {
      // Most cells are plain inside or open outside: test for them here.
      if (a + 1 <= w - 2 && b + 1 <= h - 2 && p.get(x0 + a + 1, y0 + b + 1) == plain)
        first_pass(r, p, x0 + a + 1, y0 + b + 1);
      if (a >= 0 && b >= 0) {
        const int start = p.get(x0 + a, y0 + b);
        if (start - r.base >= kRight && start - r.base <= 23 + kVariant) second_pass(r, p, x0 + a, y0 + b);
        after(x0 + a, y0 + b, start);
      }
    }
}

inline void interleaved_sweep(const Rules& r, Patch& p) {
  interleaved_sweep(r, p, [](int, int, int) {});
}

// Every first pass, then every second pass, x outer and y inner, no variants.
void sequential_passes(const Rules& r, Patch& p);

}  // namespace autotile
}  // namespace hm
