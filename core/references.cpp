#include "core/references.h"

#include <set>
#include <string>

#include "core/global.h"

namespace hm {

bool is_reference_field(std::string_view n) {
  auto ends = [&](std::string_view s) { return n.size() >= s.size() && n.substr(n.size() - s.size()) == s; };
  // Tile layer handles end in "_map_id" and name layers, not instances;
  // SetEroeId is a flag. The daily choice's candidates (IDBestFriend,
  // IDBestPartner) and a gatherer's extraction point (TargetWork, which he
  // leaves for home once it is gone) are looked up and tested for life
  // before every use, so they may outlive what they name.
  if (ends("_map_id") || n == "SetEroeId" || n == "id" || n == "IDBestFriend" || n == "IDBestPartner" ||
      n == "TargetWork")
    return false;
  if (ends("Id") || ends("ID") || n.substr(0, 2) == "ID") return true;
  static const std::set<std::string_view> known = {
      "Village", "cam",     "Enemy",   "Enemy1",         "Enemy2",   "Dungeon", "Dungeon1",
      "Dungeon2", "Dungeon3", "SeguiVillager", "SeguiVillagerApp", "Eroe1", "Eroe2", "Eroe3"};
  return known.count(n) > 0;
}

namespace {

class Forget : public FieldVisitor {
 public:
  explicit Forget(double id) : id_(id) {}
  // The value first: it rules out nearly every field at once.
  void field(std::string_view n, double& v, unsigned) override {
    if (v == id_ && is_reference_field(n)) v = NONE;
  }
  void field(std::string_view n, Value& v, unsigned) override {
    if (v.is_number() && v.num() == id_ && is_reference_field(n)) v = NONE;
  }
  void field(std::string_view, List&, unsigned) override {}

 private:
  double id_;
};

}  // namespace

void forget_references(Runtime& rt, double id) {
  if (id == NONE) return;
  Forget forget(id);
  for (Instance* i : rt.all<Instance>()) i->fields(forget);
  global_of(rt).fields(forget);
}

}  // namespace hm
