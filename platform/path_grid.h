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

  int cell_x(double px) const;
  int cell_y(double py) const;
  bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < w_ && cy < h_; }
  bool blocked(int cx, int cy) const { return !inside(cx, cy) || blocked_[cy * w_ + cx] != 0; }
  bool blocked_at(double px, double py) const { return blocked(cell_x(px), cell_y(py)); }

  void block(int cx, int cy, bool b = true);
  void block_at(double px, double py, bool b = true) { block(cell_x(px), cell_y(py), b); }
  void clear();

  // Plans from (sx, sy) to (tx, ty): A* over 8 neighbours, octile distances,
  // no corner cutting, a fixed tie order. The path runs from the start through
  // the centres of the cells between to the exact target. False when no path.
  bool plan(double sx, double sy, double tx, double ty, Path& out);

  std::uint64_t hash() const;

 private:
  struct Planner;
  double left_, top_;
  int w_, h_, cell_;
  std::vector<std::uint8_t> blocked_;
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
