#pragma once
// `Lilith`, the world controller: the tables, name pools and starting
// population at its creation; the clock, the pending load and the speed.

#include "core/object.h"

namespace hm {

class village;

class Lilith : public Object {
 public:
  explicit Lilith(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "Lilith"; }
  bool frame_first() const override { return true; }

  void on_create() override;
  void on_frame() override;
  void on_timer(int k) override;
  void on_key(Key k) override;
  void fields(FieldVisitor& v) override;

  double NIdentificativo = 0;
  double Load = 0;
  // The clock.
  double Giorno = 1, Mese = 1, Anno = 0, Ora = 8, Minuti = 0;
  Value Stagione = NONE;
  double Time = 300;
  double ModificatoreTempo = 60;
  double ModificatoreDebug = 1;
  double AppTempo = 0;
  double SoldatiTot = 0, SoldatiOnBreak = 0, SoldatiApp = 0;

  // The global tables, the pools and the creation records, made afresh.
  void make_tables();
  // One villager of a new game, filled through its creation record.
  void make_starting_villager(double x, double y);
  // The clock's first values, at the end of the creation.
  void start_clock();
  // One clock tick: season, minutes, and the hour roll with its midnight work.
  void tick();
  // At each midnight that does not end the year.
  void leave_rota();
  // When day 16 ends.
  void age_villagers();
  // The village the clock and the population refer to, or null.
  village* the_village() const;
};

// The name pools: every name, in its fixed order, appended to its pool.
void male_name(Lilith& self);
void female_name(Lilith& self);

// The season of a day of the year (1 to 16).
const char* season_of_day(double giorno);

// The speed levels x1 (0), x4 (1) and x8 (2): sets SpeedTime and Lilith's
// ModificatoreTempo, ModificatoreDebug and AppTempo to the level's row, then
// rescales every villager (walking speed, pending timers 0 and 1).
void set_speed_level(Runtime& rt, int level);
// The level the speed fields stand at, or -1 when the development keys left
// them between levels.
int speed_level(Runtime& rt);
// The sundial's tap: x1 -> x4 -> x8 -> x1. Between levels it changes nothing.
void cycle_speed_level(Runtime& rt);
// A hero entering a dungeon: back to x1 without rescaling anybody.
void reset_speed_for_dungeon(Runtime& rt);
// Every villager walks at StandardVelocity x SpeedTime, and its running
// timers 0 and 1 are divided by AppTempo, the new level's own divisor (not the
// ratio of the old speed to the new).
void rescale_villagers(Runtime& rt, double app_tempo);

// Load phase 2: the world state from position K of the save list.
void load_phase2(Lilith& l);

}  // namespace hm
