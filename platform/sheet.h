#pragma once
// Where a sprite's pictures go in the textures that hold them. Many phone
// GPUs take no texture wider or taller than 4096 pixels (some 8192), so the
// pictures are laid in rows of sheets of at most that size, as many sheets as
// they need.

#include <vector>

namespace hm {

constexpr int kMaxTextureSide = 4096;

struct SheetPlace {
  int sheet, x, y;
};

struct SheetPlan {
  int frame_w = 0, frame_h = 0;
  int columns = 1;   // pictures across a sheet
  int per_sheet = 1;  // pictures in a full sheet
  struct Size {
    int w, h;
  };
  std::vector<Size> sheets;
  SheetPlace place(int frame) const;
};

// The plan for `frames` pictures of w x h (at least one sheet, one picture).
// A picture larger than max_side keeps a sheet of its own size.
SheetPlan plan_sheets(int w, int h, int frames, int max_side = kMaxTextureSide);

}  // namespace hm
