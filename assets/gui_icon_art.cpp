// The interface's icon sheet. 32 x 32, origin at the centre.
#include "assets/gui_icon_art.h"

#include "assets/art.h"
#include "assets/villager_paint.h"

namespace hm::assets {

namespace {

using C = Canvas;
using namespace vpaint;

// A money bag tied at the neck, with coins spilling at its foot.
void money_bag(C& c) {
  ball(c, 16, 19, 10, 9, {176, 126, 64});
  ball(c, 14, 17, 6, 5, {200, 150, 84});
  box(c, 12, 8, 20, 10, {150, 100, 50});
  ball(c, 16, 6, 4, 2.4, {176, 126, 64});
  box(c, 11, 10, 21, 11, {236, 190, 40});  // the cord
  ball(c, 8, 27, 3.6, 2.4, {236, 190, 40});
  ball(c, 24, 27, 3.6, 2.4, {236, 190, 40});
  ball(c, 8, 26.5, 2.2, 1.3, {255, 226, 110});
  ball(c, 24, 26.5, 2.2, 1.3, {255, 226, 110});
  // The coin stamped on the bag.
  ball(c, 16, 19, 4.2, 4.2, {236, 190, 40});
  ball(c, 16, 19, 2.8, 2.8, {255, 220, 100});
  box(c, 16, 17, 16, 21, {190, 140, 30});
  outline(c, {40, 28, 20});
}

void paint_icon(C& c, int picture) {
  c.fill(0);
  if (picture == 3) money_bag(c);
}

const SpriteInfo kIcons = {"spr_gui_icon", 32, 32, 16, 16, kGuiIconPictures, paint_icon};

}  // namespace

const SpriteInfo* gui_icon_sprite(int id) { return id == spr_gui_icon ? &kIcons : nullptr; }

}  // namespace hm::assets
