#pragma once
// The SDL2 back end: a window with an accelerated renderer, and an offscreen
// software renderer that writes screenshots without any display.

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace hm {

class Settings;

// A portrait window of the given size; nothing when no display can be opened.
std::unique_ptr<Backend> make_window_backend(const Settings& settings, int w, int h);

// Draws the runtime's last frame with SDL's software renderer into a PNG of
// the display's size. Needs no video driver.
bool render_screenshot(const Runtime& rt, const std::string& font_path, const std::string& png_path);
// The same frame as RGBA bytes, row by row, at the display's size.
bool render_rgba(const Runtime& rt, const std::string& font_path, int& w, int& h,
                 std::vector<std::uint8_t>& rgba);
// RGBA bytes, row by row, into a compressed PNG.
bool write_png(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba);

}  // namespace hm
