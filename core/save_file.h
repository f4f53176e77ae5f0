#pragma once
// The save file on disk and the checks a save list passes before it is used.

#include <optional>
#include <string>

#include "platform/value.h"

namespace hm {

class Runtime;

// Builds the whole save list; false when the game cannot be saved now (not in
// the game room, or no world seed).
bool build_save_list(Runtime& rt, List& out);
// Blocks 6 to 9: dungeons, their monsters and chests, the extraction points.
void append_dungeon_blocks(Runtime& rt, List& out);
void append_extraction_points(Runtime& rt, List& out);

namespace save {
class Reader;
}
// The same blocks checked at the reader's cursor, which they move past.
// `points` is the number of extraction-point records found.
bool check_dungeon_blocks(Runtime& rt, save::Reader& r, const List& deposits, std::size_t& points,
                          std::string& why);
bool check_extraction_points(Runtime& rt, save::Reader& r, std::size_t& points, std::string& why);

// Writes the serialised list as one base64 line: to a temporary file in the
// same folder first, flushed, then the previous save becomes the ".bak" and
// the temporary file the save. Whatever the rotation would delete or could
// not pass (a backup that is no sound save, a folder, a FIFO or a link at one
// of the names) is set aside first. False when anything failed; the previous
// save and the backup are then still in place.
bool write_save_file(Runtime& rt, const std::string& path, const std::string& serialised);

// Moves what stands at `entry` (one of the save's names, whatever it is) to
// the first free name of save.damaged, save.damaged.1, ... beside the save at
// `save`: a damaged save is kept, never overwritten or deleted. False when it
// cannot be moved (a read-only folder); it then stays where it is.
bool set_aside(const std::string& entry, const std::string& save);

// A save list that passed every check, with where its world state begins.
struct CheckedSave {
  List values;
  std::size_t K = 0;
};
// Reads, decodes and checks the whole file. Nothing when it is not a sound
// save; `why` then says what was wrong.
std::optional<CheckedSave> read_save_file(Runtime& rt, const std::string& path, std::string& why);
// The same checks on a list already in memory.
std::optional<CheckedSave> check_save_list(Runtime& rt, List values, std::string& why);

}  // namespace hm
