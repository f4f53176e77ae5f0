#pragma once
// The world map's generators, run as the `map` object by its world build. Each
// one lives with its own subsystem.

namespace hm {

class map;

// Terrain heights and classes (diamond-square) from the generator's state.
void generate_map(map& m, double size, double featuresize, double waterlevel, double raduralevel,
                  double beachsize, double seamless);
// Water, shores and rivers on the terrain classes; water cells blocked on Grid.
void generate_map_object(map& m);
// The village site; with create 1 the village is made there.
void add_village(map& m, int create);
// World decoration.
void add_deco(map& m);
// Deposits and dungeon sites.
void add_risorse(map& m);
// The deposit top-up, every 61 frames of the game room.
void risorse_top_up(map& m);

// The save file's header, before the world is generated.
void load_phase1(map& m);

}  // namespace hm
