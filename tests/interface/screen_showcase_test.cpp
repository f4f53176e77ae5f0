// The house panels the starting village does not have, drawn the way the
// window draws them: the bakery at work, the Muratore's repairs and the
// Alleva Bestie with its beasts and an egg. The pictures land in the test's
// temporary folder, to be looked at; the checks catch beasts that draw nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "interface/gui.h"
#include "interface/gui_screen_layout.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

class PanelShowcase : public test::VillagerWorldFixture {
 protected:
  PanelShowcase() {
    gui = rt.first<GUI>();
    gui->ShowTutorial = 0;
    g.VillageVisible = 1;
    g.Lingua = "it";
    make_lilith(0, 0);
    game.step();
  }
  void open(const char* kind) {
    const HouseKind* h = house_kind(kind);
    vil->*(h->built) = 1;
    vil->*(h->tap_x) = 700;
    vil->*(h->tap_y) = 700;
    gui->tap(960, 2600, 700, 700);
    ASSERT_EQ(gui->EspandiMenuCase, 1);
  }
  // The next frame as the window shows it; false without a software renderer.
  bool shoot(const std::string& name, std::vector<std::uint8_t>& px) {
    game.step();
    int w = 0, h = 0;
    if (!render_rgba(rt, rt.settings().font_path(), w, h, px)) return false;
    width = w;
    height = h;
    fs::path out = fs::path(::testing::TempDir()) / ("hm_panel_" + name + ".png");
    EXPECT_TRUE(write_png(out.string(), w, h, px));
    std::printf("showcase: %s\n", out.string().c_str());
    return true;
  }
  // Pixels of the square around an interface point, as a key.
  std::string around(const std::vector<std::uint8_t>& px, double gx, double gy) {
    const double sx = width / gui->ww, sy = height / gui->hh;
    std::string key;
    for (int y = -20; y <= 20; ++y)
      for (int x = -20; x <= 20; ++x) {
        int dx = static_cast<int>(gx * sx) + x, dy = static_cast<int>(gy * sy) + y;
        std::size_t i = (static_cast<std::size_t>(dy) * width + dx) * 4;
        key.append(reinterpret_cast<const char*>(&px[i]), 3);
      }
    return key;
  }
  GUI* gui = nullptr;
  int width = 0, height = 0;
};

TEST_F(PanelShowcase, TheBakeryAtWork) {
  for (int i = 0; i < 2; ++i) make_villager("Panettiere");
  open("Panettiere");
  vil->QtyRisorsaPaneOra = 1.5;
  vil->QtyConsumoPanettiereFrumentoOra = 3;
  vil->CasaPanettiereHp = 55;
  std::vector<std::uint8_t> px;
  if (!shoot("panettiere", px)) GTEST_SKIP() << "no software renderer";
  EXPECT_EQ(gui->Ncount1, 2);
}

TEST_F(PanelShowcase, TheMuratoreRepairing) {
  make_villager("Muratore");
  open("Muratore");
  vil->QtyRiparazioneOra = 0.75;
  std::vector<std::uint8_t> px;
  if (!shoot("muratore", px)) GTEST_SKIP() << "no software renderer";
}

TEST_F(PanelShowcase, BeastsAndAnEggStandInTheirPlaces) {
  open("Alleva Bestie");
  std::vector<std::uint8_t> empty;
  if (!shoot("alleva_bestie_empty", empty)) GTEST_SKIP() << "no software renderer";
  vil->Bestia1 = "Ryno";
  vil->Bestia1Spr = 29;  // the game's beast numbers
  vil->Bestia2 = "Grifone";
  vil->Bestia2Spr = 27;
  vil->Uovo = "Drago";
  vil->UovoCount = 64;
  std::vector<std::uint8_t> full;
  ASSERT_TRUE(shoot("alleva_bestie", full));
  const HousePanelLayout l{gui->ww, gui->hh, gui->Scale};
  for (int slot : {1, 2}) {
    ScreenItem at = l.beast(slot);
    EXPECT_NE(around(empty, at.x, at.y), around(full, at.x, at.y)) << "slot " << slot;
  }
  ScreenItem egg = l.egg_button();
  EXPECT_NE(around(empty, egg.x, egg.y), around(full, egg.x, egg.y));
  // Slot 3 stays empty.
  ScreenItem three = l.beast(3);
  EXPECT_EQ(around(empty, three.x, three.y), around(full, three.x, three.y));
}

}  // namespace
}  // namespace hm
