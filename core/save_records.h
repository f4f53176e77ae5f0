#pragma once
// Save records: each object's saved fields, in the order of its field table,
// written to and read from the save list. A List field is written as a run:
// its values, then "Fine Lista". Positions in the file follow from the tables
// alone: nothing here counts a field's place by hand.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/instance.h"
#include "platform/value.h"

namespace hm {
struct Global;
class map;
class village;
}  // namespace hm

namespace hm::save {

inline constexpr const char* kEndOfRun = "Fine Lista";
// No run is read at or beyond this position of the save list.
inline constexpr std::size_t kRunLimit = 20000;

// A field table: an object's fields(), or a table of the save's own.
using Table = std::function<void(FieldVisitor&)>;
inline Table table_of(Instance& obj) {
  return [&obj](FieldVisitor& v) { obj.fields(v); };
}

// The map header: language, seeds, counts, the built-flag and deposit runs.
// The first block of the file, read before the world is built.
void header_fields(Global& g, map& m, FieldVisitor& v);
inline Table header_table(Global& g, map& m) {
  return [&g, &m](FieldVisitor& v) { header_fields(g, m, v); };
}

// The header's built flags of the village, from its table of them.
void built_flags(village& v, List& out);

// A saved field written with another value than the table holds, named as in
// the table: what the file must carry at save time (a count made from the
// instances, a key) without changing the object. Only number fields are overridden.
using Override = std::pair<std::string_view, double>;

// Appends the table's saved fields to the save list.
void append_table(const Table& table, List& out, std::initializer_list<Override> overrides = {});
inline void append_record(Instance& obj, List& out, std::initializer_list<Override> overrides = {}) {
  append_table(table_of(obj), out, overrides);
}
// Appends a list as a run.
void append_run(const List& values, List& out);

// A cursor into the save list. A read past the end gives the absent value and
// does not move.
class Reader {
 public:
  explicit Reader(const List& list, std::size_t pos = 0) : list_(list), pos_(pos) {}
  bool at_end() const { return pos_ >= list_.size(); }
  std::size_t pos() const { return pos_; }
  Value peek() const { return list_.at(static_cast<long>(pos_)); }
  Value next();
  // Clears `into` unless `append`, then reads values up to "Fine Lista".
  void read_run(List& into, bool append = false);
  const List& list() const { return list_; }

 private:
  const List& list_;
  std::size_t pos_;
};

// Assigns the table's saved fields from the reader; a field whose value is
// not there keeps its value.
void read_table(const Table& table, Reader& r);
inline void read_record(Instance& obj, Reader& r) { read_table(table_of(obj), r); }

// Checks that a record of this table stands at the cursor, every field's
// value within what the game can write there (the value rules of `kind`,
// save_checks.h), and moves past it. False, with the reason, when not. The
// prototype's own values serve as the caps that rules refer to.
bool check_table(std::string_view kind, const Table& prototype, Reader& r, std::string& why);
inline bool check_record(Instance& prototype, Reader& r, std::string& why) {
  return check_table(prototype.kind(), table_of(prototype), r, why);
}

}  // namespace hm::save
