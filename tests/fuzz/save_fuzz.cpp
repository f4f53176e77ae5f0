// Feeds damaged saves to the reader: a real save list's text with the
// fuzzer's edits (bytes changed, the text cut short). Whatever the reader
// accepts is then loaded into a game, which must come up sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/global.h"
#include "core/lilith.h"
#include "core/save.h"
#include "core/save_file.h"
#include "interface/gui.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "tests/support/test_game.h"

namespace {

std::string g_good;
std::string g_folder;

hm::Settings folder_settings() {
  hm::Settings s;
  s.set("save_folder", g_folder);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = hm::files::make_temp_dir("hm_fuzz_");
  if (g_folder.empty()) return 1;
  std::atexit([] { hm::files::remove_tree(g_folder); });
  hm::test::TestGame g(3, folder_settings());
  g.new_game();
  g.settle();
  g.step(200);
  hm::List list;
  if (!hm::build_save_list(g.rt(), list)) return 1;
  g_good = hm::serialize(list);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (g_good.empty()) return 0;
  std::string text = g_good;
  std::size_t i = 0;
  if (size > 0 && data[0] < 16) {
    // Cut the text short.
    std::size_t keep = size >= 3 ? (static_cast<std::size_t>(data[1]) << 8 | data[2]) : 0;
    text.resize(keep % (text.size() + 1));
    i = 3;
  }
  for (; i + 2 < size; i += 3) {
    std::size_t pos = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) * 7919 % text.size();
    text[pos] = static_cast<char>(data[i + 2]);
  }
  static hm::test::TestGame* checker = nullptr;
  if (!checker) checker = new hm::test::TestGame(3, folder_settings());
  hm::ParseResult parsed = hm::deserialize(text);
  std::string why;
  auto checked = hm::check_save_list(checker->rt(), parsed.values, why);
  if (!parsed.ok || !checked) return 0;
  // Accepted: load it for real, from the file, as a player would.
  hm::files::write_text(hm::files::join(g_folder, "save"), hm::base64_encode(text));
  hm::test::TestGame g(4, folder_settings());
  g.step(13);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  g.step(30);
  if (g.rt().room() != hm::R_Map || hm::global_of(g.rt()).LOAD != 0) __builtin_trap();
  return 0;
}
