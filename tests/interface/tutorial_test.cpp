#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "core/global.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/traduttore.h"
#include "interface/tutorial_text.h"
#include "tests/support/case_name.h"
#include "tests/support/test_game.h"
#include "village/village.h"

namespace hm {
namespace {

// A new game with its tutorial open at page 0, drawn once.
struct OpenTutorial {
  test::TestGame g;
  GUI* gui = nullptr;
  OpenTutorial() {
    g.new_game();
    g.settle();
    g.step();
    gui = g.rt().first<GUI>();
  }
  village* vil() { return g.rt().first<village>(); }
};

enum class Button { Close, Next, Previous };

// The tap circles, in interface units; they stay where they are whatever the
// page's vertical offset (here 200, with no banner on the desktop).
void circle(const GUI& gui, Button b, double& x, double& y, double& r) {
  switch (b) {
    case Button::Close: x = gui.ww / 8.2, y = gui.hh / 7, r = 80 * gui.Scale; return;
    case Button::Next: x = gui.ww / 1.15, y = gui.hh / 2.3, r = 90 * gui.Scale; return;
    case Button::Previous: x = gui.ww / 8, y = gui.hh / 2.3, r = 90 * gui.Scale; return;
  }
}

struct PagingCase {
  const char* name;
  int nuova_partita;  // a new game since launch
  int beasts;         // the beast-breeder house stands
  int page;
  Button button;
  int then_page;
  int then_open;
};

void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class TutorialPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(TutorialPaging, EachButtonMovesWithinThePageRange) {
  const PagingCase& c = GetParam();
  OpenTutorial t;
  ASSERT_EQ(t.gui->ShowTutorial, 1);
  ASSERT_TRUE(t.vil());
  global_of(t.g.rt()).NuovaPartita = c.nuova_partita;
  t.vil()->CasaAllevaBestie = c.beasts;
  t.gui->TutorialImage = c.page;
  double x = 0, y = 0, r = 0;
  circle(*t.gui, c.button, x, y, r);
  t.g.tap_gui(x, y);
  t.g.step();
  EXPECT_EQ(t.gui->TutorialImage, c.then_page);
  EXPECT_EQ(t.gui->ShowTutorial, c.then_open);
}

constexpr Button N = Button::Next, P = Button::Previous, X = Button::Close;

INSTANTIATE_TEST_SUITE_P(
    Ranges, TutorialPaging,
    ::testing::Values(
        // A new game: pages 0 to 9, whether or not the beasts' house stands.
        PagingCase{"new_next_0", 1, 0, 0, N, 1, 1}, PagingCase{"new_next_9_wraps", 1, 0, 9, N, 0, 1},
        PagingCase{"new_prev_0_wraps", 1, 0, 0, P, 9, 1}, PagingCase{"new_prev_5", 1, 0, 5, P, 4, 1},
        PagingCase{"new_beasts_next_9_wraps", 1, 1, 9, N, 0, 1},
        PagingCase{"new_page_10_next", 1, 1, 10, N, 0, 1}, PagingCase{"new_page_10_prev", 1, 1, 10, P, 9, 1},
        PagingCase{"new_close", 1, 0, 6, X, 0, 0},
        // A loaded game without the beasts' house: pages 1 to 9.
        PagingCase{"loaded_next_9_wraps", 0, 0, 9, N, 1, 1}, PagingCase{"loaded_prev_1_wraps", 0, 0, 1, P, 9, 1},
        PagingCase{"loaded_prev_0_stays", 0, 0, 0, P, 0, 1}, PagingCase{"loaded_next_0", 0, 0, 0, N, 1, 1},
        PagingCase{"loaded_close", 0, 0, 4, X, 1, 0},
        // With the beasts' house: pages 1 to 10.
        PagingCase{"beasts_next_9", 0, 1, 9, N, 10, 1}, PagingCase{"beasts_next_10_wraps", 0, 1, 10, N, 1, 1},
        PagingCase{"beasts_prev_1_wraps", 0, 1, 1, P, 10, 1}, PagingCase{"beasts_close", 0, 1, 10, X, 1, 0}),
    test::case_name<PagingCase>);

TEST(TutorialTaps, EachCircleEndsAtItsRadius) {
  for (Button b : {Button::Close, Button::Next, Button::Previous}) {
    // One display pixel (3.6 units) inside and outside the rim.
    for (double past : {-4.0, 4.0}) {
      OpenTutorial t;
      t.gui->TutorialImage = 5;
      double x = 0, y = 0, r = 0;
      circle(*t.gui, b, x, y, r);
      t.g.tap_gui(x, y + r + past);  // straight down: clear of the other circles
      t.g.step();
      bool hit = past < 0;
      int expect = !hit ? 5 : b == Button::Close ? 0 : b == Button::Next ? 6 : 4;
      EXPECT_EQ(t.gui->TutorialImage, expect) << static_cast<int>(b) << " past " << past;
      EXPECT_EQ(t.gui->ShowTutorial, hit && b == Button::Close ? 0 : 1);
    }
  }
}

// The page on both phone aspects, on the desktop and under the Android
// banner (50 display pixels): its frame starts below the banner and ends on
// the screen, and each painted button, rim and all, lies inside its tap
// circle. The painted places are the page's own pixels.
TEST(TutorialPlace, TheFrameClearsTheBannerAndEachButtonLiesInItsCircle) {
  const assets::SpriteInfo* s = assets::sprite(assets::spr_gui_tutorial);
  ASSERT_TRUE(s);
  struct Painted {
    Button b;
    double x, y, r;
  };
  const Painted painted[] = {{Button::Close, 138, 157, 42}, {Button::Previous, 141, 726, 52},
                             {Button::Next, 982, 726, 52}};
  OpenTutorial t;
  GUI& gui = *t.gui;
  for (double display_h : {960.0, 968.0}) {
    const double rateo = display_h == 960 ? 0.56 : 0.62;
    gui.hh = 1920 / rateo;
    for (bool banner : {false, true}) {
      gui.YoffAds = banner ? 50 / display_h * gui.hh : 0;
      const layout::Tutorial l = layout::tutorial(gui);
      const double origin_y = gui.hh / 2 - 170 + l.offset, k = gui.Scale;
      const double top = origin_y - s->yorig * k;
      const std::string where = std::to_string(rateo) + (banner ? " banner" : " desktop");
      EXPECT_GE(top, gui.YoffAds + 16) << where;
      EXPECT_LE(top + s->h * k, gui.hh) << where;
      for (const Painted& p : painted) {
        double x = 0, y = 0, r = 0;
        circle(gui, p.b, x, y, r);
        const double px = gui.ww / 2 + (p.x - s->xorig) * k, py = top + p.y * k;
        EXPECT_LE(std::hypot(px - x, py - y) + p.r * k, r) << where << " button " << static_cast<int>(p.b);
      }
    }
  }
}

TEST(TutorialTaps, TheOpenTutorialTakesEveryTap) {
  OpenTutorial t;
  t.gui->TutorialImage = 3;
  t.g.tap_gui(1920 - 120, 150 + t.gui->YoffAds);  // the gear, beneath the page
  t.g.step();
  EXPECT_EQ(t.gui->EspandiMenu, 0);
  EXPECT_EQ(t.gui->TutorialImage, 3);
  EXPECT_EQ(t.gui->ShowTutorial, 1);
}

struct FirstPageCase {
  const char* name;
  int nuova_partita;
  int page_before;
  int page_shown;
};

void PrintTo(const FirstPageCase& c, std::ostream* os) { *os << c.name; }

class TutorialFirstDrawing : public ::testing::TestWithParam<FirstPageCase> {};

TEST_P(TutorialFirstDrawing, SettlesThePageOnce) {
  const FirstPageCase& c = GetParam();
  OpenTutorial t;
  t.gui->SetImageTutorial = 0;
  global_of(t.g.rt()).NuovaPartita = c.nuova_partita;
  t.gui->TutorialImage = c.page_before;
  t.g.step();
  EXPECT_EQ(t.gui->TutorialImage, c.page_shown);
  EXPECT_EQ(t.gui->SetImageTutorial, 1);
  // Settled once: a later page stays.
  t.gui->TutorialImage = 7;
  t.g.step();
  EXPECT_EQ(t.gui->TutorialImage, 7);
}

INSTANTIATE_TEST_SUITE_P(Pages, TutorialFirstDrawing,
                         ::testing::Values(FirstPageCase{"new_game_page_0", 1, 4, 0},
                                           FirstPageCase{"loaded_game_page_1", 0, 4, 1},
                                           FirstPageCase{"beast_request_keeps_10", 0, 10, 10},
                                           FirstPageCase{"beast_request_in_new_game_keeps_10", 1, 10, 10}),
                         test::case_name<FirstPageCase>);

TEST(TutorialDrawing, ShowsThePagePictureItsOwnLabelsAndItsBodyInEnglish) {
  OpenTutorial t;
  global_of(t.g.rt()).Lingua = "en";
  t.gui->TutorialImage = 7;
  t.g.step();
  std::vector<std::string> texts;
  int pictures = 0;
  for (const DrawCmd& d : t.g.rt().draw_list().cmds()) {
    if (d.type == DrawCmd::Type::Text) texts.push_back(d.text);
    if (d.type == DrawCmd::Type::Sprite && d.sprite == assets::spr_gui_tutorial) {
      ++pictures;
      EXPECT_EQ(d.image, 7);
      EXPECT_DOUBLE_EQ(d.y, t.gui->hh / 2 - 170 + 200);  // no banner height yet: 200 lower
    }
  }
  EXPECT_EQ(pictures, 1);
  std::vector<std::string> want;
  for (std::size_t i = 0; i < kTutorialCalloutCount; ++i)
    if (kTutorialCallouts[i].page == 7) want.push_back(traduttore(t.g.rt(), kTutorialCallouts[i].text));
  want.push_back(kTutorialBodyEn[7]);
  for (const std::string& w : want) EXPECT_NE(std::find(texts.begin(), texts.end(), w), texts.end()) << w;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Weapon"), texts.end());
  // Nothing else of the in-game screen: the page's texts alone.
  EXPECT_EQ(texts.size(), want.size());
}

TEST(TutorialText, EveryLabelAndBodyHasItsEnglish) {
  test::TestGame g;
  global_of(g.rt()).Lingua = "en";
  for (std::size_t i = 0; i < kTutorialCalloutCount; ++i) {
    std::string it = kTutorialCallouts[i].text;
    EXPECT_NE(traduttore(g.rt(), it), it) << it;
  }
  for (int p = 0; p < 11; ++p) EXPECT_EQ(traduttore(g.rt(), kTutorialBodyIt[p]), kTutorialBodyEn[p]) << p;
}

// The page's picture holds every label and the body's first line, for the
// phone aspects the game is laid out for and for every banner height from
// none (the page 200 lower) to a tall phone banner.
TEST(TutorialArt, LabelsAndBodyStayInsideThePage) {
  const assets::SpriteInfo* s = assets::sprite(assets::spr_gui_tutorial);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->frames, 11);
  const double scale = 1.7, ww = 1920;
  for (double aspect : {0.5625, 0.59, 0.62}) {
    const double hh = ww / aspect;
    for (double off : {150.0, 178.0, 200.0}) {
      const double left = ww / 2 - s->xorig * scale, right = left + s->w * scale;
      const double top = hh / 2 - 170 + off - s->yorig * scale, bottom = top + s->h * scale;
      for (std::size_t i = 0; i < kTutorialCalloutCount; ++i) {
        const TutorialCallout& c = kTutorialCallouts[i];
        const double x = ww / c.ax, y = hh / c.ay + off;
        // A label's line reaches about 190 units each side of its anchor and
        // 45 units down; two lines 106 further.
        EXPECT_GE(x - 180, left) << c.text << " at " << aspect;
        EXPECT_LE(x + 180, right) << c.text << " at " << aspect;
        EXPECT_GE(y, top + 10) << c.text << " at " << aspect << " offset " << off;
        EXPECT_LE(y + 45, bottom) << c.text << " at " << aspect;
      }
      // The body: five lines of 85 units below its top.
      const double body = hh / 1.47 + off;
      EXPECT_GE(body, top) << aspect;
      EXPECT_LE(body + 5 * 85, bottom) << aspect << " offset " << off;
      EXPECT_LE(bottom, hh) << aspect;
    }
  }
}

// Every page's labels, as they are meant to stand: the page, the text, the
// anchor as ww / x and hh / y (y before the page's offset) and the wrap width.
struct Label {
  int page;
  const char* text;
  double x_div, y_div, wrap;
};
const Label kLabels[] = {
    {0, "Chiudi Tutorial", 9.5, 6.3, 200},
    {0, "Cambia Immagine", 9.5, 2.1, 200},
    {0, "Espandi Menu Risorse", 3.5, 8.5, 300},
    {0, "Villaggio", 2.7, 2.45, 350},
    {0, "Mostra Vilaggio/Mappa Mondo", 1.7, 22, 200},
    {0, "Espandi Menu Eroi", 1.8, 6.5, 200},
    {0, "Cambia Immagine", 1.12, 2.1, 200},
    {1, "Meridiana", 1.8, 7.8, 200},
    {1, "Effetto Cambio Stagione", 1.35, 1.76, 200},
    {2, "Assumi Abitante Paga 25 Frumento Max 100 Abitanti", 3.5, 4.2, 350},
    {2, "Risorsa: Legno", 2.5, 2.45, 350},
    {2, "Risorsa: Ferro", 2.9, 1.7, 350},
    {2, "Risorsa: Frumento", 1.35, 3.5, 350},
    {2, "Risorsa: Carne", 1.35, 2.4, 300},
    {3, "Manca Risorsa", 1.4, 8, 200},
    {3, "Nome (Blu:Maschio Viola:Femmina) ed Età", 2, 4.25, 450},
    {3, "Chiudi Menu", 8, 3.8, 200},
    {3, "Soldi", 2.4, 1.56, 350},
    {3, "Felicità", 1.35, 1.8, 350},
    {4, "Integrità Casa: Influisce la Produzione", 1.8, 4.25, 450},
    {5, "Ammira Passione", 2.25, 7.5, 200},
    {5, "Prodotto Comprato", 1.8, 3.5, 450},
    {5, "Bottone Guarda Amico", 1.5, 1.63, 350},
    {6, "Nave", 3.9, 5.8, 200},
    {6, "Carro", 2.25, 3.7, 450},
    {6, "Bottoni Assegna Nave / Carro", 1.525, 2.1, 350},
    {7, "Non Possiede Arma e Armatura", 1.5, 15.5, 400},
    {7, "Segnalino Eroe", 1.4, 7, 200},
    {7, "Arma", 2.4, 3.4, 450},
    {7, "Armatura", 1.6, 3.4, 450},
    {7, "Numero Soldati", 2.25, 2.05, 150},
    {7, "Avvia Spedizione Dungeon", 1.4, 1.75, 350},
    {8, "Forziere", 1.6, 15, 400},
    {8, "Segnalino Eroe", 2.2, 3.6, 450},
    {8, "Scappa", 2.4, 1.85, 450},
    {8, "Bottino", 1.65, 1.85, 450},
    {9, "Prigioniero", 1.9, 10, 400},
    {9, "Completamento Casa", 2.7, 5, 400},
    {9, "Il Prigioniero diventa un'Abitante e fa Costruire la sua Casa", 2.2, 1.9, 450},
    {10, "Eroe che Cavalca", 1.3, 15, 400},
    {10, "Uovo trovato nel Forziere", 1.65, 3.8, 450},
    {10, "Bottone Uovo: Quando è al 100% Assegna Bestia a Eroe", 2.5, 2, 450},
};

TEST(TutorialDrawing, EachPageDrawsItsLabelsAtTheirAnchors) {
  OpenTutorial t;
  global_of(t.g.rt()).Lingua = "it";
  const double off = 200;  // no banner on the desktop
  for (int page = 0; page <= 10; ++page) {
    t.gui->TutorialImage = page;
    t.g.step();
    std::vector<const DrawCmd*> drawn;
    for (const DrawCmd& d : t.g.rt().draw_list().cmds())
      if (d.type == DrawCmd::Type::Text) drawn.push_back(&d);
    std::size_t labels = 0;
    for (const Label& l : kLabels) {
      if (l.page != page) continue;
      ++labels;
      const double x = t.gui->ww / l.x_div, y = t.gui->hh / l.y_div + off;
      const auto at = std::find_if(drawn.begin(), drawn.end(), [&](const DrawCmd* d) {
        return d->text == l.text && std::abs(d->x - x) < 1e-6 && std::abs(d->y - y) < 1e-6;
      });
      ASSERT_NE(at, drawn.end()) << "page " << page << ": " << l.text;
      EXPECT_DOUBLE_EQ((*at)->wrap, l.wrap) << l.text;
      EXPECT_DOUBLE_EQ((*at)->sep, 50) << l.text;
      EXPECT_DOUBLE_EQ((*at)->xscale, 1.25 * 1.7) << l.text;
      EXPECT_EQ((*at)->halign, HAlign::Center) << l.text;
    }
    // The labels and the body, centred at hh / 1.47 below them, nothing else.
    ASSERT_EQ(drawn.size(), labels + 1) << "page " << page;
    const DrawCmd* body = drawn.back();
    EXPECT_DOUBLE_EQ(body->x, t.gui->ww / 2) << page;
    EXPECT_DOUBLE_EQ(body->y, t.gui->hh / 1.47 + off) << page;
    EXPECT_DOUBLE_EQ(body->wrap, 980) << page;
    EXPECT_DOUBLE_EQ(body->xscale, 1.7) << page;
  }
}

}  // namespace
}  // namespace hm
