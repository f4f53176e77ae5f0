#pragma once
// Path grids: W x H cells of 16 pixels from an origin. Blocking a cell outside
// the grid does nothing; a cell outside the grid counts as blocked.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/path.h"

namespace hm {

class PathGrid {
 public:
  PathGrid(double left, double top, int w, int h, int cell = 16);
  ~PathGrid();
  PathGrid(const PathGrid&) = delete;
  PathGrid& operator=(const PathGrid&) = delete;

  double left() const { return left_; }
  double top() const { return top_; }
  int width() const { return w_; }
  int height() const { return h_; }
  int cell() const { return cell_; }

  // The cell holding a room pixel; far-off or non-finite pixels give a cell
  // well outside the grid.
  int cell_x(double px) const;
  int cell_y(double py) const;
  bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < w_ && cy < h_; }
  bool blocked(int cx, int cy) const { return !inside(cx, cy) || free_[pad(cx, cy)] == 0; }
  bool blocked_at(double px, double py) const { return blocked(cell_x(px), cell_y(py)); }

  void block(int cx, int cy, bool b = true);
  void block_at(double px, double py, bool b = true) { block(cell_x(px), cell_y(py), b); }
  void clear();

  // Plans from (sx, sy) to (tx, ty): a shortest chain of cells over 8
  // neighbours with octile costs, a diagonal step only between two free cells
  // (no corner cutting), ties broken in a fixed order. The path runs from the
  // start through the centres of the cells between to the exact target. False
  // when there is none, at once when the two lie in different areas; a blocked
  // or off-grid target has none. A start on a blocked or off-grid cell is
  // walked straight to the nearest free cell that joins the target. Allocates
  // nothing once `out` has held a path as long.
  bool plan(double sx, double sy, double tx, double ty, Path& out);
  // Whether plan() would find a path, without planning one.
  bool reachable(double sx, double sy, double tx, double ty);

  // The connected area a cell belongs to: cells with the same label are joined
  // by free steps, 0 for a blocked or off-grid cell. Only equality means
  // anything: an edit that splits or joins areas gives new numbers.
  int region(int cx, int cy);

  std::uint64_t hash() const;

 private:
  struct Planner;
  // Cells are kept with a ring of blocked cells around them, so the planner's
  // inner loops need no bounds checks. Coordinates below are in that frame.
  int pad(int cx, int cy) const { return (cy + 1) * pw_ + cx + 1; }
  void set_free(int px, int py, bool f);
  void relabel();
  void ensure_labels() {
    if (dirty_) relabel();
    budget_ = repair_budget();
  }
  bool may_split(int i) const;
  // Mend the labels after one edit at padded cell i, visiting only what the
  // edit touches; false when that outgrew the budget (the grid is then left
  // to relabel whole).
  bool mend_split(int i);
  bool mend_join(int i);
  std::int32_t fresh_label();
  long long repair_budget() const { return static_cast<long long>(w_) * h_ / 8 + 64; }
  // Resolves the planning start: the start's own cell when it is free, else
  // the nearest free cell labelled `want`. -1 when there is none.
  int start_cell(double sx, double sy, int want, bool& moved);
  int nearest_free(double sx, double sy, int want) const;
  bool search(int start, int goal);
  int scan_row(int px, int py, int dx) const;
  int scan_col(int px, int py, int dy) const;
  int jump_diagonal(int px, int py, int dx, int dy) const;

  double left_, top_;
  int w_, h_, cell_;
  int pw_, ph_;                     // padded size
  std::vector<std::uint8_t> free_;  // 1 free, 0 blocked or border
  // The same as bits along each row and each column (with a zero word before
  // and after), so a scan looks at 64 cells at a time.
  int rw_, cw_;
  std::vector<std::uint64_t> rows_, cols_;
  std::vector<std::int32_t> label_;
  std::int32_t next_label_ = 1;
  bool dirty_ = false;
  // Cells the mending may still visit before the next query; past it, one
  // whole relabel costs less. Many edits between two queries (a grid being
  // drawn) spend it soon and leave the rest to that relabel.
  long long budget_ = 0;
  // The mending's fills: which fill reached a cell in which round of mending.
  std::vector<std::uint32_t> seen_;
  std::uint32_t round_ = 0;
  std::vector<std::int32_t> fill_[4];
  int goal_x_ = -1, goal_y_ = -1;  // of the search under way
  std::unique_ptr<Planner> planner_;
};

// Grids are owned by the runtime and held by the game as numeric handles, so a
// field can name one and a room teardown frees them all.
class PathGrids {
 public:
  int create(const std::string& name, double left, double top, int w, int h, int cell = 16);
  void destroy(int handle);
  PathGrid* get(double handle);
  const std::string& name(int handle) const;
  void clear() { grids_.clear(); }

  struct Entry {
    int handle;
    std::string name;
    std::unique_ptr<PathGrid> grid;
  };
  const std::vector<Entry>& all() const { return grids_; }

 private:
  std::vector<Entry> grids_;
  int next_ = 1;
};

}  // namespace hm
