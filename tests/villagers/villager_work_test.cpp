// Workers at their slots: the arrival's pose and look, the bubble toggle and
// the end of the shift for every row of the look and pose tables; the
// producers' recipes; masons and the beast breeder.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/lilith.h"
#include "tests/support/case_name.h"
#include "tests/village/life_fixture.h"
#include "village/build_case.h"
#include "village/jobs.h"
#include "villagers/work_tables.h"

namespace hm {
namespace {

using test::LifeGame;

// The base amount behind the expected quantities: a recipe moves kB divided by its divisor in one
// frame at speed 1, so a divisor of 4 gives 0.001375. It is written out here and not read from the
// game's own tables, so a changed rate makes the tests fail.
constexpr double kB = 0.0055;
constexpr int kUntouched = 9999;  // laid under a look before a test, to see what it leaves alone

// A slot point off the 16-pixel grid, as the register's points are.
constexpr double kSlotX = 803, kSlotY = 611;

// Gives a test a private game with ample stocks and a way to place a worker on a slot.
// Parameterized suites inherit it beside TestWithParam, while the plain tests build it as a local,
// in one case once per loop turn, so that drained stocks do not leak from case to case.
class WorkFixture {
 public:
  // The stock of 100 matters beyond avoiding bubbles: several tests check amounts as 100 minus one
  // step, so changing it here breaks their expected values.
  WorkFixture() : v(*game.v), g(game.g) {
    game.hold_clock(10);
    // Plenty of everything: no lack bubble interferes unless a test wants one.
    for (double village::*s :
         {&village::QtyRisorsaLegnoStorage, &village::QtyRisorsaFerroStorage, &village::QtyRisorsaAssiLegnoStorage,
          &village::QtyRisorsaAcciaioStorage, &village::QtyRisorsaFrumentoStorage, &village::QtyRisorsaCarneStorage,
          &village::QtyRisorsaAppPesceStorage})
      v.*s = 100;
  }

  // A worker of `job` standing on its slot `slot`, not yet working.
  villager* worker(const char* job, int slot, const char* sesso = "Maschio") {
    // The worker is placed directly on the target point with no path started, so a test can call
    // arrive_at_slot without any walking first. Sex, age and free time are fixed so that the tests
    // start from the same villager, and the slot number is stored as text.
    villager* w = game.make_villager(kSlotX, kSlotY, job);
    w->Sesso = sesso;
    w->Eta = 30;
    w->InsideVillage = 1;
    w->FreeTime = 0;
    w->PostoLavoro = std::to_string(slot);
    w->TargetWorkX = kSlotX;
    w->TargetWorkY = kSlotY;
    w->StartPathWork = 0;
    return w;
  }

  // Starts from the village map's handle and swaps it when another layer is asked for, so
  // LookLayer::Village is the fall-through case. The handles sit in the villager as doubles, hence
  // the cast. The layer must exist, because the result is dereferenced without a check.
  TileLayer& layer_of(villager& w, LookLayer l) {
    double h = w.Village_map_id;
    if (l == LookLayer::Case) h = w.Village_Case_map_id;
    if (l == LookLayer::Deco) h = w.Village_Deco_map_id;
    if (l == LookLayer::Deco2) h = w.Village_Deco_2_map_id;
    return *game.rt.tiles().get(static_cast<int>(h));
  }
  int tile(villager& w, const LookCell& c) { return layer_of(w, c.layer).get(kSlotX + c.dx, kSlotY + c.dy); }

  // This must stay declared before v and g: members are initialised in declaration order, and both
  // references are bound to objects reached through the game.
  LifeGame game;
  village& v;
  Global& g;
};

// ------------------------------------------------------------ looks

// The workplace looks, written out cell by cell: the layer, the offset from
// the slot point, the idle tile, the working tile and the one drawn instead
// of it half the time (0 for none). `later` marks the armourer's bench, which
// his forge slot leaves alone at arrival.
struct Cell {
  // The layer is part of a cell's identity: two entries may share an offset on different layers,
  // as the forge's do at 0,-32 and 0,-48 against other rows, and the test looks each one up on its
  // own map.
  LookLayer layer;
  int dx, dy, idle, work, alt = 0;
  bool later = false;
};
// One row per job and slot. A slot with an empty list is still worth a row, because the test then
// demands that nothing around it is written at all.
struct LookCase {
  const char* job;
  int slot;
  std::vector<Cell> cells;  // none: the slot has no look
};

constexpr LookLayer kV = LookLayer::Village, kC = LookLayer::Case, kD = LookLayer::Deco, kD2 = LookLayer::Deco2;
// The forge is worked by two jobs, the Fabbro at slot 4 and the Armaiolo at slot 3, so its eight
// cells are kept once and used for both rows. A change here alters what is expected of both.
const std::vector<Cell> kForge = {{kC, -16, -16, 620, 40},  {kV, 0, 0, 601, 44},     {kD, -16, -48, 620, 60},
                                  {kD, 0, -48, 620, 61},    {kD, -16, -32, 560, 80}, {kD, 0, -32, 561, 81},
                                  {kV, -16, -16, 580, 100}, {kV, 0, -16, 581, 101}};
// Slots 1 and 2 of the Armaiolo use this as it stands, with the working tile shown from arrival.
// While he works either 641 or 642 is accepted, and 603 is the idle tile.
const Cell kBench{kC, 0, 16, 603, 641, 642};

// Builds the expected looks: the irregular slots are written out, then the regular ones are
// appended by loops. A row such as Falegname 1 reads as tile 233 at 16,0 turning into 290 during
// work and back to 233 under a bubble or after the shift.
std::vector<LookCase> look_cases() {
  std::vector<LookCase> out = {
      {"Falegname", 1, {{kV, 16, 0, 233, 290}, {kV, 32, 0, 234, 291}, {kV, 16, 16, 253, 310}, {kV, 32, 16, 254, 311}}},
      {"Falegname", 2, {{kV, -16, 0, 210, 370}, {kV, 0, 0, 211, 371}, {kV, -16, 16, 230, 390}, {kV, 0, 16, 231, 391}}},
      {"Falegname", 3, {{kV, -32, 0, 250, 373}, {kV, -16, 0, 251, 374}, {kV, -32, 16, 270, 393}, {kV, -16, 16, 271, 394}}},
      {"Operaio", 1,
       {{kD, 0, -48, 218, 295}, {kD, 16, -48, 219, 296}, {kD, 0, -32, 238, 315}, {kD, 16, -32, 239, 316},
        {kV, 0, -16, 258, 335}, {kV, 16, -16, 259, 336}}},
      {"Operaio", 2, {}},
      {"Operaio", 3, {}},
      {"Costruttore Navale", 1, {{kV, -16, 0, 467, 669}}},
      {"Costruttore Navale", 2, {{kV, 64, 16, 449, 489}}},
      {"Costruttore Navale", 3, {{kV, 0, -16, 409, 669}}},
      {"Costruttore Carri", 1, {{kV, 0, 16, 528, 667}, {kV, 16, 16, 529, 668}}},
      {"Costruttore Carri", 2, {{kV, 16, 16, 546, 549}}},
      {"Costruttore Carri", 3, {{kV, -16, 0, 485, 669}}},
      {"Panettiere", 1, {{kV, 0, -16, 452, 690}, {kV, 0, 0, 472, 710}}},
      {"Panettiere", 2,
       {{kV, -16, -16, 432, 694}, {kV, 0, -16, 433, 695}, {kV, -16, -32, 412, 790}, {kV, 0, -32, 413, 791},
        {kD2, -16, -48, 492, 770}, {kD2, 0, -48, 492, 771}}},
      {"Panettiere", 3, {{kV, -16, -16, 410, 730}, {kV, 0, -16, 411, 731}, {kV, -16, 0, 430, 750}, {kV, 0, 0, 431, 751}}},
      {"Pescivendolo", 1, {{kV, 16, 0, 458, 658}, {kV, 0, 16, 477, 677}, {kV, 16, 16, 478, 678}}},
      {"Pescivendolo", 2, {{kC, -32, -16, 415, 575}, {kC, -16, -16, 416, 576}, {kV, -32, 0, 435, 595}, {kV, -16, 0, 436, 596}}},
      {"Pescivendolo", 3, {{kV, -16, 0, 417, 577}}},
      {"Fioraio", 1, {}},
      {"Fioraio", 2, {{kV, 0, 16, 543, 643}}},
      {"Apicoltore", 1,
       {{kV, 0, -16, 512, 571, 591}, {kV, 16, -16, 513, 613}, {kV, 32, -16, 552, 514}, {kV, -16, -32, 552, 610},
        {kV, 0, -32, 552, 611}, {kV, 16, -32, 493, 612}}},
      {"Apicoltore", 2, {{kV, 0, -16, 490, 571, 591}}},
      {"Apicoltore", 3, {{kV, 0, -16, 490, 571, 591}}},
      {"Fabbro", 4, kForge},
      {"Armaiolo", 1, {kBench, {kC, -32, -16, 640, 640}}},
      {"Armaiolo", 2, {kBench, {kC, -16, -16, 562, 660}}},
      {"Accademia Maghi", 1, {{kV, 0, 16, 628, 648}, {kV, 16, 16, 629, 649}}},
      {"Accademia Maghi", 2, {{kV, -16, 0, 587, 647}}},
      {"Accademia Maghi", 3, {{kV, -16, 0, 585, 645}}},
  };
  // The offset of 6 pixels stays inside the slot's own cell: on a 16-pixel grid y 611 + 6 = 617
  // still lies in the row from 608 to 623. The entry therefore describes the house tile right at
  // the slot point.
  for (int s = 1; s <= 3; ++s) out.push_back({"Fabbro", s, {{kC, 0, 6, 5, 6}}});
  // The forge and the bench are copied before the flag is set, so the shared constants keep
  // serving the other rows. The bench's place in the list has no effect, since the checks treat
  // the cells one by one.
  std::vector<Cell> forge = kForge;
  Cell bench = kBench;
  bench.later = true;
  forge.insert(forge.begin(), bench);
  out.push_back({"Armaiolo", 3, forge});
  // These jobs change no tiles. Their empty rows make the untouched check run for them too, so a
  // look written by mistake for one of their slots is caught.
  for (int s = 1; s <= 9; ++s) out.push_back({"Contadino", s, {}});
  for (int s = 1; s <= 5; ++s) out.push_back({"Allevatore", s, {}});
  for (int s = 1; s <= 3; ++s) out.push_back({"Muratore", s, {}});
  for (int s = 1; s <= 3; ++s) out.push_back({"Alleva Bestie", s, {}});
  return out;
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to live
// in the same namespace as the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.job << " slot " << c.slot; }

// GoogleTest accepts letters, digits and underscores in parameter names and needs them unique
// within a suite. Other characters become underscores, so "Costruttore Navale" at slot 2 gives
// Costruttore_Navale_2. Any case type with a job and a slot can use it.
template <class Case>
std::string slot_case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string n;
  // The cast is needed because isalnum has undefined behaviour for a negative char.
  for (char c : std::string(info.param.job)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n + "_" + std::to_string(info.param.slot);
}

// GoogleTest builds a new fixture object for each parameter, so every row starts in a fresh game
// with none of the previous row's tiles left on the maps.
class WorkplaceLook : public ::testing::TestWithParam<LookCase>, public WorkFixture {};

// The listed cells show their working tiles from the arrival, their idle ones
// under a bubble and after the shift; no other cell near the slot changes.
TEST_P(WorkplaceLook, ArrivalWritesTheWorkingTilesABubbleAndTheShiftsEndTheIdleOnes) {
  const LookCase& c = GetParam();
  villager* w = worker(c.job, c.slot);
  const LookLayer layers[] = {kV, kC, kD, kD2};
  // Every cell within five of the slot's, on each layer, starts untouched.
  const int cx = TileLayer::cell_of(kSlotX), cy = TileLayer::cell_of(kSlotY);
  // Five cells each way gives an 11 by 11 square on four layers, 484 cells in all. The farthest
  // listed offset is 64 pixels, which is four cells, so the listed cells all fall inside the
  // square with a margin for stray writes.
  for (LookLayer l : layers)
    for (int x = cx - 5; x <= cx + 5; ++x)
      for (int y = cy - 5; y <= cy + 5; ++y) layer_of(*w, l).set_cell(x, y, kUntouched);
  // Compares cell numbers, not pixel offsets, so an offset that does not reach a cell border, such
  // as 0,6, still counts as the slot's own cell. The layer has to match as well: the same position
  // on another layer must stay untouched.
  auto listed = [&](LookLayer l, int x, int y) {
    for (const Cell& cell : c.cells)
      if (cell.layer == l && TileLayer::cell_of(kSlotX + cell.dx) == x && TileLayer::cell_of(kSlotY + cell.dy) == y)
        return true;
    return false;
  };
  auto at = [&](const Cell& cell) { return layer_of(*w, cell.layer).get(kSlotX + cell.dx, kSlotY + cell.dy); };
  // Where a cell has an alternative tile the choice is random, so either is right and a test may
  // not demand one of them. An alt of 0 means none, and is excluded so that a real tile 0 does not
  // pass as working.
  auto working = [&](const Cell& cell) {
    const int t = at(cell);
    return t == cell.work || (cell.alt != 0 && t == cell.alt);
  };
  // Any cell in the square that the row does not list must still hold the marker laid down before
  // arrival. The message gives the offset in cells from the slot's cell, not in pixels.
  auto nothing_else = [&](const char* when) {
    for (LookLayer l : layers)
      for (int x = cx - 5; x <= cx + 5; ++x)
        for (int y = cy - 5; y <= cy + 5; ++y)
          if (!listed(l, x, y)) {
            EXPECT_EQ(layer_of(*w, l).get_cell(x, y), kUntouched)
                << when << ": layer " << static_cast<int>(l) << " cell " << x - cx << "," << y - cy;
          }
  };

  w->arrive_at_slot();
  EXPECT_EQ(w->Working, 1);
  EXPECT_EQ(w->Animation, "Work");
  for (const Cell& cell : c.cells) {
    // The flagged bench must still show the marker after arrival. It joins the look at the first
    // bubble, which writes its idle tile, and from then on it is checked like the other cells.
    if (cell.later) {
      EXPECT_EQ(at(cell), kUntouched) << "at arrival, " << cell.dx << "," << cell.dy;
    } else {
      EXPECT_TRUE(working(cell)) << "at arrival, " << cell.dx << "," << cell.dy << " shows " << at(cell);
    }
  }
  nothing_else("at arrival");

  // The bubble is raised by hand because the stocks are full and no real lack would appear. A
  // worker with a bubble is expected to show the idle tiles and to have SistemaPosLavoro at 1, the
  // mark that the look must be put back later.
  w->say("Manca Legno", 10);
  w->work_at_slot();
  EXPECT_EQ(w->SistemaPosLavoro, 1);
  for (const Cell& cell : c.cells) EXPECT_EQ(at(cell), cell.idle) << "under the bubble, " << cell.dx << "," << cell.dy;
  // While the bubble lasts the look stays idle.
  w->work_at_slot();
  EXPECT_EQ(w->SistemaPosLavoro, 1);
  for (const Cell& cell : c.cells) EXPECT_EQ(at(cell), cell.idle) << "still under it, " << cell.dx << "," << cell.dy;

  // Clearing the text ends the bubble at once, with no frames to wait for. The next work call must
  // notice the mark, write the working tiles again, bench included, and drop the mark to 0.
  w->NuvolettaText = "";
  w->work_at_slot();
  EXPECT_EQ(w->SistemaPosLavoro, 0);
  for (const Cell& cell : c.cells)
    EXPECT_TRUE(working(cell)) << "after the bubble, " << cell.dx << "," << cell.dy << " shows " << at(cell);

  // The clock is held at the worker's own finishing hour, so live_off_hours ends the shift
  // whatever hours the job keeps. The untouched check after it covers everything written since
  // arrival, the bubble's switches included.
  game.hold_clock(w->OraFineLavoro);
  w->live_off_hours();
  EXPECT_EQ(w->Working, 0);
  for (const Cell& cell : c.cells) EXPECT_EQ(at(cell), cell.idle) << "after the shift, " << cell.dx << "," << cell.dy;
  nothing_else("after the shift");
}

INSTANTIATE_TEST_SUITE_P(EveryWorkSlot, WorkplaceLook, ::testing::ValuesIn(look_cases()), slot_case_name<LookCase>);

// Reads the map directly at literal positions, without the row data and its helpers, so a mistake
// shared by the table and the loop that walks it would still show up here.
TEST(WorkplaceLookSpots, TheTablesTilesAtTheirCells) {
  WorkFixture f;
  villager* carpenter = f.worker("Falegname", 2);
  carpenter->arrive_at_slot();
  TileLayer& ground = f.layer_of(*carpenter, LookLayer::Village);
  EXPECT_EQ(ground.get(kSlotX - 16, kSlotY), 370);
  EXPECT_EQ(ground.get(kSlotX, kSlotY), 371);
  EXPECT_EQ(ground.get(kSlotX - 16, kSlotY + 16), 390);
  EXPECT_EQ(ground.get(kSlotX, kSlotY + 16), 391);
  // Both workers stand on the same point and draw on the same layer, and two of their cells
  // coincide. The carpenter's idle tiles are restored first, so what is read afterwards is the
  // baker's work.
  carpenter->workplace_idle_look();

  // Four distinct cells round the baker's third slot.
  villager* baker = f.worker("Panettiere", 3);
  baker->arrive_at_slot();
  // Proves that offsets of 16 pixels from an off-grid point land in separate cells. On a 16-pixel
  // grid x 803 - 16 and 803 fall in columns 49 and 50, y 611 - 16 and 611 in rows 37 and 38, which
  // makes four distinct pairs.
  std::set<std::pair<int, int>> cells;
  for (auto [dx, dy] : {std::pair{-16, -16}, {0, -16}, {-16, 0}, {0, 0}})
    cells.insert({TileLayer::cell_of(kSlotX + dx), TileLayer::cell_of(kSlotY + dy)});
  EXPECT_EQ(cells.size(), 4u);
  EXPECT_EQ(ground.get(kSlotX - 16, kSlotY - 16), 730);
  EXPECT_EQ(ground.get(kSlotX, kSlotY), 751);
}

TEST(WorkplaceLookSpots, ArmourerAtTheForgeLeavesHisBenchUntilHisFirstBubbleEnds) {
  WorkFixture f;
  villager* w = f.worker("Armaiolo", 3);
  // The marker is laid on the bench before arrival. The second check after arrival, tile 40 on the
  // same layer, shows that the forge part of the look was drawn, so the bench was passed over and
  // not merely missed along with everything else.
  TileLayer& house = f.layer_of(*w, LookLayer::Case);
  house.set(kSlotX, kSlotY + 16, kUntouched);
  w->arrive_at_slot();
  EXPECT_EQ(house.get(kSlotX, kSlotY + 16), kUntouched);
  EXPECT_EQ(house.get(kSlotX - 16, kSlotY - 16), 40);
  w->say("Manca Ferro", 10);
  w->work_at_slot();
  w->NuvolettaText = "";
  w->work_at_slot();
  const int bench = house.get(kSlotX, kSlotY + 16);
  EXPECT_TRUE(bench == 641 || bench == 642) << bench;
  w->workplace_idle_look();
  EXPECT_EQ(house.get(kSlotX, kSlotY + 16), 603);
}

TEST(WorkplaceLookSpots, NothingIsWrittenWithoutAPointOrASlotNumber) {
  WorkFixture f;
  villager* loaded = f.worker("Falegname", 1);
  TileLayer& ground = f.layer_of(*loaded, LookLayer::Village);
  // This is a cell that the Falegname's first slot would write, as 290 working or 233 idle, so the
  // marker surviving here means the look was skipped.
  ground.set(kSlotX + 16, kSlotY, kUntouched);
  // A saved worker comes back working, with his point gone.
  loaded->Working = 1;
  loaded->TargetWorkX = loaded->TargetWorkY = NONE;
  loaded->workplace_idle_look();
  EXPECT_EQ(ground.get(kSlotX + 16, kSlotY), kUntouched);
  villager* odd = f.worker("Falegname", 1);
  // The point is valid this time, but slot 0 has no row. The arrival must leave the ground alone
  // when the number is not a real slot.
  odd->PostoLavoro = 0;
  odd->arrive_at_slot();
  EXPECT_EQ(ground.get(kSlotX + 16, kSlotY), kUntouched);
}

// ------------------------------------------------------------ poses

// The working poses, written out: headgear (kKeep: his own), first work
// picture, skin strip, animation speed and facing (0 either way at random,
// kKeep: the facing of his last arrival), for "Maschio" and "Femmina" apart
// where they differ.
constexpr double kKeep = 1000;
// One row per job and slot, with headgear and first work picture given per sex. The fields are
// doubles because they are compared directly with the villager's own number fields, and kKeep lies
// outside the values the rows use.
struct PoseCase {
  const char* job;
  int slot;
  double head_m, work_m, head_f, work_f, skin, speed, facing;
};

std::vector<PoseCase> pose_cases() {
  std::vector<PoseCase> out;
  // Writes the same headgear and picture for both sexes. Rows that differ by sex cannot go through
  // it and are pushed directly, as the Accademia Maghi ones are.
  auto rows = [&](const char* job, std::initializer_list<int> slots, double head, double work, double skin,
                  double speed, double facing) {
    for (int s : slots) out.push_back({job, s, head, work, head, work, skin, speed, facing});
  };
  rows("Contadino", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 20, 16, 0.2, 0);
  rows("Allevatore", {1, 3}, 2, 20, 16, 0.2, -1);
  rows("Allevatore", {2, 4}, 2, 20, 16, 0.2, 1);
  rows("Allevatore", {5}, 2, 20, 16, 0.2, kKeep);
  rows("Falegname", {1}, kKeep, 60, 16, 0.17, 1);
  rows("Falegname", {2, 3}, kKeep, 60, 16, 0.17, -1);
  rows("Operaio", {1}, kKeep, 76, 28, 0.2, 1);
  rows("Operaio", {2, 3}, kKeep, 76, 28, 0.2, -1);
  for (const char* job : {"Muratore", "Costruttore Navale", "Costruttore Carri"}) {
    rows(job, {1, 3}, kKeep, 64, 20, 0.2, -1);
    rows(job, {2}, kKeep, 68, 12, 0.2, 1);
  }
  rows("Panettiere", {1, 2}, 4, 32, 32, 0.2, -1);
  rows("Panettiere", {3}, 4, 32, 32, 0.2, 1);
  rows("Pescivendolo", {1}, 10, 84, 36, 0.2, 1);
  rows("Pescivendolo", {2, 3}, 10, 84, 36, 0.2, -1);
  rows("Fioraio", {1}, 11, 12, 16, 0.2, -1);
  rows("Fioraio", {2}, 11, 0, 0, 0.2, 1);
  rows("Apicoltore", {1, 2, 3}, 3, 44, 24, 0.2, 1);
  rows("Alleva Bestie", {1, 2, 3}, 9, 80, 0, 0.2, kKeep);
  rows("Fabbro", {1, 2, 3}, kKeep, 24, 8, 0.2, -1);
  rows("Fabbro", {4}, kKeep, 28, 16, 0.2, -1);
  rows("Armaiolo", {1, 2}, kKeep, 24, 8, 0.2, -1);
  rows("Armaiolo", {3}, kKeep, 28, 16, 0.2, -1);
  // The values run head and picture for the man, then head and picture for the woman: 0 and 36,
  // then 1 and 40. Skin, speed and facing follow and are common to both.
  out.push_back({"Accademia Maghi", 1, 0, 36, 1, 40, 0, 0.2, 1});
  for (int s : {2, 3}) out.push_back({"Accademia Maghi", s, 0, 36, 1, 40, 0, 0.2, -1});
  return out;
}

void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.job << " slot " << c.slot; }

class WorkingPose : public ::testing::TestWithParam<PoseCase>, public WorkFixture {};

TEST_P(WorkingPose, ArrivalTakesTheRowsPoseForEitherSex) {
  const PoseCase& c = GetParam();
  for (const char* sesso : {"Maschio", "Femmina"}) {
    const bool male = std::string(sesso) == "Maschio";
    std::set<double> facings;
    // Forty arrivals: a facing drawn at random shows both ways.
    for (int i = 0; i < 40; ++i) {
      villager* w = worker(c.job, c.slot, sesso);
      // These starting values make the arrival's writes visible. 77 must survive where a job keeps
      // its own headgear, and Mirror starts opposite to OldMirror, so for a kept facing the two
      // can agree at -1 only if the arrival copies the old one across.
      w->NHead = 77;
      w->OldMirror = -1;  // an earlier arrival's facing
      w->Mirror = 1;
      w->animIndexSpeed = 0.5;
      w->arrive_at_slot();
      const double head = male ? c.head_m : c.head_f;
      EXPECT_EQ(w->NHead, head == kKeep ? 77 : head) << sesso;
      EXPECT_EQ(w->animIndexWork, male ? c.work_m : c.work_f) << sesso;
      EXPECT_EQ(w->SkinAnim, c.skin);
      EXPECT_EQ(w->SkinAnimPred, c.skin);
      EXPECT_EQ(w->animIndexSpeed, c.speed);
      if (c.facing == kKeep) {
        EXPECT_EQ(w->OldMirror, -1);
      } else if (c.facing != 0) {
        EXPECT_EQ(w->OldMirror, c.facing);
      }
      facings.insert(w->OldMirror);
      EXPECT_EQ(w->Mirror, w->OldMirror);
      // Tiles are restored and the worker destroyed before the next round, because up to forty
      // workers per sex pass through the same slot in one game.
      w->workplace_idle_look();
      game.rt.destroy(w);
      // A fixed or kept facing needs no sampling, so two arrivals are enough. A random one runs
      // all forty; with even chances, all forty falling the same way has a probability of about 2
      // in a million million.
      if (c.facing != 0 && i > 0) break;
    }
    if (c.facing == 0) {
      EXPECT_EQ(facings, (std::set<double>{-1, 1})) << sesso;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWorkSlot, WorkingPose, ::testing::ValuesIn(pose_cases()), slot_case_name<PoseCase>);

TEST(WorkingPoseSpots, TheTablesPosesByHand) {
  WorkFixture f;
  struct Want {
    const char* job;
    int slot;
    const char* sesso;
    double head, work, skin, speed, facing;
  };
  // A second, hand-written sample of the poses that does not pass through the rows helper, so
  // swapped arguments there would be noticed. 77 again stands for headgear the job leaves as it
  // was.
  const Want wants[] = {
      {"Falegname", 2, "Maschio", 77, 60, 16, 0.17, -1},  {"Falegname", 1, "Maschio", 77, 60, 16, 0.17, 1},
      {"Accademia Maghi", 1, "Maschio", 0, 36, 0, 0.2, 1}, {"Accademia Maghi", 3, "Femmina", 1, 40, 0, 0.2, -1},
      {"Fabbro", 4, "Maschio", 77, 28, 16, 0.2, -1},       {"Pescivendolo", 1, "Femmina", 10, 84, 36, 0.2, 1},
      {"Muratore", 2, "Maschio", 77, 68, 12, 0.2, 1},      {"Fioraio", 2, "Femmina", 11, 0, 0, 0.2, 1},
  };
  for (const Want& want : wants) {
    villager* w = f.worker(want.job, want.slot, want.sesso);
    w->NHead = 77;
    w->arrive_at_slot();
    EXPECT_EQ(std::make_tuple(w->NHead, w->animIndexWork, w->SkinAnim, w->animIndexSpeed, w->OldMirror),
              std::make_tuple(want.head, want.work, want.skin, want.speed, want.facing))
        << want.job << " " << want.slot;
    w->workplace_idle_look();
  }
}

// ------------------------------------------------------------ recipes

struct In {
  // One input of a recipe, named by pointers to village members so that the tests can walk recipes
  // without knowing the resource. A null counter marks an input whose consumption has no hourly
  // counter to check, as with the Pescivendolo's second one.
  double village::*stock;
  double divisor;
  double village::*counter;
};

// The house in hp scales the output but not the inputs. The order of inputs here is not the order
// in which lacks are announced; that is tested separately.
struct RecipeCase {
  const char* name;
  double village::*hp;
  std::vector<In> inputs;
  double village::*output;
  double divisor;
  double village::*counter;
};

using V = village;
// In the Falegname's row one frame at speed 1 takes 0.0055 / 4 = 0.001375 wood and, with the house
// at 100, adds 0.0055 / 1.5, about 0.00367, planks.
const RecipeCase kRecipeCases[] = {
    {"Contadino", &V::CasaContadinoHp, {{&V::QtyRisorsaLegnoStorage, 18, &V::QtyConsumoContadinoLegnoOra}},
     &V::QtyRisorsaFrumentoStorage, 10, &V::QtyRisorsaFrumentoOra},
    {"Allevatore", &V::CasaAllevatoreHp, {{&V::QtyRisorsaLegnoStorage, 20, &V::QtyConsumoAllevatoreLegnoOra}},
     &V::QtyRisorsaCarneStorage, 10, &V::QtyRisorsaCarneOra},
    {"Falegname", &V::CasaBoscaioloHp, {{&V::QtyRisorsaLegnoStorage, 4, &V::QtyConsumoBoscaioloLegnoOra}},
     &V::QtyRisorsaAssiLegnoStorage, 1.5, &V::QtyRisorsaAssiLegnoOra},
    {"Operaio", &V::CasaMinatoreHp, {{&V::QtyRisorsaFerroStorage, 4, &V::QtyConsumoMinatoreFerroOra}},
     &V::QtyRisorsaAcciaioStorage, 3.5, &V::QtyRisorsaAcciaioOra},
    {"Costruttore Navale",
     &V::CasaCostruttoreNavaleHp,
     {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoCostruttoreNavaleFerroOra},
      {&V::QtyRisorsaAssiLegnoStorage, 4, &V::QtyConsumoCostruttoreNavaleAssiLegnoOra}},
     &V::QtyRisorsaNaviStorage,
     20,
     &V::QtyRisorsaNaviOra},
    {"Costruttore Carri",
     &V::CasaCostruttoreCarriHp,
     {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoCostruttoreCarriFerroOra},
      {&V::QtyRisorsaAssiLegnoStorage, 4, &V::QtyConsumoCostruttoreCarriAssiLegnoOra}},
     &V::QtyRisorsaCarriStorage,
     20,
     &V::QtyRisorsaCarriOra},
    {"Panettiere", &V::CasaPanettiereHp, {{&V::QtyRisorsaFrumentoStorage, 10, &V::QtyConsumoPanettiereFrumentoOra}},
     &V::QtyRisorsaPaneStorage, 10, &V::QtyRisorsaPaneOra},
    {"Pescivendolo",
     &V::CasaPescatoreHp,
     {{&V::QtyRisorsaCarneStorage, 20, &V::QtyConsumoPescatoreCarneOra}, {&V::QtyRisorsaAppPesceStorage, 10, nullptr}},
     &V::QtyRisorsaPesceStorage,
     10,
     &V::QtyRisorsaPesceOra},
    {"Fioraio", &V::CasaFioraioHp, {}, &V::QtyRisorsaFioriStorage, 10, &V::QtyRisorsaFioriOra},
    {"Apicoltore", &V::CasaApicoltoreHp, {}, &V::QtyRisorsaMieleStorage, 10, &V::QtyRisorsaMieleOra},
    {"Fabbro",
     &V::CasaFabbroHp,
     {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoFabbroFerroOra},
      {&V::QtyRisorsaLegnoStorage, 5, &V::QtyConsumoFabbroLegnoOra},
      {&V::QtyRisorsaAcciaioStorage, 7, &V::QtyConsumoFabbroAcciaioOra}},
     &V::QtyRisorsaArmiStorage,
     20,
     &V::QtyRisorsaArmiOra},
    {"Armaiolo",
     &V::CasaArmaioloHp,
     {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoArmaioloFerroOra},
      {&V::QtyRisorsaLegnoStorage, 5, &V::QtyConsumoArmaioloLegnoOra},
      {&V::QtyRisorsaAcciaioStorage, 7, &V::QtyConsumoArmaioloAcciaioOra}},
     &V::QtyRisorsaArmatureStorage,
     20,
     &V::QtyRisorsaArmatureOra},
    {"Accademia Maghi",
     &V::CasaAccademiaMaghiHp,
     {{&V::QtyRisorsaLegnoStorage, 5, &V::QtyConsumoAccademiaMaghiLegnoOra},
      {&V::QtyRisorsaAssiLegnoStorage, 7, &V::QtyConsumoAccademiaMaghiAssiLegnoOra}},
     &V::QtyRisorsaTomiStorage,
     30,
     &V::QtyRisorsaTomiOra},
};

void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

class Recipes : public ::testing::TestWithParam<RecipeCase>, public WorkFixture {};
// A separate suite for tests that start from the first input, which would be undefined on an empty
// list. Tests declared for Recipes do not run again under this name.
class RecipesWithInputs : public Recipes {};

TEST_P(Recipes, OneFrameTakesTheInputsWholeAndAddsTheOutputScaledByIntegrity) {
  const RecipeCase& c = GetParam();
  for (double speed : {1.0, 4.0}) {
    g.SpeedTime = speed;
    // The amounts are set again for each speed because the previous turn changed them. House at 50
    // halves the output: at speed 4 the Falegname's wood goes from 100 to 99.9945 and his planks
    // from 10 to about 10.00733.
    v.*(c.hp) = 50;
    v.*(c.output) = 10;
    for (const In& in : c.inputs) v.*(in.stock) = 100;
    villager* w = worker(c.name, 1);
    w->Working = 1;
    w->Animation = "Work";
    const double soldi = w->Soldi;
    // The hourly counters are compared by difference, since they carry over from one speed to the
    // next. They grow by the speed-1 amount times 732 whatever the speed, so 0.001375 wood adds
    // 1.0065 both times. Produzione ignores the speed too, but pay follows it.
    std::vector<double> counters;
    for (const In& in : c.inputs) counters.push_back(in.counter ? v.*(in.counter) : 0);
    const double out_counter = v.*(c.counter);
    w->work_at_slot();
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
      const In& in = c.inputs[i];
      EXPECT_NEAR(v.*(in.stock), 100 - kB / in.divisor * speed, 1e-12) << "input " << i;
      if (in.counter) {
        EXPECT_NEAR(v.*(in.counter) - counters[i], kB / in.divisor * 732, 1e-12) << "counter " << i;
      }
    }
    EXPECT_NEAR(v.*(c.output), 10 + kB / c.divisor * 0.5 * speed, 1e-12);
    EXPECT_NEAR(v.*(c.counter) - out_counter, kB / c.divisor * 0.5 * 732, 1e-12);
    EXPECT_NEAR(w->Produzione, kB / c.divisor * 0.5, 1e-15);
    EXPECT_NEAR(w->Soldi - soldi, 0.0015 * speed, 1e-15);
    EXPECT_EQ(w->NuvolettaText, "");
    game.rt.destroy(w);
  }
}

TEST_P(Recipes, AtTheCapNothingIsMadeNoBubbleAndThePayGoesOn) {
  const RecipeCase& c = GetParam();
  villager* w = worker(c.name, 1);
  w->Working = 1;
  w->Animation = "Work";
  // The cap comes from the game's own recipe, unlike the rest of the expected values. The
  // assertion stops the test if the job has no recipe, since the next line dereferences it.
  const Recipe* r = recipe_for(c.name);
  ASSERT_NE(r, nullptr);
  v.*(c.output) = v.*(r->output_cap);
  w->work_at_slot();
  EXPECT_EQ(v.*(c.output), v.*(r->output_cap));
  // Exact equality is meant: at the cap the inputs must not be touched at all, even by one step's
  // tiny amount.
  for (const In& in : c.inputs) EXPECT_EQ(v.*(in.stock), 100);
  EXPECT_EQ(w->NuvolettaText, "");
  EXPECT_EQ(w->Animation, "Work");
  EXPECT_GT(w->Soldi, 0);
}

TEST_P(RecipesWithInputs, AnInputShortOfOneStepIsNotTakenAndItsBubbleIsRaised) {
  const RecipeCase& c = GetParam();
  const In& first = c.inputs.front();
  // Just under one step, for instance 0.001373625 where 0.001375 is needed. Taking it would push
  // the stock below 0, so the expected result is no partial use, no output, a bubble and the idle
  // animation.
  v.*(first.stock) = kB / first.divisor * 0.999;
  const double output = v.*(c.output);
  villager* w = worker(c.name, 1);
  w->Working = 1;
  w->Animation = "Work";
  w->work_at_slot();
  EXPECT_EQ(v.*(first.stock), kB / first.divisor * 0.999) << "never taken below 0";
  EXPECT_EQ(v.*(c.output), output);
  EXPECT_NE(w->NuvolettaText, "");
  EXPECT_EQ(w->Animation, "Idle");
  // Ten frames after the last lacking frame the bubble is gone and work shows again.
  v.*(first.stock) = 100;
  game.step(11);
  EXPECT_EQ(w->NuvolettaText, "");
}

INSTANTIATE_TEST_SUITE_P(EveryProducer, Recipes, ::testing::ValuesIn(kRecipeCases), test::case_name<RecipeCase>);

// Leaves out the Fioraio and the Apicoltore, whose recipes have no inputs, so that front() is
// valid for the cases that remain.
std::vector<RecipeCase> cases_with_inputs() {
  std::vector<RecipeCase> out;
  for (const RecipeCase& c : kRecipeCases)
    if (!c.inputs.empty()) out.push_back(c);
  return out;
}
INSTANTIATE_TEST_SUITE_P(EveryConsumer, RecipesWithInputs, ::testing::ValuesIn(cases_with_inputs()),
                         test::case_name<RecipeCase>);

TEST(RecipeLacks, TheFirstLackInTheTablesOrderIsShown) {
  WorkFixture f;
  struct Case {
    const char* job;
    std::vector<std::pair<double village::*, double>> stocks;
    const char* bubble;
  };
  // A lack is announced below 1 unit, long before a step becomes impossible: 0.5 iron is still
  // hundreds of steps for the Costruttore Navale. With several lacks one bubble wins, and for the
  // Fabbro that is wood, although his iron is gone too.
  const Case cases[] = {
      {"Costruttore Navale", {{&V::QtyRisorsaFerroStorage, 0.5}, {&V::QtyRisorsaAssiLegnoStorage, 0}}, "Manca Ferro"},
      {"Fabbro", {{&V::QtyRisorsaLegnoStorage, 0}, {&V::QtyRisorsaFerroStorage, 0}}, "Manca Legno"},
      {"Armaiolo", {{&V::QtyRisorsaAcciaioStorage, 0}}, "Manca Acciaio"},
      {"Pescivendolo", {{&V::QtyRisorsaAppPesceStorage, 0}}, "Manca Pesce"},
      {"Accademia Maghi", {{&V::QtyRisorsaAssiLegnoStorage, 0}}, "Manca Assi Legno"},
      // At the cap an input below 1 still shows.
      {"Panettiere", {{&V::QtyRisorsaPaneStorage, 200}, {&V::QtyRisorsaFrumentoStorage, 0.5}}, "Manca Frumento"},
  };
  for (const Case& c : cases) {
    WorkFixture fresh;
    for (auto [stock, value] : c.stocks) fresh.v.*stock = value;
    villager* w = fresh.worker(c.job, 1);
    w->Working = 1;
    w->work_at_slot();
    EXPECT_EQ(w->NuvolettaText, c.bubble) << c.job;
  }
  // Flowers and honey never ask for anything.
  for (const char* job : {"Fioraio", "Apicoltore"}) {
    villager* w = f.worker(job, 1);
    w->Working = 1;
    // Both stores are put at their caps for either job, so the silence is checked in the state
    // where the other producers still announce a low input.
    f.v.QtyRisorsaFioriStorage = f.v.MaxQtyRisorsaFioriStorage;
    f.v.QtyRisorsaMieleStorage = f.v.MaxQtyRisorsaMieleStorage;
    w->work_at_slot();
    EXPECT_EQ(w->NuvolettaText, "") << job;
  }
}

// ------------------------------------------------------------ masons

TEST(Masons, RepairTheirTargetAtTheirRateAndNothingAbove100) {
  WorkFixture f;
  f.v.CreaCasa = 0;
  f.v.CasaMuratoreHp = 80;
  f.v.CasaFabbroHp = 40;
  villager* w = f.worker("Muratore", 2);
  w->Working = 1;
  w->CasaRiparare = "Fabbro";
  w->work_at_slot();
  // The masons' own house at 80 scales the repair: 0.0055 / 2 x 0.8 = 0.0022 per frame, so the
  // target goes from 40 to 40.0022 and the counter gains 0.0022 x 732 = 1.6104.
  const double r = kB / 2 * 0.8;
  EXPECT_NEAR(f.v.CasaFabbroHp, 40 + r, 1e-12);
  EXPECT_NEAR(f.v.QtyRiparazioneOra, r * 732, 1e-9);
  EXPECT_EQ(f.v.CasaMuratoreHp, 80);
  // With every house whole the counter still shows the rate.
  f.v.CasaFabbroHp = 100;
  // The named house is at 100 and must not rise, yet the counter gains a second 1.6104 and reaches
  // 3.2208. The counter therefore tells the working rate and not the repair actually done.
  w->work_at_slot();
  EXPECT_EQ(f.v.CasaFabbroHp, 100);
  EXPECT_NEAR(f.v.QtyRiparazioneOra, 2 * r * 732, 1e-9);
  // With no house named, the step goes to the masons' own, still at 80, which becomes 80.0022.
  w->CasaRiparare = 0;
  w->work_at_slot();
  EXPECT_NEAR(f.v.CasaMuratoreHp, 80 + r, 1e-12);
}

TEST(Masons, BuildWithPlanksAndSteelAndSayWhichIsMissing) {
  WorkFixture f;
  // This switches the masons from repairing to building. A step then adds 0.0055 x 1.75 = 0.009625
  // to the site and takes 0.001375 each of planks and steel.
  f.v.CreaCasa = 1;
  f.v.CasaCostruzioneHp = 10;
  villager* w = f.worker("Muratore", 3);
  w->Working = 1;
  w->work_at_slot();
  EXPECT_NEAR(f.v.CasaCostruzioneHp, 10 + kB * 1.75, 1e-12);
  EXPECT_NEAR(f.v.QtyRisorsaAssiLegnoStorage, 100 - kB / 4, 1e-12);
  EXPECT_NEAR(f.v.QtyRisorsaAcciaioStorage, 100 - kB / 4, 1e-12);
  f.v.QtyRisorsaAssiLegnoStorage = 0;
  w->work_at_slot();
  EXPECT_EQ(w->NuvolettaText, "Manca Assi Legno");
  f.v.QtyRisorsaAssiLegnoStorage = 5;
  // Half of what a step takes. The steel must stay exactly as it is, with no partial use, even
  // though there are planks enough.
  f.v.QtyRisorsaAcciaioStorage = kB / 8;
  w->NuvolettaText = "";
  w->work_at_slot();
  EXPECT_EQ(w->NuvolettaText, "Manca Acciaio");
  EXPECT_EQ(f.v.QtyRisorsaAcciaioStorage, kB / 8) << "never taken below 0";
  // Both short: the planks are named.
  f.v.QtyRisorsaAssiLegnoStorage = 0.5;
  w->NuvolettaText = "";
  w->work_at_slot();
  EXPECT_EQ(w->NuvolettaText, "Manca Assi Legno");

  // The masons' house at 60 and x4: a step of 1.75 b x 4 x 0.6, the planks and
  // steel taken whole, their counters the x1 amount x 732.
  f.v.QtyRisorsaAssiLegnoStorage = f.v.QtyRisorsaAcciaioStorage = 100;
  f.v.CasaMuratoreHp = 60;
  f.g.SpeedTime = 4;
  const double progress = f.v.CasaCostruzioneHp, counter = f.v.QtyConsumoMuratoreAcciaioOra;
  // The planks bubble from the check above is still up, and the full step is expected all the
  // same. In numbers the site gains 0.0231, planks and steel fall to 99.9945, and the steel
  // counter gains 1.0065.
  w->work_at_slot();
  EXPECT_NEAR(f.v.CasaCostruzioneHp - progress, kB * 1.75 * 4 * 0.6, 1e-12);
  // Here Produzione includes the speed, whereas for the producers' recipes it is the amount before
  // the speed is applied.
  EXPECT_NEAR(w->Produzione, kB * 1.75 * 4 * 0.6, 1e-12);
  EXPECT_NEAR(f.v.QtyRisorsaAssiLegnoStorage, 100 - kB / 4 * 4, 1e-12);
  EXPECT_NEAR(f.v.QtyRisorsaAcciaioStorage, 100 - kB / 4 * 4, 1e-12);
  EXPECT_NEAR(f.v.QtyConsumoMuratoreAcciaioOra - counter, kB / 4 * 732, 1e-12);
}

TEST(Masons, OnlyTheFirstSlotRaisesTheSiteAndOnlyOnce) {
  WorkFixture f;
  f.v.CreaCasa = 1;
  for (int slot : {2, 3}) f.worker("Muratore", slot)->arrive_at_slot();
  EXPECT_EQ(f.game.rt.count<build_case>(), 0u);
  villager* first = f.worker("Muratore", 1);
  first->arrive_at_slot();
  // An assertion and not an expectation, because the site is dereferenced next and would be null
  // if none had been raised.
  ASSERT_EQ(f.game.rt.count<build_case>(), 1u);
  build_case* site = f.game.rt.first<build_case>();
  EXPECT_EQ(std::make_pair(site->X, site->Y), std::make_pair(kSlotX, kSlotY));
  EXPECT_EQ(site->depth, -1500);
  f.worker("Muratore", 1)->arrive_at_slot();
  EXPECT_EQ(f.game.rt.count<build_case>(), 1u);
}

TEST(Masons, ASlotGoesBackToThePoolAtItsRegisterPoint) {
  WorkFixture f;
  List& pool = f.v.List_Case;
  // In the pool the key is followed by triples of slot number, x and y. The first triple is copied
  // and then removed, which imitates a slot in use; the copies must be taken before the erase.
  const long key = pool.find(Value("MuratorePos"));
  ASSERT_GE(key, 0);
  const Value number = pool.at(key + 1), sx = pool.at(key + 2), sy = pool.at(key + 3);
  villager* w = f.game.make_villager(0, 0, "Muratore");
  pool.erase_range(key + 1, 3);
  w->PostoLavoro = number;
  w->TargetWorkX = 5;  // a repair point far from the slot
  w->TargetWorkY = 7;
  // The slot must come back with the register's coordinates and not with the worker's current
  // target of 5,7, which a repair may have moved. It goes in right behind the key. A second call
  // must add nothing, or two masons could be given the same slot.
  w->return_work_slot();
  EXPECT_EQ(pool.at(key + 1), number);
  EXPECT_EQ(pool.at(key + 2), sx);
  EXPECT_EQ(pool.at(key + 3), sy);
  const std::size_t size = pool.size();
  w->return_work_slot();
  EXPECT_EQ(pool.size(), size) << "a triple goes back once";
}

// ------------------------------------------------------------ the beast breeder

TEST(BeastBreeder, HealsBeastsAndHatchesTheEggWhileThereIsMeat) {
  WorkFixture f;
  villager* hero = f.game.make_villager(0, 0, "Eroe");
  hero->Bestia = "Ryno";
  hero->HpBestia = 5;
  hero->MaxHpBestia = 20;
  // The hero is tied to the village by id in the first hero's place, which is how the breeder
  // finds the beast.
  f.g.Eroe1 = hero->id;
  f.v.Uovo = "Drago";
  f.v.UovoCount = 99.9;
  f.v.CasaAllevaBestieHp = 100;
  f.g.SpeedTime = 8;
  villager* w = f.worker("Alleva Bestie", 1);
  w->Working = 1;
  w->Animation = "Work";
  const double meat = f.v.QtyRisorsaCarneStorage;
  w->work_at_slot();
  // At speed 8 with the house whole, the beast gains 0.016 and the egg 0.4, to 100.3. Tending both
  // costs two portions of meat, 2 x 0.0055 / 30 x 8, about 0.00293.
  EXPECT_NEAR(hero->HpBestia, 5 + 0.002 * 8, 1e-12);
  EXPECT_NEAR(f.v.UovoCount, 99.9 + 0.05 * 8, 1e-9);
  EXPECT_NEAR(f.v.QtyRisorsaCarneStorage, meat - 2 * kB / 30 * 8, 1e-12);
  // Past 100 the egg waits to be handed out; at 100 exactly it takes one
  // step more.
  w->work_at_slot();
  EXPECT_NEAR(f.v.UovoCount, 99.9 + 0.05 * 8, 1e-9);
  f.v.UovoCount = 100;
  w->work_at_slot();
  EXPECT_NEAR(f.v.UovoCount, 100 + 0.05 * 8, 1e-9);

  // The breeders' house at 50 and x4: half the healing and the hatching, the
  // meat in full, its counter the x1 amount x 732 for each.
  f.v.CasaAllevaBestieHp = 50;
  f.g.SpeedTime = 4;
  f.v.UovoCount = 10;
  hero->HpBestia = 5;
  const double meat_before = f.v.QtyRisorsaCarneStorage, counter = f.v.QtyConsumoAllevaBestieCarneOra;
  // Worked out, the beast goes from 5 to 5.004 and the egg from 10 to 10.1. The meat falls by
  // about 0.00147 and its counter gains 0.2684.
  w->work_at_slot();
  EXPECT_NEAR(hero->HpBestia, 5 + 0.002 * 0.5 * 4, 1e-12);
  EXPECT_NEAR(f.v.UovoCount, 10 + 0.05 * 0.5 * 4, 1e-12);
  EXPECT_NEAR(f.v.QtyRisorsaCarneStorage, meat_before - 2 * kB / 30 * 4, 1e-12);
  EXPECT_NEAR(f.v.QtyConsumoAllevaBestieCarneOra - counter, 2 * kB / 30 * 732, 1e-12);
  // A beast being fetched for an expedition, or ridden, is not tended.
  f.v.Uovo = 0;
  // One flag is set at a time, so either must be enough by itself to stop the healing. With the
  // egg removed, the beast is all there is to tend.
  for (auto [cavalca, cavalcando] : {std::pair{1.0, 0.0}, {0.0, 1.0}}) {
    hero->Cavalca = cavalca;
    hero->Cavalcando = cavalcando;
    const double before = hero->HpBestia;
    w->work_at_slot();
    EXPECT_EQ(hero->HpBestia, before) << "Cavalca " << cavalca << ", Cavalcando " << cavalcando;
  }
  // Both flags are cleared and the egg is back, so that lack of meat is the one reason left for
  // nothing to happen below.
  hero->Cavalca = hero->Cavalcando = 0;
  f.v.Uovo = "Drago";
  f.g.SpeedTime = 8;

  // Without meat: the bubble, still at work, nothing healed or hatched.
  f.v.QtyRisorsaCarneStorage = 0;
  f.v.UovoCount = 50;
  const double hp = hero->HpBestia;
  w->work_at_slot();
  EXPECT_EQ(w->NuvolettaText, "Manca Carne");
  // Unlike the producers, who drop to the idle animation on a lack, the breeder keeps the working
  // one under the bubble.
  EXPECT_EQ(w->Animation, "Work");
  EXPECT_EQ(hero->HpBestia, hp);
  EXPECT_EQ(f.v.UovoCount, 50);
  EXPECT_EQ(f.v.QtyRisorsaCarneStorage, 0);
}

TEST(BeastBreeder, WithNothingToTendAsksForNothing) {
  WorkFixture f;
  // There is neither meat nor a hero's beast or an egg set up here. The lack counts only when
  // something needs feeding, so an empty larder alone must raise no bubble.
  f.v.QtyRisorsaCarneStorage = 0;
  villager* w = f.worker("Alleva Bestie", 2);
  w->Working = 1;
  w->work_at_slot();
  EXPECT_EQ(w->NuvolettaText, "");
}

}  // namespace
}  // namespace hm
