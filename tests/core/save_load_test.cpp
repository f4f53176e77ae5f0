#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <cctype>
#include <string>

#include "core/global.h"
#include "core/light.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "core/save_file.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "platform/dump.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "tests/support/case_name.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/enemy.h"
#include "world/forziere.h"
#include "world/risorsa.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

Settings in_folder(const std::string& folder) {
  Settings s;
  s.set("save_folder", folder);
  return s;
}

// Every saved field of every object, kind by kind in creation order, with the
// regenerated layers: what a load must give back.
class SavedState : public FieldVisitor {
 public:
  std::map<std::string, std::vector<std::string>> by_kind;
  std::string* current = nullptr;
  void field(std::string_view n, double& v, unsigned f) override {
    if (f & kSaved) *current += std::string(n) + "=" + json_number(v) + " ";
  }
  void field(std::string_view n, Value& v, unsigned f) override {
    if (f & kSaved) *current += std::string(n) + "=" + v.debug() + " ";
  }
  void field(std::string_view n, List& v, unsigned f) override {
    if (!(f & kSaved)) return;
    *current += std::string(n) + "=[";
    for (auto& x : v.items()) *current += x.debug() + ",";
    *current += "] ";
  }
};

std::map<std::string, std::vector<std::string>> saved_state(Runtime& rt) {
  SavedState s;
  for (Instance* i : rt.all<Instance>()) {
    std::string line;
    s.current = &line;
    i->fields(s);
    if (!line.empty()) s.by_kind[i->kind()].push_back(line);
  }
  Lilith* l = rt.first<Lilith>();
  s.by_kind["clock"].push_back(json_number(l->Giorno) + " " + json_number(l->Ora) + " " +
                                json_number(l->Minuti) + " " + l->Stagione.debug() + " " + json_number(l->Anno));
  for (const auto& layer : rt.tiles().all())
    s.by_kind["layers"].push_back(layer->name() + "=" + hash_hex(layer->hash()));
  Global& g = global_of(rt);
  s.by_kind["globals"].push_back(g.Lingua.debug() + " " + json_number(g.NVillager) + " " + json_number(g.NRisorse));
  return s.by_kind;
}

// Plays a new game for a while, changing what a save must carry.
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
  std::vector<villager*> people = rt.all<villager>();
  people[0]->Partner = people[1]->Nome;
  people[1]->Partner = people[0]->Nome;
  people[2]->Soldi = 0.1 + 0.2;  // a fraction that must come back bit for bit
  rt.first<BRINDLE_LIGHT_SYSTEM>()->Darkness = 0.44;
  // A hero inside the second dungeon, so that it is built and its monsters
  // and chests stand there when the game is saved.
  std::vector<dungeon*> sites = rt.all<dungeon>();
  ASSERT_GE(sites.size(), 2u);
  dungeon& d = *sites[1];
  villager* h = people[3];
  h->x = d.x + 8;
  h->y = d.y + 12;
  h->Lavoro = "Eroe";
  h->InsideDungeon = 1;
  h->InsideVillage = 0;
  h->TargetDungeon = 1;
  h->TargetWork = d.id;
  global_of(rt).Eroe1 = h->id;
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
  forziere* chest = rt.create<forziere>(d.x + 50, d.y + 20);
  chest->Dungeon = d.id;
  d.NForzieri += 1;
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

TEST(SaveLoad, AFailedWriteKeepsThePreviousSave) {
  test::TempFolder tmp;
  const std::string& folder = tmp.path();
  test::TestGame g(5, in_folder(folder));
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  ASSERT_TRUE(save_game(rt));
  std::string path = save_path(rt);
  auto good = files::read_first_line(path);
  // The temporary file cannot be made: a folder stands in its way.
  fs::create_directories(path + ".tmp");
  EXPECT_FALSE(save_game(rt));
  EXPECT_EQ(files::read_first_line(path), good);
}

// The damaged files a player could meet, each loaded from the start room.
struct Damage {
  const char* name;
  std::string (*make)(const List& good);
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

std::string encode(const List& l) { return base64_encode(serialize(l)); }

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
       // The first villager's record: x, y, Nome, NIdentificativo, Eta, ... Lavoro.
       long lavoro = c.find(Value("Disoccupato"));
       c.set(lavoro - 5, "vecchio");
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
