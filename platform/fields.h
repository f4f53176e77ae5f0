#pragma once
// Each object kind declares its fields once, as an ordered table of names and
// members. The same table feeds the runner's dump and the save records, so a
// field cannot be saved under one name and dumped under another.

#include <string>
#include <string_view>

#include "platform/value.h"

namespace hm {

enum FieldFlag : unsigned {
  kShown = 0,       // dumped, not saved
  kSaved = 1u << 0,  // part of the object's save record
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, double& v, unsigned flags) = 0;
  virtual void field(std::string_view name, Value& v, unsigned flags) = 0;
  virtual void field(std::string_view name, List& v, unsigned flags) = 0;

  void operator()(std::string_view name, double& v, unsigned flags = kShown) { field(name, v, flags); }
  void operator()(std::string_view name, Value& v, unsigned flags = kShown) { field(name, v, flags); }
  void operator()(std::string_view name, List& v, unsigned flags = kShown) { field(name, v, flags); }
};

// Visits a member under its own name, written once: HM_FIELD(Nome, kSaved)
// in a fields(FieldVisitor& v) table.
#define HM_FIELD(member, ...) v(#member, member __VA_OPT__(, ) __VA_ARGS__)

// Globals of the game, owned by the runtime so that a restart can replace them.
class GlobalState {
 public:
  virtual ~GlobalState() = default;
  virtual void fields(FieldVisitor& v) = 0;
};

}  // namespace hm
