#pragma once
// What runs the frames: a window (SDL2) or nothing at all (headless). Both
// take the same draw list; only the window turns it into pixels every frame.

#include <string>
#include <vector>

#include "platform/input.h"

namespace hm {

class Runtime;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual int display_width() const = 0;
  virtual int display_height() const = 0;
  // Raw pointer events and key presses since the last call; false on quit.
  virtual bool poll(std::vector<PointerEvent>& pointer, std::vector<Key>& keys) = 0;
  // Shows the frame the runtime has just drawn.
  virtual void present(const Runtime& rt) = 0;
  // Writes the frame the runtime has just drawn as a PNG.
  virtual bool screenshot(const Runtime& rt, const std::string& path) = 0;
};

}  // namespace hm
