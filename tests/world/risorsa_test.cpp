#include "world/risorsa.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "assets/art.h"
#include "assets/world_art.h"
#include "core/global.h"
#include "core/map.h"
#include "interface/camera.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "world/deposits.h"

namespace hm {

namespace {

// A running game whose village has no extraction point yet.
struct PointGame {
  PointGame() {
    game.new_game();
    v = game.rt().first<village>();
    for (risorsa* r : game.rt().all<risorsa>()) game.rt().destroy(r);
    v->List_Risorse.clear();
    g().NRisorse = 0;
  }
  Runtime& rt() { return game.rt(); }
  Global& g() { return global_of(game.rt()); }
  TileLayer& deposits() { return *rt().tiles().get("Tiles_Risorse"); }

  // A point as the village makes one, not yet through its first frame.
  risorsa* make(const char* kind, double px = 1600, double py = 1600, double vitality = 300) {
    risorsa* r = rt().create<risorsa>(px, py, -1200);
    r->X = px;
    r->Y = py;
    r->TipoRisorsa = kind;
    r->Village = v->id;
    r->Vitality = vitality;
    v->List_Risorse.add(r->id);
    return r;
  }

  test::TestGame game;
  village* v = nullptr;
};

}  // namespace

// The field table opens with the saved record, in its order.
TEST(Risorsa, SavedFieldsAreTheRecord) {
  PointGame p;
  risorsa* r = p.make("Ferro", 320, 480, 120);
  struct Names : FieldVisitor {
    std::string saved, all;
    void note(std::string_view n, unsigned f) {
      if (f & kSaved) saved += std::string(n) + " ";
      all += std::string(n) + " ";
    }
    void field(std::string_view n, double&, unsigned f) override { note(n, f); }
    void field(std::string_view n, Value&, unsigned f) override { note(n, f); }
    void field(std::string_view n, List&, unsigned f) override { note(n, f); }
  } names;
  r->fields(names);
  EXPECT_EQ(names.saved, "x y Vitality TipoRisorsa ");
  EXPECT_EQ(names.all.rfind("x y Vitality TipoRisorsa ", 0), 0u);
}

// The first frame clears the deposit's cells and nothing beside them, and the
// wear pictures follow Vitality by thirds of 300.
TEST(Risorsa, FirstFrameClearsTheDepositAndShowsTheWear) {
  PointGame p;
  TileLayer& dep = p.deposits();
  dep.clear();
  for (int c = 99; c <= 104; ++c)
    for (int r = 99; r <= 103; ++r) dep.set_cell(c, r, 232);
  risorsa* wood = p.make("Legno", 1600, 1600);
  risorsa* fish = p.make("Pesce", 1600, 1648);
  wood->on_frame();
  fish->on_frame();
  for (int c = 99; c <= 104; ++c)
    for (int r = 99; r <= 103; ++r) {
      const bool in_block = c >= 100 && c <= 102 && r >= 100 && r <= 102;
      const bool in_fish = (c == 100 || c == 101) && r == 103;
      EXPECT_EQ(dep.get_cell(c, r), in_block || in_fish ? 0 : 232) << c << "," << r;
    }
  EXPECT_EQ(wood->DeleteTile, 1);
  EXPECT_EQ(wood->depth, -5000);
  EXPECT_EQ(fish->depth, -1000);
  EXPECT_TRUE(fish->image_index == 8 || fish->image_index == 12);
  EXPECT_EQ(fish->animIndexStand, fish->image_index);

  struct Case {
    double vitality;
    int picture;  // from Index
  };
  const Case cases[] = {{300, 0}, {200, 0}, {199.99, 1}, {150, 1}, {149.5, 2}, {120, 2}, {100, 2}, {99.9, 3}, {0.01, 3}};
  for (const char* kind : {"Legno", "Ferro"}) {
    const int index = std::string(kind) == "Legno" ? 0 : 4;
    for (const Case& c : cases) {
      // A restored point shows its wear from its first frame.
      risorsa* r = p.make(kind, 1600, 1600, c.vitality);
      r->on_frame();
      EXPECT_EQ(r->image_index, index + c.picture) << kind << " " << c.vitality;
      EXPECT_EQ(r->Index, index);
      p.rt().destroy(r);
    }
  }
}

// A fish point's cycle keeps whole frames: 7 frames of its stand picture from
// each return to 0, then 7, 6 and 7 of the next three, over thousands of
// frames without slipping.
TEST(Risorsa, FishAnimationKeepsTime) {
  PointGame p;
  risorsa* r = p.make("Pesce");
  for (int k = 1; k <= 27 * 400; ++k) {
    r->on_frame();
    const int n = k % 27;
    const int want = static_cast<int>(r->animIndexStand) + n * 15 / 100;
    ASSERT_EQ(r->image_index, want) << "frame " << k;
  }
  int runs[4] = {};
  for (int k = 0; k < 27; ++k) {
    r->on_frame();
    ++runs[static_cast<int>(r->image_index - r->animIndexStand)];
  }
  EXPECT_EQ(runs[0], 7);
  EXPECT_EQ(runs[1], 7);
  EXPECT_EQ(runs[2], 6);
  EXPECT_EQ(runs[3], 7);
}

// A spent point removes itself, frees its own kind only and arms the choice;
// the count follows creation (not while loading) and removal.
TEST(Risorsa, SpentPointFreesItsKind) {
  PointGame p;
  for (const char* kind : {"Legno", "Ferro", "Pesce"}) {
    SCOPED_TRACE(kind);
    p.g().LOAD = 0;
    p.g().NRisorse = 0;
    risorsa* r = p.make(kind, 1600, 1600);
    EXPECT_EQ(p.g().NRisorse, 1);
    p.g().LOAD = 1;
    risorsa* restored = p.make(kind, 1700, 1600, 0);
    EXPECT_EQ(p.g().NRisorse, 1);
    p.g().LOAD = 0;
    p.v->CreaRisorsaForesta = p.v->CreaRisorsaMiniera = p.v->CreaRisorsaPesca = 1;
    p.v->CreaAutomaticExtractionPoint = 0;

    r->Vitality = -3;  // several gatherers took a share in one frame
    r->on_frame();
    EXPECT_FALSE(r->alive());
    EXPECT_EQ(p.g().NRisorse, 0);
    EXPECT_EQ(p.v->List_Risorse.find(Value(r->id)), -1);
    EXPECT_EQ(p.v->List_Risorse.find(Value(restored->id)), 0);
    EXPECT_EQ(p.v->CreaRisorsaForesta, std::string(kind) == "Legno" ? 0 : 1);
    EXPECT_EQ(p.v->CreaRisorsaMiniera, std::string(kind) == "Ferro" ? 0 : 1);
    EXPECT_EQ(p.v->CreaRisorsaPesca, std::string(kind) == "Pesce" ? 0 : 1);
    EXPECT_EQ(p.v->CreaAutomaticExtractionPoint, 1);

    // Restored with nothing left: gone in its first frame all the same.
    restored->on_frame();
    EXPECT_FALSE(restored->alive());
    EXPECT_EQ(p.g().NRisorse, -1);
    EXPECT_TRUE(p.v->List_Risorse.empty());
  }
}

// On screen within 30 px of the camera's rectangle, edges included; drawn
// only then and only in the world view.
TEST(Risorsa, OnScreenAndDrawing) {
  PointGame p;
  camera* cam = p.rt().first<camera>();
  risorsa* r = p.make("Legno", 1600, 1600);
  r->on_frame();
  struct Case {
    double x1, x2, y1, y2;
    double in;
  };
  const Case cases[] = {
      {1630, 2200, 1400, 2000, 1},  // 30 px left of the rectangle
      {1631, 2200, 1400, 2000, 0},  // 31 px
      {1000, 1570, 1400, 2000, 1},  // 30 px right of it
      {1000, 1569, 1400, 2000, 0},
      {1000, 2200, 1000, 1570, 1},  // 30 px below it
      {1000, 2200, 1631, 2000, 0},  // 31 px above it
  };
  for (const Case& c : cases) {
    p.rt().view() = View{c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1};
    cam->publish();
    r->on_frame();
    EXPECT_EQ(r->InCamera, c.in) << c.x1 << " " << c.x2 << " " << c.y1 << " " << c.y2;
  }

  auto drawn = [&] {
    p.game.rt().view() = View{1000, 1000, 1080, 1920};
    p.game.step();
    for (const DrawCmd& d : p.rt().draw_list().cmds())
      if (d.type == DrawCmd::Type::Sprite && d.sprite == assets::spr_risorsa) return true;
    return false;
  };
  r->Vitality = 300;
  r->InCamera = 1;
  p.g().VillageVisible = 0;
  EXPECT_TRUE(drawn());
  p.g().VillageVisible = 1;
  EXPECT_FALSE(drawn());
}

// Every picture of a point is drawn and differs from the others, and from
// the wild deposit it replaces, so wear and kind show on the map.
TEST(Risorsa, PicturesTellKindsAndWearApart) {
  const assets::SpriteInfo* spr = assets::sprite(assets::spr_risorsa);
  ASSERT_NE(spr, nullptr);
  EXPECT_EQ(spr->frames, 16);
  std::set<std::vector<std::uint32_t>> seen;
  for (int f = 0; f < 16; ++f) {
    assets::Canvas c(spr->w, spr->h);
    spr->paint(c, f);
    int opaque = 0;
    for (std::uint32_t p : c.px) opaque += (p >> 24) != 0;
    EXPECT_GT(opaque, 100) << f;
    EXPECT_TRUE(seen.insert(c.px).second) << f;
  }
  // The deposits: a block's nine tiles and the fish's two, assembled.
  const assets::TilesetInfo* ts = assets::tileset(assets::ts_world_risorse);
  auto assembled = [&](int base, int cols, int rows) {
    assets::Canvas whole(spr->w, spr->h);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        assets::Canvas t(16, 16);
        ts->paint(t, base + 8 * r + c);
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 16; ++x) whole.set(16 * c + x, 16 * r + y, t.get(x, y));
      }
    return whole.px;
  };
  for (auto [base, cols, rows] : {std::tuple{deposits::kWoodBase, 3, 3}, std::tuple{deposits::kIronBase, 3, 3},
                                  std::tuple{deposits::kFishA, 2, 1}, std::tuple{deposits::kFishB, 2, 1}}) {
    const std::vector<std::uint32_t> px = assembled(base, cols, rows);
    int opaque = 0;
    for (std::uint32_t p : px) opaque += (p >> 24) != 0;
    EXPECT_GT(opaque, 100) << base;
    EXPECT_TRUE(seen.insert(px).second) << base;
  }
}

}  // namespace hm
