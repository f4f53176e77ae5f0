#pragma once
// Gestures from touch and mouse. A back end reports raw pointer events in
// display pixels; the recogniser turns them into the game's gestures, which
// the runtime gives room and interface coordinates when it dispatches them.

#include <string>
#include <vector>

namespace hm {

enum class GestureType {
  Tap,
  DragStart,
  Dragging,
  DragEnd,
  PinchStart,
  PinchIn,   // fingers together: zoom out
  PinchOut,  // fingers apart: zoom in
  PinchEnd,
};

const char* gesture_name(GestureType t);

struct Gesture {
  GestureType type = GestureType::Tap;
  int finger = 0;
  // Display pixels, as reported; the runtime fills the other two pairs.
  double display_x = 0, display_y = 0;
  double gui_x = 0, gui_y = 0;
  double room_x = 0, room_y = 0;
};

enum class Key { None, R, Up, Down, Escape };
Key key_from_name(const std::string& name);

struct PointerEvent {
  enum Kind { Down, Move, Up, Wheel } kind = Down;
  int finger = 0;  // 0 the mouse or first finger
  double x = 0, y = 0;  // display pixels
  double wheel = 0;     // > 0 away from the user (zoom in)
};

// Touch and mouse alike: a press that lifts without moving far is a tap; a
// press that moves is a drag of that finger; two fingers down make a pinch;
// a wheel notch is a whole pinch at the pointer.
class GestureRecognizer {
 public:
  void feed(const PointerEvent& e, std::vector<Gesture>& out);
  void reset();

  static constexpr double kTapSlop = 12;  // display pixels

 private:
  struct Finger {
    bool down = false;
    double sx = 0, sy = 0, x = 0, y = 0;
    bool dragging = false;
  };
  Finger fingers_[2];
  bool pinching_ = false;
  bool was_pinch_ = false;  // the current touch became a pinch: no tap at lift
  double pinch_dist_ = 0;
};

}  // namespace hm
