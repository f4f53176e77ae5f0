#include "village/village.h"

namespace hm {

void village::fields(FieldVisitor& v) {
  v("XStart", XStart);
  v("XEnd", XEnd);
  v("YStart", YStart);
  v("YEnd", YEnd);
  v("TargetUscitaX", TargetUscitaX);
  v("TargetUscitaY", TargetUscitaY);
  v("SpawnVillageX", SpawnVillageX);
  v("SpawnVillageY", SpawnVillageY);
  v("CasaAllevaBestie", CasaAllevaBestie, kSaved);
}

}  // namespace hm
