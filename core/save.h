#pragma once
// The one saved game: where it lives, whether it exists, and writing it.

#include <string>

namespace hm {

class Runtime;

// On Android "/sdcard/Brindlewick/Hollowmere/save", elsewhere "save" in the
// save folder of the settings (the working directory by default).
std::string save_path(Runtime& rt);
bool save_exists(Runtime& rt);
// Writes the whole game; false when nothing could be written (the previous
// save is then kept as it was).
bool save_game(Runtime& rt);

}  // namespace hm
