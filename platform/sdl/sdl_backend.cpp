#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/sdl_render.h"
#include "platform/settings.h"

namespace hm {

namespace {

bool read_rgba(SDL_Renderer* r, int w, int h, std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0) return false;
  rgba.assign(argb.size() * 4, 0);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    std::uint32_t p = argb[i];
    rgba[i * 4] = (p >> 16) & 0xff;
    rgba[i * 4 + 1] = (p >> 8) & 0xff;
    rgba[i * 4 + 2] = p & 0xff;
    rgba[i * 4 + 3] = 255;
  }
  return true;
}

// The renderer's pixels, opaque, into a compressed PNG.
bool read_to_png(SDL_Renderer* r, int w, int h, const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace

bool write_png(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba) {
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * h * 4) return false;
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), w, h, 32,
                                                        w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!img) return false;
  bool ok = IMG_SavePNG(img, path.c_str()) == 0;
  SDL_FreeSurface(img);
  return ok;
}

namespace {

// A frame drawn by SDL's software renderer, handed to `use` before the
// renderer goes.
template <class F>
bool with_software_frame(const Runtime& rt, const std::string& font_path, F use) {
  int w = rt.device().display_width(), h = rt.device().display_height();
  if (w <= 0 || h <= 0) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return false;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  if (!r) {
    SDL_FreeSurface(surf);
    return false;
  }
  bool ok;
  {
    SdlRenderer renderer(r, font_path);
    renderer.render(rt, w, h);
    ok = use(r, w, h);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surf);
  return ok;
}

class WindowBackend : public Backend {
 public:
  WindowBackend(SDL_Window* win, SDL_Renderer* ren, std::string font, int w, int h)
      : win_(win), ren_(ren), renderer_(ren, std::move(font)), w_(w), h_(h) {}
  ~WindowBackend() override {
    SDL_DestroyRenderer(ren_);
    SDL_DestroyWindow(win_);
    SDL_Quit();
  }
  int display_width() const override { return w_; }
  int display_height() const override { return h_; }

  bool poll(std::vector<PointerEvent>& pointer, std::vector<Key>& keys) override {
    SDL_Event e;
    bool running = true;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: running = false; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // Touches also arrive as mouse events; the finger events serve them.
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          pointer.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up, 0,
                             static_cast<double>(e.button.x), static_cast<double>(e.button.y), 0});
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which == SDL_TOUCH_MOUSEID) break;
          pointer.push_back({PointerEvent::Move, 0, static_cast<double>(e.motion.x),
                             static_cast<double>(e.motion.y), 0});
          break;
        case SDL_MOUSEWHEEL: {
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          pointer.push_back({PointerEvent::Wheel, 0, static_cast<double>(mx), static_cast<double>(my),
                             static_cast<double>(e.wheel.y)});
          break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
          if (slot < 0) break;
          PointerEvent::Kind k = e.type == SDL_FINGERDOWN ? PointerEvent::Down
                                 : e.type == SDL_FINGERUP ? PointerEvent::Up
                                                          : PointerEvent::Move;
          pointer.push_back({k, slot, e.tfinger.x * w_, e.tfinger.y * h_, 0});
          if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
          break;
        }
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_r) keys.push_back(Key::R);
          if (e.key.keysym.sym == SDLK_UP) keys.push_back(Key::Up);
          if (e.key.keysym.sym == SDLK_DOWN) keys.push_back(Key::Down);
          if (e.key.keysym.sym == SDLK_ESCAPE) keys.push_back(Key::Escape);
          break;
        default: break;
      }
    }
    return running;
  }

  void present(const Runtime& rt) override {
    renderer_.render(rt, w_, h_);
    SDL_RenderPresent(ren_);
  }

  bool screenshot(const Runtime& rt, const std::string& path) override {
    renderer_.render(rt, w_, h_);
    return read_to_png(ren_, w_, h_, path);
  }

 private:
  int finger_slot(SDL_FingerID id, bool down) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!down) return -1;
    for (int s = 0; s < 2; ++s) {
      bool used = false;
      for (auto& [k, v] : fingers_) used |= v == s;
      if (!used) {
        fingers_[id] = s;
        return s;
      }
    }
    return -1;
  }

  SDL_Window* win_;
  SDL_Renderer* ren_;
  SdlRenderer renderer_;
  int w_, h_;
  std::unordered_map<SDL_FingerID, int> fingers_;
};

}  // namespace

namespace {

// Video drivers that open no window anyone can see.
bool invisible_driver(const std::string& name) {
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

// The video drivers worth trying, best first, as SDL's list of names: the
// ones that show a window, and Wayland only when a compositor can be
// reached (without XDG_RUNTIME_DIR its client library complains on stderr).
std::string visible_drivers() {
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  bool wayland_reachable = SDL_getenv("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    std::string name = SDL_GetVideoDriver(i);
    if (invisible_driver(name) || (name == "wayland" && !wayland_reachable)) continue;
    list += (list.empty() ? "" : ",") + name;
  }
  return list;
}

}  // namespace

std::unique_ptr<Backend> make_window_backend(const Settings& settings, int w, int h) {
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
  // A window paints a large picture now and then (a tutorial page, several
  // megabytes) and lets it go. Fixed, the threshold sends every such buffer
  // back to the system when freed; glibc would raise it to the first one's
  // size and keep the later ones in its heap, resident for good.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // With no display SDL falls back to an offscreen driver and the game would
  // run on with no window at all.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    std::string drivers = visible_drivers();
    if (drivers.empty()) return nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  if (const char* d = SDL_GetCurrentVideoDriver(); !d || invisible_driver(d)) {
    SDL_Quit();
    return nullptr;
  }
  SDL_Window* win = SDL_CreateWindow("Hollowmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_SHOWN);
  if (!win) {
    SDL_Quit();
    return nullptr;
  }
  // SDL's own software renderer shows its frames through the window's
  // framebuffer, which SDL would otherwise make with OpenGL: with no GPU that
  // loads a software GL and its compiler, some 90 MB, to copy one picture.
  auto plain_framebuffer = [] { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); };
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && SDL_strcasecmp(asked, "software") == 0)
    plain_framebuffer();
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!ren) {
    plain_framebuffer();
    ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!ren) {
    SDL_DestroyWindow(win);
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<WindowBackend>(win, ren, settings.font_path(), w, h);
}

bool render_screenshot(const Runtime& rt, const std::string& font_path, const std::string& png_path) {
  return with_software_frame(rt, font_path,
                             [&](SDL_Renderer* r, int w, int h) { return read_to_png(r, w, h, png_path); });
}

bool render_rgba(const Runtime& rt, const std::string& font_path, int& w, int& h,
                 std::vector<std::uint8_t>& rgba) {
  return with_software_frame(rt, font_path, [&](SDL_Renderer* r, int fw, int fh) {
    w = fw;
    h = fh;
    return read_rgba(r, fw, fh, rgba);
  });
}

}  // namespace hm
