#include "core/game.h"

#include "assets/art.h"
#include "core/global.h"
#include "core/map.h"
#include "interface/ads.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/menu_principale.h"

namespace hm {

namespace {

void define_rooms(Runtime& rt) {
  RoomDef menu;
  menu.name = "R_Menu";
  menu.width = kMenuRoomWidth;
  menu.height = kMenuRoomHeight;
  // The camera before the interface (it sets the overlay the interface then
  // sizes), the ad object before the interface (which tests for it).
  menu.make = [](Runtime& r) {
    r.create<map>(0, 0);
    r.create<camera>(0, 0);
    r.create<ads>(0, 0);
    r.create<GUI>(0, 0, -10000);
    r.create<menu_principale>(0, 0);
  };
  rt.define_room(R_Menu, std::move(menu));

  RoomDef game;
  game.name = "R_Map";
  game.width = kMapRoomSize;
  game.height = kMapRoomSize;
  using namespace assets;
  // Depths: the world's floor under everything, the deposits over the world's
  // objects; the village's layers as the village sets them.
  game.layers = {
      {"Tiles_Floor", 1000, ts_world, true},
      {"Tiles_Water", 990, ts_world, true},
      {"Tiles_River", 980, ts_world, true},
      {"Tiles_Deco", 970, ts_world_deco, true},
      {"Tiles_Risorse", -5000, ts_world_risorse, true},
      {"Tiles_Dungeon", 0, ts_dungeon, false},
      {"Tiles_Village_Floor", 0, ts_village_floor, false},
      {"Tiles_Village", -1, ts_village, false},
      {"Tiles_Village_Case", -5000, ts_village, false},
      {"Tiles_Village_Deco", -5100, ts_village, false},
      {"Tiles_Village_Deco_2", -5200, ts_village, false},
  };
  game.make = [](Runtime& r) {
    r.create<camera>(0, 0);
    r.create<ads>(0, 0);
    r.create<GUI>(0, 0, -10000);
  };
  rt.define_room(R_Map, std::move(game));
}

}  // namespace

void game_start(Runtime& rt) {
  rt.set_globals(std::make_unique<Global>());
  rt.set_on_restart([](Runtime& r) { global_of(r) = Global{}; });
  define_rooms(rt);
  rt.start(R_Menu);
}

}  // namespace hm
