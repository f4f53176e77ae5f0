/*
 * Checks the villager's field table, the values that creation and the makers give him, and what
 * his removal undoes in the rest of the world. Relations are kept twice, as saved names and as
 * unsaved ids: the first working frame looks the names up to fill the ids, and a removal has to
 * clear both sides. Field visitors read the objects by name, which lets a test cover the whole
 * table or search the world for one id. make_lilith runs before villagers are created where
 * colours or name pools matter, since it fills the tables they are drawn from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/references.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_heroes.h"
#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

using test::VillagerWorldFixture;

// Takes a snapshot of an object's fields by letting fields() call the overload for each type.
// Values are copied, so later changes to the object do not show. A List is noted by name with an
// empty value.
struct Collect : FieldVisitor {
  // Kept apart from the map because the map sorts by name, while the save order is the order of
  // the visits.
  std::vector<std::string> saved;
  std::map<std::string, Value> values;
  void field(std::string_view n, double& v, unsigned f) override { put(n, Value(v), f); }
  void field(std::string_view n, Value& v, unsigned f) override { put(n, v, f); }
  void field(std::string_view n, List&, unsigned f) override { put(n, Value(), f); }
  // A name met twice fails the test at once; the later value then replaces the earlier one.
  void put(std::string_view n, Value v, unsigned f) {
    EXPECT_EQ(values.count(std::string(n)), 0u) << n << " listed twice";
    values[std::string(n)] = std::move(v);
    if (f & kSaved) saved.emplace_back(n);
  }
};

class VillagerRecord : public VillagerWorldFixture {
 protected:
  Collect table(villager* v) {
    Collect c;
    v->fields(c);
    return c;
  }
};

// The vectors are compared whole, so adding, dropping or moving a saved field fails here. Ids such
// as PadreId and PartnerId are not in the record; they are found again from the saved names.
TEST_F(VillagerRecord, SavedFieldsFollowTheSaveRecordOrder) {
  // 91 values: the position, then the record's fields in this order.
  const std::vector<std::string> record = {
      "x", "y", "Nome", "NIdentificativo", "Eta", "Sesso", "Felicita", "Passione", "Disprezzo", "Lavoro",
      "Soldi", "Padre", "Madre", "Figlio1", "Figlio2", "Figlio3", "Partner", "Amico", "NHead",
      "NHeadPred", "BodyColor", "SkinColor", "HeadColor", "NSoldati", "NSoldato", "NAppSoldati",
      "NEroe", "Arma", "HpArma", "Armatura", "HpArmatura", "EscapeDungeon", "EscapingDungeon",
      "DungeonX", "DungeonY", "Briefing", "Uovo", "NImageUovo", "Prisoner", "Bottino", "Attack",
      "Defense", "Cavalca", "Cavalcando", "Bestia", "BestiaSpr", "BestiaX", "BestiaY", "Hp",
      "MaxHp", "HpBestia", "MaxHpBestia", "NewLavoro", "RisorseTipo", "Risorse", "InsideVillage",
      "InsideDungeon", "TargetDungeon", "ReturnHome", "Working", "Action", "Storage",
      "CasaRiparare", "PathEnd", "StartPath", "StartPathHome", "StartPathWork", "StartPathSleep",
      "FreeTime", "Produzione", "CountProduzione", "Nave", "HpNave", "Carro", "HpCarro",
      "PathAvviato", "PathInterrotto", "Score", "BestFriend", "BestFriendDay", "BestPartner",
      "BestPartnerDay", "AmicoMeeting", "GenitoreMeeting", "Sleep", "Morte", "MorteControllo",
      "Partorisci", "SoldatiSmettiLavoro", "SoldatiGiorniFerie", "SoldatiNeedToWork"};
  EXPECT_EQ(table(make_villager("Disoccupato")).saved, record);
}

TEST_F(VillagerRecord, CreationGivesEveryDefault) {
  make_lilith(0, 0);  // the colour tables
  // Created directly, since the makers and the fixture's helper set fields of their own on top of
  // these defaults.
  villager* v = rt.create<villager>(100, 200);
  Collect c = table(v);
  // The table lists different kinds of empty that must not be mixed up: Nome starts as none, Uovo
  // as 0 and NuvolettaText as empty text.
  const Value none(NONE);
  const std::map<std::string, Value> expected = {
      {"Nome", none}, {"NIdentificativo", 0}, {"Eta", 20}, {"Sesso", none}, {"Felicita", 100},
      {"Passione", none}, {"Disprezzo", none}, {"Lavoro", none}, {"NewLavoro", none},
      {"Soldi", 0}, {"Padre", none}, {"Madre", none}, {"Figlio1", none}, {"Figlio2", none},
      {"Figlio3", none}, {"Partner", none}, {"Amico", none}, {"PadreId", none},
      {"MadreId", none}, {"FiglioId", none}, {"PartnerId", none}, {"AmicoId", none},
      {"SetVar", 0}, {"Morte", 50}, {"MorteControllo", 0}, {"Partorisci", 0}, {"IsNewDay", 0},
      {"IsNewDayControl", 0}, {"Hp", 10}, {"MaxHp", 10}, {"ModFelicita", 1},
      {"BestFriend", 0}, {"BestFriendDay", 0}, {"BestPartner", 0}, {"BestPartnerDay", 0},
      {"IDBestFriend", none}, {"IDBestPartner", none}, {"AmicoMeeting", 0},
      {"GenitoreMeeting", 0}, {"AmmiraPassione", 0}, {"Compra", 0}, {"SceltaCompra", 0},
      {"Sleep", 0}, {"FreeTime", 0}, {"StartPathSleep", 0}, {"Working", 0},
      {"StartPathWork", 1}, {"Action", 0}, {"OraFineLavoro", 18}, {"TargetHomeX", none},
      {"TargetHomeY", none}, {"TargetWorkX", none}, {"TargetWorkY", none}, {"PostoLavoro", 0},
      {"PostoCase", 0}, {"CasaRiparare", 0}, {"SistemaPosLavoro", 0}, {"Produzione", 0},
      {"CountProduzione", 0}, {"AtkWork", 0.005}, {"VarEstrazione", 0.0005}, {"Ora", 732},
      {"NuvolettaText", ""}, {"RisorseTipo", "Legno"}, {"Risorse", 0}, {"Storage", 0},
      {"ReturnHome", 0}, {"StartPathHome", 0}, {"PathAvviato", 0}, {"PathInterrotto", 0},
      {"Nave", 0}, {"HpNave", 10}, {"Carro", 0}, {"HpCarro", 20}, {"RisorseNeed", 3},
      {"TargetWork", none}, {"TargetStorageX", 0}, {"TargetStorageY", 0}, {"Tile", none},
      {"TileRiver", none}, {"c", 0}, {"NEroe", 0}, {"NSoldati", 0}, {"NSoldato", 0},
      {"NAppSoldati", 0}, {"Briefing", 0}, {"TargetDungeon", 0}, {"DungeonX", none},
      {"DungeonY", none}, {"EscapeDungeon", 0}, {"EscapingDungeon", 0}, {"Prisoner", 0},
      {"Bottino", 0}, {"Arma", 0}, {"HpArma", 20}, {"Armatura", 0}, {"HpArmatura", 20},
      {"Attack", 0}, {"SoldatiSmettiLavoro", 0}, {"SoldatiGiorniFerie", 2},
      {"SoldatiNeedToWork", 2}, {"EroeID", none}, {"SetEroeId", 0}, {"Dungeon", none},
      {"BottinoRicevuto", 0}, {"Atk", 0.3}, {"AtkOld", 0.3}, {"AtkVar", 0}, {"Mana", 0},
      {"Enemy", none}, {"Enemy1", none}, {"Enemy2", none}, {"d1", 10000}, {"d2", 10000},
      {"XX", none}, {"YY", none}, {"oldXX", none}, {"oldYY", none}, {"dir", none},
      {"SetDir", 0}, {"Light", 0}, {"Bestia", none}, {"BestiaSpr", none}, {"BestiaX", none},
      {"BestiaY", none}, {"HpBestia", 20}, {"MaxHpBestia", 20}, {"Cavalca", 0},
      {"Cavalcando", 0}, {"Uovo", 0}, {"NImageUovo", 0}, {"SetVarBestia", 0}, {"UovoOffY", 0},
      {"InsideVillage", 0}, {"InsideDungeon", 0}, {"StartPath", 0}, {"PathSpeed", 0},
      {"RandomTargetX", 0}, {"RandomTargetY", 0}, {"StandardVelocity", 1.25}, {"Velocity", 1},
      {"NHead", none}, {"Animation", "Idle"}, {"animIndex", 0}, {"animIndexRelative", 0},
      {"animIndexLength", 4}, {"animIndexSpeed", 0.2}, {"animIndexStand", 0},
      {"animIndexWalk", 4}, {"animIndexWork", 8}, {"NAnim", 0}, {"animLength", 0},
      {"animSpeed", 0}, {"ScaleX", 0.9}, {"ScaleY", 0.9}, {"Mirror", 1}, {"OldMirror", 1},
      {"Xoff", 0}, {"Yoff", 0}, {"Body", 3}, {"Head", 1}, {"Skin", 2}, {"SkinAnim", 0},
      {"SkinAnimPred", 0}, {"InCamera", 0}, {"CountCam", 0}, {"Score", 0}, {"PathEnd", 0},
      {"Defense", 0}, {"Village", Value(vil->id)}};
  for (const auto& [name, value] : expected) {
    // Asserted before the lookup, because at() throws on a name the table does not have.
    ASSERT_EQ(c.values.count(name), 1u) << name;
    EXPECT_TRUE(c.values.at(name) == value) << name << ": " << c.values.at(name).debug();
  }

  // Drawn at creation: colours from their tables, the personal hours.
  auto in = [](double v, std::initializer_list<double> set) {
    for (double s : set)
      if (s == v) return true;
    return false;
  };
  // Creation copies one of these globals, so an exact comparison of doubles is right here.
  EXPECT_TRUE(in(v->BodyColor, {g.BodyColorVerde, g.BodyColorBlu, g.BodyColorGiallo,
                                g.BodyColorRosso, g.BodyColorViola, g.BodyColorOro,
                                g.BodyColorMarrone, g.BodyColorGrigio, g.BodyColorVerdeAcqua,
                                g.BodyColorRosa}));
  EXPECT_TRUE(in(v->HeadColor, {g.HeadColorBiondo, g.HeadColorCastano, g.HeadColorMoro,
                                g.HeadColorRosso, g.HeadColorPlatino, g.HeadColorVerde,
                                g.HeadColorBlu, g.HeadColorViola}));
  EXPECT_TRUE(in(v->SkinColor, {g.SkinColorRosa, g.SkinColorViola, g.SkinColorMarroncino,
                                g.SkinColorMarrone, g.SkinColorVerdeAcqua, g.SkinColorVerde,
                                g.SkinColorBlu, g.SkinColorAzzurro, g.SkinColorGiallo,
                                g.SkinColorArancio, g.SkinColorRosso, g.SkinColorGrigio}));
  EXPECT_TRUE(in(v->OraInizioLavoro, {7, 8, 9}));
  EXPECT_TRUE(in(v->OraDormire, {20, 21, 22}));
  EXPECT_TRUE(in(v->Distanza, {3, 4, 5, 6, 7, 8}));
}

// Every draw of creation and of the makers covers its whole range, both
// ends included, and nothing outside it.
TEST_F(VillagerRecord, TheDrawsOfCreationAndTheMakersSpanTheirRanges) {
  make_lilith(0, 0);
  // draw makes one new villager and returns the drawn number; want is the full set of results, so
  // both a missing and an extra value fail.
  struct Case {
    const char* what;
    std::function<double()> draw;
    std::set<double> want;
  };
  const Case cases[] = {
      {"start hour", [&] { return rt.create<villager>(0, 0)->OraInizioLavoro; }, {7, 8, 9}},
      {"bedtime", [&] { return rt.create<villager>(0, 0)->OraDormire; }, {20, 21, 22}},
      {"wander step", [&] { return rt.create<villager>(0, 0)->Distanza; }, {3, 4, 5, 6, 7, 8}},
      {"a hire's age", [&] { return make_hired_villager(rt, kGateX, kGateY - 16)->Eta; },
       {22, 23, 24, 25, 26, 27, 28, 29, 30}},
      {"a prisoner's age", [&] { return make_prisoner(rt, 0, 0, NONE, NONE)->Eta; },
       {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}},
  };
  for (const Case& c : cases) {
    std::set<double> got;
    // With even draws, the chance of missing one of the eleven prisoner ages in 300 tries is about
    // 11 * (10/11)^300, far below one in a billion. Fewer rounds would make the test fail now and
    // then.
    for (int i = 0; i < 300; ++i) got.insert(c.draw());
    EXPECT_EQ(got, c.want) << c.what;
    // Clears away the 300 villagers before the next case begins.
    clear_world();
  }

  // A new game's ten, game after game: 22 to 45.
  std::set<double> ages, want;
  for (double a = 22; a <= 45; ++a) want.insert(a);
  // Forty games of ten villagers give 400 ages for 24 possible values. With even draws, one would
  // be missing about once in a million runs.
  for (int game_no = 0; game_no < 40; ++game_no) {
    clear_world();
    // The first argument of 1 starts a new game with its villagers; the 0 used elsewhere leaves
    // the world without them.
    make_lilith(1, 0);
    for (villager* v : villagers()) ages.insert(v->Eta);
  }
  EXPECT_EQ(ages, want) << "a starting villager's age";
}

TEST_F(VillagerRecord, CreationCountsTheVillagerUnlessLoading) {
  rt.create<villager>(0, 0);
  EXPECT_EQ(g.NVillager, 1);
  // While this is set a new villager does not raise the count, so it stays at 1 although two were
  // created. It is put back right after, so that nothing later runs as if a load were going on.
  g.LOAD = 1;
  rt.create<villager>(0, 0);
  g.LOAD = 0;
  EXPECT_EQ(g.NVillager, 1);
}

// ------------------------------------------------------------ makers

class VillagerMakers : public VillagerWorldFixture {
 protected:
  void SetUp() override { make_lilith(0, 0); }
  // Heads 20 to 23 fit both sexes; 12 to 15 are for men and 16 to 19 for women.
  static bool male_head(double h) { return (h >= 12 && h <= 15) || (h >= 20 && h <= 23); }
  static bool female_head(double h) { return h >= 16 && h <= 23; }
};

TEST_F(VillagerMakers, AHiredVillagerIsAGrownUpNewcomer) {
  // Sex, name and age are drawn, so one hire would show too little. The count must also rise by
  // exactly one each time.
  for (int i = 0; i < 20; ++i) {
    villager* v = make_hired_villager(rt, kGateX, kGateY - 16);
    EXPECT_EQ(g.NVillager, i + 1);
    EXPECT_TRUE(v->Nome.is_text());
    EXPECT_EQ(v->InsideVillage, 1);
    EXPECT_EQ(v->NIdentificativo, 0);
    EXPECT_GE(v->Eta, 22);
    EXPECT_LE(v->Eta, 30);
    EXPECT_EQ(v->Felicita, 80);
    EXPECT_EQ(v->Lavoro, "Disoccupato");
    EXPECT_EQ(v->Soldi, 5);
    EXPECT_EQ(v->Partner, "");
    EXPECT_FALSE(v->Passione == v->Disprezzo);
    EXPECT_EQ(v->Head, 1);
    EXPECT_EQ(v->Body, 3);
    EXPECT_TRUE(v->Sesso == "Maschio" ? male_head(v->NHead) : female_head(v->NHead));
    EXPECT_EQ(v->NHeadPred, v->NHead);
  }
  // Each hire takes one entry out of a pool. How the twenty split between the two depends on the
  // drawn sexes, so only the sum is fixed: 398 - 20 = 378.
  EXPECT_EQ(g.List_Nomi_Maschili.size() + g.List_Nomi_Femminili.size(), 398u - 20u);
}

TEST_F(VillagerMakers, ABirthTiesTheChildToBothParents) {
  villager* father = make_villager("Contadino");
  father->Nome = "Bruno";
  father->Sesso = "Maschio";
  villager* mother = make_villager("Fabbro");
  mother->Nome = "Ada";
  mother->Sesso = "Femmina";
  mother->Partner = "Bruno";
  // make_child is given the mother alone, so the father has to be reached through her partner
  // fields.
  mother->PartnerId = father->id;
  mother->Partorisci = 1;
  mother->x = 300;
  mother->y = 310;

  villager* child = make_child(*mother);
  EXPECT_EQ(child->x, 300);
  EXPECT_EQ(child->y, 310);
  // The child's own creation has already raised the count, and the new total becomes its number. A
  // hired villager gets 0 instead.
  EXPECT_EQ(child->NIdentificativo, g.NVillager);
  EXPECT_EQ(child->Eta, 1);
  EXPECT_EQ(child->Felicita, 100);
  EXPECT_EQ(child->Soldi, 0);
  EXPECT_EQ(child->Lavoro, "Disoccupato");
  EXPECT_EQ(child->Padre, "Bruno");
  EXPECT_EQ(child->Madre, "Ada");
  // A child uses head and body 4 and 5, where a grown-up has 1 and 3.
  EXPECT_EQ(child->Head, 4);
  EXPECT_EQ(child->Body, 5);
  EXPECT_EQ(mother->Figlio1, child->Nome);
  EXPECT_EQ(mother->FiglioId, child->id);
  EXPECT_EQ(father->Figlio1, child->Nome);
  EXPECT_EQ(father->FiglioId, child->id);
  // The birth uses up the mother's flag.
  EXPECT_EQ(mother->Partorisci, 0);

  // Its first frame turns the parents' names into references.
  child->first_frame_setup();
  EXPECT_EQ(child->PadreId, father->id);
  EXPECT_EQ(child->MadreId, mother->id);
}

TEST_F(VillagerMakers, APrisonerWaitsForItsDungeonsHero) {
  villager* hero = make_villager("Eroe");
  // The prisoner is given the hero's id alone; his NEroe of 2 comes from finding that id in this
  // slot.
  g.Eroe2 = hero->id;
  villager* p = make_prisoner(rt, 50, 60, 123456, hero->id);
  EXPECT_EQ(g.NVillager, 2);
  EXPECT_EQ(p->Prisoner, 1);
  EXPECT_EQ(p->InsideDungeon, 1);
  EXPECT_EQ(p->InsideVillage, 0);
  EXPECT_EQ(p->Dungeon, 123456);
  EXPECT_EQ(p->EroeID, hero->id);
  EXPECT_EQ(p->NEroe, 2);
  EXPECT_EQ(p->Nome, "Prigioniero");
  EXPECT_GE(p->Eta, 25);
  EXPECT_LE(p->Eta, 35);
  EXPECT_EQ(p->Felicita, 10);
  EXPECT_EQ(p->Passione, "");
  EXPECT_EQ(p->Lavoro, "Prigioniero");

  // Until he is named, every frame keeps the prisoner's values.
  p->Felicita = 60;
  p->Lavoro = "Disoccupato";
  p->first_frame_setup();
  EXPECT_EQ(p->Felicita, 10);
  EXPECT_EQ(p->Lavoro, "Prigioniero");
  // A finished setup leaves 1 here. At 0 the setup runs again in the next frame, which is how the
  // prisoner's values are put back each time.
  EXPECT_EQ(p->SetVar, 0);
}

// ------------------------------------------------------------ first frame

class VillagerFirstFrame : public VillagerWorldFixture {
 protected:
  void SetUp() override { make_lilith(0, 0); }
};

TEST_F(VillagerFirstFrame, NamesBecomeReferencesAndTheOwnNameLeavesThePool) {
  villager* a = make_villager("Contadino");
  a->Nome = "Maria";
  a->Sesso = "Femmina";
  a->Partner = "Piero";
  a->Amico = "Clara";
  a->Figlio1 = "";
  villager* first_piero = make_villager("Fabbro");
  first_piero->Nome = "Piero";
  villager* last_piero = make_villager("Muratore");
  // Two villagers share the name on purpose, so the test can tell which match a lookup keeps.
  last_piero->Nome = "Piero";
  // Taken after the villagers are made, so the difference below comes from the frame alone.
  const std::size_t female = g.List_Nomi_Femminili.size();

  game.step();  // every villager's first working frame
  EXPECT_EQ(a->SetVar, 1);
  EXPECT_EQ(a->PartnerId, last_piero->id);  // the last match wins
  EXPECT_EQ(a->AmicoId, NONE);              // nobody is called Clara
  // Figlio1 is empty text, and an empty name refers to nobody.
  EXPECT_EQ(a->FiglioId, NONE);
  // "Maria" stands twice in the pool: while she lives, neither entry can be drawn.
  EXPECT_EQ(g.List_Nomi_Femminili.size(), female - 2);
  // find answers with a negative index when the text is not in the list.
  EXPECT_LT(g.List_Nomi_Femminili.find("Maria"), 0);
  EXPECT_TRUE(a->NHead >= 16 && a->NHead <= 23);
}

TEST_F(VillagerFirstFrame, NothingHappensWhileALoadIsPending) {
  villager* v = make_villager("Contadino");
  v->Nome = "Marco";
  // Health 0 removes a villager in a working frame, so his survival below shows that the frame was
  // skipped whole and not just its setup.
  v->Hp = 0;
  rt.first<Lilith>()->Load = 1;
  v->on_frame();
  EXPECT_EQ(v->SetVar, 0);
  EXPECT_TRUE(v->alive());
  rt.first<Lilith>()->Load = 0;
  v->on_frame();
  EXPECT_FALSE(v->alive());  // health 0: removed in its next frame
}

// ------------------------------------------------------------ destruction

class VillagerRemoval : public VillagerWorldFixture {
 protected:
  void SetUp() override { make_lilith(0, 0); }

  // "kind field" of every reference field, of any object or the globals, that holds `id`.
  std::set<std::string> held_by(double id) {
    struct Holders : FieldVisitor {
      double id;
      std::string kind;
      std::set<std::string> out;
      void field(std::string_view n, double& v, unsigned) override { note(n, v); }
      void field(std::string_view n, Value& v, unsigned) override {
        // A Value may hold text, so its number is read only after this test.
        if (v.is_number()) note(n, v.num());
      }
      void field(std::string_view, List&, unsigned) override {}
      void note(std::string_view n, double v) {
        // The number alone is not enough: a count or a coordinate could equal the id by chance, so
        // the field must also be a known reference.
        if (v == id && is_reference_field(n)) out.insert(kind + " " + std::string(n));
      }
    } h;
    h.id = id;
    for (Instance* i : rt.all<Instance>()) {
      h.kind = i->kind();
      i->fields(h);
    }
    h.kind = "globals";
    g.fields(h);
    return h.out;
  }
};

// Whatever holds it by a reference field lets go, the objects its removal
// names and those it does not: here the camera's copy of the panel's follow.
TEST_F(VillagerRemoval, EveryReferenceFieldThatHoldsItLetsGo) {
  villager* hero = make_villager("Eroe");
  hero->NEroe = 1;
  // With NEroe at 1 this puts his id into Eroe1, the globals entry expected below.
  hero->register_hero();
  GUI* gui = rt.first<GUI>();
  ASSERT_NE(gui, nullptr);
  set_followed(*gui, hero->id);
  // Copied now, because the villager must not be read once he is destroyed.
  const double id = hero->id;
  // Shows first that three places really hold the id; without that, the empty set after the
  // removal would prove nothing.
  EXPECT_EQ(held_by(id), (std::set<std::string>{"GUI SeguiVillager", "camera SeguiVillager", "globals Eroe1"}));
  rt.destroy(hero);
  EXPECT_TRUE(held_by(id).empty());
}

TEST_F(VillagerRemoval, ItsNameGoesBackAndItsRelativesForgetIt) {
  villager* v = make_villager("Mago");
  v->Nome = "Ugo";
  v->Sesso = "Maschio";
  villager* friend_ = make_villager("Contadino");
  villager* partner = make_villager("Contadino");
  villager* child = make_villager("Disoccupato", 11);
  villager* father = make_villager("Fabbro");
  villager* mother = make_villager("Fabbro");
  villager* chooser = make_villager("Contadino");
  chooser->Nome = "Rita";
  // Ugo chose "friend_" (whose own friend is Rita); "chooser" chose Ugo.
  v->AmicoId = friend_->id;
  friend_->Amico = "Rita";
  // The name says Rita while the id points to Ugo. The removal therefore cannot just clear the id;
  // it has to look the name up again.
  friend_->AmicoId = v->id;
  chooser->Amico = "Ugo";
  chooser->AmicoId = v->id;
  v->PartnerId = partner->id;
  partner->Partner = "Ugo";
  partner->PartnerId = v->id;
  v->FiglioId = child->id;
  child->Padre = "Ugo";
  child->PadreId = v->id;
  // A second parent by another name, to show that the removal clears the matching parent and not
  // both.
  child->Madre = "Olga";
  v->PadreId = father->id;
  father->Figlio1 = "Ugo";
  father->FiglioId = v->id;
  v->MadreId = mother->id;
  // FiglioId is left unset here, so the name has to be cleared without help from an id.
  mother->Figlio1 = "Ugo";
  // A Mago takes a place in this house, so his removal lowers the number from 3 to 2.
  vil->CasaMagoPosti = 3;
  const double count = g.NVillager;
  // Taken out by hand, as his first working frame would have done. The removal then appends it,
  // which is why the last entry is checked.
  g.List_Nomi_Maschili.erase(g.List_Nomi_Maschili.find("Ugo"));

  rt.destroy(v);
  EXPECT_EQ(g.NVillager, count - 1);
  EXPECT_EQ(g.List_Nomi_Maschili.at(static_cast<long>(g.List_Nomi_Maschili.size()) - 1), "Ugo");
  EXPECT_EQ(chooser->Amico, "");
  EXPECT_EQ(chooser->AmicoId, NONE);
  EXPECT_EQ(friend_->Amico, "Rita");  // its own choice stays, found again
  EXPECT_EQ(friend_->AmicoId, chooser->id);
  EXPECT_EQ(partner->Partner, "");
  EXPECT_EQ(partner->PartnerId, NONE);
  EXPECT_EQ(child->Padre, "");
  EXPECT_EQ(child->PadreId, NONE);
  EXPECT_EQ(child->Madre, "Olga");
  EXPECT_EQ(father->Figlio1, "");
  EXPECT_EQ(father->FiglioId, NONE);
  EXPECT_EQ(mother->Figlio1, "");
  EXPECT_EQ(vil->CasaMagoPosti, 2);
}

TEST_F(VillagerRemoval, AHeroReleasesHisSquadSlotAndBeast) {
  villager* hero = make_villager("Eroe");
  hero->NEroe = 1;
  hero->NSoldati = 2;
  hero->Bestia = "Drago";
  hero->BestiaSpr = 25;
  hero->BestiaX = 700;
  hero->BestiaY = 710;
  g.Eroe1 = hero->id;
  villager* other_hero = make_villager("Eroe");
  // A living hero in slot 2 keeps that beast place reserved for himself, even though no beast is
  // parked there.
  g.Eroe2 = other_hero->id;
  vil->Bestia1 = "Ryno";  // slot 1 is taken; slot 2's hero slot is held
  villager* soldier = make_villager("Soldato");
  soldier->NEroe = 1;
  soldier->NSoldato = 3;
  soldier->EroeID = hero->id;
  vil->CasaCasermaEroePosti = 2;

  // A soldier's removal lowers his hero's squad.
  villager* archer = make_villager("Arciere");
  archer->EroeID = hero->id;
  rt.destroy(archer);
  // EroeID alone ties the archer to the squad: his removal takes the hero from 2 soldiers to 1.
  EXPECT_EQ(hero->NSoldati, 1);

  rt.destroy(hero);
  // The soldier outlives his hero but loses number, place and hero id together, so nothing points
  // to a squad that is gone.
  EXPECT_EQ(soldier->NEroe, 0);
  EXPECT_EQ(soldier->NSoldato, 0);
  EXPECT_EQ(soldier->EroeID, NONE);
  EXPECT_EQ(g.Eroe1, NONE);
  EXPECT_EQ(g.Eroe2, other_hero->id);
  EXPECT_EQ(vil->Bestia1, "Ryno");
  EXPECT_TRUE(vil->Bestia2.is_none());
  // Place 1 holds another beast and place 2 belongs to a living hero, so the Drago goes to place
  // 3, with its sprite number and position.
  EXPECT_EQ(vil->Bestia3, "Drago");
  EXPECT_EQ(vil->Bestia3Spr, 25);
  EXPECT_EQ(vil->Bestia3X, 700);
  EXPECT_EQ(vil->Bestia3Y, 710);
  EXPECT_EQ(vil->CasaCasermaEroePosti, 1);

  // Inside a dungeon his beast is lost with him.
  villager* deep = make_villager("Eroe");
  deep->Bestia = "Cobra";
  deep->InsideDungeon = 1;
  // Place 3 is emptied on both sides, so it could take a beast again. That it stays empty is then
  // due to the dungeon and not to a lack of room.
  g.Eroe3 = NONE;
  vil->Bestia3 = NONE;
  rt.destroy(deep);
  EXPECT_TRUE(vil->Bestia3.is_none());
}

TEST_F(VillagerRemoval, AWaitingPrisonerLeavesEverythingElseAlone) {
  villager* hero = make_villager("Eroe");
  hero->NSoldati = 4;
  // He carries the hero's id like a soldier would, yet he is not part of the squad, so NSoldati
  // must stay at 4. His placeholder name must not reach the pools either.
  villager* p = make_prisoner(rt, 0, 0, NONE, hero->id);
  const std::size_t male = g.List_Nomi_Maschili.size(), female = g.List_Nomi_Femminili.size();
  const double count = g.NVillager;
  rt.destroy(p);
  EXPECT_EQ(g.NVillager, count - 1);
  EXPECT_EQ(g.List_Nomi_Maschili.size(), male);
  EXPECT_EQ(g.List_Nomi_Femminili.size(), female);
  EXPECT_EQ(hero->NSoldati, 4);
}

TEST_F(VillagerRemoval, ANamelessBlankPutsNothingIntoThePools) {
  // Straight from creation, name and sex are still none, so there is nothing to give back and no
  // pool to choose.
  villager* blank = rt.create<villager>(0, 0);
  const std::size_t male = g.List_Nomi_Maschili.size(), female = g.List_Nomi_Femminili.size();
  rt.destroy(blank);
  EXPECT_EQ(g.List_Nomi_Maschili.size(), male);
  EXPECT_EQ(g.List_Nomi_Femminili.size(), female);
}

TEST_F(VillagerRemoval, TheSelectionIsClearedAndACreationRecordRemoved) {
  villager* v = make_villager("Disoccupato");
  v->Nome = "Ezio";
  v->Sesso = "Maschio";
  v->NIdentificativo = 3;
  // A record is four entries in a row: name key, name, id key, id. The keys end in
  // NIdentificativo, so 3 picks his. The removal must take out those four and leave the other
  // record whole.
  g.List_Villager = List{"Nome3", "Ezio", "ID3", v->id, "Nome4", "Ida", "ID4", 4};
  GUI* gui = rt.first<GUI>();
  ASSERT_NE(gui, nullptr);
  gui->set_selection(v->id);  // the camera follows him too
  // An open menu for a villager who is gone must close, so both panel flags are raised here to see
  // them fall.
  gui->TapVillager = 1;
  gui->EspandiMenuVillager = 1;
  rt.destroy(v);
  EXPECT_EQ(gui->SeguiVillager, NONE);
  EXPECT_EQ(gui->TapVillager, 0);
  EXPECT_EQ(gui->EspandiMenuVillager, 0);
  EXPECT_EQ(rt.first<camera>()->SeguiVillager, NONE);
  EXPECT_EQ(g.List_Villager, (List{"Nome4", "Ida", "ID4", 4}));
}

}  // namespace
}  // namespace hm
