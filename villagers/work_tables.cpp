/*
 * Holds the constant tables that say what a job does at its workplace, and the lookups that read
 * them by job name and, for looks, poses and tools, by slot. Rows name village stocks and counters
 * through member pointers, so the tables hold no village and the caller applies a row to its own.
 * The pointers and spans handed out lead into static storage and stay valid while the program
 * runs. Lookups for a single row return the first match or null, while look_cells gathers from all
 * matching rows, so row order matters. The rate counters and repair targets are derived lists,
 * built at the first call and kept.
 */
#include "villagers/work_tables.h"

#include <algorithm>
#include <vector>

#include "village/village.h"

namespace hm {

namespace {

using L = LookLayer;
using V = village;
constexpr L kV = L::Village, kC = L::Case, kD = L::Deco, kD2 = L::Deco2;

// ------------------------------------------------------------ looks

const LookCell kFalegname1[] = {{kV, 16, 0, 233, 290, 0}, {kV, 32, 0, 234, 291, 0},
                                {kV, 16, 16, 253, 310, 0}, {kV, 32, 16, 254, 311, 0}};
// A cell reads layer, dx, dy, idle tile, working tile, alternate. With the slot point at x 320,
// the first cell here writes at x 304: 370 while worked, 210 when idle. The closing 0 means no
// alternate, so write_look makes no random draw for it.
const LookCell kFalegname2[] = {{kV, -16, 0, 210, 370, 0}, {kV, 0, 0, 211, 371, 0},
                                {kV, -16, 16, 230, 390, 0}, {kV, 0, 16, 231, 391, 0}};
const LookCell kFalegname3[] = {{kV, -32, 0, 250, 373, 0}, {kV, -16, 0, 251, 374, 0},
                                {kV, -32, 16, 270, 393, 0}, {kV, -16, 16, 271, 394, 0}};
const LookCell kOperaio1[] = {{kD, 0, -48, 218, 295, 0}, {kD, 16, -48, 219, 296, 0}, {kD, 0, -32, 238, 315, 0},
                              {kD, 16, -32, 239, 316, 0}, {kV, 0, -16, 258, 335, 0}, {kV, 16, -16, 259, 336, 0}};
const LookCell kNavale1[] = {{kV, -16, 0, 467, 669, 0}};
const LookCell kNavale2[] = {{kV, 64, 16, 449, 489, 0}};
const LookCell kNavale3[] = {{kV, 0, -16, 409, 669, 0}};
const LookCell kCarri1[] = {{kV, 0, 16, 528, 667, 0}, {kV, 16, 16, 529, 668, 0}};
const LookCell kCarri2[] = {{kV, 16, 16, 546, 549, 0}};
const LookCell kCarri3[] = {{kV, -16, 0, 485, 669, 0}};
const LookCell kPanettiere1[] = {{kV, 0, -16, 452, 690, 0}, {kV, 0, 0, 472, 710, 0}};
const LookCell kPanettiere2[] = {{kV, -16, -16, 432, 694, 0},  {kV, 0, -16, 433, 695, 0},
                                 {kV, -16, -32, 412, 790, 0},  {kV, 0, -32, 413, 791, 0},
                                 {kD2, -16, -48, 492, 770, 0}, {kD2, 0, -48, 492, 771, 0}};
const LookCell kPanettiere3[] = {{kV, -16, -16, 410, 730, 0}, {kV, 0, -16, 411, 731, 0},
                                 {kV, -16, 0, 430, 750, 0}, {kV, 0, 0, 431, 751, 0}};
const LookCell kPescivendolo1[] = {{kV, 16, 0, 458, 658, 0}, {kV, 0, 16, 477, 677, 0}, {kV, 16, 16, 478, 678, 0}};
const LookCell kPescivendolo2[] = {{kC, -32, -16, 415, 575, 0}, {kC, -16, -16, 416, 576, 0},
                                   {kV, -32, 0, 435, 595, 0}, {kV, -16, 0, 436, 596, 0}};
const LookCell kPescivendolo3[] = {{kV, -16, 0, 417, 577, 0}};
const LookCell kFioraio[] = {{kV, 0, 16, 543, 643, 0}};
// The first cell has an alternate, so a working write puts either 571 or 591 there, drawn anew
// each time the look is written.
const LookCell kApicoltore1[] = {{kV, 0, -16, 512, 571, 591}, {kV, 16, -16, 513, 613, 0},
                                 {kV, 32, -16, 552, 514, 0},  {kV, -16, -32, 552, 610, 0},
                                 {kV, 0, -32, 552, 611, 0},   {kV, 16, -32, 493, 612, 0}};
const LookCell kApicoltore[] = {{kV, 0, -16, 490, 571, 591}};
const LookCell kFabbro[] = {{kC, 0, 6, 5, 6, 0}};
// The forge: the smith's fourth slot and the armourer's third.
const LookCell kForge[] = {{kC, -16, -16, 620, 40, 0}, {kV, 0, 0, 601, 44, 0},    {kD, -16, -48, 620, 60, 0},
                           {kD, 0, -48, 620, 61, 0},   {kD, -16, -32, 560, 80, 0}, {kD, 0, -32, 561, 81, 0},
                           {kV, -16, -16, 580, 100, 0}, {kV, 0, -16, 581, 101, 0}};
const LookCell kArmaiolo[] = {{kC, 0, 16, 603, 641, 642}};
const LookCell kArmaiolo1[] = {{kC, -32, -16, 640, 640, 0}};
const LookCell kArmaiolo2[] = {{kC, -16, -16, 562, 660, 0}};
const LookCell kAccademia1[] = {{kV, 0, 16, 628, 648, 0}, {kV, 16, 16, 629, 649, 0}};
const LookCell kAccademia2[] = {{kV, -16, 0, 587, 647, 0}};
const LookCell kAccademia3[] = {{kV, -16, 0, 585, 645, 0}};

// Single-bit masks to be joined with |: s1 is 2 and s3 is 8, so s1 | s3 is 10 and matches slots 1
// and 3.
constexpr unsigned s1 = slot_bit(1), s2 = slot_bit(2), s3 = slot_bit(3), s4 = slot_bit(4), s5 = slot_bit(5);

// Rows add up: an "Armaiolo" at slot 1 gets the cells of kArmaiolo and then those of kArmaiolo1. A
// job or slot with no row, such as "Fioraio" at slot 1, yields no cells, and write_look then
// leaves the map alone. Keep the order of a job's rows, since it is the order of the writes.
const LookRow kLooks[] = {
    {"Falegname", s1, kFalegname1},
    {"Falegname", s2, kFalegname2},
    {"Falegname", s3, kFalegname3},
    {"Operaio", s1, kOperaio1},
    {"Costruttore Navale", s1, kNavale1},
    {"Costruttore Navale", s2, kNavale2},
    {"Costruttore Navale", s3, kNavale3},
    {"Costruttore Carri", s1, kCarri1},
    {"Costruttore Carri", s2, kCarri2},
    {"Costruttore Carri", s3, kCarri3},
    {"Panettiere", s1, kPanettiere1},
    {"Panettiere", s2, kPanettiere2},
    {"Panettiere", s3, kPanettiere3},
    {"Pescivendolo", s1, kPescivendolo1},
    {"Pescivendolo", s2, kPescivendolo2},
    {"Pescivendolo", s3, kPescivendolo3},
    {"Fioraio", every_slot_but(1), kFioraio},
    {"Apicoltore", s1, kApicoltore1},
    {"Apicoltore", every_slot_but(1), kApicoltore},
    {"Fabbro", every_slot_but(4), kFabbro},
    {"Fabbro", s4, kForge},
    // The armourer's bench is written first; at his forge the arrival leaves it
    // as it is.
    {"Armaiolo", kEverySlot, kArmaiolo, every_slot_but(3)},
    {"Armaiolo", s1, kArmaiolo1},
    {"Armaiolo", s2, kArmaiolo2},
    {"Armaiolo", s3, kForge},
    {"Accademia Maghi", s1, kAccademia1},
    {"Accademia Maghi", s2, kAccademia2},
    {"Accademia Maghi", s3, kAccademia3},
};

// ------------------------------------------------------------ poses

constexpr double U = kUnchanged;
constexpr int kRnd = kFaceRandom, kKeep = kFaceUnchanged;

// After the mask come head, then work picture, each for "Maschio" and then for everyone else, then
// skin, speed and facing. At "Accademia Maghi" slot 2 a "Maschio" gets head 0 and work picture 36,
// anyone else 1 and 40, both facing -1. The masks of one job don't overlap, so only one row can
// match. A slot outside them, like 6 for "Allevatore", gives no pose, and the arrival keeps the
// old one.
const PoseRow kPoses[] = {
    {"Contadino", kEverySlot, 2, 2, 20, 20, 16, 0.2, kRnd},
    {"Allevatore", s1 | s3, 2, 2, 20, 20, 16, 0.2, -1},
    {"Allevatore", s2 | s4, 2, 2, 20, 20, 16, 0.2, 1},
    {"Allevatore", s5, 2, 2, 20, 20, 16, 0.2, kKeep},
    {"Falegname", s1, U, U, 60, 60, 16, 0.17, 1},
    {"Falegname", s2 | s3, U, U, 60, 60, 16, 0.17, -1},
    {"Operaio", s1, U, U, 76, 76, 28, 0.2, 1},
    {"Operaio", every_slot_but(1), U, U, 76, 76, 28, 0.2, -1},
    {"Muratore", s1 | s3, U, U, 64, 64, 20, 0.2, -1},
    {"Muratore", s2, U, U, 68, 68, 12, 0.2, 1},
    {"Costruttore Navale", s1 | s3, U, U, 64, 64, 20, 0.2, -1},
    {"Costruttore Navale", s2, U, U, 68, 68, 12, 0.2, 1},
    {"Costruttore Carri", s1 | s3, U, U, 64, 64, 20, 0.2, -1},
    {"Costruttore Carri", s2, U, U, 68, 68, 12, 0.2, 1},
    {"Panettiere", s1 | s2, 4, 4, 32, 32, 32, 0.2, -1},
    {"Panettiere", s3, 4, 4, 32, 32, 32, 0.2, 1},
    {"Pescivendolo", s1, 10, 10, 84, 84, 36, 0.2, 1},
    {"Pescivendolo", every_slot_but(1), 10, 10, 84, 84, 36, 0.2, -1},
    {"Fioraio", s1, 11, 11, 12, 12, 16, 0.2, -1},
    {"Fioraio", every_slot_but(1), 11, 11, 0, 0, 0, 0.2, 1},
    {"Apicoltore", kEverySlot, 3, 3, 44, 44, 24, 0.2, 1},
    {"Alleva Bestie", kEverySlot, 9, 9, 80, 80, 0, 0.2, kKeep},
    {"Fabbro", every_slot_but(4), U, U, 24, 24, 8, 0.2, -1},
    {"Fabbro", s4, U, U, 28, 28, 16, 0.2, -1},
    {"Armaiolo", every_slot_but(3), U, U, 24, 24, 8, 0.2, -1},
    {"Armaiolo", s3, U, U, 28, 28, 16, 0.2, -1},
    {"Accademia Maghi", s1, 0, 1, 36, 40, 0, 0.2, 1},
    {"Accademia Maghi", s2 | s3, 0, 1, 36, 40, 0, 0.2, -1},
};

// ------------------------------------------------------------ recipes

const RecipeInput kContadinoIn[] = {{&V::QtyRisorsaLegnoStorage, 18, &V::QtyConsumoContadinoLegnoOra}};
const RecipeInput kAllevatoreIn[] = {{&V::QtyRisorsaLegnoStorage, 20, &V::QtyConsumoAllevatoreLegnoOra}};
// A bigger divisor means a smaller amount. With a work rate of 3 and a time step of 1, this takes
// 3 / 4 = 0.75 wood, and the recipe's output divisor of 1.5 makes 2 planks at full integrity. At
// integrity 50 it makes 1 plank, yet still takes 0.75 wood, because integrity scales the output
// alone.
const RecipeInput kFalegnameIn[] = {{&V::QtyRisorsaLegnoStorage, 4, &V::QtyConsumoBoscaioloLegnoOra}};
const RecipeInput kOperaioIn[] = {{&V::QtyRisorsaFerroStorage, 4, &V::QtyConsumoMinatoreFerroOra}};
// Both inputs are needed for a step. At a work rate of 10 and a time step of 1 it asks for 2 iron
// and 2.5 planks; with 2.4 planks in stock, take_inputs refuses and leaves the iron untouched too.
const RecipeInput kNavaleIn[] = {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoCostruttoreNavaleFerroOra},
                                 {&V::QtyRisorsaAssiLegnoStorage, 4, &V::QtyConsumoCostruttoreNavaleAssiLegnoOra}};
const RecipeInput kCarriIn[] = {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoCostruttoreCarriFerroOra},
                                {&V::QtyRisorsaAssiLegnoStorage, 4, &V::QtyConsumoCostruttoreCarriAssiLegnoOra}};
const RecipeInput kPanettiereIn[] = {{&V::QtyRisorsaFrumentoStorage, 10, &V::QtyConsumoPanettiereFrumentoOra}};
// The second input has no consumption counter. Its stock is still drawn down; take_inputs and
// rate_counters both test for the null before using it.
const RecipeInput kPescivendoloIn[] = {{&V::QtyRisorsaCarneStorage, 20, &V::QtyConsumoPescatoreCarneOra},
                                       {&V::QtyRisorsaAppPesceStorage, 10, nullptr}};
const RecipeInput kFabbroIn[] = {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoFabbroFerroOra},
                                 {&V::QtyRisorsaLegnoStorage, 5, &V::QtyConsumoFabbroLegnoOra},
                                 {&V::QtyRisorsaAcciaioStorage, 7, &V::QtyConsumoFabbroAcciaioOra}};
const RecipeInput kArmaioloIn[] = {{&V::QtyRisorsaFerroStorage, 5, &V::QtyConsumoArmaioloFerroOra},
                                   {&V::QtyRisorsaLegnoStorage, 5, &V::QtyConsumoArmaioloLegnoOra},
                                   {&V::QtyRisorsaAcciaioStorage, 7, &V::QtyConsumoArmaioloAcciaioOra}};
const RecipeInput kAccademiaIn[] = {{&V::QtyRisorsaLegnoStorage, 5, &V::QtyConsumoAccademiaMaghiLegnoOra},
                                    {&V::QtyRisorsaAssiLegnoStorage, 7, &V::QtyConsumoAccademiaMaghiAssiLegnoOra}};

const RecipeLack kLackLegno[] = {{&V::QtyRisorsaLegnoStorage, "Manca Legno"}};
const RecipeLack kLackFerro[] = {{&V::QtyRisorsaFerroStorage, "Manca Ferro"}};
// produce() reads these after a frame without a step and shows the first whose stock is below 1.
// With iron at 0.5 and planks at 0, the worker asks for iron alone.
const RecipeLack kLackFerroAssi[] = {{&V::QtyRisorsaFerroStorage, "Manca Ferro"},
                                     {&V::QtyRisorsaAssiLegnoStorage, "Manca Assi Legno"}};
const RecipeLack kLackFrumento[] = {{&V::QtyRisorsaFrumentoStorage, "Manca Frumento"}};
const RecipeLack kLackCarnePesce[] = {{&V::QtyRisorsaCarneStorage, "Manca Carne"},
                                      {&V::QtyRisorsaAppPesceStorage, "Manca Pesce"}};
// The order here decides which message comes first and is independent of the inputs' order: wood
// is asked for before iron, though both recipes that use this list name iron first.
const RecipeLack kLackForge[] = {{&V::QtyRisorsaLegnoStorage, "Manca Legno"},
                                 {&V::QtyRisorsaFerroStorage, "Manca Ferro"},
                                 {&V::QtyRisorsaAcciaioStorage, "Manca Acciaio"}};
const RecipeLack kLackLegnoAssi[] = {{&V::QtyRisorsaLegnoStorage, "Manca Legno"},
                                     {&V::QtyRisorsaAssiLegnoStorage, "Manca Assi Legno"}};

// A recipe with empty inputs, as for "Fioraio" and "Apicoltore", passes take_inputs at once, so
// its output is held back by the cap alone, and its empty lacks mean no complaint. Job names must
// stay unique, since recipe_for stops at the first match.
const Recipe kRecipes[] = {
    {"Contadino", kContadinoIn, &V::QtyRisorsaFrumentoStorage, &V::MaxQtyRisorsaFrumentoStorage, 10,
     &V::QtyRisorsaFrumentoOra, kLackLegno},
    {"Allevatore", kAllevatoreIn, &V::QtyRisorsaCarneStorage, &V::MaxQtyRisorsaCarneStorage, 10,
     &V::QtyRisorsaCarneOra, kLackLegno},
    {"Falegname", kFalegnameIn, &V::QtyRisorsaAssiLegnoStorage, &V::MaxQtyRisorsaAssiLegnoStorage, 1.5,
     &V::QtyRisorsaAssiLegnoOra, kLackLegno},
    {"Operaio", kOperaioIn, &V::QtyRisorsaAcciaioStorage, &V::MaxQtyRisorsaAcciaioStorage, 3.5,
     &V::QtyRisorsaAcciaioOra, kLackFerro},
    {"Costruttore Navale", kNavaleIn, &V::QtyRisorsaNaviStorage, &V::MaxQtyRisorsaNaviStorage, 20,
     &V::QtyRisorsaNaviOra, kLackFerroAssi},
    {"Costruttore Carri", kCarriIn, &V::QtyRisorsaCarriStorage, &V::MaxQtyRisorsaCarriStorage, 20,
     &V::QtyRisorsaCarriOra, kLackFerroAssi},
    {"Panettiere", kPanettiereIn, &V::QtyRisorsaPaneStorage, &V::MaxQtyRisorsaPaneStorage, 10,
     &V::QtyRisorsaPaneOra, kLackFrumento},
    {"Pescivendolo", kPescivendoloIn, &V::QtyRisorsaPesceStorage, &V::MaxQtyRisorsaPesceStorage, 10,
     &V::QtyRisorsaPesceOra, kLackCarnePesce},
    {"Fioraio", {}, &V::QtyRisorsaFioriStorage, &V::MaxQtyRisorsaFioriStorage, 10, &V::QtyRisorsaFioriOra,
     {}},
    {"Apicoltore", {}, &V::QtyRisorsaMieleStorage, &V::MaxQtyRisorsaMieleStorage, 10,
     &V::QtyRisorsaMieleOra, {}},
    {"Fabbro", kFabbroIn, &V::QtyRisorsaArmiStorage, &V::MaxQtyRisorsaArmiStorage, 20, &V::QtyRisorsaArmiOra,
     kLackForge},
    {"Armaiolo", kArmaioloIn, &V::QtyRisorsaArmatureStorage, &V::MaxQtyRisorsaArmatureStorage, 20,
     &V::QtyRisorsaArmatureOra, kLackForge},
    {"Accademia Maghi", kAccademiaIn, &V::QtyRisorsaTomiStorage, &V::MaxQtyRisorsaTomiStorage, 30,
     &V::QtyRisorsaTomiOra, kLackLegnoAssi},
};

// ------------------------------------------------------------ upkeep

const RecipeInput kMuratoreIn[] = {{&V::QtyRisorsaAssiLegnoStorage, 4, &V::QtyConsumoMuratoreAssiLegnoOra},
                                   {&V::QtyRisorsaAcciaioStorage, 4, &V::QtyConsumoMuratoreAcciaioOra}};
// breeder_step reads just the first input and the first lack, so a second entry in either would
// have no effect. It also adds to the counter without a null test, so this one must be set. A
// portion goes to each hurt beast healed and to the egg: at a work rate of 3 and a time step of 1
// that is 0.1 meat each, 0.4 for three beasts and an egg.
const RecipeInput kAllevaBestieIn[] = {{&V::QtyRisorsaCarneStorage, 30, &V::QtyConsumoAllevaBestieCarneOra}};
const RecipeLack kLackAssiAcciaio[] = {{&V::QtyRisorsaAssiLegnoStorage, "Manca Assi Legno"},
                                       {&V::QtyRisorsaAcciaioStorage, "Manca Acciaio"}};
const RecipeLack kLackCarne[] = {{&V::QtyRisorsaCarneStorage, "Manca Carne"}};

// These jobs have no entry in kRecipes because their work adds to integrity, a beast's health or
// an egg's count, not to a stock. The mason's inputs are taken for building steps; his repairs use
// none.
const Upkeep kUpkeeps[] = {
    {"Muratore", kMuratoreIn, kLackAssiAcciaio},
    {"Alleva Bestie", kAllevaBestieIn, kLackCarne},
};

// ------------------------------------------------------------ tools

const ToolRow kTools[] = {
    {"Falegname", kAnySlot, 0},
    {"Contadino", kAnySlot, kByCropStage},
    {"Allevatore", s5, 28},
    {"Allevatore", ~s5, 24},
    {"Operaio", kAnySlot, 4},
    {"Muratore", s1 | s3, 60, 4, 0},
    {"Costruttore Navale", s1 | s3, 60, 4, 0},
    {"Costruttore Carri", s1 | s3, 60, 4, 0},
    {"Panettiere", s2, 52},
    {"Panettiere", s3, 32},
    {"Pescivendolo", s1, 32},
    {"Pescivendolo", ~s1, 36},
    {"Pescatore", kAnySlot, 68, 11, 3},
    {"Fioraio", s1, 44},
    {"Fioraio", ~s1, 48, 0, 0, 0.81},
    {"Apicoltore", kAnySlot, 40},
    {"Accademia Maghi", kAnySlot, 56, 6, 0},
};

// ------------------------------------------------------------ gatherers

const GathererRow kGatherers[] = {
    {"Boscaiolo", "Legno", U, 56, 60, U, U, &V::QtyRisorsaLegnoStorage, &V::MaxQtyRisorsaLegnoStorage,
     &V::QtyRisorsaLegnoOra, false, 8, 12, -1, -1, 0, 0},
    {"Minatore", "Ferro", 8, 72, 76, U, 48, &V::QtyRisorsaFerroStorage, &V::MaxQtyRisorsaFerroStorage,
     &V::QtyRisorsaFerroOra, false, 8, 16, -1, -1, 0, 0},
    {"Pescatore", "Pesce", 10, 88, 84, 36, 44, &V::QtyRisorsaAppPesceStorage, &V::MaxQtyRisorsaAppPesceStorage,
     nullptr, true, -1, -1, 64, 72, 9, -2},
};

// ------------------------------------------------------------ fighters

const FighterRow kFighters[] = {
    {"Eroe", 20, &V::QtyRisorsaArmiStorage, {6, 116, 48, 52}, {6, 116, 48, 52}, Shot::None, kStrikeReach, 50, 0, 4},
    {"Soldato", 15, &V::QtyRisorsaArmiStorage, {7, 116, 48, 52}, {7, 116, 48, 52}, Shot::None, kStrikeReach, 30, 8,
     12},
    {"Arciere", 10, &V::QtyRisorsaArmiStorage, {5, 120, 108, 112}, {5, 120, 108, 112}, Shot::Arrow, 35, 50, 16, 20},
    {"Mago", 10, &V::QtyRisorsaTomiStorage, {0, 36, 92, 96}, {1, 40, 100, 104}, Shot::Bolt, 30, 60, 28, -1},
};

// "1" to "9", as a text or a number, as its bit; anything else as bit 0.
unsigned slot_bit_of(const Value& slot) {
  int n = 0;
  // A text must be exactly one character, so "12" falls through to 0. A number must be whole: 3
  // gives 3, 2.5 gives 0. The range is tested before the cast to int, which would be undefined for
  // a value too large for int.
  if (slot.is_text() && slot.text().size() == 1 && slot.text()[0] >= '1' && slot.text()[0] <= '9')
    n = slot.text()[0] - '0';
  else if (slot.is_number() && slot.num() >= 1 && slot.num() <= 9 && slot.num() == static_cast<int>(slot.num()))
    n = static_cast<int>(slot.num());
  // With n at 0 this is bit 0, which lies outside kEverySlot but inside kAnySlot and inside
  // complements such as ~s1, so those tool rows still match a worker without a numbered slot.
  return slot_bit(n);
}

// Callers spell out Row, because it can't be deduced from a plain array passed where a span is
// expected. The comparison is by content and exact, capitals and spaces included.
template <class Row>
const Row* row_for(std::span<const Row> rows, std::string_view job) {
  for (const Row& r : rows)
    if (job == r.job) return &r;
  return nullptr;
}

}  // namespace

std::span<const LookRow> look_table() { return kLooks; }

// Fills out from the front with pointers to the static cells and leaves entries past the returned
// count unset, so callers must stop at the count. For "Armaiolo" at slot 3 it returns 8 at the
// arrival, the forge alone, and 9 otherwise, with the bench first.
int look_cells(std::string_view job, int slot, bool arrival, const LookCell* out[kMaxLookCells]) {
  // Runs before any shift by slot, which would be undefined for a negative number.
  if (slot < 1 || slot > 9) return 0;
  int n = 0;
  for (const LookRow& row : kLooks) {
    // Goes on to the next row instead of stopping at a match, since several rows may serve one
    // slot.
    if (job != row.job || !(row.slots & slot_bit(slot))) continue;
    if (arrival && !(row.at_arrival & slot_bit(slot))) continue;
    // The bound protects the caller's array. The fullest case, "Armaiolo" at slot 3, needs 1 + 8 =
    // 9 cells, exactly kMaxLookCells; a longer list would lose its last cells without notice, so
    // raise the constant along with the tables.
    for (const LookCell& c : row.cells)
      if (n < kMaxLookCells) out[n++] = &c;
  }
  return n;
}

std::span<const PoseRow> pose_table() { return kPoses; }

const PoseRow* pose_for(std::string_view job, int slot) {
  // arrive_at_slot passes on the 0 it gets for an unreadable slot without testing it, and this
  // turns it into "no pose".
  if (slot < 1 || slot > 9) return nullptr;
  for (const PoseRow& row : kPoses)
    if (job == row.job && (row.slots & slot_bit(slot))) return &row;
  return nullptr;
}

std::span<const Recipe> recipes() { return kRecipes; }

// Null makes produce() return before it takes, makes or says anything.
const Recipe* recipe_for(std::string_view job) {
  for (const Recipe& r : kRecipes)
    if (job == r.job) return &r;
  return nullptr;
}

std::span<const Upkeep> upkeeps() { return kUpkeeps; }

const Upkeep* upkeep_for(std::string_view job) { return row_for<Upkeep>(kUpkeeps, job); }

// Derived from the tables, so a counter named in a new recipe or upkeep row is included without a
// change here. The gatherers' estimate counters are not collected from their own table; those for
// wood and iron are absent from this list.
std::span<double village::*const> rate_counters() {
  static const std::vector<double village::*> counters = [] {
    std::vector<double village::*> all;
    auto add = [&all](double village::*c) {
      // Skips null counters and ones already listed, so a counter shared by two jobs would appear
      // once. The linear search is cheap enough for a list built a single time.
      if (c && std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    };
    for (const Recipe& r : kRecipes) {
      add(r.output_counter);
      for (const RecipeInput& in : r.inputs) add(in.counter);
    }
    for (const Upkeep& u : kUpkeeps)
      for (const RecipeInput& in : u.inputs) add(in.counter);
    // mason_step adds to this counter directly and no table row names it, so the loops above can't
    // find it.
    add(&V::QtyRiparazioneOra);  // the masons' repairs
    return all;
  }();
  // The vector is not changed after it is built, so the span stays valid for the caller to keep.
  return counters;
}

// mason_step compares a villager's CasaRiparare with the doors listed here and repairs the
// matching house's integrity; with no match he repairs his own workplace.
std::span<const RepairTarget> repair_targets() {
  static const std::vector<RepairTarget> targets = [] {
    std::vector<RepairTarget> all;
    // Asks for turn 0, 1, 2 and so on, and stops at the first turn that gives null. If turns 0 to
    // 2 give a house and turn 3 does not, the list has three targets in that order.
    for (int turn = 0; const HouseKind* h = house_in_turn(&HouseKind::repair_turn, turn); ++turn)
      all.push_back({h->door, h->hp, h->unlockable ? h->built : nullptr});
    return all;
  }();
  return targets;
}

// Takes the slot as a Value, unlike pose_for, so that a missing or odd slot can still find a tool.
// Without a numbered slot an "Allevatore" matches the ~s5 row and gets 24, while a "Muratore",
// listed for slots 1 and 3, gets null, as he does at slot 2.
const ToolRow* tool_for(std::string_view job, const Value& slot) {
  const unsigned bit = slot_bit_of(slot);
  for (const ToolRow& t : kTools)
    if (job == t.job && (t.slots & bit)) return &t;
  return nullptr;
}

std::span<const GathererRow> gatherers() { return kGatherers; }

// The "Pescatore" row fills the same stock that the "Pescivendolo" recipe draws on, and its
// estimate is null, so callers must test that pointer before using it.
const GathererRow* gatherer_for(std::string_view job) { return row_for<GathererRow>(kGatherers, job); }
// The explicit string_view picks the overload above by exact match, so the call can't come back to
// this one through a conversion to Value.
const GathererRow* gatherer_for(const Value& job) { return job.is_text() ? gatherer_for(std::string_view(job.text())) : nullptr; }

std::span<const FighterRow> fighters() { return kFighters; }

// The row names the stock that arms the fighter, and it is not the same for all: a "Mago" draws on
// QtyRisorsaTomiStorage, the others on QtyRisorsaArmiStorage.
const FighterRow* fighter_for(std::string_view job) { return row_for<FighterRow>(kFighters, job); }
const FighterRow* fighter_for(const Value& job) { return job.is_text() ? fighter_for(std::string_view(job.text())) : nullptr; }

}  // namespace hm
