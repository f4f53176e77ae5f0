// The fuzzer's bytes as the save file itself, beside a sound backup, in a
// folder of this process's own. The launch reads the file through base64 and
// the checks and falls back to the backup when it refuses it. Whatever the
// bytes, a sound game is offered, a refused file is kept aside unchanged, and
// an accepted one loads into a game that comes up sound.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "core/global.h"
#include "core/object.h"
#include "core/save.h"
#include "core/save_file.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_game.h"

namespace {

std::string g_folder, g_backup;

std::string whole_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = hm::fuzz::own_folder("hm_save_file_fuzz");
  g_backup = hm::fuzz::real_saves().front();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = hm::files::join(g_folder, "save");
  hm::fuzz::clear_folder(g_folder);
  if (!hm::files::write_text(path, bytes) || !hm::files::write_text(path + ".bak", g_backup)) __builtin_trap();

  static hm::test::TestGame* checker = nullptr;
  if (!checker) checker = new hm::test::TestGame(3, hm::fuzz::in_folder(g_folder));
  std::string why;
  const bool sound = hm::read_save_file(checker->rt(), path, why).has_value();

  hm::test::TestGame g(4, hm::fuzz::in_folder(g_folder));
  g.step(13);
  // The file, or else its backup, is offered; a refused file is kept aside
  // as it was and the backup takes its place.
  if (!hm::continue_offered(g.rt())) __builtin_trap();
  if (sound) {
    // Accepted: it stays as it is and continues into a running game.
    if (whole_file(path) != bytes) __builtin_trap();
    g.tap_gui(960, 400);  // "CONTINUA PARTITA"
    g.step(30);
    if (g.rt().room() != hm::R_Map || hm::global_of(g.rt()).LOAD != 0) __builtin_trap();
    return 0;
  }
  if (whole_file(path + ".damaged") != bytes || whole_file(path) != g_backup) __builtin_trap();
  return 0;
}
