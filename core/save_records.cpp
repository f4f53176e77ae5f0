#include "core/save_records.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "core/save_checks.h"
#include "village/village.h"

// GCC 12 inlines a Value made from a number and moved into a list, and then
// takes its string alternative for unset (a false alarm on std::variant).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace hm::save {

void header_fields(Global& g, map& m, FieldVisitor& v) {
  v("Lingua", g.Lingua, kSaved);
  v("Seed", m.Seed, kSaved);
  for (int i = 1; i <= 10; ++i) v("SeedDungeon" + std::to_string(i), m.SeedDungeon[i], kSaved);
  v("NVillager", g.NVillager, kSaved);
  v("NRisorse", g.NRisorse, kSaved);
  v("List_Case_Village", g.List_Case_Village, kSaved);
  v("List_Risorse", g.List_Risorse, kSaved);
}

namespace {

class Writer : public FieldVisitor {
 public:
  Writer(List& out, std::initializer_list<Override> overrides) : out_(out), overrides_(overrides) {}
  void field(std::string_view name, double& v, unsigned flags) override {
    if (flags & kSaved) out_.add(overridden(name, v));
  }
  void field(std::string_view, Value& v, unsigned flags) override {
    if (!(flags & kSaved)) return;
    // Nothing the game keeps is absent; should it be, NONE stands for it.
    // (Only number fields are ever overridden.)
    out_.add(v.is_absent() ? Value(NONE) : v);
  }
  void field(std::string_view, List& v, unsigned flags) override {
    if (flags & kSaved) append_run(v, out_);
  }

 private:
  double overridden(std::string_view name, double v) const {
    for (const Override& o : overrides_)
      if (o.first == name) return o.second;
    return v;
  }
  List& out_;
  std::initializer_list<Override> overrides_;
};

class Assigner : public FieldVisitor {
 public:
  explicit Assigner(Reader& r) : r_(r) {}
  void field(std::string_view, double& v, unsigned flags) override {
    if (!(flags & kSaved) || r_.at_end()) return;
    Value x = r_.next();
    if (x.is_number()) v = x.num();
  }
  void field(std::string_view, Value& v, unsigned flags) override {
    if (!(flags & kSaved) || r_.at_end()) return;
    v = r_.next();
  }
  void field(std::string_view, List& v, unsigned flags) override {
    if (flags & kSaved) r_.read_run(v);
  }

 private:
  Reader& r_;
};

// The prototype's numbers by name: the caps that rules refer to.
class Caps : public FieldVisitor {
 public:
  std::vector<std::pair<std::string, double>> values;
  void field(std::string_view name, double& v, unsigned) override { values.emplace_back(name, v); }
  void field(std::string_view, Value&, unsigned) override {}
  void field(std::string_view, List&, unsigned) override {}
};

class Checker : public FieldVisitor {
 public:
  Checker(std::string_view kind, const Table& prototype, Reader& r, std::string& why)
      : kind_(kind), prototype_(prototype), r_(r), why_(why) {}
  bool ok = true;
  void field(std::string_view name, double&, unsigned flags) override {
    if (!ok || !(flags & kSaved)) return;
    const Rule* rule = rule_of(name);
    if (!rule) return;
    Value x = r_.next();
    if (!x.is_number())
      fail(name, x.is_absent() ? "is missing" : "is not a number");
    else if (!value_ok(*rule, x, cap(*rule)))
      fail(name, "is out of range");
  }
  void field(std::string_view name, Value&, unsigned flags) override {
    if (!ok || !(flags & kSaved)) return;
    const Rule* rule = rule_of(name);
    if (!rule) return;
    Value x = r_.next();
    if (x.is_absent())
      fail(name, "is missing");
    else if (!value_ok(*rule, x, cap(*rule)))
      fail(name, x.is_text() ? "holds a text the game never writes there" : "is out of range");
  }
  void field(std::string_view name, List&, unsigned flags) override {
    if (!ok || !(flags & kSaved)) return;
    const Rule* rule = rule_of(name);
    if (!rule) return;
    std::size_t n = 0;
    while (ok) {
      if (r_.at_end()) return fail(name, "has no end");
      if (r_.pos() >= kRunLimit) return fail(name, "reaches past the limit");
      Value x = r_.next();
      if (x == kEndOfRun) break;
      if (++n > rule->max_items) return fail(name, "holds too many values");
      if (!value_ok(*rule, x, cap(*rule))) return fail(name, "holds a value out of range");
    }
    if (n < rule->min_items) fail(name, "holds too few values");
  }

 private:
  const Rule* rule_of(std::string_view name) {
    const Rule* rule = rule_for(kind_, name, &hint_);
    // A saved field without a rule is a fault of the tables, caught by their
    // test; a file is never trusted for it.
    if (!rule) fail(name, "has no value rule");
    return rule;
  }
  double cap(const Rule& rule) {
    if (rule.cap.empty()) return 0;
    if (!caps_) {
      caps_.emplace();
      prototype_(*caps_);
    }
    for (const auto& [n, v] : caps_->values)
      if (n == rule.cap) return v;
    return 0;
  }
  void fail(std::string_view name, const std::string& what) {
    ok = false;
    why_ = std::string(kind_) + "." + std::string(name) + " " + what;
  }
  std::string_view kind_;
  const Table& prototype_;
  Reader& r_;
  std::string& why_;
  std::optional<Caps> caps_;
  std::size_t hint_ = 0;
};

}  // namespace

void built_flags(village& v, List& out) {
  out.clear();
  for (int i = 0; i < kSavedBuiltFlags; ++i) out.add(v.*saved_built_flags()[i]);
}

void append_table(const Table& table, List& out, std::initializer_list<Override> overrides) {
  Writer w(out, overrides);
  table(w);
}

void append_run(const List& values, List& out) {
  for (const Value& v : values.items()) out.add(v);
  out.add(kEndOfRun);
}

Value Reader::next() {
  if (at_end()) return Value();
  return list_.at(static_cast<long>(pos_++));
}

void Reader::read_run(List& into, bool append) {
  if (!append) into.clear();
  while (!at_end() && pos_ < kRunLimit) {
    Value v = next();
    if (v == kEndOfRun) return;
    into.add(v);
  }
}

void read_table(const Table& table, Reader& r) {
  Assigner a(r);
  table(a);
}

bool check_table(std::string_view kind, const Table& prototype, Reader& r, std::string& why) {
  Checker c(kind, prototype, r, why);
  prototype(c);
  return c.ok;
}

}  // namespace hm::save
