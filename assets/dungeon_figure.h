/*
 * Turns a picture number into a pose, and a pose plus a body description into a painted two-legged
 * figure. pose_of gives the offsets, humanoid turns them into joint positions in a Geo, and the
 * pen paints the parts from back to front, since paint order is the only depth there is. The
 * caller's head function runs in the middle of that order, so what it paints lies over the torso
 * but under the shield, the near arm and the weapon. Geo is filled in stages, and the hand and
 * weapon angle are ready only in the returned copy.
 */
#pragma once
// The monsters' figures: poses, bodies, weapons and the two-legged frame
// most of them are built on.

#include <algorithm>
#include <cmath>

#include "assets/dungeon_paint.h"

namespace hm::assets::dungeon_paint {

// ---------------------------------------------------------------------------
// Monsters. Each is drawn in a 24-pixel design space (feet on row 21, facing
// right) onto a 32 x 32 picture, a boss at 5/3 the size onto a 48 x 48 one.

enum class Anim { Idle, Walk, Attack };

// Idle sets only the bob, Walk the bob and the step, Attack only the lunge. The rest stay zero, so
// a painter can add them all without asking which strip it is in.
struct Pose {
  Anim a;
  int k;         // picture within the strip
  double bob;    // body lift, design pixels (negative is up)
  double step;   // leg swing, -1 to 1
  double lunge;  // forward shift while striking
};

// Pictures 0 to 3 are Idle, 4 to 7 Walk, and anything from 8 up Attack. Picture 9 gives Attack
// with k = 1 and a lunge of 1.3. The frame must not be negative, as k would then index before the
// tables.
inline Pose pose_of(int frame) {
  Pose p{};
  p.a = frame < 4 ? Anim::Idle : frame < 8 ? Anim::Walk : Anim::Attack;
  p.k = frame % 4;
  static const double idle_bob[4] = {0, -0.5, -1, -0.5};
  static const double walk_bob[4] = {0, -1, 0, -1};
  static const double walk_step[4] = {1, 0, -1, 0};
  // The wind-up leans back, the blow jumps furthest forward, and the last two pictures ease back
  // towards the stance.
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

inline double rad(double deg) { return deg * kPi / 180; }

enum class Weapon { None, Sword, Axe, BigAxe, Club, SpikedClub, Dagger, Staff, Bow, Khopesh };
enum class Shield { None, Round, Kite };

// Painters fill the leading colours by position, so the order of skin, torso, legs, feet and arm
// is part of the interface. As they share one type, swapping two would compile and recolour the
// monsters.
struct Body {
  Rgb skin, torso, legs, feet;
  Rgb arm;  // sleeves, or the skin
  // Scales a half width of 3 design pixels, and with it the shoulders, the shield's distance, the
  // cape and the robe's hem.
  double w = 1;  // torso width
  // Thinner limbs, and a spine with ribs in place of the solid torso.
  bool thin = false;
  // A swaying skirt replaces the legs and feet, whose colours then do not show.
  bool robe = false;
  bool hunch = false;
  bool reach = false;  // both arms held out ahead
  Weapon weapon = Weapon::None;
  Shield shield = Shield::None;
  Rgb shield_col{}, shield_trim{};
  bool cape = false;
  Rgb cape_out{}, cape_in{};
};

// All positions are in design pixels and already include bob, lean and hunch, so painters add only
// their own offsets.
struct Geo {
  double hx, hy, hr;      // head
  double sx, sy;          // front shoulder
  double hand_x, hand_y;  // front hand
  double wa;              // weapon angle, degrees
  double top, hip;        // torso top and hip rows
};

// Blades and clubs are laid out along the angle a from the hand at (x, y). The staff and the bow
// stay upright and ignore it.
inline void weapon_at(Pen& p, Weapon w, double x, double y, double a, const Pose& pose) {
  double ca = std::cos(rad(a)), sa = std::sin(rad(a));
  // Turns a point given as d along the weapon and off across it into picture coordinates. The
  // sword guard's end at (0.8, -1.6) lies 0.8 ahead of and 1.6 above the hand at angle 0; at 90
  // degrees it lies 1.6 ahead and 0.8 below.
  auto pt = [&](double d, double off, double& ox, double& oy) {
    ox = x + ca * d - sa * off;
    oy = y + sa * d + ca * off;
  };
  double ax, ay, bx, by, cx, cy;
  switch (w) {
    case Weapon::None: break;
    case Weapon::Sword:
      // A negative distance puts the end of the grip behind the hand, so the fist closes round the
      // handle and not its tip.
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
      // The sideways offset goes from -1.2 to 0.4 to 2.2 over the last points, which bends the
      // blade into its hook.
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
        // Only the outer corner is mirrored; the other two points are reused from the first blade,
        // so the halves join along the shaft.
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
          // The spikes alternate sides: -2.3, 2.3, -2.3 across, at 4.8, 6.1 and 7.4 along the
          // club.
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
      // The bow's limb is a parabola in eight short lines. At t = -1 and 1 it meets the string's
      // ends, 5 above and below the hand, and at t = 0 it bulges 1.5 ahead.
      for (int i = 0; i < 8; ++i) {
        double t0 = -1 + i / 4.0, t1 = -1 + (i + 1) / 4.0;
        p.line(x + 1.5 * (1 - t0 * t0), y + 5 * t0, x + 1.5 * (1 - t1 * t1), y + 5 * t1, 1, {130, 90, 46});
      }
      p.line(x, y - 5, x - pull, y, 0.5, {230, 230, 220});
      p.line(x - pull, y, x, y + 5, 0.5, {230, 230, 220});
      // The arrow lies on the string drawn back by 3, then flies free on the next picture, where
      // the string is straight again.
      if (pose.a == Anim::Attack && pose.k == 0) p.line(x - pull, y, x + 5, y, 0.7, {200, 180, 140});
      if (pose.a == Anim::Attack && pose.k == 1) {
        p.line(x + 3, y, x + 6.5, y, 0.7, {200, 180, 140});
        p.tri(x + 6.5, y - 1, x + 8, y, x + 6.5, y + 1, {200, 204, 214});
      }
      break;
    }
  }
}

// Each shield is painted in the trim colour first and again slightly smaller in its own colour,
// which leaves a rim. Shield::None paints nothing.
inline void shield_at(Pen& p, const Body& b, double x, double y) {
  if (b.shield == Shield::Round) {
    p.disc(x, y, 3.4, b.shield_trim);
    p.ball(x, y, 2.8, 2.8, b.shield_col);
    p.dot(x - 0.5, y - 0.5, {200, 200, 200});
  } else if (b.shield == Shield::Kite) {
    p.rect(x - 2.8, y - 4, x + 2.8, y + 1, b.shield_trim);
    // Starts 0.1 above the rectangle's lower edge, so no gap opens between the two parts.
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
  // Zeroed because head receives this before the hand and the weapon angle are set; until then
  // they read as 0.
  Geo g{};
  // The painters repeat 12 + lunge * 0.8 for their belts and collars, so this factor has to change
  // together with theirs.
  double lx = b.weapon == Weapon::Bow ? 0 : pose.lunge * 0.8;  // the whole figure leans in on a blow
  double cx = 12 + lx;
  double ground = 21;
  g.hip = 15.5 + pose.bob * 0.5;
  // The top takes the whole bob and the hip half of it, while the feet stay on the ground row. At
  // a bob of -1 the torso runs from 9 to 15 instead of 10 to 15.5, which reads as breathing.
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
  // The overrides run in this order, and a later one wins for the front arm: bow and staff replace
  // the angle that reach has set.
  if (b.reach) {
    static const double lift[4] = {-8, 0, -8, -4};
    // On the blow the front arm drops 20 degrees, from -5 to 15. The back arm reads the lift table
    // two pictures ahead, so the two do not move as one.
    front = -5 + lift[pose.k] + (pose.a == Anim::Attack ? 20 * (pose.k == 1) : 0);
    back = 5 + lift[(pose.k + 2) % 4];
  }
  if (b.weapon == Weapon::Bow) front = pose.a == Anim::Attack && pose.k >= 1 ? 0 : 10;
  if (b.weapon == Weapon::Staff) front = pose.a != Anim::Attack ? 45 - 10 * pose.step : pose.k == 0 ? 10 : pose.k == 3 ? 40 : -20;
  double arm_len = b.thin ? 4.6 : 4.4;
  double arm_w = b.thin ? 1.2 : 2;
  Rgb dark_arm = shade(b.arm, 0.75);

  if (b.cape) {
    double sway = pose.a == Anim::Walk ? 1.2 * (1 - std::abs(pose.step)) : 0;
    // The lining reaches further back than the outer cloth, 3 against 1.8, so a strip of it shows
    // along the trailing edge.
    p.tri(cx - half - 0.5, g.top, cx + half * 0.5, g.top, cx - half - 3 - sway, ground - 0.5, b.cape_in);
    p.tri(cx - half, g.top, cx + half * 0.2, g.top, cx - half - 1.8 - sway, ground - 0.5, b.cape_out);
  }
  // The far arm, behind.
  double bsx = cx - half * 0.4, bsy = g.top + 1.5;
  p.line(bsx, bsy, bsx + arm_len * std::cos(rad(back)), bsy + arm_len * std::sin(rad(back)), arm_w, dark_arm);
  // Legs.
  if (!b.robe) {
    double leg_w = b.thin ? 1.2 : 2.1;
    // At a step of 1 the feet stand 3.4 either side of the centre; at -1 they have crossed over by
    // 1.4. An attack replaces this with a fixed wide stance.
    double fb = cx - 1 - 2.4 * pose.step, ff = cx + 1 + 2.4 * pose.step;
    if (pose.a == Anim::Attack) {
      fb = cx - 2.5;
      ff = cx + 2.5 + pose.lunge * 0.4;
    }
    // The far leg goes first and darker, so the near one passes in front of it.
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
    // The radius exceeds half the span by 1, so the ball tucks under the head and over the tops of
    // the legs. At rest it covers rows 9.3 to 16.8.
    p.ball(cx, (g.top + g.hip) / 2 + 0.3, half, (g.hip - g.top) / 2 + 1, b.torso, 0.3);
  }
  // Belts, collars and quivers are painted in this call too, as it is the only point between the
  // torso and the near arm.
  head(p, g);
  // Shield before the body, weapon arm in front of all.
  if (b.shield != Shield::None) shield_at(p, b, cx + half + 0.6, g.top + 4);
  // In the idle stance the angle of 80 and a length of 4.4 put the hand about 0.76 ahead of and
  // 4.33 below the shoulder.
  g.hand_x = g.sx + arm_len * std::cos(rad(front));
  g.hand_y = g.sy + arm_len * std::sin(rad(front));
  p.line(g.sx, g.sy, g.hand_x, g.hand_y, arm_w, b.arm);
  p.disc(g.hand_x, g.hand_y, arm_w * 0.55, b.thin ? b.arm : shade(b.skin, 0.95));
  // The weapon has its own angles, apart from the arm's, so the blade can trail behind on the
  // wind-up and swing through further than the arm.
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
inline void crown(Pen& p0, double x, double y) {
  // The same (x, y) goes to the scaled pen and to the shapes, so callers place the crown by the
  // middle of its band whatever its size.
  Pen p = p0.scaled(0.7, x, y);
  Rgb gold{246, 200, 50};
  p.rect(x - 3, y - 1, x + 3, y + 1, gold);
  p.tri(x - 3, y - 0.8, x - 3, y - 3.5, x - 1.4, y - 0.8, gold);
  p.tri(x - 1.3, y - 0.8, x, y - 4, x + 1.3, y - 0.8, gold);
  p.tri(x + 1.4, y - 0.8, x + 3, y - 3.5, x + 3, y - 0.8, gold);
  p.dot(x - 0.5, y - 0.5, {220, 30, 40});
}

// dungeon_castle_oasis_art.cpp
void skeleton_warrior(Pen& p, const Pose& pose);
// These share one signature because the monster table stores them as plain function pointers.
void skeleton_archer(Pen& p, const Pose& pose);
void zombie(Pen& p, const Pose& pose);
void black_knight(Pen& p, const Pose& pose);
void vampire_boss(Pen& p, const Pose& pose);
void scorpion(Pen& p, const Pose& pose);
void viper(Pen& p, const Pose& pose);
void mummy(Pen& p, const Pose& pose);
void jackal_warrior(Pen& p, const Pose& pose);
void djinn_boss(Pen& p, const Pose& pose);

}  // namespace hm::assets::dungeon_paint
