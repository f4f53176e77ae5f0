#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/lilith.h"
#include "tests/world/dungeon_fixture.h"
#include "village/jobs.h"
#include "world/dungeon_pick.h"

namespace hm::test {
namespace {

// The world build's village and clock (held at noon), no villagers, no sites:
// fighters made in the village and sites made where a test wants them.
class Fighters : public DungeonFixture {
 protected:
  void SetUp() override {
    vil = rt.first<village>();
    clock = rt.first<Lilith>();
    ASSERT_NE(vil, nullptr);
    ASSERT_NE(clock, nullptr);
    hold(12);
    // Fighters do nothing while the house of their job stands unbuilt.
    vil->CasaCaserma = vil->CasaAccademiaMaghi = 1;
    vil->QtyRisorsaArmiStorage = vil->QtyRisorsaArmatureStorage = vil->QtyRisorsaTomiStorage = 0;
  }
  void hold(double hour) {
    clock->Ora = hour;
    clock->Minuti = 0;
    clock->set_timer(0, 1e9);
  }
  // A grown-up of the village with a job, its hit points as the job gives them.
  villager* fighter(const char* job, double x, double y) {
    villager* v = rt.create<villager>(x, y);
    g.NVillager += 1;
    v->Lavoro = job;
    v->Nome = std::string("Ivo") + std::to_string(++names_);
    v->Sesso = "Maschio";
    v->Eta = 30;
    v->InsideVillage = 1;
    v->Passione = "Fabbro";
    v->Disprezzo = "Muratore";
    v->Padre = v->Madre = v->Figlio1 = v->Figlio2 = v->Figlio3 = v->Partner = v->Amico = "";
    v->NHead = v->NHeadPred = 12;
    v->Hp = v->MaxHp = v->base_hp();
    return v;
  }
  villager* near_gate(const char* job, double dx = 0) {
    return fighter(job, vil->TargetUscitaX + dx, vil->TargetUscitaY - 16);
  }
  villager* hero_of_slot(int k, double x, double y) {
    villager* h = fighter("Eroe", x, y);
    h->NEroe = k;
    return h;
  }
  // A soldier attached to a hero, as the hero list does it.
  static void attach(villager& s, villager& h) {
    s.NEroe = h.NEroe;
    s.EroeID = h.id;
    s.NSoldato = h.NSoldati;
    h.NSoldati += 1;
  }
  // A site on the world map near the village, reachable over land.
  dungeon* site_nearby() {
    dungeon* d = quiet_site(vil->x + 96, vil->y + 96);
    return d;
  }
  // Steps until `done` holds, at most `limit` frames; the frames it took.
  int until(const std::function<bool()>& done, int limit) {
    for (int f = 0; f < limit; ++f) {
      if (done()) return f;
      game.step();
    }
    return done() ? limit : -1;
  }
  // A squad member out of the village, bound for a quiet site, at (x, y).
  villager* bound_for(dungeon& d, villager& h, const char* job, double x, double y) {
    villager* v = fighter(job, x, y);
    v->InsideVillage = 0;
    v->TargetDungeon = 1;
    v->TargetWork = d.id;
    v->StartPathWork = 0;
    attach(*v, h);
    return v;
  }
  // A squad member standing inside a quiet site, at (x, y) of its interior.
  villager* inside(dungeon& d, villager& h, const char* job, double x, double y) {
    villager* v = bound_for(d, h, job, x, y);
    v->InsideDungeon = 1;
    return v;
  }
  // A hero of slot 1 inside a quiet site, as entering leaves him.
  villager* hero_inside(dungeon& d, double x, double y) {
    villager* h = hero_of_slot(1, x, y);
    g.Eroe1 = h->id;
    h->SetEroeId = 1;
    h->InsideVillage = 0;
    h->InsideDungeon = 1;
    h->TargetDungeon = 1;
    h->TargetWork = d.id;
    h->StartPathWork = 0;
    h->DungeonX = d.x + 8;
    h->DungeonY = d.y + 12;
    d.EroeTarget = d.EroeInside = d.NEroe = 1;
    d.EroeID = h->id;
    return h;
  }

  // Everybody and every monster gone, and the site with them, leaving no
  // replacement: the next case starts from an empty world.
  void clear_site(dungeon* d) {
    for (villager* v : rt.all<villager>()) rt.destroy(v);
    for (enemy* m : rt.all<enemy>()) rt.destroy(m);
    d->NewGame = 1;
    rt.destroy(d);
  }

  village* vil = nullptr;
  Lilith* clock = nullptr;
  int names_ = 0;
};

// ------------------------------------------------------------ gear

struct GearCase {
  const char* name;
  const char* job;
  bool in_village;
  double arms, tomes, armour;     // stocks
  double Arma, HpArma, Armatura, HpArmatura;
  double want_Arma, want_AtkOld, want_arms, want_tomes;
  double want_Armatura, want_armour, want_MaxHp;
};
void PrintTo(const GearCase& c, std::ostream* os) { *os << c.name; }

class Gear : public Fighters, public ::testing::WithParamInterface<GearCase> {};

// One frame of the fighter rules: a weapon or tome from a stock above 1, a
// worn one dropped and replaced, armour worn with its 10 hit points and lost
// when it breaks, and nothing taken outside the village.
TEST_P(Gear, TakesWearsAndLoses) {
  const GearCase& c = GetParam();
  villager* f = near_gate(c.job);
  f->InsideVillage = c.in_village ? 1 : 0;
  // Outside, a follower of a hero who is out too, so nobody walks home.
  villager* h = hero_of_slot(1, 0, 0);
  h->InsideVillage = 0;
  h->TargetDungeon = 1;
  g.Eroe1 = h->id;
  if (!(f->Lavoro == "Eroe")) f->NEroe = 1;
  vil->QtyRisorsaArmiStorage = c.arms;
  vil->QtyRisorsaTomiStorage = c.tomes;
  vil->QtyRisorsaArmatureStorage = c.armour;
  f->Arma = c.Arma;
  f->HpArma = c.HpArma;
  f->Armatura = c.Armatura;
  f->HpArmatura = c.HpArmatura;
  f->MaxHp = f->base_hp() + 10 * c.Armatura;
  f->Hp = 3;
  f->fighter_rules();
  EXPECT_EQ(f->Arma, c.want_Arma);
  EXPECT_DOUBLE_EQ(f->AtkOld, c.want_AtkOld);
  if (c.want_Arma == 1 && c.Arma == 0) {
    EXPECT_EQ(f->HpArma, 20);
  }
  EXPECT_EQ(vil->QtyRisorsaArmiStorage, c.want_arms);
  EXPECT_EQ(vil->QtyRisorsaTomiStorage, c.want_tomes);
  EXPECT_EQ(f->Armatura, c.want_Armatura);
  EXPECT_EQ(vil->QtyRisorsaArmatureStorage, c.want_armour);
  EXPECT_EQ(f->MaxHp, c.want_MaxHp);
  // An armour change (a break, a new one) refills the health to the new
  // maximum; none leaves it.
  const bool changed = (c.Armatura == 1 && c.HpArmatura <= 0) || (c.Armatura == 0 && c.want_Armatura == 1);
  EXPECT_EQ(f->Hp, changed ? c.want_MaxHp : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Gear,
    ::testing::Values(
        // name, job, village, arms, tomes, armour, Arma, HpArma, Armatura, HpArmatura,
        //   -> Arma, AtkOld, arms, tomes, Armatura, armour, MaxHp
        GearCase{"ArmsFromAStockOfTwo", "Soldato", true, 2, 5, 0, 0, 20, 0, 20, 1, 0.35, 1, 5, 0, 0, 15},
        GearCase{"TheLastUnitStays", "Soldato", true, 1, 5, 1, 0, 20, 0, 20, 0, 0.3, 1, 5, 0, 1, 15},
        GearCase{"AMageTakesATome", "Mago", true, 5, 2, 0, 0, 20, 0, 20, 1, 0.35, 5, 1, 0, 0, 10},
        GearCase{"AWornWeaponIsReplaced", "Eroe", true, 2, 0, 0, 1, 0, 0, 20, 1, 0.35, 1, 0, 0, 0, 20},
        GearCase{"AWornWeaponWithOneInStock", "Arciere", true, 1, 0, 0, 1, -0.1, 0, 20, 0, 0.15, 1, 0, 0, 0, 10},
        GearCase{"ArmourIsWorn", "Soldato", true, 0, 0, 3, 0, 20, 0, 20, 0, 0.3, 0, 0, 1, 2, 25},
        GearCase{"ArmourBreaksOutside", "Soldato", false, 5, 5, 5, 0, 20, 1, 0, 0, 0.3, 5, 5, 0, 5, 15},
        GearCase{"NothingTakenOutside", "Eroe", false, 5, 5, 5, 0, 20, 0, 20, 0, 0.3, 5, 5, 0, 5, 20},
        GearCase{"ArmourBrokenInTheVillageIsReplaced", "Eroe", true, 0, 0, 2, 0, 20, 1, 0, 0, 0.3, 0, 0, 1, 1, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Armour on duty shows the job's armoured head and strips; off duty his own.
TEST_F(Fighters, ArmouredLooksOnDutyOnly) {
  villager* s = near_gate("Arciere");
  s->Armatura = 1;
  s->FreeTime = 0;
  s->fighter_rules();
  EXPECT_EQ(s->NHead, 5);
  EXPECT_EQ(s->animIndexStand, 120);
  EXPECT_EQ(s->animIndexWalk, 108);
  EXPECT_EQ(s->animIndexWork, 112);
  s->SoldatiSmettiLavoro = 1;  // on leave: free time
  s->FreeTime = 1;
  s->fighter_rules();
  EXPECT_EQ(s->NHead, 12);
  EXPECT_EQ(s->animIndexStand, 0);
  EXPECT_EQ(s->animIndexWork, 12);
}

// ------------------------------------------------------------ garrison and leave

// On duty he walks from wall post to wall post and earns a little; two nights
// count down his service; the rota's leave is free time until 23:00, when he
// is sent back to a post and counts again.
TEST_F(Fighters, GarrisonAndLeaveOverAFewDays) {
  ASSERT_GE(vil->List_Mura.size(), 2u);
  auto on_a_post = [&](const villager& v) {
    for (long i = 0; i + 1 < static_cast<long>(vil->List_Mura.size()); i += 2)
      if (vil->List_Mura.at(i) == v.TargetWorkX && vil->List_Mura.at(i + 1) == v.TargetWorkY) return true;
    return false;
  };
  villager* s = near_gate("Soldato");
  game.step(3);
  EXPECT_EQ(s->Working, 1);
  EXPECT_EQ(s->FreeTime, 0);
  EXPECT_TRUE(on_a_post(*s));
  EXPECT_GT(s->Soldi, 0);
  EXPECT_EQ(s->Light, 0);

  auto night = [&](double hour) {
    hold(hour);
    game.step(2);
  };
  // Two nights of service.
  night(23);
  EXPECT_EQ(s->SoldatiNeedToWork, 1);
  EXPECT_EQ(s->Light, 1);
  night(12);
  night(23);
  EXPECT_EQ(s->SoldatiNeedToWork, 0);
  // A night more without leave: due, and no lower (the load refuses a
  // count below 0).
  night(12);
  night(23);
  EXPECT_EQ(s->SoldatiNeedToWork, 0);
  // The rota's midnight: on leave, living it as free time.
  night(0);
  clock->leave_rota();
  EXPECT_EQ(s->SoldatiSmettiLavoro, 1);
  night(3);
  EXPECT_EQ(s->FreeTime, 1);
  EXPECT_EQ(s->Working, 0);
  const double before = s->Soldi;
  night(12);
  EXPECT_EQ(s->Soldi, before);  // no pay on leave
  // 23:00: back to a post, woken, and counting down again.
  s->Sleep = 1;
  night(23);
  EXPECT_EQ(s->SoldatiSmettiLavoro, 0);
  EXPECT_EQ(s->Sleep, 0);
  EXPECT_EQ(s->FreeTime, 0);
  EXPECT_EQ(s->Working, 1);
  EXPECT_EQ(s->SoldatiNeedToWork, 1);
  EXPECT_TRUE(on_a_post(*s));
}

// Sent on leave at midnight he goes to bed at once, sleeps through the day
// and wakes at 17, his start hour, to stay up until his bedtime.
TEST_F(Fighters, OnLeaveHeSleepsUntilSeventeen) {
  villager* s = near_gate("Soldato");
  s->OraDormire = 21;
  auto night = [&](double hour) {
    hold(hour);
    game.step(2);
  };
  night(23);
  night(12);
  night(23);
  ASSERT_EQ(s->SoldatiNeedToWork, 0);
  hold(0);
  clock->leave_rota();
  ASSERT_EQ(s->SoldatiSmettiLavoro, 1);
  ASSERT_GE(until([&] { return s->Sleep == 1; }, 3000), 0);
  night(16);
  EXPECT_EQ(s->Sleep, 1);
  // Through his start hour the sleep gate lets him by sooner or later.
  clock->Ora = 17;
  clock->Minuti = 59;
  EXPECT_GE(until([&] { return s->Sleep == 0; }, 300), 0);
  night(20);
  EXPECT_EQ(s->StartPathSleep, 0);
  night(21);
  EXPECT_EQ(s->StartPathSleep, 1);
}

// A wall post is drawn as a real number below the list's length, taken to the
// nearest whole a: an even a gives the pair at a and a + 1, an odd one the
// pair at a + 1 and a + 2; a pair past the list's end gives no post.
TEST_F(Fighters, TheWallPostDraw) {
  villager* s = near_gate("Soldato");
  const List& mura = vil->List_Mura;
  const double n = static_cast<double>(mura.size());
  ASSERT_GE(n, 4);
  int none = 0;
  std::set<long> firsts;
  for (int i = 0; i < 3000; ++i) {
    Random peek = rt.random();
    const long a = std::lround(peek.real(n));
    const long first = a % 2 == 0 ? a : a + 1;
    double px = NONE, py = NONE;
    const bool drawn = s->draw_wall_post(px, py);
    const bool inside = first + 1 < static_cast<long>(mura.size());
    ASSERT_EQ(drawn, inside) << "a = " << a;
    if (!drawn) {
      ++none;
      continue;
    }
    firsts.insert(first);
    EXPECT_EQ(std::make_pair(px, py), std::make_pair(mura.at(first).num(), mura.at(first + 1).num())) << "a = " << a;
  }
  EXPECT_GT(none, 0);  // the top of the draw reaches past the end
  EXPECT_EQ(firsts.size(), mura.size() / 2);
}

// On the walls he earns 0.0005 a frame at x1, eight times that at x8.
TEST_F(Fighters, GarrisonPayByTheFrameAtEverySpeed) {
  for (int level : {0, 2}) {
    set_speed_level(rt, level);
    SCOPED_TRACE(g.SpeedTime);
    villager* s = near_gate("Soldato");
    game.step();
    ASSERT_EQ(s->Working, 1);
    const double before = s->Soldi;
    game.step(40);
    EXPECT_NEAR(s->Soldi - before, 40 * 0.0005 * g.SpeedTime, 1e-12);
    rt.destroy(s);
  }
}

// Every fighter carries a light from 21:00 to 05:59, none by day.
TEST_F(Fighters, ALightFromNineInTheEveningToSixInTheMorning) {
  villager* s = near_gate("Arciere");
  villager* h = near_gate("Eroe", 16);
  struct Case {
    double hour, light;
  };
  for (const Case& c : {Case{20, 0}, Case{21, 1}, Case{23, 1}, Case{0, 1}, Case{5, 1}, Case{6, 0}, Case{12, 0}}) {
    hold(c.hour);
    game.step();
    EXPECT_EQ(s->Light, c.light) << c.hour << ":00";
    EXPECT_EQ(h->Light, c.light) << c.hour << ":00";
  }
}

// ------------------------------------------------------------ beasts and eggs

// A hero coming home riding stables his beast at its point and hands his egg
// to the incubator; one who never had a beast brings it to his slot's nest.
TEST_F(Fighters, RidingHomeStablesTheBeastAndHandsOverTheEgg) {
  villager* h = hero_of_slot(1, vil->TargetUscitaX, vil->TargetUscitaY - 16);
  h->Bestia = "Ryno";
  h->Cavalcando = 1;
  h->BestiaX = vil->TargetUscitaX + 16;
  h->BestiaY = vil->TargetUscitaY - 32;
  h->Uovo = "Drago";
  h->NImageUovo = 7;
  vil->Uovo = 0;
  ASSERT_GE(until([&] { return h->Cavalcando == 0; }, 200), 0);
  EXPECT_EQ(h->x, h->BestiaX);
  EXPECT_EQ(h->y, h->BestiaY);
  EXPECT_EQ(vil->Uovo, "Drago");
  EXPECT_EQ(vil->UovoIncubato, 1);
  EXPECT_EQ(h->Uovo, 0);
  EXPECT_EQ(h->HpBestia, 25);  // his first beast set up
  EXPECT_EQ(h->AtkVar, 0.25);

  // A second egg while the incubator holds one stays with him.
  h->Uovo = "Cobra";
  game.step(3);
  EXPECT_EQ(vil->Uovo, "Drago");
  EXPECT_EQ(h->Uovo, "Cobra");

  // The beast lost: 10 health for the next, the bonus kept.
  h->HpBestia = 0;
  game.step();
  EXPECT_TRUE(h->Bestia.is_none());
  EXPECT_EQ(h->HpBestia, 10);
  EXPECT_EQ(h->AtkVar, 0.25);
}

// With the incubator holding an egg, a hero home with another keeps it and
// goes back on duty: on foot at once, riding once his beast is stabled. He
// walks the walls and is paid, and never waits at his beast point.
TEST_F(Fighters, ASecondEggStaysWithAHeroWhoGoesBackOnDuty) {
  ASSERT_GE(vil->List_Mura.size(), 2u);
  auto on_his_post = [&](const villager& v) {
    if (v.x != v.TargetWorkX || v.y != v.TargetWorkY) return false;
    for (long i = 0; i + 1 < static_cast<long>(vil->List_Mura.size()); i += 2)
      if (vil->List_Mura.at(i) == v.x && vil->List_Mura.at(i + 1) == v.y) return true;
    return false;
  };
  // The incubator's egg, handed in by the first hero at his beast point.
  villager* first = hero_of_slot(1, vil->TargetUscitaX, vil->TargetUscitaY - 16);
  first->Bestia = "Ryno";
  first->BestiaX = vil->TargetUscitaX + 16;
  first->BestiaY = vil->TargetUscitaY - 32;
  first->Uovo = "Drago";  // as a chest hands it
  first->NImageUovo = 7;
  vil->Uovo = 0;
  ASSERT_GE(until([&] { return first->Uovo == 0; }, 300), 0);
  ASSERT_EQ(vil->Uovo, "Drago");

  const struct {
    const char* name;
    double riding;
  } cases[] = {{"on foot", 0}, {"riding home", 1}};
  int slot = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    villager* h = hero_of_slot(slot++, vil->TargetUscitaX, vil->TargetUscitaY - 16);
    h->Bestia = "Grifone";
    h->BestiaX = vil->TargetUscitaX + 16;
    h->BestiaY = vil->TargetUscitaY - 48;
    h->Cavalcando = c.riding;
    h->Uovo = "Cobra";
    h->NImageUovo = 5;
    game.step();
    const double pay = h->Soldi;
    ASSERT_GE(until([&] { return h->Cavalcando == 0 && on_his_post(*h); }, 1500), 0);
    EXPECT_GT(h->Soldi, pay);
    EXPECT_EQ(h->Uovo, "Cobra");
    EXPECT_EQ(vil->Uovo, "Drago");
  }
}

// The 23:00 duty may send a rider who has been on leave to a wall post on
// his way home to the stable; there he goes on to his beast point and steps
// down, as a playthrough's hero once stood on the post for good.
TEST_F(Fighters, ARiderSentToAPostAtElevenStillStablesHisBeast) {
  villager* h = hero_of_slot(1, vil->TargetUscitaX, vil->TargetUscitaY - 16);
  h->Bestia = "Ryno";
  h->BestiaX = vil->TargetUscitaX + 16;
  h->BestiaY = vil->TargetUscitaY - 32;
  h->Cavalcando = 1;
  h->SoldatiGiorniFerie = 0;  // he has had his first leave
  hold(23);
  game.step();
  ASSERT_EQ(h->Cavalcando, 1) << "stabled before the duty drew his post";
  ASSERT_GE(until([&] { return h->Cavalcando == 0; }, 1500), 0) << "he stands on his post riding";
  EXPECT_EQ(h->x, h->BestiaX);
  EXPECT_EQ(h->y, h->BestiaY);
}

TEST_F(Fighters, AnEggWithoutABeastGoesToTheNest) {
  List& reg = g.List_Case;
  if (reg.find(Value("Alleva BestiePos")) < 0) {
    // The beast house's three slots, put on record near the gate.
    reg.add(Value("Alleva BestiePos"));
    for (int k = 1; k <= 3; ++k)
      for (Value v : {Value(std::to_string(k)), Value(vil->TargetUscitaX - 32 + 16 * k), Value(vil->TargetUscitaY - 48)})
        reg.add(v);
  }
  const long p = reg.find(Value("Alleva BestiePos"));
  villager* h = hero_of_slot(2, vil->TargetUscitaX, vil->TargetUscitaY - 16);
  h->Uovo = "Grifone";
  vil->Uovo = 0;
  ASSERT_GE(until([&] { return h->Uovo == 0; }, 600), 0);
  EXPECT_EQ(h->x, reg.at(p + 5).num() + 10);
  EXPECT_EQ(h->y, reg.at(p + 6).num());
  EXPECT_EQ(vil->Uovo, "Grifone");
}

// ------------------------------------------------------------ the briefing

// The briefing point, put on record where the village has no barracks yet.
class Briefing : public Fighters {
 protected:
  void SetUp() override {
    Fighters::SetUp();
    if (g.List_Case.find(Value("CasermaPos")) < 0)
      for (Value v : {Value("CasermaPos"), Value("1"), Value(vil->TargetUscitaX), Value(vil->TargetUscitaY - 64)})
        g.List_Case.add(v);
    const long p = g.List_Case.find(Value("CasermaPos"));
    bx = g.List_Case.at(p + 2).num();
    by = g.List_Case.at(p + 3).num();
    site = site_nearby();
  }
  double bx = 0, by = 0;
  dungeon* site = nullptr;
};

TEST_F(Briefing, AHeroAloneTalksAsSoonAsHeIsThereAndLeaves) {
  villager* h = hero_of_slot(1, bx, by + 16);
  game.step();  // takes his slot
  ASSERT_EQ(g.Eroe1, h->id);
  ASSERT_TRUE(send_hero_to_dungeon(*h, *site));
  EXPECT_EQ(site->EroeTarget, 1);
  EXPECT_EQ(site->EroeID, h->id);
  ASSERT_GE(until([&] { return h->timer_running(kBriefingTimer); }, 300), 0);
  EXPECT_EQ(h->Cavalca, 0);  // no beast to fetch
  EXPECT_EQ(h->x, h->TargetWorkX);
  EXPECT_NEAR(h->x, bx, 20);
  EXPECT_NEAR(h->y, by, 10);
  EXPECT_FALSE(h->NuvolettaText == "");
  EXPECT_NE(until([&] { return h->InsideVillage == 0; }, 800), -1);
  EXPECT_EQ(h->x, vil->x);  // on the village icon
  EXPECT_EQ(h->y, vil->y);
  EXPECT_EQ(h->Briefing, 0);
  // A second hero cannot be sent to the taken site.
  villager* other = hero_of_slot(2, bx, by);
  game.step();
  EXPECT_FALSE(send_hero_to_dungeon(*other, *site));
}

TEST_F(Briefing, TheHeroWaitsForBothSoldiers) {
  villager* h = hero_of_slot(1, bx, by);
  const double far_x = vil->List_Mura.at(0).num(), far_y = vil->List_Mura.at(1).num();
  villager* a = fighter("Soldato", far_x, far_y);
  villager* b = fighter("Mago", far_x, far_y);
  game.step();
  attach(*a, *h);
  attach(*b, *h);
  game.step();
  ASSERT_TRUE(send_hero_to_dungeon(*h, *site));
  // He stands on his spot well before they arrive, and waits.
  ASSERT_GE(until([&] { return h->x == h->TargetWorkX && h->y == h->TargetWorkY; }, 200), 0);
  game.step();
  if (h->NAppSoldati < 2) {
    EXPECT_FALSE(h->timer_running(kBriefingTimer));
  }
  ASSERT_GE(until([&] { return h->timer_running(kBriefingTimer) || h->Briefing == 1; }, 1500), 0);
  EXPECT_EQ(a->NAppSoldati, 1);
  EXPECT_EQ(b->NAppSoldati, 1);
  EXPECT_EQ(a->TargetDungeon, 1);
  ASSERT_GE(until([&] { return a->InsideVillage == 0 && b->InsideVillage == 0 && h->InsideVillage == 0; }, 1500),
            0);
}

// Called to the briefing, each member heads for the briefing point plus a
// whole number of pixels from -20 to 20 across and from -10 to 10 down.
TEST_F(Briefing, EachMemberStandsWithinItsSpotsOfThePoint) {
  villager* h = hero_of_slot(1, bx, by + 16);
  game.step();
  ASSERT_TRUE(send_hero_to_dungeon(*h, *site));
  h->Cavalca = 0;
  double lo_x = 99, hi_x = -99, lo_y = 99, hi_y = -99;
  for (int i = 0; i < 400; ++i) {
    h->x = bx;
    h->y = by + 16;
    h->path_stop();
    h->StartPathWork = 1;
    h->expedition_rules();
    if (h->StartPath != 1) continue;  // a spot he cannot reach is taken where he stands
    lo_x = std::min(lo_x, h->TargetWorkX - bx), hi_x = std::max(hi_x, h->TargetWorkX - bx);
    lo_y = std::min(lo_y, h->TargetWorkY - by), hi_y = std::max(hi_y, h->TargetWorkY - by);
    EXPECT_EQ(h->FreeTime, 0);
  }
  EXPECT_EQ(std::make_pair(lo_x, hi_x), std::make_pair(-20.0, 20.0));
  EXPECT_EQ(std::make_pair(lo_y, hi_y), std::make_pair(-10.0, 10.0));
}

// Everybody's briefing waits, as they are armed: the hero talks for 50
// frames once his soldiers are there; then a "Soldato" leaves after 30, an
// "Arciere" after 50, a "Mago" after 60; all of them divided by the speed, as
// are the talks' bubbles (150).
TEST_F(Briefing, EachMembersWaitFollowsHisJobAndTheSpeed) {
  for (int level : {0, 2}) {
    set_speed_level(rt, level);
    const double st = g.SpeedTime;
    SCOPED_TRACE(st);
    villager* h = hero_of_slot(1, bx, by);
    struct Member {
      villager* v;
      double wait;
      double armed = -1, bubble = -1;
    };
    std::vector<Member> squad = {{h, 50}};
    for (auto [job, wait] : {std::pair{"Soldato", 30.0}, {"Arciere", 50.0}, {"Mago", 60.0}})
      squad.push_back({fighter(job, bx, by + 16), wait});
    game.step();
    for (std::size_t i = 1; i < squad.size(); ++i) attach(*squad[i].v, *h);
    game.step();
    ASSERT_TRUE(send_hero_to_dungeon(*h, *site));
    for (int f = 0; f < 2000 && squad.back().armed < 0; ++f) {
      game.step();
      for (Member& m : squad) {
        if (m.armed < 0 && m.v->timer_running(kBriefingTimer)) m.armed = m.v->timer(kBriefingTimer);
        if (m.bubble < 0 && m.v->timer_running(kBubbleTimer)) m.bubble = m.v->timer(kBubbleTimer);
      }
    }
    for (const Member& m : squad) {
      EXPECT_EQ(m.armed, m.wait / st) << m.v->Lavoro.text();
      EXPECT_EQ(m.bubble, 150 / st) << m.v->Lavoro.text();
    }
    for (villager* v : rt.all<villager>()) rt.destroy(v);
    site->EroeTarget = 0;
    site->EroeID = NONE;
  }
}

// ------------------------------------------------------------ going in

// Going in sets the speed to x1 without rescaling anybody's timers, and the
// site takes the hero, his slot and the interior's build.
TEST_F(Fighters, GoingInForcesTheSpeedToX1AndLeavesTimersAlone) {
  dungeon* d = quiet_site(3000, 3000);
  villager* bystander = near_gate("Contadino");
  set_speed_level(rt, 2);
  ASSERT_EQ(g.SpeedTime, 8);
  bystander->set_timer(kWanderTimer, 80);
  villager* h = hero_of_slot(1, d->x + 8, d->y + 12);
  g.Eroe1 = h->id;
  h->SetEroeId = 1;
  h->InsideVillage = 0;
  h->TargetDungeon = 1;
  h->TargetWork = d->id;
  h->StartPathWork = 0;
  h->TargetWorkX = d->x + 8;
  h->TargetWorkY = d->y + 12;
  game.step();
  EXPECT_EQ(h->InsideDungeon, 1);
  EXPECT_EQ(g.SpeedTime, 1);
  EXPECT_EQ(clock->ModificatoreTempo, 60);
  EXPECT_EQ(bystander->timer(kWanderTimer), 79);
  EXPECT_EQ(d->EroeInside, 1);
  EXPECT_EQ(d->NEroe, 1);
  EXPECT_EQ(d->EroeID, h->id);
  EXPECT_EQ(std::make_pair(h->DungeonX, h->DungeonY), std::make_pair(d->x + 8, d->y + 12));
}

// ------------------------------------------------------------ combat

// A melee blow every 20 frames at every speed, (AtkOld + AtkVar) scaled by
// the barracks' state and by SpeedTime; the weapon wears by a tenth.
TEST_F(Fighters, MeleeBlowsEveryTwentyFrames) {
  for (double speed : {1.0, 4.0}) {
    SCOPED_TRACE(speed);
    dungeon* d = quiet_site(3000, 3000);
    villager* h = hero_inside(*d, 3300, 3300);
    villager* s = inside(*d, *h, "Soldato", 3100, 3100);
    s->Arma = 1;
    s->HpArma = 20;
    vil->CasaCasermaHp = 80;
    enemy* e = monster(*d, 3108, 3100);  // touching: no walk
    e->Hp = 1000;
    g.SpeedTime = speed;
    std::vector<int> at;
    double before = e->Hp;
    for (int f = 1; f <= 60; ++f) {
      game.step();
      if (e->Hp != before) at.push_back(f);
      before = e->Hp;
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[1] - at[0], 20);
    EXPECT_EQ(at[2] - at[1], 20);
    const double blow = 0.35 * 80 / 100 * speed;
    EXPECT_NEAR(1000 - e->Hp, 3 * blow, 1e-9);
    EXPECT_NEAR(s->HpArma, 20 - 3 * blow / 10, 1e-9);
    EXPECT_EQ(s->Animation, "Work");
    EXPECT_EQ(s->x, 3100);
    g.SpeedTime = 1;
    for (villager* v : rt.all<villager>()) rt.destroy(v);
    d->NewGame = 1;
    rt.destroy(d);
    rt.destroy(e);
  }
}

// The engagement radius by role: a monster at the radius is fought, one a
// pixel beyond it is not (the hero's own monster stands far off).
TEST_F(Fighters, EngagementRadiusByRole) {
  struct Case {
    const char* job;
    double arma, radius;
  };
  const Case cases[] = {{"Eroe", 1, 20},   {"Soldato", 1, 20}, {"Arciere", 1, 35}, {"Mago", 1, 30},
                        {"Arciere", 0, 20}, {"Mago", 0, 20},   {"Prigioniero", 0, 20}};
  for (const Case& c : cases)
    for (double extra : {0.0, 1.0}) {
      SCOPED_TRACE(std::string(c.job) + (c.arma == 1 ? " armed" : "") + (extra > 0 ? " beyond" : " at") + " the radius");
      dungeon* d = quiet_site(3000, 3000);
      const bool hero = std::string(c.job) == "Eroe";
      villager* h = hero_inside(*d, hero ? 3100 : 3500, hero ? 3100 : 3500);
      villager* f = hero ? h : inside(*d, *h, c.job, 3100, 3100);
      f->Arma = c.arma;
      enemy* e = monster(*d, 3100 + c.radius + extra, 3100);
      e->Hp = 1000;
      if (!hero) monster(*d, 3510, 3500)->Hp = 1000;  // the hero's own, out of the follower's reach
      game.step();
      EXPECT_EQ(f->Attack, extra == 0 ? 1 : 0);
      EXPECT_EQ(f->Enemy, e->id);
      clear_site(d);
    }
}

// A follower whose own nearest monster lies beyond his radius joins the
// hero's within 1.75 radii, not a pixel more; an archer shoots at it from
// where he stands.
TEST_F(Fighters, AFollowerTakesTheHerosMonsterWithinOneAndThreeQuarterRadii) {
  struct Case {
    const char* job;
    double radius;
  };
  for (const Case& c : {Case{"Soldato", 20}, Case{"Arciere", 35}})
    for (double extra : {0.0, 1.0}) {
      SCOPED_TRACE(std::string(c.job) + (extra > 0 ? " beyond" : " at") + " the edge");
      dungeon* d = quiet_site(3000, 3000);
      villager* h = hero_inside(*d, 3100, 3100);
      enemy* e = monster(*d, 3106, 3100);  // the hero's
      e->Hp = 1000;
      const double fx = 3106 + 1.75 * c.radius + extra;
      villager* f = inside(*d, *h, c.job, fx, 3100);
      f->Arma = 1;
      game.step();
      EXPECT_EQ(f->Attack, extra == 0 ? 1 : 0);
      if (extra == 0) {
        EXPECT_EQ(f->Enemy, e->id);
        if (c.radius == 35) {
          EXPECT_GE(until([&] { return rt.count<arrow>() > 0; }, 21), 0) << "no arrow";
          EXPECT_EQ(f->x, fx);
        }
      }
      for (arrow* a : rt.all<arrow>()) rt.destroy(a);
      clear_site(d);
    }
}

// In melee he strikes where he stands once the 10 x 10 square round the
// monster touches his 5-pixel circle; a pixel further he walks up first.
TEST_F(Fighters, MeleeReachIsTheSquareTouchingHisCircle) {
  for (double dx : {10.0, 11.0}) {
    SCOPED_TRACE(dx);
    dungeon* d = quiet_site(3000, 3000);
    villager* h = hero_inside(*d, 3100, 3100);
    enemy* e = monster(*d, 3100 + dx, 3100);
    e->Hp = 1000;
    e->x = 3100 + dx;
    game.step();
    const bool reached = dx == 10;
    EXPECT_EQ(h->Animation, reached ? Value("Work") : Value("Walk"));
    EXPECT_EQ(h->StartPath, reached ? 0 : 1);
    clear_site(d);
  }
}

// A mage's healing orb comes once his shots reach a draw from 15 to 20:
// never from a 14th shot, always from a 20th, either way in between.
TEST_F(Fighters, AMagesOrbAfterFifteenToTwentyShots) {
  dungeon* d = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, 3400, 3400);
  villager* mage = inside(*d, *h, "Mago", 3100, 3100);
  mage->Arma = 1;
  enemy* e = monster(*d, 3120, 3100);
  e->Hp = 1e9;
  struct Case {
    double shots_before;
    int orbs_lo, orbs_hi;  // of 60 tries
  };
  for (const Case& c : {Case{13, 0, 0}, Case{14, 1, 59}, Case{18, 1, 59}, Case{19, 60, 60}}) {
    int orbs = 0;
    for (int i = 0; i < 60; ++i) {
      mage->Mana = c.shots_before;
      mage->animIndexRelative = 1;  // the striking frame
      mage->fight();
      if (mage->Mana == 0) ++orbs;
      for (arrow* a : rt.all<arrow>()) rt.destroy(a);
    }
    EXPECT_GE(orbs, c.orbs_lo) << "after " << c.shots_before + 1 << " shots";
    EXPECT_LE(orbs, c.orbs_hi) << "after " << c.shots_before + 1 << " shots";
  }
}

// Inside, a follower standing still closes up on a new mark of his hero's
// (set as the player's tap sets it) at a point within 14 pixels of it, and
// only when both of its coordinates have changed.
TEST_F(Fighters, FollowersCloseUpWithinFourteenPixelsOfANewMark) {
  dungeon* d = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, 3100, 3100);
  villager* s = inside(*d, *h, "Soldato", 3100, 3100);
  double lo_x = 99, hi_x = -99, lo_y = 99, hi_y = -99;
  for (int i = 0; i < 200; ++i) {
    h->XX = 3150 + (i % 2) * 8;
    h->YY = 3150 + (i % 2) * 8;
    s->x = s->y = 3100;
    s->path_stop();
    s->StartPath = 0;
    game.step();
    if (s->oldXX != h->XX) continue;  // no path there this time
    lo_x = std::min(lo_x, s->XX - h->XX), hi_x = std::max(hi_x, s->XX - h->XX);
    lo_y = std::min(lo_y, s->YY - h->YY), hi_y = std::max(hi_y, s->YY - h->YY);
  }
  EXPECT_EQ(std::make_pair(lo_x, hi_x), std::make_pair(-14.0, 14.0));
  EXPECT_EQ(std::make_pair(lo_y, hi_y), std::make_pair(-14.0, 14.0));
  // A mark moved along one axis only: he stays put.
  const double xx = s->XX;
  h->XX += 30;
  s->path_stop();
  s->StartPath = 0;
  game.step();
  EXPECT_EQ(s->XX, xx);
  EXPECT_EQ(s->StartPath, 0);
}

// A monster of another site next to him is not his to fight.
TEST_F(Fighters, CombatStaysInsideHisOwnDungeon) {
  dungeon* d = quiet_site(3000, 3000);
  dungeon* other = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, 3100, 3100);
  enemy* e = monster(*other, 3106, 3100);
  e->Hp = 1000;
  game.step(25);
  EXPECT_EQ(e->Hp, 1000);
  EXPECT_EQ(h->Attack, 0);
}

// An archer shoots an arrow of his site at monsters; a mage's bolt builds
// mana into a healing orb, which heals whoever has it nearest, in its site.
TEST_F(Fighters, AnArrowAndAHealingOrb) {
  dungeon* d = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, 3400, 3400);
  villager* archer = inside(*d, *h, "Arciere", 3100, 3100);
  archer->Arma = 1;
  vil->CasaCasermaHp = 50;
  enemy* e = monster(*d, 3130, 3100);
  e->Hp = 1000;
  ASSERT_GE(until([&] { return rt.count<arrow>() > 0; }, 21), 0);
  arrow* a = rt.first<arrow>();
  EXPECT_EQ(a->Dungeon, d->id);
  EXPECT_EQ(a->ENEMY, kArrowHitsMonsters);
  EXPECT_EQ(a->image_index, 0);
  EXPECT_DOUBLE_EQ(a->Atk, 0.35 * 50 / 100);
  EXPECT_DOUBLE_EQ(archer->HpArma, 20 - 0.35 * 50 / 100 / 8);  // a shot wears his bow by an eighth
  EXPECT_EQ(archer->Animation, "Work");
  rt.destroy(archer);
  rt.destroy(a);

  // A mage's bolt is scaled by the academy's state, not the barracks'.
  vil->CasaAccademiaMaghiHp = 40;
  villager* mage = inside(*d, *h, "Mago", 3100, 3100);
  mage->Arma = 1;
  mage->Mana = 19;  // the next bolt reaches any draw from 15 to 20
  ASSERT_GE(until([&] { return mage->Mana == 0; }, 21), 0);
  arrow* bolt = nullptr;
  for (arrow* x : rt.all<arrow>())
    if (x->Cura != 1) bolt = x;
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->image_index, 1);
  EXPECT_DOUBLE_EQ(bolt->Atk, 0.35 * 40 / 100);
  EXPECT_DOUBLE_EQ(mage->HpArma, 20 - 0.35 * 40 / 100 / 8);
  arrow* orb = nullptr;
  for (arrow* x : rt.all<arrow>())
    if (x->Cura == 1) orb = x;
  ASSERT_NE(orb, nullptr);
  EXPECT_EQ(orb->y, mage->y - 16);
  EXPECT_EQ(orb->Dungeon, d->id);

  // A hurt soldier on the orb heals 0.05 a frame; one of another site does not.
  villager* hurt = inside(*d, *h, "Soldato", orb->x, orb->y);
  hurt->Hp = 5;
  dungeon* other = quiet_site(3000, 3000);
  villager* stranger = inside(*other, *h, "Soldato", orb->x, orb->y + 1);
  stranger->Hp = 5;
  rt.destroy(mage);
  game.step();
  EXPECT_NEAR(hurt->Hp, 5.05, 1e-9);
  EXPECT_EQ(stranger->Hp, 5);
}

// ------------------------------------------------------------ the way out

// The hero leaving shares his loot between himself and his two soldiers,
// wherever they are; a prisoner following him is not paid; the site goes and
// its replacement is free.
TEST_F(Fighters, TheExitSplitsTheLoot) {
  dungeon* d = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, d->x + 8, d->y + 12);
  h->EscapingDungeon = 1;
  h->TargetWorkX = h->x;
  h->TargetWorkY = h->y;
  h->Bottino = 9;
  h->Hp = 4;
  villager* a = inside(*d, *h, "Soldato", 3100, 3100);
  villager* b = near_gate("Arciere");
  attach(*b, *h);
  villager* p = make_prisoner(rt, 3120, 3100, d->id, h->id);
  p->Prisoner = 0;  // found
  p->TargetWork = d->id;
  const double site_id = d->id;
  game.step();
  EXPECT_FALSE(rt.exists(site_id));
  EXPECT_DOUBLE_EQ(h->Soldi, 3);
  EXPECT_DOUBLE_EQ(a->Soldi, 3);
  EXPECT_NEAR(b->Soldi, 3, 0.01);  // and his garrison pay
  EXPECT_EQ(p->Soldi, 0);
  EXPECT_EQ(h->Bottino, 0);
  EXPECT_EQ(h->InsideDungeon, 0);
  EXPECT_EQ(h->Hp, h->MaxHp);
  EXPECT_EQ(h->TargetHomeX, vil->x);
  EXPECT_EQ(h->TargetHomeY, vil->y + 40);
  dungeon* rep = dungeon_at(rt, 3000, 3000);
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->EroeTarget, 0);
}

// A follower stopped on open water without a boat while his hero escapes
// counts as arrived once: he turns for home and is never taken as going in.
TEST_F(Fighters, AFollowerStrandedOnWaterTurnsForHomeOnce) {
  dungeon* d = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, 3100, 3100);
  h->EscapingDungeon = 1;
  h->TargetWorkX = d->x + 8;
  h->TargetWorkY = d->y + 12;
  villager* s = bound_for(*d, *h, "Soldato", 2500, 2500);
  s->PathInterrotto = 1;
  game.step();
  EXPECT_EQ(s->EscapingDungeon, 1);
  EXPECT_NE(s->TargetHomeX, NONE);
  for (int f = 0; f < 4; ++f) {
    game.step();
    EXPECT_EQ(s->InsideDungeon, 0) << f;
  }
}

// The hero stopped on open water on his way out (no boat comes to him on the
// world map) turns for home, his stranded follower with him; stopped so
// again on the way home, he counts as home, and the site is free again.
TEST_F(Fighters, AHeroStrandedOnWaterTurnsForHomeAndComesBack) {
  dungeon* d = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, 2500, 2500);
  h->InsideDungeon = 0;
  d->EroeInside = 0;
  villager* s = bound_for(*d, *h, "Soldato", 2500, 2500);
  h->PathInterrotto = s->PathInterrotto = 1;
  game.step();
  EXPECT_EQ(h->EscapingDungeon, 1);
  EXPECT_NE(h->TargetHomeX, NONE);
  game.step();
  EXPECT_EQ(s->EscapingDungeon, 1);
  // Stopped again on his way home.
  h->PathInterrotto = 1;
  game.step();
  EXPECT_EQ(h->InsideVillage, 1);
  EXPECT_EQ(h->TargetDungeon, 0);
  EXPECT_EQ(h->PathInterrotto, 0);  // the next trip starts afresh
  game.step();
  EXPECT_EQ(d->EroeTarget, 0);
}

// ------------------------------------------------------------ prisoners

// A waiting prisoner is freed when the hero inside comes within 40 pixels.
TEST_F(Fighters, APrisonerIsFoundWithinFortyPixels) {
  struct Case {
    double dx;
    bool freed;
  };
  for (const Case& c : {Case{39, true}, Case{41, false}}) {
    SCOPED_TRACE(c.dx);
    dungeon* d = quiet_site(3000, 3000);
    villager* h = hero_inside(*d, 3100, 3100);
    villager* p = make_prisoner(rt, 3100 + c.dx, 3100, d->id, h->id);
    game.step();
    EXPECT_EQ(p->Prisoner, c.freed ? 0 : 1);
    EXPECT_EQ(p->EroeID, h->id);
    EXPECT_EQ(p->NEroe, 1);
    if (c.freed) {
      EXPECT_EQ(p->TargetWork, d->id);
    }
    for (villager* v : rt.all<villager>()) rt.destroy(v);
    d->NewGame = 1;
    rt.destroy(d);
  }
  // His dungeon gone, a waiting prisoner goes with it.
  dungeon* d = quiet_site(3000, 3000);
  villager* h = hero_inside(*d, 3100, 3100);
  const double p = make_prisoner(rt, 3200, 3100, d->id, h->id)->id;
  d->NewGame = 1;
  rt.destroy(d);
  game.step();
  EXPECT_FALSE(rt.exists(p));
}

// A freed prisoner home takes an unlockable job, its house is queued, he gets
// a name, a record of his own, and no squad ties.
TEST_F(Fighters, AFreedPrisonerSettlesWithAJobAndAHouse) {
  ASSERT_FALSE(g.List_AppLavori.empty());
  const std::size_t jobs = g.List_AppLavori.size();
  villager* p = make_prisoner(rt, vil->TargetUscitaX, vil->TargetUscitaY - 16, NONE, NONE);
  p->Prisoner = 0;
  p->InsideDungeon = 0;
  p->InsideVillage = 1;
  p->NEroe = 2;
  vil->QtyRisorsaArmiStorage = 2;
  game.step(2);
  EXPECT_FALSE(p->Lavoro == "Prigioniero");
  EXPECT_EQ(g.List_AppLavori.size(), jobs - 1);
  EXPECT_EQ(p->NEroe, 0);
  EXPECT_EQ(p->EroeID, NONE);
  EXPECT_EQ(p->Arma, 1);  // his first frame home armed him
  EXPECT_FALSE(p->Nome == "Prigioniero");
  EXPECT_EQ(p->Action, "Costruzione Casa");
  EXPECT_FALSE(p->Passione == p->Disprezzo);
  const JobFacts* j = job_facts(p->Lavoro);
  ASSERT_NE(j, nullptr);
  EXPECT_GE(vil->List_CaseName.find(Value(j->house)), 0);
  EXPECT_EQ(*job_places(*vil, p->Lavoro), 1);
  const std::string n = std::to_string(static_cast<long long>(p->NIdentificativo));
  EXPECT_GE(g.List_Villager.find(Value("Lavoro" + n)), 0);
  // He walks to his house's site, 8 across and 28 down from its point.
  const long site = vil->List_CreaCase.find(Value(j->house));
  ASSERT_GE(site, 0);
  const double sx = vil->List_CreaCase.at(site + 1).num() + 8, sy = vil->List_CreaCase.at(site + 2).num() + 28;
  EXPECT_EQ(std::make_pair(p->TargetWorkX, p->TargetWorkY), std::make_pair(sx, sy));
  EXPECT_EQ(p->StartPath, 1);
  ASSERT_FALSE(p->path.points.empty());
  EXPECT_EQ(std::make_pair(p->path.points.back().x, p->path.points.back().y), std::make_pair(sx, sy));
  // Waiting there he says so, a bubble of 30 frames at every speed; after a
  // load, which keeps no work point, he finds the same spot again.
  set_speed_level(rt, 2);
  p->TargetWorkX = p->TargetWorkY = NONE;
  game.step();
  EXPECT_EQ(std::make_pair(p->TargetWorkX, p->TargetWorkY), std::make_pair(sx, sy));
  EXPECT_EQ(p->NuvolettaText, "Costruzione Casa");
  EXPECT_EQ(p->timer(kBubbleTimer), 30);
  EXPECT_EQ(p->StartPathWork, 1);
}

// ------------------------------------------------------------ helpers

TEST_F(Fighters, TheSiteUnderARoomPoint) {
  dungeon* d = quiet_site(2000, 2000);
  struct Case {
    double x, y;
    bool found;
  };
  // The picture: 32 x 32 from (x - 8, y - 16).
  for (const Case& c : {Case{1992, 1984, true}, Case{2023, 2015, true}, Case{1991, 2000, false},
                        Case{2024, 2000, false}, Case{2000, 2016, false}, Case{2000, 1983, false}}) {
    dungeon* got = dungeon_at(rt, c.x, c.y);
    EXPECT_EQ(got == d, c.found) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace hm::test
