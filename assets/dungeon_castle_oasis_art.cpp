// The monsters of the castle and the oasis.

#include <algorithm>
#include <cmath>

#include "assets/dungeon_figure.h"

namespace hm::assets::dungeon_paint {

// Castello ---------------------------------------------------------------------

constexpr Rgb kBone{232, 226, 206};

// Both skeletons share this head. Its shapes are offset from g.hx and g.hy, which already carry
// the bob, the lean and the lunge, so no pose is needed. The bone ball has to come first, since
// the jaw, the sockets and the red eye are painted over it.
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
  // The braces fill Body by position: skin, torso, legs, feet, arm. Fields not set afterwards keep
  // their defaults, such as a torso width of 1 and no cape.
  Body b{kBone, kBone, kBone, kBone, kBone};
  b.thin = true;
  b.weapon = Weapon::Sword;
  b.shield = Shield::Round;
  b.shield_col = {120, 84, 48};
  b.shield_trim = {90, 90, 96};
  // humanoid calls the lambda while it paints, so nothing captured by reference outlives this
  // call. The skull lands after the torso and before the shield and the sword arm, which cover it
  // where they overlap.
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) { skull_head(q, g); });
}

void skeleton_archer(Pen& p, const Pose& pose) {
  Body b{kBone, kBone, kBone, kBone, kBone};
  b.thin = true;
  // A bow makes humanoid drop the body's lean and hold the front arm near level, so the archer
  // keeps its place while shooting. The head and the front foot still take a small share of the
  // lunge.
  b.weapon = Weapon::Bow;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    // A quiver on the back, then a green hood over the skull.
    q.line(g.sx - 5, g.top + 5, g.sx - 2.5, g.top - 1, 1.8, {110, 70, 36});
    q.dot(g.sx - 2.6, g.top - 2, {220, 60, 50});
    q.dot(g.sx - 1.8, g.top - 1.5, {236, 230, 220});
    // The hood goes on in two parts around the skull: this triangle first, so the face covers its
    // front, then the ellipse, which covers the top of the bone. The order of the three shapes is
    // what makes it read as worn.
    q.tri(g.hx - 4.2, g.hy + 3.4, g.hx - 1, g.hy - 4.4, g.hx + 2.6, g.hy - 2.4, {56, 92, 58});
    skull_head(q, g);
    q.ellipse(g.hx - 0.4, g.hy - 2.2, 3.4, 1.6, {56, 92, 58});
    q.line(g.sx - 3, g.top + 0.5, g.sx + 0.5, g.top + 0.5, 1.2, {56, 92, 58});
  });
}

void zombie(Pen& p, const Pose& pose) {
  Body b{{128, 156, 112}, {62, 82, 124}, {92, 74, 56}, {60, 48, 40}, {62, 82, 124}};
  b.reach = true;
  // The hunch lowers the torso top by 1.2 and the head by 2.2 in all, and pushes the head 2.2
  // ahead of the centre instead of 0.8.
  b.hunch = true;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    // Geo has no centre column, so this repeats the sum humanoid uses for any weapon but the bow.
    // With the strike's lunge of 1.3 both give 13.04. If the factor changes in one place, the
    // clothes painted here slide off the torso.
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
  // The width also moves what hangs on the torso: half of it becomes 3.45, so the shield's centre
  // sits 4.05 ahead of the body's centre.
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
    // The visor slit goes over both helmet shapes and the eye over the slit. Painted any earlier,
    // they would vanish under the plates.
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
  // The returned Geo is kept for the slash below. Inside the lambda the hand position is still
  // zero, because humanoid works it out only after the head is painted.
  Geo g = humanoid(p, b, pose, [&](Pen& q, const Geo& gg) {
    double cx = 12 + pose.lunge * 0.8;
    // The collar rises behind the head; a red jewel at the throat.
    q.tri(cx - 3.5, gg.top + 1, cx - 4.5, gg.top - 5, cx - 0.5, gg.top + 0.5, {170, 20, 40});
    // Slightly smaller than the red triangle beneath it, so a thin red lining stays visible along
    // the collar's edge.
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
  // Picture 0 is the wind-up and picture 3 the recovery, so the slash shows only on the two
  // between. It is painted after humanoid returns, and so lies over the arm and the body.
  if (pose.a == Anim::Attack && (pose.k == 1 || pose.k == 2)) {
    // A blood-red slash from the claws.
    for (int i = 0; i < 3; ++i)
      p.line(g.hand_x + 0.5 + i * 1.1, g.hand_y - 4 + i, g.hand_x + 2.5 + i * 1.1, g.hand_y + 3 + i, 0.7, {230, 40, 60});
    p.glow(g.hand_x + 2, g.hand_y, 6, {255, 40, 60}, 0.5);
  }
}

// Oasi -------------------------------------------------------------------------

void scorpion(Pen& p, const Pose& pose) {
  Rgb shell{198, 92, 42}, dark{140, 56, 26};
  // The scorpion has no two-legged frame, so it works out its own centre. The body parts hang off
  // bx and by and are painted from far to near: legs, tail, shell, pincers.
  double bx = 11 + pose.lunge * 0.6, by = 17 + pose.bob * 0.4;
  for (int i = 0; i < 4; ++i) {
    // Neighbouring legs swing in opposite directions: at a step of 1, the first foot moves 1.2
    // back and the second 1.2 forward. The feet stay on row 21 whatever the body's height.
    double sw = (i % 2 ? 1 : -1) * pose.step * 1.2;
    p.line(bx - 3 + i * 2, by + 1, bx - 4.5 + i * 2.4 + sw, 21, 0.9, dark);
  }
  // The tail: a chain of segments over the back, its sting striking ahead.
  static const double rest[6][2] = {{-5, 0}, {-7.5, -3}, {-7.5, -7}, {-5, -10}, {-1, -11}, {1.5, -9.5}};
  static const double strike[6][2] = {{-5, 0}, {-7, -4}, {-5, -8.5}, {-1, -11}, {3.5, -10.5}, {7, -8}};
  // t blends each tail segment from its rest place (0) to its strike place (1). A negative t goes
  // past rest, away from the strike, which cocks the tail. For the last segment, t = 1 gives (7,
  // -8) from the body's centre, and the wind-up's -0.2 gives (0.4, -9.8).
  double t = pose.a == Anim::Attack ? (pose.k == 1 ? 1 : pose.k == 2 ? 0.6 : pose.k == 0 ? -0.2 : 0.2) : 0.08 * pose.bob;
  double px = 0, py = 0;
  for (int i = 0; i < 6; ++i) {
    double x = bx + rest[i][0] + (strike[i][0] - rest[i][0]) * t, y = by + rest[i][1] + (strike[i][1] - rest[i][1]) * t;
    p.ball(x, y, 2 - i * 0.15, 1.8 - i * 0.12, i % 2 ? dark : shell);
    // After the loop these hold the last and thinnest segment, where the sting is attached. The
    // sting thus follows the blend without a table entry of its own.
    px = x;
    py = y;
  }
  p.tri(px, py + 1, px + 2.8, py + 1.5, px + 1, py + 3.2, {50, 30, 20});
  // The shell comes after the tail to hide its root, and before its own dark bands.
  p.ball(bx, by, 5, 2.8, shell);
  for (int i = 0; i < 3; ++i) p.line(bx - 3 + i * 2.5, by - 2.2, bx - 3 + i * 2.5, by + 1.5, 0.6, dark);
  // Pincers.
  double open = pose.a == Anim::Attack && pose.k == 1 ? 1.2 : 0.4;
  for (int s = 0; s < 2; ++s) {
    double yy = by + (s ? 1.5 : -0.5);
    // The far pincer is dark and painted first, so the near one overlaps it.
    Rgb k = s ? shell : dark;
    p.line(bx + 4, yy, bx + 7, yy - 1, 1.2, k);
    p.ball(bx + 8, yy - 1, 1.8, 1.3, k);
    // The upper finger takes the whole opening and the lower one half of it. On the strike the
    // tips stand 3.8 apart, otherwise 2.6.
    p.tri(bx + 8.5, yy - 2, bx + 11, yy - 2 - open, bx + 9.5, yy - 1, k);
    p.tri(bx + 8.5, yy, bx + 11, yy + open * 0.5, bx + 9.5, yy - 0.8, k);
  }
  p.dot(bx + 4, by - 2, {20, 10, 10});
  p.dot(bx + 3, by - 2, {20, 10, 10});
}

void viper(Pen& p, const Pose& pose) {
  Rgb scale{154, 112, 48}, belly{230, 210, 150}, mark{80, 50, 24};
  double wave = pose.a == Anim::Walk ? pose.step : 0;
  // Coils on the ground.
  p.ball(10 + wave, 19, 7, 2.4, shade(scale, 0.85));
  // The upper coil shifts against the lower one, so the body seems to slither while the snake's
  // base stays put.
  p.ball(9.5 - wave, 16.8, 5, 2, scale);
  for (int i = 0; i < 4; ++i) p.tri(5 + i * 3 + wave, 19.5, 6.5 + i * 3 + wave, 18, 8 + i * 3 + wave, 19.5, mark);
  // The neck rises to the head; the strike throws it forward.
  double hx = 15 + pose.lunge * 2.6, hy = 9 + pose.bob + (pose.a == Anim::Attack ? pose.lunge * 1.2 : 0);
  // The middle of the neck takes far less of the lunge than the head, and the root at (10, 16)
  // takes none, so the neck stretches. The head winds up at (12.4, 7.8) and strikes at (18.38,
  // 10.56), while the middle only moves from 12.4 to 13.78.
  double mx = 13 + pose.lunge * 0.6, my = 13;
  p.line(10, 16, mx, my, 2.6, scale);
  p.line(mx, my, hx - 1, hy + 1, 2.4, scale);
  p.line(mx - 0.6, my + 0.4, hx - 1.4, hy + 1.6, 0.8, belly);
  p.ball(hx + 0.5, hy, 2.8, 1.9, add(scale, 10));
  p.dot(hx + 1, hy - 0.8, {250, 220, 40});
  // k runs from 0 to 3 in the other strips too, so the strip has to be tested as well. A closed
  // mouth shows the forked tongue instead of the fang.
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
  Rgb wrap{204, 194, 164};
  Body b{wrap, wrap, wrap, shade(wrap, 0.85), wrap};
  b.reach = true;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    // The bandages slope down by 0.8 towards the front, 1.4 apart, starting from the torso top so
    // that they move with the bob.
    for (int i = 0; i < 4; ++i) q.line(cx - 3, g.top + 0.8 + i * 1.4, cx + 3, g.top + 1.6 + i * 1.4, 0.5, shade(wrap, 0.72));
    // A loose strip trailing behind.
    double flap = pose.a == Anim::Walk ? pose.step : 0.3;
    // The walk swings the loose end between 0.5 and 2.5 below the hip; in the other strips it
    // hangs still at 1.8.
    q.line(cx - 2.5, g.hip - 1, cx - 6, g.hip + 1.5 + flap, 0.9, shade(wrap, 0.9));
    q.ball(g.hx, g.hy, 3, 3.1, wrap, 0.2);
    for (int i = 0; i < 3; ++i) q.line(g.hx - 3, g.hy - 2 + i * 1.7, g.hx + 3, g.hy - 1.3 + i * 1.7, 0.5, shade(wrap, 0.7));
    // The dark gap goes over the head's bandages, and the eyes go over the gap.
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
    // The belt covers the top 0.8 of the kilt, so it must follow it.
    q.rect(cx - 3.2, g.hip - 1.2, cx + 3.2, g.hip - 0.4, {220, 170, 60});
    q.ellipse(cx + 0.5, g.top + 1, 3.4, 1.5, {220, 170, 60});  // a broad gold collar
    q.line(cx - 2.5, g.top + 1.3, cx + 3.5, g.top + 1.3, 0.5, {60, 120, 200});
    Rgb fur{44, 38, 36};
    q.ball(g.hx - 0.3, g.hy, 2.8, 2.7, fur);
    q.tri(g.hx + 1, g.hy - 1.4, g.hx + 5.6, g.hy + 0.6, g.hx + 1, g.hy + 1.8, fur);
    q.tri(g.hx - 2.4, g.hy - 1.2, g.hx - 2, g.hy - 7, g.hx - 0.4, g.hy - 1.8, fur);
    q.tri(g.hx - 0.6, g.hy - 1.6, g.hx + 0.4, g.hy - 6.6, g.hx + 1.4, g.hy - 1.4, fur);
    q.dot(g.hx + 0.8, g.hy - 0.9, {255, 200, 40});
    q.dot(g.hx + 5.2, g.hy + 0.3, {20, 16, 16});
  });
}

void djinn_boss(Pen& p, const Pose& pose) {
  // The djinn floats without legs, so it bypasses humanoid and lays out its own arms, body and
  // head. Nothing here is tied to the ground row.
  Rgb skin{76, 124, 222};
  double fl = pose.bob * 1.5;
  double cx = 12 + pose.lunge * 0.6;
  double drift = pose.a == Anim::Walk ? 2 : 0;  // the tail streams behind when it moves
  // A tail of smoke instead of legs.
  for (int i = 0; i < 5; ++i) {
    double t = i / 4.0;
    // t runs from 0 at the waist to 1 at the tip, 5 rows lower, while the discs shrink from 3 to
    // 1.2. Adding the picture number to the sine's angle shifts the curl from one picture to the
    // next.
    double x = cx - 1 - (3 + drift) * t + std::sin(t * 3 + pose.k) * 1.2, y = 15 + fl + t * 5;
    p.disc(x, y, 3 - t * 1.8, mix(skin, {200, 220, 255}, t * 0.6), 240);
  }
  double top = 7.5 + fl;
  bool cast = pose.a == Anim::Attack;
  double reach = cast ? (pose.k == 1 ? 4.5 : pose.k == 2 ? 4 : pose.k == 0 ? 2 : 3) : 3;
  // Rows grow downwards, so -3 lifts the hands for the wind-up, 0 holds them level with the
  // shoulder for the cast, and 2 lets them rest lower.
  double ay = cast ? (pose.k == 0 ? -3 : 0) : 2;
  // The far arm comes before the body, which hides its shoulder end.
  p.line(cx - 2.5, top + 2, cx - 5, top + 6, 2, shade(skin, 0.75));
  p.ball(cx, top + 4, 3.8, 4.2, skin, 0.3);
  p.rect(cx - 3.5, top + 7, cx + 3.5, top + 8.5, {150, 40, 160});
  // Arms forward with the fire between the hands.
  p.line(cx + 2.5, top + 2, cx + 2.5 + reach, top + 2 + ay, 2, skin);
  p.rect(cx + 1.6 + reach, top + 1 + ay, cx + 3.4 + reach, top + 2.6 + ay, {246, 200, 50});
  if (cast) {
    double fx = cx + 4 + reach, fy = top + 2 + ay;
    double r = pose.k == 1 ? 3 : pose.k == 2 ? 2.2 : 1.4;
    // The glow goes under the solid flame. On the cast picture the flame has radius 3 and the glow
    // 9.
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

}  // namespace hm::assets::dungeon_paint
