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

namespace hm {

std::string save_path(Runtime& rt) {
  if (rt.device().is_android()) return "/sdcard/Brindlewick/Hollowmere/save";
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
  out.add(g.Lingua);
  out.add(m->Seed);
  for (int i = 1; i <= 10; ++i) out.add(m->SeedDungeon[i]);
  out.add(g.NVillager);
  out.add(g.NRisorse);
  g.List_Case_Village.clear();
  for (double flag : {v->CasaFabbro, v->CasaCostruttoreCarri, v->CasaPanettiere, v->CasaPescatore,
                      v->CasaFioraio, v->CasaApicoltore, v->CasaAllevaBestie, v->CasaArmaiolo,
                      v->CasaAccademiaMaghi})
    g.List_Case_Village.add(flag);
  save::append_run(g.List_Case_Village, out);
  save::append_run(g.List_Risorse, out);

  // The world state.
  out.add(lilith->Giorno);
  out.add(lilith->Mese);
  out.add(lilith->Anno);
  out.add(lilith->Ora);
  out.add(lilith->Minuti);
  out.add(lilith->Stagione);
  save::append_run(g.List_AppLavori, out);
  save::append_record(*v, out);
  // The header counts what the blocks hold, record for record.
  std::vector<villager*> people = rt.all<villager>();
  out.set(12, static_cast<double>(people.size()));
  for (villager* p : people) save::append_record(*p, out);
  append_dungeon_blocks(rt, out);
  out.add(light->Darkness);
  return true;
}

bool save_game(Runtime& rt) {
  List list;
  if (!build_save_list(rt, list)) return false;
  return write_save_file(rt, save_path(rt), serialize(list));
}

}  // namespace hm
