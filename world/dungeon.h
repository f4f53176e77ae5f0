#pragma once
// A `dungeon` site on the world map, with its interior once its hero arrives.
//
// Making a site (the world build's deposit step, or a test):
//   dungeon* d = rt.create<dungeon>(x, y, -1000);
//   d->Seed = the map's Seed;
// The creation numbers the site, takes its seed (a fresh one, or its seed
// slot's while LOAD is 1), reseeds the game's generator with it and draws its
// kind, so the caller's later draws follow from the site's seed. A site's
// replacement is made by the site itself when it is removed.

#include <cstdint>
#include <string>

#include "core/object.h"
#include "world/dungeon_layout.h"

namespace hm {

class villager;

// The spawning's draws. The game's generator unless a test scripts them.
class SpawnDice {
 public:
  virtual ~SpawnDice() = default;
  // An integer from lo to hi, both included.
  virtual long long integer(long long lo, long long hi) = 0;
  // One of two values, each equally likely.
  virtual long long either(long long a, long long b) = 0;
};

// What a spawn point near the hero gives this frame.
enum class SpawnOutcome { Nothing, Monster, Chest, Prisoner };

// The spawn roll of one point: the outcome draw allowed by the caps (none
// when both are reached), then R from 0 to 1000.
SpawnOutcome spawn_roll(SpawnDice& dice, double LootForziere, double LootVillager, double NVillager);

// The kinds, by tile base.
struct DungeonKind {
  const char* Tipo;
  int picture;
  int common[4];  // monster sprite numbers
  int boss;
};
const DungeonKind& dungeon_kind(double n);
// The kind of a kind name, or null.
const DungeonKind* dungeon_kind_named(const Value& Tipo);

// The way in: the doorway a squad enters and leaves by, from the site's position.
inline constexpr double kDungeonEntranceDx = 8, kDungeonEntranceDy = 12;

class dungeon : public Object {
 public:
  // `replacement`: made by a removed site in its place; it takes no number
  // and no seed until its timer 1.
  explicit dungeon(Runtime& rt, bool replacement = false) : Object(rt), replacement_(replacement) {}
  const char* kind() const override { return "dungeon"; }

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;
  void on_timer(int k) override;
  void on_draw() override;
  void on_room_end() override;
  void fields(FieldVisitor& v) override;

  // Draws n and sets Tipo and the pictures from it.
  void draw_kind();
  // The interior build of timer 0, from the layout to the built flags.
  void build();
  // The spawning round the hero, over the spawn list.
  void spawn_round(const villager& hero);
  // A loaded site's monsters and chests, at its position: NEnemy and
  // NForzieri of them, but never more than the records left to fill them
  // (negative or fractional counts make none). The counts become the numbers
  // made.
  void create_saved_contents(double monster_records, double chest_records);

  // Whether a villager is inside this site: in a dungeon, and this one.
  bool holds(const villager& v) const;

  Value Seed = NONE;
  double SeedDungeon = NONE;
  double NDungeon = 0;
  double Destroyed = 0;
  double n = 0;
  Value Tipo = NONE;
  double ImagePred = 0;
  double Grid = NONE;
  DungeonGrid grid{0};
  double Dungeon_map_id = NONE;
  List List_Dungeon_Enemy;
  Value StringDebug = "";
  double hallwaysize = 4;
  double DESTROY = 0;
  double DungeonCreato = 0;
  double Creazione = 0;
  double CreaDungeon = 0;
  double XStart = NONE, YStart = NONE, XEnd = NONE, YEnd = NONE;
  double EroeInside = 0;
  double EroeID = NONE;
  double NEroe = 0;
  double EroeTarget = 0;
  double Select = 0;
  double NEnemy = 0;
  double NForzieri = 0;
  double Boss = 0;
  double LootForziere = 0;
  double LootVillager = 0;
  double NewGame = 0;
  double InCamera = 0;
  double cam = NONE;

  // Scripted spawning draws for tests; null in the game.
  SpawnDice* dice = nullptr;

 private:
  // The fresh seed of a new site or of a replacement's timer 1: slot,
  // generator and kind.
  void take_fresh_seed();
  void free_resources();
  bool replacement_ = false;
};


// The facing of monsters and arrows: 1 for a direction in [0, 90) or
// (270, 359], else -1.
double facing_of(double direction);

// "N Dungeon" followed by the number.
std::string dungeon_string_debug(double NDungeon);

// A whole seed below 2^32 from a saved number; false for anything else.
bool valid_seed(double v);

}  // namespace hm
