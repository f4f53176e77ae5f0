#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/village/life_fixture.h"
#include "village/build_case.h"
#include "village/stormo.h"

namespace hm {
namespace {

using test::LifeGame;

// The roof table: door names, cells relative to the door point, tiles before
// the season's offset.
struct RoofCell {
  int dx, dy, tile;
};
std::vector<RoofCell> roof_cells(const std::string& door) {
  if (door == "Contadino" || door == "Allevatore" || door == "Muratore")
    return {{-16, -16, 1272}, {-16, 0, 1292}, {0, 0, 1293}, {16, 0, 1294}};
  if (door == "Panettiere" || door == "Apicoltore") return {{-16, -16, 1312}, {0, -16, 1313}, {16, -16, 1314}};
  if (door == "Pescivendolo") return {{-16, 0, 1332}, {0, 0, 1333}, {16, 0, 1334}};
  if (door == "Accademia Maghi") return {{0, -16, 1315}, {16, -16, 1316}, {0, 0, 1335}, {16, 0, 1336}};
  for (const char* n : {"Falegname", "Operaio", "Fabbro", "Costruttore Navale", "Costruttore Carri", "Fioraio", "Armaiolo"})
    if (door == n) return {{-16, -16, 1275}, {0, -16, 1276}, {16, -16, 1277}, {-16, 0, 1295}, {0, 0, 1296}, {16, 0, 1297}};
  return {};
}

// Finishes a house at once, through the construction site.
void build_now(LifeGame& game, const char* kind) {
  game.v->CasaName = kind;
  game.v->CreaCasa = 1;
  game.v->CasaCostruzioneHp = 100;
  game.step(2);  // the site is made, then stamps in its first frame
}

// ---------------------------------------------------------------- wear

TEST(VillageLife, WearTakesAnEighthFromEveryBuiltHouseEachPeriod) {
  LifeGame game;
  village& v = *game.v;
  // A whole game day at x1, with the clock running.
  v.CountOra = 0;
  const double day = game.clock->Giorno, hour = game.clock->Ora;
  long long frames = 0;
  while (!(game.clock->Giorno != day && game.clock->Ora == hour) && frames < 8000) {
    game.step();
    ++frames;
  }
  ASSERT_LT(frames, 8000);
  const double periods = std::floor((frames - 1) / 733.0);
  EXPECT_GE(periods, 8);
  for (int k = 0; k < kHouseKinds; ++k) {
    const HouseKind& h = house_kinds()[k];
    SCOPED_TRACE(h.name);
    EXPECT_DOUBLE_EQ(v.*h.hp, v.*h.built == 1 ? 100 - 0.125 * periods : 100);
  }
}

TEST(VillageLife, WearPeriodFollowsTheSpeedLevel) {
  struct Case {
    int level;
    int period;  // frames from one wear to the next
  };
  const Case cases[] = {{0, 733}, {1, 184}, {2, 92}};
  LifeGame game;
  village& v = *game.v;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    set_speed_level(game.rt, c.level);
    v.CasaFabbroHp = 100;
    v.CountOra = 0;
    game.step(c.period);
    EXPECT_EQ(v.CasaFabbroHp, 100);
    game.step();
    EXPECT_EQ(v.CasaFabbroHp, 99.875);
    game.step(c.period - 1);
    EXPECT_EQ(v.CasaFabbroHp, 99.875);
    game.step();
    EXPECT_EQ(v.CasaFabbroHp, 99.75);
  }
}

TEST(VillageLife, WearStopsAtTwenty) {
  LifeGame game;
  village& v = *game.v;
  set_speed_level(game.rt, 2);
  v.CasaFabbroHp = 20.05;  // a little above: one more period takes it below
  v.CasaMuratoreHp = 20;
  game.step(92 * 4);
  EXPECT_DOUBLE_EQ(v.CasaFabbroHp, 20.05 - 0.125);
  EXPECT_EQ(v.CasaMuratoreHp, 20);
  EXPECT_EQ(v.CasaPanettiereHp, 100);  // not built
}

// ---------------------------------------------------------------- seasons

TEST(VillageLife, SeasonPassRetilesTreesRoofsAndFloorForEachSeason) {
  struct Case {
    const char* season;
    int tree_offset, roof_offset;
    int floor_lo, floor_hi;  // 0: the floor is left alone
  };
  const Case cases[] = {{"Inverno", 74, 0, 272, 301},
                        {"Estate", -6, 160, 0, 0},
                        {"Primavera", 80, 160, 177, 255},
                        {"Autunno", 0, 80, 0, 0}};
  LifeGame game;
  village& v = *game.v;
  Runtime& rt = game.rt;
  TileLayer* floor = rt.tiles().get(static_cast<int>(v.Village_Floor_map_id));
  TileLayer* ground = rt.tiles().get(static_cast<int>(v.Village_map_id));
  TileLayer* deco = rt.tiles().get(static_cast<int>(v.Village_Deco_map_id));
  TileLayer* roofs = rt.tiles().get(static_cast<int>(v.Village_Deco_2_map_id));
  const List& reg = game.g.List_Case;
  ASSERT_GT(v.List_Alberi.size(), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    v.CambioStagioneEstate = v.CambioStagioneAutunno = v.CambioStagioneInverno = v.CambioStagionePrimavera = 0;
    game.clock->Stagione = c.season;
    std::vector<int> before;
    for (int i = 0; i < village::kSide; ++i)
      for (int j = 0; j < village::kSide; ++j) before.push_back(floor->get(v.xx + 16 * i, v.yy + 16 * j));
    const auto stream = rt.random().state();
    v.season_pass();

    for (std::size_t k = 0; k + 4 < v.List_Alberi.size(); k += 5) {
      const int N = static_cast<int>(v.List_Alberi.at(k + 1).num()), B = static_cast<int>(v.List_Alberi.at(k + 2).num());
      const double I = v.List_Alberi.at(k + 3).num(), J = v.List_Alberi.at(k + 4).num();
      const int m = c.tree_offset;
      if (N == 1) {
        EXPECT_EQ(deco->get(I - 16, J - 16), B + m);
        EXPECT_EQ(deco->get(I, J - 16), B + 1 + m);
        EXPECT_EQ(ground->get(I - 16, J), B + 20 + m);
        EXPECT_EQ(ground->get(I, J), B + 21 + m);
      } else {
        EXPECT_EQ(deco->get(I, J - 16), B + m);
        EXPECT_EQ(ground->get(I, J), B + 20 + m);
      }
    }
    int roofed = 0;
    for (std::size_t i = 0; i < reg.size(); ++i) {
      if (!reg.at(i).is_text()) continue;
      for (const RoofCell& rc : roof_cells(reg.at(i).text())) {
        EXPECT_EQ(roofs->get(reg.at(i + 1).num() + rc.dx, reg.at(i + 2).num() + rc.dy), rc.tile + c.roof_offset)
            << reg.at(i).text();
        ++roofed;
      }
    }
    EXPECT_GT(roofed, 0);

    int n = 0, replaced = 0;
    for (int i = 0; i < village::kSide; ++i)
      for (int j = 0; j < village::kSide; ++j, ++n) {
        const int was = before[n], now = floor->get(v.xx + 16 * i, v.yy + 16 * j);
        if (c.floor_lo == 0 || was < 177 || was > 301) {
          EXPECT_EQ(now, was);
        } else {
          EXPECT_GE(now, c.floor_lo);
          EXPECT_LE(now, c.floor_hi);
          ++replaced;
        }
      }
    if (c.floor_lo == 0) {
      auto after = rt.random().state();
      for (int s = 0; s < 4; ++s) EXPECT_EQ(after.s[s], stream.s[s]) << "no draw for the floor";
    } else {
      EXPECT_GT(replaced, 0);
    }
    EXPECT_EQ(v.NAlbero, 0);
    EXPECT_EQ(c.season == std::string("Inverno") ? v.CambioStagioneInverno
              : c.season == std::string("Estate") ? v.CambioStagioneEstate
              : c.season == std::string("Primavera") ? v.CambioStagionePrimavera
                                                      : v.CambioStagioneAutunno,
              1);
  }
}

TEST(VillageLife, TheClocksSeasonChangeRunsThePassOnce) {
  LifeGame game;
  village& v = *game.v;
  // Spring's last day, a tick before midnight; summer comes with the first
  // tick of the new day.
  game.clock->Giorno = 4;
  game.hold_clock(23, 60);
  game.run_clock();
  for (int i = 0; i < 200 && !(game.clock->Stagione == "Estate"); ++i) game.step();
  ASSERT_EQ(game.clock->Stagione, Value("Estate"));
  game.step();
  EXPECT_EQ(v.CambioStagioneEstate, 1);
  const double I = v.List_Alberi.at(3).num(), J = v.List_Alberi.at(4).num();
  const int B = static_cast<int>(v.List_Alberi.at(2).num());
  TileLayer* ground = game.rt.tiles().get(static_cast<int>(v.Village_map_id));
  const int tree_tile = v.List_Alberi.at(1) == 1 ? B + 21 - 6 : B + 20 - 6;
  EXPECT_EQ(ground->get(I, J), tree_tile);
  // Once per season: what the pass laid is not laid again.
  ground->set(I, J, 0);
  game.step(5);
  EXPECT_EQ(ground->get(I, J), 0);
}

// ---------------------------------------------------------------- slot pool

TEST(VillageLife, SlotPoolRefillsAtMidnightLessTheSlotsWorkersHold) {
  LifeGame game;
  village& v = *game.v;
  const List& reg = game.g.List_Case;
  // A farmer at work through midnight, at his slot: a shift off hours gives
  // its slot back when it ends.
  v.CasaContadinoOraInizio = 0;
  v.CasaContadinoOraFine = 23;
  villager* holder = game.make_villager(100, 100, "Contadino");
  holder->Eta = 30;
  holder->SetVar = 1;
  holder->PostoLavoro = "2";
  holder->TargetWorkX = 100;
  holder->TargetWorkY = 100;
  holder->StartPathWork = 0;
  holder->Working = 1;
  villager* idle = game.make_villager(v.TargetUscitaX, v.TargetUscitaY, "Fabbro");
  idle->PostoLavoro = "1";  // a slot number, but no work point: not held
  villager* unbuilt = game.make_villager(v.TargetUscitaX, v.TargetUscitaY, "Panettiere");
  unbuilt->PostoLavoro = "1";
  unbuilt->TargetWorkX = unbuilt->TargetWorkY = 50;
  // The others off hours in the village (children), so that none of them
  // claims a slot.
  for (villager* w : {holder, idle, unbuilt}) w->InsideVillage = 1;

  List expected = reg;
  const long key = expected.find(Value("ContadinoPos"));
  ASSERT_GE(key, 0);
  ASSERT_EQ(expected.at(key + 4), Value("2"));
  expected.erase_range(key + 4, 3);

  v.List_Case.clear();
  game.hold_clock(0, 3);
  game.step();
  EXPECT_EQ(v.List_Case, expected);
  EXPECT_EQ(v.AggiornaListaCase, 0);

  // Once a day: later frames of the hour leave the pool as the workers make it.
  v.List_Case.erase_range(0, 3);
  const List claimed = v.List_Case;
  game.step(3);
  EXPECT_EQ(v.List_Case, claimed);
  game.hold_clock(11);
  game.step();
  EXPECT_EQ(v.AggiornaListaCase, 0);
  game.hold_clock(12);
  game.step();
  EXPECT_EQ(v.AggiornaListaCase, 1);
}

// ---------------------------------------------------------------- wheat field

TEST(VillageLife, WheatFieldShowsThePhaseOfTheHour) {
  struct Case {
    double hour;
    int tile_a, tile_b;
    double village::*set;
    double village::*cleared;
  };
  const Case cases[] = {{8, 365, 385, &village::Semina, &village::Raccolta},
                        {13, 366, 386, &village::Innaffiatura, &village::Semina},
                        {17, 367, 387, &village::Fertilizzante, &village::Innaffiatura},
                        {21, 327, 347, &village::Raccolta, &village::Fertilizzante}};
  LifeGame game;
  village& v = *game.v;
  TileLayer* crops = game.rt.tiles().get(static_cast<int>(v.Village_Case_map_id));
  ASSERT_EQ(v.List_Grano.size(), 38u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    v.Semina = v.Innaffiatura = v.Fertilizzante = v.Raccolta = 0;
    v.*c.cleared = 1;
    game.hold_clock(c.hour);
    game.step();
    EXPECT_EQ(v.*c.set, 1);
    EXPECT_EQ(v.*c.cleared, 0);
    for (std::size_t i = 0; i + 1 < v.List_Grano.size(); i += 2) {
      int t = crops->get(v.List_Grano.at(i).num(), v.List_Grano.at(i + 1).num());
      EXPECT_TRUE(t == c.tile_a || t == c.tile_b) << t;
    }
    // A phase whose flag is up does nothing.
    for (std::size_t i = 0; i + 1 < v.List_Grano.size(); i += 2)
      crops->set(v.List_Grano.at(i).num(), v.List_Grano.at(i + 1).num(), 1);
    game.step();
    EXPECT_EQ(crops->get(v.List_Grano.at(0).num(), v.List_Grano.at(1).num()), 1);
  }
  // Before eight nothing happens.
  v.Semina = v.Innaffiatura = v.Fertilizzante = v.Raccolta = 0;
  game.hold_clock(5);
  game.step();
  EXPECT_EQ(v.Semina + v.Innaffiatura + v.Fertilizzante + v.Raccolta, 0);
}

// ---------------------------------------------------------------- beasts and the egg

TEST(VillageLife, EggIsReadyOncePerEggAndItsBeastGoesToTheChosenHero) {
  LifeGame game;
  village& v = *game.v;
  GUI& gui = *game.gui;
  build_now(game, "Alleva Bestie");
  ASSERT_EQ(v.CasaAllevaBestie, 1);
  gui.TutorialBestie = 0;
  gui.ShowTutorial = 0;
  const List& reg = game.g.List_Case;
  const long p = reg.find(Value("Alleva BestiePos"));
  ASSERT_GE(p, 0);
  villager* hero = game.make_villager(v.TargetUscitaX, v.TargetUscitaY, "Eroe");
  game.g.Eroe2 = hero->id;
  game.v->UovoPos = 1;
  game.step();
  // The nest stands above the stable's slot "2"; heroes hand eggs in beside it.
  EXPECT_EQ(v.UovoPos, 0);
  EXPECT_EQ(v.UovoX, reg.at(p + 5).num());
  EXPECT_EQ(v.UovoY, reg.at(p + 6).num() - 16);
  EXPECT_EQ(hero->BestiaX, v.UovoX + 10);
  EXPECT_EQ(hero->BestiaY, v.UovoY);

  TileLayer* ground = game.rt.tiles().get(static_cast<int>(v.Village_map_id));
  v.Uovo = "Grifone";
  v.UovoIncubato = 1;
  v.UovoCount = 99.99;
  game.step();
  EXPECT_EQ(ground->get(v.UovoX, v.UovoY), 698);
  EXPECT_EQ(ground->get(v.UovoX, v.UovoY + 16), 718);
  EXPECT_EQ(v.UovoIncubato, 0);
  EXPECT_EQ(v.AssegnaBestia, 0);
  // The count steps past the goal without landing on it: ready all the same.
  v.UovoCount = 100.03;
  gui.AssegnaBestia = "Bestia 1";  // the interface is busy with a parked beast
  game.step(2);
  EXPECT_EQ(v.AssegnaBestia, 1);
  EXPECT_EQ(gui.AssegnaBestia, Value("Bestia 1"));
  gui.AssegnaBestia = NONE;
  game.step();
  EXPECT_EQ(gui.AssegnaBestia, Value("Uovo"));
  EXPECT_EQ(v.AssegnaBestia, 0);
  // Declined: the village does not ask again for the same egg.
  gui.AssegnaBestia = NONE;
  game.step(5);
  EXPECT_EQ(gui.AssegnaBestia, NONE);
  EXPECT_EQ(v.AssegnaBestia, 0);

  // A chosen hero who is gone gets nothing, and the egg stays.
  v.EroeID = 999999;
  v.AggiornaBestie = 1;
  game.step();
  EXPECT_EQ(v.AggiornaBestie, 1);
  EXPECT_EQ(v.Uovo, Value("Grifone"));

  v.EroeID = hero->id;
  game.step();
  EXPECT_EQ(hero->Bestia, Value("Grifone"));
  EXPECT_EQ(hero->BestiaSpr, 27);
  EXPECT_EQ(hero->BestiaX, reg.at(p + 5).num() + 10);  // hero slot 2: the stable's slot "2"
  EXPECT_EQ(hero->BestiaY, reg.at(p + 6).num());
  EXPECT_EQ(v.AggiornaBestie, 0);
  EXPECT_EQ(v.Uovo, 0);
  EXPECT_EQ(v.UovoCount, 0);
  EXPECT_EQ(v.EroeID, NONE);
  EXPECT_EQ(ground->get(v.UovoX, v.UovoY), 517);
  EXPECT_EQ(ground->get(v.UovoX, v.UovoY + 16), 537);

  // The next egg is ready in its turn.
  v.Uovo = "Ryno";
  v.UovoCount = 100;
  game.step(2);
  EXPECT_EQ(gui.AssegnaBestia, Value("Uovo"));
}

// ---------------------------------------------------------------- bird flocks

TEST(BirdFlock, FacesTheWayItFlies) {
  const std::pair<double, bool> cases[] = {{0, true},    {45, true},  {89.9, true},  {90, false},
                                           {180, false}, {270, false}, {270.5, true}, {359.5, true}};
  for (auto [dir, right] : cases) EXPECT_EQ(stormo::faces_right(dir), right) << dir;
}

TEST(BirdFlock, CrossesTheVillageAndTheNextFollowsAfterAWhile) {
  LifeGame game;
  village& v = *game.v;
  set_speed_level(game.rt, 2);
  Runtime& rt = game.rt;
  // Wait for the flock under way to go, then for the next one.
  for (int i = 0; i < 2000 && rt.count<stormo>() > 0; ++i) game.step();
  ASSERT_EQ(rt.count<stormo>(), 0);
  ASSERT_TRUE(v.timer_running(0));
  EXPECT_GE(v.timer(0), 500.0 / 8 - 1);
  EXPECT_LE(v.timer(0), 700.0 / 8);
  int waited = 0;
  while (rt.count<stormo>() == 0 && waited < 200) {
    game.step();
    ++waited;
  }
  ASSERT_EQ(rt.count<stormo>(), 1);
  EXPECT_GE(waited, 500 / 8 - 1);
  stormo& s = *rt.first<stormo>();
  EXPECT_EQ(s.depth, -5600);
  EXPECT_EQ(std::abs(s.image_xscale), 0.55);
  EXPECT_EQ(s.image_xscale > 0, stormo::faces_right(s.dir));
  EXPECT_EQ(v.CreaStormo, 0);
  const bool down = s.ystart == v.YStart, across = s.xstart == v.XStart;
  EXPECT_TRUE(down || across);
  EXPECT_EQ(s.Y, down ? v.YEnd : s.Y);
  EXPECT_EQ(s.X, across ? v.XEnd : s.X);
  EXPECT_EQ(s.path_speed(), 1.5 * 8);
  // It flies to the end of its path and goes.
  const double id = s.id, ex = s.X, ey = s.Y;
  double lx = 0, ly = 0;
  for (int i = 0; i < 400 && rt.exists(id); ++i) {
    lx = rt.get<stormo>(id)->x;
    ly = rt.get<stormo>(id)->y;
    game.step();
  }
  EXPECT_FALSE(rt.exists(id));
  EXPECT_LE(std::hypot(ex - lx, ey - ly), 1.5 * 8 + 1);
}

TEST(BirdFlock, AFlightThatCannotBePlannedEndsAtOnce) {
  LifeGame game;
  village& v = *game.v;
  map& m = *game.rt.first<map>();
  for (stormo* s : game.rt.all<stormo>()) game.rt.destroy(s);
  const double water = m.GridWater;
  m.GridWater = NONE;
  v.set_timer(0, 0);
  v.CreaStormo = 1;
  game.step();
  m.GridWater = water;
  EXPECT_EQ(game.rt.count<stormo>(), 0);
  EXPECT_EQ(v.CreaStormo, 0);
  EXPECT_TRUE(v.timer_running(0));  // the next one is on its way
}

}  // namespace
}  // namespace hm
