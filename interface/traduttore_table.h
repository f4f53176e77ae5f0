/*
 * Pairs Italian source texts with their English ones, for traduttore's map.
 */
#pragma once
#include <cstddef>

namespace hm {

struct TextRow {
  const char* italian;
  const char* english;
};
extern const TextRow kEnglishTable[];
extern const std::size_t kEnglishTableSize;

}  // namespace hm
