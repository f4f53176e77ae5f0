#pragma once
// The base of every game object: an id, a position, a picture, ten timers, a
// path it may follow, and the handlers the frame loop calls.

#include <array>
#include <cstdint>

#include "platform/device.h"
#include "platform/draw.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/path.h"

namespace hm {

class Runtime;

class Instance {
 public:
  explicit Instance(Runtime& rt) : rt_(rt) {}
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // The object's name as the game's rules write it ("map", "villager").
  virtual const char* kind() const = 0;

  // Handlers.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_frame() {}
  virtual void on_frame() {}
  virtual void on_timer(int /*k*/) {}
  virtual void on_path_end() {}
  virtual void on_draw();  // by default the instance's own picture
  virtual void on_draw_overlay() {}
  virtual void on_draw_overlay_end() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_gesture(const Gesture& /*g*/) {}
  virtual void on_key(Key /*k*/) {}
  virtual void on_ad_event(const AdEvent& /*e*/) {}

  // The kind's field table (dump and save records).
  virtual void fields(FieldVisitor& /*v*/) {}
  // Runs its frame work before every other instance.
  virtual bool frame_first() const { return false; }

  // Timers hold real numbers of frames. Arming with a value above 0 starts a
  // timer, with 0 or less stops it. Each timer phase takes 1 off a running
  // timer, which fires at 0 or less. Re-arming a timer in the frame it fired
  // keeps the overshoot, so a 1.25-frame clock fires four times in five.
  void set_timer(int k, double frames);
  // The pending value, or -1 when the timer is not running.
  double timer(int k) const;
  bool timer_running(int k) const;

  // Path following: after the frame work, the instance walks the path speed
  // in pixels a frame along `path` towards its points in turn, carrying what
  // is left of a step past each point; it lands exactly on the last point,
  // where path_end runs once. `direction` follows the segment being walked.
  // The speed may be changed in any frame; 0 or less stands still.
  void path_start(double speed);
  void path_stop();  // ends the path without path_end
  bool path_active() const { return path_active_; }
  double path_speed() const { return path_speed_; }
  void set_path_speed(double s) { path_speed_ = s; }

  Runtime& rt() const { return rt_; }
  Draw& draw() const;
  bool alive() const { return alive_; }

  double id = 0;
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double depth = 0;
  bool visible = true;
  bool persistent = false;
  int sprite_index = -1;
  double image_index = 0;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  int image_blend = c_white;
  double image_alpha = 1;
  // Self-motion, applied after the frame work.
  double speed = 0;
  double direction = 0;
  // The path the instance plans into and follows.
  Path path;

 private:
  friend class Runtime;
  struct Timer {
    double value = 0;
    bool running = false;
    long long armed_in_phase = -1;  // frame in whose timer phase it was armed
    long long fired = -1;           // frame in which it last fired
    double carry = 0;               // the overshoot of that firing
  };
  void run_timers();
  void advance_motion();

  Runtime& rt_;
  bool alive_ = true;
  long long order_ = 0;  // creation order
  int class_key_ = -1;   // the key of the class it was created as
  std::array<Timer, 10> timers_{};
  bool path_active_ = false;
  std::size_t path_next_ = 0;  // index of the point being walked to
  double path_speed_ = 0;
};

}  // namespace hm
