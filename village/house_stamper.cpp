#include "village/house_stamper.h"

#include <iterator>
#include <string_view>

#include "assets/village_art.h"
#include "interface/gui.h"
#include "village/jobs.h"
#include "village/village.h"

namespace hm {

namespace {

enum Layer : int { kFloor, kVillage, kCase, kDeco, kDeco2 };

struct Offset {
  int dx, dy;
};
struct NameRecord {
  const char* name;
  int dx, dy;
};
struct Placed {  // a tile at an offset on a layer
  Layer layer;
  int tile, dx, dy;
};

// The roofs' shapes: cells from the door point, before the season's offset.
const RoofCell kRoofWide[] = {{-16, -16, 1275}, {0, -16, 1276}, {16, -16, 1277},
                              {-16, 0, 1295},   {0, 0, 1296},   {16, 0, 1297}};
const RoofCell kRoofGable[] = {{-16, -16, 1272}, {-16, 0, 1292}, {0, 0, 1293}, {16, 0, 1294}};
const RoofCell kRoofEaves[] = {{-16, -16, 1312}, {0, -16, 1313}, {16, -16, 1314}};
const RoofCell kRoofLow[] = {{-16, 0, 1332}, {0, 0, 1333}, {16, 0, 1334}};
const RoofCell kRoofTower[] = {{0, -16, 1315}, {16, -16, 1316}, {0, 0, 1335}, {16, 0, 1336}};
const Roof kWide{kRoofWide}, kGable{kRoofGable}, kEaves{kRoofEaves}, kLow{kRoofLow}, kTower{kRoofTower};
// A roofed door whose stable has no roof of its own.
const Roof kBare{};

// What a yard has beside its tiles, drawn anew at every stamping.
enum class YardExtra { None, Wheat, Pens, Targets };

struct HouseDef {
  const char* kind;
  // The register: a record besides the door's (a gatherer's drop-off, name
  // null for none), then the door's at (8, 6), then the slot key (the door's
  // name and "Pos") and its slots in number order.
  NameRecord drop_off;
  Offset slots[9];
  int slot_count;
  // The body (its tiles are the art's, kHouseBodyTiles).
  int body_extra;  // on "Tiles_Village_Deco_2" at (0, -16), 0 for none
  // The yard: base (0 for none), cells moved off "Tiles_Village", fixed extra
  // tiles, the blocked mask (rows dy -48 to 0, columns dx 0 to 64) and the
  // blocked cells below the yard.
  int yard;
  Placed moved[5];
  int moved_count;
  Placed extra[10];
  int extra_count;
  const char* mask;
  Offset below[3];
  int below_count;
  YardExtra yard_extra;
  const Roof* roof;  // null: none is laid at its door
};

constexpr NameRecord kNoDropOff{nullptr, 0, 0};
constexpr Offset kDoor{8, 6};
using Y = YardExtra;

// Houses in the order the village stores them.
const HouseDef kDefs[] = {
    {"Boscaiolo", {"Boscaiolo", 56, -50}, {{47, -22}, {24, -38}, {32, -13}}, 3, 0, 210,
     {{kCase, 0, 48, -48}, {kCase, 0, 64, -48}}, 2, {}, 0, "X..XX X..XX X..XX ....X", {}, 0, Y::None, &kWide},
    {"Minatore", {"Minatore", 56, -50}, {{58, 0}, {29, -15}, {35, -30}}, 3, 0, 215,
     {{kCase, 0, 48, -48}, {kDeco, 0, 48, -32}, {kDeco, 0, 64, -32}}, 3, {}, 0, "XXXXX X..XX ...XX .XX..", {}, 0,
     Y::None, &kWide},
    {"Contadino", kNoDropOff,
     {{15, -29}, {31, -28}, {49, -29}, {65, -30}, {66, -14}, {63, 2}, {48, 2}, {33, -3}, {20, -14}}, 9, 1252,
     205, {}, 0,
     {{kDeco, 285, 32, -32}, {kDeco, 286, 48, -32}, {kCase, 305, 32, -16}, {kDeco, 306, 48, -16},
      {kVillage, 369, 32, 16}},
     5, "..... ..X.. ...X. .....", {{32, 16}}, 1, Y::Wheat, &kGable},
    {"Allevatore", kNoDropOff, {{31, -30}, {49, -30}, {31, -14}, {49, -14}, {56, 16}}, 5, 1256, 200, {}, 0,
     {{kCase, 360, 64, 16}, {kCase, 380, 48, 16}}, 2, "XXXXX X...X X...X .X.XX", {{64, 16}, {64, 32}, {48, 32}}, 3,
     Y::Pens, &kGable},
    {"Fabbro", kNoDropOff, {{61, 15}, {45, -1}, {61, -17}, {27, -16}}, 4, 0, 0, {}, 0,
     {{kVillage, 580, 0, -32}, {kVillage, 581, 16, -32}, {kVillage, 48, 32, -32}, {kVillage, 49, 48, -32},
      {kVillage, 68, 16, -16}, {kDeco, 560, 0, -48}, {kDeco, 561, 16, -48}, {kCase, 5, 32, 0},
      {kCase, 5, 48, -16}, {kCase, 5, 48, 16}},
     10, "XX.X. ..X.. ...X. ..X..", {{48, 16}}, 1, Y::None, &kWide},
    {"Muratore", kNoDropOff, {{53, -10}, {10, -16}, {28, -23}}, 3, 0, 400,
     {{kCase, 0, 16, -48}, {kCase, 0, 32, -48}, {kCase, 0, 16, -32}, {kCase, 0, 32, -32}, {kCase, 0, 16, -16}}, 5,
     {{kDeco2, 120, 0, -48}, {kDeco2, 121, 16, -48}, {kDeco2, 140, 0, -32}, {kDeco2, 141, 16, -32},
      {kDeco2, 160, 0, -16}, {kDeco2, 161, 16, -16}},
     6, ".XXXX ...XX ..X.X .....", {}, 0, Y::None, &kGable},
    {"Costruttore Navale", kNoDropOff, {{53, 4}, {13, -32}, {67, -30}}, 3, 0, 405, {}, 0, {}, 0,
     "....X .XXX. ..... ..X..", {}, 0, Y::None, &kWide},
    {"Costruttore Carri", kNoDropOff, {{54, -25}, {13, -16}, {20, -42}}, 3, 0, 485,
     {{kCase, 0, 16, -48}, {kCase, 0, 32, -48}, {kCase, 0, 48, -48}}, 3, {}, 0, "X.... .XX.. ..... .....", {}, 0,
     Y::None, &kWide},
    {"Panettiere", kNoDropOff, {{47, 6}, {54, -16}, {18, -25}}, 3, 0, 410, {}, 0, {}, 0,
     "XXXXX X.XXX ..X.. .....", {}, 0, Y::None, &kEaves},
    {"Pescatore", {"Pescatore", 17, -50}, {{47, -9}, {33, -30}, {53, -38}}, 3, 0, 415,
     {{kCase, 0, 0, -48}, {kCase, 0, 16, -48}}, 2, {}, 0, "XXX.X XX... ...XX ..XXX", {}, 0, Y::None, &kLow},
    {"Fioraio", kNoDropOff, {{35, -38}, {61, -7}}, 2, 0, 480, {}, 0, {}, 0, "XX... XX... XX... ...XX", {}, 0,
     Y::None, &kWide},
    {"Apicoltore", kNoDropOff, {{33, -15}, {0, -30}, {67, -32}}, 3, 0, 490, {}, 0, {{kVillage, 550, 64, -32}},
     1, "X...X ..XX. ..... ...XX", {}, 0, Y::None, &kEaves},
    {"Alleva Bestie", kNoDropOff, {{61, 15}, {45, -1}, {61, -17}}, 3, 0, 495, {}, 0, {}, 0,
     "..... ..... ..... .....", {}, 0, Y::None, &kBare},
    {"Armaiolo", kNoDropOff, {{77, -17}, {61, -17}, {28, -16}}, 3, 0, 560,
     {{kCase, 0, 48, -16}, {kCase, 0, 64, -16}}, 2, {}, 0, "XXXXX XX... ...XX .....", {}, 0, Y::None, &kWide},
    {"Accademia Maghi", kNoDropOff, {{53, -7}, {51, -30}, {21, -30}}, 3, 0, 565, {}, 0, {}, 0,
     ".X.XX X.X.. ..... ...XX", {}, 0, Y::None, &kTower},
    {"Caserma", kNoDropOff, {{53, -15}}, 1, 0, 700, {}, 0, {}, 0, "..... ..... ..... .....", {}, 0, Y::Targets,
     nullptr},
};

static_assert(std::size(kDefs) == kHouseKinds && kHouseKinds == assets::kHouseKindsDrawn);

const HouseDef* def_of(std::string_view kind) {
  for (const HouseDef& d : kDefs)
    if (kind == d.kind) return &d;
  return nullptr;
}

struct Stamp {
  village& v;
  TileLayer* layers[5];
  PathGrid* grid;
  double I, J;

  void put(Layer l, int dx, int dy, int tile) {
    if (TileLayer* t = layers[l]) t->set(I + dx, J + dy, tile);
  }
  void block(int dx, int dy) {
    if (!grid) return;
    const int c = grid->cell_x(I + dx), r = grid->cell_y(J + dy);
    // The cell inside the gate stays open, or a yard's fence could shut the
    // village: the passage is the only way in.
    if (c == village::kSide / 2 && r == village::kGateRow - 1) return;
    grid->block(c, r);
  }
};

// The yard tile at (dx, dy) unless a fixed tile of the house stands in for
// it; `moved` says on which layer the yard tile goes instead.
Layer yard_layer(const HouseDef& d, int dx, int dy) {
  for (int i = 0; i < d.moved_count; ++i)
    if (d.moved[i].dx == dx && d.moved[i].dy == dy) return d.moved[i].layer;
  return kVillage;
}

bool replaced_on(const HouseDef& d, Layer l, int dx, int dy) {
  for (int i = 0; i < d.extra_count; ++i)
    if (d.extra[i].layer == l && d.extra[i].dx == dx && d.extra[i].dy == dy) return true;
  return false;
}

void stamp_yard(Stamp& s, const HouseDef& d, Random& rnd) {
  if (d.yard != 0)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) {
        int dx = 16 * c, dy = -48 + 16 * r;
        Layer l = yard_layer(d, dx, dy);
        if (!replaced_on(d, l, dx, dy)) s.put(l, dx, dy, d.yard + 20 * r + c);
      }
  for (int i = 0; i < d.extra_count; ++i) s.put(d.extra[i].layer, d.extra[i].dx, d.extra[i].dy, d.extra[i].tile);

  if (d.yard_extra == YardExtra::Wheat) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) {
        int dx = 16 * c, dy = -48 + 16 * r;
        if (dx == 32 && dy == -16) continue;
        s.put(kCase, dx, dy, rnd.choose_of({327, 347}));
        s.v.List_Grano.add(s.I + dx);
        s.v.List_Grano.add(s.J + dy);
      }
  } else if (d.yard_extra == YardExtra::Pens) {
    int a = rnd.choose_of({280, 320});
    s.put(kCase, 16, -32, a);
    s.put(kCase, 16, -16, a == 280 ? 320 : 280);
    int b = rnd.choose_of({300, 340});
    s.put(kCase, 48, -32, b);
    s.put(kCase, 48, -16, b == 300 ? 340 : 300);
  } else if (d.yard_extra == YardExtra::Targets) {
    s.put(kDeco, 0, -48, rnd.choose_of({705, 725}));
    s.put(kDeco, 16, -32, rnd.choose_of({705, 725}));
  }

  for (int r = 0, k = 0; r < 4; ++r, ++k)
    for (int c = 0; c < 5; ++c, ++k)
      if (d.mask[k] == 'X') s.block(16 * c, -48 + 16 * r);
  for (int i = 0; i < d.below_count; ++i) s.block(d.below[i].dx, d.below[i].dy);
}

void add_records(List& to, const HouseDef& d, const HouseKind& h, double I, double J) {
  for (const NameRecord& r : {d.drop_off, NameRecord{h.door, kDoor.dx, kDoor.dy}}) {
    if (!r.name) continue;
    to.add(r.name);
    to.add(I + r.dx);
    to.add(J + r.dy);
  }
  to.add(std::string(h.door) + "Pos");
  for (int i = 0; i < d.slot_count; ++i) {
    to.add(std::to_string(i + 1));
    to.add(I + d.slots[i].dx);
    to.add(J + d.slots[i].dy);
  }
}

}  // namespace

void generate_village_case(village& v, double I, double J, const std::string& Casa, double CreaCasa) {
  const HouseDef* d = def_of(Casa);
  const HouseKind* h = house_kind(Casa);
  if (!d || !h) return;
  Runtime& rt = v.rt();
  TileLayers& tiles = rt.tiles();
  Stamp s{v,
          {tiles.get(static_cast<int>(v.Village_Floor_map_id)), tiles.get(static_cast<int>(v.Village_map_id)),
           tiles.get(static_cast<int>(v.Village_Case_map_id)), tiles.get(static_cast<int>(v.Village_Deco_map_id)),
           tiles.get(static_cast<int>(v.Village_Deco_2_map_id))},
          rt.grids().get(v.Grid),
          I,
          J};
  const bool laying_out = v.VillageCreate == 0;

  // The yard is reserved for every kind, so that the layout's props keep off
  // the sites of houses still to be built.
  if (laying_out)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c)
        for (Layer l : {kVillage, kCase, kDeco, kDeco2}) s.put(l, 16 * c, -48 + 16 * r, 20);
  if (CreaCasa != 1) return;

  if (laying_out)
    for (int dy : {16, 32})
      for (int dx : {-16, 0, 16}) s.put(kFloor, dx, dy, 1);

  // The stable's tutorial page waits for the stable.
  if (house_has_task(*h, JobTask::Breed))
    for (GUI* g : rt.all<GUI>()) g->TutorialBestie = 1;

  v.*h->built = 1;
  v.*h->tap_x = I + 6;
  v.*h->tap_y = J + 8;

  for (int dy : {-16, 0, 16})
    for (int dx : {-16, 0, 16}) {
      int tile = assets::kHouseBodyTiles[d - kDefs] + 20 * (dy / 16 + 1) + (dx / 16 + 1);
      s.put(dy == 16 ? kVillage : kDeco, dx, dy, tile);
    }
  if (d->body_extra) s.put(kDeco2, 0, -16, d->body_extra);
  // The centre column stays open, so the door is reached from the road.
  for (Offset o : {Offset{-16, 0}, Offset{16, 0}, Offset{-16, 16}, Offset{16, 16}}) s.block(o.dx, o.dy);

  add_records(global_of(rt).List_Case, *d, *h, I, J);
  if (h->unlockable) add_records(v.List_Case, *d, *h, I, J);

  stamp_yard(s, *d, rt.random());
}

int house_slot_count(std::string_view kind) {
  const HouseDef* d = def_of(kind);
  return d ? d->slot_count : 0;
}

const Roof* roof_at_door(std::string_view door) {
  for (const HouseDef& d : kDefs)
    if (const HouseKind* h = house_kind(d.kind); h && door == h->door) return d.roof;
  return nullptr;
}

}  // namespace hm
