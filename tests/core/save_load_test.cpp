#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>
#include <map>
#include <cctype>
#include <string>

#include "core/global.h"
#include "core/light.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "core/save_checks.h"
#include "core/save_file.h"
#include "core/save_records.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "platform/dump.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "tests/support/case_name.h"
#include "tests/support/saved_state.h"
#include "tests/support/soak.h"
#include "tests/support/test_game.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/enemy.h"
#include "world/forziere.h"
#include "world/risorsa.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

using test::in_folder;

using test::saved_state;

// Plays a new game for a while, changing what a save must carry: villagers
// of every job and a prisoner, a hero with a beast and a squad inside a built
// dungeon with its monsters, a boss and a chest, a construction queue, an egg,
// a parked beast and the extraction points.
void play_a_while(test::TestGame& g) {
  using hm::dungeon;
  g.new_game();
  g.settle();
  g.rt().first<GUI>()->ShowTutorial = 0;
  g.step(400);
  Runtime& rt = g.rt();
  village* v = rt.get<village>(rt.first<map>()->Village);
  v->QtyRisorsaPaneStorage = 12.375;
  v->List_CaseName.add("Costruttore Carri");
  v->Uovo = "Grifone";
  v->UovoCount = 37.5;
  v->Bestia2 = "Cobra";
  v->Bestia2Spr = 26;
  v->Bestia2X = v->x + 40;
  v->Bestia2Y = v->y + 60;
  // Enough villagers for every job, the unemployed and a prisoner.
  while (rt.count<villager>() < kJobs + 2)
    make_hired_villager(rt, v->TargetUscitaX, v->TargetUscitaY - 16);
  std::vector<villager*> people = rt.all<villager>();
  for (int j = 0; j < kJobs; ++j) people[static_cast<std::size_t>(j) + 2]->Lavoro = jobs()[j].name;
  people[0]->Partner = people[1]->Nome;
  people[1]->Partner = people[0]->Nome;
  people[2]->Soldi = 0.1 + 0.2;  // a fraction that must come back bit for bit
  rt.first<BRINDLE_LIGHT_SYSTEM>()->Darkness = 0.44;
  // A hero inside the second dungeon, so that it is built and its monsters
  // and chests stand there when the game is saved.
  std::vector<dungeon*> sites = rt.all<dungeon>();
  ASSERT_GE(sites.size(), 2u);
  dungeon& d = *sites[1];
  villager* h = nullptr;
  for (villager* p : people)
    if (p->Lavoro == "Eroe") h = p;
  ASSERT_NE(h, nullptr);
  h->x = d.x + 8;
  h->y = d.y + 12;
  h->InsideDungeon = 1;
  h->InsideVillage = 0;
  h->TargetDungeon = 1;
  h->TargetWork = d.id;
  h->NEroe = 1;
  h->Bestia = "Ryno";
  h->BestiaSpr = 25;
  h->HpBestia = 17.25;
  global_of(rt).Eroe1 = h->id;
  for (villager* p : people)
    if (p->Lavoro == "Soldato" || p->Lavoro == "Arciere" || p->Lavoro == "Mago") {
      p->NEroe = 1;
      p->NSoldato = h->NSoldati;
      h->NSoldati += 1;
    }
  d.EroeTarget = d.EroeInside = d.NEroe = 1;
  d.EroeID = h->id;
  g.step(60);
  ASSERT_EQ(d.DungeonCreato, 1);
  enemy* boss = rt.create<enemy>(d.x + 30, d.y + 40);
  boss->DungeonID = d.id;
  boss->Sprite = 40;
  boss->SetSpr = 1;
  boss->Hp = 21.5;
  d.NEnemy += 1;  // as a spawn counts its monster
  for (double sprite : {31.0, 33.0}) {
    enemy* e = rt.create<enemy>(d.x + sprite, d.y + 60);
    e->DungeonID = d.id;
    e->Sprite = sprite;
    e->SetSpr = 1;
    e->Arciere = sprite == 33 ? 1 : 0;
    d.NEnemy += 1;
  }
  forziere* chest = rt.create<forziere>(d.x + 50, d.y + 20);
  chest->Dungeon = d.id;
  d.NForzieri += 1;
  forziere* opened = rt.create<forziere>(d.x + 70, d.y + 20);
  opened->Dungeon = d.id;
  opened->Aperto = 1;
  opened->Uovo = "Drago";
  d.NForzieri += 1;
  make_prisoner(rt, d.x + 20, d.y + 30, d.id, h->id);
  g.step();
}

// From launch to the first frames of a continued game.
void continue_game(test::TestGame& g) {
  g.step(13);
  ASSERT_EQ(g.rt().first<GUI>()->EspandiMenu, 1);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  for (int i = 0; i < 10 && g.rt().room() != R_Map; ++i) g.step();
  g.step();  // the world build and load phase 2
}

TEST(SaveLoad, ASavedGameComesBackAfterARestart) {
  test::TempFolder tmp;
  const std::string& folder = tmp.path();
  std::map<std::string, std::vector<std::string>> before;
  {
    test::TestGame g(11, in_folder(folder));
    play_a_while(g);
    ASSERT_TRUE(save_game(g.rt()));
    before = saved_state(g.rt());
  }
  // A new process: a new runtime that finds the file at launch.
  test::TestGame g(99, in_folder(folder));
  continue_game(g);
  EXPECT_EQ(global_of(g.rt()).LOAD, 1);
  EXPECT_EQ(g.rt().first<Lilith>()->Load, 0);
  auto after = saved_state(g.rt());
  // The dungeon whose hero is inside builds its interior again in the next
  // frames; the other regenerated layers are there already.
  for (int i = 0; i < 5; ++i) g.step();
  after["layers"] = saved_state(g.rt())["layers"];
  for (auto& [kind, rows] : before) EXPECT_EQ(after[kind], rows) << kind;
  EXPECT_EQ(after.size(), before.size());
  // What the comparison covered.
  for (const char* kind : {"village", "villager", "dungeon", "enemy", "forziere", "risorsa"})
    EXPECT_FALSE(before[kind].empty()) << kind;
  // The boss came back as a boss.
  bool boss = false;
  for (enemy* e : g.rt().all<enemy>()) boss |= e->Sprite == 40 && e->Boss == 1 && e->SetSpr == 1;
  EXPECT_TRUE(boss);
}

TEST(SaveLoad, TheHeaderStandsAtItsPositions) {
  test::TempFolder tmp;
  const std::string& folder = tmp.path();
  test::TestGame g(5, in_folder(folder));
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  List list;
  ASSERT_TRUE(build_save_list(rt, list));
  Global& gl = global_of(rt);
  map* m = rt.first<map>();
  EXPECT_TRUE(list.at(0) == gl.Lingua);
  EXPECT_TRUE(list.at(1) == m->Seed);
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(list.at(i + 1) == m->SeedDungeon[i]) << i;
  EXPECT_TRUE(list.at(12) == static_cast<double>(rt.count<villager>()));
  EXPECT_TRUE(list.at(13) == gl.NRisorse);
  // A new village has only the smith of the nine houses these flags carry.
  for (int i = 14; i <= 22; ++i) EXPECT_TRUE(list.at(i) == (i == 14 ? 1.0 : 0.0)) << i;
  EXPECT_TRUE(list.at(23) == "Fine Lista");
  std::size_t deposits = gl.List_Risorse.size();
  EXPECT_TRUE(list.at(static_cast<long>(24 + deposits)) == "Fine Lista");
  EXPECT_TRUE(list.at(static_cast<long>(25 + deposits)) == rt.first<Lilith>()->Giorno);
  EXPECT_TRUE(list.at(static_cast<long>(list.size() - 1)) == rt.first<BRINDLE_LIGHT_SYSTEM>()->Darkness);
}

TEST(SaveLoad, SavingKeepsOneBackupAndNeverSavesWithoutASeed) {
  test::TempFolder tmp;
  const std::string& folder = tmp.path();
  test::TestGame g(5, in_folder(folder));
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  std::string path = save_path(rt);
  ASSERT_TRUE(save_game(rt));
  EXPECT_FALSE(files::exists(path + ".bak"));
  auto first = files::read_first_line(path);
  ASSERT_TRUE(save_game(rt));
  EXPECT_EQ(files::read_first_line(path + ".bak"), first);
  EXPECT_FALSE(files::exists(path + ".tmp"));
  std::string line = *files::read_first_line(path);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // A world without its seed is not written, and the save on disk stays.
  rt.first<map>()->Seed = Value();
  EXPECT_FALSE(save_game(rt));
  EXPECT_EQ(files::read_first_line(path), line);
}

TEST(SaveLoad, TheAndroidStandInSavesInsideItsOwnFolder) {
  test::TempFolder tmp;
  Settings s = in_folder(tmp.path());
  s.set("os", "android");
  test::TestGame g(5, s);
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  ASSERT_TRUE(rt.device().is_android());
  const std::string path = save_path(rt);
  EXPECT_EQ(path, files::join(tmp.path(), "sdcard/Brindlewick/Hollowmere/save"));
  // The phone's two folders are made by the first save.
  ASSERT_TRUE(save_game(rt));
  EXPECT_TRUE(files::exists(path));
  EXPECT_TRUE(save_exists(rt));
}

// The damaged files a player could meet, each loaded from the start room.
struct Damage {
  const char* name;
  std::string (*make)(const List& good);
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

std::string encode(const List& l) { return base64_encode(serialize(l)); }

// The first villager's age in a save list: his record opens x, y, Nome,
// NIdentificativo, Eta, Sesso. -1 when no record is found.
long villager_age_at(const List& l) {
  const long n = static_cast<long>(l.size());
  for (long i = 5; i < n; ++i)
    if ((l.at(i) == "Maschio" || l.at(i) == "Femmina") && l.at(i - 1).is_number() && l.at(i - 2).is_number() &&
        l.at(i - 3).is_text() && l.at(i - 4).is_number() && l.at(i - 5).is_number())
      return i - 1;
  return -1;
}

const Damage kDamages[] = {
    {"empty", [](const List&) { return std::string(); }},
    {"not base64", [](const List&) { return std::string("this is not a save!"); }},
    {"base64 of nonsense", [](const List&) { return base64_encode("n1;x99:garbage"); }},
    {"a text for the seed",
     [](const List& l) {
       List c = l;
       c.set(1, "seme");
       return encode(c);
     }},
    {"huge villager count",
     [](const List& l) {
       List c = l;
       c.set(12, 1e12);
       return encode(c);
     }},
    {"a text for a villager's age",
     [](const List& l) {
       List c = l;
       c.set(villager_age_at(c), "vecchio");
       return encode(c);
     }},
    {"a text for the darkness",
     [](const List& l) {
       List c = l;
       c.set(static_cast<long>(c.size()) - 1, "buio");
       return encode(c);
     }},
    {"a deposit off the grid",
     [](const List& l) {
       List c = l;
       c.insert(24, 17);
       c.insert(24, 32);
       c.insert(24, "Legno");
       return encode(c);
     }},
    {"values after the end",
     [](const List& l) {
       List c = l;
       c.add(1);
       return encode(c);
     }},
};

class DamagedSave : public ::testing::TestWithParam<Damage> {};

std::string damage_name(const ::testing::TestParamInfo<Damage>& info) { return test::case_name(info); }

TEST_P(DamagedSave, IsRefusedWithAToastAndTheBackupTakesItsPlace) {
  test::TempFolder tmp;
  const std::string& folder = tmp.path();
  List good;
  std::string path;
  {
    test::TestGame g(5, in_folder(folder));
    g.new_game();
    g.settle();
    ASSERT_TRUE(save_game(g.rt()));
    ASSERT_TRUE(save_game(g.rt()));  // the second makes a good backup
    ASSERT_TRUE(build_save_list(g.rt(), good));
    path = save_path(g.rt());
  }
  std::string damaged = GetParam().make(good);
  ASSERT_TRUE(files::write_text(path, damaged));
  test::TestGame g(6, in_folder(folder));
  g.step(3);  // the launch read
  // The backup took the damaged file's place; the damaged one is kept aside.
  EXPECT_EQ(global_of(g.rt()).LOAD, 1) << GetParam().name;
  EXPECT_EQ(files::read_first_line(path), files::read_first_line(path + ".bak"));
  EXPECT_EQ(files::read_first_line(path + ".damaged"), std::optional<std::string>(damaged));
  EXPECT_FALSE(g.rt().first<GUI>()->ToastMessage.text().empty());
}

TEST_P(DamagedSave, WithoutABackupBehavesAsNoSave) {
  test::TempFolder tmp;
  const std::string& folder = tmp.path();
  std::string path = files::join(folder, "save");
  List good;
  {
    test::TestGame g(5, in_folder(folder));
    g.new_game();
    g.settle();
    ASSERT_TRUE(build_save_list(g.rt(), good));
  }
  ASSERT_TRUE(files::write_text(path, GetParam().make(good)));
  test::TestGame g(6, in_folder(folder));
  g.step(13);
  EXPECT_EQ(global_of(g.rt()).LOAD, 0) << GetParam().name;
  EXPECT_FALSE(files::exists(path));  // "CONTINUA PARTITA" is no longer offered
  EXPECT_TRUE(files::exists(path + ".damaged"));
  // A new game still starts.
  g.tap_gui(960, 660);
  g.step(4);
  EXPECT_EQ(g.rt().room(), R_Map);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSave, ::testing::ValuesIn(kDamages), damage_name);

// The same damages on the save of a staffed village in its shift: refused,
// the sound backup in its place, the damaged file set aside.
TEST(DamagedLivingSave, EveryDamageIsRefusedAndTheBackupTakesItsPlace) {
  List good;
  std::string good_text;
  {
    test::TestGame g(11);
    test::Soak soak(g, 11);
    soak.wheat_per_day = 60;
    soak.start();
    soak.run_day();
    soak.run_day(test::kFramesPerDayAtX8 / 2, [] {});
    // One idle villager among the workers.
    villager* idle = g.rt().all<villager>().back();
    if (double* places = job_places(*g.rt().get<village>(g.rt().first<map>()->Village), idle->Lavoro)) *places -= 1;
    idle->Lavoro = "Disoccupato";
    ASSERT_TRUE(save_game(g.rt()));
    ASSERT_TRUE(build_save_list(g.rt(), good));
    good_text = *files::read_first_line(save_path(g.rt()));
    ASSERT_GT(g.rt().count<villager>(), 12);  // more than a new game holds
  }
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    test::TempFolder tmp;
    const std::string path = files::join(tmp.path(), "save");
    const std::string damaged = d.make(good);
    ASSERT_TRUE(files::write_text(path + ".bak", good_text));
    ASSERT_TRUE(files::write_text(path, damaged));
    test::TestGame g(6, in_folder(tmp.path()));
    g.step(3);  // the launch read
    EXPECT_EQ(global_of(g.rt()).LOAD, 1);
    EXPECT_EQ(files::read_first_line(path), std::optional<std::string>(good_text));
    EXPECT_EQ(files::read_first_line(path + ".damaged"), std::optional<std::string>(damaged));
  }
}

// The same damages on every real save of the fuzz corpus (a living village
// mid-shift, a gatherer away, a briefing, a squad in its dungeon): refused,
// the sound backup in its place, the damaged file set aside.
TEST(DamagedCorpusSave, EveryDamageIsRefusedAndTheBackupTakesItsPlace) {
  const fs::path dir = fs::path(HM_SOURCE_DIR) / "tests" / "fuzz" / "saves";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::optional<std::string> good_text = files::read_first_line(entry.path().string());
    ASSERT_TRUE(good_text);
    const std::optional<std::string> text = base64_decode(*good_text);
    ASSERT_TRUE(text);
    const ParseResult parsed = deserialize(*text);
    ASSERT_TRUE(parsed.ok);
    const List& good = parsed.values;
    ASSERT_GE(villager_age_at(good), 0);  // the age damage's place
    ++files;
    for (const Damage& d : kDamages) {
      SCOPED_TRACE(d.name);
      test::TempFolder tmp;
      const std::string path = files::join(tmp.path(), "save");
      const std::string damaged = d.make(good);
      ASSERT_TRUE(files::write_text(path + ".bak", *good_text));
      ASSERT_TRUE(files::write_text(path, damaged));
      test::TestGame g(6, in_folder(tmp.path()));
      g.step(3);  // the launch read
      EXPECT_EQ(global_of(g.rt()).LOAD, 1);
      EXPECT_EQ(files::read_first_line(path), good_text);
      EXPECT_EQ(files::read_first_line(path + ".damaged"), std::optional<std::string>(damaged));
    }
  }
  EXPECT_GE(files, 6);
}

// The corpus saves cut short never get past the checks: at a stride through
// every record, and at each of the last positions, where the light's record
// and the extraction points end the list.
TEST(DamagedCorpusSave, CutsAreRefused) {
  const fs::path dir = fs::path(HM_SOURCE_DIR) / "tests" / "fuzz" / "saves";
  test::TestGame g(5);
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::optional<std::string> line = files::read_first_line(entry.path().string());
    ASSERT_TRUE(line);
    const std::optional<std::string> text = base64_decode(*line);
    ASSERT_TRUE(text);
    std::string why;
    for (std::size_t cut = 0; cut < text->size(); cut += cut + 300 < text->size() ? 97 : 1) {
      ParseResult p = deserialize(std::string_view(*text).substr(0, cut));
      EXPECT_FALSE(p.ok && check_save_list(g.rt(), p.values, why)) << cut;
    }
  }
}

// A test's game never saves where the tests run, nor where another test saves.
TEST(SaveLoad, ATestGameSavesIntoAFolderOfItsOwn) {
  std::string folder;
  {
    test::TestGame a(5), b(5);
    folder = a.save_folder();
    EXPECT_NE(folder, b.save_folder());
    EXPECT_NE(fs::weakly_canonical(folder), fs::current_path());
    a.new_game();
    a.settle();
    ASSERT_TRUE(save_game(a.rt()));
    EXPECT_TRUE(files::exists(files::join(folder, "save")));
    EXPECT_FALSE(files::exists("save"));
  }
  EXPECT_FALSE(files::dir_exists(folder));
}

// A real save cut at every position never gets past the checks.
TEST(SaveLoad, EveryTruncationIsRefused) {
  test::TestGame g(5);
  g.new_game();
  g.settle();
  List good;
  ASSERT_TRUE(build_save_list(g.rt(), good));
  std::string why;
  ASSERT_TRUE(check_save_list(g.rt(), good, why)) << why;
  std::string text = serialize(good);
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    ParseResult p = deserialize(std::string_view(text).substr(0, cut));
    EXPECT_FALSE(p.ok && check_save_list(g.rt(), p.values, why)) << cut;
  }
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// The in-game menu's save and load, by taps, as a player makes them.
TEST(SaveLoad, TheInGameMenuSavesAndLoadsByTaps) {
  test::TempFolder tmp;
  const std::string& folder = tmp.path();
  test::TestGame g(5, in_folder(folder));
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  GUI* gui = rt.first<GUI>();
  gui->ShowTutorial = 0;
  const double hh = gui->hh;
  auto menu_item = [&](double c) {
    g.tap_gui(1920 - 120, 150);  // the gear
    g.step();
    g.tap_gui(960, hh / 2 + c);
    g.step();
  };
  menu_item(-600);  // "SALVA PARTITA"
  ASSERT_EQ(gui->ConfermaSalvaPartita, 1);
  g.tap_gui(960 - 400, hh / 2 + 130);  // "Si"
  g.step();
  ASSERT_TRUE(save_exists(rt));
  village* v = rt.get<village>(rt.first<map>()->Village);
  const double wheat = v->QtyRisorsaFrumentoStorage;
  v->QtyRisorsaFrumentoStorage = wheat + 500;  // unsaved progress
  menu_item(-340);  // "CARICA PARTITA"
  ASSERT_EQ(rt.first<GUI>()->ConfermaCaricaPartita, 1);
  g.tap_gui(960 - 400, hh / 2 + 130);  // "Si"
  g.step(4);
  ASSERT_EQ(rt.room(), R_Map);
  village* loaded = rt.get<village>(rt.first<map>()->Village);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->QtyRisorsaFrumentoStorage, wheat);
  EXPECT_EQ(global_of(rt).NuovaPartita, 0);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// One saved value set in a new game before it is saved, and whether the
// file's check must take it: each rule's edge on both sides.
struct ValueCase {
  const char* name;
  void (*set)(Runtime& rt);
  bool sound;
};
// Failures name the case, not its bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

village& the_village(Runtime& rt) { return *rt.get<village>(rt.first<map>()->Village); }
villager& first_villager(Runtime& rt) { return *rt.all<villager>().front(); }

const ValueCase kValues[] = {
    {"stock at minus 1e9", [](Runtime& rt) { the_village(rt).QtyRisorsaLegnoStorage = -1e9; }, false},
    {"stock at 1e300", [](Runtime& rt) { the_village(rt).QtyRisorsaLegnoStorage = 1e300; }, false},
    {"stock a step below 0", [](Runtime& rt) { the_village(rt).QtyRisorsaLegnoStorage = -0.02; }, true},
    {"stock at cap plus overshoot",
     [](Runtime& rt) {
       village& v = the_village(rt);
       v.QtyRisorsaCarneStorage = v.MaxQtyRisorsaCarneStorage + kStockOvershoot;
     },
     true},
    {"stock past cap plus overshoot",
     [](Runtime& rt) {
       village& v = the_village(rt);
       v.QtyRisorsaCarneStorage = v.MaxQtyRisorsaCarneStorage + kStockOvershoot + 0.5;
     },
     false},
    {"wheat of many dismissals", [](Runtime& rt) { the_village(rt).QtyRisorsaFrumentoStorage = 1e6; }, true},
    {"wheat at the open end", [](Runtime& rt) { the_village(rt).QtyRisorsaFrumentoStorage = save::kOpenEnded; }, true},
    {"wheat past the open end",
     [](Runtime& rt) { the_village(rt).QtyRisorsaFrumentoStorage = save::kOpenEnded * 1.01; }, false},
    {"darkness 1", [](Runtime& rt) { rt.first<BRINDLE_LIGHT_SYSTEM>()->Darkness = 1; }, true},
    {"darkness 1e9", [](Runtime& rt) { rt.first<BRINDLE_LIGHT_SYSTEM>()->Darkness = 1e9; }, false},
    {"darkness below 0", [](Runtime& rt) { rt.first<BRINDLE_LIGHT_SYSTEM>()->Darkness = -0.001; }, false},
    {"day 16", [](Runtime& rt) { rt.first<Lilith>()->Giorno = 16; }, true},
    {"day minus 5", [](Runtime& rt) { rt.first<Lilith>()->Giorno = -5; }, false},
    {"day 17", [](Runtime& rt) { rt.first<Lilith>()->Giorno = 17; }, false},
    {"hour 24", [](Runtime& rt) { rt.first<Lilith>()->Ora = 24; }, false},
    {"year 1e18", [](Runtime& rt) { rt.first<Lilith>()->Anno = 1e18; }, false},
    {"a season garbled", [](Runtime& rt) { rt.first<Lilith>()->Stagione = "Invernp"; }, false},
    {"a villager far off the room",
     [](Runtime& rt) {
       first_villager(rt).x = 1e12;
       first_villager(rt).y = -1e12;
     },
     false},
    {"a villager at the margin's edge", [](Runtime& rt) { first_villager(rt).x = -1024; }, true},
    {"a job garbled", [](Runtime& rt) { first_villager(rt).Lavoro = "ErOe"; }, false},
    {"a hero", [](Runtime& rt) { first_villager(rt).Lavoro = "Eroe"; }, true},
    {"a sex garbled", [](Runtime& rt) { first_villager(rt).Sesso = "Maschi"; }, false},
    {"a name garbled", [](Runtime& rt) { first_villager(rt).Nome = "Gi\x01lia"; }, false},
    {"the empty pool's stand-in name", [](Runtime& rt) { first_villager(rt).Nome = "Forestiero"; }, true},
    {"a relation naming nobody known", [](Runtime& rt) { first_villager(rt).Partner = "Zorglub"; }, false},
    {"a passion that is no job", [](Runtime& rt) { first_villager(rt).Passione = "Pirata"; }, false},
    {"hero slot 3", [](Runtime& rt) { first_villager(rt).NEroe = 3; }, true},
    {"hero slot 4", [](Runtime& rt) { first_villager(rt).NEroe = 4; }, false},
    {"squad index 7", [](Runtime& rt) { first_villager(rt).NSoldato = 7; }, true},
    {"squad index 8", [](Runtime& rt) { first_villager(rt).NSoldato = 8; }, false},
    {"a squad of 9", [](Runtime& rt) { first_villager(rt).NSoldati = 9; }, false},
    {"a flag at 2", [](Runtime& rt) { first_villager(rt).Sleep = 2; }, false},
    {"a beast garbled", [](Runtime& rt) { first_villager(rt).Bestia = "Rino"; }, false},
    {"places at their cap",
     [](Runtime& rt) {
       village& v = the_village(rt);
       v.CasaFabbroPosti = v.CasaFabbroPostiMax;
     },
     true},
    {"places past their cap",
     [](Runtime& rt) {
       village& v = the_village(rt);
       v.CasaFabbroPosti = v.CasaFabbroPostiMax + 1;
     },
     false},
    {"a house name garbled in the queue", [](Runtime& rt) { the_village(rt).List_CaseName.add("Costrutore Carri"); }, false},
    {"a house kind being built garbled", [](Runtime& rt) { the_village(rt).CasaName = "Fabro"; }, false},
    {"a locked house garbled",
     [](Runtime& rt) { global_of(rt).List_AppLavori.set(0, "Panetiere"); },
     false},
    {"a shift hour of 30", [](Runtime& rt) { the_village(rt).CasaFabbroOraInizio = 30; }, false},
};

class SaveValue : public ::testing::TestWithParam<ValueCase> {};

std::string value_case_name(const ::testing::TestParamInfo<ValueCase>& info) {
  std::string n;
  for (const char* c = info.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
}

TEST_P(SaveValue, IsTakenOnlyWithinWhatTheGameWrites) {
  test::TestGame g(5);
  g.new_game();
  g.settle();
  GetParam().set(g.rt());
  List list;
  ASSERT_TRUE(build_save_list(g.rt(), list));
  std::string why;
  auto checked = check_save_list(g.rt(), list, why);
  EXPECT_EQ(checked.has_value(), GetParam().sound) << why;
}

INSTANTIATE_TEST_SUITE_P(Edges, SaveValue, ::testing::ValuesIn(kValues), value_case_name);

// Every saved field of every record has its value rule, and every rule names
// a saved field: a field added to a table without a rule is caught here, not
// by a player's refused save.
class SavedNames : public FieldVisitor {
 public:
  std::vector<std::string> names;
  void field(std::string_view n, double&, unsigned f) override { add(n, f); }
  void field(std::string_view n, Value&, unsigned f) override { add(n, f); }
  void field(std::string_view n, List&, unsigned f) override { add(n, f); }

 private:
  void add(std::string_view n, unsigned f) {
    if (f & kSaved) names.emplace_back(n);
  }
};

TEST(SaveValues, EverySavedFieldHasItsRule) {
  test::TestGame g(5);
  Runtime& rt = g.rt();
  Global gl;
  map m(rt);
  village v(rt);
  villager p(rt);
  dungeon d(rt);
  enemy e(rt);
  forziere f(rt);
  risorsa r(rt);
  Lilith l(rt);
  BRINDLE_LIGHT_SYSTEM light(rt);
  std::vector<std::pair<std::string, save::Table>> tables = {
      {"header", save::header_table(gl, m)}, {"village", save::table_of(v)},  {"villager", save::table_of(p)},
      {"dungeon", save::table_of(d)},        {"enemy", save::table_of(e)},    {"forziere", save::table_of(f)},
      {"risorsa", save::table_of(r)},        {"Lilith", save::table_of(l)},   {"BRINDLE_LIGHT_SYSTEM", save::table_of(light)},
  };
  std::size_t kinds = 0;
  const std::string_view* names = save::rule_kinds(kinds);
  EXPECT_EQ(kinds, tables.size());
  for (auto& [kind, table] : tables) {
    SavedNames saved;
    table(saved);
    for (const std::string& n : saved.names) EXPECT_NE(save::rule_for(kind, n), nullptr) << kind << "." << n;
    bool listed = false;
    for (std::size_t k = 0; k < kinds; ++k) listed |= names[k] == kind;
    EXPECT_TRUE(listed) << kind;
  }
  // No rule for a name the tables do not save (a rule left behind by a
  // renamed field would let the renamed one go unchecked).
  EXPECT_EQ(save::rule_for("villager", "PadreId"), nullptr);
  EXPECT_EQ(save::rule_for("village", "MaxQtyRisorsaLegnoStorage"), nullptr);
}

// A chest's lump sum goes past the cap, and stops at the bound a check holds.
TEST(SaveValues, LumpSumsStopAtTheOvershootBound) {
  double stock = 795;
  add_lump(stock, 800, 20);
  EXPECT_EQ(stock, 815);
  stock = 800 + kStockOvershoot - 5;
  add_lump(stock, 800, 20);
  EXPECT_EQ(stock, 800 + kStockOvershoot);
  add_lump(stock, 800, 20);
  EXPECT_EQ(stock, 800 + kStockOvershoot);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// The fuzz targets' real saves, kept in the repository: files the game
// writes, so each must pass every check. With HM_WRITE_FUZZ_SAVES set the
// games below write them again (after a change of the save's form).
struct FuzzSave {
  const char* file;
  void (*play)(test::TestGame& g);
};
// The soak's village with its expeditions, played until a villager is at
// the stage `now` names; false when two game years did not bring it.
bool play_soak_until(test::TestGame& g, const std::function<bool(Runtime&, const villager&)>& now) {
  test::Soak soak(g, 11);
  soak.wheat_per_day = 60;
  soak.send_expedition = test::play_expeditions;
  soak.start();
  Runtime& rt = g.rt();
  auto there = [&](int) {
    bool found = false;
    rt.each<villager>([&](villager& v) { found |= now(rt, v); });
    return found;
  };
  for (int d = 0; d < 2 * test::kDaysPerYear; ++d)
    if (soak.run_day_watching(there)) return true;
  return false;
}

const FuzzSave kFuzzSaves[] = {
    {"new_game.save",
     [](test::TestGame& g) {
       g.new_game();
       g.settle();
     }},
    {"rich_game.save", [](test::TestGame& g) { play_a_while(g); }},
    // A staffed village of the soak in the second day's shift, its workers
    // at their slots.
    {"mid_shift.save",
     [](test::TestGame& g) {
       test::Soak soak(g, 11);
       soak.wheat_per_day = 60;
       soak.start();
       soak.run_day();
       soak.staff();
       Runtime& rt = g.rt();
       for (int i = 0; i < test::kFramesPerDayAtX8 && rt.first<Lilith>()->Ora != 11; ++i) g.step();
       int working = 0;
       rt.each<villager>([&](villager& v) { working += v.job() && v.FreeTime == 0 && v.Sleep == 0; });
       EXPECT_GE(working, 3);
     }},
    // A gatherer away at his extraction point with a load under way.
    {"mid_trip.save",
     [](test::TestGame& g) {
       EXPECT_TRUE(play_soak_until(g, [](Runtime&, const villager& v) {
         return (v.Lavoro == "Boscaiolo" || v.Lavoro == "Minatore") && v.InsideVillage == 0 && v.Working == 1 &&
                v.Risorse > 0;
       }));
     }},
    // A hero and his two soldiers at the barracks, talking the trip over.
    {"mid_briefing.save",
     [](test::TestGame& g) {
       EXPECT_TRUE(play_soak_until(g, [](Runtime&, const villager& v) {
         return v.is_hero() && v.TargetDungeon == 1 && v.InsideVillage == 1 && v.NAppSoldati >= 2;
       }));
     }},
    // The squad inside its site, its interior built, monsters about.
    {"mid_expedition.save",
     [](test::TestGame& g) {
       EXPECT_TRUE(play_soak_until(g, [](Runtime& rt, const villager& v) {
         const dungeon* d = rt.get<dungeon>(v.TargetWork);
         if (!v.is_hero() || v.InsideDungeon != 1 || !d || d->DungeonCreato != 1) return false;
         long squad = 0, monsters = 0;
         rt.each<villager>([&](villager& s) { squad += s.EroeID == v.id && s.InsideDungeon == 1; });
         rt.each<enemy>([&](enemy& e) { monsters += e.DungeonID == d->id; });
         return squad >= 2 && monsters >= 1;
       }));
     }},
};

TEST(SaveCorpus, TheFuzzSeedsAreSavesThatPassTheChecks) {
  const fs::path dir = fs::path(HM_SOURCE_DIR) / "tests" / "fuzz" / "saves";
  if (std::getenv("HM_WRITE_FUZZ_SAVES")) {
    for (const FuzzSave& s : kFuzzSaves) {
      test::TempFolder tmp_folder;
  std::string folder = tmp_folder.path();
      test::TestGame g(11, in_folder(folder));
      s.play(g);
      if (std::string(s.file) == "rich_game.save") {
        // What the seed is for: monster and chest records to load.
        EXPECT_GE(g.rt().count<enemy>(), 2);
        EXPECT_GE(g.rt().count<forziere>(), 1);
        EXPECT_GE(g.rt().count<risorsa>(), 1);
      }
      ASSERT_TRUE(save_game(g.rt()));
      ASSERT_TRUE(files::write_text((dir / s.file).string(), *files::read_first_line(save_path(g.rt()))));
    }
  }
  test::TestGame g(5);
  for (const FuzzSave& s : kFuzzSaves) {
    std::string why;
    EXPECT_TRUE(read_save_file(g.rt(), (dir / s.file).string(), why)) << s.file << ": " << why;
  }
}

}  // namespace
}  // namespace hm
