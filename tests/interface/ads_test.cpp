#include <gtest/gtest.h>

#include "assets/gui_art.h"
#include "core/global.h"
#include "interface/ads.h"
#include "interface/gui.h"
#include "platform/device.h"
#include "tests/support/case_name.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

Settings android() {
  Settings s;
  s.set("os", "android");
  return s;
}

// The ad object's answer handler, fed one answer by hand with the room's
// banner already placed; each case checks what the answer may change.
struct AnswerCase {
  const char* name;
  const char* type;
  bool success;
  bool foreign;      // carries another service's identification
  bool takes_effect;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AdAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AdAnswers, OnlyTheAdServicesOwnAnswersAct) {
  const AnswerCase& c = GetParam();
  test::TestGame g(7, android());
  g.step(12);  // the main menu: its large banner has been answered and placed
  ads* a = g.rt().first<ads>();
  ASSERT_TRUE(a);
  ASSERT_EQ(a->ShowAds, 1);
  AdService& svc = g.rt().ads();
  svc.take_events();
  // Forget the placement, so an answer that acts shows.
  a->bw = a->bh = a->ww = a->hh = 0;
  a->interstitial_loaded = 0;
  svc.move_banner(0, 0);

  AdEvent e{c.foreign ? "payments" : svc.source(), c.type, c.success};
  a->on_ad_event(e);

  double x, y, w, h;
  ASSERT_TRUE(svc.banner_visible(x, y, w, h));
  std::string type = c.type;
  if (type == "banner_load") {
    EXPECT_EQ(a->bw != 0, c.takes_effect);
    EXPECT_EQ(a->hh != 0, c.takes_effect);
    // The large banner centred across, its top at two fifths of the display.
    if (c.takes_effect) {
      EXPECT_DOUBLE_EQ(x, 540 / 2.0 - w / 2);
      EXPECT_DOUBLE_EQ(y, 960 / 2.5);
    } else {
      EXPECT_EQ(x, 0);
      EXPECT_EQ(y, 0);
    }
  } else if (type == "interstitial_load") {
    EXPECT_EQ(a->interstitial_loaded == 1, c.takes_effect);
  } else {  // a closed interstitial asks for another one
    EXPECT_EQ(svc.take_events().size() == 1, c.takes_effect);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AdAnswers,
    ::testing::Values(AnswerCase{"own_banner_load", "banner_load", true, false, true},
                      AnswerCase{"own_banner_load_failed", "banner_load", false, false, false},
                      AnswerCase{"foreign_banner_load", "banner_load", true, true, false},
                      AnswerCase{"own_interstitial_load", "interstitial_load", true, false, true},
                      AnswerCase{"own_interstitial_load_failed", "interstitial_load", false, false, false},
                      AnswerCase{"foreign_interstitial_load", "interstitial_load", true, true, false},
                      AnswerCase{"own_interstitial_closed", "interstitial_closed", false, false, true},
                      AnswerCase{"foreign_interstitial_closed", "interstitial_closed", false, true, false}),
    test::case_name<AnswerCase>);


// The offline slow-down hides the banner and asks for none while it lasts;
// with the network back the room's banner is asked for once.
TEST(AdOffline, TheBannerStaysHiddenUntilTheNetworkIsBack) {
  test::TestGame g(7, android());
  g.step(12);
  AdService& svc = g.rt().ads();
  double x, y, w, h;
  ASSERT_TRUE(svc.banner_visible(x, y, w, h));
  auto& dev = static_cast<DesktopDevice&>(g.rt().device());
  dev.set_network(false);
  g.step(62);  // past the 60 frames of grace
  ASSERT_EQ(g.rt().frame_rate(), 1);
  g.step(5);
  EXPECT_FALSE(svc.banner_visible(x, y, w, h));
  EXPECT_EQ(g.rt().first<ads>()->SetBannerMenu, 0);  // none asked for meanwhile
  dev.set_network(true);
  g.step(3);
  EXPECT_TRUE(svc.banner_visible(x, y, w, h));
  ads* a = g.rt().first<ads>();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->SetBannerMenu, 1);
}

// Offline with ads on: 60 frames of grace, then one frame a second with the
// warning raised afresh every frame; the first frame with a network ends it
// and the next loss counts from 0 again. Before the first cover's end ads
// are off and a missing network counts for nothing.
TEST(OfflineSlowDown, SixtyFramesOfGraceThenOneFrameASecond) {
  Settings s;
  s.set("network", "disconnected");
  s.set("language", "en");
  test::TestGame g(7, s);
  Runtime& rt = g.rt();
  auto& dev = static_cast<DesktopDevice&>(rt.device());
  GUI* gui = rt.first<GUI>();
  const std::string warning = "NO INTERNET CONNECTION! TO CONTINUE PLAY RESTORE THE CONNECTION";
  // The start room's cover ends in frame 12 and renews the ads with ads on.
  for (int f = 1; f < 12; ++f) {
    g.step();
    ASSERT_EQ(gui->CountConnessione, 0) << "frame " << f;
  }
  global_of(rt).Lingua = "en";
  auto lose_network_for = [&](int frames) {
    for (int f = 1; f <= frames; ++f) {
      g.step();
      ASSERT_EQ(gui->CountConnessione, f);
      ASSERT_EQ(rt.frame_rate(), 30) << "frame " << f << " of the loss";
      ASSERT_NE(gui->ToastMessage.text(), warning) << "frame " << f << " of the loss";
    }
  };
  // Counted from the cover's end on.
  lose_network_for(60);
  ASSERT_EQ(rt.first<ads>()->ShowAds, 1);
  g.step();  // the 61st frame
  EXPECT_EQ(rt.frame_rate(), 1);
  EXPECT_EQ(gui->ToastMessage.text(), warning);
  for (int f = 0; f < 3; ++f) {
    g.step();
    EXPECT_EQ(gui->ToastMessage.text(), warning) << "raised again, frame " << f;
    EXPECT_EQ(rt.frame_rate(), 1);
  }
  dev.set_network(true);
  g.step();
  EXPECT_EQ(rt.frame_rate(), 30);
  EXPECT_EQ(gui->CountConnessione, 0);
  EXPECT_EQ(gui->ToastMessage.text(), "");  // gone with the network
  dev.set_network(false);
  lose_network_for(60);
  g.step();
  EXPECT_EQ(rt.frame_rate(), 1);
}

// The strip behind the phone's banner in the game room: over the top of the
// screen, as high as the banner's height in interface units; none on the
// desktop, whose banner offset stays 0. A phone keeps an interstitial loaded.
TEST(AdStrip, FillsTheBandBehindThePhonesBanner) {
  for (bool phone : {false, true}) {
    test::TestGame g(7, phone ? android() : Settings());
    g.new_game();
    g.settle();
    g.step(3);  // the banner's answer has come
    GUI* gui = g.rt().first<GUI>();
    gui->ShowTutorial = 0;
    g.step();
    const double want = phone ? 50.0 / 960 * gui->hh : 0;  // the stand-in's banner is 50 pixels high
    EXPECT_DOUBLE_EQ(gui->YoffAds, want) << phone;
    int strips = 0;
    for (const DrawCmd& c : g.rt().draw_list().cmds()) {
      if (c.sprite != assets::spr_ads_banner) continue;
      ++strips;
      EXPECT_EQ(c.x, 0);
      EXPECT_EQ(c.y, 0);
      EXPECT_DOUBLE_EQ(c.w, gui->ww);
      EXPECT_DOUBLE_EQ(c.h, want);
    }
    EXPECT_EQ(strips, phone ? 1 : 0) << phone;
    EXPECT_EQ(g.rt().first<ads>()->interstitial_loaded, phone ? 1 : 0) << phone;
  }
}

}  // namespace
}  // namespace hm
