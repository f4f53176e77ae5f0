/*
 * Walks a running game and gathers what breaks a rule as a list of Violations, carrying on after a
 * broken one so that a single report shows them all. check_invariants owns the list and hands it
 * by reference to the field walk and the helpers, which append to it and change nothing in the
 * game. It goes from the general to the particular: single fields, head counts and names, heroes
 * and squads, then the village. The village part needs a map whose handle finds a village; without
 * one the list is returned as it stands by then.
 */
#include "tests/support/invariants.h"

#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "core/global.h"
#include "core/map.h"
#include "core/save_checks.h"
#include "platform/dump.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm::test {

// Reads like "villager 100042 (Marco) Hp=12: above his maximum 10".
std::string Violation::text() const { return object + " " + field + "=" + value + ": " + rule; }

// Judges by spelling alone. The exceptions come first because SetEroeId, IDBestFriend and
// IDBestPartner would otherwise match the suffix and prefix rules below and be reported as
// dangling.
bool is_reference_field(std::string_view n) {
  auto ends = [&](std::string_view s) { return n.size() >= s.size() && n.substr(n.size() - s.size()) == s; };
  // Tile layer handles end in "_map_id" and name layers, not instances;
  // SetEroeId is a flag. The daily choice's candidates (IDBestFriend,
  // IDBestPartner) and a gatherer's extraction point (TargetWork, which he
  // leaves for home once it is gone) are looked up and tested for life
  // before every use, so they may outlive what they name.
  if (ends("_map_id") || n == "SetEroeId" || n == "id" || n == "IDBestFriend" || n == "IDBestPartner" ||
      n == "TargetWork")
    return false;
  // The match is case-sensitive: "EroeID" counts as a reference, a name ending in a small "id"
  // does not.
  if (ends("Id") || ends("ID") || n.substr(0, 2) == "ID") return true;
  // Handles whose names carry no Id mark. A new handle field of that sort has to be added here, or
  // its dangling values go unnoticed.
  static const std::set<std::string_view> known = {
      "Village", "cam",     "Enemy",   "Enemy1",         "Enemy2",   "Dungeon", "Dungeon1",
      "Dungeon2", "Dungeon3", "SeguiVillager", "SeguiVillagerApp", "Eroe1", "Eroe2", "Eroe3"};
  return known.count(n) > 0;
}

namespace {

// Only finite numbers go to json_number; both infinities print as "inf", without their sign.
std::string num(double d) { return std::isfinite(d) ? json_number(d) : (std::isnan(d) ? "nan" : "inf"); }

std::string who(const Instance& i) {
  std::string s = std::string(i.kind()) + " " + json_number(i.id);
  if (auto* v = dynamic_cast<const villager*>(&i); v && v->Nome.is_text()) s += " (" + v->Nome.text() + ")";
  return s;
}

// Numbers that are not finite and references to nobody, over one field table.
class FieldWalk : public FieldVisitor {
 public:
  // One walk serves one object: its name is fixed here and stamped on each violation, while the
  // list is shared with the caller and must outlive the walk.
  FieldWalk(Runtime& rt, std::string object, std::vector<Violation>& out)
      : rt_(rt), object_(std::move(object)), out_(out) {}
  void field(std::string_view n, double& v, unsigned) override { number(n, v); }
  // A Value may hold text or a number, and only a number can be checked here; names held as text
  // are checked with the people. The flags are ignored, so fields that are not saved are checked
  // too.
  void field(std::string_view n, Value& v, unsigned) override {
    if (v.is_number()) number(n, v.num());
  }
  // List entries are tested for being finite only, never as references, since the list's name says
  // nothing about what a single entry holds.
  void field(std::string_view n, List& l, unsigned) override {
    for (std::size_t i = 0; i < l.items().size(); ++i)
      if (l.items()[i].is_number() && !std::isfinite(l.items()[i].num()))
        out_.push_back({object_, std::string(n) + "[" + std::to_string(i) + "]", num(l.items()[i].num()),
                        "a number that is not finite"});
  }

 private:
  void number(std::string_view n, double v) {
    if (!std::isfinite(v)) {
      out_.push_back({object_, std::string(n), num(v), "a number that is not finite"});
      // Stops here so that a NaN or an infinity is not also looked up as an id and reported twice.
      return;
    }
    // NONE is the legal "refers to nobody"; any other number has to be the id of an object the
    // runtime still finds.
    if (is_reference_field(n) && v != NONE && !rt_.find(v))
      out_.push_back({object_, std::string(n), num(v), "names no living object"});
  }
  Runtime& rt_;
  std::string object_;
  std::vector<Violation>& out_;
};

void slot_pool(const std::string& object, const List& pool, const std::vector<villager*>& people,
               std::vector<Violation>& out) {
  // The pool is a run of keys ("ContadinoPos") each followed by its triples.
  std::set<std::string> triples, free_slots;
  // The last key read, which applies to the triples after it until the next key.
  std::string key;
  const auto& items = pool.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Value& item = items[i];
    // The length test keeps a bare "Pos" from counting as a key.
    if (item.is_text() && item.text().size() > 3 && item.text().substr(item.text().size() - 3) == "Pos") {
      key = item.text();
    } else if (item.is_text() && i + 2 < items.size()) {
      // The whole triple is compared, so one slot name with two different positions is no
      // duplicate. The bounds test above leaves out a text with fewer than two items after it.
      const std::string t = key + " " + item.text() + " " + items[i + 1].debug() + " " + items[i + 2].debug();
      if (!triples.insert(t).second) out.push_back({object, "List_Case", t, "the slot pool holds a triple twice"});
      free_slots.insert(key + " " + item.text());
      // Together with the loop's own step this moves past the triple: with a key at 0 and its
      // first slot at 1, items 1 to 3 are read and the next round starts at 4.
      i += 2;
    }
  }
  // A slot a worker holds (his point set) is his alone, and out of the pool.
  std::map<std::string, const villager*> held;
  for (const villager* v : people) {
    const JobFacts* j = job_facts(v->Lavoro);
    // Only a villager with a village job, a point set and a named slot holds anything; the others
    // cannot clash with the pool.
    if (!j || j->role != JobRole::Village || v->TargetWorkX == NONE || !v->PostoLavoro.is_text()) continue;
    // Must be spelled as the pool's entries are, key, space, slot name, or the lookup below would
    // find nothing: a worker of job "Contadino" looks under "ContadinoPos".
    const std::string slot = v->Lavoro.text() + "Pos " + v->PostoLavoro.text();
    // The first holder stays in the map, so the violation names the later one.
    if (!held.emplace(slot, v).second)
      out.push_back({who(*v), "PostoLavoro", v->PostoLavoro.debug(),
                     "another worker holds it too"});
    if (free_slots.count(slot))
      out.push_back({who(*v), "PostoLavoro", v->PostoLavoro.debug(),
                     "held while the slot pool offers it"});
  }
}

void stocks(village& vl, const std::string& object, bool lump_sums, std::vector<Violation>& out) {
  // Every stock at or above 0 and at most its cap plus one step: a worker's
  // step at x8, or a gatherer's load (a cart's, with the last step past it).
  // With the lump sums in play a chest's passes the cap but stops at the
  // overshoot bound, and a dismissal's wheat knows no cap at all.
  struct Stock {
    const char* name;
    // Pointers to members let one table and one loop serve all the stocks; a new stock needs a row
    // here to be checked.
    double village::*qty;
    double village::*cap;
    bool load;
  };
  using V = village;
  // These come to about 0.029 and 6.044, so without lump sums a cap of 100 allows 100.029 for a
  // worked stock and 106.044 for a gathered one.
  const double work_step = 0.0055 / 1.5 * 8, load = 6 + 0.0055 * 8;
  static const Stock kStocks[] = {
      {"QtyRisorsaFrumentoStorage", &V::QtyRisorsaFrumentoStorage, &V::MaxQtyRisorsaFrumentoStorage, false},
      {"QtyRisorsaCarneStorage", &V::QtyRisorsaCarneStorage, &V::MaxQtyRisorsaCarneStorage, false},
      {"QtyRisorsaLegnoStorage", &V::QtyRisorsaLegnoStorage, &V::MaxQtyRisorsaLegnoStorage, true},
      {"QtyRisorsaFerroStorage", &V::QtyRisorsaFerroStorage, &V::MaxQtyRisorsaFerroStorage, true},
      {"QtyRisorsaAssiLegnoStorage", &V::QtyRisorsaAssiLegnoStorage, &V::MaxQtyRisorsaAssiLegnoStorage, false},
      {"QtyRisorsaAcciaioStorage", &V::QtyRisorsaAcciaioStorage, &V::MaxQtyRisorsaAcciaioStorage, false},
      {"QtyRisorsaNaviStorage", &V::QtyRisorsaNaviStorage, &V::MaxQtyRisorsaNaviStorage, false},
      {"QtyRisorsaCarriStorage", &V::QtyRisorsaCarriStorage, &V::MaxQtyRisorsaCarriStorage, false},
      {"QtyRisorsaPaneStorage", &V::QtyRisorsaPaneStorage, &V::MaxQtyRisorsaPaneStorage, false},
      {"QtyRisorsaPesceStorage", &V::QtyRisorsaPesceStorage, &V::MaxQtyRisorsaPesceStorage, false},
      {"QtyRisorsaAppPesceStorage", &V::QtyRisorsaAppPesceStorage, &V::MaxQtyRisorsaAppPesceStorage, true},
      {"QtyRisorsaFioriStorage", &V::QtyRisorsaFioriStorage, &V::MaxQtyRisorsaFioriStorage, false},
      {"QtyRisorsaMieleStorage", &V::QtyRisorsaMieleStorage, &V::MaxQtyRisorsaMieleStorage, false},
      {"QtyRisorsaArmiStorage", &V::QtyRisorsaArmiStorage, &V::MaxQtyRisorsaArmiStorage, false},
      {"QtyRisorsaArmatureStorage", &V::QtyRisorsaArmatureStorage, &V::MaxQtyRisorsaArmatureStorage, false},
      {"QtyRisorsaTomiStorage", &V::QtyRisorsaTomiStorage, &V::MaxQtyRisorsaTomiStorage, false},
  };
  for (const Stock& s : kStocks) {
    const double q = vl.*(s.qty), cap = vl.*(s.cap);
    const bool wheat = s.qty == &V::QtyRisorsaFrumentoStorage;
    // Lump sums replace the work margin for all stocks, whether gathered or not, and wheat then
    // gets the open-ended bound instead of one built on its cap.
    const double bound = !lump_sums ? cap + (s.load ? load : work_step)
                         : wheat    ? save::kOpenEnded
                                    : cap + kStockOvershoot;
    if (q < 0) out.push_back({object, s.name, num(q), "a stock below 0"});
    if (q > bound) out.push_back({object, s.name, num(q), "a stock past its cap " + num(cap) + " and " + num(bound - cap)});
  }
  const std::pair<const char*, double> counters[] = {{"QtyRisorsaLegnoOra", vl.QtyRisorsaLegnoOra},
                                                     {"QtyRisorsaFerroOra", vl.QtyRisorsaFerroOra},
                                                     {"CasaCostruzioneHp", vl.CasaCostruzioneHp}};
  for (auto [name, c] : counters)
    if (c < 0) out.push_back({object, name, num(c), "a counter below 0"});
}

bool is_soldier(const villager& v) { return v.Lavoro == "Soldato" || v.Lavoro == "Arciere" || v.Lavoro == "Mago"; }

// The heroes, their slots and squads, and where an expedition's fighters are.
void squads(Runtime& rt, const std::vector<villager*>& people, std::vector<Violation>& out) {
  const Global& g = global_of(rt);
  const double slots[3] = {g.Eroe1, g.Eroe2, g.Eroe3};
  for (int k = 0; k < 3; ++k) {
    if (slots[k] == NONE) continue;
    const std::string field = "Eroe" + std::to_string(k + 1);
    const villager* h = rt.get<villager>(slots[k]);
    // The slots are indexed from 0 but heroes count from 1, so the hero in Eroe2, index 1, must
    // have NEroe 2.
    if (!h || !h->is_hero())
      out.push_back({"globals", field, num(slots[k]), "a hero slot held by no hero"});
    else if (h->NEroe != k + 1)
      out.push_back({"globals", field, num(slots[k]), "its hero counts slot " + num(h->NEroe)});
    // Compares with earlier slots only, so a pair is reported once, at the later slot. Empty slots
    // were skipped above and cannot match each other.
    for (int j = 0; j < k; ++j)
      if (slots[j] == slots[k]) out.push_back({"globals", field, num(slots[k]), "one hero in two slots"});
  }
  for (villager* v : people) {
    if (v->is_hero()) {
      const int k = static_cast<int>(v->NEroe);
      // The range test has to come before slots[k - 1], which would otherwise read outside the
      // array for a hero with NEroe 0. Heroes whose SetEroeId is not 1 are exempt.
      if (v->SetEroeId == 1 && (k < 1 || k > 3 || slots[k - 1] != v->id))
        out.push_back({who(*v), "NEroe", num(v->NEroe), "a registered hero not in that slot"});
      long squad = 0;
      // The squad is recounted from the soldiers' own EroeID, the other side of the link, to catch
      // a counter that drifted when a soldier joined, left or died.
      for (villager* s : people) squad += is_soldier(*s) && s->EroeID == v->id;
      if (v->NSoldati != static_cast<double>(squad))
        out.push_back({who(*v), "NSoldati", num(v->NSoldati), std::to_string(squad) + " soldiers follow him"});
    } else if (is_soldier(*v) && v->EroeID != NONE) {
      const villager* h = rt.get<villager>(v->EroeID);
      if (!h || !h->is_hero())
        out.push_back({who(*v), "EroeID", num(v->EroeID), "a soldier following no hero"});
      else if (v->NEroe != h->NEroe)
        out.push_back({who(*v), "NEroe", num(v->NEroe), "not his hero's slot " + num(h->NEroe)});
    }
    // Separate from the branches above, so it covers heroes and soldiers alike, whether or not a
    // soldier follows anybody; prisoners are left out.
    if (v->is_fighter() && v->Prisoner != 1) {
      if (v->InsideDungeon == 1 && (v->InsideVillage == 1 || v->TargetDungeon != 1))
        out.push_back({who(*v), "InsideDungeon", "1", "inside a dungeon but in the village or on no expedition"});
      // A healing orb's last sip may pass the maximum by one.
      if (v->Hp > v->MaxHp + 0.05)
        out.push_back({who(*v), "Hp", num(v->Hp), "above his maximum " + num(v->MaxHp)});
    }
  }
}

}  // namespace

std::vector<Violation> check_invariants(Runtime& rt, const InvariantLimits& limits) {
  std::vector<Violation> out;
  Global& g = global_of(rt);

  // Every field of every object and of the globals.
  for (Instance* i : rt.all<Instance>()) {
    FieldWalk walk(rt, who(*i), out);
    i->fields(walk);
  }
  {
    FieldWalk walk(rt, "globals", out);
    g.fields(walk);
  }
  const int alive = rt.count<Instance>();
  if (alive > limits.max_instances)
    out.push_back({"runtime", "instances", std::to_string(alive), "more than " + std::to_string(limits.max_instances)});

  // The people: their count, their names and the names they hold.
  std::vector<villager*> people = rt.all<villager>();
  // NVillager is a counter kept apart from the objects, so it is held against a fresh count.
  if (g.NVillager != static_cast<double>(people.size()))
    out.push_back({"globals", "NVillager", num(g.NVillager), std::to_string(people.size()) + " villagers alive"});
  if (g.NVillager > limits.max_villagers)
    out.push_back({"globals", "NVillager", num(g.NVillager), "above " + std::to_string(limits.max_villagers)});
  // Filled completely before the relations are read, because a villager may name one who comes
  // later in the list. Those called "Prigioniero" may share that name and are not entered.
  std::map<std::string, villager*> names;
  for (villager* v : people)
    if (v->Nome.is_text() && v->Nome != "Prigioniero" && !names.emplace(v->Nome.text(), v).second)
      out.push_back({who(*v), "Nome", v->Nome.debug(), "two living villagers bear it"});
  for (villager* v : people) {
    const std::pair<const char*, Value*> rels[] = {{"Padre", &v->Padre},     {"Madre", &v->Madre},
                                                   {"Figlio1", &v->Figlio1}, {"Figlio2", &v->Figlio2},
                                                   {"Figlio3", &v->Figlio3}, {"Partner", &v->Partner},
                                                   {"Amico", &v->Amico}};
    // An empty text means no such relation. Anything else, a number included, must be the name of
    // a villager in the map.
    for (auto [field, rel] : rels)
      if (!(*rel == "") && !(rel->is_text() && names.count(rel->text())))
        out.push_back({who(*v), field, rel->debug(), "names no living villager"});
    // A partner missing from the map was already reported by the loop above, so only the way back
    // is tested here.
    if (v->Partner.is_text() && !v->Partner.text().empty()) {
      auto p = names.find(v->Partner.text());
      if (p != names.end() && !(p->second->Partner == v->Nome))
        out.push_back({who(*v), "Partner", v->Partner.debug(), "the partner does not name it back"});
    }
  }

  squads(rt, people, out);

  // The village: stocks, places, the slot pool.
  map* m = rt.first<map>();
  village* vl = m ? rt.get<village>(m->Village) : nullptr;
  if (!vl) return out;
  const std::string object = who(*vl);
  stocks(*vl, object, limits.lump_sums, out);
  // Counts those who hold the job now; a request waiting in NewLavoro takes no place yet.
  for (int j = 0; j < kJobs; ++j) {
    int holders = 0;
    for (villager* v : people) holders += v->Lavoro == jobs()[j].name;
    const double places = vl->*(jobs()[j].posti);
    if (places != holders)
      out.push_back({object, std::string("places of ") + jobs()[j].name, num(places),
                     std::to_string(holders) + " villagers hold the job"});
  }
  slot_pool(object, vl->List_Case, people, out);
  return out;
}

std::string invariant_report(Runtime& rt, const InvariantLimits& limits) {
  std::string s;
  // Keeps the order of the checks, so broken fields come before the rules about people and village
  // that they may have upset.
  for (const Violation& v : check_invariants(rt, limits)) s += v.text() + "\n";
  return s;
}

}  // namespace hm::test
