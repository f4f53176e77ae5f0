#include <gtest/gtest.h>

#include "tests/village/life_fixture.h"
#include "village/build_case.h"

namespace hm {
namespace {

using test::LifeGame;

// The site of a house kind in the village's list of house sites.
std::pair<double, double> site_of(const village& v, const char* kind) {
  long p = v.List_CreaCase.find(Value(kind));
  return {v.List_CreaCase.at(p + 1).num(), v.List_CreaCase.at(p + 2).num()};
}

TEST(Construction, FromTheQueueToAStampedHouse) {
  LifeGame game;
  village& v = *game.v;
  Runtime& rt = game.rt;
  v.List_CaseName.add("Panettiere");
  v.List_CaseName.add("Fioraio");

  // A new construction starts only in the small hours.
  for (double hour : {1.0, 4.0, 10.0}) {
    game.hold_clock(hour);
    game.step();
    EXPECT_EQ(v.CasaName, NONE) << hour;
    EXPECT_EQ(v.CreaCasa, 0) << hour;
  }
  game.hold_clock(2);
  game.step();
  EXPECT_EQ(v.CasaName, Value("Panettiere"));
  EXPECT_EQ(v.CreaCasa, 1);
  ASSERT_EQ(v.List_CaseName.size(), 1u);
  EXPECT_EQ(v.List_CaseName.at(0), Value("Fioraio"));

  // Its site stands on the house site at once.
  ASSERT_EQ(rt.count<build_case>(), 1);
  build_case& site = *rt.first<build_case>();
  auto [I, J] = site_of(v, "Panettiere");
  EXPECT_EQ(site.x, I);
  EXPECT_EQ(site.y, J);
  EXPECT_EQ(site.X, I);
  EXPECT_EQ(site.Y, J);
  EXPECT_EQ(site.depth, -1500);
  EXPECT_EQ(site.Village, v.id);

  // A picture per quarter of progress.
  const std::pair<double, int> pictures[] = {{0, 0},  {24.9, 0}, {25, 1},  {49.9, 1},
                                             {50, 2}, {74.9, 2}, {75, 3}, {99.9, 3}};
  for (auto [progress, picture] : pictures) {
    v.CasaCostruzioneHp = progress;
    game.step();
    EXPECT_EQ(site.image_index, picture) << progress;
  }

  // Finished at 10:00: stamped, roofed for the season, and the queue waits
  // for the next night.
  game.hold_clock(10);
  const std::size_t reg_before = game.g.List_Case.size(), pool_before = v.List_Case.size();
  v.CasaCostruzioneHp = 100;
  game.step();
  EXPECT_EQ(rt.count<build_case>(), 0);
  EXPECT_EQ(v.CasaPanettiere, 1);
  EXPECT_EQ(v.CasaPanettiereX, I + 6);
  EXPECT_EQ(v.CasaPanettiereY, J + 8);
  EXPECT_EQ(v.CasaName, NONE);
  EXPECT_EQ(v.CreaCasa, 0);
  EXPECT_EQ(v.CasaCostruzioneHp, 0);
  const List& reg = game.g.List_Case;
  ASSERT_EQ(reg.size(), reg_before + 13);  // name record, key, three slot triples
  EXPECT_EQ(reg.at(static_cast<long>(reg_before)), Value("Panettiere"));
  EXPECT_EQ(reg.at(static_cast<long>(reg_before) + 3), Value("PanettierePos"));
  ASSERT_EQ(v.List_Case.size(), pool_before + 13);
  EXPECT_EQ(v.List_Case.at(static_cast<long>(pool_before) + 3), Value("PanettierePos"));
  ASSERT_EQ(game.clock->Stagione, Value("Primavera"));
  TileLayer* roofs = rt.tiles().get(static_cast<int>(v.Village_Deco_2_map_id));
  const double dx = I + 8, dy = J + 6;  // the door point
  EXPECT_EQ(roofs->get(dx - 16, dy - 16), 1312 + 160);
  EXPECT_EQ(roofs->get(dx, dy - 16), 1313 + 160);
  EXPECT_EQ(roofs->get(dx + 16, dy - 16), 1314 + 160);

  game.step(3);
  EXPECT_EQ(v.CasaName, NONE);
  game.hold_clock(2);
  game.step();
  EXPECT_EQ(v.CasaName, Value("Fioraio"));
  EXPECT_EQ(v.CasaCostruzioneHp, 0);  // the next house needs the masons' whole work
}

TEST(Construction, AHouseUnderWayAlwaysHasOneSite) {
  LifeGame game;
  village& v = *game.v;
  Runtime& rt = game.rt;
  game.hold_clock(12);
  // As after a load: a construction under way, no site.
  v.CasaName = "Armaiolo";
  v.CreaCasa = 1;
  v.CasaCostruzioneHp = 40;
  game.step(2);  // made, then its first frame
  ASSERT_EQ(rt.count<build_case>(), 1);
  auto [I, J] = site_of(v, "Armaiolo");
  EXPECT_EQ(rt.first<build_case>()->x, I);
  EXPECT_EQ(rt.first<build_case>()->image_index, 1);

  // A site a mason made stays the only one, through a season change too.
  rt.destroy(rt.first<build_case>());
  build_case* mason_site = rt.create<build_case>(I + 3, J + 1, -1500);
  mason_site->X = I;
  mason_site->Y = J;
  v.CambioStagioneEstate = v.CambioStagioneAutunno = v.CambioStagioneInverno = v.CambioStagionePrimavera = 0;
  game.step(3);
  ASSERT_EQ(rt.count<build_case>(), 1);
  EXPECT_EQ(rt.first<build_case>()->id, mason_site->id);
  EXPECT_EQ(v.CambioStagionePrimavera, 1);

  // Finished from that site, at its own point.
  v.CasaCostruzioneHp = 100.5;
  game.step();
  EXPECT_EQ(v.CasaArmaiolo, 1);
  EXPECT_EQ(v.CasaArmaioloX, I + 6);
  EXPECT_EQ(rt.count<build_case>(), 0);
}

TEST(Construction, ASiteWithNothingToBuildGoes) {
  LifeGame game;
  game.hold_clock(12);
  auto [I, J] = site_of(*game.v, "Fioraio");
  game.rt.create<build_case>(I, J, -1500);
  game.step();
  EXPECT_EQ(game.rt.count<build_case>(), 0);
  EXPECT_EQ(game.v->CasaFioraio, 0);
}

TEST(Construction, AHouseThatStandsIsNotStampedTwice) {
  LifeGame game;
  village& v = *game.v;
  game.hold_clock(12);
  const List before = game.g.List_Case;
  v.CasaName = "Fabbro";
  v.CreaCasa = 1;
  v.CasaCostruzioneHp = 100;
  game.step(2);
  EXPECT_EQ(game.g.List_Case, before);
  EXPECT_EQ(v.CreaCasa, 0);
  EXPECT_EQ(v.CasaName, NONE);
  EXPECT_EQ(game.rt.count<build_case>(), 0);
}

}  // namespace
}  // namespace hm
