// The fuzzer's bytes as the save file itself, beside a sound backup, in a
// folder of this process's own. The launch read, run again on one game in its
// menu, takes the file through base64 and the checks and falls back to the
// backup when it refuses it. Whatever the bytes, a sound game is offered and
// a refused file is kept aside unchanged; an accepted one stays as it is, is
// read by both phases of the load, and, unless it is one of the real saves
// as they stand, continued into a running game.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "core/object.h"
#include "core/save.h"
#include "core/save_file.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_game.h"

namespace {

std::string g_folder, g_backup;
std::vector<std::string> g_real;

std::string whole_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = hm::fuzz::own_folder("hm_save_file_fuzz");
  g_real = hm::fuzz::real_saves();
  // The smallest: it is read, checked and copied for every input.
  g_backup = *std::min_element(g_real.begin(), g_real.end(),
                               [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  hm::fuzz::menu_game(g_folder);  // launched on the empty folder
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = hm::files::join(g_folder, "save");
  hm::fuzz::clear_folder(g_folder);
  if (!hm::files::write_text(path, bytes) || !hm::files::write_text(path + ".bak", g_backup)) __builtin_trap();

  hm::test::TestGame& menu = hm::fuzz::menu_game(g_folder);
  hm::fuzz::launch_read(menu);
  // The file, or else its backup, is offered; a refused file is kept aside
  // as it was and the backup takes its place.
  if (!hm::continue_offered(menu.rt())) __builtin_trap();
  if (hm::files::entry_exists(path + ".damaged")) {
    if (whole_file(path + ".damaged") != bytes || whole_file(path) != g_backup) __builtin_trap();
    return 0;
  }
  // Accepted: it stays as it is, and the list the launch kept for the
  // load's second phase is read.
  if (whole_file(path) != bytes) __builtin_trap();
  hm::fuzz::read_without_world(menu, *menu.rt().first<hm::map>()->pending_save);
  const std::string line = hm::files::read_first_line(path).value_or("");
  if (std::find(g_real.begin(), g_real.end(), line) != g_real.end()) return 0;
  hm::test::TestGame g(4, hm::fuzz::in_folder(g_folder));
  g.step(13);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  g.step(30);
  if (g.rt().room() != hm::R_Map || hm::global_of(g.rt()).LOAD != 0) __builtin_trap();
  return 0;
}
