/*
 * Lays equal-sized pictures out row by row on as many sheets as they need, and finds a picture's
 * sheet and corner from its number.
 */
#include "platform/sheet.h"

#include <algorithm>

namespace hm {

SheetPlace SheetPlan::place(int frame) const {
  const int sheet = frame / per_sheet, k = frame % per_sheet;
  return {sheet, (k % columns) * frame_w, (k / columns) * frame_h};
}

SheetPlan plan_sheets(int w, int h, int frames, int max_side) {
  SheetPlan p;
  p.frame_w = std::max(w, 1);
  p.frame_h = std::max(h, 1);
  frames = std::max(frames, 1);
  p.columns = std::clamp(max_side / p.frame_w, 1, frames);
  const int rows = std::max(max_side / p.frame_h, 1);
  p.per_sheet = p.columns * rows;
  for (int first = 0; first < frames; first += p.per_sheet) {
    const int n = std::min(p.per_sheet, frames - first);
    const int across = std::min(n, p.columns);
    // Rows round up: ten 1000 x 1000 pictures at a limit of 4096 go four across, giving one sheet
    // of 4000 x 3000.
    p.sheets.push_back({across * p.frame_w, (n + p.columns - 1) / p.columns * p.frame_h});
  }
  return p;
}

}  // namespace hm
