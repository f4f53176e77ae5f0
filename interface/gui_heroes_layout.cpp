#include "interface/gui_heroes_layout.h"

#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "interface/gui.h"
#include "interface/gui_screen_layout.h"
#include "platform/geometry.h"

namespace hm::heroes_layout {

using namespace assets;

bool Circle::hit(double px, double py) const { return r > 0 && point_distance(px, py, x, y) <= r; }

HeroList hero_list(const GUI& g) {
  const double yo = g.YoffAds == NONE ? -4 : g.YoffAds;
  const double x = g.ww - 120;
  HeroList l;
  // The screen's heroes button, where the screen's own table puts it.
  const ScreenItem b = screen_layout(g.ww, g.hh, g.Scale, yo).heroes;
  l.button = {b.tx, b.ty, b.tr};
  for (int k = 0; k < 3; ++k) {
    const double y = 900 + 250 * k + yo;
    l.ground[k] = {spr_gui_button, 2, x, y, g.Scale * 2, {}};
    // Tapped over the whole slot: the helmet's top down to the flag's foot.
    l.flag[k] = {spr_eroe_flag, k, x, y + 100, g.Scale * 3.5, {x, y + 40, 70 * g.Scale}};
  }
  return l;
}

DungeonPanel dungeon_panel(const GUI& g) {
  DungeonPanel p;
  const double ww = g.ww, hh = g.hh, S = g.Scale;
  p.hh = hh;
  p.top = hh / 2 - 140;
  p.height = hh / 2 + 140;
  p.width = ww;
  p.close = {100, painted_panel_y(hh, kPanelRefHh / 2 + 420), 60 * S};  // where the picture paints it
  const double left = ww / 2.325, right = ww / 1.7425;
  p.weapon = {spr_gui_icon, 0, left, p.row(3.725), S * 3, {}};
  p.armour = {spr_gui_icon, 1, right, p.row(3.725), S * 3, {}};
  p.squad = {spr_gui_icon, 2, left, p.row(4.725), S * 3, {}};
  p.squad_count = {ww / 2.3, p.row(4.725)};
  // The beast's picture is its own sprite; spr stays unset here.
  p.beast = {-1, 0, right, p.row(4.825), S * 1.75, {}};
  p.escape = {spr_eroe_flag, 3, left, p.row(7.45), S * 3.5, {left, p.row(7.45), 60 * S}};
  p.loot = {spr_eroe_flag, 4, ww / 1.75, p.row(7.45), S * 3.5, {}};
  p.loot_count = {ww / 1.7, p.row(7.6)};
  p.count_scale = S + 0.3;
  p.name_x = ww / 2 - 185;
  p.age_x = ww / 2 + 130;
  p.name_y = hh / 2 + 460;
  p.hero_hp = {400, p.row(3.55)};
  p.beast_hp = {ww - 400, p.row(3.55)};
  for (int n = 0; n < 8; ++n) p.soldier_hp[n] = {n % 2 == 0 ? 400 : ww - 400, p.row(4.55 + n / 2)};
  return p;
}

}  // namespace hm::heroes_layout
