#include "tests/support/soak_hand.h"

#include <cmath>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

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
  double dx, dy, ux, uy;
  rt_.room_to_display(rx, ry, dx, dy);
  rt_.gui_to_display(1, 1, ux, uy);  // display pixels per interface unit
  if (GUI* g = gui()) g->tap(dx / ux, dy / uy, rx, ry);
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

bool Hand::open_panel(villager& v) {
  GUI* g = gui();
  close_all();
  if (!g || v.InsideVillage != 1 || !into_village()) return false;
  // Where the playthrough's finger lands on a villager: his picture's middle.
  tap_room(v.x + v.Xoff, v.y + v.Yoff - 10 * std::abs(v.ScaleY));
  if (g->selected() == &v && g->EspandiMenuVillager == 1) return true;
  close_all();  // another villager drawn in front took the tap, or none did
  return false;
}

bool Hand::change_job(villager& v, const std::string& job) {
  const JobFacts* facts = job_facts(std::string_view(job == "Disoccupato" ? v.Lavoro.text() : job));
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

bool Hand::give_boat(villager& v) {
  if (!open_panel(v)) return false;
  const layout::Circle c = layout::villager_panel(*gui()).boat.tap;
  tap(c.x, c.y);
  close_all();
  return v.Nave == 1;
}

bool Hand::give_cart(villager& v) {
  if (!open_panel(v)) return false;
  const layout::Circle c = layout::villager_panel(*gui()).cart.tap;
  tap(c.x, c.y);
  close_all();
  return v.Carro == 1;
}

}  // namespace hm::test
