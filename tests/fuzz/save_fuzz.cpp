// Feeds damaged saves to the reader: a real save list's text (the first byte
// picks one of the repository's saves) with the fuzzer's edits (bytes
// changed, the text cut short). Whatever the checks accept is read by both
// phases of the load in the menu of one game kept for every input, without
// a world, and then loaded into a new game, as a player continues it, which
// must come up sound; an edit that leaves the save as it was (most short
// inputs) is not loaded again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/object.h"
#include "core/save_file.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_game.h"

namespace {

std::vector<std::string> g_texts;  // the real saves' serialised lists
std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = hm::fuzz::own_folder("hm_save_fuzz");
  for (const std::string& line : hm::fuzz::real_saves())
    if (auto text = hm::base64_decode(line)) g_texts.push_back(*text);
  hm::fuzz::menu_game(g_folder);  // launched on the empty folder
  return g_texts.empty() ? 1 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string& real = g_texts[data[0] % g_texts.size()];
  std::string text = real;
  std::size_t i = 1;
  if (size > 1 && data[1] < 16) {
    // Cut the text short.
    std::size_t keep = size >= 4 ? (static_cast<std::size_t>(data[2]) << 8 | data[3]) : 0;
    text.resize(keep % (text.size() + 1));
    i = 4;
  }
  // A text cut to nothing has no byte left to change.
  for (; i + 2 < size && !text.empty(); i += 3) {
    std::size_t pos = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) * 7919 % text.size();
    text[pos] = static_cast<char>(data[i + 2]);
  }
  hm::test::TestGame& menu = hm::fuzz::menu_game(g_folder);
  hm::ParseResult parsed = hm::deserialize(text);
  std::string why;
  auto checked = hm::check_save_list(menu.rt(), parsed.values, why);
  if (!parsed.ok || !checked) return 0;
  hm::fuzz::read_without_world(menu, std::move(checked->values));
  // A real save as it stands was loaded when it was written.
  if (text == real) return 0;
  // Loaded for real, from the file, as a player would.
  hm::fuzz::clear_folder(g_folder);
  hm::files::write_text(hm::files::join(g_folder, "save"), hm::base64_encode(text));
  hm::test::TestGame g(4, hm::fuzz::in_folder(g_folder));
  g.step(13);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  g.step(30);
  if (g.rt().room() != hm::R_Map || hm::global_of(g.rt()).LOAD != 0) __builtin_trap();
  return 0;
}
