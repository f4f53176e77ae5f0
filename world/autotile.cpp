/*
 * Outlines an area of plain tiles by rewriting cells according to their four neighbours. A Patch
 * holds the cells, either blank with a fixed margin or copied from a layer, and to_layer puts the
 * result back. first_pass turns plain cells into edges, outer corners and tips; second_pass reads
 * those to place inner corners and adjust edges that meet. Both write in place, so the visiting
 * order shapes the outcome.
 */
#include "world/autotile.h"

#include "platform/tiles.h"

namespace hm::autotile {

Patch::Patch(int left, int top, int width, int height, int margin)
    : left_(left),
      top_(top),
      w_(width),
      h_(height),
      margin_(margin),
      fixed_margin_(true),
      cells_(static_cast<std::size_t>(width + 2) * (height + 2), 0) {
  if (margin == 0 || cells_.empty()) return;  // the cells start at 0
  // The side columns include the four corners, so the rows below need only 1 to w_.
  for (int ly = 0; ly < h_ + 2; ++ly) {
    cells_[at(0, ly)] = margin;
    cells_[at(w_ + 1, ly)] = margin;
  }
  for (int lx = 1; lx <= w_; ++lx) {
    cells_[at(lx, 0)] = margin;
    cells_[at(lx, h_ + 1)] = margin;
  }
}

Patch Patch::from_layer(const TileLayer& layer, int left, int top, int width, int height) {
  Patch p(left, top, width, height, 0);
  // Opens the margin to set and to_layer, so an inner corner that falls just outside the window is
  // kept.
  p.fixed_margin_ = false;
  for (int lx = 0; lx < width + 2; ++lx)
    for (int ly = 0; ly < height + 2; ++ly)
      p.cells_[p.at(lx, ly)] = layer.get_cell(left + lx - 1, top + ly - 1);
  return p;
}

void Patch::to_layer(TileLayer& layer, bool clear_zeros) const {
  int m = fixed_margin_ ? 0 : 1;
  for (int lx = 1 - m; lx < w_ + 1 + m; ++lx)
    for (int ly = 1 - m; ly < h_ + 1 + m; ++ly) {
      int t = cells_[at(lx, ly)];
      int cx = left_ + lx - 1, cy = top_ + ly - 1;
      if (t != 0 || (clear_zeros && layer.get_cell(cx, cy) != 0)) layer.set_cell(cx, cy, t);
    }
}

int first_pass(const Rules& r, Patch& p, int cx, int cy, int variant) {
  const int plain = r.base + kPlain;
  if (p.get(cx, cy) != plain) return 0;
  // Every rule tests the neighbours as they were when the cell was reached.
  const int L = p.get(cx - 1, cy), R = p.get(cx + 1, cy);
  const int U = p.get(cx, cy - 1), D = p.get(cx, cy + 1);
  const int O = r.open;
  // Non-zero is enough here, so neighbours already turned into edges still count as filled. If
  // open is itself non-zero, an open side passes too, and the rule order lets corners win over
  // straight edges.
  const bool l = L != 0, r_ = R != 0, u = U != 0, d = D != 0;
  int off = 0, rule = 0;
  // With base 100 and open 0, a 101 that has filled cells left and below and 0 right and above
  // becomes 104.
  if (l && R == O && U == O && d) off = kTopRight, rule = 1;
  else if (L == O && r_ && U == O && d) off = kTopLeft, rule = 2;
  else if (l && R == O && u && D == O) off = kBottomRight, rule = 3;
  else if (L == O && r_ && u && D == O) off = kBottomLeft, rule = 4;
  else if (l && r_ && U == O && d) off = kTop, rule = 5;
  else if (l && r_ && u && D == O) off = kBottom, rule = 6;
  else if (l && R == O && u && d) off = kRight, rule = 7;
  else if (L == O && r_ && u && d) off = kLeft, rule = 8;
  else if (L == O && R == O && U == O && D == plain) off = kTipDown, rule = 9;
  else if (L == O && R == O && U == plain && D == O) off = kTipUp, rule = 10;
  else if (L == plain && R == O && U == O && D == O) off = kTipLeft, rule = 11;
  else if (L == O && R == plain && U == O && D == O) off = kTipRight, rule = 12;
  if (rule) p.set(cx, cy, r.base + off + variant);
  return rule;
}

void second_pass(const Rules& r, Patch& p, int cx, int cy, int variant) {
  const int n = r.base;
  const int C = p.get(cx, cy);
  // Only edge, corner and tip tiles (or their variants) take part below.
  if (C - n < kRight || C - n > 23 + kVariant) return;
  const int L = p.get(cx - 1, cy), R = p.get(cx + 1, cy);
  const int U = p.get(cx, cy - 1), D = p.get(cx, cy + 1);

  // Inner corners: a tested offset also matches its variant tile.
  auto is = [n](int tile, int off) { return tile == n + off || tile == n + off + kVariant; };
  // The outline turns down at a bottom edge's plain right neighbour: with base 100, C 109 and R
  // 101, the right cell becomes 116.
  if ((is(C, kBottom) || is(C, kBottomLeft)) && is(R, kPlain))
    p.set(cx + 1, cy, n + kInnerDownLeft + variant);
  if ((is(C, kBottom) || is(C, kBottomRight)) && is(L, kPlain))
    p.set(cx - 1, cy, n + kInnerDownRight + variant);
  if ((is(C, kTop) || is(C, kTopLeft) || (r.inner_corner_from_23 && is(C, 23))) && is(R, kPlain))
    p.set(cx + 1, cy, n + kInnerUpLeft + variant);
  if ((is(C, kTop) || is(C, kTopRight)) && is(L, kPlain))
    p.set(cx - 1, cy, n + kInnerUpRight + variant);

  if (!r.fixups) return;
  auto fm = [&r, n](int tile, int off) {
    return tile == n + off || (r.fixups_match_variants && tile == n + off + kVariant);
  };
  // The first match wins, and 0 means none. With base 100, a right edge 102 whose left neighbour
  // is a top edge 103 becomes corner 104.
  int to = 0;
  if (fm(C, kRight) && fm(L, kTop)) to = kTopRight;
  else if (fm(C, kRight) && fm(L, kBottom)) to = kBottomRight;
  else if (fm(C, kLeft) && fm(R, kBottom)) to = kBottomLeft;
  else if (fm(C, kLeft) && fm(R, kTop)) to = kTopLeft;
  else if (fm(C, kBottom) && fm(U, kLeft)) to = kBottomLeft;
  else if (fm(C, kBottom) && fm(U, kRight)) to = kBottomRight;
  else if (fm(C, kTop) && fm(D, kRight)) to = kTopRight;
  else if (fm(C, kTop) && fm(D, kLeft)) to = kTopLeft;
  else if (fm(C, kInnerUpLeft) && fm(R, kBottom) && fm(D, kRight)) to = r.join_right_down;
  else if (fm(C, kInnerDownLeft) && fm(R, kTop) && fm(U, kRight)) to = r.join_right_up;
  if (to != 0) p.set(cx, cy, n + to + variant);
}

void sequential_passes(const Rules& r, Patch& p) {
  const int x0 = p.left(), y0 = p.top();
  for (int x = 0; x < p.width(); ++x)
    for (int y = 0; y < p.height(); ++y) first_pass(r, p, x0 + x, y0 + y);
  // Starts only after every first pass, since second_pass looks right and down at edges that must
  // already exist. An inner corner written to the right is visited one column later, where the
  // join fix-ups can pick it up.
  for (int x = 0; x < p.width(); ++x)
    for (int y = 0; y < p.height(); ++y) second_pass(r, p, x0 + x, y0 + y);
}

}  // namespace hm::autotile
