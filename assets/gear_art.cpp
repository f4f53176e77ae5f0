// What villagers hold and ride in: every job's tool, the fighters' weapons,
// the boat and the cart, and the splash round a wader's feet. All face right.
#include <cmath>

#include "assets/art.h"
#include "assets/villager_art.h"
#include "assets/villager_paint.h"

namespace hm::assets {

namespace {

using C = Canvas;
using namespace vpaint;

// Tools and weapons share the figure's feet: the figure's pixel (fx, fy) is
// the 32 x 32 sheet's (fx + 8, fy + 4). A sheet drawn at an offset from the
// villager moves its painting back by that offset, so it still meets the hand.
struct At {
  // Adding these offsets turns a figure coordinate into a sheet coordinate. With kHand, the
  // figure's (7, 12) lands on (15, 16). The result stays fractional, so callers cast to int where
  // whole pixels are needed.
  double ox, oy;  // where the figure's (0, 0) lies on this sheet
  double x(double fx) const { return fx + ox; }
  double y(double fy) const { return fy + oy; }
};
constexpr At kHand{8, 4};
// Offsets in room pixels at the villager's scale 0.9.
At shifted(double dx, double dy) { return {8 - dx / 0.9, 4 - dy / 0.9}; }

constexpr Rgb kWood{126, 84, 42}, kDarkWood{86, 56, 30}, kIron{156, 162, 176}, kDark{58, 58, 68};
constexpr Rgb kGold{236, 196, 60}, kWater{120, 180, 230}, kWhite{244, 244, 240};

// k is the picture within the loop: 0 shows the whole log, 1 adds chips, and 2 and 3 show the two
// halves with a one-pixel gap at column 15. The block and its pale top are common to all four.
void log_block(C& c, At a, int k) {
  box(c, static_cast<int>(a.x(13)), static_cast<int>(a.y(20)), static_cast<int>(a.x(17)),
      static_cast<int>(a.y(23)), kDarkWood);
  ball(c, a.x(15), a.y(19), 2.4, 1, {200, 160, 100});
  if (k >= 2) {  // split in two
    box(c, static_cast<int>(a.x(13)), static_cast<int>(a.y(16)), static_cast<int>(a.x(14)),
        static_cast<int>(a.y(19)), {190, 150, 90});
    box(c, static_cast<int>(a.x(16)), static_cast<int>(a.y(16)), static_cast<int>(a.x(17)),
        static_cast<int>(a.y(19)), {190, 150, 90});
  } else {
    box(c, static_cast<int>(a.x(14)), static_cast<int>(a.y(15)), static_cast<int>(a.x(16)),
        static_cast<int>(a.y(19)), {170, 126, 70});
  }
  if (k == 1) {  // chips
    dot(c, static_cast<int>(a.x(18)), static_cast<int>(a.y(14)), {220, 190, 130});
    dot(c, static_cast<int>(a.x(12)), static_cast<int>(a.y(13)), {220, 190, 130});
  }
}

void ingot(C& c, At a, int k) {
  box(c, static_cast<int>(a.x(13)), static_cast<int>(a.y(19)), static_cast<int>(a.x(17)),
      static_cast<int>(a.y(23)), kDark);
  // The two heat colours alternate with the picture, so the metal seems to pulse.
  Rgb hot = k % 2 ? Rgb{255, 150, 40} : Rgb{255, 200, 70};
  box(c, static_cast<int>(a.x(13)), static_cast<int>(a.y(17)), static_cast<int>(a.x(17)),
      static_cast<int>(a.y(18)), hot);
  // Sparks show only in pictures 1 and 2, and they move between the two. The right one goes from
  // figure point (19, 13) to (20, 12), the left one climbs from row 14 to row 13.
  if (k == 1 || k == 2) {
    dot(c, static_cast<int>(a.x(18 + k)), static_cast<int>(a.y(14 - k)), {255, 240, 120});
    dot(c, static_cast<int>(a.x(12)), static_cast<int>(a.y(15 - k)), {255, 220, 90});
  }
}

void paint_tool(C& c, int picture) {
  c.fill(0);
  // Each tool owns four consecutive pictures, so picture 30 is tool 7, frame 2. A new tool needs a
  // case here and four more pictures in the count in kGear.
  const int tool = picture / 4, k = picture % 4;
  At a = kHand;
  // Each case passes the first of four consecutive poses and the frame is added here. The base
  // must match the pose the villager is drawn in, or the tool drifts away from the hand.
  auto hands = [&](int skin) { return hands_of(skin + k); };
  switch (tool) {
    case 0: log_block(c, a, k); break;  // the carpenter's block
    case 1: ingot(c, a, k); break;      // the steelworker's ingot
    case 2: {                           // sowing: a seed bag, seeds in an arc
      Hands h = hands(16);
      ball(c, a.x(h.bx), a.y(h.by) + 1, 1.8, 2, {200, 170, 110});
      // The % binds as (i * (k + 1)) % 5, so the fall differs by picture: the three seeds drop 0,
      // 1, 2 rows in picture 0 but 0, 4, 3 in picture 3.
      for (int i = 0; i < 3; ++i)
        dot(c, static_cast<int>(a.x(h.fx + 1 + i)), static_cast<int>(a.y(h.fy + 1 + i * (k + 1) % 5)),
            {240, 220, 120});
      dot(c, static_cast<int>(a.x(15)), static_cast<int>(a.y(22)), {90, 170, 60});
      dot(c, static_cast<int>(a.x(17)), static_cast<int>(a.y(22)), {90, 170, 60});
      break;
    }
    case 3: {  // watering: a green can, a fan of drops
      Hands h = hands(16);
      double cx = a.x(h.fx) + 1, cy = a.y(h.fy) + 1;
      box(c, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx) + 3, static_cast<int>(cy) + 2,
          {70, 150, 90});
      stroke(c, cx + 3, cy, cx + 5, cy - 1, 1, {70, 150, 90});
      // The drops run diagonally down from the spout, and k % 2 moves all three down one row on
      // odd pictures.
      for (int i = 0; i < 3; ++i)
        dot(c, static_cast<int>(cx + 5 + i), static_cast<int>(cy + 1 + i + k % 2), kWater);
      break;
    }
    case 4: {  // manuring: a brown bucket tipped, clods falling
      Hands h = hands(16);
      double cx = a.x(h.fx), cy = a.y(h.fy);
      box(c, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx) + 2, static_cast<int>(cy) + 3,
          {110, 100, 96});
      // This goes on after the bucket, because it recolours the bucket's top row as its contents.
      box(c, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx) + 2, static_cast<int>(cy), {96, 60, 30});
      for (int i = 0; i < 2; ++i)
        dot(c, static_cast<int>(cx + 3 + i), static_cast<int>(cy + 3 + 2 * i + k % 2), {96, 60, 30});
      ball(c, a.x(16), a.y(22.5), 2, 0.8, {96, 60, 30});
      break;
    }
    case 5: {  // harvesting: a sickle and standing wheat
      Hands h = hands(16);
      double cx = a.x(h.fx), cy = a.y(h.fy);
      stroke(c, cx, cy, cx + 1, cy - 1, 1, kWood);
      // The blade is half a circle of radius 2.5. It starts where the handle ends, at (cx + 1, cy
      // - 1), bulges to the right and comes back about five rows lower.
      for (double t = 0; t < 3.2; t += 0.4)
        dot(c, static_cast<int>(cx + 1 + 2.5 * std::sin(t)), static_cast<int>(cy - 1 - 2.5 * std::cos(t) + 2.5),
            kIron);
      for (int i = 0; i < 3; ++i) {
        int x = static_cast<int>(a.x(15 + i * 1.5));
        // Truncation makes the spacing uneven: the stalks stand on sheet columns 23, 24 and 26.
        int h2 = k >= 2 && i == 0 ? 2 : 5;
        // From picture 2 on, the first stalk is cut from 5 rows to 2. Its ear is placed from the
        // same h2, so it drops with the stalk.
        box(c, x, static_cast<int>(a.y(23)) - h2, x, static_cast<int>(a.y(23)), {210, 180, 70});
        dot(c, x, static_cast<int>(a.y(23)) - h2 - 1, {240, 210, 90});
      }
      break;
    }
    case 6: {  // the herdsman's pitchfork with hay
      Hands h = hands(16);
      // This gives the direction from the figure's (7, 12) to the hand point. The floor of 1 on l
      // prevents a division by zero when the two coincide. For a hand at (10, 16), dx = 3, dy = 4
      // and l = 5, so the fork points along (0.6, 0.8).
      double dx = h.fx - 7, dy = h.fy - 12, l = std::max(1.0, std::hypot(dx, dy));
      double ex = a.x(h.fx + 5 * dx / l), ey = a.y(h.fy + 5 * dy / l);
      stroke(c, a.x(h.fx - 2 * dx / l), a.y(h.fy - 2 * dy / l), ex, ey, 1, kWood);
      // Swapping dx and dy and negating one turns the direction by a right angle, which lays the
      // iron across the end of the handle. For (0.6, 0.8) its ends lie at (-1.2, 0.9) and (1.2,
      // -0.9) from there.
      stroke(c, ex - dy / l * 1.5, ey + dx / l * 1.5, ex + dy / l * 1.5, ey - dx / l * 1.5, 1, kIron);
      ball(c, ex + dx / l * 1.5, ey + dy / l * 1.5, 2, 1.3, {220, 200, 90});
      break;
    }
    case 7: {  // feeding the hens: a grain pail and a hen that pecks
      Hands h = hands(16);
      box(c, static_cast<int>(a.x(h.bx)) - 1, static_cast<int>(a.y(h.by)), static_cast<int>(a.x(h.bx)) + 1,
          static_cast<int>(a.y(h.by)) + 2, {150, 150, 160});
      double hx = a.x(17), hy = a.y(21);
      ball(c, hx, hy, 2, 1.5, kWhite);
      // The hen pecks on odd pictures. Head, comb and beak carry the same (k % 2) * 1.5 and must
      // keep it in common, or the head comes apart.
      ball(c, hx + 1.8, hy - 1.5 + (k % 2) * 1.5, 1, 1, kWhite);
      dot(c, static_cast<int>(hx + 2.5), static_cast<int>(hy - 2 + (k % 2) * 1.5), {220, 40, 40});
      dot(c, static_cast<int>(hx + 3), static_cast<int>(hy - 1 + (k % 2) * 1.5), {240, 170, 40});
      dot(c, static_cast<int>(a.x(h.fx + 2)), static_cast<int>(a.y(h.fy + 3 + k % 2)), {240, 220, 120});
      break;
    }
    case 8: {  // a knife over a cutting board on a table
      box(c, static_cast<int>(a.x(12)), static_cast<int>(a.y(17)), static_cast<int>(a.x(18)),
          static_cast<int>(a.y(17)), kWood);
      box(c, static_cast<int>(a.x(17)), static_cast<int>(a.y(18)), static_cast<int>(a.x(17)),
          static_cast<int>(a.y(23)), kDarkWood);
      box(c, static_cast<int>(a.x(13)), static_cast<int>(a.y(16)), static_cast<int>(a.x(17)),
          static_cast<int>(a.y(16)), {210, 170, 110});
      // On even pictures the blade is at row 15, directly above the board at row 16. On odd ones
      // it is lifted two rows and moved one pixel right.
      double kx = a.x(14 + (k % 2)), ky = a.y(k % 2 ? 13 : 15);
      stroke(c, kx, ky, kx + 2, ky, 1, kIron);
      dot(c, static_cast<int>(kx) - 1, static_cast<int>(ky), kDark);
      break;
    }
    case 9: {  // a fish held up, a crate of fish on ice
      Hands h = hands(36);
      double fx = a.x(h.fx), fy = a.y(h.fy) + 2;
      ball(c, fx + 0.5, fy, 1, 2.2, {110, 160, 200});
      dot(c, static_cast<int>(fx), static_cast<int>(fy + 2.5), {80, 120, 170});
      dot(c, static_cast<int>(fx + 1), static_cast<int>(fy + 2.5), {80, 120, 170});
      box(c, static_cast<int>(a.x(13)), static_cast<int>(a.y(20)), static_cast<int>(a.x(18)),
          static_cast<int>(a.y(23)), kWood);
      box(c, static_cast<int>(a.x(13)), static_cast<int>(a.y(19)), static_cast<int>(a.x(18)),
          static_cast<int>(a.y(19)), {220, 240, 250});
      dot(c, static_cast<int>(a.x(15)), static_cast<int>(a.y(19)), {110, 160, 200});
      break;
    }
    case 10: {  // the beekeeper's smoker and his bees
      Hands h = hands(24);
      double sx = a.x(h.fx), sy = a.y(h.fy);
      box(c, static_cast<int>(sx), static_cast<int>(sy) - 1, static_cast<int>(sx) + 2, static_cast<int>(sy) + 2,
          {170, 150, 110});
      dot(c, static_cast<int>(sx) + 1, static_cast<int>(sy) - 2, kDark);
      // Each puff sits two rows above the last and is 0.3 larger in radius, so the smoke widens as
      // it rises. Odd pictures lift the whole plume by one row.
      for (int i = 0; i < 3; ++i)
        ball(c, sx + 1 + i * 0.7, sy - 3.5 - i * 2 - (k % 2), 1 + i * 0.3, 1 + i * 0.3, {210, 210, 214});
      for (int i = 0; i < 3; ++i)
        dot(c, static_cast<int>(a.x(15 + i * 2 + (k + i) % 2)), static_cast<int>(a.y(8 + ((k + i) % 3) * 2)),
            {250, 210, 30});
      break;
    }
    case 11: {  // pruning shears over potted flowers
      Hands h = hands(16);
      double sx = a.x(h.fx), sy = a.y(h.fy);
      // The blade tips are at sy - 1 and sy + 1 on even pictures and both at sy on odd ones, which
      // opens and shuts the shears.
      stroke(c, sx, sy, sx + 2, sy - 1 + (k % 2), 1, kIron);
      stroke(c, sx, sy, sx + 2, sy + 1 - (k % 2), 1, kIron);
      box(c, static_cast<int>(a.x(14)), static_cast<int>(a.y(20)), static_cast<int>(a.x(17)),
          static_cast<int>(a.y(23)), {190, 100, 60});
      for (int i = 0; i < 3; ++i) {
        int x = static_cast<int>(a.x(14 + i * 1.5));
        box(c, x, static_cast<int>(a.y(17)), x, static_cast<int>(a.y(19)), {70, 150, 60});
        dot(c, x, static_cast<int>(a.y(16)), i == 1 ? Rgb{250, 220, 60} : Rgb{230, 60, 110});
      }
      break;
    }
    case 12: {  // a bouquet held out (drawn at 0.81)
      At b{8 * 0.9 / 0.81, 4};
      // The hand is a fixed figure point, (11.5, 14). Its distance from the figure's origin (8,
      // 23) is enlarged by 0.9 / 0.81, because this sheet is drawn smaller than the villager, and
      // then added to the sheet's origin (16, 27). The result is about (19.9, 17).
      double bx = (11.5 - 8) * 0.9 / 0.81 + 16, by = (14 - 23) * 0.9 / 0.81 + 27;
      (void)b;
      stroke(c, bx, by + 1, bx + 1, by - 3, 1, {70, 150, 60});
      stroke(c, bx, by + 1, bx + 3, by - 2, 1, {70, 150, 60});
      const Rgb petals[3] = {{230, 60, 110}, {250, 220, 60}, {170, 90, 220}};
      ball(c, bx + 1, by - 4 - (k % 2) * 0.5, 1.3, 1.3, petals[0]);
      ball(c, bx + 3.2, by - 3, 1.3, 1.3, petals[1]);
      ball(c, bx - 0.8, by - 2.5, 1.2, 1.2, petals[2]);
      box(c, static_cast<int>(bx) - 1, static_cast<int>(by), static_cast<int>(bx) + 1, static_cast<int>(by) + 1,
          kWhite);
      break;
    }
    case 13: {  // the baker's peel with a loaf
      Hands h = hands(32);
      double sx = a.x(h.bx), sy = a.y(h.by) - 1;
      // Blade and loaf are both placed from sx + reach, so lengthening the reach from 7 to 8.5
      // pushes the whole load forward.
      double reach = 7 + (k % 2) * 1.5;
      stroke(c, sx, sy, sx + reach, sy - 1, 1, kWood);
      box(c, static_cast<int>(sx + reach), static_cast<int>(sy) - 2, static_cast<int>(sx + reach) + 3,
          static_cast<int>(sy) - 1, kWood);
      ball(c, sx + reach + 1.5, sy - 3, 2, 1.2, {210, 150, 70});
      break;
    }
    case 14: {  // a spell book floating beside the student
      At b = shifted(6, 0);
      double bob = (k == 1 || k == 2) ? -1 : 0;
      // The shift leaves bx at about 14.3, so the pages fill columns 11 to 13 and 14 to 16, and
      // the cover spans 11 to 16 beneath them. The bob is included in by, so all parts of the book
      // float together.
      double bx = b.x(13), by = b.y(11) + bob;
      box(c, static_cast<int>(bx) - 3, static_cast<int>(by), static_cast<int>(bx) - 1, static_cast<int>(by) + 2,
          {240, 236, 210});
      box(c, static_cast<int>(bx), static_cast<int>(by), static_cast<int>(bx) + 2, static_cast<int>(by) + 2,
          {240, 236, 210});
      box(c, static_cast<int>(bx) - 3, static_cast<int>(by) + 3, static_cast<int>(bx) + 2, static_cast<int>(by) + 3,
          {130, 50, 150});
      for (int i = 0; i < 2; ++i)
        dot(c, static_cast<int>(bx - 2 + i * 3 + k % 2), static_cast<int>(by - 2 - (k + i) % 3), {170, 230, 255});
      break;
    }
    case 15: {  // a mason's hammer on a block of stone
      // Both the hand and the stone go through b, not a. Mixing the two would part the hammer from
      // the stone by the sheet's shift.
      At b = shifted(4, 0);
      Hands h = hands(20);
      double hx = b.x(h.fx), hy = b.y(h.fy);
      double dx = h.fx - 7, dy = h.fy - 12, l = std::max(1.0, std::hypot(dx, dy));
      double ex = hx + 3 * dx / l, ey = hy + 3 * dy / l;
      stroke(c, hx, hy, ex, ey, 1, kWood);
      stroke(c, ex - 1.5 * dy / l, ey + 1.5 * dx / l, ex + 1.5 * dy / l, ey - 1.5 * dx / l, 1.4, kDark);
      box(c, static_cast<int>(b.x(13)), static_cast<int>(b.y(20)), static_cast<int>(b.x(17)),
          static_cast<int>(b.y(23)), {170, 166, 156});
      break;
    }
    case 16:    // a rod on the shoulder
    case 18: {  // the same, a fish hanging from it
      // The shift puts the hand point at about (9.5, 16.2), which leaves room for the rod to lean
      // back to column 3.
      At b = shifted(9, -2);
      double hx = b.x(11.5), hy = b.y(10);
      double tx = hx - 6.5, ty = hy - 9;
      stroke(c, hx + 1, hy + 1, tx, ty, 1, kDarkWood);
      stroke(c, tx, ty, tx, ty + 5 + (k % 2), 1, grey(230));
      if (tool == 18) {
        // The fish's top, at ty + 5.8, hangs just under the line's end at ty + 5. Both add k % 2,
        // so they swing together.
        ball(c, tx, ty + 8 + (k % 2), 1, 2.2, {110, 160, 200});
        dot(c, static_cast<int>(tx), static_cast<int>(ty + 10.5 + (k % 2)), {80, 120, 170});
      }
      break;
    }
    case 17: {  // the cast rod, the line and the float on the water
      // The float lies 12 pixels right of the hand. A hand at figure column 12 would put it at 32,
      // off the sheet, with kHand; this shift brings it to about 19.8.
      At b = shifted(11, 3);
      Hands h = hands(36);
      double hx = b.x(h.fx), hy = b.y(h.fy);
      double tx = hx + 8, ty = hy - 9;
      stroke(c, hx, hy, tx, ty, 1, kDarkWood);
      // The float's height comes from a fixed figure row, not from the rod's tip, so it stays at
      // the water's level when the hand moves. The line is then drawn to wherever the float is.
      double fx = tx + 4, fy = b.y(21) + (k % 2);
      stroke(c, tx, ty, fx, fy - 1, 1, grey(220));
      dot(c, static_cast<int>(fx), static_cast<int>(fy), {230, 40, 40});
      dot(c, static_cast<int>(fx), static_cast<int>(fy) - 1, kWhite);
      if (k == 2) ball(c, fx, fy + 1, 2.5, 0.6, kWater);
      break;
    }
    default: break;
  }
  // The outline comes after the switch, since it has to go round the finished painting, including
  // parts added last.
  outline(c, {34, 26, 30}, 170);
}

void paint_weapon(C& c, int picture) {
  c.fill(0);
  // Eight weapons of four pictures each make up the 32 in kGear. The order of the cases is
  // therefore part of the sheet's layout.
  const int w = picture / 4, k = picture % 4;
  At a = kHand;
  switch (w) {
    case 0: {  // a sword at the side
      Hands h = hands_of(4 + k);
      double hx = a.x(h.fx), hy = a.y(h.fy);
      box(c, static_cast<int>(hx) - 1, static_cast<int>(hy) - 1, static_cast<int>(hx) + 1,
          static_cast<int>(hy) - 1, kGold);
      stroke(c, hx, hy, hx + 2, hy + 6, 1.2, grey(220));
      break;
    }
    case 1:    // the sword's swing
    case 3: {  // the spear's thrust
      Hands h = hands_of(16 + k);
      double hx = a.x(h.fx), hy = a.y(h.fy);
      double dx = h.fx - 7, dy = h.fy - 12, l = std::max(1.0, std::hypot(dx, dy));
      if (w == 1) {
        stroke(c, hx - dy / l, hy + dx / l, hx + dy / l, hy - dx / l, 1, kGold);
        // Guard and blade use the same direction: the guard crosses it by one pixel each side, and
        // the blade runs seven pixels along it.
        stroke(c, hx, hy, hx + 7 * dx / l, hy + 7 * dy / l, 1.3, grey(230));
        if (k == 1) stroke(c, hx + 8 * dx / l, hy + 8 * dy / l, hx + 6, hy + 2, 1, {255, 255, 255});
      } else {
        // The reach over the four pictures is 0, 5, 3, 0. It is added to both ends of the shaft
        // and to the point, so the spear slides without stretching. The thrust is level and
        // ignores dx and dy.
        double reach = k == 1 ? 5 : k == 2 ? 3 : 0;
        stroke(c, hx - 5 + reach, hy, hx + 6 + reach, hy, 1, kWood);
        stroke(c, hx + 6 + reach, hy - 1, hx + 9 + reach, hy, 1, kIron);
        stroke(c, hx + 6 + reach, hy + 1, hx + 9 + reach, hy, 1, kIron);
      }
      break;
    }
    case 2: {  // a spear upright
      Hands h = hands_of(4 + k);
      double hx = a.x(h.fx) + 0.5, hy = a.y(h.fy);
      stroke(c, hx, hy + 5, hx, hy - 13, 1, kWood);
      box(c, static_cast<int>(hx) - 1, static_cast<int>(hy) - 15, static_cast<int>(hx) + 1,
          static_cast<int>(hy) - 14, kIron);
      dot(c, static_cast<int>(hx), static_cast<int>(hy) - 16, kIron);
      dot(c, static_cast<int>(hx) + 1, static_cast<int>(hy) - 12, {200, 40, 40});
      break;
    }
    case 4:    // a bow held
    case 5: {  // a bow drawn and loosed
      Hands h = hands_of(w == 4 ? 4 + k : 16 + k);
      // A held bow follows the hand, but a shooting one stays at figure point (14, 12), so only
      // string and arrow move between pictures.
      double hx = a.x(w == 4 ? h.fx : 14), hy = a.y(w == 4 ? h.fy : 12);
      // A step of 0.1 on a radius of 5 moves at most half a pixel, so the dots leave no gaps. The
      // string below ends at the same angle, 1.2, and must change with this limit.
      for (double t = -1.2; t <= 1.2; t += 0.1)
        dot(c, static_cast<int>(hx + 2 * std::cos(t)), static_cast<int>(hy + 5 * std::sin(t)), kWood);
      // The string is drawn back 3 in picture 0, released in 1 and 2, and half drawn in 3, ready
      // for the loop to start again. The arrow is on the string in 0 and 3, in flight in 1 and
      // absent in 2.
      double pull = w == 5 && k == 0 ? 3 : w == 5 && k == 3 ? 1.5 : 0;
      stroke(c, hx + 2 * std::cos(1.2), hy - 5 * std::sin(1.2), hx - pull, hy, 1, grey(230));
      stroke(c, hx - pull, hy, hx + 2 * std::cos(1.2), hy + 5 * std::sin(1.2), 1, grey(230));
      if (w == 5 && (k == 0 || k == 3)) stroke(c, hx - pull, hy, hx + 4, hy, 1, {200, 190, 170});
      if (w == 5 && k == 1) stroke(c, hx + 4, hy, hx + 9, hy, 1, {200, 190, 170});
      break;
    }
    case 6: {  // a torch held high (drawn at 0.63)
      // This is the bouquet's conversion with the scale 0.63: the hand point comes out at about
      // (21, 14.1).
      double hx = 16 + (11.5 - 8) * 0.9 / 0.63, hy = 27 + (14 - 23) * 0.9 / 0.63;
      stroke(c, hx, hy + 3, hx + 1, hy - 5, 1.6, kWood);
      double f = k % 2 ? 0.8 : 0;
      // Raising the centre by f while adding f to the radius keeps the flame's foot at hy - 4.6.
      // Only its tip moves, from hy - 11.4 to hy - 13.
      ball(c, hx + 1, hy - 8 - f, 2.6, 3.4 + f, {250, 120, 30});
      ball(c, hx + 1, hy - 7.5, 1.4, 2, {255, 230, 120});
      break;
    }
    case 7: {  // the mage's staff with its glowing orb
      Hands h = hands_of(4 + k);
      double hx = a.x(h.fx) + 0.5, hy = a.y(h.fy);
      stroke(c, hx, hy + 6, hx, hy - 10, 1, kDarkWood);
      double glow = 1.6 + (k % 2) * 0.4;
      // The larger blue ball goes first, so the paler core leaves it showing as a rim one pixel
      // wide.
      ball(c, hx, hy - 12, glow + 1, glow + 1, {120, 170, 255});
      ball(c, hx, hy - 12, glow, glow, {200, 240, 255});
      break;
    }
    default: break;
  }
  outline(c, {34, 26, 30}, 170);
}

// Vehicles: 48 x 24, origin (24, 14), drawn at 0.6. The boat's gunwale comes
// up to the rower's knees; the cart stands behind the one who pulls it.
void boat(C& c, int k, bool rowing, bool icon) {
  int bob = icon ? 0 : k % 2;
  for (int y = 3; y <= 11; ++y) {
    // The hull narrows by one pixel a side every two rows, and from row 6 the right side loses one
    // more: row 3 spans 5 to 43, row 11 spans 9 to 38.
    int inset = (y - 3) / 2;
    box(c, 5 + inset, y + bob, 43 - inset - (y < 6 ? 0 : 1), y + bob, y < 5 ? Rgb{170, 110, 60} : kWood);
  }
  box(c, 4, 3 + bob, 44, 3 + bob, {196, 140, 80});
  box(c, 40, 1 + bob, 44, 3 + bob, {170, 110, 60});  // the bow rises
  for (int x = 10; x < 40; x += 6) box(c, x, 5 + bob, x, 10 + bob, kDarkWood);
  // The icon stops here, with hull and ribs but no water, oar or net.
  if (icon) return;
  // The ripples do not bob with the hull. The pattern repeats every 6 pixels and slides 2 to the
  // left per picture, so picture 3 shows the same ripples as picture 0.
  for (int x = 0; x < 48; ++x)
    if ((x + 2 * k) % 6 < 3) dot(c, x, 12, kWater);
  if (rowing) {
    // k indexes this table and must stay within 0 to 3. The angle runs 1.7, 2.1, 2.7, 2.3, which
    // carries the oar's end from about (22.7, 18.9) in picture 0 to (15, 13.3) in picture 2 and
    // then back.
    const double a[4] = {-0.6, -0.2, 0.4, 0.0};
    double ax = 24, ay = 3 + bob;
    stroke(c, ax, ay, ax + 10 * std::cos(2.3 + a[k]), ay + 10 * std::sin(2.3 + a[k]) + 6, 1.4, {200, 150, 90});
    for (int i = 0; i < 3; ++i) dot(c, 1 + i * 2, 10 + (i + k) % 2, kWhite);  // the wake
  } else {
    // A net over the side.
    for (int y = 4; y <= 11; y += 2) box(c, 40, y + bob, 45, y + bob, grey(200));
    // The upright cords start from the bobbing hull but end at row 12, the row of the ripples.
    for (int x = 41; x <= 45; x += 2) box(c, x, 4 + bob, x, 12, grey(200));
  }
}

void cart(C& c, int k, int load) {
  box(c, 4, 6, 32, 10, kWood);
  box(c, 4, 6, 32, 6, {170, 120, 66});
  box(c, 4, 4, 5, 10, kDarkWood);
  box(c, 31, 4, 32, 10, kDarkWood);
  stroke(c, 32, 9, 38, 7, 1.6, kDarkWood);  // the shafts to the one pulling
  ball(c, 18, 15, 6, 6, {90, 62, 36});
  ball(c, 18, 15, 4.4, 4.4, {0, 0, 0});
  // Writing 0, the value the sheet was cleared with, empties the wheel's middle and leaves a rim.
  // The spokes and hub must come after this, or it would wipe them out.
  c.disc(18, 15, 4.4, 0);
  for (int s = 0; s < 4; ++s) {
    // Each spoke is a full diameter, 45 degrees from the next, and the wheel turns 22.5 degrees
    // per picture. Four pictures make 90 degrees, which maps the spokes onto themselves, so the
    // loop has no jump.
    double t = s * 3.14159 / 4 + k * 3.14159 / 8;
    stroke(c, 18 - 4.5 * std::cos(t), 15 - 4.5 * std::sin(t), 18 + 4.5 * std::cos(t), 15 + 4.5 * std::sin(t), 1,
           {120, 84, 48});
  }
  ball(c, 18, 15, 1.2, 1.2, kDark);
  if (load == 1)  // logs
    for (int i = 0; i < 3; ++i) {
      ball(c, 10 + i * 7, 3.5, 3.6, 2.2, {150, 96, 50});
      ball(c, 13 + i * 7, 3.5, 1, 1.4, {220, 180, 120});
    }
  if (load == 2)  // ore
    for (int i = 0; i < 5; ++i) ball(c, 8 + i * 5, 3.5 + (i % 2), 2.6, 2.2, i % 2 ? Rgb{120, 120, 130} : Rgb{170, 110, 80});
}

void paint_vehicle(C& c, int picture) {
  c.fill(0);
  // Pictures 0 to 3 are the boat with the net, 4 to 7 rowing, 8 to 19 the cart with loads 0, 1 and
  // 2, and 20 the icon. Picture 13 is load 1, frame 1; picture % 4 works for the cart because its
  // block starts at a multiple of 4.
  if (picture < 4) boat(c, picture, false, false);
  else if (picture < 8) boat(c, picture - 4, true, false);
  else if (picture < 20) cart(c, picture % 4, (picture - 8) / 4);
  else boat(c, 0, false, true);
  outline(c, {34, 26, 30}, 190);
}

// The splash: rings that spread from the feet, 24 x 12 with the origin mid.
void paint_splash(C& c, int picture) {
  c.fill(0);
  // The radius grows 4, 5.6, 7.2, 8.8 over the four pictures. The widest ring ends near column 21
  // and row 9, inside the 24 x 12 sheet.
  double r = 4 + picture * 1.6;
  for (double t = 0; t < 6.283; t += 0.05) {
    int x = static_cast<int>(12 + r * std::cos(t)), y = static_cast<int>(6 + r * 0.4 * std::sin(t));
    // The last argument falls from 230 to 110 in steps of 40, and the final ring turns from white
    // to blue.
    dot(c, x, y, picture < 3 ? kWhite : kWater, 230 - picture * 40);
  }
  // These angles cover the upper half of the oval, where the sine is negative, so the drops lie
  // above the feet. Odd pictures raise them by one row.
  for (double t = 3.3; t < 6.1; t += 0.3)
    dot(c, static_cast<int>(12 + 3 * std::cos(t)), static_cast<int>(5 + 2 * std::sin(t) - (picture % 2)), kWhite);
}

// The rows must follow the order of the sprite ids from spr_tools to spr_water_effect, because the
// lookup below indexes by their difference. Each row gives name, width, height, origin, number of
// pictures and painter.
const SpriteInfo kGear[] = {
    {"spr_tools", 32, 32, 16, 27, 76, paint_tool},
    {"spr_weapons", 32, 32, 16, 27, 32, paint_weapon},
    {"spr_veicoli", 48, 24, 24, 14, 21, paint_vehicle},
    {"spr_water_effect", 24, 12, 12, 6, 4, paint_splash},
};

}  // namespace

const SpriteInfo* villager_gear_sprite(int id) {
  // Ids outside this range give nullptr, which the caller has to check. The test relies on the ids
  // alone, so a new id inside the range without its own row would shift the lookup or read past
  // the table.
  if (id < spr_tools || id > spr_water_effect) return nullptr;
  return &kGear[id - spr_tools];
}

}  // namespace hm::assets
