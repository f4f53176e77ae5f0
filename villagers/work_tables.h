#pragma once
// What each job does, as data: the workplace looks (which tiles change
// around a slot while it is worked), the working poses and tools, the
// producers' recipes and the mason's and breeder's upkeep, the gatherers'
// trips and the fighters' gear. Work, drawing, the interface and tests all
// read these same tables, by the job's name.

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

// The output's integrity is the job's house's.
struct Recipe {
  const char* job;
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

// What the mason takes for a building step and the breeder for a feed: the
// inputs (amount = b / divisor a step) and the lacks they show.
struct Upkeep {
  const char* job;
  std::span<const RecipeInput> inputs;
  std::span<const RecipeLack> lacks;
};
std::span<const Upkeep> upkeeps();
const Upkeep* upkeep_for(std::string_view job);

// Every rate counter the recipes, the upkeep and the repairs add to, each
// once: what the screen clears after showing them.
std::span<double village::*const> rate_counters();

// The masons' repair targets, in the order their choice scans them (the
// kinds' repair turns): the door name kept in CasaRiparare, the integrity it
// repairs, and the built flag the choice asks for (null: chosen built or
// not, for the kinds that are never locked).
struct RepairTarget {
  const char* door;
  double village::*hp;
  double village::*built;
};
std::span<const RepairTarget> repair_targets();

// ------------------------------------------------------------ tools

// The tool a worker holds at work: by slot, the first picture of
// spr_tools, its offset from him (mirrored with him) and its scale.
inline constexpr double kByCropStage = -2;  // the wheat field's stage picks the picture
struct ToolRow {
  const char* job;
  unsigned slots;  // with bit 0 for a slot that is none of "1" to "9"
  double first;    // kByCropStage for the farmer
  double dx = 0, dy = 0;
  double scale = -1;  // -1: his own
};
inline constexpr unsigned kAnySlot = ~0u;
const ToolRow* tool_for(std::string_view job, const Value& slot);

// ------------------------------------------------------------ gatherers

struct GathererRow {
  const char* job;
  const char* kind;                     // what he gathers: his points' TipoRisorsa
  double head;                          // NHead on duty; kUnchanged keeps his own
  double walk, work;                    // animIndexWalk, animIndexWork
  double work_skin, walk_skin;          // SkinAnim extracting and walking; kUnchanged keeps it
  double village::*stock;               // where his load goes
  double village::*cap;
  double village::*estimate;            // the rate counter of his trip estimate, or null
  // Works from a boat: fishes on open water, walks home over it, and
  // fishes at a quarter rate where he stopped without one.
  bool on_water;
  int cart_empty, cart_loaded;          // spr_veicoli behind him; -1: a cart does not serve him
  int tool, tool_loaded;                // spr_tools on duty but not extracting; -1 none
  double tool_dx, tool_dy;
};
std::span<const GathererRow> gatherers();
const GathererRow* gatherer_for(std::string_view job);
const GathererRow* gatherer_for(const Value& job);  // null for a job that is no text

// ------------------------------------------------------------ fighters

// A fighter's looks in armour: NHead and the stand, walk and work pictures.
struct ArmouredLook {
  double head, stand, walk, work;
};
enum class Shot { None, Arrow, Bolt };  // a bolt's thrower also drops healing orbs
struct FighterRow {
  const char* job;
  double hp;                  // hit points without armour; each armour adds kArmourHp
  double village::*weapons;   // the stock that arms him
  ArmouredLook look_m, look_f;  // for "Maschio" and for everyone else
  Shot shot;                  // what he shoots with his weapon; None: he strikes
  double reach;               // engagement radius with his weapon (a blow's: kStrikeReach)
  double briefing;            // frames of his briefing timer, before the time scaling
  int weapon, weapon_at_work;  // spr_weapons first pictures; -1 none
};
inline constexpr double kArmourHp = 10;
inline constexpr double kStrikeReach = 20;
// Hit points of one who is no fighter (a prisoner): the villager's own.
inline constexpr double kPlainHp = 10;
std::span<const FighterRow> fighters();
const FighterRow* fighter_for(std::string_view job);
const FighterRow* fighter_for(const Value& job);  // null for a job that is no text

}  // namespace hm
