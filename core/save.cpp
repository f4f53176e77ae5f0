#include "core/save.h"

#include "platform/files.h"
#include "platform/runtime.h"

namespace hm {

std::string save_path(Runtime& rt) {
  if (rt.device().is_android()) return "/sdcard/Brindlewick/Hollowmere/save";
  return files::join(rt.settings().save_folder(), "save");
}

bool save_exists(Runtime& rt) { return files::exists(save_path(rt)); }

bool save_game(Runtime&) { return false; }

}  // namespace hm
