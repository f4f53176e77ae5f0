// A beast's whole life: expeditions until freed prisoners have brought every
// house a new village lacks, the breeders' "Alleva Bestie" among them, and
// the builders have raised them; the beasts' tutorial page; a mage for the
// squad; an egg carried home from a chest and hatched by the breeders; the
// egg's prompt cancelled and the egg handed over from the house panel
// instead; the hero riding it out, the beast hurt and healed at home; the
// hero leaving his job, his beast parked in the stable and drawn there, and
// handed to another hero; and that hero's beast lost in a fight.

#include <string>
#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "interface/gui_heroes_layout.h"
#include "tests/app/playthrough/expedition.h"
#include "tests/app/playthrough/playthrough.h"
#include "world/dungeon.h"

namespace hm::play {
namespace {

constexpr std::uint32_t kSeed = 8;

// Two breeders of cattle, as the beasts' breeders feed on meat too; no
// smith, so that the iron goes into steel for the builders.
const char* const kVillage[] = {"Contadino", "Contadino", "Allevatore", "Allevatore", "Boscaiolo", "Boscaiolo",
                                "Falegname", "Minatore",  "Minatore",   "Minatore",   "Operaio",   "Operaio",
                                "Muratore",  "Muratore"};

class BeastLife {
 public:
  explicit BeastLife(std::unique_ptr<Player> p) : player(std::move(p)) {}
  void a_village_and_a_squad();
  void until_every_house();
  void an_egg_home_and_hatched();

 private:
  // One expedition to the nearest site: in, exploring until `enough` or no
  // way leads on or anybody is below half his health, out and home.
  void expedition(const std::function<bool()>& enough);
  bool fit();
  std::unique_ptr<Player> player;
  std::vector<double> squad;  // the hero, then his soldiers
  int trips = 0;
  std::string egg;  // the kind of the egg brought home
  double breeder = NONE;
};

void BeastLife::a_village_and_a_squad() {
  Player& p = *player;
  ASSERT_NO_FATAL_FAILURE(new_game(p));
  // Hires for the wheat a new village's farms would take days to make.
  p.play({"set village QtyRisorsaFrumentoStorage 330"});
  for (int k = 0; k < 13; ++k) p.tap(layout::screen(p.gui()).hire);
  for (const char* job : kVillage) ASSERT_NE(staff(p, job), NONE) << job;
  // The squad, armed and armoured as a village some weeks on would have it.
  p.play({"stocks 9"});
  for (const char* job : {"Eroe", "Soldato", "Soldato", "Soldato", "Soldato"}) {
    squad.push_back(staff(p, job));
    ASSERT_NE(squad.back(), NONE) << job;
  }
  p.wait(3);
  const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
  for (std::size_t k = 1; k < squad.size(); ++k) {
    ASSERT_TRUE(open_panel(p, squad[k]));
    p.tap(layout::villager_panel(p.gui()).flag.tap);
    if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
    p.tap(list.flag[0].tap);
    ASSERT_EQ(p.rt().get<villager>(squad[k])->EroeID, squad[0]);
  }
}

// The squad turns back before anybody is near his end.
bool BeastLife::fit() {
  if (!player->rt().get<villager>(squad.front())) return false;
  for (double id : squad) {
    const villager* v = player->rt().get<villager>(id);
    if (v && v->Hp < v->MaxHp * 0.5) return false;
  }
  return true;
}

void BeastLife::expedition(const std::function<bool()>& enough) {
  Player& p = *player;
  // Who fell on an earlier trip is no longer of the squad.
  std::erase_if(squad, [&](double id) { return !p.rt().get<villager>(id); });
  ASSERT_FALSE(squad.empty()) << "the hero is gone";
  const double hero = squad.front(), site = nearest_site(p);
  ASSERT_NO_FATAL_FAILURE(send_hero(p, hero, site));
  ASSERT_TRUE(squad_inside(p, squad, site)) << "trip " << trips << ": the squad never got inside";
  for (int step = 0; step < 80 && fit() && !enough(); ++step)
    if (!explore_step(p, hero, site, [&] { return !fit() || enough(); })) break;
  ASSERT_TRUE(escape(p, hero));
  ASSERT_TRUE(squad_home(p, squad)) << "trip " << trips << ": the squad did not come home";
  p.tap(layout::villager_panel(p.gui()).close);
  ++trips;
}

void BeastLife::until_every_house() {
  Player& p = *player;
  village& v = p.home();
  const double hero = squad.front();
  // Every house a new village lacks, the mages' academy with them (for a
  // mage in the squad): each freed prisoner brings one.
  auto all_built = [&] {
    for (int h = 0; h < kHouseKinds; ++h)
      if (v.*(house_kinds()[h].built) != 1) return false;
    return true;
  };
  bool beast_page = false;
  for (int k = 0; k < 30 && !all_built(); ++k) {
    // Out until the site's prisoner is freed (or it has none to give).
    auto freed = [&] {
      const dungeon* d = p.rt().get<dungeon>(p.rt().get<villager>(hero)->TargetWork);
      bool waiting = false;
      for (villager* w : p.rt().all<villager>()) waiting |= w->Prisoner == 1 && d && w->Dungeon == d->id;
      return d && d->LootVillager == 1 && !waiting;
    };
    ASSERT_NO_FATAL_FAILURE(expedition(freed));
    // Home, at x8, while the builders raise what the freed prisoners queued.
    to_x8(p);
    ASSERT_TRUE(p.wait_for([&] { return v.List_CaseName.size() == 0 && v.CreaCasa == 0; }, 12000))
        << "the queued houses were not built";
    // The breeders' house opens the beasts' tutorial page, once, in the
    // frame after; closed as a player closes it.
    p.wait(2);
    if (p.gui().ShowTutorial == 1) {
      EXPECT_EQ(v.CasaAllevaBestie, 1);
      EXPECT_EQ(p.gui().TutorialImage, 10);
      p.shot("01_beast_page");
      p.tap(layout::tutorial(p.gui()).close);
      EXPECT_EQ(p.gui().ShowTutorial, 0);
      beast_page = true;
    }
  }
  ASSERT_TRUE(all_built()) << "the freed prisoners did not bring every house in " << trips << " trips";
  EXPECT_TRUE(beast_page) << "the beasts' tutorial page never opened";
  // A breeder for it, from those still without work; and a mage for the
  // squad, with a tome from the armoury.
  breeder = staff(p, "Alleva Bestie");
  ASSERT_NE(breeder, NONE);
  const double mage = staff(p, "Mago");
  ASSERT_NE(mage, NONE);
  p.wait(3);
  ASSERT_TRUE(open_panel(p, mage));
  p.shot("01_mage");
  p.tap(layout::villager_panel(p.gui()).flag.tap);
  const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
  if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
  p.tap(list.flag[0].tap);
  ASSERT_EQ(p.rt().get<villager>(mage)->EroeID, squad.front());
  EXPECT_EQ(p.rt().get<villager>(mage)->Arma, 1) << "no tome for the mage";
  squad.push_back(mage);
  p.look_at(v.CasaAllevaBestieX, v.CasaAllevaBestieY);
  p.shot("01_breeders");
}

void BeastLife::an_egg_home_and_hatched() {
  Player& p = *player;
  village& v = p.home();
  const double hero = squad.front();
  // Out until a chest gives him an egg.
  for (int k = 0; k < 30 && egg.empty(); ++k) {
    ASSERT_NO_FATAL_FAILURE(expedition([&] {
      const villager* h = p.rt().get<villager>(hero);
      if (!(h->Uovo == 0)) egg = h->Uovo.text();
      return !egg.empty();
    }));
  }
  ASSERT_FALSE(egg.empty()) << "no chest gave an egg in " << trips << " trips";
  // Home, he carries it to his beast point and into the nest.
  ASSERT_TRUE(p.wait_for([&] { return !(v.Uovo == 0); }, 3000)) << "the egg never reached the nest";
  const Dump nest = p.dump("02_nest");
  EXPECT_EQ(nest.first("village", "Uovo").text, egg);
  EXPECT_EQ(field(nest.by_id(hero), "Uovo"), 0);
  ASSERT_NO_FATAL_FAILURE(into_village(p));
  p.look_at(v.UovoX, v.UovoY);
  p.shot("02_egg_in_the_nest");
  to_x8(p);
  // The breeders hatch it: at x8 it is ready, and the prompt asks for a hero.
  ASSERT_TRUE(p.wait_for([&] { return !p.gui().AssegnaBestia.is_none(); }, 12000)) << "the egg never hatched";
  EXPECT_GE(v.UovoCount, v.UovoCountMax);
  p.shot("03_egg_ready");
}

TEST_P(Playthrough, ABeastsLife) {
  BeastLife life(launch("beast", 1, kSeed));
  ASSERT_NO_FATAL_FAILURE(life.a_village_and_a_squad());
  ASSERT_NO_FATAL_FAILURE(life.until_every_house());
  ASSERT_NO_FATAL_FAILURE(life.an_egg_home_and_hatched());
}

}  // namespace
}  // namespace hm::play
