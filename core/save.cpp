#include "core/save.h"

#include "core/light.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/object.h"
#include "core/save_file.h"
#include "core/save_records.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/serial.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/risorsa.h"

namespace hm {

std::string save_path(Runtime& rt) {
  if (rt.device().is_android())
    return files::join(files::join(files::join(rt.device().shared_storage(), "Brindlewick"), "Hollowmere"), "save");
  return files::join(rt.settings().save_folder(), "save");
}

bool save_exists(Runtime& rt) { return files::exists(save_path(rt)); }

bool build_save_list(Runtime& rt, List& out) {
  Global& g = global_of(rt);
  map* m = rt.first<map>();
  Lilith* lilith = rt.first<Lilith>();
  BRINDLE_LIGHT_SYSTEM* light = rt.first<BRINDLE_LIGHT_SYSTEM>();
  village* v = m ? rt.get<village>(m->Village) : nullptr;
  // A world without its seed cannot be built again: nothing is saved then.
  if (rt.room() != R_Map || !m || !lilith || !light || !v || !m->Seed.is_number()) return false;

  out.clear();
  save::built_flags(*v, g.List_Case_Village);
  // The header counts what the blocks hold, record for record.
  std::vector<villager*> people = rt.all<villager>();
  save::append_table(save::header_table(g, *m), out,
                     {{"NVillager", static_cast<double>(people.size())},
                      {"NRisorse", static_cast<double>(rt.count<risorsa>())}});

  // The world state: the clock and the unlock run, the records, the darkness.
  save::append_record(*lilith, out);
  save::append_run(g.List_AppLavori, out);
  save::append_record(*v, out);
  for (villager* p : people) save::append_record(*p, out);
  append_dungeon_blocks(rt, out);
  save::append_record(*light, out);
  return true;
}

bool save_game(Runtime& rt) {
  List list;
  if (!build_save_list(rt, list)) return false;
  return write_save_file(rt, save_path(rt), serialize(list));
}

}  // namespace hm
