#pragma once
// Save records: each object's saved fields, in the order of its field table,
// written to and read from the save list. A List field is written as a run:
// its values, then "Fine Lista".

#include <string>

#include "platform/instance.h"
#include "platform/value.h"

namespace hm::save {

inline constexpr const char* kEndOfRun = "Fine Lista";
// No run is read at or beyond this position of the save list.
inline constexpr std::size_t kRunLimit = 20000;

// Appends the object's saved fields to the save list.
void append_record(Instance& obj, List& out);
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

// Assigns the object's saved fields from the reader; a field whose value is
// not there keeps its value.
void read_record(Instance& obj, Reader& r);

// Checks that a record of this kind stands at the cursor with the right type
// for every field (numbers where the object keeps a number, a number or a text
// where it keeps either), and moves past it. False, with the reason, when not.
bool check_record(Instance& prototype, Reader& r, std::string& why);
// Checks a run: values up to "Fine Lista" before the run limit.
bool check_run(Reader& r, std::string& why, std::size_t* count = nullptr);

}  // namespace hm::save
