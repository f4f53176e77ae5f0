#include "assets/villager_art.h"

#include <cmath>

#include "assets/art.h"
#include "assets/villager_paint.h"

namespace hm::assets {

namespace vpaint {

Hands hands_of(int picture) {
  const int strip = picture / 4, k = picture % 4;
  // Shoulders at (4.5, 10.5) and (11.5, 10.5); arms hang to row 15.
  switch (strip) {
    case 0: return {11.5, 15, 4.5, 15};
    case 1: {  // walking: the arms swing against the legs
      const double sw[4] = {0, 1.5, 0, -1.5};
      return {11.5 + sw[k], 15 - std::abs(sw[k]) / 2, 4.5 - sw[k], 15 - std::abs(sw[k]) / 2};
    }
    case 2: {  // hammering on the anvil
      const double fx[4] = {11, 12.5, 14, 12.5}, fy[4] = {8, 10, 14, 11};
      return {fx[k], fy[k], 12, 15};
    }
    case 3: return {13.5, 14.0 + k % 2, 11.5, 15.0 - k % 2};  // laying bricks, low
    case 4: {  // the one work swing: raised, struck, followed through, back
      const double fx[4] = {10.5, 13.5, 14.5, 12.5}, fy[4] = {7.5, 10, 13.5, 12};
      return {fx[k], fy[k], 12, 13.5};
    }
    case 5: {  // a hammer driven down
      const double fx[4] = {12, 14, 13.5, 12.5}, fy[4] = {8, 13, 12, 9.5};
      return {fx[k], fy[k], 11, 14.5};
    }
    case 6: return {14, 13 - (k % 2) * 0.5, 11.5, 14.5};  // holding out the smoker
    case 7: {  // both hands on the pick's haft
      const double fx[4] = {10, 13, 14.5, 12}, fy[4] = {7, 10.5, 14.5, 10.5};
      return {fx[k], fy[k], fx[k] - 1.5, fy[k] + 1.5};
    }
    case 8: return {13.5, 15.0 + k % 2, 12.5, 16.0 - k % 2};  // kneading
    case 9: return {13, 12.5 + (k % 2) * 0.5, 12, 13.5};  // holding out a fish or a rod
    case 10: return {13, 13.5, 12, 14.5};                 // the reins
    case 11: {  // a rod on the shoulder, the other arm swinging
      const double sw[4] = {0, 1.5, 0, -1.5};
      return {11.5, 10, 4.5 - sw[k], 15 - std::abs(sw[k]) / 2};
    }
    case 12: {  // pulling the cart behind
      const double sw[4] = {0, 1.5, 0, -1.5};
      return {11.5 + sw[k], 15, 2, 15};
    }
    default: return {11.5, 15, 4.5, 15};
  }
}

}  // namespace vpaint

namespace {

using C = Canvas;

using vpaint::Rgb;
using vpaint::Hands;
using vpaint::box;
using vpaint::ball;
using vpaint::dot;
using vpaint::stroke;

// A figure 16 x 24 with its feet on the bottom row, facing right. The skin
// layer serves adults and children alike, so a child keeps the head where an
// adult has it and differs by a slimmer, shorter tunic and smaller hair.
struct Frame {
  int top;     // the top of the head
  int narrow;  // pixels taken off each side
};

Frame frame_for(bool child) { return child ? Frame{1, 1} : Frame{1, 0}; }

std::uint32_t shade(int v) { return C::rgba(v, v, v); }

enum class Legs { Stand, Walk, Work, Ride, Robe, RobeWalk, Raised };
enum class Extra {
  None, Anvil, Tongs, Apron, Axe, AxeBack, Trowel, Pick, PickBack, Basket, Quiver, Stripes,
  Check, Armour, Cloak, RobeTrim, Veil, Spell
};

// One body strip: its clothes, its legs and what comes with it.
struct Look {
  Rgb top, trim, legs;
  Legs mode;
  Extra extra, extra2;
  bool plain;  // painted near-white, tinted with the villager's colour
};

constexpr Rgb kPlain{236, 236, 236}, kPlainTrim{200, 200, 200}, kPlainLegs{150, 150, 150};
constexpr Rgb kSmith{72, 62, 62}, kSmithLegs{60, 50, 45};
constexpr Rgb kMageM{112, 60, 164}, kMageF{36, 140, 150};
constexpr Rgb kSteel{176, 180, 192}, kTabard{180, 40, 44};
constexpr Rgb kCheck{186, 50, 40}, kJeans{70, 84, 120};
constexpr Rgb kMason{206, 124, 52}, kMasonLegs{120, 100, 80};
constexpr Rgb kMiner{84, 96, 118}, kFisher{236, 236, 242}, kFisherLegs{40, 52, 96};
constexpr Rgb kArcher{64, 112, 58}, kLeather{124, 82, 40};

// Strips by their first picture / 4.
const Look kLooks[31] = {
    {kPlain, kPlainTrim, kPlainLegs, Legs::Stand, Extra::None, Extra::None, true},     // 0 idle
    {kPlain, kPlainTrim, kPlainLegs, Legs::Walk, Extra::None, Extra::None, true},      // 4 walk
    {{150, 120, 90}, {110, 84, 60}, {90, 70, 50}, Legs::Work, Extra::None, Extra::None, false},  // 8
    {{132, 150, 80}, {96, 70, 44}, {100, 80, 60}, Legs::Work, Extra::None, Extra::None, false},  // 12
    {{60, 80, 164}, {226, 186, 60}, {60, 80, 164}, Legs::Ride, Extra::Cloak, Extra::None, false},  // 16 riding
    {{222, 202, 120}, {150, 110, 60}, {112, 82, 50}, Legs::Work, Extra::None, Extra::None, false},  // 20 farm
    {kSmith, {146, 92, 50}, kSmithLegs, Legs::Work, Extra::Apron, Extra::Anvil, false},  // 24 smith
    {kSmith, {146, 92, 50}, kSmithLegs, Legs::Work, Extra::Apron, Extra::Tongs, false},  // 28 forge
    {{246, 246, 240}, {210, 210, 204}, {150, 150, 166}, Legs::Work, Extra::Apron, Extra::None, false},  // 32 baker
    {kMageM, {230, 190, 60}, kMageM, Legs::Robe, Extra::RobeTrim, Extra::None, false},  // 36 mage
    {kMageF, {210, 220, 230}, kMageF, Legs::Robe, Extra::RobeTrim, Extra::None, false},  // 40 mage
    {{242, 238, 222}, {206, 190, 150}, {236, 232, 216}, Legs::Work, Extra::Veil, Extra::None, false},  // 44 bees
    {kSteel, kTabard, {110, 110, 122}, Legs::Walk, Extra::Armour, Extra::None, false},  // 48
    {kSteel, kTabard, {110, 110, 122}, Legs::Work, Extra::Armour, Extra::None, false},  // 52
    {kCheck, {40, 30, 30}, kJeans, Legs::Walk, Extra::Check, Extra::AxeBack, false},  // 56 woodcutter
    {kCheck, {40, 30, 30}, kJeans, Legs::Work, Extra::Check, Extra::Axe, false},      // 60
    {kMason, {110, 80, 50}, kMasonLegs, Legs::Work, Extra::None, Extra::None, false},  // 64 mason
    {kMason, {110, 80, 50}, kMasonLegs, Legs::Work, Extra::None, Extra::Trowel, false},  // 68
    {kMiner, {146, 112, 60}, {62, 70, 88}, Legs::Walk, Extra::None, Extra::PickBack, false},  // 72 miner
    {kMiner, {146, 112, 60}, {62, 70, 88}, Legs::Work, Extra::None, Extra::Pick, false},  // 76
    {{64, 134, 74}, {140, 100, 50}, {92, 72, 50}, Legs::Raised, Extra::Basket, Extra::None, false},  // 80
    {kFisher, {52, 84, 166}, kFisherLegs, Legs::Work, Extra::Stripes, Extra::None, false},  // 84 fish
    {kFisher, {52, 84, 166}, kFisherLegs, Legs::Walk, Extra::Stripes, Extra::None, false},  // 88
    {kMageM, {230, 190, 60}, kMageM, Legs::RobeWalk, Extra::RobeTrim, Extra::None, false},  // 92
    {kMageM, {230, 190, 60}, kMageM, Legs::Robe, Extra::RobeTrim, Extra::Spell, false},  // 96
    {kMageF, {210, 220, 230}, kMageF, Legs::RobeWalk, Extra::RobeTrim, Extra::None, false},  // 100
    {kMageF, {210, 220, 230}, kMageF, Legs::Robe, Extra::RobeTrim, Extra::Spell, false},  // 104
    {kArcher, kLeather, {92, 72, 50}, Legs::Walk, Extra::Quiver, Extra::None, false},  // 108 archer
    {kArcher, kLeather, {92, 72, 50}, Legs::Work, Extra::Quiver, Extra::None, false},  // 112
    {kSteel, kTabard, {110, 110, 122}, Legs::Stand, Extra::Armour, Extra::None, false},  // 116
    {kArcher, kLeather, {92, 72, 50}, Legs::Stand, Extra::Quiver, Extra::None, false},  // 120
};

void handle(C& c, double x0, double y0, double x1, double y1, Rgb wood) { stroke(c, x0, y0, x1, y1, 1, wood); }

// Things a body strip carries in the hands its skin strip puts them in.
void paint_held(C& c, Extra e, int k) {
  Rgb wood{120, 80, 40}, iron{150, 156, 168}, dark{60, 60, 70};
  switch (e) {
    case Extra::Anvil: {
      Hands hh = vpaint::hands_of(8 + k);
      box(c, 11, 19, 15, 20, dark);
      box(c, 12, 21, 14, 23, dark);
      double ang = std::atan2(hh.fy - 10, hh.fx - 8);
      double hx = hh.fx + 3 * std::cos(ang), hy = hh.fy + 3 * std::sin(ang);
      handle(c, hh.fx, hh.fy, hx, hy, wood);
      box(c, static_cast<int>(hx) - 1, static_cast<int>(hy) - 1, static_cast<int>(hx) + 1,
          static_cast<int>(hy), iron);
      if (k == 2) dot(c, 15, 18, {255, 210, 80});
      break;
    }
    case Extra::Tongs: {
      Hands hh = vpaint::hands_of(16 + k);
      stroke(c, hh.fx, hh.fy, hh.fx + 3, hh.fy + 1, 1, dark);
      box(c, static_cast<int>(hh.fx) + 3, static_cast<int>(hh.fy), static_cast<int>(hh.fx) + 4,
          static_cast<int>(hh.fy) + 1, {255, 120 + 30 * (k % 2), 40});
      break;
    }
    case Extra::Axe: {
      Hands hh = vpaint::hands_of(16 + k);
      double dx = hh.fx - 7, dy = hh.fy - 12;
      double l = std::max(1.0, std::hypot(dx, dy));
      double ex = hh.fx + 4 * dx / l, ey = hh.fy + 4 * dy / l;
      handle(c, hh.fx - dx / l, hh.fy - dy / l, ex, ey, wood);
      ball(c, ex, ey, 1.3, 1.3, iron);
      break;
    }
    case Extra::AxeBack:
      handle(c, 3, 15, 6, 8, wood);
      box(c, 5, 7, 7, 8, iron);
      break;
    case Extra::Pick: {
      Hands hh = vpaint::hands_of(28 + k);
      double dx = hh.fx - 7, dy = hh.fy - 12;
      double l = std::max(1.0, std::hypot(dx, dy));
      double ex = hh.fx + 4 * dx / l, ey = hh.fy + 4 * dy / l;
      handle(c, hh.fx - dx / l, hh.fy - dy / l, ex, ey, wood);
      stroke(c, ex - 2 * dy / l, ey + 2 * dx / l, ex + 2 * dy / l, ey - 2 * dx / l, 1, iron);
      break;
    }
    case Extra::PickBack:
      handle(c, 2, 15, 6, 9, wood);
      stroke(c, 4, 8, 8, 10, 1, iron);
      break;
    case Extra::Trowel: {
      Hands hh = vpaint::hands_of(12 + k);
      box(c, static_cast<int>(hh.fx) + 1, static_cast<int>(hh.fy) - 1, static_cast<int>(hh.fx) + 2,
          static_cast<int>(hh.fy), iron);
      box(c, 12, 20, 15, 21, {170, 70, 50});  // bricks
      box(c, 13, 18, 15, 19, {190, 80, 56});
      box(c, 12, 22, 15, 23, {150, 60, 44});
      break;
    }
    case Extra::Spell: {  // a fist of light thrown with the blow
      Hands hh = vpaint::hands_of(16 + k);
      ball(c, hh.fx + 1, hh.fy, 1.4 + (k == 1 ? 0.6 : 0), 1.4 + (k == 1 ? 0.6 : 0), {150, 210, 255});
      dot(c, static_cast<int>(hh.fx) + 1, static_cast<int>(hh.fy), {240, 250, 255});
      break;
    }
    default:
      break;
  }
}

void paint_look(C& c, const Look& L, int picture, bool child) {
  const int strip = picture / 4, k = picture % 4;
  Frame f = frame_for(child);
  const int n = f.narrow;
  const int lift = L.mode == Legs::Raised ? 5 : 0;
  const int neck = f.top + 8 - lift;
  const int hip = (child ? 15 : 17) - lift;
  Rgb top = L.top, trim = L.trim;
  // The tunic, with a darker belt and hem.
  box(c, 5 + n, neck, 10 - n, hip, top);
  box(c, 4 + n, neck + 1, 4 + n, hip - 2, vpaint::scale(top, 0.9));
  box(c, 11 - n, neck + 1, 11 - n, hip - 2, vpaint::scale(top, 0.9));
  box(c, 5 + n, neck + (hip - neck) / 2, 10 - n, neck + (hip - neck) / 2, trim);
  box(c, 5 + n, hip, 10 - n, hip, vpaint::scale(top, 0.85));
  switch (L.extra) {
    case Extra::Apron: box(c, 7, neck + 2, 11 - n, hip + 2, trim); break;
    case Extra::Check:
      for (int y = neck; y <= hip; ++y)
        for (int x = 4 + n; x <= 11 - n; ++x)
          if ((x + y) % 3 == 0) dot(c, x, y, vpaint::scale(top, 0.45));
      break;
    case Extra::Stripes:
      for (int y = neck + 1; y <= hip; y += 2) box(c, 4 + n, y, 11 - n, y, trim);
      break;
    case Extra::Armour:
      box(c, 4 + n, neck, 11 - n, neck + 1, vpaint::scale(top, 1.15));  // pauldrons
      box(c, 7, neck + 2, 9, hip, trim);                                   // tabard
      dot(c, 8, neck + 4, {240, 210, 80});
      break;
    case Extra::Cloak:
      box(c, 2 + n, neck, 4 + n, hip + 2, trim);
      box(c, 3 + n, neck + 1, 4 + n, hip + 3, top);
      break;
    case Extra::Quiver:
      box(c, 3, neck, 4, neck + 6, L.trim);
      dot(c, 3, neck - 1, {230, 230, 220});
      dot(c, 4, neck - 2, {230, 230, 220});
      stroke(c, 4, neck, 10, hip - 1, 1, L.trim);  // the strap
      break;
    case Extra::Veil:
      box(c, 4, f.top + 3, 4, neck + 1, {60, 60, 60});
      box(c, 12, f.top + 3, 12, neck + 1, {60, 60, 60});
      break;
    default: break;
  }
  const Rgb legs = L.legs, boots = vpaint::scale(L.legs, 0.55);
  switch (L.mode) {
    case Legs::Ride: break;  // the beast hides the legs
    case Legs::Robe:
    case Legs::RobeWalk: {
      int sway = L.mode == Legs::RobeWalk ? (k == 1 ? 1 : k == 3 ? -1 : 0) : 0;
      for (int y = hip + 1; y <= 22; ++y) {
        int spread = (y - hip) / 2;
        box(c, 5 + n - spread + sway, y, 10 - n + spread + sway, y, top);
      }
      box(c, 4 + n - 2 + sway, 22, 11 - n + 2 + sway, 22, trim);
      box(c, 6, 23, 7, 23, {50, 40, 40});
      box(c, 9, 23, 10, 23, {50, 40, 40});
      break;
    }
    case Legs::Raised:
      box(c, 6 + n, hip + 1, 7 + n, 17, legs);
      box(c, 9 - n, hip + 1, 10 - n, 17, legs);
      box(c, 3, 18, 13, 23, {150, 110, 64});  // the crate he stands on
      c.frame(3, 18, 13, 23, C::rgba(96, 66, 36));
      stroke(c, 3, 18, 13, 23, 1, {110, 78, 44});
      break;
    default: {
      int s = 0;
      if (L.mode == Legs::Walk) s = k == 1 ? 1 : k == 3 ? -1 : 0;
      int wide = L.mode == Legs::Work ? 1 : 0;
      int bend = L.mode == Legs::Work && k % 2 == 1 ? 1 : 0;
      box(c, 6 + n - s - wide, hip + 1 + bend, 7 + n - s - wide, 22, legs);
      box(c, 9 - n + s + wide, hip + 1 + bend, 10 - n + s + wide, 22, legs);
      box(c, 5 + n - s - wide, 23, 7 + n - s - wide, 23, boots);
      box(c, 9 - n + s + wide, 23, 11 - n + s + wide, 23, boots);
      break;
    }
  }
  if (L.mode == Legs::Raised) {
    // Raised over the skin layer's reach: the face and the arms come with it.
    Rgb skin{232, 192, 160};
    double cy = f.top + 4.5 - lift;
    ball(c, 8, cy, 3.6, 3.6, skin);
    dot(c, 9, static_cast<int>(cy), {30, 20, 20});
    dot(c, 7, static_cast<int>(cy), {30, 20, 20});
    int up = k % 2;
    stroke(c, 10, neck + 1, 12, neck - 3 - up, 1.4, skin);
    stroke(c, 5, neck + 1, 4, neck - 3 - up, 1.4, skin);
    // A basket of feed held high.
    box(c, 3, neck - 6 - up, 13, neck - 4 - up, {176, 130, 70});
    box(c, 4, neck - 7 - up, 12, neck - 7 - up, {220, 190, 90});
    if (k == 2) dot(c, 13, neck - 1, {220, 190, 90});
  }
  paint_held(c, L.extra2, k);
  (void)strip;
}

void paint_body(C& c, int picture, bool child) {
  c.fill(0);
  int strip = picture / 4;
  if (strip < 0 || strip > 30) return;
  paint_look(c, kLooks[strip], picture, child);
  if (!kLooks[strip].plain) vpaint::outline(c, {34, 26, 30}, 200);
}

void paint_skin(C& c, int picture) {
  c.fill(0);
  Frame f = frame_for(false);
  double cy = f.top + 4.5;
  c.disc(8, cy, 3.6, shade(246));
  // Eyes stay dark under any tint; they look the way he faces.
  c.set(9, static_cast<int>(cy), C::rgba(30, 20, 20));
  c.set(7, static_cast<int>(cy), C::rgba(30, 20, 20));
  Hands h = vpaint::hands_of(picture);
  int neck = f.top + 8;
  Rgb arm = vpaint::grey(226), hand = vpaint::grey(246);
  stroke(c, 4.5, neck + 1.5, h.bx, h.by, 1.2, arm);
  stroke(c, 11.5, neck + 1.5, h.fx, h.fy, 1.2, arm);
  ball(c, h.bx, h.by, 1, 1, hand);
  ball(c, h.fx, h.fy, 1, 1, hand);
}

// Job headgear in its own colours: a hat, a hood or a helmet per picture.
void paint_headgear(C& c, int picture, double cy, double r) {
  static const std::uint32_t colours[12] = {
      C::rgba(214, 184, 90),  C::rgba(120, 84, 50),   C::rgba(70, 110, 60),  C::rgba(90, 90, 100),
      C::rgba(60, 60, 66),    C::rgba(170, 120, 70),  C::rgba(110, 110, 120), C::rgba(200, 60, 50),
      C::rgba(60, 90, 170),   C::rgba(240, 240, 236), C::rgba(180, 180, 190), C::rgba(110, 60, 150)};
  std::uint32_t col = colours[picture % 12];
  int top = static_cast<int>(cy - r);
  switch (picture % 4) {
    case 0:  // brimmed hat
      c.rect(3, top + 1, 12, top + 1, col);
      c.rect(5, top - 2, 10, top, col);
      break;
    case 1:  // hood
      c.ring(8, cy, r + 1, 1.6, col);
      c.rect(4, top - 1, 11, top, col);
      break;
    case 2:  // helmet
      c.rect(4, top - 1, 11, top + 2, col);
      c.rect(7, top + 2, 8, top + 4, col);
      break;
    default:  // cap
      c.rect(5, top - 1, 11, top + 1, col);
      c.rect(11, top + 1, 13, top + 1, col);
      break;
  }
}

// Hair near-white for the hair colour: short, long or tied, by picture.
void paint_hair(C& c, int picture, double cy, double r) {
  std::uint32_t hair = shade(244), dark = shade(212);
  int top = static_cast<int>(cy - r);
  c.rect(5, top - 1, 10, top, hair);
  c.rect(4, top, 4, top + 2, dark);
  c.rect(11, top, 11, top + 2, dark);
  int style = picture - 12;
  if (style >= 4 && style < 8) {  // long hair down the back
    c.rect(3, top + 1, 4, top + 7, hair);
    c.rect(11, top + 1, 12, top + 7, hair);
  } else if (style >= 8) {  // a tail or a bun, by picture
    if (style % 2) c.disc(8, top - 1.5, 1.8, hair);
    else c.rect(12, top + 2, 13, top + 5, hair);
  }
  if (style % 4 == 1) c.set(8, top + 1, hair);  // a fringe
}

void paint_head(C& c, int picture, bool child) {
  c.fill(0);
  Frame f = frame_for(child);
  double cy = f.top + 4.5;
  double r = child ? 3.2 : 3.6;
  if (picture < 12) paint_headgear(c, picture, cy, r);
  else paint_hair(c, picture, cy, r);
}

void body_adult(C& c, int p) { paint_body(c, p, false); }
void body_child(C& c, int p) { paint_body(c, p, true); }
void skin_any(C& c, int p) { paint_skin(c, p); }
void head_adult(C& c, int p) { paint_head(c, p, false); }
void head_child(C& c, int p) { paint_head(c, p, true); }

const SpriteInfo kSprites[] = {
    {"spr_villager_head", 16, 24, 8, 23, 24, head_adult},
    {"spr_villager_skin", 16, 24, 8, 23, kSkinPictures, skin_any},
    {"spr_villager_body", 16, 24, 8, 23, kBodyPictures, body_adult},
    {"spr_villager_child_head", 16, 24, 8, 23, 24, head_child},
    {"spr_villager_child_body", 16, 24, 8, 23, kBodyPictures, body_child},
};

}  // namespace

int villager_part_sprite(double part) {
  if (!(part >= 0 && part < 10)) return -1;  // a damaged save holds anything
  switch (static_cast<int>(part)) {
    case 1: return spr_villager_head;
    case 2: return spr_villager_skin;
    case 3: return spr_villager_body;
    case 4: return spr_villager_child_head;
    case 5: return spr_villager_child_body;
    default: return -1;
  }
}

const SpriteInfo* villager_figure_sprite(int id) {
  int i = id - villager_sprite_first;
  if (i < 0 || i >= static_cast<int>(sizeof(kSprites) / sizeof(kSprites[0]))) return nullptr;
  return &kSprites[i];
}

const SpriteInfo* villager_sprite(int id) {
  if (const SpriteInfo* s = villager_figure_sprite(id)) return s;
  if (const SpriteInfo* s = villager_gear_sprite(id)) return s;
  if (const SpriteInfo* s = villager_beast_sprite(id)) return s;
  return villager_bubble_sprite(id);
}

}  // namespace hm::assets
