/*
 * Turns pointer events into gestures with a small state machine over two fingers, and translates
 * gesture and key names. Each feed call may append several gestures to `out` or none. State
 * carries over between calls, so events must arrive in the order they happened.
 */
#include "platform/input.h"

#include <cmath>

#include "platform/detmath.h"

namespace hm {

const char* gesture_name(GestureType t) {
  switch (t) {
    case GestureType::Tap: return "tap";
    case GestureType::DragStart: return "drag_start";
    case GestureType::Dragging: return "dragging";
    case GestureType::DragEnd: return "drag_end";
    case GestureType::PinchStart: return "pinch_start";
    case GestureType::PinchIn: return "pinch_in";
    case GestureType::PinchOut: return "pinch_out";
    case GestureType::PinchEnd: return "pinch_end";
  }
  return "?";
}

Key key_from_name(const std::string& n) {
  if (n == "R" || n == "r") return Key::R;
  if (n == "UP" || n == "Up" || n == "up") return Key::Up;
  if (n == "DOWN" || n == "Down" || n == "down") return Key::Down;
  if (n == "ESCAPE" || n == "Escape" || n == "escape") return Key::Escape;
  return Key::None;
}

// pinch_dist_ can stay as it is: the press that starts a pinch sets it before a move reads it.
void GestureRecognizer::reset() {
  fingers_[0] = fingers_[1] = Finger{};
  pinching_ = false;
  was_pinch_ = false;
}

void GestureRecognizer::feed(const PointerEvent& e, std::vector<Gesture>& out) {
  auto emit = [&out](GestureType t, int finger, double x, double y) {
    Gesture g;
    g.type = t;
    g.finger = finger;
    g.display_x = x;
    g.display_y = y;
    out.push_back(g);
  };
  // Leaves the finger state alone. Only the sign of the wheel counts: 3 gives one PinchOut, as 1
  // does.
  if (e.kind == PointerEvent::Wheel) {
    if (e.wheel == 0) return;
    emit(GestureType::PinchStart, 0, e.x, e.y);
    emit(e.wheel > 0 ? GestureType::PinchOut : GestureType::PinchIn, 0, e.x, e.y);
    emit(GestureType::PinchEnd, 0, e.x, e.y);
    return;
  }
  if (e.finger < 0 || e.finger > 1) return;  // a third finger changes nothing
  Finger& f = fingers_[e.finger];
  Finger& other = fingers_[1 - e.finger];
  switch (e.kind) {
    case PointerEvent::Down:
      f = Finger{true, e.x, e.y, e.x, e.y, false};
      if (other.down) {
        pinching_ = true;
        was_pinch_ = true;
        pinch_dist_ = dhypot(f.x - other.x, f.y - other.y);
        emit(GestureType::PinchStart, 0, (f.x + other.x) / 2, (f.y + other.y) / 2);
      } else {
        // Only a press with no other finger down clears the mark, so the finger left over from a
        // pinch gives no tap when it lifts.
        was_pinch_ = false;
      }
      break;
    case PointerEvent::Move:
      // A mouse moving with no button held ends here.
      if (!f.down) return;
      f.x = e.x;
      f.y = e.y;
      if (pinching_) {
        double d = dhypot(fingers_[0].x - fingers_[1].x, fingers_[0].y - fingers_[1].y);
        double mx = (fingers_[0].x + fingers_[1].x) / 2, my = (fingers_[0].y + fingers_[1].y) / 2;
        // pinch_dist_ is the distance at the last report, not the last event, so slow changes add
        // up. From 100, a move to 103 is silent; 105 reports PinchOut and becomes the new base,
        // and PinchIn then needs less than 101.
        if (d > pinch_dist_ + 4) {
          emit(GestureType::PinchOut, 0, mx, my);
          pinch_dist_ = d;
        } else if (d < pinch_dist_ - 4) {
          emit(GestureType::PinchIn, 0, mx, my);
          pinch_dist_ = d;
        }
        return;
      }
      // The drag starts at the place of the press, and the same event goes on to report the
      // current place as Dragging. Exactly 12 pixels is still a tap; once dragging, coming back
      // near the start does not undo it.
      if (!f.dragging && dhypot(f.x - f.sx, f.y - f.sy) > kTapSlop) {
        f.dragging = true;
        emit(GestureType::DragStart, e.finger, f.sx, f.sy);
      }
      if (f.dragging) emit(GestureType::Dragging, e.finger, f.x, f.y);
      break;
    case PointerEvent::Up:
      if (!f.down) return;
      f.x = e.x;
      f.y = e.y;
      // The first finger to lift ends the pinch. The other stays down and may still drag.
      if (pinching_) {
        pinching_ = false;
        emit(GestureType::PinchEnd, 0, (fingers_[0].x + fingers_[1].x) / 2,
             (fingers_[0].y + fingers_[1].y) / 2);
      } else if (f.dragging) {
        emit(GestureType::DragEnd, e.finger, f.x, f.y);
      } else if (!was_pinch_) {
        // Reported where the finger went down, not where it lifted.
        emit(GestureType::Tap, e.finger, f.sx, f.sy);
      }
      f.down = false;
      f.dragging = false;
      break;
    case PointerEvent::Wheel:
      break;
  }
}

}  // namespace hm
