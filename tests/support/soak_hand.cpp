#include "tests/support/soak_hand.h"

#include <cmath>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "interface/gui.h"
#include "interface/gui_heroes.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm::test {

GUI* Hand::gui() const { return rt_.first<GUI>(); }

void Hand::tap(double gx, double gy) {
  GUI* g = gui();
  if (!g) return;
  double dx, dy;
  rt_.gui_to_display(gx, gy, dx, dy);
  const View& view = rt_.view();
  const double dw = rt_.device().display_width(), dh = rt_.device().display_height();
  g->tap(gx, gy, view.x + dx * view.w / dw, view.y + dy * view.h / dh);
}

void Hand::tap_room(double rx, double ry) {
  GUI* g = gui();
  if (!g) return;
  // The view is moved first, as a player drags it, so that the point lies
  // clear of every fixed control: below the resource bar, left of the right
  // column, above the lower panels.
  const double gx = g->ww / 2, gy = g->hh * 0.38;
  double dx, dy;
  rt_.gui_to_display(gx, gy, dx, dy);
  View& view = rt_.view();
  view.x = rx - dx * view.w / rt_.device().display_width();
  view.y = ry - dy * view.h / rt_.device().display_height();
  tap(gx, gy);
}

void Hand::close_tutorial() {
  GUI* g = gui();
  if (g && g->ShowTutorial == 1) {
    const layout::Circle c = layout::tutorial(*g).close;
    tap(c.x, c.y);
  }
}

void Hand::close_all() {
  GUI* g = gui();
  if (!g) return;
  // A page the game opens by itself (the beasts' page, say) takes every tap.
  close_tutorial();
  // The in-game menu or one of its dialogs, had a tap opened them: "No",
  // then "CHIUDI MENU".
  const bool dialog = g->ConfermaNuovaPartita == 1 || g->ConfermaSalvaPartita == 1 || g->ConfermaCaricaPartita == 1 ||
                      g->ConfermaTutorial == 1 || g->ConfermaAssistenza == 1 || g->ConfermaSupporto == 1;
  if (dialog) tap(layout::dialog(*g).no.tap.x, layout::dialog(*g).no.tap.y);
  if (g->EspandiMenu == 1) {
    const layout::MenuItem close = layout::game_menu(*g)[6];
    tap((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  }
  const layout::Prompt p = layout::prompt(*g);
  if (g->ChangingLavoro == 1) tap(p.job_list_cancel.x, p.job_list_cancel.y);
  if (g->ChangeLavoro == 1) tap(p.cancel.x, p.cancel.y);
  if (g->UccidiVillager == 1) {
    const ScreenLayout l = screen_layout(g->ww, g->hh, g->Scale, g->top());
    tap(l.dismiss_no.tx, l.dismiss_no.ty);
  }
  if (g->selected() && g->EspandiMenuVillager == 1) {
    const layout::Circle c = layout::villager_panel(*g).close;
    tap(c.x, c.y);
  }
  if (g->EspandiMenuCase == 1) {
    const ScreenItem c = HousePanelLayout{g->ww, g->hh, g->Scale}.close();
    tap(c.tx, c.ty);
  }
  // A choice left waiting blocks the panels: "not now", as a player says it.
  if (g->ChooseEroeTarget == 1 || g->ChooseSoldatiEroe == 1) tap(p.cancel.x, p.cancel.y);
  if (!g->AssegnaBestia.is_none()) tap(p.beast_cancel.x, p.beast_cancel.y);
}

bool Hand::into_village() {
  GUI* g = gui();
  if (!g) return false;
  if (global_of(rt_).VillageVisible != 1) {
    const layout::Circle c = layout::screen(*g).view_toggle.tap;
    tap(c.x, c.y);
  }
  return global_of(rt_).VillageVisible == 1;
}

bool Hand::hire() {
  GUI* g = gui();
  if (!g) return false;
  close_all();
  const layout::Screen s = layout::screen(*g);
  if (g->EspandiIconeRisorse != 1) tap(s.expand_resources.x, s.expand_resources.y);
  const long before = rt_.count<villager>();
  tap(s.hire.x, s.hire.y);
  return rt_.count<villager>() > before;
}

bool Hand::into_area(const villager& v) {
  GUI* g = gui();
  if (!g || v.InsideDungeon == 1) return false;
  const bool in = v.InsideVillage == 1;
  if ((global_of(rt_).VillageVisible == 1) != in) {
    const layout::Circle c = layout::screen(*g).view_toggle.tap;
    tap(c.x, c.y);
  }
  return (global_of(rt_).VillageVisible == 1) == in;
}

bool Hand::open_panel(villager& v) {
  GUI* g = gui();
  close_all();
  if (!g || !into_area(v)) return false;
  // Where the playthrough's finger lands on a villager: his picture's middle.
  tap_room(v.x + v.Xoff, v.y + v.Yoff - 10 * std::abs(v.ScaleY));
  if (g->selected() == &v && g->EspandiMenuVillager == 1) return true;
  close_all();  // another villager drawn in front took the tap, or none did
  return false;
}

bool Hand::change_job(villager& v, const std::string& job) {
  // "Disoccupato" stands at the end of every house's list: the house of the
  // job he has.
  const JobFacts* facts = job == "Disoccupato" ? job_facts(v.Lavoro) : job_facts(std::string_view(job));
  const HouseKind* house = facts ? house_kind(facts->house) : nullptr;
  village* vl = gui() ? gui()->home() : nullptr;
  if (!house || !vl || !open_panel(v)) return false;
  GUI& g = *gui();
  const layout::VillagerPanel panel = layout::villager_panel(g);
  tap(panel.change_job.tap.x, panel.change_job.tap.y);
  if (g.ChangeLavoro == 1) tap_room(vl->*(house->tap_x), vl->*(house->tap_y));
  bool asked = false;
  if (g.ChangingLavoro == 1 && g.Casa == facts->house) {
    const std::vector<std::string> offered = GUI::house_jobs(facts->house);
    std::size_t k = 0;
    while (k < offered.size() && offered[k] != job) ++k;
    if (job == "Disoccupato") k = 3;
    if (k < 4) {
      const layout::Circle c = layout::job_list(g).tap[k];
      tap(c.x, c.y);
      asked = v.NewLavoro == job;
    }
  }
  close_all();
  return asked;
}

bool Hand::dismiss(villager& v) {
  if (!open_panel(v)) return false;
  GUI& g = *gui();
  const layout::VillagerPanel panel = layout::villager_panel(g);
  tap(panel.dismiss.tap.x, panel.dismiss.tap.y);
  if (g.UccidiVillager != 1) {
    close_all();
    return false;
  }
  const double id = v.id;
  const ScreenLayout l = screen_layout(g.ww, g.hh, g.Scale, g.top());
  tap(l.dismiss_yes.tx, l.dismiss_yes.ty);
  return !rt_.get<villager>(id);
}

bool Hand::give(villager& v, bool boat) {
  if (!open_panel(v)) return false;
  const layout::VillagerPanel panel = layout::villager_panel(*gui());
  const layout::Circle c = boat ? panel.boat.tap : panel.cart.tap;
  tap(c.x, c.y);
  close_all();
  return (boat ? v.Nave : v.Carro) == 1;
}

bool Hand::tap_hero_flag(const villager& hero) {
  GUI* g = gui();
  if (!g) return false;
  const Global& gl = global_of(rt_);
  const double slots[3] = {gl.Eroe1, gl.Eroe2, gl.Eroe3};
  int k = 0;
  while (k < 3 && slots[k] != hero.id) ++k;
  if (k == 3) return false;
  const heroes_layout::HeroList list = heroes_layout::hero_list(*g);
  if (g->EspandiMenuEroe != 1) tap(list.button.x, list.button.y);
  if (g->EspandiMenuEroe != 1) return false;
  tap(list.flag[k].tap.x, list.flag[k].tap.y);
  return true;
}

bool Hand::attach(villager& soldier, villager& hero) {
  if (!open_panel(soldier)) return false;
  GUI& g = *gui();
  const layout::Circle flag = layout::villager_panel(g).flag.tap;
  tap(flag.x, flag.y);
  if (g.ChooseSoldatiEroe != 1) {
    close_all();
    return false;
  }
  const bool tapped = tap_hero_flag(hero);
  if (g.ChooseSoldatiEroe == 1) {  // the choice was not answered: cancelled
    const layout::Prompt p = layout::prompt(g);
    tap(p.cancel.x, p.cancel.y);
  }
  return tapped && soldier.EroeID == hero.id;
}

bool Hand::send(villager& hero, const dungeon& site) {
  GUI* g = gui();
  close_all();
  if (!g || hero.InsideVillage != 1 || !into_village() || !tap_hero_flag(hero)) return false;
  if (!(g->selected() == &hero && g->EspandiMenuVillager == 1)) {
    close_all();
    return false;
  }
  const layout::Circle flag = layout::villager_panel(*g).flag.tap;
  tap(flag.x, flag.y);
  if (g->ChooseEroeTarget != 1) {
    close_all();
    return false;
  }
  tap_room(site.x + 8, site.y);  // the middle of the site's picture
  if (g->ChooseEroeTarget == 1) {
    const layout::Prompt p = layout::prompt(*g);
    tap(p.cancel.x, p.cancel.y);
  }
  return hero.TargetDungeon == 1;
}

bool Hand::escape(villager& hero) {
  GUI* g = gui();
  close_all();
  if (!g || hero.InsideDungeon != 1 || !tap_hero_flag(hero)) return false;
  if (g->selected() == &hero) {
    const heroes_layout::Circle c = heroes_layout::dungeon_panel(*g).escape.tap;
    tap(c.x, c.y);
    const heroes_layout::Circle close = heroes_layout::dungeon_panel(*g).close;
    tap(close.x, close.y);
  }
  return hero.EscapeDungeon == 1;
}

bool Hand::hand_out_beast() {
  GUI* g = gui();
  village* vl = g ? g->home() : nullptr;
  if (!g || !vl) return false;
  villager* taker = nullptr;
  const Global& gl = global_of(rt_);
  for (double id : {gl.Eroe1, gl.Eroe2, gl.Eroe3})
    if (villager* h = rt_.get<villager>(id); h && !taker && hero_takes_beast(*h)) taker = h;
  if (!taker) return false;
  if (g->AssegnaBestia.is_none()) {
    // The breeder's house panel offers the hatched egg again, or a parked
    // beast.
    const bool hatched = !(vl->Uovo == 0) && !vl->Uovo.is_none() && vl->AssegnaBestia == 0 &&
                         vl->UovoCount >= vl->UovoCountMax;
    const Value* parked[3] = {&vl->Bestia1, &vl->Bestia2, &vl->Bestia3};
    int k = 0;
    while (k < 3 && parked[k]->is_none()) ++k;
    const HouseKind* house = house_kind("Alleva Bestie");
    if ((!hatched && k == 3) || !house || vl->*(house->built) != 1) return false;
    close_all();
    if (!into_village()) return false;
    // The first tap picks the house and opens its panel.
    tap_room(vl->*(house->tap_x), vl->*(house->tap_y));
    if (g->EspandiMenuCase != 1 || !(g->Casa == "Alleva Bestie")) {
      close_all();
      return false;
    }
    const HousePanelLayout l{g->ww, g->hh, g->Scale};
    const ScreenItem b = hatched ? l.egg_button() : l.beast(k + 1);
    tap(b.tx, b.ty);
    if (g->AssegnaBestia.is_none()) {
      close_all();
      return false;
    }
  } else {
    // The village's own offer of a hatched egg: the panels it closes first.
    const Value offer = g->AssegnaBestia;
    GUI& gg = *g;
    if (gg.selected() && gg.EspandiMenuVillager == 1) {
      const layout::Circle c = layout::villager_panel(gg).close;
      tap(c.x, c.y);
    }
    if (!(gg.AssegnaBestia == offer)) return false;
  }
  const Value before = taker->Bestia;
  tap_hero_flag(*taker);
  if (!g->AssegnaBestia.is_none()) {
    // Nobody took it: "not now", to be offered again from the panel.
    const layout::Prompt p = layout::prompt(*g);
    tap(p.beast_cancel.x, p.beast_cancel.y);
    return false;
  }
  // An egg hatches into his beast in the village's next frame work.
  return !(taker->Bestia == before) || vl->AggiornaBestie == 1;
}

}  // namespace hm::test
