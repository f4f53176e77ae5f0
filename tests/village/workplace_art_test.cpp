// The workplaces' two looks, on a village laid out by the stamper: the idle
// look must read as the yard the stamper laid, and the working look must show
// a change in every cell it writes. The test also paints each workplace as
// laid, idle and worked side by side into PNGs (into $HM_ART_PREVIEW when set,
// otherwise a temporary folder of its own), for a look at normal zoom.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/art.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/village/village_fixture.h"
#include "villagers/work_tables.h"

namespace hm {
namespace {

// One cell of a look: the layer (V village, C case, D deco, E deco 2), the
// offset from the slot point, and its idle and working tiles (`work_b` the
// other working tile where one of two is drawn).
struct Cell {
  char layer;
  int dx, dy, idle, work, work_b = 0;
};
struct Look {
  std::string job;
  std::string key;  // the slot key of the house register
  std::string slot;
  std::vector<Cell> cells;
};

// Every looked slot of the game's own look table, with all the cells any
// write of it touches.
std::vector<Look> all_looks() {
  std::vector<Look> out;
  std::vector<std::string> jobs;
  for (const LookRow& row : look_table())
    if (jobs.empty() || jobs.back() != row.job) jobs.push_back(row.job);
  for (const std::string& job : jobs) {
    const int slots = job == "Fabbro" ? 4 : job == "Fioraio" ? 2 : 3;
    for (int s = 1; s <= slots; ++s) {
      const LookCell* cells[kMaxLookCells];
      const int n = look_cells(job, s, false, cells);
      if (n == 0) continue;
      Look look{job, job + "Pos", std::to_string(s), {}};
      for (int i = 0; i < n; ++i) {
        const LookCell& c = *cells[i];
        const char layer = c.layer == LookLayer::Village ? 'V'
                           : c.layer == LookLayer::Case  ? 'C'
                           : c.layer == LookLayer::Deco  ? 'D'
                                                         : 'E';
        look.cells.push_back({layer, c.dx, c.dy, c.idle, c.work, c.work_alt});
      }
      out.push_back(std::move(look));
    }
  }
  return out;
}
const std::vector<Look> kLooks = all_looks();

const char* layer_name(char l) {
  switch (l) {
    case 'V': return "Tiles_Village";
    case 'C': return "Tiles_Village_Case";
    case 'D': return "Tiles_Village_Deco";
    default: return "Tiles_Village_Deco_2";
  }
}

// A village with every house built, laid out once for all the cases.
class Workplaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    room_ = new test::VillageRoom();
    List every_house;  // GCC 12 warns falsely on a braced list of nine here
    for (int i = 0; i < 9; ++i) every_house.add(Value(1));
    room_->make(3, 2048, 2048, every_house);
  }
  static void TearDownTestSuite() {
    delete room_;
    room_ = nullptr;
  }

  // The slot point of `slot` under `key`, and the house's own point.
  static bool slot_point(const Look& look, double& sx, double& sy, double& hx, double& hy) {
    const auto& items = room_->global().List_Case.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!items[i].is_text() || items[i].text() != look.key) continue;
      if (i < 3 || !items[i - 2].is_number()) return false;
      hx = items[i - 2].num() - 8;  // the house's name record sits at (8, 6)
      hy = items[i - 1].num() - 6;
      for (std::size_t j = i + 1; j + 2 < items.size() && items[j].is_text() && items[j].text().size() == 1; j += 3)
        if (items[j].text() == look.slot) {
          sx = items[j + 1].num();
          sy = items[j + 2].num();
          return true;
        }
    }
    return false;
  }

  static void write(const Look& look, double sx, double sy, int which) {  // 0 idle, 1 working, 2 the other
    for (const Cell& c : look.cells) {
      int tile = which == 0 ? c.idle : which == 2 && c.work_b ? c.work_b : c.work;
      room_->layer(layer_name(c.layer))->set(sx + c.dx, sy + c.dy, tile);
    }
  }

  // The village's layers over the cells [cx0, cx0 + w) x [cy0, cy0 + h),
  // composed in drawing order.
  static assets::Canvas compose(int cx0, int cy0, int w, int h) {
    assets::Canvas out(16 * w, 16 * h);
    out.fill(assets::Canvas::rgba(0, 0, 0));
    for (const std::string& n : test::kVillageLayerNames) {
      TileLayer* l = room_->layer(n);
      const assets::TilesetInfo* ts = assets::tileset(l->tileset());
      if (!ts) continue;
      for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
          int t = l->get_cell(cx0 + c, cy0 + r);
          if (t <= 0 || t >= ts->count) continue;
          const assets::Canvas& tile = painted(*ts, t);
          for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) out.over(16 * c + x, 16 * r + y, tile.get(x, y));
        }
    }
    return out;
  }

  static const assets::Canvas& painted(const assets::TilesetInfo& ts, int t) {
    static std::map<std::pair<const assets::TilesetInfo*, int>, assets::Canvas> cache;
    auto key = std::make_pair(&ts, t);
    auto it = cache.find(key);
    if (it == cache.end()) {
      assets::Canvas c(16, 16);
      ts.paint(c, t);
      it = cache.emplace(key, std::move(c)).first;
    }
    return it->second;
  }

  static int differing(const assets::Canvas& a, const assets::Canvas& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
    return n;
  }

  static test::VillageRoom* room_;
};

test::VillageRoom* Workplaces::room_ = nullptr;

bool paints(int tile) {
  assets::Canvas c(16, 16);
  assets::tileset(assets::ts_village)->paint(c, tile);
  for (std::uint32_t p : c.px)
    if (p >> 24) return true;
  return false;
}

int tile_difference(int a, int b) {
  assets::Canvas ca(16, 16), cb(16, 16);
  assets::tileset(assets::ts_village)->paint(ca, a);
  assets::tileset(assets::ts_village)->paint(cb, b);
  int n = 0;
  for (std::size_t i = 0; i < ca.px.size(); ++i) n += ca.px[i] != cb.px[i];
  return n;
}

// Where the stamper laid other tiles than the idle look writes, the two must
// still be the same picture; every working tile has a picture of its own, and
// the workplace shows the change.
TEST_F(Workplaces, IdleLookIsTheYardAsLaidAndWorkShows) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(std::string(look.job) + " slot " + look.slot);
    double sx = 0, sy = 0, hx = 0, hy = 0;
    ASSERT_TRUE(slot_point(look, sx, sy, hx, hy));
    const int cx0 = TileLayer::cell_of(hx) - 2, cy0 = TileLayer::cell_of(hy) - 5;
    const assets::Canvas laid = compose(cx0, cy0, 8, 8);
    write(look, sx, sy, 0);
    const assets::Canvas idle = compose(cx0, cy0, 8, 8);
    // An armourer at slot 3 puts a rack under the house's right wall, where
    // its wall's ragged foot lets a few pixels of it show.
    const bool under_wall = std::string(look.job) == "Armaiolo" && std::string(look.slot) == "3";
    EXPECT_LE(differing(laid, idle), under_wall ? 16 : 0);
    for (const Cell& c : look.cells)
      for (int work : {c.work, c.work_b}) {
        if (!work) continue;
        EXPECT_TRUE(paints(work)) << work;
        if (c.idle != c.work) {
          EXPECT_GE(tile_difference(c.idle, work), 8) << c.idle << " -> " << work;
        }
      }
    // A wheelwright at slot 2 works a cell wholly under the house.
    const bool hidden = std::string(look.job) == "Costruttore Carri" && std::string(look.slot) == "2";
    for (int which : {1, 2}) {
      write(look, sx, sy, which);
      if (!hidden) {
        EXPECT_GE(differing(idle, compose(cx0, cy0, 8, 8)), 24) << "the working look shows too little";
      }
    }
    write(look, sx, sy, 0);
  }
}

// Each workplace as laid, idle and worked (and worked with the other random
// tiles), one row per slot, one picture per job, at twice the size.
TEST_F(Workplaces, PaintsTheLooksSideBySide) {
  namespace fs = std::filesystem;
  const char* to = std::getenv("HM_ART_PREVIEW");
  fs::path dir = to && *to ? fs::path(to) : fs::temp_directory_path() / ("hm_workplaces_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::map<std::string, std::vector<const Look*>> by_job;
  for (const Look& l : kLooks) by_job[l.job].push_back(&l);
  for (const auto& [job, looks] : by_job) {
    constexpr int kCells = 8, kScale = 2, kPanel = 16 * kCells * kScale, kGap = 6;
    const int w = 4 * kPanel + 3 * kGap, h = static_cast<int>(looks.size()) * (kPanel + kGap);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 40);
    for (std::size_t row = 0; row < looks.size(); ++row) {
      const Look& look = *looks[row];
      double sx = 0, sy = 0, hx = 0, hy = 0;
      ASSERT_TRUE(slot_point(look, sx, sy, hx, hy));
      const int cx0 = TileLayer::cell_of(hx) - 2, cy0 = TileLayer::cell_of(hy) - 5;
      std::vector<assets::Canvas> panels;
      panels.push_back(compose(cx0, cy0, kCells, kCells));
      for (int which : {0, 1, 2}) {
        write(look, sx, sy, which);
        panels.push_back(compose(cx0, cy0, kCells, kCells));
      }
      write(look, sx, sy, 0);
      for (std::size_t p = 1; p < panels.size(); ++p) {
        // The slot point, marked in the worked panels.
        if (p >= 2)
          for (int d = -2; d <= 2; ++d) {
            int px = static_cast<int>(sx) - 16 * cx0, py = static_cast<int>(sy) - 16 * cy0;
            panels[p].set(px + d, py, assets::Canvas::rgba(255, 0, 255));
            panels[p].set(px, py + d, assets::Canvas::rgba(255, 0, 255));
          }
      }
      for (std::size_t p = 0; p < panels.size(); ++p)
        for (int y = 0; y < kPanel; ++y)
          for (int x = 0; x < kPanel; ++x) {
            std::uint32_t c = panels[p].get(x / kScale, y / kScale);
            std::size_t o = (static_cast<std::size_t>(row * (kPanel + kGap) + y) * w + p * (kPanel + kGap) + x) * 4;
            rgba[o] = static_cast<std::uint8_t>(c >> 16);
            rgba[o + 1] = static_cast<std::uint8_t>(c >> 8);
            rgba[o + 2] = static_cast<std::uint8_t>(c);
            rgba[o + 3] = 255;
          }
    }
    std::string name = job;
    for (char& ch : name)
      if (ch == ' ') ch = '_';
    EXPECT_TRUE(write_png((dir / ("workplace_" + name + ".png")).string(), w, h, rgba));
  }
  if (!(to && *to)) fs::remove_all(dir);
}

}  // namespace
}  // namespace hm
