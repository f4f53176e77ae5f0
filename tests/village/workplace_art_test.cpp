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
  const char* job;
  const char* key;  // the slot key of the house register
  const char* slot;
  std::vector<Cell> cells;
};

const std::vector<Cell> kForge = {{'C', -16, -16, 620, 40}, {'V', 0, 0, 601, 44},    {'D', -16, -48, 620, 60},
                                  {'D', 0, -48, 620, 61},   {'D', -16, -32, 560, 80}, {'D', 0, -32, 561, 81},
                                  {'V', -16, -16, 580, 100}, {'V', 0, -16, 581, 101}};

std::vector<Cell> with(std::vector<Cell> a, const std::vector<Cell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Look> kLooks = {
    {"Falegname", "FalegnamePos", "1", {{'V', 16, 0, 233, 290}, {'V', 32, 0, 234, 291}, {'V', 16, 16, 253, 310}, {'V', 32, 16, 254, 311}}},
    {"Falegname", "FalegnamePos", "2", {{'V', -16, 0, 210, 370}, {'V', 0, 0, 211, 371}, {'V', -16, 16, 230, 390}, {'V', 0, 16, 231, 391}}},
    {"Falegname", "FalegnamePos", "3", {{'V', -32, 0, 250, 373}, {'V', -16, 0, 251, 374}, {'V', -32, 16, 270, 393}, {'V', -16, 16, 271, 394}}},
    {"Operaio", "OperaioPos", "1",
     {{'D', 0, -48, 218, 295}, {'D', 16, -48, 219, 296}, {'D', 0, -32, 238, 315}, {'D', 16, -32, 239, 316},
      {'V', 0, -16, 258, 335}, {'V', 16, -16, 259, 336}}},
    {"Costruttore Navale", "Costruttore NavalePos", "1", {{'V', -16, 0, 467, 669}}},
    {"Costruttore Navale", "Costruttore NavalePos", "2", {{'V', 64, 16, 449, 489}}},
    {"Costruttore Navale", "Costruttore NavalePos", "3", {{'V', 0, -16, 409, 669}}},
    {"Costruttore Carri", "Costruttore CarriPos", "1", {{'V', 0, 16, 528, 667}, {'V', 16, 16, 529, 668}}},
    {"Costruttore Carri", "Costruttore CarriPos", "2", {{'V', 16, 16, 546, 549}}},
    {"Costruttore Carri", "Costruttore CarriPos", "3", {{'V', -16, 0, 485, 669}}},
    {"Panettiere", "PanettierePos", "1", {{'V', 0, -16, 452, 690}, {'V', 0, 0, 472, 710}}},
    {"Panettiere", "PanettierePos", "2",
     {{'V', -16, -16, 432, 694}, {'V', 0, -16, 433, 695}, {'V', -16, -32, 412, 790}, {'V', 0, -32, 413, 791},
      {'E', -16, -48, 492, 770}, {'E', 0, -48, 492, 771}}},
    {"Panettiere", "PanettierePos", "3", {{'V', -16, -16, 410, 730}, {'V', 0, -16, 411, 731}, {'V', -16, 0, 430, 750}, {'V', 0, 0, 431, 751}}},
    {"Pescivendolo", "PescivendoloPos", "1", {{'V', 16, 0, 458, 658}, {'V', 0, 16, 477, 677}, {'V', 16, 16, 478, 678}}},
    {"Pescivendolo", "PescivendoloPos", "2",
     {{'C', -32, -16, 415, 575}, {'C', -16, -16, 416, 576}, {'V', -32, 0, 435, 595}, {'V', -16, 0, 436, 596}}},
    {"Pescivendolo", "PescivendoloPos", "3", {{'V', -16, 0, 417, 577}}},
    {"Fioraio", "FioraioPos", "2", {{'V', 0, 16, 543, 643}}},
    {"Apicoltore", "ApicoltorePos", "1",
     {{'V', 0, -16, 512, 571, 591}, {'V', 16, -16, 513, 613}, {'V', 32, -16, 552, 514}, {'V', -16, -32, 552, 610},
      {'V', 0, -32, 552, 611}, {'V', 16, -32, 493, 612}}},
    {"Apicoltore", "ApicoltorePos", "2", {{'V', 0, -16, 490, 571, 591}}},
    {"Apicoltore", "ApicoltorePos", "3", {{'V', 0, -16, 490, 571, 591}}},
    {"Fabbro", "FabbroPos", "1", {{'C', 0, 6, 5, 6}}},
    {"Fabbro", "FabbroPos", "2", {{'C', 0, 6, 5, 6}}},
    {"Fabbro", "FabbroPos", "3", {{'C', 0, 6, 5, 6}}},
    {"Fabbro", "FabbroPos", "4", kForge},
    {"Armaiolo", "ArmaioloPos", "1", {{'C', 0, 16, 603, 641, 642}, {'C', -32, -16, 640, 640}}},
    {"Armaiolo", "ArmaioloPos", "2", {{'C', 0, 16, 603, 641, 642}, {'C', -16, -16, 562, 660}}},
    {"Armaiolo", "ArmaioloPos", "3", with({{'C', 0, 16, 603, 641, 642}}, kForge)},
    {"Accademia Maghi", "Accademia MaghiPos", "1", {{'V', 0, 16, 628, 648}, {'V', 16, 16, 629, 649}}},
    {"Accademia Maghi", "Accademia MaghiPos", "2", {{'V', -16, 0, 587, 647}}},
    {"Accademia Maghi", "Accademia MaghiPos", "3", {{'V', -16, 0, 585, 645}}},
};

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
    room_->make(3, 2048, 2048, List{1, 1, 1, 1, 1, 1, 1, 1, 1});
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
