/*
 * Carves a plan of rooms and corridors into a square grid, the same plan for the same seed and
 * settings. generate_dungeon lays a start room, then drives a Plan through its phases: a door, a
 * corridor, a second door and a room, where each method sets the phase to run next, an earlier one
 * if its spot is taken. The order of the random draws is part of the result, so adding or moving
 * one changes the plan a seed gives.
 */
#include "world/dungeon_layout.h"

#include <algorithm>

namespace hm {

void DungeonGrid::reset(int cellsize) {
  size_ = std::max(cellsize, 0);
  cells_.assign(static_cast<std::size_t>(size_) * size_, VOID);
}

int DungeonGrid::count(int code) const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), code)); }

// Takes each cell's four bytes from the lowest up, xor before multiply in the manner of FNV-1a, so
// the result depends on cell order but not on the machine's byte order. The grid's size is not
// mixed in.
std::uint64_t DungeonGrid::hash() const {
  std::uint64_t h = 1469598103934665603ull;
  for (int v : cells_) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
      h ^= (u >> (i * 8)) & 0xff;
      h *= 1099511628211ull;
    }
  }
  return h;
}

namespace {

// The working state the passes share.
struct Plan {
  Random& rng;
  DungeonGrid& grid;
  int rooms, room_size_max, room_size_min, hallwaysize;
  int width;  // upper bound of the cell draws
  long long tcount;

  int phase = 1;
  int door_on_side = 0;  // 0 right, 1 left, 2 below, 3 above the drawn cell
  int side = 0;
  int random_width = 0, random_height = 0;
  int corridor_random_width = 0, corridor_random_height = 0;
  int corridor_size = 1;
  int rm_height = 0, rm_width = 0;
  int current_rooms = 0;
  // Passes of the main loop, tries for a first door and tries for a corridor cell. They are not
  // reset between rooms, so tcount limits each over the whole plan.
  long long count1 = 0, count2 = 0, count3 = 0;

  int draw(int a, int b) { return static_cast<int>(rng.irange(a, b)); }
  static bool blocks(int code) { return code == FLOOR || code == WALL || code == CORRIDOR; }

  // Step offsets toward a door side.
  static int dx(int s) { return s == 0 ? 1 : s == 1 ? -1 : 0; }
  static int dy(int s) { return s == 2 ? 1 : s == 3 ? -1 : 0; }

  // Returns false on a give-up.
  bool door_from_plan() {
    for (;;) {
      if (count2 > tcount) return false;
      random_width = draw(6, width);
      random_height = draw(6, width);
      int c = random_width, r = random_height;
      bool made = false;
      int code = grid.at(c, r);
      // Corridor cells count too, so a new branch can start from one. The sides are tried right,
      // left, below, above, and the first empty one gets the door.
      if (code == FLOOR || code == CORRIDOR) {
        for (int s = 0; s < 4; ++s)
          if (grid.at(c + dx(s), r + dy(s)) == VOID) {
            grid.set(c + dx(s), r + dy(s), DOOR);
            door_on_side = s;
            made = true;
            break;
          }
      }
      ++count2;
      if (made) break;
    }
    phase = 2;
    return true;
  }

  void corridor_check() {
    corridor_size = 1;
    phase = 3;
    int c = random_width, r = random_height;
    int spread = hallwaysize / 2;
    int s = door_on_side;
    // The line across the door's direction, two cells out.
    int lc = c + 2 * dx(s), lr = r + 2 * dy(s);
    bool blocked = false;
    // With hallwaysize 4, k runs from -2 to 2, so five cells must be free.
    for (int k = -spread; k <= hallwaysize - spread; ++k) {
      int cc = lc + (s < 2 ? 0 : k), cr = lr + (s < 2 ? k : 0);
      if (blocks(grid.at(cc, cr))) blocked = true;
    }
    if (blocked) {
      // The door is taken back so that it does not end up as floor leading nowhere.
      grid.set(c + dx(s), r + dy(s), VOID);
      phase = 1;
    }
  }

  void corridor() {
    int c = random_width, r = random_height, s = door_on_side;
    for (int k = 0; k < corridor_size; ++k) grid.set(c + (2 + k) * dx(s), r + (2 + k) * dy(s), CORRIDOR);
    phase = 4;
  }

  bool door_beside_corridor() {
    side = draw(0, 1);
    for (;;) {
      if (count3 > tcount) return false;
      // The cell may belong to an earlier corridor, not just the one laid last.
      corridor_random_width = draw(6, width);
      corridor_random_height = draw(6, width);
      ++count3;
      if (grid.at(corridor_random_width, corridor_random_height) == CORRIDOR) break;
    }
    int cc = corridor_random_width, cr = corridor_random_height;
    if (door_on_side < 2)
      grid.set(cc, side == 0 ? cr - 1 : cr + 1, DOOR);
    else
      grid.set(side == 0 ? cc + 1 : cc - 1, cr, DOOR);
    phase = 5;
    return true;
  }

  // The room beyond the new door: columns c0..c1, rows r0..r1.
  void room_rect(int& c0, int& c1, int& r0, int& r1) const {
    int cc = corridor_random_width, cr = corridor_random_height;
    int hw = rm_width / 2, hh = rm_height / 2;
    // With the corridor cell at column 20, row 30, side 0 and a room 5 wide and 4 high, the door
    // is on row 29 and the room covers columns 18 to 22, rows 25 to 28.
    if (door_on_side < 2) {
      c0 = cc - hw;
      c1 = cc - hw + rm_width - 1;
      if (side == 0) {
        r0 = cr - 1 - rm_height;
        r1 = cr - 2;
      } else {
        r0 = cr + 2;
        r1 = cr + 1 + rm_height;
      }
    } else {
      r0 = cr - hh;
      r1 = cr - hh + rm_height - 1;
      if (side == 0) {
        c0 = cc + 2;
        c1 = cc + 1 + rm_width;
      } else {
        c0 = cc - 1 - rm_width;
        c1 = cc - 2;
      }
    }
  }

  void room_test() {
    rm_height = draw(room_size_min, room_size_max);
    rm_width = draw(room_size_min, room_size_max);
    int c0, c1, r0, r1;
    room_rect(c0, c1, r0, r1);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r)
        if (blocks(grid.at(c, r))) {
          phase = 4;  // the door stays in the plan
          return;
        }
    phase = 6;
  }

  void fill() {
    int c0, c1, r0, r1;
    room_rect(c0, c1, r0, r1);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) grid.set(c, r, FLOOR);
    // The start room is not counted, so a request for 8 rooms ends with nine.
    ++current_rooms;
    phase = 1;
  }
};

}  // namespace

DungeonLayoutResult generate_dungeon(Random& rng, std::uint32_t seed_dungeon, int hallwaysize, DungeonGrid& grid,
                                     int cellsize, int rooms, int room_size_max, int room_size_min,
                                     long long tcount) {
  grid.reset(cellsize);
  rng.set_seed(seed_dungeon);
  Plan p{rng, grid, rooms, room_size_max, room_size_min, hallwaysize, cellsize - 4, tcount};
  DungeonLayoutResult out;
  auto result = [&](bool gave_up) {
    out.gave_up = gave_up;
    out.count1 = p.count1;
    out.count2 = p.count2;
    out.count3 = p.count3;
    out.current_rooms = p.current_rooms;
    return out;
  };

  // Start room: an even square about the centre.
  int initial_size = p.draw(room_size_min, room_size_max);
  // A draw of 7 becomes 6 and, about cell 32, covers cells 29 to 34.
  if (initial_size % 2 == 1) initial_size -= 1;
  int mid = cellsize / 2;
  for (int c = mid - initial_size / 2; c <= mid + initial_size / 2 - 1; ++c)
    for (int r = mid - initial_size / 2; r <= mid + initial_size / 2 - 1; ++r) grid.set(c, r, FLOOR);

  do {
    if (p.count1 > tcount) return result(true);
    // The phases below follow one another within a pass, so one pass can finish a room. A pass
    // that resumes at phase 4 has side 0 and puts its door above or below the corridor cell.
    p.door_on_side = 0;
    if (p.phase == 1 && !p.door_from_plan()) return result(true);
    if (p.phase == 2) p.corridor_check();
    if (p.phase == 3) p.corridor();
    if (p.phase == 4 && !p.door_beside_corridor()) return result(true);
    if (p.phase == 5) p.room_test();
    if (p.phase == 6) p.fill();
    ++p.count1;
  } while (p.current_rooms != rooms);

  // Doors and corridors become floor, short of the outer band.
  int width = p.width, height = p.width;
  for (int c = 0; c < width; ++c)
    for (int r = 0; r < height; ++r) {
      int code = grid.at(c, r);
      if (code == CORRIDOR || code == DOOR) grid.set(c, r, FLOOR);
    }

  // Walls around the floor.
  for (int r = 1; r <= height - 2; ++r)
    for (int c = 1; c <= width - 2; ++c) {
      if (grid.at(c, r) != FLOOR) continue;
      static const int ns[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      // Diagonal cells get no wall. The interior build reads just the floor cells and outlines its
      // own walls from them.
      for (const auto& d : ns)
        if (grid.at(c + d[0], r + d[1]) != FLOOR) grid.set(c + d[0], r + d[1], WALL);
    }
  return result(false);
}

}  // namespace hm
