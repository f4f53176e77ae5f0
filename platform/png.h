#pragma once
// A small PNG writer (8-bit RGBA, stored deflate blocks): screenshots need no
// image library.

#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// `rgba` holds w * h pixels, 4 bytes each, row by row.
bool write_png(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba);
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0);

}  // namespace hm
