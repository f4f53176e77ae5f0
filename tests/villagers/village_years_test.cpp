// The village over game years, and saves taken at any moment of its day.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/gui.h"
#include "platform/dump.h"
#include "tests/support/test_game.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerDayAtX8 = 755;

village* village_of_game(Runtime& rt) { return rt.get<village>(rt.first<map>()->Village); }

bool is_name_partner_one_sided(Runtime& rt, villager& v);

// What must hold in every frame of a living village; empty when it does.
std::string broken_invariant(Runtime& rt) {
  Global& g = global_of(rt);
  std::vector<villager*> people = rt.all<villager>();
  if (g.NVillager != static_cast<double>(people.size()))
    return "NVillager " + json_number(g.NVillager) + " for " + std::to_string(people.size()) + " living";
  std::set<std::string> names;
  for (villager* v : people)
    if (v->Nome.is_text() && v->Nome != "Prigioniero" && !names.insert(v->Nome.text()).second)
      return "two living villagers called " + v->Nome.text();
  for (villager* v : people) {
    for (const Value* rel : {&v->Padre, &v->Madre, &v->Figlio1, &v->Figlio2, &v->Figlio3, &v->Partner, &v->Amico})
      if (!(*rel == "") && !(rel->is_text() && names.count(rel->text())))
        return v->Nome.text() + " names " + rel->debug() + ", who is not alive";
    if (is_name_partner_one_sided(rt, *v)) return v->Nome.text() + "'s partner does not name it back";
    for (double f : {v->Felicita, v->Morte, v->Soldi, v->x, v->y, v->Eta})
      if (!std::isfinite(f)) return v->Nome.text() + " has a number that is not finite";
  }
  village* vl = village_of_game(rt);
  // Every stock at or above 0 and below its cap plus one step: a worker's
  // step at x8, or a gatherer's load (a cart's, with the last step past it).
  struct Stock {
    const char* name;
    double village::*qty;
    double village::*cap;
    double step;
  };
  using V = village;
  const double work_step = 0.0055 / 1.5 * 8, load = 6 + 0.0055 * 8;
  const Stock stocks[] = {
      {"Frumento", &V::QtyRisorsaFrumentoStorage, &V::MaxQtyRisorsaFrumentoStorage, work_step},
      {"Carne", &V::QtyRisorsaCarneStorage, &V::MaxQtyRisorsaCarneStorage, work_step},
      {"Legno", &V::QtyRisorsaLegnoStorage, &V::MaxQtyRisorsaLegnoStorage, load},
      {"Ferro", &V::QtyRisorsaFerroStorage, &V::MaxQtyRisorsaFerroStorage, load},
      {"AssiLegno", &V::QtyRisorsaAssiLegnoStorage, &V::MaxQtyRisorsaAssiLegnoStorage, work_step},
      {"Acciaio", &V::QtyRisorsaAcciaioStorage, &V::MaxQtyRisorsaAcciaioStorage, work_step},
      {"Navi", &V::QtyRisorsaNaviStorage, &V::MaxQtyRisorsaNaviStorage, work_step},
      {"Carri", &V::QtyRisorsaCarriStorage, &V::MaxQtyRisorsaCarriStorage, work_step},
      {"Pane", &V::QtyRisorsaPaneStorage, &V::MaxQtyRisorsaPaneStorage, work_step},
      {"Pesce", &V::QtyRisorsaPesceStorage, &V::MaxQtyRisorsaPesceStorage, work_step},
      {"AppPesce", &V::QtyRisorsaAppPesceStorage, &V::MaxQtyRisorsaAppPesceStorage, load},
      {"Fiori", &V::QtyRisorsaFioriStorage, &V::MaxQtyRisorsaFioriStorage, work_step},
      {"Miele", &V::QtyRisorsaMieleStorage, &V::MaxQtyRisorsaMieleStorage, work_step},
      {"Armi", &V::QtyRisorsaArmiStorage, &V::MaxQtyRisorsaArmiStorage, work_step},
      {"Armature", &V::QtyRisorsaArmatureStorage, &V::MaxQtyRisorsaArmatureStorage, work_step},
      {"Tomi", &V::QtyRisorsaTomiStorage, &V::MaxQtyRisorsaTomiStorage, work_step},
  };
  for (const Stock& s : stocks) {
    const double q = vl->*(s.qty);
    if (!(q >= 0)) return std::string("stock ") + s.name + " at " + json_number(q);
    if (!(q < vl->*(s.cap) + s.step)) return std::string("stock ") + s.name + " past its cap at " + json_number(q);
  }
  for (double c : {vl->QtyRisorsaLegnoOra, vl->QtyRisorsaFerroOra, vl->CasaCostruzioneHp})
    if (!std::isfinite(c) || c < 0) return "a counter at " + json_number(c);
  for (int j = 0; j < kJobs; ++j)
    if (vl->*(jobs()[j].posti) < 0) return std::string("places of ") + jobs()[j].name + " below 0";
  for (double slot : {g.Eroe1, g.Eroe2, g.Eroe3})
    if (slot != NONE && !rt.get<villager>(slot)) return "a hero slot holds nobody";
  // No triple twice in the slot pool.
  const List& pool = vl->List_Case;
  std::set<std::string> triples;
  std::string key;
  for (long i = 0; i < static_cast<long>(pool.size()); ++i) {
    const Value& item = pool.items()[static_cast<std::size_t>(i)];
    if (item.is_text() && item.text().size() > 3 && item.text().substr(item.text().size() - 3) == "Pos") {
      key = item.text();
    } else if (item.is_text() && i + 2 < static_cast<long>(pool.size())) {
      const std::string t = key + item.text() + pool.at(i + 1).debug() + pool.at(i + 2).debug();
      if (!triples.insert(t).second) return "the slot pool holds a triple twice: " + t;
      i += 2;
    }
  }
  return "";
}

bool is_name_partner_one_sided(Runtime& rt, villager& v) {
  if (!v.Partner.is_text() || v.Partner.text().empty()) return false;
  bool back = false;
  rt.each<villager>([&](villager& o) { back |= o.Nome == v.Partner && o.Partner == v.Nome; });
  return !back;
}

// A new game whose ten villagers mostly hold jobs, with two couples and two
// old villagers whose age of death has passed, at x8.
void set_up_village(test::TestGame& game) {
  game.new_game();
  game.settle();
  Runtime& rt = game.rt();
  rt.first<GUI>()->ShowTutorial = 0;
  std::vector<villager*> p = rt.all<villager>();
  const char* const work[] = {"Contadino", "Contadino", "Fabbro",   "Muratore", "Falegname",
                              "Allevatore", "Operaio",  "Boscaiolo", "Minatore"};
  for (int i = 0; i < 9; ++i) {
    p[static_cast<std::size_t>(i)]->Lavoro = work[i];
    *job_places(*village_of_game(rt), Value(work[i])) += 1;  // as a job change counts it
  }
  auto pair = [](villager* a, villager* b) {
    a->Sesso = "Femmina";
    b->Sesso = "Maschio";
    a->Partner = b->Nome;
    b->Partner = a->Nome;
    a->PartnerId = b->id;
    b->PartnerId = a->id;
  };
  pair(p[0], p[2]);
  pair(p[1], p[3]);
  for (int i : {8, 9}) {
    p[static_cast<std::size_t>(i)]->Eta = 70;
    p[static_cast<std::size_t>(i)]->Morte = 60;
  }
  // Meat for every breakfast while the stockmen get going.
  village_of_game(rt)->QtyRisorsaCarneStorage = 500;
  set_speed_level(rt, 2);
}

TEST(VillageYears, TheVillageLivesThreeYearsAtTopSpeedInOrder) {
  test::TestGame game(21);
  set_up_village(game);
  Runtime& rt = game.rt();
  const int years = 3, frames = years * 16 * kFramesPerDayAtX8;
  int born = 0, died = 0;
  std::set<double> seen;
  for (villager* v : rt.all<villager>()) seen.insert(v->id);
  std::map<double, int> slept, worked;  // in the last two days
  for (int f = 0; f < frames; ++f) {
    game.step();
    for (villager* v : rt.all<villager>()) {
      if (seen.insert(v->id).second) ++born;
      if (f >= frames - 2 * kFramesPerDayAtX8) {
        slept[v->id] += v->Sleep == 1;
        worked[v->id] += v->FreeTime == 0;
      }
    }
    if (f % 10 == 0) {
      const std::string why = broken_invariant(rt);
      ASSERT_EQ(why, "") << "frame " << f;
    }
  }
  died = static_cast<int>(seen.size()) - static_cast<int>(rt.count<villager>());
  EXPECT_GE(born, 2);
  EXPECT_GE(died, 2);
  // Nobody stuck: every grown-up with a job slept and worked in the last two days.
  for (villager* v : rt.all<villager>())
    if (!v->is_child() && v->job() && v->Eta < 60) {
      EXPECT_GT(slept[v->id], 0) << v->Nome.text() << " " << v->Lavoro.text();
      EXPECT_GT(worked[v->id], 0) << v->Nome.text() << " " << v->Lavoro.text();
    }
}

// ------------------------------------------------------------ saves

std::string fresh_folder(const std::string& name) {
  fs::path p = fs::path(::testing::TempDir()) / ("hm_years_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

Settings in_folder(const std::string& folder) {
  Settings s;
  s.set("save_folder", folder);
  return s;
}

// Every saved field of every villager, and the clock.
class SavedFields : public FieldVisitor {
 public:
  std::string out;
  void field(std::string_view n, double& v, unsigned f) override {
    if (f & kSaved) out += std::string(n) + "=" + json_number(v) + " ";
  }
  void field(std::string_view n, Value& v, unsigned f) override {
    if (f & kSaved) out += std::string(n) + "=" + v.debug() + " ";
  }
  void field(std::string_view, List&, unsigned) override {}
};

std::vector<std::string> saved_villagers(Runtime& rt) {
  std::vector<std::string> rows;
  for (villager* v : rt.all<villager>()) {
    SavedFields s;
    v->fields(s);
    rows.push_back(s.out);
  }
  Lilith* l = rt.first<Lilith>();
  rows.push_back("day " + json_number(l->Giorno) + " " + json_number(l->Ora) + ":" + json_number(l->Minuti));
  return rows;
}

TEST(VillageYears, ASaveAtAnyHourLoadsBackIntoTheSameDayAndLivesOn) {
  // Hours of a working day: asleep, waking, in the shift, its end, going to bed.
  for (double hour : {3.0, 8.0, 11.0, 17.0, 21.0}) {
    SCOPED_TRACE("saved at hour " + json_number(hour));
    const std::string folder = fresh_folder("h" + json_number(hour));
    std::vector<std::string> before;
    {
      test::TestGame game(5, in_folder(folder));
      set_up_village(game);
      Runtime& rt = game.rt();
      // Into the second day, to the hour.
      game.step(kFramesPerDayAtX8 / 2);
      for (int f = 0; f < 2 * kFramesPerDayAtX8 && rt.first<Lilith>()->Ora != hour; ++f) game.step();
      game.step(3);
      ASSERT_TRUE(save_game(rt));
      before = saved_villagers(rt);
    }
    test::TestGame game(99, in_folder(folder));
    game.step(13);
    game.tap_gui(960, 400);  // "CONTINUA PARTITA"
    Runtime& rt = game.rt();
    for (int i = 0; i < 10 && rt.room() != R_Map; ++i) game.step();
    game.step();  // the world build and load phase 2
    ASSERT_EQ(rt.first<Lilith>()->Load, 0);
    EXPECT_EQ(saved_villagers(rt), before);
    set_speed_level(rt, 2);

    // And on it goes: a day later everybody with a job has slept or worked,
    // and the village is in order.
    std::map<double, int> slept, worked;
    for (int f = 0; f < 2 * kFramesPerDayAtX8; ++f) {
      game.step();
      for (villager* v : rt.all<villager>()) {
        slept[v->id] += v->Sleep == 1;
        worked[v->id] += v->FreeTime == 0;
      }
      if (f % 25 == 0) {
        ASSERT_EQ(broken_invariant(rt), "") << "frame " << f;
      }
    }
    for (villager* v : rt.all<villager>())
      if (v->job() && v->Eta < 60) {
        EXPECT_GT(slept[v->id], 0) << v->Nome.text();
        EXPECT_GT(worked[v->id], 0) << v->Nome.text();
      }
  }
}


// The woodcutter's trip estimate sits in the village's counter, which is
// saved; loaded, he still holds it, and it leaves with him.
TEST(VillageYears, ALoadedGathererStillHoldsHisTripEstimate) {
  const std::string folder = fresh_folder("estimate");
  double counter = 0;
  {
    test::TestGame game(5, in_folder(folder));
    set_up_village(game);
    Runtime& rt = game.rt();
    for (int f = 0; f < 4 * kFramesPerDayAtX8 && village_of_game(rt)->QtyRisorsaLegnoOra <= 0; ++f) game.step();
    counter = village_of_game(rt)->QtyRisorsaLegnoOra;
    ASSERT_GT(counter, 0);
    ASSERT_TRUE(save_game(rt));
  }
  test::TestGame game(99, in_folder(folder));
  game.step(13);
  game.tap_gui(960, 400);  // "CONTINUA PARTITA"
  Runtime& rt = game.rt();
  for (int i = 0; i < 10 && rt.room() != R_Map; ++i) game.step();
  game.step(3);
  village* v = village_of_game(rt);
  EXPECT_EQ(v->QtyRisorsaLegnoOra, counter);
  double held = 0;
  for (villager* w : rt.all<villager>())
    if (w->Lavoro == "Boscaiolo") held += w->StimaViaggio;
  EXPECT_NEAR(held, counter, 1e-9);
  for (villager* w : rt.all<villager>())
    if (w->Lavoro == "Boscaiolo") rt.destroy(w);
  EXPECT_NEAR(v->QtyRisorsaLegnoOra, 0, 1e-9);
}

}  // namespace
}  // namespace hm
