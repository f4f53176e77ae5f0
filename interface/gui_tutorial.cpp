// The tutorial pages: the page shown, and its close, next and previous.

#include "assets/gui_art.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/traduttore.h"
#include "interface/tutorial_text.h"
#include "village/village.h"

namespace hm {

using namespace assets;

// The pages next and previous turn through, both ends included. Page 0 belongs to a new game only;
// page 10 is reached only outside a new game, when CasaAllevaBestie is 1.
void GUI::tutorial_range(int& first, int& last) const {
  if (global.NuovaPartita == 1) {
    first = 0;
    last = 9;
    return;
  }
  bool beasts = false;
  if (village* v = home()) beasts = v->CasaAllevaBestie == 1;
  first = 1;
  last = beasts ? 10 : 9;
}

void GUI::draw_tutorial() {
  // Runs once until SetImageTutorial is cleared again. A TutorialImage of 10 set beforehand
  // survives, so the tutorial can open straight on that page.
  if (SetImageTutorial == 0) {
    SetImageTutorial = 1;
    if (TutorialImage != 10) TutorialImage = global.NuovaPartita == 1 ? 0 : 1;
  }
  int page = static_cast<int>(TutorialImage);
  // page indexes kTutorialBodyIt below, so a value outside 0 to 10 is drawn as page 0;
  // TutorialImage itself stays as it was.
  if (page < 0 || page > 10) page = 0;
  const double off = layout::tutorial(*this).offset;
  draw().sprite(spr_gui_tutorial, page, ww / 2, hh / 2 - 170 + off, Scale, Scale);
  for (std::size_t i = 0; i < kTutorialCalloutCount; ++i) {
    const TutorialCallout& c = kTutorialCallouts[i];
    if (c.page != page) continue;
    text(ww / c.ax, hh / c.ay + off, traduttore(rt(), c.text), 1.25 * Scale, c.wrap, 50);
  }
  text(ww / 2, hh / 1.47 + off, traduttore(rt(), kTutorialBodyIt[page]), Scale, 980, 50);
}

void GUI::tap_tutorial() {
  int first, last;
  tutorial_range(first, last);
  const layout::Tutorial t = layout::tutorial(*this);
  if (t.close.hit(X, Y)) {
    ShowTutorial = 0;
    TutorialImage = first;
  } else if (t.next.hit(X, Y)) {
    // Wraps at the end: with a range of 1 to 9, next on 9 gives 1 and previous on 1 gives 9.
    TutorialImage = TutorialImage < last ? TutorialImage + 1 : first;
  } else if (t.previous.hit(X, Y)) {
    if (TutorialImage > first)
      TutorialImage -= 1;
    else if (TutorialImage == first)
      TutorialImage = last;
  }
}

}  // namespace hm
