// The interface's icons (spr_gui_icon): 24 x 24, centred. Each is one bold
// shape with a dark rim, so it reads at every scale the panels use, and the
// weapon and armour also read as black silhouettes (a hero without them).

#include <cmath>
#include <vector>

#include "assets/gui_art.h"
#include "assets/gui_paint.h"

namespace hm::assets::gui_paint {

namespace {

const u32 kInk = rgb(30, 22, 18);
const u32 kSteel = rgb(190, 196, 208);
const u32 kSteelDark = rgb(120, 126, 140);
const u32 kGold = rgb(236, 190, 60);
const u32 kWood = rgb(150, 100, 56);
const u32 kWoodDark = rgb(100, 64, 36);
const u32 kWoodLight = rgb(196, 146, 92);

void face(C& c, u32 skin, int mood) {
  c.disc(12, 12, 10, skin);
  c.disc(8.5, 10, 1.4, kInk);
  c.disc(15.5, 10, 1.4, kInk);
  if (mood == 0) {  // a smile
    for (int x = 7; x <= 17; ++x) {
      double t = (x - 12) / 5.0;
      c.set(x, static_cast<int>(std::lround(14 + 2.5 * (1 - t * t))), kInk);
      c.set(x, static_cast<int>(std::lround(14 + 2.5 * (1 - t * t))) + 1, kInk);
    }
  } else if (mood == 1) {  // a straight mouth
    c.rect(8, 16, 16, 17, kInk);
  } else {  // a frown
    for (int x = 7; x <= 17; ++x) {
      double t = (x - 12) / 5.0;
      c.set(x, static_cast<int>(std::lround(18 - 2.5 * (1 - t * t))), kInk);
      c.set(x, static_cast<int>(std::lround(18 - 2.5 * (1 - t * t))) + 1, kInk);
    }
  }
}

void person(C& c, double cx, double top, u32 cloth) {
  c.disc(cx, top + 3.5, 3.5, rgb(240, 200, 160));
  c.ellipse(cx, top + 12, 5.5, 5, cloth);
  c.rect(static_cast<int>(cx) - 5, static_cast<int>(top) + 12, static_cast<int>(cx) + 5, static_cast<int>(top) + 16, cloth);
}

void house_shape(C& c, u32 wall, u32 roof) {
  c.poly({{2, 11}, {12, 3}, {22, 11}}, roof);
  c.rect(5, 11, 19, 20, wall);
  c.rect(10, 14, 13, 20, rgb(90, 60, 40));
}

void paint_icon(C& c, int f) {
  c.fill(0);
  switch (f) {
    case 0:  // the hero's weapon: a sword, point up
      c.poly({{12, 1}, {14.5, 4}, {14.5, 15}, {9.5, 15}, {9.5, 4}}, kSteel);
      c.rect(12, 3, 12, 14, kSteelDark);
      c.rect(6, 15, 17, 17, kGold);
      c.rect(11, 17, 13, 21, kWoodDark);
      c.disc(12, 22, 1.8, kGold);
      break;
    case 1:  // the hero's armour: a breastplate with its shoulders
      c.poly({{4, 4}, {9, 3}, {12, 6}, {15, 3}, {20, 4}, {21, 10}, {18, 12}, {18, 20}, {12, 22}, {6, 20}, {6, 12}, {3, 10}},
             kSteel);
      c.rect(12, 7, 12, 20, kSteelDark);
      c.rect(7, 13, 17, 13, kSteelDark);
      break;
    case 2:  // soldiers: two men in helmets, a spear between them
      c.thick_line(12, 23, 12, 3, 0.8, kWoodDark);
      c.poly({{10.5, 4}, {12, 0}, {13.5, 4}}, kSteel);
      for (int k = 0; k < 2; ++k) {
        double x = 6.5 + k * 11, top = 5 + k * 2;
        person(c, x, top, k ? rgb(70, 100, 180) : rgb(180, 60, 50));
        c.ellipse(x, top + 2.5, 4.2, 3.2, kSteel);
        c.rect(static_cast<int>(x) - 4, static_cast<int>(top) + 2, static_cast<int>(x) + 4, static_cast<int>(top) + 3, kSteelDark);
      }
      break;
    case 3:  // money, and a hero's loot: a bag of coins (a placeholder)
      c.ellipse(12, 15, 8, 7, rgb(176, 140, 90));
      c.poly({{8, 8}, {16, 8}, {14, 4}, {10, 4}}, rgb(176, 140, 90));
      c.rect(8, 8, 16, 9, kWoodDark);
      c.disc(17, 18, 3, kGold);
      c.disc(9, 19, 2.5, kGold);
      c.rect(11, 13, 13, 17, rgb(120, 90, 50));
      break;
    case 4: face(c, rgb(120, 200, 90), 0); break;   // happy
    case 5: face(c, rgb(240, 200, 80), 1); break;   // so-so
    case 6: face(c, rgb(230, 100, 80), 2); break;   // unhappy
    case 7:  // Legno: logs, two and one on top
      for (int k = 0; k < 3; ++k) {
        double x = k == 2 ? 12 : 7 + k * 10, y = k == 2 ? 8 : 15.5;
        c.disc(x, y, 4.8, kWoodDark);
        c.disc(x, y, 3.6, rgb(214, 170, 110));
        c.ring(x, y, 1.9, 0.7, kWood);
      }
      break;
    case 8:  // Ferro: a lump of ore
      c.poly({{3, 16}, {6, 8}, {12, 4}, {19, 7}, {21, 15}, {16, 20}, {7, 20}}, rgb(110, 100, 96));
      c.disc(9, 12, 2.2, rgb(170, 90, 60));
      c.disc(15, 10, 1.8, rgb(180, 100, 66));
      c.disc(14, 16, 2, rgb(160, 84, 56));
      break;
    case 9:  // Frumento: a sheaf of wheat
      for (int k = -2; k <= 2; ++k) {
        c.thick_line(12, 21, 12 + k * 2.5, 6, 0.5, rgb(200, 160, 60));
        c.ellipse(12 + k * 2.5, 5, 1.5, 3.2, rgb(236, 196, 80));
      }
      c.rect(8, 15, 16, 16, rgb(150, 100, 40));
      break;
    case 10:  // Carne: a joint of meat on the bone
      c.ellipse(10, 10, 7.5, 6.5, rgb(200, 70, 60));
      c.ellipse(9, 9, 4.5, 3.5, rgb(230, 110, 100));
      c.thick_line(15, 15, 20, 20, 1.3, rgb(240, 236, 220));
      c.disc(21, 19, 2, rgb(240, 236, 220));
      c.disc(19, 21, 2, rgb(240, 236, 220));
      break;
    case 11:  // AssiLegno: planks
      for (int k = 0; k < 3; ++k) {
        c.rect(2, 6 + k * 5, 21, 9 + k * 5, k % 2 ? kWood : kWoodLight);
        c.rect(2, 9 + k * 5, 21, 9 + k * 5, kWoodDark);
      }
      break;
    case 12:  // Acciaio: a steel ingot
      c.poly({{2, 17}, {6, 9}, {22, 9}, {19, 17}}, kSteel);
      c.poly({{6, 9}, {9, 6}, {23, 6}, {22, 9}}, rgb(226, 230, 238));
      c.rect(3, 17, 19, 19, kSteelDark);
      break;
    case 13:  // Navi: a boat with its sail
      c.poly({{2, 15}, {22, 15}, {18, 21}, {6, 21}}, kWood);
      c.rect(11, 3, 12, 15, kWoodDark);
      c.poly({{13, 4}, {20, 13}, {13, 13}}, rgb(240, 236, 224));
      c.poly({{10, 6}, {10, 13}, {5, 13}}, rgb(220, 216, 204));
      break;
    case 14:  // Carri: a cart
      c.rect(3, 8, 20, 14, kWood);
      c.rect(3, 8, 20, 8, kWoodLight);
      c.rect(20, 11, 23, 12, kWoodDark);
      for (double x : {7.0, 16.0}) {
        c.disc(x, 17, 4, kWoodDark);
        c.disc(x, 17, 1.5, kWoodLight);
      }
      break;
    case 15:  // Pesce: a fish
      c.ellipse(11, 12, 8, 4.5, rgb(110, 160, 200));
      c.poly({{18, 12}, {23, 7}, {23, 17}}, rgb(90, 140, 180));
      c.ellipse(10, 13, 5, 2, rgb(190, 220, 236));
      c.disc(6, 11, 1.1, kInk);
      break;
    case 16:  // Pane: a loaf
      c.ellipse(12, 14, 10, 6, rgb(200, 130, 60));
      c.ellipse(12, 12, 8, 4, rgb(226, 160, 80));
      for (int k = 0; k < 3; ++k) c.line(7 + k * 4, 10, 9 + k * 4, 14, rgb(160, 96, 40));
      break;
    case 17:  // Miele: a honey pot
      c.ellipse(12, 15, 8, 7, rgb(230, 170, 40));
      c.rect(7, 5, 17, 8, rgb(200, 140, 30));
      c.ellipse(12, 5, 5, 1.5, rgb(250, 210, 90));
      c.ellipse(9, 13, 2, 3, rgb(250, 210, 100));
      break;
    case 18:  // Fiori: a bunch of flowers
      for (int k = 0; k < 3; ++k) c.thick_line(12, 22, 7 + k * 5, 10, 0.5, rgb(60, 130, 50));
      c.disc(7, 8, 3.5, rgb(236, 72, 110));
      c.disc(12, 6, 3.5, rgb(250, 220, 90));
      c.disc(17, 8, 3.5, rgb(170, 100, 230));
      for (double x : {7.0, 12.0, 17.0}) c.disc(x, x == 12 ? 6 : 8, 1.2, rgb(250, 250, 240));
      break;
    case 19:  // Armi: two swords crossed
      for (int s = -1; s <= 1; s += 2) {
        c.thick_line(12 - 8 * s, 3, 12 + 6 * s, 19, 1.1, kSteel);
        c.thick_line(12 + 3 * s, 14, 12 + 9 * s, 20, 0.8, kGold);
        c.disc(12 + 8 * s, 21, 1.8, kWoodDark);
      }
      break;
    case 20:  // Armature: a helmet over a breastplate
      c.poly({{5, 12}, {19, 12}, {18, 21}, {12, 23}, {6, 21}}, kSteelDark);
      c.ellipse(12, 8, 6.5, 6, kSteel);
      c.rect(6, 8, 18, 10, kSteel);
      c.rect(9, 8, 15, 9, kInk);  // the visor
      break;
    case 21:  // Tomi: a book of spells
      c.rect(4, 4, 19, 20, rgb(110, 50, 140));
      c.rect(18, 5, 20, 20, rgb(240, 232, 210));
      c.rect(4, 4, 5, 20, rgb(80, 30, 110));
      c.disc(12, 11, 3, kGold);
      c.disc(12, 11, 1.5, rgb(110, 50, 140));
      break;
    case 22:  // hire: a villager with a plus
      person(c, 10, 3, rgb(90, 130, 200));
      c.rect(15, 14, 23, 17, rgb(80, 200, 80));
      c.rect(17, 12, 20, 20, rgb(80, 200, 80));
      break;
    case 23:  // integrity high: a sound house
      house_shape(c, rgb(220, 200, 160), rgb(70, 170, 80));
      break;
    case 24:  // integrity middle: a cracked house
      house_shape(c, rgb(220, 200, 160), rgb(230, 180, 50));
      c.line(15, 12, 17, 16, kInk);
      c.line(17, 16, 16, 19, kInk);
      break;
    case 25:  // integrity low: a broken house, its roof holed
      house_shape(c, rgb(200, 180, 150), rgb(210, 60, 50));
      c.poly({{13, 5}, {17, 8}, {14, 10}}, 0);
      c.line(6, 13, 9, 17, kInk);
      c.line(15, 12, 18, 19, kInk);
      break;
    case 26:  // repairs: a hammer across a trowel
      c.poly({{4, 20}, {9, 13}, {13, 17}}, kSteel);
      c.thick_line(11, 15, 15, 11, 0.8, kWoodDark);
      c.thick_line(6, 20, 17, 7, 1, kWood);
      c.rect(14, 3, 21, 7, kSteelDark);
      break;
    default:  // dismiss: a villager struck out
      person(c, 12, 3, rgb(140, 140, 150));
      c.thick_line(4, 4, 20, 20, 1.3, rgb(220, 40, 40));
      c.thick_line(20, 4, 4, 20, 1.3, rgb(220, 40, 40));
      break;
  }
  rim(c, kInk);
}

}  // namespace

const SpriteInfo kIconSprite{"spr_gui_icon", 24, 24, 12, 12, 28, paint_icon};

}  // namespace hm::assets::gui_paint
