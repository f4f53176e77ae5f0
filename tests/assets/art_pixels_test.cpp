// Every picture's pixels against a record, so moving art code between files
// or sharing a helper cannot change a pixel unnoticed. After a change meant to
// alter pictures, run with HM_RECORD_ART=1 to write the record anew. Pictures
// the record does not hold (new art) are not checked; the villagers' layers
// are left to their own tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/art.h"

namespace {

using hm::assets::Canvas;

std::uint64_t hash_of(const Canvas& c) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint32_t p : c.px)
    for (int k = 0; k < 4; ++k) {
      h ^= (p >> (8 * k)) & 255u;
      h *= 1099511628211ull;
    }
  return h;
}

bool blank(const Canvas& c) {
  for (std::uint32_t p : c.px)
    if (p) return false;
  return true;
}

// "tileset <id> <index>" or "sprite <id> <picture>", to the picture's hash.
std::map<std::string, std::uint64_t> painted_now() {
  std::map<std::string, std::uint64_t> out;
  for (int id = 1; id <= 6; ++id) {
    const hm::assets::TilesetInfo* t = hm::assets::tileset(id);
    if (!t || !t->paint) continue;
    for (int i = 0; i < t->count; ++i) {
      Canvas c(16, 16);
      t->paint(c, i);
      if (!blank(c)) out["tileset " + std::to_string(id) + " " + std::to_string(i)] = hash_of(c);
    }
  }
  for (int id = 0; id < 500; ++id) {
    if (id >= 300 && id < 400) continue;
    const hm::assets::SpriteInfo* s = hm::assets::sprite(id);
    if (!s || !s->paint) continue;
    for (int f = 0; f < s->frames; ++f) {
      Canvas c(s->w, s->h);
      s->paint(c, f);
      if (!blank(c)) out["sprite " + std::to_string(id) + " " + std::to_string(f)] = hash_of(c);
    }
  }
  return out;
}

const std::string kRecord = std::string(HM_SOURCE_DIR) + "/tests/assets/art_pixels.txt";

TEST(ArtPixels, EveryRecordedPictureKeepsItsPixels) {
  const auto now = painted_now();
  if (const char* rec = std::getenv("HM_RECORD_ART"); rec && std::string(rec) == "1") {
    std::ofstream f(kRecord);
    for (const auto& [key, h] : now) f << key << ' ' << std::hex << h << std::dec << '\n';
    ASSERT_TRUE(f.good()) << kRecord;
    GTEST_SKIP() << "recorded " << now.size() << " pictures";
  }
  std::ifstream f(kRecord);
  ASSERT_TRUE(f.good()) << kRecord;
  std::vector<std::string> changed;
  std::string line;
  while (std::getline(f, line)) {
    std::istringstream in(line);
    std::string kind, id, index;
    std::uint64_t h = 0;
    if (!(in >> kind >> id >> index >> std::hex >> h)) continue;
    const std::string key = kind + " " + id + " " + index;
    auto it = now.find(key);
    if (it == now.end() || it->second != h) changed.push_back(key + (it == now.end() ? " (now blank)" : ""));
  }
  std::string list;
  for (std::size_t i = 0; i < changed.size() && i < 40; ++i) list += "\n  " + changed[i];
  EXPECT_TRUE(changed.empty()) << changed.size() << " pictures changed:" << list;
}

}  // namespace
