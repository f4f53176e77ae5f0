// The monsters, one figure per sprite number, drawn with the pen.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/dungeon_art.h"
#include "assets/dungeon_figure.h"

namespace hm::assets::dungeon_paint {

// ---------------------------------------------------------------------------
// Monsters. Each is drawn in a 24-pixel design space (feet on row 21, facing
// right) onto a 32 x 32 picture, a boss at 5/3 the size onto a 48 x 48 one.

// Grotta -------------------------------------------------------------------

void bat(Pen& p, const Pose& pose) {
  // A positive flap raises the wing tips and a negative one lowers them, 4 rows for each unit.
  // Idle runs from 4 rows below the shoulder to 2.8 above, flight from 5.2 below to 5.2 above.
  static const double flap_idle[4] = {-1, -0.2, 0.7, -0.2};
  static const double flap_walk[4] = {-1.3, 0.2, 1.3, 0.2};
  // In an attack the wings start at -1.2 and rise by 0.6 a picture, ending at 0.6.
  double flap = pose.a == Anim::Walk ? flap_walk[pose.k] : pose.a == Anim::Attack ? -1.2 + 0.6 * pose.k : flap_idle[pose.k];
  // A forward lunge also moves the body down, which makes the attack a dive: it draws back to
  // (9.2, 9.2) and strikes at (13.34, 11.04).
  double bx = 11 + pose.lunge * 1.8, by = 10 + pose.bob * 1.5 + (pose.a == Anim::Attack ? pose.lunge * 0.8 : 0);
  Rgb fur{82, 58, 92}, wing{58, 40, 70}, membrane{112, 70, 120};
  for (int side = 0; side < 2; ++side) {
    double dir = side == 0 ? -1 : 1;
    double tipx = bx + dir * 10, tipy = by - 4 * flap;
    // The left wing counts as the far one, so it is darker and painted first.
    Rgb w = side == 0 ? shade(wing, 0.8) : wing;
    p.tri(bx, by - 1, tipx, tipy, bx + dir * 3, by + 3, w);
    // Shares an edge with the triangle before it, so the wing has no gap. The rear corner moves
    // only half as far as the tip, which bends the wing.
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
  Rgb body{72, 66, 82}, leg{124, 116, 134};
  // Eight long legs arched above the body, spread fore and aft, stepping in pairs.
  static const double feet[4] = {-9, -4, 4, 9};
  // A lambda, because the far legs have to go behind the body and the near ones in front, with the
  // same sums for both.
  auto legs = [&](int side) {
    Rgb k = side == 0 ? shade(leg, 0.7) : leg;
    for (int i = 0; i < 4; ++i) {
      // The sign depends on leg and side together, so neighbours on one side, and the matching
      // legs of the two sides, swing in opposite directions.
      double sw = ((i + side) % 2 ? 1 : -1) * pose.step * 1.4;
      double rx = bx + 1 + (i - 1.5) * 0.8, ry = by + 0.5;
      double fx = bx + 1 + feet[i] + (side ? 0 : 1.2) + sw, fy = 21;
      // While attacking, the foremost near leg leaves the ground and strikes ahead. Its foot drops
      // from 5 above the body's centre to 3.5 and then 2, and is back on row 21 in the last
      // picture.
      if (attack && side == 1 && i == 3 && pose.k <= 2) {
        fx = bx + 10;
        fy = by - 5 + pose.k * 1.5;
      }
      // Worked out after the foot is final, so the raised leg bends properly too. The knee sits 45
      // percent of the way to the foot and above the body, which gives the arch.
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
  // The middle eye sits 0.6 lower than its neighbours.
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
  // The width is multiplied by this and the height divided by it, so the blob keeps its area. At
  // 1.12 the radii are 7.28 and about 4.91.
  double sq = pose.a == Anim::Walk ? squash_hop[pose.k] : pose.a == Anim::Attack ? 1 : squash_idle[pose.k];
  double lift = pose.a == Anim::Walk ? hop[pose.k] : 0;
  double rx = 6.5 * sq, ry = 5.5 / sq;
  // Measured up from row 21, so the base stays on the ground however flat the slime gets. Only the
  // hop lifts it: at its peak the base is on row 18.
  double cx = 12 + pose.lunge * 0.5, cy = 21 - ry + lift;
  Rgb goo{90, 196, 84};
  if (pose.a == Anim::Attack) {
    double reach = pose.k == 1 ? 7 : pose.k == 2 ? 5.5 : pose.k == 0 ? 2 : 3;
    // The arm goes under the body so its root is hidden. It rises a little as it stretches: at a
    // reach of 7 its end is at cx + 10, cy + 0.6, where the disc rounds it off.
    p.line(cx + 3, cy + 1.5, cx + 3 + reach, cy + 2 - reach * 0.2, 3.2, shade(goo, 0.9), 230);
    p.disc(cx + 3 + reach, cy + 2 - reach * 0.2, 2.2, goo, 230);
  }
  p.ball(cx, cy, rx, ry, goo, 0.4);
  // The highlight moves and flattens with the squash, while the eyes and bubbles keep fixed
  // offsets from the centre.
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
  Rgb fur{118, 102, 92}, pink{222, 150, 150};
  double bx = 10.5 + pose.lunge * 1.2, by = 16.5 + pose.bob * 0.5;
  // Rears the head on the two biting pictures, and also serves as the test for showing the teeth
  // at the end.
  double up = pose.a == Anim::Attack && pose.k >= 1 && pose.k <= 2 ? 1.5 : 0;
  p.line(bx - 5, by + 1, bx - 8, by - 2, 1, pink);
  p.line(bx - 8, by - 2, bx - 10.5, by - 1.5, 0.8, pink);
  for (int i = 0; i < 2; ++i) {
    // Each pass paints one hind and one front leg. They take the swing with opposite signs, and
    // the second pass reverses both, so the pairs cross as the rat runs.
    double sw = (i ? 1 : -1) * pose.step * 1.5;
    p.line(bx - 3 + i * 0.5, by + 2, bx - 3.5 + sw, 21, 1.2, shade(fur, 0.7));
    p.line(bx + 3 + i * 0.5, by + 2, bx + 3.5 - sw, 21, 1.2, shade(fur, i ? 1 : 0.7));
  }
  // The body rises by only 0.3 of the head's lift, 0.45 against 1.5, so the neck seems to bend.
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
  // Copies the skin colour, so it has to come after the skin is set.
  b.arm = b.skin;
  b.w = 1.35;
  b.hunch = true;
  b.weapon = Weapon::Club;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    // The belt is centred on the same leaning column humanoid uses for the torso, so it stays on
    // the body through the blow.
    q.rect(12 - 3.8 + pose.lunge * 0.8, g.hip - 1.5, 12 + 3.8 + pose.lunge * 0.8, g.hip + 1, {110, 76, 44});
    q.ball(g.hx, g.hy, 3.1, 2.8, b.skin);
    q.ellipse(g.hx + 2.8, g.hy + 0.2, 1.2, 1.5, shade(b.skin, 0.9));
    q.dot(g.hx + 1.2, g.hy - 1, {250, 220, 60});
    q.dot(g.hx - 0.6, g.hy - 1, {220, 190, 50});
    q.line(g.hx + 1, g.hy + 1.6, g.hx + 1.3, g.hy + 0.3, 0.7, {240, 232, 210});
    q.line(g.hx - 1, g.hy + 1.6, g.hx - 0.8, g.hy + 0.5, 0.7, {240, 232, 210});
    // Last in the head function so nothing on the head covers it; the club arm, painted
    // afterwards, still can.
    crown(q, g.hx, g.hy - 3.2);
  });
}

// Villaggio Orchi -------------------------------------------------------------

void orc_head(Pen& q, const Geo& g, Rgb skin, bool topknot) {
  // The orcs' common head, in whatever skin shade the caller gives. Helmets and feathers are
  // painted by the callers afterwards, and those callers turn the topknot off so it does not poke
  // through.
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
    // Placed from the shoulder, which at the normal width is 1.65 ahead of the centre. The belt
    // thus runs from 3.35 behind the centre to 2.65 ahead, with the buckle 0.15 ahead.
    q.line(g.sx - 5, g.hip - 1, g.sx + 1, g.hip - 1, 1, {60, 40, 24});
    q.dot(g.sx - 1.5, g.hip - 1, {200, 170, 70});
    orc_head(q, g, b.skin, true);
  });
}

void goblin(Pen& p0, const Pose& pose) {
  // (12, 21) is the centre column and ground row humanoid stands on, so the smaller goblin keeps
  // its feet on the ground. humanoid hands this same pen to the lambda, so the head and the dagger
  // shrink with the body.
  Pen p = p0.scaled(0.8, 12, 21);
  Body b{{156, 176, 64}, {104, 56, 118}, {84, 66, 50}, {60, 44, 30}, {156, 176, 64}};
  b.weapon = Weapon::Dagger;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    Rgb skin = b.skin;
    q.tri(g.hx - 2, g.hy - 1, g.hx - 7, g.hy - 4, g.hx - 1.5, g.hy + 1, skin);
    // A smaller triangle inside the first gives the inner ear; the head ball then covers the roots
    // of both.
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
  // At this width the torso reaches 4.35 either side of the centre, which is why the belt below is
  // 4.4 each way, wider than on the other orcs.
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
    // The rim and the nose guard follow the dome, in a darker grey, so their edges show against
    // it.
    q.rect(g.hx - 3.7, g.hy - 1.3, g.hx + 3.7, g.hy - 0.3, {100, 102, 110});
    q.rect(g.hx + 1.9, g.hy - 1, g.hx + 2.7, g.hy + 1, {100, 102, 110});
    q.dot(g.hx - 1.5, g.hy - 2.5, {190, 192, 200});
  });
}

void orc_shaman(Pen& p, const Pose& pose) {
  Body b{{92, 150, 74}, {140, 54, 40}, {140, 54, 40}, {60, 40, 26}, {140, 54, 40}};
  // With a robe humanoid paints no legs, and the staff gives the front arm angles of its own.
  b.robe = true;
  b.weapon = Weapon::Staff;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    // The beads alternate between two heights half a pixel apart and hang from the torso top, so
    // they rise and fall with the chest.
    for (int i = 0; i < 5; ++i) q.dot(g.sx - 3.5 + i * 1.1, g.top + 1.5 + (i % 2) * 0.5, {236, 228, 206});
    orc_head(q, g, b.skin, false);
    // A headdress of feathers.
    q.tri(g.hx - 2.5, g.hy - 2, g.hx - 2, g.hy - 7, g.hx - 0.8, g.hy - 2.2, {220, 60, 40});
    q.tri(g.hx - 1, g.hy - 2.4, g.hx, g.hy - 7.5, g.hx + 0.8, g.hy - 2.4, {240, 200, 60});
    q.tri(g.hx + 0.6, g.hy - 2.2, g.hx + 2.4, g.hy - 6.5, g.hx + 2.2, g.hy - 1.6, {60, 150, 210});
    // The band comes last to hide the feathers' lower ends, which sit at slightly different
    // heights.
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
    // Set higher than on the troll, to rest on top of the helmet.
    crown(q, g.hx, g.hy - 3.8);
  });
}

// ---------------------------------------------------------------------------

using MonsterPaint = void (*)(Pen&, const Pose&);

// The flag here chooses the drawing scale and the aura. The picture size comes from the sprite
// table's own flag, so the two have to agree for each monster.
struct MonsterDef {
  MonsterPaint paint;
  bool boss;
};

// The position is the sprite number minus 31: 41 is entry 10, skeleton_warrior. Inserting or
// moving an entry shifts the figures of those after it.
const MonsterDef kMonsters[20] = {
    {bat, false},           {spider, false},           {slime, false},        {rat, false},
    {troll_boss, true},     {orc_warrior, false},      {goblin, false},       {orc_brute, false},
    {orc_shaman, false},    {orc_warlord_boss, true},  {skeleton_warrior, false}, {skeleton_archer, false},
    {zombie, false},        {black_knight, false},     {vampire_boss, true},  {scorpion, false},
    {viper, false},         {mummy, false},            {jackal_warrior, false}, {djinn_boss, true},
};

// Blank rows above the design space, in picture pixels and not scaled for bosses. The sprite
// origin uses it too, so figure and origin move together.
constexpr int kMonsterTop = 5;

// number must lie from 31 to 50, as it indexes the table unchecked. The order of the passes
// matters: clear, figure, outline, aura, shadow.
void paint_monster(int number, C& c, int frame) {
  // The aura looks for pixels with zero alpha, so anything left from an earlier picture would
  // punch holes in it.
  c.fill(0);
  const MonsterDef& m = kMonsters[number - 31];
  // The design space sits inside a margin, so raised weapons are not cut off.
  double s = m.boss ? 40.0 / 24.0 : 1;
  // Both sizes start at column 3: (32 - 24) / 2 - 1 and (48 - 40) / 2 - 1. The body's centre then
  // falls on column 15, or 3 + 20 = 23 for a boss, the same columns the sprite origins use.
  Pen p{c, s, (c.w - 24 * s) / 2 - 1, kMonsterTop};  // a little left: blows reach ahead
  m.paint(p, pose_of(frame));
  // Comes before the aura, so the outline goes round the figure alone while everything else is
  // still blank.
  outline(c, {22, 16, 20});
  if (m.boss) {
    // A boss stands in a faint red aura, on top of its crown.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // Painted pixels are skipped, which puts the aura behind the boss although it is added
        // later.
        if (alpha(c.get(x, y)) != 0) continue;
        // The distance from the aura's centre at (23, 38.5), scaled so that 1 is the edge of an
        // ellipse 17 across and 5 up from the middle. The 0.5 measures from the pixel's centre.
        double d = std::hypot((x + 0.5 - (p.ox + 12 * s)) / 17, (y + 0.5 - (kMonsterTop + 35 - 1.5)) / 5);
        // The alpha fades from 110 in the middle to 0 at the edge, so halfway out it is 55.
        if (d < 1) c.set(x, y, C::rgba(200, 30, 30, static_cast<int>(110 * (1 - d))));
      }
  }
  // Centred under the body on the feet's row, 26 for a normal monster and 40 for a boss, and
  // widened by the same scale as the figure.
  ground_shadow(c, p.ox + 12 * s, kMonsterTop + 21 * s, 6 * s, 1.6 * s);
}

// A sprite's paint function takes only the canvas and the frame, so the number is fixed at compile
// time and each sprite gets its own function.
template <int N>
void paint_monster_n(C& c, int frame) {
  paint_monster(N, c, frame);
}

// The origin is the body's centre line, 3 design pixels above the feet.
#define HM_MONSTER(n, name, boss)                                                                 \
  {name, (boss) ? 48 : 32, (boss) ? 48 : 32, (boss) ? 23 : 15, kMonsterTop + ((boss) ? 30 : 18), 12, \
   paint_monster_n<n>}

// The boss argument sets the picture size and the origin. Three design pixels above the feet is
// row 5 + 18 = 23, or 5 + 18 * 5 / 3 = 35 for a boss. The number has to match the figure's place
// in kMonsters.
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
