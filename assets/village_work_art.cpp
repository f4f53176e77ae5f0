// The workplaces at work. A worker at its slot rewrites a few cells of its
// yard with the working look; each working tile is a cell of its yard painted
// at work (the idle yard with the work laid over it, never less), so a working
// tile drawn over the idle one beneath it shows the same. A few tiles serve
// two yards, or a yard and the idle look, and are single pieces of their own.

#include <algorithm>
#include <cmath>

#include "assets/village_paint.h"

namespace hm::assets::village_paint {

namespace {

const u32 kSpark = rgb(255, 220, 110);
const u32 kHot = rgb(255, 140, 40);
const u32 kBee = rgb(40, 30, 20);
const u32 kHoney = rgb(240, 180, 40);

void blank(C& c, int) { c.fill(0); }

void sparks(C& c, double cx, double cy, int n, int salt) {
  for (int k = 0; k < n; ++k) {
    int x = static_cast<int>(cx) + jitter(k, 1, salt, 5), y = static_cast<int>(cy) + jitter(k, 2, salt, 4);
    c.set(x, y, k % 3 ? kSpark : rgb(255, 255, 220));
  }
}

// Grey puffs rising, laid over what is there (clear pixels take them as they are).
void smoke(C& c, double cx, double cy, double r, double a) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d < 1) c.blend(x, y, rgb(200, 200, 204), a * (1 - d * d) + 0.2);
    }
}

void bees(C& c, double cx, double cy, int n, int salt) {
  for (int k = 0; k < n; ++k) {
    int x = static_cast<int>(cx) + jitter(k, 1, salt, 6), y = static_cast<int>(cy) + jitter(k, 2, salt, 5);
    c.set(x, y, kBee);
    c.set(x + 1, y, rgb(250, 210, 60));
    if (k % 2) c.set(x, y - 1, rgb(230, 236, 250));  // a wing in the light
  }
}

void fish(C& c, double cx, double cy, bool right, u32 body) {
  c.ellipse(cx, cy, 2.6, 1.2, body);
  int tx = static_cast<int>(cx) + (right ? -3 : 3);
  c.set(tx, static_cast<int>(cy) - 1, body);
  c.set(tx, static_cast<int>(cy) + 1, body);
  c.set(static_cast<int>(cx) + (right ? 1 : -1), static_cast<int>(cy), kOutline);
}

void open_book(C& c, int x, int y, bool glow) {
  c.rect(x, y, x + 4, y + 3, rgb(246, 240, 220));
  c.rect(x + 6, y, x + 10, y + 3, rgb(246, 240, 220));
  c.rect(x + 5, y, x + 5, y + 4, rgb(120, 40, 40));
  for (int k = 0; k < 3; ++k) {
    c.rect(x + 1, y + 1 + k, x + 3, y + 1 + k, rgb(90, 80, 120));
    c.rect(x + 7, y + 1 + k, x + 9, y + 1 + k, rgb(90, 80, 120));
  }
  if (glow) c.glow_over(x + 5, y + 1, 6, rgb(180, 220, 255), 0.6);
}

// --- the woodcutters' yard: the carpenters saw, plane and stack ---

void worked_boscaiolo(C& c, int) {
  yard_boscaiolo(c, 0);
  // Slot 1, before the woodpile: a log on a sawhorse, half sawn through.
  soft_shadow(c, 64, 46, 14, 2, 0.5);
  for (int lx : {52, 55, 72, 75}) c.line(lx, 46, lx < 64 ? 54 : 73, 38, kWoodDark);
  c.rect(49, 34, 77, 38, kWood);
  c.rect(49, 34, 77, 34, kWoodLight);
  log_end(c, 77, 36, 2.6);
  c.rect(62, 26, 63, 37, rgb(180, 186, 196));  // the saw's blade in the cut
  c.rect(60, 24, 65, 26, kWoodDark);
  for (int k = 0; k < 14; ++k) c.set(56 + k * 2 % 16, 42 + k % 4, rgb(236, 210, 160));  // sawdust
  c.rect(64, 19, 78, 23, kWood);  // the next log, rolled down onto the pile
  c.rect(64, 19, 78, 19, kWoodLight);
  log_end(c, 77, 21, 2.4);
  // Slot 2, by the rack: a plank on trestles under the plane, shavings round it.
  soft_shadow(c, 24, 22, 10, 2, 0.5);
  for (int lx : {17, 29}) c.rect(lx, 15, lx + 1, 22, kWoodDark);
  c.rect(15, 12, 31, 15, kWoodLight);
  c.rect(15, 15, 31, 15, kWood);
  c.rect(21, 9, 26, 12, rgb(110, 70, 40));  // the plane
  c.rect(22, 8, 23, 9, kWoodDark);
  for (int k = 0; k < 5; ++k) c.ring(18 + k * 3, 27 + k % 2, 1.5, 0.8, rgb(236, 206, 150));
  c.thick_line(12, 30, 21, 4, 0.9, kWoodLight);  // a plank drawn out of the rack
  for (int k = 0; k < 2; ++k) c.rect(7 + k * 4, 4, 8 + k * 4, 14, grain(rgb(150, 128, 88), 7, k, 603, 4));
  // Slot 3, by the house: boards cut to length, stacked, and offcuts.
  for (int k = 0; k < 3; ++k) c.rect(4 + k * 2, 40 - k * 3, 28 - k * 2, 41 - k * 3, k % 2 ? kWood : kWoodLight);
  for (int k = 0; k < 8; ++k) c.set(6 + k * 3, 44 + k % 2, rgb(226, 196, 140));
  for (int k = 0; k < 4; ++k) c.rect(3 + k * 7, 52 + k % 2 * 3, 7 + k * 7, 53 + k % 2 * 3, kWoodLight);
  for (int k = 0; k < 5; ++k) c.rect(6 + k * 5, 30 + k % 2, 7 + k * 5, 44, k % 2 ? kWood : kWoodLight);  // boards on end, over the roof
}

// --- the miners' yard: the winch turns and the shaft is lit ---

void worked_minatore(C& c, int) {
  yard_minatore(c, 0);
  // Row 0: a winch over the ore, its bucket coming up full.
  for (int x : {51, 75}) c.rect(x, 1, x + 1, 15, kWoodDark);
  c.rect(50, 2, 77, 3, kWood);
  c.disc(63, 3, 2.2, kWoodDark);
  c.rect(63, 4, 63, 10, rgb(200, 190, 150));
  c.rect(60, 10, 66, 14, rgb(110, 110, 120));
  c.rect(61, 9, 65, 10, rgb(150, 96, 70));
  // The shaft: a lantern hung inside, and fresh ore at its mouth.
  c.glow_over(63, 32, 11, rgb(255, 200, 110), 0.7);
  c.rect(62, 23, 63, 25, kOutline);
  c.rect(61, 25, 64, 29, rgb(250, 220, 120));
  for (int k = 0; k < 5; ++k) rock(c, 54 + k * 5, 44 + (k % 2), 1.8, k % 2 ? rgb(150, 96, 70) : rgb(56, 56, 60));
  c.thick_line(72, 44, 77, 34, 0.7, kWood);  // a pick against the frame
  c.thick_line(74, 34, 79, 36, 0.8, rgb(170, 176, 186));
}

// --- the shipwrights and the wheelwrights ---

// A bench with a plank under the mallet, on the workshop ground both yards share.
void workshop_bench(C& c, int) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.set(x, y, grain(kWorkshopGround, x, y, 669, 6));
  soft_shadow(c, 8, 13, 7, 1.6, 0.5);
  for (int lx : {2, 12}) c.rect(lx, 8, lx + 1, 13, kWoodDark);
  c.rect(1, 6, 14, 8, kWood);
  c.rect(1, 6, 14, 6, kWoodLight);
  c.rect(3, 4, 12, 5, kWoodLight);  // the plank
  c.rect(9, 0, 10, 4, kWoodDark);   // the mallet, raised
  c.rect(7, 0, 12, 1, rgb(120, 80, 48));
  for (int k = 0; k < 6; ++k) c.set(2 + k * 2, 12 + k % 2 * 2, rgb(236, 210, 160));
}

void worked_carri(C& c, int) {
  yard_carri(c, 0);
  // Slot 1: a wheel on its stand, a spoke going in, across (48, -16) and (64, -16).
  soft_shadow(c, 64, 46, 12, 2, 0.5);
  for (int x : {52, 75}) c.rect(x, 36, x + 1, 46, kWoodDark);
  c.rect(52, 39, 76, 40, kWoodDark);
  c.ring(64, 39, 7, 1.8, kWood);
  for (int s = 0; s < 5; ++s) {
    double a = s * 3.14159 / 5;
    c.line(static_cast<int>(64 - std::cos(a) * 6), static_cast<int>(39 - std::sin(a) * 6),
           static_cast<int>(64 + std::cos(a) * 6), static_cast<int>(39 + std::sin(a) * 6), kWoodLight);
  }
  c.disc(64, 39, 1.6, kOutline);
  c.thick_line(70, 33, 76, 30, 0.6, kWoodLight);  // the spoke
}

// --- the bakers: the ovens burn, the dough is kneaded, loaves pile up ---

void worked_panettiere(C& c, int) {
  yard_panettiere(c, 0);
  // Slot 3, the dome oven: a fire, a peel with a loaf in its mouth, sacks open.
  c.glow_over(16, 13, 7, rgb(255, 150, 40), 0.95);
  for (int k = 0; k < 5; ++k) c.disc(13 + k * 1.6, 13 - (k % 2), 1.3, rgb(255, 210, 90));
  c.thick_line(18, 14, 27, 26, 0.8, kWoodLight);
  c.ellipse(17, 13, 3, 1.4, rgb(210, 140, 60));
  c.ellipse(5, 19, 3, 1.2, rgb(250, 246, 236));  // the first sack's mouth, open
  for (int k = 0; k < 6; ++k) c.set(2 + k * 2, 30 + k % 2, rgb(248, 244, 236));
  // Slot 2, the brick oven: lit, and the table filling with loaves.
  brick_oven(c, 34, 0, true);
  for (int k = 0; k < 4; ++k) c.ellipse(38 + k * 7, 26, 2.6, 1.8, rgb(210, 136, 60));
  for (int k = 0; k < 3; ++k) c.set(39 + k * 7, 24, rgb(250, 220, 170));
  // Slot 1: the dough heaped in the trough, floured, and the sack open.
  c.ellipse(40, 39, 5, 2.6, rgb(250, 240, 220));
  c.ellipse(39, 38, 2.5, 1.2, rgb(255, 252, 244));
  for (int k = 0; k < 8; ++k) c.set(34 + k * 2, 46 + k % 2, rgb(248, 244, 236));
  c.ellipse(40, 52, 3.6, 1.4, rgb(250, 246, 236));
  c.rect(45, 54, 47, 58, rgb(200, 200, 206));  // the scoop
}

// Smoke from the brick oven's chimney, over whatever stands above the yard.
void oven_smoke(C& c, int) {
  c.fill(0);
  smoke(c, 24, 13, 3, 0.5);
  smoke(c, 20, 8, 4, 0.45);
  smoke(c, 13, 4, 4, 0.35);  // the wind takes it left
  smoke(c, 5, 2, 3, 0.25);
}

// --- the fishmongers: fish on the rack, in the barrels, in the boat ---

void worked_pescatore(C& c, int) {
  yard_pescatore(c, 0);
  const u32 scale = rgb(170, 200, 220);
  // Slot 2: a second row on the rack, the barrels opened on their fish.
  for (int k = 0; k < 7; ++k) {
    c.ellipse(8 + k * 4, 12, 1.1, 2.4, scale);
    c.set(8 + k * 4, 10, kOutline);
  }
  for (double bx : {8.0, 22.0}) {
    c.ellipse(bx, 20, 3.6, 1.4, rgb(220, 226, 230));
    fish(c, bx, 20, bx < 10, scale);
  }
  // Slot 3: the rack's end filled, a basket of fish under it.
  for (int k = 0; k < 3; ++k) {
    c.ellipse(34 + k * 4, 12, 1.1, 2.4, scale);
    c.set(34 + k * 4, 10, kOutline);
  }
  c.ellipse(41, 14, 5, 2, rgb(170, 130, 70));
  c.ellipse(41, 13, 4, 1.2, rgb(120, 90, 50));
  fish(c, 40, 13, true, scale);
  // Slot 1: the catch in the net and heaped in the boat.
  for (int k = 0; k < 4; ++k) fish(c, 53 + k * 3, 37 + (k % 2) * 4, k % 2, scale);
  for (int k = 0; k < 6; ++k) fish(c, 38 + k * 5, 52 + (k % 2), k % 2, k % 3 ? scale : rgb(200, 150, 120));
}

// --- the florists: the cart loaded with bouquets ---

void worked_fioraio(C& c, int) {
  yard_fioraio(c, 0);
  static const u32 petals[4] = {rgb(236, 72, 110), rgb(250, 220, 90), rgb(246, 246, 250), rgb(170, 100, 230)};
  for (int k = 0; k < 7; ++k) {
    double x = 50 + k * 2;
    c.thick_line(x + 2, 52, x + (k - 3) * 0.8 + 2, 44, 0.5, rgb(70, 130, 50));
    c.disc(x + (k - 3) * 0.8 + 2, 43 - k % 2 * 2, 1.8, petals[k % 4]);
  }
  c.rect(51, 49, 59, 50, rgb(200, 40, 60));  // a ribbon round the bunch
  c.rect(60, 54, 63, 58, rgb(120, 150, 170));  // the watering can
  c.rect(58, 54, 59, 55, rgb(120, 150, 170));
}

// --- the beekeepers: hives opened, frames out, the press turning ---

void worked_apicoltore(C& c, int) {
  yard_apicoltore(c, 0);
  // (The hive at (32, -32) opens as the corner hives do.)
  // The hive at (48, -32): a frame lifted out, full of comb.
  c.rect(59, 16, 63, 24, kWoodDark);
  c.rect(60, 17, 62, 23, kHoney);
  bees(c, 58, 14, 4, 722);
  // (16, -48) to (48, -48): frames stacked, the beekeeper's box, bees over the lavender.
  for (int k = 0; k < 3; ++k) c.rect(19 + k * 3, 4, 20 + k * 3, 12, k % 2 ? kHoney : rgb(220, 160, 40));
  c.rect(34, 6, 45, 13, kWood);
  c.frame(34, 6, 45, 13, kWoodDark);
  bees(c, 55, 6, 6, 723);
}

void worked_corner_hive(C& c, int alt) {
  corner_hive(c, 0);
  c.rect(3, 1, 13, 5, rgb(180, 130, 40));
  for (int k = 0; k < 4; ++k) c.rect(4 + k * 3, 2, 5 + k * 3, 4, kHoney);
  bees(c, 8, 1, 5, 724);
  if (alt) smoke(c, 13, 10, 2.5, 0.5);
}

void worked_press(C& c, int) {
  honey_press(c, 0);
  c.rect(11, 9, 14, 13, rgb(250, 200, 80));  // a jar filling
  c.frame(11, 9, 14, 13, rgb(180, 120, 30));
  c.rect(12, 6, 12, 9, kHoney);
  bees(c, 6, 2, 3, 725);
}

// --- the smithies: the forge roars, iron glows on the anvil ---

// The forge at work in the armourers' yard, which the smithy shares.
void worked_armaiolo(C& c, int) {
  yard_armaiolo(c, 0);
  c.glow_over(16, 24, 12, rgb(255, 140, 30), 0.9);
  for (int k = 0; k < 8; ++k) c.disc(9 + k * 2.2, 26 - (k % 2), 1.5, k % 2 ? kSpark : rgb(255, 255, 200));
  c.glow_over(16, 10, 9, rgb(255, 120, 40), 0.35);  // the hood lit from below
  // The armour stand at (32, -48): a breastplate at the hammer, glowing.
  c.glow_over(40, 10, 5, kHot, 0.6);
  c.rect(44, 1, 46, 3, rgb(90, 90, 96));
  c.rect(45, 3, 45, 8, kWoodDark);
  sparks(c, 42, 6, 6, 731);
}

// Sparks and a bar held in tongs, over the forge's hearth.
void forge_sparks(C& c, int) {
  c.fill(0);
  c.thick_line(4, 14, 12, 8, 0.6, rgb(90, 90, 96));
  c.rect(10, 6, 14, 7, kHot);
  c.set(14, 6, kSpark);
  sparks(c, 9, 5, 9, 741);
}

// Smoke from the forge's chimney, over whatever stands above the yard.
void forge_smoke(C& c, int) {
  c.fill(0);
  smoke(c, 16, 13, 3.5, 0.5);
  smoke(c, 14, 7, 4.5, 0.45);
  smoke(c, 18, 2, 4, 0.35);
}

void worked_anvil(C& c, int) {
  anvil(c, 0);
  c.rect(3, 3, 12, 4, kHot);
  c.rect(4, 3, 10, 3, kSpark);
  c.glow_over(8, 4, 4, kHot, 0.5);
  c.thick_line(12, 0, 15, 3, 0.5, kWoodDark);  // the hammer, coming down
  c.rect(10, 0, 13, 1, rgb(90, 90, 96));
  sparks(c, 7, 2, 14, 751);
}

void worked_quench(C& c, int) {
  forge_bench(c, 2);
  smoke(c, 8, 2, 3, 0.5);
  c.thick_line(10, 4, 14, 0, 0.5, rgb(90, 90, 96));
}

// One rack of swords and spears; the armourers' yard shows two side by side.
// Its ground is the yard's at (16, 0), the cell an armourer at slot 3 puts
// it in, under the house's right wall; the rack keeps clear of the wall's edge.
void weapon_rack(C& c, int work) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.set(x, y, grain(rgb(130, 124, 120), x + 16, y + 48, 731, 6));
  c.rect(0, 8, 11, 10, kWoodDark);
  for (int k = 0; k < 4; ++k) c.rect(1 + k * 3, 1, 1 + k * 3, 14, k % 2 ? rgb(180, 186, 196) : kWood);
  if (work == 1) {  // a new blade laid across, still glowing
    c.rect(1, 11, 11, 13, kHot);
    c.rect(1, 11, 11, 11, kSpark);
    c.rect(0, 11, 1, 14, kWoodDark);
    sparks(c, 6, 7, 5, 762);
  } else if (work == 2) {  // a blade on the whetstone, sparks off it
    c.disc(6, 11, 3.5, rgb(150, 146, 138));
    c.ring(6, 11, 3.5, 1, kStoneDark);
    c.rect(1, 7, 11, 8, rgb(200, 206, 216));
    sparks(c, 9, 6, 8, 761);
  }
}

// --- the mages' academy: books and globe alight ---

void worked_accademia(C& c, int) {
  yard_accademia(c, 0);
  open_book(c, 52, 47, true);  // slot 1, the reading bench
  open_book(c, 65, 47, true);
  c.rect(75, 44, 76, 51, rgb(240, 236, 220));  // a candle
  c.set(75, 43, kSpark);
  c.ring(40, 23, 7.5, 0.8, rgb(250, 240, 160));  // slot 2, the globe turning
  c.glow_over(40, 23, 9, rgb(170, 150, 255), 0.5);
  open_book(c, 2, 16, true);  // slot 3, the lectern
}

}  // namespace

void add_work_looks(Sheet& sh) {
  // Pieces the idle looks share with the yards the stamper lays: they come
  // first, so they win over the yard pictures that hold the same tiles.
  for (int t : {491, 492, 550, 552, 620}) sh.add(t, 1, 1, blank);
  sh.add(490, 1, 1, corner_hive);
  sh.add(494, 1, 1, corner_hive);
  sh.add(601, 1, 1, forge_bench, 2);
  sh.add(603, 1, 1, weapon_rack, 0);
  sh.add(604, 1, 1, weapon_rack, 0);
  sh.add_cell(640, 5, 4, yard_armaiolo, 0, 2, 0);  // the armour stand at (32, -48), as laid

  struct W {
    int tile;
    void (*paint)(C&, int);
    int param, w, h, col, row;
  };
  static const W kWork[] = {
      // The carpenters.
      {290, worked_boscaiolo, 0, 5, 4, 3, 1}, {291, worked_boscaiolo, 0, 5, 4, 4, 1},
      {310, worked_boscaiolo, 0, 5, 4, 3, 2}, {311, worked_boscaiolo, 0, 5, 4, 4, 2},
      {370, worked_boscaiolo, 0, 5, 4, 0, 0}, {371, worked_boscaiolo, 0, 5, 4, 1, 0},
      {390, worked_boscaiolo, 0, 5, 4, 0, 1}, {391, worked_boscaiolo, 0, 5, 4, 1, 1},
      {373, worked_boscaiolo, 0, 5, 4, 0, 2}, {374, worked_boscaiolo, 0, 5, 4, 1, 2},
      {393, worked_boscaiolo, 0, 5, 4, 0, 3}, {394, worked_boscaiolo, 0, 5, 4, 1, 3},
      // The miners' labourers.
      {295, worked_minatore, 0, 5, 4, 3, 0}, {296, worked_minatore, 0, 5, 4, 4, 0},
      {315, worked_minatore, 0, 5, 4, 3, 1}, {316, worked_minatore, 0, 5, 4, 4, 1},
      {335, worked_minatore, 0, 5, 4, 3, 2}, {336, worked_minatore, 0, 5, 4, 4, 2},
      // Shipwrights and wheelwrights.
      {667, worked_carri, 0, 5, 4, 3, 2}, {668, worked_carri, 0, 5, 4, 4, 2},
      {669, workshop_bench, 0, 1, 1, 0, 0},
      // The bakers.
      {690, worked_panettiere, 0, 5, 4, 2, 2}, {710, worked_panettiere, 0, 5, 4, 2, 3},
      {694, worked_panettiere, 0, 5, 4, 2, 1}, {695, worked_panettiere, 0, 5, 4, 3, 1},
      {790, worked_panettiere, 0, 5, 4, 2, 0}, {791, worked_panettiere, 0, 5, 4, 3, 0},
      {770, oven_smoke, 0, 2, 1, 0, 0}, {771, oven_smoke, 0, 2, 1, 1, 0},
      {730, worked_panettiere, 0, 5, 4, 0, 0}, {731, worked_panettiere, 0, 5, 4, 1, 0},
      {750, worked_panettiere, 0, 5, 4, 0, 1}, {751, worked_panettiere, 0, 5, 4, 1, 1},
      // The fishmongers.
      {658, worked_pescatore, 0, 5, 4, 3, 2}, {677, worked_pescatore, 0, 5, 4, 2, 3},
      {678, worked_pescatore, 0, 5, 4, 3, 3}, {575, worked_pescatore, 0, 5, 4, 0, 0},
      {576, worked_pescatore, 0, 5, 4, 1, 0}, {595, worked_pescatore, 0, 5, 4, 0, 1},
      {596, worked_pescatore, 0, 5, 4, 1, 1}, {577, worked_pescatore, 0, 5, 4, 2, 0},
      // The florists.
      {643, worked_fioraio, 0, 5, 4, 3, 3},
      // The beekeepers: 571 and 591 open a hive wherever a worker stands.
      {571, worked_corner_hive, 0, 1, 1, 0, 0}, {591, worked_corner_hive, 1, 1, 1, 0, 0},
      {613, worked_apicoltore, 0, 5, 4, 3, 1}, {514, worked_press, 0, 1, 1, 0, 0},
      {610, worked_apicoltore, 0, 5, 4, 1, 0}, {611, worked_apicoltore, 0, 5, 4, 2, 0},
      {612, worked_apicoltore, 0, 5, 4, 3, 0},
      // The smiths: the anvil, the forge with its smoke and sparks, the quench.
      {6, worked_anvil, 0, 1, 1, 0, 0}, {40, forge_sparks, 0, 1, 1, 0, 0},
      {44, worked_quench, 0, 1, 1, 0, 0}, {60, forge_smoke, 0, 2, 1, 0, 0},
      {61, forge_smoke, 0, 2, 1, 1, 0}, {80, worked_armaiolo, 0, 5, 4, 0, 0},
      {81, worked_armaiolo, 0, 5, 4, 1, 0}, {100, worked_armaiolo, 0, 5, 4, 0, 1},
      {101, worked_armaiolo, 0, 5, 4, 1, 1},
      // The armourers.
      {641, weapon_rack, 1, 1, 1, 0, 0}, {642, weapon_rack, 2, 1, 1, 0, 0},
      {660, worked_armaiolo, 0, 5, 4, 2, 0},
      // The mages.
      {648, worked_accademia, 0, 5, 4, 3, 3}, {649, worked_accademia, 0, 5, 4, 4, 3},
      {647, worked_accademia, 0, 5, 4, 2, 1}, {645, worked_accademia, 0, 5, 4, 0, 1},
  };
  for (const W& w : kWork) sh.add_cell(w.tile, w.w, w.h, w.paint, w.param, w.col, w.row);
}

}  // namespace hm::assets::village_paint
