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
  for (int ly = 0; ly < h_ + 2; ++ly)
    for (int lx = 0; lx < w_ + 2; ++lx)
      if (lx == 0 || ly == 0 || lx == w_ + 1 || ly == h_ + 1)
        cells_[static_cast<std::size_t>(ly) * (w_ + 2) + lx] = margin;
}

Patch Patch::from_layer(const TileLayer& layer, int left, int top, int width, int height) {
  Patch p(left, top, width, height, 0);
  p.fixed_margin_ = false;
  for (int ly = 0; ly < height + 2; ++ly)
    for (int lx = 0; lx < width + 2; ++lx)
      p.cells_[static_cast<std::size_t>(ly) * (width + 2) + lx] =
          layer.get_cell(left + lx - 1, top + ly - 1);
  return p;
}

void Patch::to_layer(TileLayer& layer) const {
  int m = fixed_margin_ ? 0 : 1;
  for (int ly = 1 - m; ly < h_ + 1 + m; ++ly)
    for (int lx = 1 - m; lx < w_ + 1 + m; ++lx) {
      int t = cells_[static_cast<std::size_t>(ly) * (w_ + 2) + lx];
      int cx = left_ + lx - 1, cy = top_ + ly - 1;
      if (t != 0 || layer.get_cell(cx, cy) != 0) layer.set_cell(cx, cy, t);
    }
}

int first_pass(const Rules& r, Patch& p, int cx, int cy, int variant) {
  const int plain = r.base + kPlain;
  if (p.get(cx, cy) != plain) return 0;
  // Every rule tests the neighbours as they were when the cell was reached.
  const int L = p.get(cx - 1, cy), R = p.get(cx + 1, cy);
  const int U = p.get(cx, cy - 1), D = p.get(cx, cy + 1);
  const int O = r.open;
  auto set = [](int t) { return t != 0; };
  struct Rule {
    bool holds;
    int writes;
  };
  const Rule rules[12] = {
      {set(L) && R == O && U == O && set(D), kTopRight},
      {L == O && set(R) && U == O && set(D), kTopLeft},
      {set(L) && R == O && set(U) && D == O, kBottomRight},
      {L == O && set(R) && set(U) && D == O, kBottomLeft},
      {set(L) && set(R) && U == O && set(D), kTop},
      {set(L) && set(R) && set(U) && D == O, kBottom},
      {set(L) && R == O && set(U) && set(D), kRight},
      {L == O && set(R) && set(U) && set(D), kLeft},
      {L == O && R == O && U == O && D == plain, kTipDown},
      {L == O && R == O && U == plain && D == O, kTipUp},
      {L == plain && R == O && U == O && D == O, kTipLeft},
      {L == O && R == plain && U == O && D == O, kTipRight},
  };
  for (int i = 0; i < 12; ++i)
    if (rules[i].holds) {
      p.set(cx, cy, r.base + rules[i].writes + variant);
      return i + 1;
    }
  return 0;
}

void second_pass(const Rules& r, Patch& p, int cx, int cy, int variant) {
  const int n = r.base;
  const int C = p.get(cx, cy);
  const int L = p.get(cx - 1, cy), R = p.get(cx + 1, cy);
  const int U = p.get(cx, cy - 1), D = p.get(cx, cy + 1);

  // Inner corners: a tested offset also matches its variant tile.
  auto is = [n](int tile, int off) { return tile == n + off || tile == n + off + kVariant; };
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
  for (int x = 0; x < p.width(); ++x)
    for (int y = 0; y < p.height(); ++y) second_pass(r, p, x0 + x, y0 + y);
}

}  // namespace hm::autotile
