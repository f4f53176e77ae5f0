#pragma once
// Mixed values and flat lists: the game's one container type. A list read past
// its end gives the absent value, which differs from every number and text.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace hm {

inline constexpr double NONE = -4.0;
// Reals "equal within the tolerance of comparisons".
inline constexpr double kEpsilon = 1e-5;

inline bool near_eq(double a, double b) { return (a > b ? a - b : b - a) < kEpsilon; }

class Value {
 public:
  Value() = default;
  Value(double n) : v_(n) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(long long n) : v_(static_cast<double>(n)) {}
  Value(unsigned n) : v_(static_cast<double>(n)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}

  static Value absent() { return Value(); }

  bool is_absent() const { return v_.index() == 0; }
  bool is_number() const { return v_.index() == 1; }
  bool is_text() const { return v_.index() == 2; }
  bool is_none() const { return is_number() && num() == NONE; }

  // num() of a non-number is 0 and text() of a non-text is empty: callers that
  // care test the type first, the way the game's rules do.
  double num() const { return is_number() ? std::get<1>(v_) : 0.0; }
  const std::string& text() const {
    static const std::string empty;
    return is_text() ? std::get<2>(v_) : empty;
  }

  // Type-strict: the text "1" is not the number 1; absent equals only absent.
  friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }
  friend bool operator==(const Value& a, double b) { return a.is_number() && a.num() == b; }
  friend bool operator==(const Value& a, int b) { return a == static_cast<double>(b); }
  friend bool operator==(const Value& a, const char* b) { return a.is_text() && a.text() == b; }
  friend bool operator==(const Value& a, const std::string& b) { return a.is_text() && a.text() == b; }

  // For dumps and messages only; not the save encoding.
  std::string debug() const;

 private:
  std::variant<std::monostate, double, std::string> v_;
};

class List {
 public:
  List() = default;
  List(std::initializer_list<Value> init) : items_(init) {}

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

  // A number or a text is made in place. A whole value is taken out of line:
  // GCC 12, seeing a value made just before it is moved in, warns that the
  // text it does not hold may be read uninitialised.
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value>)
  void add(T&& v) {
    items_.emplace_back(std::forward<T>(v));
  }
  void add(const Value& v);
  void add(Value&& v);
  // Inserting past the end appends; a negative position inserts at the front.
  void insert(long pos, Value v);
  void erase(long pos);
  void erase_range(long pos, long count);
  // First index of a value (type-strict, numbers exact), -1 when missing.
  long find(const Value& v) const;
  Value at(long pos) const;
  void set(long pos, Value v);

  const std::vector<Value>& items() const { return items_; }
  friend bool operator==(const List& a, const List& b) { return a.items_ == b.items_; }

 private:
  std::vector<Value> items_;
};

}  // namespace hm
