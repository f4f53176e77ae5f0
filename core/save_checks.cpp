#include "core/save_checks.h"

#include <cctype>
#include <cmath>
#include <string>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "core/object.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager_names.h"
#include "world/dungeon_interior.h"

namespace hm::save {

namespace {

constexpr double kLo = -kPositionMargin, kHi = kMapRoomSize + kPositionMargin;
constexpr double kHuge = kOpenEnded;
// Hit and wear points: small numbers, a step below 0 before the loss.
constexpr double kPoints = 1000;

constexpr Rule flag(std::string_view f) { return {f, kNumber | kWhole, 0, 1}; }
constexpr Rule whole(std::string_view f, double lo, double hi, unsigned extra = 0) {
  return {f, kNumber | kWhole | extra, lo, hi};
}
constexpr Rule real(std::string_view f, double lo, double hi, unsigned extra = 0) {
  return {f, kNumber | extra, lo, hi};
}
constexpr Rule position(std::string_view f, unsigned extra = 0) { return real(f, kLo, kHi, extra); }
constexpr Rule text(std::string_view f, Texts t, unsigned extra = 0) {
  Rule r{f, extra};
  r.texts = t;
  return r;
}
// Within [lo, the prototype's `cap` + over].
constexpr Rule upto(std::string_view f, std::string_view cap, double lo, double over, unsigned extra = 0) {
  Rule r{f, kNumber | extra, lo, over};
  r.cap = cap;
  return r;
}
constexpr Rule run(Rule item, std::size_t max_items, std::size_t min_items = 0) {
  item.max_items = max_items;
  item.min_items = min_items;
  return item;
}
constexpr Rule stock(std::string_view f, std::string_view cap) {
  return upto(f, cap, -kStockBelowZero, kStockOvershoot);
}
constexpr Rule shift(std::string_view f) { return whole(f, 0, 23); }
constexpr Rule integrity(std::string_view f) { return real(f, -kPoints, 100 + kPoints); }

// The map header.
const Rule kHeader[] = {
    // The interface narrows it to "it" or "en" every frame; before that it is
    // the device's code.
    text("Lingua", Texts::language, kEmptyToo),
    // The seeds' own test (valid_seed) runs in the file's check as well.
    whole("Seed", 0, 4294967295.0),
    whole("SeedDungeon1", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon2", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon3", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon4", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon5", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon6", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon7", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon8", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon9", 0, 4294967295.0, kNoneToo),
    whole("SeedDungeon10", 0, 4294967295.0, kNoneToo),
    // The population cap is 100: hires, births and prisoners all wait below it.
    whole("NVillager", 0, 200),
    // One extraction point of each gathered kind.
    whole("NRisorse", 0, 3),
    run(flag("List_Case_Village"), kSavedBuiltFlags, kSavedBuiltFlags),
    // Kinds and whole pixels; the records themselves are checked by the
    // deposit replay's own test. A world lays a few hundred deposits, and
    // top-ups stop at ten of a kind.
    run(Rule{"List_Risorse", kNumber | kWhole, 0, kMapRoomSize, Texts::deposits}, 3 * 1000),
};

// The clock block's record (the unlock run follows it, checked on its own).
const Rule kClock[] = {
    // Days, hours and years roll over; the month is drawn once.
    whole("Giorno", 1, 16),
    whole("Mese", 1, 12),
    whole("Anno", 0, kHuge),
    whole("Ora", 0, 23),
    // The tick adds up to 3 minutes at night at the fastest debug rate
    // before the hour rolls over past 59.
    whole("Minuti", 0, 59 + 3 * 2),
    text("Stagione", Texts::seasons, kNoneToo),
};

const Rule kLight[] = {
    // The night's ramp stops past 0.8 by a step.
    real("Darkness", 0, 1),
};

// The village's own fields; each house kind's and job's come from their
// tables (village_rules), in the field table's order ahead of these.
const Rule kVillageRest[] = {
    // Construction progress passes 100 by at most one mason's step.
    real("CasaCostruzioneHp", 0, 100 + kPoints),
    flag("CreaCasa"),
    text("CasaName", Texts::house_kinds, kNoneToo),
    flag("AggiornaBestie"),
    flag("AssegnaBestia"),
    text("Bestia1", Texts::beasts, kNoneToo),
    text("Bestia2", Texts::beasts, kNoneToo),
    text("Bestia3", Texts::beasts, kNoneToo),
    whole("Bestia1Spr", 0, 1000, kNoneToo),
    whole("Bestia2Spr", 0, 1000, kNoneToo),
    whole("Bestia3Spr", 0, 1000, kNoneToo),
    position("Bestia1X", kNoneToo),
    position("Bestia2X", kNoneToo),
    position("Bestia3X", kNoneToo),
    position("Bestia1Y", kNoneToo),
    position("Bestia2Y", kNoneToo),
    position("Bestia3Y", kNoneToo),
    flag("UovoPos"),
    flag("UovoIncubato"),
    text("Uovo", Texts::beasts, kZeroToo),
    position("UovoX", kNoneToo),
    position("UovoY", kNoneToo),
    // Hatching stops one step past its maximum.
    upto("UovoCount", "UovoCountMax", 0, 100),
    // Each dismissal gives 10 wheat back with no cap: a village that sends
    // many away keeps any amount.
    real("QtyRisorsaFrumentoStorage", -kStockBelowZero, kHuge),
    // Output stops a worker's step past the cap, a delivery a load past it,
    // a chest's lump sum at the overshoot; every take leaves at least 0.
    stock("QtyRisorsaCarneStorage", "MaxQtyRisorsaCarneStorage"),
    stock("QtyRisorsaLegnoStorage", "MaxQtyRisorsaLegnoStorage"),
    stock("QtyRisorsaFerroStorage", "MaxQtyRisorsaFerroStorage"),
    stock("QtyRisorsaAssiLegnoStorage", "MaxQtyRisorsaAssiLegnoStorage"),
    stock("QtyRisorsaAcciaioStorage", "MaxQtyRisorsaAcciaioStorage"),
    stock("QtyRisorsaNaviStorage", "MaxQtyRisorsaNaviStorage"),
    stock("QtyRisorsaCarriStorage", "MaxQtyRisorsaCarriStorage"),
    stock("QtyRisorsaPaneStorage", "MaxQtyRisorsaPaneStorage"),
    stock("QtyRisorsaPesceStorage", "MaxQtyRisorsaPesceStorage"),
    stock("QtyRisorsaAppPesceStorage", "MaxQtyRisorsaAppPesceStorage"),
    stock("QtyRisorsaFioriStorage", "MaxQtyRisorsaFioriStorage"),
    stock("QtyRisorsaMieleStorage", "MaxQtyRisorsaMieleStorage"),
    stock("QtyRisorsaArmiStorage", "MaxQtyRisorsaArmiStorage"),
    stock("QtyRisorsaArmatureStorage", "MaxQtyRisorsaArmatureStorage"),
    stock("QtyRisorsaTomiStorage", "MaxQtyRisorsaTomiStorage"),
    // The gatherers' latest trip estimates (each some hundreds at most: a
    // trip's count holds its walks), and the fish counter, cleared each frame
    // the screen is drawn.
    real("QtyRisorsaLegnoOra", -kHuge, kHuge),
    real("QtyRisorsaFerroOra", -kHuge, kHuge),
    real("QtyRisorsaPesceOra", -kHuge, kHuge),
    flag("Semina"),
    flag("Innaffiatura"),
    flag("Fertilizzante"),
    flag("Raccolta"),
    // The queue: a freed prisoner adds the house of his locked job, each
    // locked job once.
    run(text("List_CaseName", Texts::house_kinds), kHouseKinds),
};

const Rule kVillager[] = {
    position("x"),
    position("y"),
    text("Nome", Texts::names),
    // The population count at a birth or a prisoner's freeing.
    whole("NIdentificativo", 0, 1000),
    // A year more each year.
    whole("Eta", 0, kHuge),
    text("Sesso", Texts::sexes),
    // The unemployed are not capped: sleep adds to their happiness night after night.
    real("Felicita", -kHuge, kHuge),
    text("Passione", Texts::jobs, kEmptyToo),
    text("Disprezzo", Texts::jobs, kEmptyToo),
    text("Lavoro", Texts::occupations),
    // Pay and loot, never capped; a purchase only with more than its price.
    real("Soldi", -kHuge, kHuge),
    text("Padre", Texts::names, kEmptyToo),
    text("Madre", Texts::names, kEmptyToo),
    text("Figlio1", Texts::names, kEmptyToo),
    text("Figlio2", Texts::names, kEmptyToo),
    text("Figlio3", Texts::names, kEmptyToo),
    text("Partner", Texts::names, kEmptyToo),
    text("Amico", Texts::names, kEmptyToo),
    // A head picture; NONE until a sleeper's first set-up picks one.
    whole("NHead", 0, 255, kNoneToo),
    whole("NHeadPred", 0, 255, kNoneToo),
    whole("BodyColor", 0, 0xFFFFFF),
    whole("SkinColor", 0, 0xFFFFFF),
    whole("HeadColor", 0, 0xFFFFFF),
    // A hero's squad holds at most 8; a soldier's index is 0 to 7.
    whole("NSoldati", 0, 8),
    whole("NSoldato", 0, 7),
    whole("NAppSoldati", 0, 8),
    whole("NEroe", 0, 3),
    flag("Arma"),
    // Wear stops at its first step below 0; a new piece has 20.
    real("HpArma", -kPoints, kPoints),
    flag("Armatura"),
    real("HpArmatura", -kPoints, kPoints),
    flag("EscapeDungeon"),
    flag("EscapingDungeon"),
    position("DungeonX", kNoneToo),
    position("DungeonY", kNoneToo),
    flag("Briefing"),
    text("Uovo", Texts::beasts, kZeroToo),
    // The carried egg's picture, 4 to 7; 0 without.
    whole("NImageUovo", 0, 7),
    flag("Prisoner"),
    // Loot, shared out at home.
    real("Bottino", 0, kHuge),
    real("Attack", -kPoints, kPoints),
    real("Defense", -kPoints, kPoints),
    flag("Cavalca"),
    flag("Cavalcando"),
    text("Bestia", Texts::beasts, kNoneToo),
    whole("BestiaSpr", 0, 1000, kNoneToo),
    position("BestiaX", kNoneToo),
    position("BestiaY", kNoneToo),
    // At most 30; blows take a few points a frame, and a fighter at 0 goes
    // in his next frame.
    real("Hp", -kPoints, kPoints),
    real("MaxHp", 0, kPoints),
    real("HpBestia", -kPoints, kPoints),
    real("MaxHpBestia", 0, kPoints),
    text("NewLavoro", Texts::occupations, kNoneToo),
    text("RisorseTipo", Texts::gathered),
    // A gatherer's load: below its need, which a cart doubles, by a step.
    real("Risorse", 0, 100),
    flag("InsideVillage"),
    flag("InsideDungeon"),
    flag("TargetDungeon"),
    flag("ReturnHome"),
    flag("Working"),
    text("Action", Texts::actions, kZeroToo),
    flag("Storage"),
    text("CasaRiparare", Texts::door_records, kZeroToo),
    flag("PathEnd"),
    flag("StartPath"),
    flag("StartPathHome"),
    flag("StartPathWork"),
    flag("StartPathSleep"),
    flag("FreeTime"),
    // A worker's output a frame, or a trip's estimate: its count holds its
    // walks and its extraction, which keep it to some hundreds.
    real("Produzione", -kPoints, kPoints),
    // Grows until a delivery, which may never come.
    real("CountProduzione", 0, kHuge),
    flag("Nave"),
    // Wear goes on below 0 until the owner is back where the loss is noticed.
    real("HpNave", -kHuge, kPoints),
    flag("Carro"),
    real("HpCarro", -kHuge, kPoints),
    flag("PathAvviato"),
    flag("PathInterrotto"),
    real("Score", -kHuge, kHuge),
    text("BestFriend", Texts::names, kZeroToo | kEmptyToo),
    // A day more each night with the same candidate.
    whole("BestFriendDay", 0, kHuge),
    text("BestPartner", Texts::names, kZeroToo | kEmptyToo),
    whole("BestPartnerDay", 0, kHuge),
    flag("AmicoMeeting"),
    flag("GenitoreMeeting"),
    flag("Sleep"),
    // Drifts every night with the happiness.
    real("Morte", -kHuge, kHuge),
    flag("MorteControllo"),
    flag("Partorisci"),
    flag("SoldatiSmettiLavoro"),
    // 2 as a villager is made, 0 once the rota has chosen him.
    whole("SoldatiGiorniFerie", 0, 2),
    whole("SoldatiNeedToWork", 0, 100),
};

const Rule kDungeon[] = {
    whole("NDungeon", 1, 10),
    flag("EroeInside"),
    flag("EroeTarget"),
    flag("Creazione"),
    whole("NEroe", 0, 3),
    // Each monster spends a spawn point, at most one to a cell of the interior.
    whole("NEnemy", 0, kInteriorCells * kInteriorCells),
    // Chests stop after the fourth.
    whole("NForzieri", 0, 1000),
    flag("Boss"),
    // Spawn points as x, y pairs, and the marker of a built interior.
    run(Rule{"List_Dungeon_Enemy", kNumber, kLo, kHi, Texts::spawn_mark}, 10000),
};

const Rule kEnemy[] = {
    position("x"),
    position("y"),
    real("Hp", -kPoints, kPoints),
    real("Speed", -kPoints, kPoints),
    flag("Attack"),
    real("Defense", -kPoints, kPoints),
    text("Action", Texts::none, kZeroToo),
    flag("PathEnd"),
    flag("StartPath"),
    flag("StartPathHome"),
    flag("StartPathWork"),
    flag("Arciere"),
    // Monster sprites; NONE before a new monster's look is chosen.
    whole("Sprite", 31, 50, kNoneToo),
};

const Rule kChest[] = {
    position("x"),
    position("y"),
    flag("Aperto"),
    text("Uovo", Texts::beasts, kZeroToo),
    text("Risorsa", Texts::loot, kZeroToo),
};

const Rule kPoint[] = {
    position("x"),
    position("y"),
    // Worn down to 0, where the point removes itself, by a step past it.
    upto("Vitality", "StartVitality", -kStockBelowZero, 0),
    text("TipoRisorsa", Texts::gathered),
};

struct KindRules {
  std::string_view kind;
  const Rule* rules;
  std::size_t n;
};

template <std::size_t N>
constexpr KindRules kind_rules(std::string_view kind, const Rule (&rules)[N]) {
  return {kind, rules, N};
}

// The village's rules: every house kind's built flag, its jobs' places
// (whole, up to their caps) and its shift, then every kind's integrity, as
// the field table lists them; then the rest. Places move with the job
// change, a removal and a freed prisoner's job: the job list's test counts
// the requests waiting, and a prisoner takes each locked job once. The house
// panel's arrows keep a shift from 6 to 12 and from 16 to 20. Wear stops at
// 20; a repair stops a step past 100.
const std::vector<Rule>& village_rules() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> all{flag("VillageCreate")};
    for (int k = 0; k < kHouseKinds; ++k) {
      const HouseKind& h = house_kinds()[k];
      all.push_back(flag(h.names.built));
      each_job_of(h.name, [&](const JobFacts& j) { all.push_back(upto(j.posti_name, j.posti_max_name, 0, 0, kWhole)); });
      all.push_back(shift(h.names.ora_inizio));
      all.push_back(shift(h.names.ora_fine));
    }
    for (int k = 0; k < kHouseKinds; ++k) all.push_back(integrity(house_kinds()[k].names.hp));
    all.insert(all.end(), std::begin(kVillageRest), std::end(kVillageRest));
    return all;
  }();
  return rules;
}

const std::vector<KindRules>& kind_table() {
  static const std::vector<KindRules> kinds = {
      kind_rules("header", kHeader),       kind_rules("Lilith", kClock),
      kind_rules("BRINDLE_LIGHT_SYSTEM", kLight), {"village", village_rules().data(), village_rules().size()},
      kind_rules("villager", kVillager),   kind_rules("dungeon", kDungeon),
      kind_rules("enemy", kEnemy),         kind_rules("forziere", kChest),
      kind_rules("risorsa", kPoint),
  };
  return kinds;
}

const std::string_view kKindNames[] = {"header", "Lilith", "BRINDLE_LIGHT_SYSTEM", "village", "villager",
                                       "dungeon", "enemy", "forziere", "risorsa"};

bool in_list(std::string_view s, std::initializer_list<std::string_view> list) {
  for (std::string_view x : list)
    if (s == x) return true;
  return false;
}

bool is_job(std::string_view s) { return job_facts(s) != nullptr; }

bool is_name(const std::string& s) {
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> all;
    for (const char* n : names::kMale) all.insert(n);
    for (const char* n : names::kFemale) all.insert(n);
    // A prisoner's name until he is freed, and the stand-in of an empty pool.
    all.insert("Prigioniero");
    all.insert("Forestiero");
    return all;
  }();
  return names.count(s) > 0;
}

bool text_ok(Texts t, const std::string& s) {
  switch (t) {
    case Texts::none: return false;
    case Texts::language:
      // The device's code as its locale or settings give it ("it", "pt-BR").
      if (s.size() > 16) return false;
      for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
      return true;
    case Texts::jobs: return is_job(s);
    case Texts::occupations: return is_job(s) || s == "Disoccupato" || s == "Prigioniero";
    case Texts::sexes: return s == "Maschio" || s == "Femmina";
    case Texts::house_kinds: return house_kind(s) != nullptr;
    case Texts::door_records: return house_kind(s) != nullptr || is_job(s);
    case Texts::seasons: return in_list(s, {"Primavera", "Estate", "Autunno", "Inverno"});
    case Texts::beasts: return in_list(s, {"Ryno", "Cobra", "Grifone", "Drago"});
    case Texts::loot: return in_list(s, {"Legno", "Ferro", "Frumento", "Carne", "Oro"});
    case Texts::gathered: return in_list(s, {"Legno", "Ferro", "Pesce"});
    case Texts::deposits: return in_list(s, {"Legno", "Ferro", "Pesce", "Dungeon"});
    case Texts::names: return is_name(s);
    case Texts::actions: return s == "Costruzione Casa";
    case Texts::spawn_mark: {
      // "N Dungeon" and the dungeon's number, 1 to 10.
      constexpr std::string_view mark = "N Dungeon";
      if (s.size() <= mark.size() || s.compare(0, mark.size(), mark) != 0) return false;
      const std::string n = s.substr(mark.size());
      return n == "1" || n == "2" || n == "3" || n == "4" || n == "5" || n == "6" || n == "7" || n == "8" ||
             n == "9" || n == "10";
    }
  }
  return false;
}

}  // namespace

const Rule* rule_for(std::string_view kind, std::string_view field, std::size_t* hint) {
  for (const KindRules& k : kind_table()) {
    if (k.kind != kind) continue;
    // The rules follow the fields' order: the next one is tried first.
    if (hint && *hint < k.n && k.rules[*hint].field == field) return &k.rules[(*hint)++];
    for (std::size_t i = 0; i < k.n; ++i)
      if (k.rules[i].field == field) {
        if (hint) *hint = i + 1;
        return &k.rules[i];
      }
    return nullptr;
  }
  return nullptr;
}

bool value_ok(const Rule& rule, const Value& v, double cap) {
  if (v.is_text()) {
    if ((rule.accept & kEmptyToo) && v.text().empty()) return true;
    return text_ok(rule.texts, v.text());
  }
  if (!v.is_number()) return false;
  const double x = v.num();
  if (!std::isfinite(x)) return false;
  if ((rule.accept & kNoneToo) && x == NONE) return true;
  if ((rule.accept & kZeroToo) && x == 0) return true;
  if (!(rule.accept & kNumber)) return false;
  if ((rule.accept & kWhole) && x != std::floor(x)) return false;
  const double hi = rule.cap.empty() ? rule.hi : cap + rule.hi;
  return x >= rule.lo && x <= hi;
}

const std::string_view* rule_kinds(std::size_t& count) {
  count = sizeof(kKindNames) / sizeof(kKindNames[0]);
  return kKindNames;
}

}  // namespace hm::save
