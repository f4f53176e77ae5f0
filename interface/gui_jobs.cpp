// Job assignment: "Cambia Lavoro", the house step, the job list, the choice.

#include <cmath>
#include <string_view>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "interface/traduttore.h"
#include "platform/geometry.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

namespace {

// A job's name of two words is drawn on two lines.
bool two_words(const std::string& job) { return job.find(' ') != std::string::npos; }

// The job lists drawn a size smaller, to fit their names.
const std::string_view kSmallJobLists[] = {"Accademia Maghi", "Caserma"};

bool small_job_list(const Value& house) {
  for (std::string_view h : kSmallJobLists)
    if (house.is_text() && house.text() == h) return true;
  return false;
}

}  // namespace

std::vector<std::string> GUI::house_jobs(const std::string& house) {
  std::vector<std::string> out;
  each_job_of(house, [&](const JobFacts& j) { out.emplace_back(j.name); });
  return out;
}

bool GUI::job_has_place(const std::string& job, const villager* except) const {
  const village* vl = home();
  const JobFacts* jp = job_facts(std::string_view(job));
  if (!vl || !jp) return false;
  // A request reserves its place until it is taken, so that a save between
  // the two keeps the count: it is found again from the requests themselves.
  double pending = 0;
  for (const villager* v : rt().all<villager>())
    if (v != except && v->NewLavoro == job && !(v->Lavoro == job)) pending += 1;
  return vl->*(jp->posti) + pending < vl->*(jp->posti_max);
}

bool GUI::job_change_live(const villager& v) const {
  // A prisoner not yet named would take a place that nothing ever gives back.
  return v.TargetDungeon == 0 && v.InsideVillage == 1 && v.Eta >= 21 &&
         !(v.Action == "Costruzione Casa") && !(v.Nome == "Prigioniero");
}

void GUI::start_job_change() {
  ChangeLavoro = 1;
  SeguiVillagerApp = SeguiVillager;
  set_selection(NONE);
  TapVillager = EspandiMenuVillager = 0;
}

void GUI::cancel_job_change() {
  SeguiVillagerApp = NONE;
  ChangeLavoro = 0;
  Casa = "";
}

void GUI::tap_house_step() {
  if (ChangeLavoro == 1) {
    ChangeLavoro = 0;
    ChangingLavoro = 1;
    return;
  }
  tap_screen_house_panel();
}

void GUI::tap_job_list() {
  villager* v = held();
  if (!v) return;
  const layout::JobList jl = layout::job_list(*this);
  if (layout::prompt(*this).job_list_cancel.hit(X, Y)) {
    SeguiVillagerApp = NONE;
    ChangingLavoro = 0;
    Casa = "";
    EspandiMenuCase = 0;
    return;
  }
  if (jl.tap[3].hit(X, Y)) {
    choose_job(*v, "Disoccupato");
    return;
  }
  const std::vector<std::string> jobs = house_jobs(Casa.is_text() ? Casa.text() : "");
  for (std::size_t k = 0; k < jobs.size() && k < 3; ++k)
    if (jl.tap[k].hit(X, Y) && !(v->Lavoro == jobs[k]) && job_has_place(jobs[k], v)) {
      choose_job(*v, jobs[k]);
      return;
    }
}

void GUI::choose_job(villager& v, const std::string& job) {
  request_job(v, job);
  toast("Lavoro Assegnato");
  SeguiVillagerApp = NONE;
  ChangingLavoro = 0;
  Casa = "";
}

void GUI::request_job(villager& v, const std::string& job) {
  v.NewLavoro = job;
  if (is_hero_job(Value(job))) {
    // The first slot free and not promised to another hero still to come.
    const double slots[3] = {global.Eroe1, global.Eroe2, global.Eroe3};
    int chosen = 0;
    for (int k = 1; k <= 3 && chosen == 0; ++k) {
      if (rt().get<villager>(slots[k - 1])) continue;
      bool promised = false;
      for (const villager* o : rt().all<villager>())
        if (o != &v && is_hero_job(o->NewLavoro) && !o->is_hero() && o->NEroe == k) promised = true;
      if (!promised) chosen = k;
    }
    if (chosen > 0) {
      v.NEroe = chosen;
      v.SetEroeId = 0;
    } else if (!v.is_hero()) {
      // No slot to give: a soldier's squad slot must not pass for his own.
      v.NEroe = 0;
    }
  }
}

void GUI::draw_job_list() {
  const layout::JobList jl = layout::job_list(*this);
  std::vector<std::string> names = house_jobs(Casa.is_text() ? Casa.text() : "");
  if (names.size() > 3) names.resize(3);
  const bool small_house = small_job_list(Casa);
  TextStyle st;
  st.font = assets::fnt_main;
  st.halign = HAlign::Center;
  st.valign = VAlign::Top;
  auto put = [&](double x, const std::string& job, double scale) {
    const bool two = two_words(job);
    st.xscale = st.yscale = scale;
    st.sep = two ? 40 : -1;
    st.wrap = two ? 200 : -1;
    draw().text(x, two ? jl.two_word_y : jl.name_y, traduttore(rt(), job), st);
  };
  // A plate for each job the house offers and for "Disoccupato": picture 6
  // holds the four, laid out as the bar's picture 3 is stretched.
  const assets::SpriteInfo* pic = assets::sprite(assets::spr_gui);
  const double xs = ww / pic->w, ys = (hh / 2 + 140) / pic->h, top = hh / 2 - 140;
  const double plate_y = panel_pixel_y(kPanelRefHh / 2 + 20 + 4.4 * kPanelRefHh / 16);  // line 4.9 on 16:9
  auto plate = [&](std::size_t k) {
    const double cx = jl.x[k] / xs, left = std::floor(cx - 26), ptop = std::floor(plate_y - 12);
    draw().sprite_part(assets::spr_gui, 6, left, ptop, 52, 24, left * xs, top + ptop * ys, xs, ys);
  };
  for (std::size_t k = 0; k < names.size(); ++k) plate(k);
  plate(3);
  for (std::size_t k = 0; k < names.size(); ++k) put(jl.x[k], names[k], small_house ? Scale - 0.1 : Scale);
  put(jl.x[3], "Disoccupato", Scale - 0.1);
}

}  // namespace hm
