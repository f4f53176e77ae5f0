#pragma once
// A dungeon's plan from its seed: a start room at the centre and further rooms,
// each behind a door and a one-cell corridor, walled around. The interior build
// turns the plan into tiles; the plan itself is never saved, since the same
// seed always gives it back.

#include <cstdint>
#include <vector>

#include "platform/rng.h"

namespace hm {

// Cell codes of the plan.
inline constexpr int FLOOR = 1;
inline constexpr int WALL = 0;
inline constexpr int VOID = -7;
inline constexpr int DOOR = -8;
inline constexpr int CORRIDOR = -9;

// The layout grid, indexed by column and then row; rows grow downward.
class DungeonGrid {
 public:
  explicit DungeonGrid(int cellsize = 64) { reset(cellsize); }
  void reset(int cellsize);  // every cell VOID

  int size() const { return size_; }
  bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < size_ && row < size_; }
  // Cells off the grid read as WALL: a room reaching past the edge is refused.
  int at(int col, int row) const { return inside(col, row) ? cells_[index(col, row)] : WALL; }
  // Writes off the grid are dropped.
  void set(int col, int row, int code) {
    if (inside(col, row)) cells_[index(col, row)] = code;
  }
  int count(int code) const;
  // FNV-1a over the codes, column by column: pins a plan in tests.
  std::uint64_t hash() const;

 private:
  int index(int col, int row) const { return col * size_ + row; }
  int size_ = 0;
  std::vector<int> cells_;
};

// Passes and draws allowed before the generator gives up.
inline constexpr long long kDungeonTcount = 100000;

struct DungeonLayoutResult {
  bool gave_up = false;  // the caller's DESTROY: the site is to be removed
  long long count1 = 0;  // passes
  long long count2 = 0;  // draws of a door from the plan
  long long count3 = 0;  // draws of a corridor cell
  int current_rooms = 0;
};

// Seeds `rng` with `seed_dungeon` and makes the plan in `grid` (remade at
// `cellsize`). On a give-up the plan made so far is left as it stands and must
// not be used; the caller removes its site. `tcount` is the give-up bound (the
// game's is kDungeonTcount).
DungeonLayoutResult generate_dungeon(Random& rng, std::uint32_t seed_dungeon, int hallwaysize, DungeonGrid& grid,
                                     int cellsize = 64, int rooms = 8, int room_size_max = 7, int room_size_min = 3,
                                     long long tcount = kDungeonTcount);

}  // namespace hm
