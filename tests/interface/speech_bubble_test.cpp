/*
 * Checks the speech bubble over a villager's head in three stages: which picture a text selects,
 * when a bubble is drawn at all, and where it comes in the frame's draw order. The fixture sets up
 * one baker whose bubble should show, and the tests change his state from there. The middle tests
 * call the bubble drawing directly and look only at what that call added, while the last one steps
 * the whole game, since draw order exists only in a full frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/villager_art.h"
#include "interface/camera.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "interface/speech_bubble.h"
#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

using test::VillagerWorldFixture;

TEST(SpeechBubblePicture, EveryTextHasItsPictureAndAnyOtherShowsTheFirst) {
  const struct {
    const char* text;
    int picture;
  } table[] = {
      {"Manca Legno", 0},       {"Manca Ferro", 1},        {"Manca Frumento", 2},     {"Manca Carne", 3},
      {"Manca Assi Legno", 4},  {"Manca Acciaio", 5},      {"Manca Nave", 6},         {"Compra Fiori", 7},
      {"Compra Pane", 8},       {"Compra Miele", 9},       {"Compra Pesce", 10},      {"Compra Carne", 11},
      {"Parla Amico", 12},      {"Ammira Passione", 13},   {"Briefing Parla", 12},    {"Briefing Strategia 1", 14},
      {"Briefing Strategia 2", 15}, {"Costruzione Casa", 16}, {"Parla Genitore", 17}, {"Manca Pesce", 18},
      {"Sono Triste", 19},      {"manca legno", 0},        {"Manca Legno ", 0},       {"Ciao", 0},
  };
  // The match is exact: a lower-case first letter or a trailing space already falls back to
  // picture 0. That is also the picture of "Manca Legno", so the fallback cannot be told from a
  // real match by its number.
  for (const auto& t : table) EXPECT_EQ(speech_bubble_picture(Value(t.text)), t.picture) << t.text;
  EXPECT_EQ(speech_bubble_picture(Value(12.0)), 0);
  EXPECT_EQ(speech_bubble_picture(Value()), 0);
}

class SpeechBubbles : public VillagerWorldFixture {
 protected:
  // Mirror is -1 so that a bubble that took over his facing would come out with a negative xscale.
  SpeechBubbles() {
    gui = rt.first<GUI>();
    gui->Fade = 0;
    g.VillageVisible = 1;
    g.DungeonVisible = 0;
    baker = make_villager("Panettiere");
    baker->x = 500;
    baker->y = 600;
    baker->NuvolettaText = "Manca Frumento";
    baker->InCamera = 1;
    baker->Mirror = -1;
  }
  std::vector<DrawCmd> bubbles() {
    // The draw list may already hold commands, so the count taken before the call marks where this
    // call's own commands begin.
    std::size_t n = rt.draw_list().size();
    draw_speech_bubbles(*gui);
    std::vector<DrawCmd> out;
    const auto& all = rt.draw_list().cmds();
    for (std::size_t i = n; i < all.size(); ++i)
      if (all[i].sprite == assets::spr_speech_bubble) out.push_back(all[i]);
    return out;
  }
  GUI* gui = nullptr;
  villager* baker = nullptr;
};

TEST_F(SpeechBubbles, ABakerWithoutWheatShowsPictureTwoOverHisHead) {
  auto b = bubbles();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].image, 2);
  EXPECT_EQ(b[0].x, 500);
  // 15 above his own y: 600 - 15 = 585.
  EXPECT_EQ(b[0].y, 585);
  EXPECT_DOUBLE_EQ(b[0].xscale, 0.6);  // unmirrored, whichever way he faces
  EXPECT_DOUBLE_EQ(b[0].yscale, 0.6);
  EXPECT_EQ(b[0].angle, 0);
  EXPECT_EQ(b[0].colour, c_white);
  EXPECT_DOUBLE_EQ(b[0].alpha, 0.8);
}

TEST_F(SpeechBubbles, CulledByAreaSleepCoverAndScreen) {
  const struct {
    const char* name;
    double village_view, dungeon_view, inside_village, inside_dungeon;
    double sleep, to_bed, in_camera, fade;
    bool shown;
  } table[] = {
      {"village view, in the village", 1, 0, 1, 0, 0, 0, 1, 0, true},
      {"world view, in the village", 0, 0, 1, 0, 0, 0, 1, 0, false},
      {"world view, on the map", 0, 0, 0, 0, 0, 0, 1, 0, true},
      {"village view, on the map", 1, 0, 0, 0, 0, 0, 1, 0, false},
      {"dungeon view, in a dungeon", 0, 1, 0, 1, 0, 0, 1, 0, true},
      {"dungeon view, in the village", 0, 1, 1, 0, 0, 0, 1, 0, false},
      {"world view, in a dungeon", 0, 0, 0, 1, 0, 0, 1, 0, false},
      // Each view asks for both area flags.
      {"dungeon view, in a dungeon counted in the village", 0, 1, 1, 1, 0, 0, 1, 0, false},
      {"village view, in the village counted in a dungeon", 1, 0, 1, 1, 0, 0, 1, 0, false},
      {"asleep", 1, 0, 1, 0, 1, 0, 1, 0, false},
      {"walking to bed", 1, 0, 1, 0, 0, 1, 1, 0, false},
      {"off screen", 1, 0, 1, 0, 0, 0, 0, 0, false},
      {"loading cover", 1, 0, 1, 0, 0, 0, 1, 1, false},
  };
  // The rows share one baker, so each row writes every input again and nothing carries over from
  // the row before.
  for (const auto& t : table) {
    g.VillageVisible = t.village_view;
    g.DungeonVisible = t.dungeon_view;
    baker->InsideVillage = t.inside_village;
    baker->InsideDungeon = t.inside_dungeon;
    baker->Sleep = t.sleep;
    baker->StartPathSleep = t.to_bed;
    baker->InCamera = t.in_camera;
    // The cover counts, not the flag: a new interface reads 0 under it.
    fade* cover = t.fade == 1 ? rt.create<fade>(0, 0, -10000) : nullptr;
    gui->Fade = 0;
    EXPECT_EQ(bubbles().size(), t.shown ? 1u : 0u) << t.name;
    // Left standing, the cover would hide the bubble in the check after the loop, which would then
    // pass whatever the text was.
    if (cover) rt.destroy(cover);
  }
  // Back to a state that shows a bubble, so that only the empty text can explain its absence.
  g.VillageVisible = 1;
  g.DungeonVisible = 0;
  baker->InsideVillage = 1;
  baker->InsideDungeon = 0;
  baker->Sleep = baker->StartPathSleep = 0;
  baker->InCamera = 1;
  gui->Fade = 0;
  baker->NuvolettaText = "";
  EXPECT_TRUE(bubbles().empty());
}

TEST_F(SpeechBubbles, DrawnLastInTheRoomOverTheDarkness) {
  game.step();
  camera* cam = camera_of(rt, baker->cam);
  ASSERT_NE(cam, nullptr);
  // The middle of the camera's view keeps him from being culled as off screen.
  baker->x = (cam->x1 + cam->x2) / 2;
  baker->y = (cam->y1 + cam->y2) / 2;
  baker->CountCam = 0;
  game.step();
  const auto& cmds = rt.draw_list().cmds();
  long bubble = -1, last_room = -1;
  for (std::size_t i = 0; i < cmds.size(); ++i) {
    if (cmds[i].space != Space::Room && cmds[i].space != Space::Surface) continue;
    // Switching the surface target paints nothing, so it must not count as the last drawing.
    if (cmds[i].type == DrawCmd::Type::SurfaceTarget || cmds[i].type == DrawCmd::Type::SurfaceReset) continue;
    last_room = static_cast<long>(i);
    if (cmds[i].sprite == assets::spr_speech_bubble) bubble = static_cast<long>(i);
  }
  // Both indices start at -1, so without this check a frame with no bubble and no room drawing
  // would pass as equal.
  ASSERT_GE(bubble, 0);
  EXPECT_EQ(bubble, last_room);
}

}  // namespace
}  // namespace hm
