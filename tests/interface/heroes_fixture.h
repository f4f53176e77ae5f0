#pragma once
// A game room with heroes and soldiers of our own and the interface ready for
// taps: the tutorial closed, nobody selected, no choice open.

#include <string>
#include <vector>

#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_heroes_layout.h"
#include "interface/traduttore.h"
#include "tests/villagers/world_fixture.h"
#include "world/dungeon.h"

namespace hm::test {

class HeroesFixture : public VillagerWorldFixture {
 protected:
  // A room point with no site, villager or house near it.
  static constexpr double kNowhere = -3000;

  HeroesFixture() {
    gui = rt.first<GUI>();
    gui->ShowTutorial = 0;
    gui->ToastMessage = "";
    g.VillageVisible = 1;
    g.DungeonVisible = 0;
  }

  // A hero in slot k (1 to 3), at home, who has taken his slot as a hero does.
  villager* make_hero(int k) {
    villager* h = make_villager("Eroe");
    h->NEroe = k;
    h->register_hero();
    EXPECT_EQ(k == 1 ? g.Eroe1 : k == 2 ? g.Eroe2 : g.Eroe3, h->id);
    return h;
  }

  void tap(double gx, double gy, double rx = kNowhere, double ry = kNowhere) { gui->tap(gx, gy, rx, ry); }
  // A tap on hero slot k's button (the list must be open to answer).
  void tap_slot(int k) {
    const auto c = heroes_layout::hero_list(*gui).flag[k - 1].tap;
    tap(c.x, c.y);
  }
  // A tap in the middle of the screen, on no button: the room point decides.
  void tap_room(double rx = kNowhere, double ry = kNowhere) { tap(960, 1500, rx, ry); }

  std::string toast_of(const char* italian) { return traduttore(rt, italian); }

  // The texts drawn since draw command `from`.
  std::vector<const DrawCmd*> texts_since(std::size_t from) const {
    std::vector<const DrawCmd*> out;
    const auto& cmds = rt.draw_list().cmds();
    for (std::size_t i = from; i < cmds.size(); ++i)
      if (cmds[i].type == DrawCmd::Type::Text) out.push_back(&cmds[i]);
    return out;
  }

  GUI* gui = nullptr;
};

}  // namespace hm::test
