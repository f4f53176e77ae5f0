// The four beasts a hero rides, and the wings drawn over the two that fly.
// 48 x 48, origin (24, 44) on the ground under the beast, facing right. A
// rider's seat follows the game's rider table: where the table lifts the
// rider, the beast's back rises with him (the flyers take off when walking).
#include <cmath>

#include "assets/art.h"
#include "assets/villager_art.h"
#include "assets/villager_paint.h"

namespace hm::assets {

namespace {

using C = Canvas;
using namespace vpaint;

enum Beast { Drago, Grifone, Ryno, Cobra };

// The rider's height above the ground in room pixels (minus the table's
// Yoff) by strip (standing, walking, attacking) and quarter.
const double kSeat[4][3][4] = {
    {{14, 14, 14, 14}, {18, 23, 21, 20}, {14, 15, 13, 14}},  // Drago
    {{12, 12, 12, 12}, {18, 23, 21, 20}, {11, 12, 12, 13}},  // Grifone
    {{10, 10, 10, 10}, {10, 12, 10, 12}, {9, 10, 9, 10}},    // Ryno
    {{0, 0, 0, 0}, {-1, 0, -1, 0}, {0, 1, 0, 1}},            // Cobra
};

struct Pose {
  int strip;   // 0 standing, 1 walking, 2 attacking
  int k;       // quarter
  bool saddle;
  double lift;  // sheet pixels the body rises over its standing place
};

Pose pose_of(Beast b, int picture) {
  Pose p{(picture / 4) % 3, picture % 4, picture >= 12, 0};
  p.lift = (kSeat[b][p.strip][p.k] - kSeat[b][0][0]) / 0.9;
  return p;
}

void saddle(C& c, double x, double y) {
  box(c, static_cast<int>(x) - 3, static_cast<int>(y), static_cast<int>(x) + 3, static_cast<int>(y) + 1,
      {120, 40, 40});
  box(c, static_cast<int>(x) - 3, static_cast<int>(y) + 2, static_cast<int>(x) + 3, static_cast<int>(y) + 2,
      {226, 186, 60});
  stroke(c, x, y + 2, x, y + 6, 1, {90, 60, 30});
}

void legs4(C& c, const Pose& p, double x0, double x1, double top, double ground, Rgb col, bool tucked) {
  const double xs[4] = {x0, x0 + 3, x1 - 3, x1};
  for (int i = 0; i < 4; ++i) {
    double sw = p.strip == 1 && !tucked ? ((i + p.k) % 2 ? 1.5 : -1.5) : 0;
    double bottom = tucked ? top + 3 : ground;
    stroke(c, xs[i], top, xs[i] + sw, bottom, 2.2, i % 2 ? scale(col, 0.8) : col);
  }
}

void ryno(C& c, const Pose& p) {
  const Rgb hide{140, 140, 150}, dark{100, 100, 112};
  double y = -p.lift;
  double breathe = p.strip == 0 && p.k % 2 ? 0.4 : 0;
  legs4(c, p, 15, 31, 38 + y, 44, dark, false);
  ball(c, 22, 36.5 + y, 12, 5.5 + breathe, hide);
  ball(c, 22, 38.5 + y, 10, 2.5, scale(hide, 0.88));
  double lunge = p.strip == 2 ? (p.k == 1 ? 3 : p.k == 2 ? 2 : 0) : 0;
  double hx = 36 + lunge, hy = 36 + y + (p.strip == 2 ? 1.5 : 0);
  ball(c, hx, hy, 5.5, 4, hide);
  ball(c, hx + 4, hy + 1, 2.5, 2.5, scale(hide, 1.08));
  // The horn, forward and up.
  stroke(c, hx + 5, hy - 1, hx + 8 + lunge * 0.3, hy - 6, 1.8, {236, 228, 200});
  stroke(c, hx + 1.5, hy - 2, hx + 2.5, hy - 4.5, 1.2, {236, 228, 200});
  dot(c, static_cast<int>(hx) - 2, static_cast<int>(hy) - 3, dark);  // ear
  dot(c, static_cast<int>(hx) + 1, static_cast<int>(hy) - 1, {20, 20, 24});
  // Armour plates along the back.
  for (int i = 0; i < 4; ++i) dot(c, 14 + i * 5, static_cast<int>(31.5 + y), {176, 176, 188});
  stroke(c, 10, 35 + y, 7, 38 + y + (p.k % 2), 1, dark);  // tail
  if (p.saddle) saddle(c, 22, 30 + y);
}

void cobra(C& c, const Pose& p) {
  const Rgb scales{70, 150, 70}, belly{226, 206, 100}, dark{40, 96, 50};
  double wig = p.strip == 1 ? (p.k % 2 ? 1 : -1) : 0;
  // The coils on the ground.
  ball(c, 18, 41, 13, 3.4, scales);
  ball(c, 14 - wig, 37.5, 9, 2.8, scale(scales, 0.9));
  ball(c, 18, 42.2, 11, 1.2, belly);
  for (int i = 0; i < 6; ++i) dot(c, 8 + i * 4, 40 + (i % 2), dark);
  // The neck rises at the front; the hood spreads; it strikes when attacking.
  double strike = p.strip == 2 ? (p.k == 1 ? 5 : p.k == 2 ? 3 : 0) : 0;
  double nx = 31 + strike * 0.6, ny = 27 - (p.strip == 2 && p.k == 1 ? -2 : 0);
  stroke(c, 28, 40, nx, ny + 4, 4, scales);
  stroke(c, 29, 40, nx + 1, ny + 5, 1.6, belly);
  ball(c, nx + 0.5, ny + 2, 4.2, 5, scales);    // the hood
  ball(c, nx + 1, ny + 3, 2, 3.5, belly);
  ball(c, nx + 2 + strike * 0.4, ny - 2, 2.8, 2, scales);  // the head
  dot(c, static_cast<int>(nx + 3 + strike * 0.4), static_cast<int>(ny - 3), {240, 40, 30});
  if (p.strip == 2 && p.k % 2 == 1)
    stroke(c, nx + 4.5 + strike * 0.4, ny - 1.5, nx + 7 + strike * 0.4, ny - 1, 1, {220, 40, 60});
  stroke(c, 5, 41, 2, 38 + wig, 1.4, dark);  // the tail's tip
  if (p.saddle) saddle(c, 19, 36);
}

void griffin(C& c, const Pose& p) {
  const Rgb fur{210, 160, 80}, white{242, 242, 236}, beak{246, 190, 40};
  double y = -p.lift;
  bool flying = p.strip == 1;
  legs4(c, p, 16, 30, 38 + y, 44, scale(fur, 0.85), flying);
  ball(c, 23, 35.5 + y, 11, 5, fur);
  stroke(c, 12, 34 + y, 6, 30 + y + (p.k % 2), 1.4, fur);  // the lion's tail
  ball(c, 5.5, 29.5 + y + (p.k % 2), 1.5, 1.5, scale(fur, 0.7));
  double rear = p.strip == 2 ? (p.k == 1 ? 2 : p.k == 2 ? 1 : 0) : 0;
  ball(c, 33, 31 + y - rear, 4.5, 5, white);  // the eagle's breast
  ball(c, 36, 25 + y - rear, 3.6, 3.4, white);
  stroke(c, 38.5, 25 + y - rear, 41.5, 26.5 + y - rear, 1.6, beak);
  dot(c, 36, static_cast<int>(25 + y - rear) - 1, {20, 20, 24});
  dot(c, 34, static_cast<int>(22 + y - rear), white);
  if (p.strip == 2)  // talons raised
    stroke(c, 36, 34 + y - rear, 40, 30 + y - rear * 2, 1.4, beak);
  if (p.saddle) saddle(c, 27, 29.5 + y);
}

void dragon(C& c, const Pose& p) {
  const Rgb red{190, 48, 40}, belly{236, 170, 80}, horn{240, 230, 200};
  double y = -p.lift;
  bool flying = p.strip == 1;
  legs4(c, p, 15, 30, 38 + y, 44, scale(red, 0.8), flying);
  ball(c, 23, 35 + y, 11, 5.5, red);
  ball(c, 24, 38 + y, 8, 2, belly);
  // The tail sweeps back and down to a spade.
  stroke(c, 12, 36 + y, 4, 40 + y - (p.k % 2), 2, red);
  box(c, 1, static_cast<int>(39 + y) - (p.k % 2), 3, static_cast<int>(41 + y) - (p.k % 2), scale(red, 0.7));
  // Spines on the back.
  for (int i = 0; i < 4; ++i) dot(c, 15 + i * 4, static_cast<int>(29.5 + y), horn);
  // The neck up to the head.
  double nx = 38, ny = 22 + y;
  stroke(c, 31, 33 + y, nx - 1, ny + 3, 3.4, red);
  ball(c, nx, ny, 3.6, 2.8, red);
  ball(c, nx + 3, ny + 1, 2.2, 1.6, red);
  stroke(c, nx - 2, ny - 2, nx - 4, ny - 5, 1, horn);
  dot(c, static_cast<int>(nx) + 1, static_cast<int>(ny) - 1, {250, 230, 60});
  if (p.strip == 2 && (p.k == 1 || p.k == 2)) {  // fire
    for (int i = 0; i < 4; ++i)
      ball(c, nx + 6 + i * 1.6, ny + 2 + i * 0.8, 1 + i * 0.35, 1 + i * 0.3,
           i < 2 ? Rgb{255, 230, 100} : Rgb{250, 120, 30});
  }
  if (p.saddle) saddle(c, 28, 28 + y);
}

// Wings: folded on the flank while standing, spread and beating in flight.
void wings(C& c, const Pose& p, Rgb skin, Rgb edge, bool feathered, double shoulder_x) {
  double y = -p.lift;
  double sx = shoulder_x, sy = 31 + y;
  if (p.strip != 1) {
    ball(c, sx - 4, sy + 3, 7, 3, skin);
    stroke(c, sx + 1, sy + 1, sx - 11, sy + 5, 1, edge);
    if (feathered)
      for (int i = 0; i < 4; ++i) dot(c, static_cast<int>(sx - 10 + i * 3), static_cast<int>(sy + 5.5), edge);
    return;
  }
  const double lift_tip[4] = {-17, -9, 4, -9};
  double tx = sx - 12, ty = sy + lift_tip[p.k];
  for (int i = 0; i <= 10; ++i) {
    double t = i / 10.0;
    double ex = sx + (tx - sx) * t, ey = sy + (ty - sy) * t;
    stroke(c, sx - 1, sy + 1, ex - 3 * t, ey + 5 * (1 - t) + 2, 1.4, skin);
  }
  stroke(c, sx, sy, tx, ty, 1.4, edge);
  if (feathered)
    for (int i = 1; i <= 4; ++i) {
      double t = i / 4.5;
      dot(c, static_cast<int>(sx + (tx - sx) * t - 2), static_cast<int>(sy + (ty - sy) * t + 3), edge);
    }
  else
    for (int i = 1; i <= 3; ++i) {
      double t = i / 4.0;
      stroke(c, sx + (tx - sx) * t, sy + (ty - sy) * t, sx - 6 * t - 2, sy + 5, 1, edge);
    }
}

template <int B>
void paint_beast(C& c, int picture) {
  c.fill(0);
  Pose p = pose_of(static_cast<Beast>(B), picture);
  switch (B) {
    case Drago: dragon(c, p); break;
    case Grifone: griffin(c, p); break;
    case Ryno: ryno(c, p); break;
    default: cobra(c, p); break;
  }
  outline(c, {30, 22, 26}, 210);
  // A soft shadow on the ground, fainter under a flyer in the air.
  int a = p.lift > 3 ? 50 : 90;
  for (int x = 12; x <= 36; ++x)
    for (int yy = 43; yy <= 45; ++yy)
      if ((c.get(x, yy) >> 24) == 0) dot(c, x, yy, {0, 0, 0}, a);
}

void paint_griffin_wings(C& c, int picture) {
  c.fill(0);
  wings(c, pose_of(Grifone, picture), {236, 230, 214}, {150, 120, 80}, true, 27);
  outline(c, {30, 22, 26}, 200);
}

void paint_dragon_wings(C& c, int picture) {
  c.fill(0);
  wings(c, pose_of(Drago, picture), {150, 30, 40}, {90, 20, 24}, false, 26);
  outline(c, {30, 22, 26}, 200);
}

const SpriteInfo kWings[] = {
    {"spr_grifone_celestiale_ala", 48, 48, 24, 44, kBeastPictures, paint_griffin_wings},
    {"spr_drago_infernale_ala", 48, 48, 24, 44, kBeastPictures, paint_dragon_wings},
};

const SpriteInfo kBeasts[] = {
    {"spr_drago", 48, 48, 24, 44, kBeastPictures, paint_beast<Drago>},
    {"spr_grifone", 48, 48, 24, 44, kBeastPictures, paint_beast<Grifone>},
    {"spr_ryno", 48, 48, 24, 44, kBeastPictures, paint_beast<Ryno>},
    {"spr_cobra", 48, 48, 24, 44, kBeastPictures, paint_beast<Cobra>},
};

}  // namespace

int beast_sprite(double number) {
  if (!(number >= 0 && number < 100)) return -1;  // a damaged save holds anything
  switch (static_cast<int>(number)) {
    case 25: return spr_drago;
    case 27: return spr_grifone;
    case 29: return spr_ryno;
    case 30: return spr_cobra;
    default: return -1;
  }
}

int beast_wings(double number) {
  switch (beast_sprite(number)) {
    case spr_drago: return spr_drago_infernale_ala;
    case spr_grifone: return spr_grifone_celestiale_ala;
    default: return -1;
  }
}

const SpriteInfo* villager_beast_sprite(int id) {
  if (id == spr_grifone_celestiale_ala) return &kWings[0];
  if (id == spr_drago_infernale_ala) return &kWings[1];
  switch (id) {
    case spr_drago: return &kBeasts[0];
    case spr_grifone: return &kBeasts[1];
    case spr_ryno: return &kBeasts[2];
    case spr_cobra: return &kBeasts[3];
    default: return nullptr;
  }
}

}  // namespace hm::assets
