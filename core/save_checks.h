#pragma once
// What a save may hold: for each saved field of each record, the values the
// game itself can write there. The field tables give the order and the names;
// this table, keyed by the same names, gives the values. A value outside its
// rule makes the whole file damaged.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace hm::save {

// What a rule accepts besides its texts.
enum Accept : unsigned {
  kNumber = 1u << 0,     // a finite number within [lo, hi]
  kWhole = 1u << 1,      // ... that is whole
  kNoneToo = 1u << 2,    // NONE as well (an unset slot, point or picture)
  kZeroToo = 1u << 3,    // the number 0 as well (a text field's "nothing")
  kEmptyToo = 1u << 4,   // the text "" as well
};

// The lists a text field takes its values from.
enum class Texts : unsigned char {
  none,
  language,     // a language code: up to 16 letters, digits, '-' and '_'
  jobs,         // the 22 jobs
  occupations,  // the jobs, "Disoccupato" and "Prigioniero"
  sexes,        // "Maschio", "Femmina"
  house_kinds,  // the 16 house kinds
  door_records, // a house kind or a job: the door record a mason repairs
  seasons,
  beasts,       // the four beast and egg kinds
  loot,         // what a chest gives into a stock or as gold
  gathered,     // "Legno", "Ferro", "Pesce"
  deposits,     // the deposit run's kinds, "Dungeon" too
  names,        // the name pools, "Prigioniero" and the empty pool's stand-in
  actions,      // "Costruzione Casa"
  spawn_mark,   // "N Dungeon", the spawn run's marker
};

// Positions are inside the room or within this margin of it: a dungeon's
// interior reaches half its window past the site.
inline constexpr double kPositionMargin = 1024;
// A stock may pass its cap by the chests' lump sums, which stop there
// (village.h), and go a step below 0 by a consumer's last take.
inline constexpr double kStockBelowZero = 1;
// What no rule caps (money, happiness, loot, counters, ages, years, the
// wheat a dismissal gives back) stays within this either side: no game
// reaches it, and a damaged byte usually lands far past it.
inline constexpr double kOpenEnded = 1e9;

struct Rule {
  std::string_view field;
  unsigned accept = 0;
  double lo = 0, hi = 0;
  Texts texts = Texts::none;
  // When set, the upper bound is this field of the record's prototype (a
  // cap the game keeps unsaved) plus `hi`.
  std::string_view cap = {};
  // Runs: every value of the run follows the rule; at most this many.
  std::size_t max_items = 0;
  std::size_t min_items = 0;
};

// The rule of a saved field of a record kind ("village", "header", ...), or
// null when the table has none (which the file's check treats as damage).
// `hint`, kept across the fields of one record, makes the walk in the
// fields' order cheap.
const Rule* rule_for(std::string_view kind, std::string_view field, std::size_t* hint = nullptr);
// Whether a value follows the rule; `cap` is the prototype's value of the
// rule's cap field (unused without one).
bool value_ok(const Rule& rule, const Value& v, double cap = 0);
// Every kind the table covers, for the test that holds it to the field tables.
const std::string_view* rule_kinds(std::size_t& count);

}  // namespace hm::save
