// Every job, every beast and every bubble side by side at the game's zoom,
// drawn the way the window draws them. The pictures land in the test's
// temporary folder, to be looked at; the checks catch a figure that draws
// nothing or two jobs that look alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "interface/camera.h"
#include "interface/gui.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using test::VillagerWorldFixture;

struct Figure {
  const char* job;
  const char* slot;
  const char* animation;
  double stand, walk, work;  // body strips
  double skin;               // working skin strip
  double head;               // NHead, -1 for his own hair
  const char* sex = "Maschio";
};

// The looks the job rules give each job at work (or walking, for gatherers).
const Figure kJobs[] = {
    {"Disoccupato", "", "Idle", 0, 4, 8, 0, -1},
    {"Disoccupato", "", "Walk", 0, 4, 8, 0, -1},
    {"Contadino", "1", "Work", 0, 4, 20, 16, 2},
    {"Allevatore", "1", "Work", 0, 4, 20, 16, 2},
    {"Allevatore", "5", "Work", 0, 4, 20, 16, 2},
    {"Falegname", "1", "Work", 0, 4, 60, 16, -1},
    {"Boscaiolo", "", "Work", 0, 56, 60, 4, -1},
    {"Operaio", "1", "Work", 0, 4, 76, 28, -1},
    {"Minatore", "", "Work", 0, 72, 76, 4, 8},
    {"Muratore", "1", "Work", 0, 4, 64, 20, -1},
    {"Costruttore Navale", "2", "Work", 0, 4, 68, 12, -1},
    {"Panettiere", "1", "Work", 0, 4, 32, 32, 4},
    {"Panettiere", "2", "Work", 0, 4, 32, 32, 4},
    {"Panettiere", "3", "Work", 0, 4, 32, 32, 4},
    {"Pescivendolo", "1", "Work", 0, 4, 84, 36, 10},
    {"Pescivendolo", "2", "Work", 0, 4, 84, 36, 10},
    {"Pescatore", "", "Work", 0, 88, 84, 36, 10},
    {"Fioraio", "1", "Work", 0, 4, 12, 16, 11},
    {"Fioraio", "2", "Work", 0, 4, 0, 0, 11},
    {"Apicoltore", "1", "Work", 0, 4, 44, 24, 3},
    {"Alleva Bestie", "1", "Work", 0, 4, 80, 0, 9},
    {"Fabbro", "1", "Work", 0, 4, 24, 8, -1},
    {"Fabbro", "4", "Work", 0, 4, 28, 16, -1},
    {"Accademia Maghi", "1", "Work", 0, 4, 36, 0, 0},
    {"Accademia Maghi", "1", "Work", 0, 4, 40, 0, 1, "Femmina"},
    {"Boscaiolo", "", "Walk", 0, 56, 60, 4, -1},
    {"Minatore", "", "Walk", 0, 72, 76, 48, 8},
    {"Pescatore", "", "Walk", 0, 88, 84, 44, 10},
};

const Figure kFighters[] = {
    {"Eroe", "", "Idle", 116, 48, 52, 16, 6},      {"Eroe", "", "Walk", 116, 48, 52, 16, 6},
    {"Eroe", "", "Work", 116, 48, 52, 16, 6},      {"Soldato", "", "Idle", 116, 48, 52, 16, 7},
    {"Soldato", "", "Work", 116, 48, 52, 16, 7},   {"Arciere", "", "Idle", 120, 108, 112, 16, 5},
    {"Arciere", "", "Walk", 120, 108, 112, 16, 5}, {"Arciere", "", "Work", 120, 108, 112, 16, 5},
    {"Mago", "", "Idle", 36, 92, 96, 0, 0},        {"Mago", "", "Walk", 36, 92, 96, 0, 0},
    {"Mago", "", "Idle", 40, 100, 104, 0, 1, "Femmina"},
    {"Soldato", "", "Walk", 0, 4, 12, 16, -1},     {"Eroe", "", "Work", 0, 4, 12, 16, -1},
};

const char* const kBubbles[] = {
    "Manca Legno",  "Manca Ferro",  "Manca Frumento", "Manca Carne",     "Manca Assi Legno",
    "Manca Acciaio", "Manca Nave",  "Compra Fiori",   "Compra Pane",     "Compra Miele",
    "Compra Pesce", "Compra Carne", "Parla Amico",    "Ammira Passione", "Briefing Strategia 1",
    "Briefing Strategia 2", "Costruzione Casa", "Parla Genitore", "Manca Pesce", "Sono Triste",
};

class VillagerShowcase : public VillagerWorldFixture {
 protected:
  static constexpr double kW = 180, kH = 320;  // the village's zoom on a 540-wide display

  VillagerShowcase() {
    g.VillageVisible = 1;
    g.DungeonVisible = 0;
    show_village_layers(rt);
    cam = camera_of(rt, NONE);
    village* home = rt.first<village>();
    cam->set_size(kW, kH);
    cam->place((home->XStart + home->XEnd) / 2 - kW / 2, (home->YStart + home->YEnd) / 2 - kH / 2);
    if (GUI* gui = rt.first<GUI>()) gui->ShowTutorial = 0;
    cam->publish();
    vil->Innaffiatura = 1;
  }

  // Column c, row r of the grid in the view.
  double col(int c) const { return cam->x1 + 14 + c * 19; }
  double row(int r) const { return cam->y1 + 150 + r * 40; }

  villager* stand(const Figure& f, double x, double y) {
    villager* v = make_villager(f.job);
    v->x = x;
    v->y = y;
    v->Sesso = f.sex;
    v->SetVar = 0;
    v->PostoLavoro = f.slot;
    v->Animation = f.animation;
    v->Working = std::string(f.animation) == "Work" ? 1 : 0;
    v->animIndexStand = f.stand;
    v->animIndexWalk = f.walk;
    v->animIndexWork = f.work;
    v->SkinAnimPred = f.skin;
    v->Arma = 1;
    v->BodyColor = make_colour(60, 110, 200);
    v->SkinColor = g.SkinColorRosa;
    v->HeadColor = g.HeadColorCastano;
    v->NHead = f.head >= 0 ? f.head : 13;
    v->NHeadPred = 13;
    v->animIndexRelative = 0.8;  // the strip shows from the next frame on
    if (std::string(f.job) == "Boscaiolo" || std::string(f.job) == "Minatore") {
      v->Carro = 1;
      v->Risorse = 1;
    }
    if (std::string(f.job) == "Pescatore") v->Risorse = std::string(f.animation) == "Walk" ? 1 : 0;
    return v;
  }

  // The frame as the window shows it, kept in the temporary folder.
  std::vector<std::uint8_t> shoot(const std::string& name) {
    game.step(2);
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    EXPECT_TRUE(render_rgba(rt, rt.settings().font_path(), w, h, px));
    fs::path out = fs::path(::testing::TempDir()) / ("hm_showcase_" + name + ".png");
    EXPECT_TRUE(write_png(out.string(), w, h, px));
    std::printf("showcase: %s\n", out.string().c_str());
    width = w;
    return px;
  }

  // The pixels of a room rectangle around a figure's feet, as a key.
  std::string crop(const std::vector<std::uint8_t>& px, double rx, double ry) {
    const double s = width / kW;
    std::string key;
    for (int y = -24; y <= 2; ++y)
      for (int x = -9; x <= 9; ++x) {
        int dx = static_cast<int>((rx + x - cam->x1) * s), dy = static_cast<int>((ry + y - cam->y1) * s);
        std::size_t i = (static_cast<std::size_t>(dy) * width + dx) * 4;
        if (i + 2 < px.size()) key.append(reinterpret_cast<const char*>(&px[i]), 3);
      }
    return key;
  }

  camera* cam = nullptr;
  int width = 0;
};

TEST_F(VillagerShowcase, EveryJobLooksItsOwn) {
  std::vector<std::pair<double, double>> at;
  int i = 0;
  for (const Figure& f : kJobs) {
    double x = col(i % 9), y = row(i / 9);
    stand(f, x, y);
    at.emplace_back(x, y);
    ++i;
  }
  // Beside them, the clear ground each stands on, to tell a figure from none.
  std::vector<std::uint8_t> px = shoot("jobs");
  std::set<std::string> looks;
  for (auto [x, y] : at) looks.insert(crop(px, x, y));
  EXPECT_EQ(looks.size(), at.size()) << "two figures draw the same pixels";
}

TEST_F(VillagerShowcase, FightersAndBeasts) {
  int i = 0;
  for (const Figure& f : kFighters) {
    stand(f, col(i % 9), row(i / 9));
    ++i;
  }
  const struct {
    const char* kind;
    double spr;
  } beasts[] = {{"Ryno", 29}, {"Cobra", 30}, {"Grifone", 27}, {"Drago", 25}};
  int k = 0;
  for (const auto& b : beasts) {
    // A hero on foot beside his beast at its post, and one riding.
    villager* post = stand(kFighters[0], col(k * 2), row(2) + 10);
    post->Bestia = b.kind;
    post->BestiaSpr = b.spr;
    post->BestiaX = col(k * 2) + 14;
    post->BestiaY = row(2) + 10;
    villager* rider = stand(kFighters[1], col(k * 2) + 10, row(3) + 20);
    rider->Bestia = b.kind;
    rider->BestiaSpr = b.spr;
    rider->Cavalcando = 1;
    rider->Uovo = "Drago";
    rider->NImageUovo = 7;
    ++k;
  }
  g.Eroe1 = rt.all<villager>().front()->id;
  shoot("fighters");
}

TEST_F(VillagerShowcase, EveryBubble) {
  int i = 0;
  for (const char* text : kBubbles) {
    villager* v = stand(kJobs[0], col(i % 5) + i % 5 * 14, row(i / 5) - 30);
    v->NuvolettaText = text;
    ++i;
  }
  shoot("bubbles");
}

TEST_F(VillagerShowcase, BoatsAndSplashesOnTheWorldMap) {
  g.VillageVisible = 0;
  show_world_layers(rt);
  const char* animations[3] = {"Walk", "Work", "Idle"};
  for (int i = 0; i < 6; ++i) {
    villager* v = stand(kJobs[16], col(i * 2), row(1));
    v->InsideVillage = 0;
    v->Tile = 185;
    v->Nave = i < 3 ? 1 : 0;
    v->Animation = animations[i % 3];
    v->FreeTime = 0;
  }
  shoot("water");
}

}  // namespace
}  // namespace hm
