// The house panel: rates per hour, workers against caps, integrity, the
// Muratore's repairs or site, the Alleva Bestie's beasts and egg, the
// Caserma's fighters, and the shift hours moved by the four arrows.
#include <cmath>

#include "assets/art.h"
#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "assets/villager_art.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "interface/traduttore.h"
#include "platform/geometry.h"
#include "village/build_case.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

using namespace assets;

namespace {

constexpr int c_green = make_colour(60, 200, 70);
constexpr int c_red = make_colour(220, 50, 40);

// Draws text centred on the point both ways; an empty string draws nothing.
void panel_text(Draw& d, double x, double y, const std::string& s, double scale, int colour) {
  if (s.empty()) return;
  TextStyle st;
  st.font = fnt_main;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  st.xscale = st.yscale = scale;
  st.colour = colour;
  d.text(x, y, s, st);
}

// Panel rows of the icons and the texts, by the number of rows in a column.
struct RowPlaces {
  // Rows are in the units of HousePanelLayout::row, and columns with fewer than three rows leave
  // the remaining entries at 0, so only the first n may be read.
  double icon[3], text[3];
};
// Counts other than 1 and 2 get the three-row table, so n must not exceed 3 where the rows are
// walked.
const RowPlaces& rate_rows(int n) {
  // Each figure beside its icon's middle.
  static const RowPlaces k1{{1.7}, {1.7}}, k2{{1.325, 2}, {1.325, 2}}, k3{{1.275, 1.7, 2.1}, {1.275, 1.7, 2.1}};
  return n == 1 ? k1 : n == 2 ? k2 : k3;
}
// The pointer goes to a static array with as many entries as its row count, so the caller must
// stop at the same n it asked with.
const double* job_rows(int n) {
  static const double k1[] = {3.4}, k2[] = {3.1, 3.7}, k3[] = {1.5, 3.4, 5.3};
  return n == 1 ? k1 : n == 2 ? k2 : k3;
}

// An unlisted kind falls back to picture 0.
int egg_picture(const Value& kind) {
  if (kind == "Cobra") return 1;
  if (kind == "Grifone") return 2;
  if (kind == "Drago") return 3;
  return 0;
}

void draw_beast(Draw& d, const Value& kind, double number, double x, double y, double s) {
  const int beast = beast_sprite(number);
  if (beast < 0) return;  // a damaged number draws nothing
  // The kind sets the size, while the number picks the pictures. Winged beasts are drawn smaller,
  // 2.25 against 3 times the scale, and body and wings share one scale and origin so that they fit
  // together.
  const bool winged = kind == "Grifone" || kind == "Drago";
  const double scale = winged ? s * 2.25 : s * 3;
  d.sprite(beast, 0, x, y, scale, scale);
  const int wings = beast_wings(number);
  if (wings >= 0) d.sprite(wings, 0, x, y, scale, scale);
}

}  // namespace

// ---------------------------------------------------------------- taps

void GUI::tap_house_pick() {
  // A house can be picked only in the village view with nothing else open: no house already
  // chosen, no villager selected, no panel expanded and no beast waiting for a hero.
  if (!Casa.text().empty() || global.VillageVisible != 1 || SeguiVillager != NONE || EspandiMenuVillager != 0 ||
      EspandiMenuCase != 0 || !AssegnaBestia.is_none())
    return;
  if (village* v = home()) {
    // An empty kind means no house lies under the tap, and Casa stays as it was.
    std::string kind = pick_house(*v, SelectTargetX, SelectTargetY);
    if (!kind.empty()) Casa = kind;
  }
}

// Works as a chain of states, each ending the tap: cancelling a job change, opening the panel,
// moving a job change on to its job list, closing the panel. Only a tap that gets past all of
// these reaches the beasts, the egg and the shift arrows.
void GUI::tap_house_panel() {
  if (Casa.text().empty() && ChangeLavoro == 0) return;
  const HousePanelLayout l{ww, hh, Scale};
  // Tested before the check on Casa below, because a job change can be cancelled while no house
  // has been chosen yet.
  if (ChangeLavoro == 1 && layout::prompt(*this).cancel.hit(X, Y)) {
    SeguiVillagerApp = NONE;
    ChangeLavoro = 0;
    Casa = "";
    return;
  }
  if (Casa.text().empty()) return;
  if (ChangeLavoro == 0 && EspandiMenuCase == 0) {
    // The opening tap presses none of the panel's buttons.
    EspandiMenuCase = 1;
    drop_selection();
    TapVillager = 0;
    EspandiMenuVillager = 0;
    return;
  }
  // The house for the job change is now known. Casa is kept, since tap_job_list reads the jobs on
  // offer from it.
  if (ChangeLavoro == 1) {
    ChangeLavoro = 0;
    ChangingLavoro = 1;
    return;
  }
  auto close = [this] {
    EspandiMenuCase = 0;
    Casa = "";
    drop_selection();
    TapVillager = 0;
  };
  if (l.close().hit(X, Y)) {
    close();
    return;
  }
  village* v = home();
  const HousePanelKind* k = house_panel_kind(Casa.text());
  if (k && k->form == PanelForm::AllevaBestie && v) {
    // Only a filled slot can be chosen. The names must match the ones beast_slot in gui_heroes.cpp
    // compares with, since give_beast finds the slot through them.
    const Value* slots[3] = {&v->Bestia1, &v->Bestia2, &v->Bestia3};
    static const char* kNames[3] = {"Bestia 1", "Bestia 2", "Bestia 3"};
    for (int k = 0; k < 3; ++k)
      if (l.beast(k + 1).hit(X, Y) && !slots[k]->is_none()) {
        // Closing the panel leaves AssegnaBestia set: the beast now waits for a tap on the hero
        // who is to get it.
        AssegnaBestia = kNames[k];
        close();
      }
    // The egg can be given only when there is one, the village's own AssegnaBestia is 0, and the
    // count has reached its maximum: with a maximum of 100, a count of 99 is still refused.
    if (l.egg_button().hit(X, Y) && !(v->Uovo == 0) && v->AssegnaBestia == 0 && v->UovoCount >= v->UovoCountMax) {
      AssegnaBestia = "Uovo";
      close();
    }
  }
  const HouseKind* h = house_kind(Casa.text());
  int arrow = shift_arrow_at(X, Y, ww, hh, Scale);
  // A negative arrow means the tap hit none of the four.
  if (!h || !v || arrow < 0) return;
  const ShiftArrow& a = kShiftArrows[arrow];
  // The house kind holds pointers to the village's members, so hour is a reference into the
  // village itself and the assignment below changes the shift directly.
  double& hour = v->*(a.start ? h->ora_inizio : h->ora_fine);
  hour = shifted_hour(hour, a.step, a.start);
}

// ---------------------------------------------------------------- drawing

void GUI::draw_house_panel() {
  const HousePanelKind* k = house_panel_kind(Casa.text());
  village* v = home();
  const HouseKind* h = house_kind(Casa.text());
  // The panel's layout, the village's figures and the house's fields are all needed below, so
  // nothing is drawn unless all three are found.
  if (!k || !v || !h) return;
  Draw& d = draw();
  const HousePanelLayout l{ww, hh, Scale};
  const bool caserma = k->form == PanelForm::Caserma;
  // The background runs from 140 above the middle to the bottom edge: with hh 1920 it starts at
  // 820 and is 1100 high.
  d.sprite_stretched(spr_gui, caserma ? 5 : 1, 0, hh / 2 - 140, ww, hh - (hh / 2 - 140));
  const double hs = Scale + 0.3;
  auto heading = [&](double x, double r, const char* s) { panel_text(d, x, l.row(r), traduttore(rt(), s), hs, c_black); };
  // The Caserma has no rates and no shift, so its two job headings move up to the top line.
  if (caserma) {
    heading(ww / 3.95, 0.65, "LAVORO");
    heading(ww / 1.325, 0.65, "LAVORATORI");
  } else {
    heading(ww / 3.95, 0.65, "PRODUZIONE");
    heading(ww / 1.325, 0.65, "CONSUMO");
    heading(ww / 3.95, 2.55, "LAVORO");
    heading(ww / 1.325, 2.55, "LAVORATORI");
    heading(ww / 3.95, 4.5, "INIZIO TURNO");
    heading(ww / 1.325, 4.5, "FINE TURNO");
  }
  // Rate columns.
  auto production = [&](const RateRow* rows, int n) {
    const RowPlaces& p = rate_rows(n);
    for (int i = 0; i < n; ++i) {
      d.sprite(spr_gui_icon, rows[i].icon, ww / 7.2, l.row(p.icon[i]), Scale * 5, Scale * 5);
      // Each row names a member of the village, so the figure is read from v at every draw.
      panel_text(d, ww / 3, l.row(p.text[i]), "+ " + rate_figure_text(v->*(rows[i].figure)) + "/h", hs, c_green);
    }
  };
  auto consumption = [&](const RateRow* rows, int n) {
    const RowPlaces& p = rate_rows(n);
    // Three rows stand only about 0.4 of a row apart, against 0.675 for two, so their icons are
    // drawn smaller.
    const double is = n == 3 ? Scale * 4 : Scale * 5;
    for (int i = 0; i < n; ++i) {
      d.sprite(spr_gui_icon, rows[i].icon, ww / 1.55, l.row(p.icon[i]), is, is);
      panel_text(d, ww / 1.2, l.row(p.text[i]), "- " + rate_figure_text(v->*(rows[i].figure)) + "/h", hs, c_red);
    }
  };
  if (k->form == PanelForm::Common) {
    production(k->prod, k->nprod);
    consumption(k->cons, k->ncons);
  } else if (k->form == PanelForm::Muratore) {
    build_case* site = rt().first<build_case>();
    // Repairs show only without a site, and a site only while the repair rate is not above 0. In
    // any other combination this part of the panel stays empty under its headings.
    if (!site && v->QtyRiparazioneOra > 0) {
      d.sprite(spr_gui_icon, 26, ww / 4, l.row(1.5), Scale * 5, Scale * 5);
      panel_text(d, ww / 3.8, l.row(1.95), rate_figure_text(v->QtyRiparazioneOra) + "/h", hs, c_green);
    } else if (site && v->QtyRiparazioneOra <= 0) {
      d.sprite(site->sprite_index, site->image_index, ww / 4.3, l.row(1.3), Scale * 3.5, Scale * 3.5);
      // The figure under the site's picture is its progress, read from the village and not from
      // the site.
      panel_text(d, ww / 3.8, l.row(1.95), rate_figure_text(v->CasaCostruzioneHp) + "%", hs, c_green);
      consumption(k->cons, k->ncons);
    }
  } else if (k->form == PanelForm::AllevaBestie) {
    consumption(k->cons, k->ncons);
    bool taken[3] = {false, false, false};
    const Value* kinds[3] = {&v->Bestia1, &v->Bestia2, &v->Bestia3};
    const double sprs[3] = {v->Bestia1Spr, v->Bestia2Spr, v->Bestia3Spr};
    int last = -1;
    // The village's own beasts come first because each is tied to the place of its slot; the
    // heroes' beasts then share what is left.
    for (int s = 0; s < 3; ++s) {
      if (kinds[s]->is_none()) continue;
      ScreenItem pos = l.beast(s + 1);
      // The straw mark under its feet: the beasts' pictures stand on their origin.
      d.sprite(pos.spr, pos.pic, pos.x, pos.y - 10, pos.scale, pos.scale);
      draw_beast(d, *kinds[s], sprs[s], pos.x, pos.y, Scale);
      taken[s] = true;
      last = s;
    }
    const double heroes[3] = {global.Eroe1, global.Eroe2, global.Eroe3};
    for (double id : heroes) {
      villager* hero = rt().get<villager>(id);
      if (!hero || hero->Bestia.is_none()) continue;
      int at = -1;
      // A hero's beast takes the first free place. With only Bestia2 filled, the first goes to
      // place 1 and the second to place 3; a third finds none free and is drawn over the last
      // place used, 3.
      for (int s = 0; s < 3 && at < 0; ++s)
        if (!taken[s]) at = s;
      if (at < 0) at = last;
      if (at < 0) continue;
      taken[at] = true;
      last = at;
      ScreenItem pos = l.beast(at + 1);
      draw_beast(d, hero->Bestia, hero->BestiaSpr, pos.x, pos.y, Scale);
      // Health is written only beside beasts that belong to a hero, which also tells them from the
      // village's own.
      panel_text(d, pos.x + 170, pos.y - 25,
                 rate_figure_text(std::round(hero->HpBestia)) + "/" + rate_figure_text(hero->MaxHpBestia), Scale + 0.2,
                 c_white);
    }
    // Uovo equal to 0 means there is no egg, and then neither its picture nor its count is drawn.
    if (!(v->Uovo == 0)) {
      ScreenItem egg = l.egg_button();
      d.sprite(egg.spr, egg_picture(v->Uovo), egg.x, egg.y, egg.scale, egg.scale);
      panel_text(d, ww / 2.445, l.row(2.025), rate_figure_text(std::round(v->UovoCount)) + "%", hs, c_white);
    }
  }
  // Job rows, counted over every villager wherever he is.
  const double* rows = job_rows(k->njobs);
  // Drawing also stores the counts in Ncount1 to Ncount3, so these are as fresh as the last draw
  // of a panel; entries past njobs keep their earlier value.
  double* counts[3] = {&Ncount1, &Ncount2, &Ncount3};
  for (int j = 0; j < k->njobs; ++j) {
    double n = 0;
    rt().each<villager>([&](villager& w) {
      // The stored job name is compared, not its translation; only the text on screen goes through
      // traduttore.
      if (w.Lavoro == k->jobs[j].job) n += 1;
    });
    *counts[j] = n;
    panel_text(d, ww / 4, l.row(rows[j]), traduttore(rt(), k->jobs[j].job), hs, c_white);
    panel_text(d, ww / 1.325, l.row(rows[j]),
               rate_figure_text(n) + " / " + rate_figure_text(v->*(k->jobs[j].cap)), hs, c_white);
  }
  d.sprite(spr_gui_icon, integrity_icon(v->*(h->hp)), ww / 1.525, hh / 2 - 30, Scale * 1.85, Scale * 1.85);
  // Matches the headings above: without shift headings there are no hours either.
  if (!caserma) {
    // The hours sit in their wells, on the arrows' line.
    panel_text(d, ww / 4, shift_line_y(hh), rate_figure_text(v->*(h->ora_inizio)), hs, c_white);
    panel_text(d, ww * 3 / 4, shift_line_y(hh), rate_figure_text(v->*(h->ora_fine)), hs, c_white);
  }
  // The title in the player's language, like the job rows under it.
  const std::string title = traduttore(rt(), Casa.text());
  // The length is in bytes of the translated title. At 20 it is drawn at 14 / 20, that is 0.7 of
  // Scale; up to 14 it keeps the full Scale.
  const std::size_t n = title.size();
  // Long titles shrink to fit; none is drawn larger than a short one.
  panel_text(d, ww / 2, hh / 2 - 55, title, n <= 14 ? Scale : Scale * 14 / n, c_white);
}

}  // namespace hm
