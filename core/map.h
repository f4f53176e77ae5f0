#pragma once
// `map` owns the run: the globals, the launch read (timer 0) and the world
// build (timer 1), the world map's path grids and tile-layer handles.

#include <memory>
#include <vector>

#include "core/object.h"

namespace hm {

class map : public Object {
 public:
  explicit map(Runtime& rt) : Object(rt) { persistent = true; }
  const char* kind() const override { return "map"; }

  void on_create() override;
  void on_timer(int k) override;
  void on_frame() override;
  void on_room_end() override;
  void on_key(Key k) override;
  void fields(FieldVisitor& v) override;

  // The world build of the game room (timer 1), and its parts.
  void world_build();
  void compute_terrain();
  void recentre();

  Value Seed;  // the world seed; absent before the launch read finds one
  double SeedDungeon[11] = {NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE, NONE};
  double Village = NONE;
  double RicaricaMappa = 0;
  double Grid = NONE;
  double GridWater = NONE;
  double tile_size = 16;
  double percentWater = -0.3;
  double CountRisorse = 100;
  double CountRisorsaLegno = 0, CountRisorsaFerro = 0, CountRisorsaPesce = 0;
  double Floor_map_id = NONE, Water_map_id = NONE, River_map_id = NONE, Deco_map_id = NONE,
         Risorse_map_id = NONE;

  // The terrain generator's working values (its own `grid` is the height field).
  double width = 0, height = 0;
  double featuresize = 0, waterlevel = 0, raduralevel = 0, beachsize = 0, seamless = 0;
  std::vector<double> grid;

  // The checked save list that phase 1 read, for phase 2 to go on from K.
  std::shared_ptr<List> pending_save;

 private:
  void reset_world_state();
};

}  // namespace hm
