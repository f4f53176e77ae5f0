#include "assets/villager_art.h"

#include "assets/art.h"

namespace hm::assets {

namespace {

using C = Canvas;

// A figure 16 x 24 with its feet on the bottom row. The skin layer serves
// adults and children alike, so a child keeps the head where an adult has it
// and differs by a slimmer, shorter tunic and smaller hair.
struct Frame {
  int top;     // the top of the head
  int narrow;  // pixels taken off each side
};

Frame frame_for(bool child) { return child ? Frame{1, 1} : Frame{1, 0}; }

// The pose of a picture: legs apart on the walk's second and fourth
// pictures, arms up on every other working picture.
int stride(int picture) {
  int strip = picture / 4, k = picture % 4;
  if (strip == 1 || strip == 4) return k == 1 ? 1 : k == 3 ? -1 : 0;
  return 0;
}
bool arms_up(int picture) { return picture >= 8 && picture < 16 && picture % 2 == 1; }
bool riding(int picture) { return picture >= 16 && picture < 20; }

std::uint32_t shade(int v) { return C::rgba(v, v, v); }

void paint_body(C& c, int picture, bool child) {
  c.fill(0);
  Frame f = frame_for(child);
  int n = f.narrow;
  int neck = f.top + 8;
  int hip = child ? 15 : 17;
  // Tunic with a darker belt and hem.
  c.rect(5 + n, neck, 10 - n, hip, shade(236));
  c.rect(4 + n, neck + 1, 4 + n, hip - 2, shade(214));
  c.rect(11 - n, neck + 1, 11 - n, hip - 2, shade(214));
  c.rect(5 + n, neck + (hip - neck) / 2, 10 - n, neck + (hip - neck) / 2, shade(170));
  c.rect(5 + n, hip, 10 - n, hip, shade(200));
  if (riding(picture)) return;  // the beast hides the legs
  int s = stride(picture);
  std::uint32_t leg = shade(150);
  c.rect(6 + n - s, hip + 1, 7 + n - s, 22, leg);
  c.rect(9 - n + s, hip + 1, 10 - n + s, 22, leg);
  c.rect(5 + n - s, 23, 7 + n - s, 23, shade(90));
  c.rect(9 - n + s, 23, 11 - n + s, 23, shade(90));
}

void paint_skin(C& c, int picture) {
  c.fill(0);
  Frame f = frame_for(false);
  int n = f.narrow;
  double cy = f.top + 4.5;
  c.disc(8, cy, 3.6, shade(246));
  // Eyes stay dark under any tint.
  c.set(7, static_cast<int>(cy), C::rgba(30, 20, 20));
  c.set(9, static_cast<int>(cy), C::rgba(30, 20, 20));
  int neck = f.top + 8;
  int hand_y = arms_up(picture) ? neck - 1 : neck + 5;
  c.rect(3 + n, hand_y, 4 + n, hand_y + 1, shade(236));
  c.rect(11 - n, hand_y, 12 - n, hand_y + 1, shade(236));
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
void skin_any(C& c, int p) { paint_skin(c, p % 20); }
void head_adult(C& c, int p) { paint_head(c, p, false); }
void head_child(C& c, int p) { paint_head(c, p, true); }

const SpriteInfo kSprites[] = {
    {"spr_villager_head", 16, 24, 8, 23, 24, head_adult},
    {"spr_villager_skin", 16, 24, 8, 23, 48, skin_any},
    {"spr_villager_body", 16, 24, 8, 23, 24, body_adult},
    {"spr_villager_child_head", 16, 24, 8, 23, 24, head_child},
    {"spr_villager_child_body", 16, 24, 8, 23, 24, body_child},
};

}  // namespace

int villager_part_sprite(double part) {
  switch (static_cast<int>(part)) {
    case 1: return spr_villager_head;
    case 2: return spr_villager_skin;
    case 3: return spr_villager_body;
    case 4: return spr_villager_child_head;
    case 5: return spr_villager_child_body;
    default: return -1;
  }
}

const SpriteInfo* villager_sprite(int id) {
  int i = id - villager_sprite_first;
  if (i < 0 || i >= static_cast<int>(sizeof(kSprites) / sizeof(kSprites[0]))) return nullptr;
  return &kSprites[i];
}

}  // namespace hm::assets
