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
#include "interface/gui_screen_layout.h"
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
  void the_beast_given();
  void ridden_hurt_and_healed();
  void parked_and_given_again();
  void lost_in_a_fight();

 private:
  // One expedition to the nearest site: in, exploring until `enough` or no
  // way leads on or anybody is below half his health, out and home.
  void expedition(const std::function<bool()>& enough);
  bool fit();
  // Expeditions, site after site, until `done` holds inside one; the squad
  // stays in while it holds. True once it held.
  // `setting_out` runs once the hero has his order, before the squad goes in.
  bool out_until(const std::function<bool()>& done, const std::function<void()>& setting_out = [] {});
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
  for (std::size_t k = 1; k < squad.size(); ++k) ASSERT_NO_FATAL_FAILURE(join_hero(p, squad[k], squad[0]));
}

// The squad turns back before the hero is badly hurt, or anybody is near
// his end.
bool BeastLife::fit() {
  const villager* hero = player->rt().get<villager>(squad.front());
  if (!hero || hero->Hp < hero->MaxHp * 0.5) return false;
  for (double id : squad) {
    const villager* v = player->rt().get<villager>(id);
    if (v && v->Hp < v->MaxHp * 0.25) return false;
  }
  return true;
}

void BeastLife::expedition(const std::function<bool()>& enough) {
  Player& p = *player;
  // Who fell on an earlier trip is no longer of the squad.
  std::erase_if(squad, [&](double id) { return !p.rt().get<villager>(id); });
  ASSERT_FALSE(squad.empty()) << "the hero is gone";
  const double hero = squad.front(), site = send_hero_nearest(p, hero);
  ASSERT_NE(site, NONE) << "no site took the order";
  ASSERT_TRUE(squad_inside(p, squad, site)) << "trip " << trips << ": the squad never got inside";
  for (int step = 0; step < 80 && fit() && !enough(); ++step)
    if (!explore_step(p, hero, site, [&] { return !fit() || enough(); })) break;
  ASSERT_TRUE(escape(p, hero));
  ASSERT_TRUE(squad_home(p, squad)) << "trip " << trips << ": the squad did not come home";
  p.tap(layout::villager_panel(p.gui()).close);
  ++trips;
}

bool BeastLife::out_until(const std::function<bool()>& done, const std::function<void()>& setting_out) {
  Player& p = *player;
  const double hero = squad.front();
  for (int trip = 0; trip < 12; ++trip) {
    const double site = send_hero_nearest(p, hero);
    if (site == NONE) return false;
    if (trip == 0) setting_out();
    if (!squad_inside(p, squad, site)) return false;
    for (int step = 0; step < 80 && fit() && !done(); ++step)
      if (!explore_step(p, hero, site, [&] { return !fit() || done(); })) break;
    if (done()) return true;
    // Nothing more here: out, home and to the next site.
    if (!escape(p, hero) || !squad_home(p, squad)) return false;
    p.tap(layout::villager_panel(p.gui()).close);
    ++trips;
  }
  return false;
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
  for (int k = 0; k < 40 && !all_built(); ++k) {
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
  ASSERT_NO_FATAL_FAILURE(join_hero(p, mage, squad.front()));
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
  // The egg he carries, or the one he has already brought to the nest
  // (a chest opened on the way out, or as the squad turned for home).
  auto brought = [&] {
    const villager* h = p.rt().get<villager>(hero);
    if (egg.empty() && !(h->Uovo == 0)) egg = h->Uovo.text();
    if (egg.empty() && v.Uovo.is_text()) egg = v.Uovo.text();
    return !egg.empty();
  };
  // A chest is one spawn in ten, an egg one chest in two: some trips' worth.
  for (int k = 0; k < 50 && !brought(); ++k) ASSERT_NO_FATAL_FAILURE(expedition(brought));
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
  // The breeders hatch it: at x8 it is ready, and the prompt asks for a hero
  // (or asked while the squad was still out, and was put off then).
  ASSERT_TRUE(p.wait_for([&] { return v.UovoCount >= v.UovoCountMax; }, 12000)) << "the egg never hatched";
  p.wait(2);
}

void BeastLife::the_beast_given() {
  Player& p = *player;
  GUI& g = p.gui();
  village& v = p.home();
  const double hero = squad.front();
  // The egg's prompt cancelled: the egg stays in the nest...
  if (!g.AssegnaBestia.is_none()) {
    p.shot("03_egg_ready");
    p.tap(layout::prompt(g).beast_cancel);
  }
  EXPECT_TRUE(g.AssegnaBestia.is_none());
  EXPECT_TRUE(v.Uovo == egg);
  EXPECT_EQ(v.AssegnaBestia, 0);  // the village asked once
  // ...and is handed over from the breeders' panel, by the egg's button.
  ASSERT_NO_FATAL_FAILURE(open_house(p, "Alleva Bestie"));
  p.wait(2);
  p.shot("04_egg_panel");
  const HousePanelLayout l{g.ww, g.hh, g.Scale};
  p.tap(l.egg_button().tx, l.egg_button().ty);
  EXPECT_TRUE(g.AssegnaBestia == "Uovo");
  EXPECT_EQ(g.EspandiMenuCase, 0);
  p.shot("04_beast_prompt");
  // Then a tap on the hero where he stands.
  for (int tries = 0; tries < 40 && !g.AssegnaBestia.is_none(); ++tries) {
    p.tap_villager(*p.rt().get<villager>(hero));
    p.wait(3);
  }
  ASSERT_TRUE(g.AssegnaBestia.is_none()) << "no tap reached the hero";
  EXPECT_TRUE(toast_says(p, "Bestia Assegnata", "Beast Assigned"));
  p.wait(2);  // the village hands the beast over in its frame work
  const Dump given = p.dump("04_given");
  EXPECT_EQ(text_field(given.by_id(hero), "Bestia"), egg);
  EXPECT_EQ(field(given.by_id(hero), "HpBestia"), 25);
  EXPECT_EQ(field(given.by_id(hero), "MaxHpBestia"), 25);
  EXPECT_EQ(given.village("Uovo"), 0);
  const villager* h = p.rt().get<villager>(hero);
  p.look_at(h->BestiaX, h->BestiaY);
  p.shot("04_beast_at_its_post");
}

void BeastLife::ridden_hurt_and_healed() {
  Player& p = *player;
  const double hero = squad.front();
  // Out riding: he fetches his beast before the briefing and rides out; in
  // the fights the blows meant for him fall on the beast: out again once it
  // is hurt, before it is lost.
  auto hurt = [&] {
    const villager* h = p.rt().get<villager>(hero);
    return h && h->HpBestia < h->MaxHpBestia * 0.7;
  };
  auto mounts = [&] {
    EXPECT_EQ(p.rt().get<villager>(hero)->Cavalca, 1);
    ASSERT_TRUE(p.wait_for([&] { return p.rt().get<villager>(hero)->Cavalcando == 1; }, 2000)) << "he never mounted";
    into_village(p);
    p.look_at(p.rt().get<villager>(hero)->x, p.rt().get<villager>(hero)->y);
    p.shot("05_mounted");
  };
  ASSERT_TRUE(out_until(hurt, mounts)) << "the beast was never hurt";
  EXPECT_EQ(p.rt().get<villager>(hero)->Cavalcando, 1) << "he went in on foot";
  p.shot("05_beast_hurt");
  ASSERT_TRUE(escape(p, hero));
  ASSERT_TRUE(squad_home(p, squad)) << "the squad did not come home";
  p.tap(layout::villager_panel(p.gui()).close);
  // Home, he stables his beast at his point, and the breeders heal it.
  ASSERT_TRUE(p.wait_for([&] { return p.rt().get<villager>(hero)->Cavalcando == 0; }, 2000)) << "he never dismounted";
  const double hurt_hp = p.rt().get<villager>(hero)->HpBestia;
  to_x8(p);
  ASSERT_TRUE(p.wait_for([&] { return p.rt().get<villager>(hero)->HpBestia > hurt_hp + 1; }, 6000))
      << "the breeders never healed the beast";
  ASSERT_NO_FATAL_FAILURE(open_house(p, "Alleva Bestie"));
  p.wait(2);
  p.shot("06_healing");
  close_house(p);
}

void BeastLife::parked_and_given_again() {
  Player& p = *player;
  GUI& g = p.gui();
  village& v = p.home();
  const double old_hero = squad.front();
  const std::string kind = p.rt().get<villager>(old_hero)->Bestia.text();
  // The hero gives up his job: his beast goes to the stable.
  ASSERT_TRUE(give_job_to(p, old_hero, "Disoccupato"));
  p.wait(2);
  ASSERT_TRUE(v.Bestia1 == kind) << "his beast was not parked";
  EXPECT_TRUE(p.rt().get<villager>(old_hero)->Bestia.is_none());
  p.look_at(v.Bestia1X, v.Bestia1Y);
  p.shot("07_parked");
  // A soldier becomes the hero; the squad joins him.
  squad.erase(squad.begin());
  const double hero = squad.front();
  ASSERT_TRUE(give_job_to(p, hero, "Eroe"));
  p.wait(3);
  ASSERT_EQ(global_of(p.rt()).Eroe1, hero);
  for (std::size_t k = 1; k < squad.size(); ++k) ASSERT_NO_FATAL_FAILURE(join_hero(p, squad[k], squad[0]));
  // The parked beast from the breeders' panel, to him by his hero slot.
  ASSERT_NO_FATAL_FAILURE(open_house(p, "Alleva Bestie"));
  p.wait(2);
  p.shot("07_stable_panel");
  const HousePanelLayout l{g.ww, g.hh, g.Scale};
  p.tap(l.beast(1).tx, l.beast(1).ty);
  EXPECT_TRUE(g.AssegnaBestia == "Bestia 1");
  const heroes_layout::HeroList list = heroes_layout::hero_list(g);
  if (g.EspandiMenuEroe != 1) p.tap(list.button);
  p.tap(list.flag[0].tap);
  EXPECT_TRUE(g.AssegnaBestia.is_none());
  const Dump given = p.dump("07_given_again");
  EXPECT_EQ(text_field(given.by_id(hero), "Bestia"), kind);
  EXPECT_TRUE(v.Bestia1.is_none());
}

void BeastLife::lost_in_a_fight() {
  Player& p = *player;
  const double hero = squad.front();
  // Out, whatever the beast's wounds, until it is lost.
  auto lost = [&] {
    const villager* h = p.rt().get<villager>(hero);
    return h && h->Bestia.is_none();
  };
  ASSERT_TRUE(out_until(lost)) << "the beast was never lost";
  const Dump gone = p.dump("08_beast_lost");
  EXPECT_EQ(field(gone.by_id(hero), "HpBestia"), 10);
  EXPECT_EQ(field(gone.by_id(hero), "Cavalcando"), 0);
  p.shot("08_beast_lost");
  ASSERT_TRUE(escape(p, hero));
  ASSERT_TRUE(squad_home(p, squad));
}

TEST_P(Playthrough, ABeastsLife) {
  BeastLife life(launch("beast", 1, kSeed));
  ASSERT_NO_FATAL_FAILURE(life.a_village_and_a_squad());
  ASSERT_NO_FATAL_FAILURE(life.until_every_house());
  ASSERT_NO_FATAL_FAILURE(life.an_egg_home_and_hatched());
  ASSERT_NO_FATAL_FAILURE(life.the_beast_given());
  ASSERT_NO_FATAL_FAILURE(life.ridden_hurt_and_healed());
  ASSERT_NO_FATAL_FAILURE(life.parked_and_given_again());
  ASSERT_NO_FATAL_FAILURE(life.lost_in_a_fight());
}

}  // namespace
}  // namespace hm::play
