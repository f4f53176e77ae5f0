#pragma once
// The one saved game: where it lives, whether it exists, and writing it.

#include <string>

namespace hm {

class Runtime;

// On Android "Brindlewick/Hollowmere/save" in the shared storage (on a phone
// "/sdcard"), elsewhere "save" in the save folder of the settings (the working
// directory by default).
std::string save_path(Runtime& rt);
bool save_exists(Runtime& rt);
// The start menu offers "CONTINUA PARTITA" only for a save (or its backup)
// that the launch read found sound.
bool continue_offered(Runtime& rt);
// The in-game menu offers "CARICA PARTITA" while a save, its backup or an
// interrupted save's file is there: its "Si" checks them first.
bool load_offered(Runtime& rt);
// The in-game load's check, before anything of the running game changes: true
// with the sound save kept for the reload; false, with a toast, when nothing
// sound can be loaded (the game then goes on).
bool prepare_in_game_load(Runtime& rt);
// Writes the whole game; false when nothing could be written (the previous
// save is then kept as it was).
bool save_game(Runtime& rt);

}  // namespace hm
