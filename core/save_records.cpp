#include "core/save_records.h"

#include <cmath>

namespace hm::save {

namespace {

class Writer : public FieldVisitor {
 public:
  explicit Writer(List& out) : out_(out) {}
  void field(std::string_view, double& v, unsigned flags) override {
    if (flags & kSaved) out_.add(v);
  }
  void field(std::string_view, Value& v, unsigned flags) override {
    if (!(flags & kSaved)) return;
    // Nothing the game keeps is absent; should it be, NONE stands for it.
    out_.add(v.is_absent() ? Value(NONE) : v);
  }
  void field(std::string_view, List& v, unsigned flags) override {
    if (flags & kSaved) append_run(v, out_);
  }

 private:
  List& out_;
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

class Checker : public FieldVisitor {
 public:
  Checker(Reader& r, std::string& why) : r_(r), why_(why) {}
  bool ok = true;
  void field(std::string_view name, double&, unsigned flags) override {
    if (!ok || !(flags & kSaved)) return;
    Value x = r_.next();
    if (!x.is_number() || !std::isfinite(x.num())) fail(name, x.is_absent() ? "is missing" : "is not a number");
  }
  void field(std::string_view name, Value&, unsigned flags) override {
    if (!ok || !(flags & kSaved)) return;
    Value x = r_.next();
    if (x.is_absent())
      fail(name, "is missing");
    else if (x.is_number() && !std::isfinite(x.num()))
      fail(name, "is not a finite number");
  }
  void field(std::string_view name, List&, unsigned flags) override {
    if (!ok || !(flags & kSaved)) return;
    std::string why;
    if (!check_run(r_, why)) fail(name, why);
  }

 private:
  void fail(std::string_view name, const std::string& what) {
    ok = false;
    why_ = std::string(name) + " " + what;
  }
  Reader& r_;
  std::string& why_;
};

}  // namespace

void append_record(Instance& obj, List& out) {
  Writer w(out);
  obj.fields(w);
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

void read_record(Instance& obj, Reader& r) {
  Assigner a(r);
  obj.fields(a);
}

bool check_record(Instance& prototype, Reader& r, std::string& why) {
  Checker c(r, why);
  prototype.fields(c);
  return c.ok;
}

bool check_run(Reader& r, std::string& why, std::size_t* count) {
  std::size_t n = 0;
  while (true) {
    if (r.at_end()) {
      why = "a run has no end";
      return false;
    }
    if (r.pos() >= kRunLimit) {
      why = "a run reaches past the limit";
      return false;
    }
    Value v = r.next();
    if (v == kEndOfRun) break;
    if (v.is_number() && !std::isfinite(v.num())) {
      why = "a run holds a number that is not finite";
      return false;
    }
    ++n;
  }
  if (count) *count = n;
  return true;
}

}  // namespace hm::save
