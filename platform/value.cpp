/*
 * Prints a value for messages and edits a list by signed position. Positions outside the list are
 * clamped, ignored, answered with the absent value or, in set, grown to, so none reaches the
 * vector unchecked.
 */
#include "platform/value.h"

#include <charconv>

namespace hm {

std::string Value::debug() const {
  if (is_absent()) return "<absent>";
  if (is_text()) return "\"" + text() + "\"";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, num());
  return std::string(buf, r.ptr);
}

void List::add(const Value& v) { items_.push_back(v); }
void List::add(Value&& v) { items_.push_back(std::move(v)); }

void List::insert(long pos, Value v) {
  if (pos < 0) pos = 0;
  if (pos > static_cast<long>(items_.size())) pos = static_cast<long>(items_.size());
  items_.insert(items_.begin() + pos, std::move(v));
}

void List::erase(long pos) {
  if (pos < 0 || pos >= static_cast<long>(items_.size())) return;
  items_.erase(items_.begin() + pos);
}

void List::erase_range(long pos, long count) {
  long n = static_cast<long>(items_.size());
  if (pos < 0) {
    // The part before the front is used up first: position -2 with count 5 removes items 0 to 2.
    count += pos;
    pos = 0;
  }
  if (count <= 0 || pos >= n) return;
  if (pos + count > n) count = n - pos;
  items_.erase(items_.begin() + pos, items_.begin() + pos + count);
}

long List::find(const Value& v) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == v) return static_cast<long>(i);
  return -1;
}

Value List::at(long pos) const {
  if (pos < 0 || pos >= static_cast<long>(items_.size())) return Value();
  return items_[pos];
}

void List::set(long pos, Value v) {
  if (pos < 0) return;
  // The gap fills with absent values: setting position 4 in a list of two leaves 2 and 3 absent.
  if (pos >= static_cast<long>(items_.size())) items_.resize(pos + 1);
  items_[pos] = std::move(v);
}

}  // namespace hm
