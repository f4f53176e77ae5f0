// How a villager looks: its layers in the room.
#include <cmath>

#include "assets/villager_art.h"
#include "villagers/villager.h"

namespace hm {

void villager::on_draw() {
  // A villager is drawn only while its area is the one on view.
  const bool village_view = global.VillageVisible == 1, dungeon_view = global.DungeonVisible == 1;
  if (InsideVillage == 1 ? !village_view : InsideDungeon == 1 ? !dungeon_view : (village_view || dungeon_view))
    return;
  const double clock = std::floor(animIndexRelative);
  const double pose = Animation == "Walk"   ? animIndexWalk
                      : Animation == "Work" ? animIndexWork
                                            : animIndexStand;
  const double px = x + Xoff, py = y + Yoff, xs = ScaleX * Mirror;
  Draw& d = draw();
  d.sprite(assets::villager_part_sprite(Body), pose + clock, px, py, xs, ScaleY, 0,
           static_cast<int>(BodyColor));
  d.sprite(assets::villager_part_sprite(Skin), Animation == "Idle" ? 0 : SkinAnim + clock, px, py,
           xs, ScaleY, 0, static_cast<int>(SkinColor));
  if (NHead != NONE)
    d.sprite(assets::villager_part_sprite(Head), NHead, px, py, xs, ScaleY, 0,
             NHead > 11 ? static_cast<int>(HeadColor) : c_white);
}

}  // namespace hm
