#pragma once
// The headless back end: no window, no input of its own; the frame's draw
// calls stay recorded in the runtime for tests, and a screenshot is drawn
// offscreen on request.

#include <memory>
#include <string>

#include "platform/backend.h"

namespace hm {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int w, int h, std::string font_path) : w_(w), h_(h), font_(std::move(font_path)) {}
  int display_width() const override { return w_; }
  int display_height() const override { return h_; }
  bool poll(std::vector<PointerEvent>&, std::vector<Key>&) override { return true; }
  void present(const Runtime&) override {}
  bool screenshot(const Runtime& rt, const std::string& path) override;

 private:
  int w_, h_;
  std::string font_;
};

}  // namespace hm
