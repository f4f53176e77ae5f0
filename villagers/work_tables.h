#pragma once
// What each job does at its work slot, as data: the workplace looks (which
// tiles change around a slot while it is worked), the working poses, and the
// producers' recipes. Work, drawing and tests all read these same tables.

#include <span>
#include <string_view>

#include "platform/value.h"

namespace hm {

class village;

// ------------------------------------------------------------ looks

// The village's tile layers a look writes into.
enum class LookLayer { Village, Case, Deco, Deco2 };

struct LookCell {
  LookLayer layer;
  int dx, dy;    // from the slot point, in pixels
  int idle;      // the tile without a worker
  int work;      // the tile while worked
  int work_alt;  // drawn instead of `work` half the time; 0 for none
};

// Slot masks: bit s stands for slot "s".
constexpr unsigned slot_bit(int s) { return 1u << s; }
inline constexpr unsigned kEverySlot = 0x3FEu;  // "1" to "9"
constexpr unsigned every_slot_but(int s) { return kEverySlot & ~slot_bit(s); }

struct LookRow {
  const char* job;
  unsigned slots;
  std::span<const LookCell> cells;
  // The slots for which the arrival writes this row; the others see it only
  // from the bubble toggle on.
  unsigned at_arrival = kEverySlot;
};

std::span<const LookRow> look_table();
// The cells of a job's slot, in the order they are written (rows in table
// order); `arrival` leaves out the rows not written at arrival. At most
// kMaxLookCells; returns the count.
inline constexpr int kMaxLookCells = 9;
int look_cells(std::string_view job, int slot, bool arrival, const LookCell* out[kMaxLookCells]);

// ------------------------------------------------------------ poses

inline constexpr double kUnchanged = -1e9;
// Facing codes beside -1 and 1.
inline constexpr int kFaceRandom = 0, kFaceUnchanged = 2;

struct PoseRow {
  const char* job;
  unsigned slots;
  double head_m, head_f;  // NHead for "Maschio" and for everyone else; kUnchanged keeps it
  double work_m, work_f;  // animIndexWork
  double skin;            // SkinAnim and SkinAnimPred
  double speed;           // animIndexSpeed
  int facing;             // -1, 1, kFaceRandom or kFaceUnchanged
};

std::span<const PoseRow> pose_table();
// The first row for a job's slot, or null.
const PoseRow* pose_for(std::string_view job, int slot);

// ------------------------------------------------------------ recipes

struct RecipeInput {
  double village::*stock;
  double divisor;               // amount = b / divisor
  double village::*counter;     // consumption counter, or null
};

struct RecipeLack {
  double village::*stock;
  const char* text;
};

struct Recipe {
  const char* job;
  const char* house;  // whose integrity scales the output
  std::span<const RecipeInput> inputs;
  double village::*output;
  double village::*output_cap;
  double output_divisor;  // amount = b / divisor, before integrity
  double village::*output_counter;
  std::span<const RecipeLack> lacks;  // in the order they are tested
};

std::span<const Recipe> recipes();
// The recipe of a producing job, or null (masons, the breeder, gatherers, fighters).
const Recipe* recipe_for(std::string_view job);

// The masons' repair targets, in the order their choice scans them: the
// door name kept in CasaRiparare, the integrity it repairs, and the built
// flag the choice asks for (null: chosen built or not).
struct RepairTarget {
  const char* door;
  double village::*hp;
  double village::*built;
};
std::span<const RepairTarget> repair_targets();

}  // namespace hm
