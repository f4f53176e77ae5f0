// The monsters, one figure per sprite number, drawn with the pen.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/dungeon_art.h"
#include "assets/dungeon_paint.h"

namespace hm::assets::dungeon_paint {

// ---------------------------------------------------------------------------
// Monsters. Each is drawn in a 24-pixel design space (feet on row 21, facing
// right) onto a 32 x 32 picture, a boss at 5/3 the size onto a 48 x 48 one.

enum class Anim { Idle, Walk, Attack };

struct Pose {
  Anim a;
  int k;         // picture within the strip
  double bob;    // body lift, design pixels (negative is up)
  double step;   // leg swing, -1 to 1
  double lunge;  // forward shift while striking
};

Pose pose_of(int frame) {
  Pose p{};
  p.a = frame < 4 ? Anim::Idle : frame < 8 ? Anim::Walk : Anim::Attack;
  p.k = frame % 4;
  static const double idle_bob[4] = {0, -0.5, -1, -0.5};
  static const double walk_bob[4] = {0, -1, 0, -1};
  static const double walk_step[4] = {1, 0, -1, 0};
  static const double lunge[4] = {-1, 1.3, 0.9, 0.2};
  switch (p.a) {
    case Anim::Idle: p.bob = idle_bob[p.k]; break;
    case Anim::Walk:
      p.bob = walk_bob[p.k];
      p.step = walk_step[p.k];
      break;
    case Anim::Attack: p.lunge = lunge[p.k]; break;
  }
  return p;
}

double rad(double deg) { return deg * kPi / 180; }

enum class Weapon { None, Sword, Axe, BigAxe, Club, SpikedClub, Dagger, Staff, Bow, Khopesh };
enum class Shield { None, Round, Kite };

struct Body {
  RGB skin, torso, legs, feet;
  RGB arm;  // sleeves, or the skin
  double w = 1;  // torso width
  bool thin = false;
  bool robe = false;
  bool hunch = false;
  bool reach = false;  // both arms held out ahead
  Weapon weapon = Weapon::None;
  Shield shield = Shield::None;
  RGB shield_col{}, shield_trim{};
  bool cape = false;
  RGB cape_out{}, cape_in{};
};

struct Geo {
  double hx, hy, hr;      // head
  double sx, sy;          // front shoulder
  double hand_x, hand_y;  // front hand
  double wa;              // weapon angle, degrees
  double top, hip;        // torso top and hip rows
};

void weapon_at(Pen& p, Weapon w, double x, double y, double a, const Pose& pose) {
  double ca = std::cos(rad(a)), sa = std::sin(rad(a));
  auto pt = [&](double d, double off, double& ox, double& oy) {
    ox = x + ca * d - sa * off;
    oy = y + sa * d + ca * off;
  };
  double ax, ay, bx, by, cx, cy;
  switch (w) {
    case Weapon::None: break;
    case Weapon::Sword:
      pt(-1.5, 0, ax, ay);
      pt(0.8, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {90, 60, 30});
      pt(0.8, -1.6, ax, ay);
      pt(0.8, 1.6, bx, by);
      p.line(ax, ay, bx, by, 0.9, {200, 170, 70});
      pt(1, 0, ax, ay);
      pt(8, 0, bx, by);
      p.line(ax, ay, bx, by, 1.3, {206, 210, 220});
      break;
    case Weapon::Khopesh:
      // A bronze sickle-sword: a straight neck, then the hooked blade.
      pt(-1, 0, ax, ay);
      pt(1.5, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {70, 50, 30});
      pt(4.5, 0, cx, cy);
      p.line(bx, by, cx, cy, 1.1, {196, 150, 64});
      pt(7, -1.2, ax, ay);
      p.line(cx, cy, ax, ay, 2, {222, 176, 84});
      pt(8.8, 0.4, bx, by);
      p.line(ax, ay, bx, by, 1.8, {222, 176, 84});
      pt(8.6, 2.2, cx, cy);
      p.line(bx, by, cx, cy, 1.2, {222, 176, 84});
      break;
    case Weapon::Dagger:
      pt(-1, 0, ax, ay);
      pt(0.6, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {60, 40, 30});
      pt(0.8, 0, ax, ay);
      pt(4.2, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {190, 196, 206});
      break;
    case Weapon::Axe:
    case Weapon::BigAxe: {
      bool big = w == Weapon::BigAxe;
      pt(-2, 0, ax, ay);
      pt(big ? 8 : 7, 0, bx, by);
      p.line(ax, ay, bx, by, big ? 1.3 : 1.1, {110, 74, 40});
      double d = big ? 6.6 : 5.8;
      pt(d - 1.8, 0, ax, ay);
      pt(d + 0.4, big ? 3.2 : 3, bx, by);
      pt(d + 1.6, big ? -0.4 : 0, cx, cy);
      p.tri(ax, ay, bx, by, cx, cy, {176, 180, 190});
      if (big) {
        pt(d + 0.4, -3.2, bx, by);
        p.tri(ax, ay, bx, by, cx, cy, {160, 164, 176});
      }
      break;
    }
    case Weapon::Club:
    case Weapon::SpikedClub: {
      pt(-1, 0, ax, ay);
      pt(7, 0, bx, by);
      p.line(ax, ay, bx, by, 1.4, {120, 80, 44});
      pt(5.5, 0, cx, cy);
      p.line(cx, cy, bx, by, 3, {104, 68, 36});
      if (w == Weapon::SpikedClub)
        for (int i = 0; i < 3; ++i) {
          pt(4.8 + i * 1.3, (i % 2 ? 1 : -1) * 2.3, cx, cy);
          p.dot(cx, cy, {200, 200, 206});
        }
      break;
    }
    case Weapon::Staff: {
      // Held upright; its orb flares with the blow.
      x += 0.8;
      p.line(x, y + 5, x, y - 10, 1, {110, 76, 40});
      deco_skull(p, x, y - 11);
      bool flare = pose.a == Anim::Attack && (pose.k == 1 || pose.k == 2);
      p.glow(x, y - 11, flare ? 8 : 4, {110, 255, 110}, flare ? 0.9 : 0.5);
      break;
    }
    case Weapon::Bow: {
      // Upright before the archer; the string drawn back while aiming.
      double pull = pose.a == Anim::Attack ? (pose.k == 0 ? 3 : pose.k == 3 ? 1 : 0) : 0;
      for (int i = 0; i < 8; ++i) {
        double t0 = -1 + i / 4.0, t1 = -1 + (i + 1) / 4.0;
        p.line(x + 1.5 * (1 - t0 * t0), y + 5 * t0, x + 1.5 * (1 - t1 * t1), y + 5 * t1, 1, {130, 90, 46});
      }
      p.line(x, y - 5, x - pull, y, 0.5, {230, 230, 220});
      p.line(x - pull, y, x, y + 5, 0.5, {230, 230, 220});
      if (pose.a == Anim::Attack && pose.k == 0) p.line(x - pull, y, x + 5, y, 0.7, {200, 180, 140});
      if (pose.a == Anim::Attack && pose.k == 1) {
        p.line(x + 3, y, x + 6.5, y, 0.7, {200, 180, 140});
        p.tri(x + 6.5, y - 1, x + 8, y, x + 6.5, y + 1, {200, 204, 214});
      }
      break;
    }
  }
}

void shield_at(Pen& p, const Body& b, double x, double y) {
  if (b.shield == Shield::Round) {
    p.disc(x, y, 3.4, b.shield_trim);
    p.ball(x, y, 2.8, 2.8, b.shield_col);
    p.dot(x - 0.5, y - 0.5, {200, 200, 200});
  } else if (b.shield == Shield::Kite) {
    p.rect(x - 2.8, y - 4, x + 2.8, y + 1, b.shield_trim);
    p.tri(x - 2.8, y + 0.9, x + 2.8, y + 0.9, x, y + 5.5, b.shield_trim);
    p.rect(x - 2.1, y - 3.3, x + 2.1, y + 1, b.shield_col);
    p.tri(x - 2.1, y + 0.9, x + 2.1, y + 0.9, x, y + 4.5, b.shield_col);
    p.line(x, y - 3, x, y + 3.5, 0.9, b.shield_trim);
    p.line(x - 2, y - 1, x + 2, y - 1, 0.9, b.shield_trim);
  }
}

// A figure on two legs; `head` draws the head once the torso stands.
template <class F>
Geo humanoid(Pen& p, const Body& b, const Pose& pose, F head) {
  Geo g{};
  double lx = b.weapon == Weapon::Bow ? 0 : pose.lunge * 0.8;  // the whole figure leans in on a blow
  double cx = 12 + lx;
  double ground = 21;
  g.hip = 15.5 + pose.bob * 0.5;
  g.top = 10 + pose.bob + (b.hunch ? 1.2 : 0);
  double half = 3 * b.w;
  g.hr = 3.3;
  g.hx = cx + (b.hunch ? 2.2 : 0.8) + pose.lunge * 0.3;
  g.hy = g.top - 2.6 + (b.hunch ? 1 : 0);
  g.sx = cx + half * 0.55;
  g.sy = g.top + 1.5;

  // Arms: angles in degrees on screen (0 ahead, 90 down, -90 up).
  double front, back;
  switch (pose.a) {
    case Anim::Idle:
      front = 80;
      back = 100;
      break;
    case Anim::Walk:
      front = 90 - 28 * pose.step;
      back = 90 + 28 * pose.step;
      break;
    default: {
      static const double arm[4] = {-115, -15, 40, 75};
      front = arm[pose.k];
      back = 110;
    }
  }
  if (b.reach) {
    static const double lift[4] = {-8, 0, -8, -4};
    front = -5 + lift[pose.k] + (pose.a == Anim::Attack ? 20 * (pose.k == 1) : 0);
    back = 5 + lift[(pose.k + 2) % 4];
  }
  if (b.weapon == Weapon::Bow) front = pose.a == Anim::Attack && pose.k >= 1 ? 0 : 10;
  if (b.weapon == Weapon::Staff) front = pose.a != Anim::Attack ? 45 - 10 * pose.step : pose.k == 0 ? 10 : pose.k == 3 ? 40 : -20;
  double arm_len = b.thin ? 4.6 : 4.4;
  double arm_w = b.thin ? 1.2 : 2;
  RGB dark_arm = shade(b.arm, 0.75);

  if (b.cape) {
    double sway = pose.a == Anim::Walk ? 1.2 * (1 - std::abs(pose.step)) : 0;
    p.tri(cx - half - 0.5, g.top, cx + half * 0.5, g.top, cx - half - 3 - sway, ground - 0.5, b.cape_in);
    p.tri(cx - half, g.top, cx + half * 0.2, g.top, cx - half - 1.8 - sway, ground - 0.5, b.cape_out);
  }
  // The far arm, behind.
  double bsx = cx - half * 0.4, bsy = g.top + 1.5;
  p.line(bsx, bsy, bsx + arm_len * std::cos(rad(back)), bsy + arm_len * std::sin(rad(back)), arm_w, dark_arm);
  // Legs.
  if (!b.robe) {
    double leg_w = b.thin ? 1.2 : 2.1;
    double fb = cx - 1 - 2.4 * pose.step, ff = cx + 1 + 2.4 * pose.step;
    if (pose.a == Anim::Attack) {
      fb = cx - 2.5;
      ff = cx + 2.5 + pose.lunge * 0.4;
    }
    p.line(cx - 0.9, g.hip, fb, ground - 0.8, leg_w, shade(b.legs, 0.78));
    p.ellipse(fb + 0.6, ground - 0.6, 1.6, 0.9, shade(b.feet, 0.8));
    p.line(cx + 0.9, g.hip, ff, ground - 0.8, leg_w, b.legs);
    p.ellipse(ff + 0.6, ground - 0.6, 1.6, 0.9, b.feet);
  } else {
    double sway = pose.a == Anim::Walk ? 0.8 * pose.step : 0;
    p.tri(cx - half - 0.8 + sway, ground, cx + half + 0.8 + sway, ground, cx, g.top + 2, shade(b.torso, 0.85));
    p.rect(cx - half - 0.8 + sway, ground - 1.2, cx + half + 0.8 + sway, ground, shade(b.torso, 0.7));
  }
  // Torso.
  if (b.thin) {
    // A ribcage over a spine.
    p.line(cx, g.top + 0.5, cx, g.hip, 1.1, b.torso);
    p.ball(cx, g.top + 2.4, half * 0.85, 2.2, b.torso, 0.2);
    p.line(cx - half * 0.7, g.top + 2.5, cx + half * 0.7, g.top + 2.5, 0.6, shade(b.torso, 0.45));
    p.line(cx - 1.8, g.hip, cx + 1.8, g.hip, 1.2, b.torso);
  } else {
    p.ball(cx, (g.top + g.hip) / 2 + 0.3, half, (g.hip - g.top) / 2 + 1, b.torso, 0.3);
  }
  head(p, g);
  // Shield before the body, weapon arm in front of all.
  if (b.shield != Shield::None) shield_at(p, b, cx + half + 0.6, g.top + 4);
  g.hand_x = g.sx + arm_len * std::cos(rad(front));
  g.hand_y = g.sy + arm_len * std::sin(rad(front));
  p.line(g.sx, g.sy, g.hand_x, g.hand_y, arm_w, b.arm);
  p.disc(g.hand_x, g.hand_y, arm_w * 0.55, b.thin ? b.arm : shade(b.skin, 0.95));
  switch (pose.a) {
    case Anim::Idle: g.wa = -20; break;
    case Anim::Walk: g.wa = -15 - 12 * pose.step; break;
    default: {
      static const double wa[4] = {-160, -55, 45, 10};
      g.wa = wa[pose.k];
    }
  }
  weapon_at(p, b.weapon, g.hand_x, g.hand_y, g.wa, pose);
  return g;
}

// Every boss wears one, so a player tells it from its followers at a glance.
void crown(Pen& p0, double x, double y) {
  Pen p = p0.scaled(0.7, x, y);
  RGB gold{246, 200, 50};
  p.rect(x - 3, y - 1, x + 3, y + 1, gold);
  p.tri(x - 3, y - 0.8, x - 3, y - 3.5, x - 1.4, y - 0.8, gold);
  p.tri(x - 1.3, y - 0.8, x, y - 4, x + 1.3, y - 0.8, gold);
  p.tri(x + 1.4, y - 0.8, x + 3, y - 3.5, x + 3, y - 0.8, gold);
  p.dot(x - 0.5, y - 0.5, {220, 30, 40});
}

// Grotta -------------------------------------------------------------------

void bat(Pen& p, const Pose& pose) {
  static const double flap_idle[4] = {-1, -0.2, 0.7, -0.2};
  static const double flap_walk[4] = {-1.3, 0.2, 1.3, 0.2};
  double flap = pose.a == Anim::Walk ? flap_walk[pose.k] : pose.a == Anim::Attack ? -1.2 + 0.6 * pose.k : flap_idle[pose.k];
  double bx = 11 + pose.lunge * 1.8, by = 10 + pose.bob * 1.5 + (pose.a == Anim::Attack ? pose.lunge * 0.8 : 0);
  RGB fur{82, 58, 92}, wing{58, 40, 70}, membrane{112, 70, 120};
  for (int side = 0; side < 2; ++side) {
    double dir = side == 0 ? -1 : 1;
    double tipx = bx + dir * 10, tipy = by - 4 * flap;
    RGB w = side == 0 ? shade(wing, 0.8) : wing;
    p.tri(bx, by - 1, tipx, tipy, bx + dir * 3, by + 3, w);
    p.tri(bx + dir * 3, by + 3, tipx, tipy, bx + dir * 7, by + 2 - 2 * flap, w);
    p.line(bx, by - 1, tipx, tipy, 0.8, side == 0 ? shade(membrane, 0.8) : membrane);
  }
  p.ball(bx, by + 1, 3, 3.6, fur);
  p.ball(bx + 2.2, by - 2.4, 2.4, 2.2, add(fur, 14));
  p.tri(bx + 0.6, by - 3.5, bx + 1.2, by - 7, bx + 2.2, by - 4, fur);
  p.tri(bx + 2.6, by - 4, bx + 3.8, by - 7, bx + 4.2, by - 3.4, fur);
  p.dot(bx + 3.2, by - 2.8, {255, 60, 50});
  p.dot(bx + 1.6, by - 2.8, {220, 40, 40});
  bool bite = pose.a == Anim::Attack && pose.k >= 1 && pose.k <= 2;
  p.dot(bx + 3, by - 1, {250, 250, 240});
  if (bite) p.rect(bx + 2, by - 1.2, bx + 4.4, by + 0.5, {120, 20, 30});
}

void spider(Pen& p, const Pose& pose) {
  bool attack = pose.a == Anim::Attack;
  double bx = 12 + pose.lunge, by = 14 + pose.bob * 0.5 - (attack ? 1 : 0);
  RGB body{72, 66, 82}, leg{124, 116, 134};
  // Eight long legs arched above the body, spread fore and aft, stepping in pairs.
  static const double feet[4] = {-9, -4, 4, 9};
  auto legs = [&](int side) {
    RGB k = side == 0 ? shade(leg, 0.7) : leg;
    for (int i = 0; i < 4; ++i) {
      double sw = ((i + side) % 2 ? 1 : -1) * pose.step * 1.4;
      double rx = bx + 1 + (i - 1.5) * 0.8, ry = by + 0.5;
      double fx = bx + 1 + feet[i] + (side ? 0 : 1.2) + sw, fy = 21;
      if (attack && side == 1 && i == 3 && pose.k <= 2) {
        fx = bx + 10;
        fy = by - 5 + pose.k * 1.5;
      }
      double kx = rx + (fx - rx) * 0.45, ky = by - 4.5 - (i == 1 || i == 2 ? 0.8 : 0);
      p.line(rx, ry, kx, ky, 1, k);
      p.line(kx, ky, fx, fy, 0.9, k);
    }
  };
  legs(0);
  p.ball(bx - 2.8, by, 4, 3.2, body);
  p.line(bx - 5.2, by - 1, bx - 1, by - 1.6, 0.8, {176, 150, 70});
  p.line(bx - 5.6, by + 0.8, bx - 1.2, by + 0.4, 0.8, {176, 150, 70});
  p.ball(bx + 2.2, by + 0.6, 2.6, 2.1, add(body, 12));
  legs(1);
  for (int i = 0; i < 3; ++i) p.dot(bx + 2.8 + i * 0.9, by - 0.4 + (i % 2) * 0.6, {255, 60, 50});
  if (attack) {
    p.line(bx + 4.4, by + 1.4, bx + 5.4, by + 3, 0.8, {230, 220, 200});
    p.line(bx + 3.8, by + 1.8, bx + 4.4, by + 3.4, 0.8, {230, 220, 200});
  }
}

void slime(Pen& p, const Pose& pose) {
  static const double squash_idle[4] = {1, 1.06, 1.12, 1.06};
  static const double hop[4] = {0, -3, -2, 0};
  static const double squash_hop[4] = {1.2, 0.85, 0.9, 1.15};
  double sq = pose.a == Anim::Walk ? squash_hop[pose.k] : pose.a == Anim::Attack ? 1 : squash_idle[pose.k];
  double lift = pose.a == Anim::Walk ? hop[pose.k] : 0;
  double rx = 6.5 * sq, ry = 5.5 / sq;
  double cx = 12 + pose.lunge * 0.5, cy = 21 - ry + lift;
  RGB goo{90, 196, 84};
  if (pose.a == Anim::Attack) {
    double reach = pose.k == 1 ? 7 : pose.k == 2 ? 5.5 : pose.k == 0 ? 2 : 3;
    p.line(cx + 3, cy + 1.5, cx + 3 + reach, cy + 2 - reach * 0.2, 3.2, shade(goo, 0.9), 230);
    p.disc(cx + 3 + reach, cy + 2 - reach * 0.2, 2.2, goo, 230);
  }
  p.ball(cx, cy, rx, ry, goo, 0.4);
  p.ellipse(cx - 2.2 * sq, cy - 2.2 / sq, 1.6, 1, {200, 255, 190}, 230);
  p.disc(cx - 2, cy + 2, 0.9, shade(goo, 0.7), 230);
  p.disc(cx + 1.5, cy + 3, 0.6, shade(goo, 0.7), 230);
  p.disc(cx + 1.6, cy - 1, 1.4, {250, 250, 250});
  p.disc(cx + 4.2, cy - 1, 1.4, {250, 250, 250});
  p.dot(cx + 2, cy - 1, {20, 30, 20});
  p.dot(cx + 4.6, cy - 1, {20, 30, 20});
  if (pose.a == Anim::Attack) p.rect(cx + 2, cy + 1.2, cx + 5, cy + 2, {40, 90, 40});
}

void rat(Pen& p, const Pose& pose) {
  RGB fur{118, 102, 92}, pink{222, 150, 150};
  double bx = 10.5 + pose.lunge * 1.2, by = 16.5 + pose.bob * 0.5;
  double up = pose.a == Anim::Attack && pose.k >= 1 && pose.k <= 2 ? 1.5 : 0;
  p.line(bx - 5, by + 1, bx - 8, by - 2, 1, pink);
  p.line(bx - 8, by - 2, bx - 10.5, by - 1.5, 0.8, pink);
  for (int i = 0; i < 2; ++i) {
    double sw = (i ? 1 : -1) * pose.step * 1.5;
    p.line(bx - 3 + i * 0.5, by + 2, bx - 3.5 + sw, 21, 1.2, shade(fur, 0.7));
    p.line(bx + 3 + i * 0.5, by + 2, bx + 3.5 - sw, 21, 1.2, shade(fur, i ? 1 : 0.7));
  }
  p.ball(bx, by - up * 0.3, 6.2, 3.8, fur);
  double hx = bx + 6.2, hy = by - 1 - up;
  p.ball(hx, hy, 3, 2.5, add(fur, 10));
  p.tri(hx + 1.5, hy - 1.6, hx + 5.5, hy + 0.8, hx + 1.5, hy + 1.8, add(fur, 10));
  p.dot(hx + 5, hy + 0.2, pink);
  p.disc(hx - 1.2, hy - 2.4, 1.4, pink);
  p.dot(hx + 1, hy - 0.8, {20, 10, 10});
  if (up > 0) {
    p.dot(hx + 3.5, hy + 1.6, {250, 250, 240});
    p.dot(hx + 4.5, hy + 1.6, {250, 250, 240});
  }
}

void troll_boss(Pen& p, const Pose& pose) {
  Body b;
  b.skin = {116, 134, 100};
  b.torso = {108, 126, 94};
  b.legs = {96, 112, 84};
  b.feet = {80, 92, 70};
  b.arm = b.skin;
  b.w = 1.35;
  b.hunch = true;
  b.weapon = Weapon::Club;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    q.rect(12 - 3.8 + pose.lunge * 0.8, g.hip - 1.5, 12 + 3.8 + pose.lunge * 0.8, g.hip + 1, {110, 76, 44});
    q.ball(g.hx, g.hy, 3.1, 2.8, b.skin);
    q.ellipse(g.hx + 2.8, g.hy + 0.2, 1.2, 1.5, shade(b.skin, 0.9));
    q.dot(g.hx + 1.2, g.hy - 1, {250, 220, 60});
    q.dot(g.hx - 0.6, g.hy - 1, {220, 190, 50});
    q.line(g.hx + 1, g.hy + 1.6, g.hx + 1.3, g.hy + 0.3, 0.7, {240, 232, 210});
    q.line(g.hx - 1, g.hy + 1.6, g.hx - 0.8, g.hy + 0.5, 0.7, {240, 232, 210});
    crown(q, g.hx, g.hy - 3.2);
  });
}

// Villaggio Orchi -------------------------------------------------------------

void orc_head(Pen& q, const Geo& g, RGB skin, bool topknot) {
  q.ball(g.hx, g.hy, 3.2, 3, skin);
  q.ellipse(g.hx + 1.6, g.hy + 1.3, 2, 1.4, shade(skin, 0.9));
  q.dot(g.hx + 1.3, g.hy - 0.8, {230, 40, 30});
  q.dot(g.hx - 0.7, g.hy - 0.8, {200, 30, 24});
  q.line(g.hx - 0.4, g.hy - 1.9, g.hx + 2.2, g.hy - 1.5, 0.6, shade(skin, 0.55));
  q.dot(g.hx + 2.4, g.hy + 0.8, {240, 232, 210});
  q.dot(g.hx + 0.6, g.hy + 0.8, {240, 232, 210});
  q.tri(g.hx - 3, g.hy - 1, g.hx - 4.6, g.hy - 2.6, g.hx - 2.4, g.hy + 0.4, skin);
  if (topknot) {
    q.disc(g.hx - 1, g.hy - 3.2, 1.2, {30, 26, 24});
    q.line(g.hx - 1.2, g.hy - 3.5, g.hx - 3.5, g.hy - 2.2, 0.9, {30, 26, 24});
  }
}

void orc_warrior(Pen& p, const Pose& pose) {
  Body b{{84, 146, 62}, {118, 76, 42}, {76, 56, 40}, {50, 36, 26}, {84, 146, 62}};
  b.weapon = Weapon::Axe;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    q.line(g.sx - 5, g.hip - 1, g.sx + 1, g.hip - 1, 1, {60, 40, 24});
    q.dot(g.sx - 1.5, g.hip - 1, {200, 170, 70});
    orc_head(q, g, b.skin, true);
  });
}

void goblin(Pen& p0, const Pose& pose) {
  Pen p = p0.scaled(0.8, 12, 21);
  Body b{{156, 176, 64}, {104, 56, 118}, {84, 66, 50}, {60, 44, 30}, {156, 176, 64}};
  b.weapon = Weapon::Dagger;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    RGB skin = b.skin;
    q.tri(g.hx - 2, g.hy - 1, g.hx - 7, g.hy - 4, g.hx - 1.5, g.hy + 1, skin);
    q.tri(g.hx - 2.2, g.hy - 0.8, g.hx - 6, g.hy - 3.2, g.hx - 2, g.hy + 0.3, {210, 140, 120});
    q.ball(g.hx, g.hy, 3.2, 3, skin);
    q.tri(g.hx + 2, g.hy - 0.6, g.hx + 5, g.hy + 1.2, g.hx + 2, g.hy + 1.6, shade(skin, 0.9));
    q.disc(g.hx + 1, g.hy - 0.9, 1, {255, 240, 90});
    q.dot(g.hx + 1.3, g.hy - 0.9, {20, 10, 10});
    q.line(g.hx, g.hy + 1.8, g.hx + 2, g.hy + 1.8, 0.5, {60, 30, 30});
    q.ellipse(g.hx - 0.5, g.hy - 2.6, 3, 1.2, {104, 56, 118});
  });
}

void orc_brute(Pen& p, const Pose& pose) {
  Body b{{72, 104, 52}, {72, 104, 52}, {90, 70, 50}, {50, 40, 32}, {72, 104, 52}};
  b.w = 1.45;
  b.weapon = Weapon::SpikedClub;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.line(cx - 4, g.top + 0.5, cx + 3.5, g.hip - 0.5, 1.2, {110, 74, 40});
    q.rect(cx - 4.4, g.hip - 1, cx + 4.4, g.hip + 1.2, {90, 60, 34});
    q.ellipse(cx + 0.5, g.top + 3.5, 1.5, 1, shade(b.skin, 0.8));
    orc_head(q, g, b.skin, false);
    // An iron pot helmet with a nose guard.
    q.ellipse(g.hx, g.hy - 1.3, 3.7, 2.4, {130, 132, 140});
    q.rect(g.hx - 3.7, g.hy - 1.3, g.hx + 3.7, g.hy - 0.3, {100, 102, 110});
    q.rect(g.hx + 1.9, g.hy - 1, g.hx + 2.7, g.hy + 1, {100, 102, 110});
    q.dot(g.hx - 1.5, g.hy - 2.5, {190, 192, 200});
  });
}

void orc_shaman(Pen& p, const Pose& pose) {
  Body b{{92, 150, 74}, {140, 54, 40}, {140, 54, 40}, {60, 40, 26}, {140, 54, 40}};
  b.robe = true;
  b.weapon = Weapon::Staff;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    for (int i = 0; i < 5; ++i) q.dot(g.sx - 3.5 + i * 1.1, g.top + 1.5 + (i % 2) * 0.5, {236, 228, 206});
    orc_head(q, g, b.skin, false);
    // A headdress of feathers.
    q.tri(g.hx - 2.5, g.hy - 2, g.hx - 2, g.hy - 7, g.hx - 0.8, g.hy - 2.2, {220, 60, 40});
    q.tri(g.hx - 1, g.hy - 2.4, g.hx, g.hy - 7.5, g.hx + 0.8, g.hy - 2.4, {240, 200, 60});
    q.tri(g.hx + 0.6, g.hy - 2.2, g.hx + 2.4, g.hy - 6.5, g.hx + 2.2, g.hy - 1.6, {60, 150, 210});
    q.rect(g.hx - 3, g.hy - 2.6, g.hx + 3, g.hy - 1.6, {120, 80, 40});
  });
}

void orc_warlord_boss(Pen& p, const Pose& pose) {
  Body b{{62, 112, 52}, {52, 52, 60}, {44, 44, 52}, {30, 30, 36}, {58, 58, 66}};
  b.w = 1.3;
  b.weapon = Weapon::BigAxe;
  b.cape = true;
  b.cape_out = {150, 24, 28};
  b.cape_in = {96, 14, 18};
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.ellipse(cx - 2.8, g.top + 0.8, 2, 1.4, {90, 90, 100});
    q.ellipse(cx + 2.8, g.top + 0.8, 2, 1.4, {90, 90, 100});
    q.line(cx - 3, g.top + 3.5, cx + 3, g.top + 3.5, 0.6, {120, 30, 30});
    orc_head(q, g, b.skin, false);
    // A horned helmet under the crown.
    q.ellipse(g.hx, g.hy - 2.4, 3.6, 1.5, {60, 60, 68});
    q.line(g.hx - 2.8, g.hy - 2.4, g.hx - 5.2, g.hy - 5.4, 1.2, {236, 226, 200});
    q.line(g.hx + 2.8, g.hy - 2.4, g.hx + 4.6, g.hy - 5.6, 1.2, {236, 226, 200});
    crown(q, g.hx, g.hy - 3.8);
  });
}

// Castello ---------------------------------------------------------------------

constexpr RGB kBone{232, 226, 206};

void skull_head(Pen& q, const Geo& g) {
  q.ball(g.hx, g.hy, 3, 3, kBone, 0.2);
  q.rect(g.hx - 0.6, g.hy + 1.6, g.hx + 2.6, g.hy + 3, shade(kBone, 0.9));
  q.disc(g.hx + 1.4, g.hy - 0.3, 0.95, {30, 24, 30});
  q.disc(g.hx - 0.8, g.hy - 0.3, 0.85, {30, 24, 30});
  q.dot(g.hx + 1.2, g.hy - 0.6, {255, 80, 60});
  q.dot(g.hx + 0.6, g.hy + 1.8, {70, 64, 60});
  q.dot(g.hx + 1.8, g.hy + 1.8, {70, 64, 60});
}

void skeleton_warrior(Pen& p, const Pose& pose) {
  Body b{kBone, kBone, kBone, kBone, kBone};
  b.thin = true;
  b.weapon = Weapon::Sword;
  b.shield = Shield::Round;
  b.shield_col = {120, 84, 48};
  b.shield_trim = {90, 90, 96};
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) { skull_head(q, g); });
}

void skeleton_archer(Pen& p, const Pose& pose) {
  Body b{kBone, kBone, kBone, kBone, kBone};
  b.thin = true;
  b.weapon = Weapon::Bow;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    // A quiver on the back, then a green hood over the skull.
    q.line(g.sx - 5, g.top + 5, g.sx - 2.5, g.top - 1, 1.8, {110, 70, 36});
    q.dot(g.sx - 2.6, g.top - 2, {220, 60, 50});
    q.dot(g.sx - 1.8, g.top - 1.5, {236, 230, 220});
    q.tri(g.hx - 4.2, g.hy + 3.4, g.hx - 1, g.hy - 4.4, g.hx + 2.6, g.hy - 2.4, {56, 92, 58});
    skull_head(q, g);
    q.ellipse(g.hx - 0.4, g.hy - 2.2, 3.4, 1.6, {56, 92, 58});
    q.line(g.sx - 3, g.top + 0.5, g.sx + 0.5, g.top + 0.5, 1.2, {56, 92, 58});
  });
}

void zombie(Pen& p, const Pose& pose) {
  Body b{{128, 156, 112}, {62, 82, 124}, {92, 74, 56}, {60, 48, 40}, {62, 82, 124}};
  b.reach = true;
  b.hunch = true;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.tri(cx - 2, g.hip, cx, g.hip - 2.5, cx + 1, g.hip, b.skin);  // a tear in the shirt
    q.dot(cx + 1.5, g.top + 2.5, {90, 40, 40});
    q.ball(g.hx, g.hy, 3.1, 3, b.skin);
    q.disc(g.hx + 1.3, g.hy - 0.7, 0.9, {240, 240, 200});
    q.dot(g.hx + 1.5, g.hy - 0.7, {40, 30, 30});
    q.dot(g.hx - 0.8, g.hy - 0.7, {40, 30, 30});
    q.rect(g.hx + 0.4, g.hy + 1.1, g.hx + 2.6, g.hy + 2.2, {60, 30, 34});
    q.disc(g.hx - 1.2, g.hy - 2.4, 1.4, {70, 60, 44});
    q.disc(g.hx + 0.8, g.hy - 2.8, 1, {70, 60, 44});
  });
}

void black_knight(Pen& p, const Pose& pose) {
  Body b{{80, 84, 96}, {74, 78, 92}, {64, 68, 80}, {44, 46, 54}, {84, 88, 102}};
  b.w = 1.15;
  b.weapon = Weapon::Sword;
  b.shield = Shield::Kite;
  b.shield_col = {130, 26, 34};
  b.shield_trim = {200, 170, 70};
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.line(cx - 2.5, g.top + 1, cx + 2.5, g.top + 1, 0.6, {140, 144, 160});
    q.ellipse(g.hx, g.hy, 3.1, 3.3, {86, 90, 104});
    q.rect(g.hx - 3.1, g.hy, g.hx + 3.1, g.hy + 3, {76, 80, 94});
    q.rect(g.hx - 0.4, g.hy - 0.6, g.hx + 3.1, g.hy + 0.3, {20, 20, 26});
    q.dot(g.hx + 1.8, g.hy - 0.5, {255, 80, 60});
    q.dot(g.hx - 1.4, g.hy - 1.8, {170, 174, 190});
    // A red plume.
    q.line(g.hx - 0.5, g.hy - 3, g.hx - 4, g.hy - 3.5, 1.5, {200, 30, 40});
    q.line(g.hx - 4, g.hy - 3.5, g.hx - 5.5, g.hy - 1.5, 1.2, {170, 20, 30});
  });
}

void vampire_boss(Pen& p, const Pose& pose) {
  Body b{{226, 216, 226}, {36, 28, 42}, {30, 24, 36}, {20, 16, 24}, {36, 28, 42}};
  b.cape = true;
  b.cape_out = {26, 20, 32};
  b.cape_in = {170, 20, 40};
  Geo g = humanoid(p, b, pose, [&](Pen& q, const Geo& gg) {
    double cx = 12 + pose.lunge * 0.8;
    // The collar rises behind the head; a red jewel at the throat.
    q.tri(cx - 3.5, gg.top + 1, cx - 4.5, gg.top - 5, cx - 0.5, gg.top + 0.5, {170, 20, 40});
    q.tri(cx - 3.2, gg.top + 1, cx - 4, gg.top - 4.2, cx - 0.8, gg.top + 0.5, {26, 20, 32});
    q.dot(cx + 1.2, gg.top + 1.2, {230, 30, 50});
    q.ball(gg.hx, gg.hy + 0.3, 2.6, 2.8, b.skin, 0.2);
    q.ellipse(gg.hx - 0.9, gg.hy - 1.7, 2.9, 1.5, {24, 20, 28});
    q.tri(gg.hx - 0.5, gg.hy - 2.4, gg.hx + 0.9, gg.hy - 0.5, gg.hx + 1.9, gg.hy - 2.2, {24, 20, 28});
    q.rect(gg.hx - 3.2, gg.hy - 1.8, gg.hx - 1.8, gg.hy + 1.5, {24, 20, 28});
    q.dot(gg.hx + 1.2, gg.hy + 0.1, {240, 30, 40});
    q.dot(gg.hx - 0.4, gg.hy + 0.1, {200, 20, 30});
    q.dot(gg.hx + 1, gg.hy + 1.9, {250, 250, 250});
    crown(q, gg.hx - 0.5, gg.hy - 3.2);
  });
  if (pose.a == Anim::Attack && (pose.k == 1 || pose.k == 2)) {
    // A blood-red slash from the claws.
    for (int i = 0; i < 3; ++i)
      p.line(g.hand_x + 0.5 + i * 1.1, g.hand_y - 4 + i, g.hand_x + 2.5 + i * 1.1, g.hand_y + 3 + i, 0.7, {230, 40, 60});
    p.glow(g.hand_x + 2, g.hand_y, 6, {255, 40, 60}, 0.5);
  }
}

// Oasi -------------------------------------------------------------------------

void scorpion(Pen& p, const Pose& pose) {
  RGB shell{198, 92, 42}, dark{140, 56, 26};
  double bx = 11 + pose.lunge * 0.6, by = 17 + pose.bob * 0.4;
  for (int i = 0; i < 4; ++i) {
    double sw = (i % 2 ? 1 : -1) * pose.step * 1.2;
    p.line(bx - 3 + i * 2, by + 1, bx - 4.5 + i * 2.4 + sw, 21, 0.9, dark);
  }
  // The tail: a chain of segments over the back, its sting striking ahead.
  static const double rest[6][2] = {{-5, 0}, {-7.5, -3}, {-7.5, -7}, {-5, -10}, {-1, -11}, {1.5, -9.5}};
  static const double strike[6][2] = {{-5, 0}, {-7, -4}, {-5, -8.5}, {-1, -11}, {3.5, -10.5}, {7, -8}};
  double t = pose.a == Anim::Attack ? (pose.k == 1 ? 1 : pose.k == 2 ? 0.6 : pose.k == 0 ? -0.2 : 0.2) : 0.08 * pose.bob;
  double px = 0, py = 0;
  for (int i = 0; i < 6; ++i) {
    double x = bx + rest[i][0] + (strike[i][0] - rest[i][0]) * t, y = by + rest[i][1] + (strike[i][1] - rest[i][1]) * t;
    p.ball(x, y, 2 - i * 0.15, 1.8 - i * 0.12, i % 2 ? dark : shell);
    px = x;
    py = y;
  }
  p.tri(px, py + 1, px + 2.8, py + 1.5, px + 1, py + 3.2, {50, 30, 20});
  p.ball(bx, by, 5, 2.8, shell);
  for (int i = 0; i < 3; ++i) p.line(bx - 3 + i * 2.5, by - 2.2, bx - 3 + i * 2.5, by + 1.5, 0.6, dark);
  // Pincers.
  double open = pose.a == Anim::Attack && pose.k == 1 ? 1.2 : 0.4;
  for (int s = 0; s < 2; ++s) {
    double yy = by + (s ? 1.5 : -0.5);
    RGB k = s ? shell : dark;
    p.line(bx + 4, yy, bx + 7, yy - 1, 1.2, k);
    p.ball(bx + 8, yy - 1, 1.8, 1.3, k);
    p.tri(bx + 8.5, yy - 2, bx + 11, yy - 2 - open, bx + 9.5, yy - 1, k);
    p.tri(bx + 8.5, yy, bx + 11, yy + open * 0.5, bx + 9.5, yy - 0.8, k);
  }
  p.dot(bx + 4, by - 2, {20, 10, 10});
  p.dot(bx + 3, by - 2, {20, 10, 10});
}

void viper(Pen& p, const Pose& pose) {
  RGB scale{154, 112, 48}, belly{230, 210, 150}, mark{80, 50, 24};
  double wave = pose.a == Anim::Walk ? pose.step : 0;
  // Coils on the ground.
  p.ball(10 + wave, 19, 7, 2.4, shade(scale, 0.85));
  p.ball(9.5 - wave, 16.8, 5, 2, scale);
  for (int i = 0; i < 4; ++i) p.tri(5 + i * 3 + wave, 19.5, 6.5 + i * 3 + wave, 18, 8 + i * 3 + wave, 19.5, mark);
  // The neck rises to the head; the strike throws it forward.
  double hx = 15 + pose.lunge * 2.6, hy = 9 + pose.bob + (pose.a == Anim::Attack ? pose.lunge * 1.2 : 0);
  double mx = 13 + pose.lunge * 0.6, my = 13;
  p.line(10, 16, mx, my, 2.6, scale);
  p.line(mx, my, hx - 1, hy + 1, 2.4, scale);
  p.line(mx - 0.6, my + 0.4, hx - 1.4, hy + 1.6, 0.8, belly);
  p.ball(hx + 0.5, hy, 2.8, 1.9, add(scale, 10));
  p.dot(hx + 1, hy - 0.8, {250, 220, 40});
  bool open = pose.a == Anim::Attack && pose.k >= 1 && pose.k <= 2;
  if (open) {
    p.tri(hx + 1.5, hy + 0.4, hx + 4.5, hy + 2.5, hx + 1.5, hy + 2, {150, 30, 40});
    p.dot(hx + 3, hy + 1, {250, 250, 240});
  } else {
    p.line(hx + 3, hy + 0.5, hx + 5, hy + 0.5, 0.5, {220, 40, 50});
    p.line(hx + 5, hy + 0.5, hx + 5.8, hy, 0.4, {220, 40, 50});
    p.line(hx + 5, hy + 0.5, hx + 5.8, hy + 1, 0.4, {220, 40, 50});
  }
}

void mummy(Pen& p, const Pose& pose) {
  RGB wrap{204, 194, 164};
  Body b{wrap, wrap, wrap, shade(wrap, 0.85), wrap};
  b.reach = true;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    for (int i = 0; i < 4; ++i) q.line(cx - 3, g.top + 0.8 + i * 1.4, cx + 3, g.top + 1.6 + i * 1.4, 0.5, shade(wrap, 0.72));
    // A loose strip trailing behind.
    double flap = pose.a == Anim::Walk ? pose.step : 0.3;
    q.line(cx - 2.5, g.hip - 1, cx - 6, g.hip + 1.5 + flap, 0.9, shade(wrap, 0.9));
    q.ball(g.hx, g.hy, 3, 3.1, wrap, 0.2);
    for (int i = 0; i < 3; ++i) q.line(g.hx - 3, g.hy - 2 + i * 1.7, g.hx + 3, g.hy - 1.3 + i * 1.7, 0.5, shade(wrap, 0.7));
    q.rect(g.hx - 0.2, g.hy - 0.8, g.hx + 3, g.hy + 0.3, {40, 30, 24});
    q.dot(g.hx + 1.6, g.hy - 0.7, {200, 255, 90});
    q.dot(g.hx + 0.2, g.hy - 0.7, {170, 230, 70});
  });
}

void jackal_warrior(Pen& p, const Pose& pose) {
  Body b{{132, 88, 54}, {132, 88, 54}, {232, 226, 206}, {120, 80, 40}, {132, 88, 54}};
  b.weapon = Weapon::Khopesh;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.rect(cx - 3.2, g.hip - 1.2, cx + 3.2, g.hip + 2.2, {236, 230, 210});  // the kilt
    q.rect(cx - 3.2, g.hip - 1.2, cx + 3.2, g.hip - 0.4, {220, 170, 60});
    q.ellipse(cx + 0.5, g.top + 1, 3.4, 1.5, {220, 170, 60});  // a broad gold collar
    q.line(cx - 2.5, g.top + 1.3, cx + 3.5, g.top + 1.3, 0.5, {60, 120, 200});
    RGB fur{44, 38, 36};
    q.ball(g.hx - 0.3, g.hy, 2.8, 2.7, fur);
    q.tri(g.hx + 1, g.hy - 1.4, g.hx + 5.6, g.hy + 0.6, g.hx + 1, g.hy + 1.8, fur);
    q.tri(g.hx - 2.4, g.hy - 1.2, g.hx - 2, g.hy - 7, g.hx - 0.4, g.hy - 1.8, fur);
    q.tri(g.hx - 0.6, g.hy - 1.6, g.hx + 0.4, g.hy - 6.6, g.hx + 1.4, g.hy - 1.4, fur);
    q.dot(g.hx + 0.8, g.hy - 0.9, {255, 200, 40});
    q.dot(g.hx + 5.2, g.hy + 0.3, {20, 16, 16});
  });
}

void djinn_boss(Pen& p, const Pose& pose) {
  RGB skin{76, 124, 222};
  double fl = pose.bob * 1.5;
  double cx = 12 + pose.lunge * 0.6;
  double drift = pose.a == Anim::Walk ? 2 : 0;  // the tail streams behind when it moves
  // A tail of smoke instead of legs.
  for (int i = 0; i < 5; ++i) {
    double t = i / 4.0;
    double x = cx - 1 - (3 + drift) * t + std::sin(t * 3 + pose.k) * 1.2, y = 15 + fl + t * 5;
    p.disc(x, y, 3 - t * 1.8, mix(skin, {200, 220, 255}, t * 0.6), 240);
  }
  double top = 7.5 + fl;
  bool cast = pose.a == Anim::Attack;
  double reach = cast ? (pose.k == 1 ? 4.5 : pose.k == 2 ? 4 : pose.k == 0 ? 2 : 3) : 3;
  double ay = cast ? (pose.k == 0 ? -3 : 0) : 2;
  p.line(cx - 2.5, top + 2, cx - 5, top + 6, 2, shade(skin, 0.75));
  p.ball(cx, top + 4, 3.8, 4.2, skin, 0.3);
  p.rect(cx - 3.5, top + 7, cx + 3.5, top + 8.5, {150, 40, 160});
  // Arms forward with the fire between the hands.
  p.line(cx + 2.5, top + 2, cx + 2.5 + reach, top + 2 + ay, 2, skin);
  p.rect(cx + 1.6 + reach, top + 1 + ay, cx + 3.4 + reach, top + 2.6 + ay, {246, 200, 50});
  if (cast) {
    double fx = cx + 4 + reach, fy = top + 2 + ay;
    double r = pose.k == 1 ? 3 : pose.k == 2 ? 2.2 : 1.4;
    p.glow(fx, fy, r * 3, {255, 140, 40}, 0.8);
    p.disc(fx, fy, r, {255, 220, 90});
  }
  double hx = cx + 1, hy = top - 1.5;
  p.ball(hx, hy, 2.9, 2.9, skin, 0.25);
  p.dot(hx + 1.3, hy, {255, 255, 220});
  p.dot(hx - 0.6, hy, {240, 240, 200});
  p.line(hx + 0.5, hy + 2, hx + 1.2, hy + 3.4, 0.9, {30, 30, 60});  // the beard
  p.ellipse(hx - 0.2, hy - 2.5, 3.2, 1.4, {240, 236, 226});         // the turban
  p.dot(hx + 1.2, hy - 2.6, {220, 30, 40});
  crown(p, hx - 0.2, hy - 3.6);
}

// ---------------------------------------------------------------------------

using MonsterPaint = void (*)(Pen&, const Pose&);

struct MonsterDef {
  MonsterPaint paint;
  bool boss;
};

const MonsterDef kMonsters[20] = {
    {bat, false},           {spider, false},           {slime, false},        {rat, false},
    {troll_boss, true},     {orc_warrior, false},      {goblin, false},       {orc_brute, false},
    {orc_shaman, false},    {orc_warlord_boss, true},  {skeleton_warrior, false}, {skeleton_archer, false},
    {zombie, false},        {black_knight, false},     {vampire_boss, true},  {scorpion, false},
    {viper, false},         {mummy, false},            {jackal_warrior, false}, {djinn_boss, true},
};

constexpr int kMonsterTop = 5;

void paint_monster(int number, C& c, int frame) {
  c.fill(0);
  const MonsterDef& m = kMonsters[number - 31];
  // The design space sits inside a margin, so raised weapons are not cut off.
  double s = m.boss ? 40.0 / 24.0 : 1;
  Pen p{c, s, (c.w - 24 * s) / 2 - 1, kMonsterTop};  // a little left: blows reach ahead
  m.paint(p, pose_of(frame));
  outline(c, {22, 16, 20});
  if (m.boss) {
    // A boss stands in a faint red aura, on top of its crown.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        if (alpha_of(c.get(x, y)) != 0) continue;
        double d = std::hypot((x + 0.5 - (p.ox + 12 * s)) / 17, (y + 0.5 - (kMonsterTop + 35 - 1.5)) / 5);
        if (d < 1) c.set(x, y, C::rgba(200, 30, 30, static_cast<int>(110 * (1 - d))));
      }
  }
  ground_shadow(c, p.ox + 12 * s, kMonsterTop + 21 * s, 6 * s, 1.6 * s);
}

template <int N>
void paint_monster_n(C& c, int frame) {
  paint_monster(N, c, frame);
}

// The origin is the body's centre line, 3 design pixels above the feet.
#define HM_MONSTER(n, name, boss)                                                                 \
  {name, (boss) ? 48 : 32, (boss) ? 48 : 32, (boss) ? 23 : 15, kMonsterTop + ((boss) ? 30 : 18), 12, \
   paint_monster_n<n>}

const SpriteInfo kMonsterSprites[20] = {
    HM_MONSTER(31, "spr_pipistrello", false),          HM_MONSTER(32, "spr_ragno", false),
    HM_MONSTER(33, "spr_melma", false),                HM_MONSTER(34, "spr_ratto", false),
    HM_MONSTER(35, "spr_troll_boss", true),            HM_MONSTER(36, "spr_orco", false),
    HM_MONSTER(37, "spr_goblin", false),               HM_MONSTER(38, "spr_orco_bruto", false),
    HM_MONSTER(39, "spr_orco_sciamano", false),        HM_MONSTER(40, "spr_signore_orco_boss", true),
    HM_MONSTER(41, "spr_scheletro", false),            HM_MONSTER(42, "spr_scheletro_arciere", false),
    HM_MONSTER(43, "spr_zombie", false),               HM_MONSTER(44, "spr_cavaliere_nero", false),
    HM_MONSTER(45, "spr_vampiro_boss", true),          HM_MONSTER(46, "spr_scorpione", false),
    HM_MONSTER(47, "spr_vipera", false),               HM_MONSTER(48, "spr_mummia", false),
    HM_MONSTER(49, "spr_sciacallo", false),            HM_MONSTER(50, "spr_djinn_boss", true),
};

#undef HM_MONSTER

}  // namespace hm::assets::dungeon_paint
