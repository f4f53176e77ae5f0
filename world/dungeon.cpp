#include "world/dungeon.h"

namespace hm {

void dungeon::fields(FieldVisitor& v) {
  v("NewGame", NewGame);
  v("XStart", XStart);
  v("XEnd", XEnd);
  v("YStart", YStart);
  v("YEnd", YEnd);
  v("DungeonCreato", DungeonCreato);
}

}  // namespace hm
