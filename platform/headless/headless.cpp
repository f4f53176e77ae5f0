/*
 * Draws screenshots through render_screenshot, with the font path given at construction.
 */
#include "platform/headless/headless.h"

#include "platform/sdl/sdl_backend.h"

namespace hm {

bool HeadlessBackend::screenshot(const Runtime& rt, const std::string& path) {
  return render_screenshot(rt, font_, path);
}

}  // namespace hm
