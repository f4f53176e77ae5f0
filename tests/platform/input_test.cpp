/*
 * Feeds scripted pointer events to a GestureRecognizer and compares the gestures it appends, so
 * that mouse, wheel and fingers are held to one vocabulary. The recognizer remembers pointers
 * between events, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace hm {
namespace {

// Collects the gestures of the whole sequence before keeping their types, so one event may yield
// several or none.
std::vector<GestureType> feed(GestureRecognizer& g, std::vector<PointerEvent> events) {
  std::vector<Gesture> out;
  for (auto& e : events) g.feed(e, out);
  std::vector<GestureType> types;
  for (auto& x : out) types.push_back(x.type);
  return types;
}

using T = GestureType;
using E = PointerEvent;

TEST(Gestures, MouseAndTouchMakeTheSameGestures) {
  struct Case {
    const char* name;
    std::vector<PointerEvent> events;
    std::vector<GestureType> gestures;
  } cases[] = {
      {"click", {{E::Down, 0, 100, 100}, {E::Up, 0, 102, 101}}, {T::Tap}},
      {"press and move",
       {{E::Down, 0, 100, 100}, {E::Move, 0, 150, 100}, {E::Move, 0, 160, 100}, {E::Up, 0, 160, 100}},
       {T::DragStart, T::Dragging, T::Dragging, T::DragEnd}},
      {"wheel away", {{E::Wheel, 0, 10, 10, 1}}, {T::PinchStart, T::PinchOut, T::PinchEnd}},
      {"wheel towards", {{E::Wheel, 0, 10, 10, -1}}, {T::PinchStart, T::PinchIn, T::PinchEnd}},
      {"two fingers apart",
       {{E::Down, 0, 100, 100}, {E::Down, 1, 120, 100}, {E::Move, 1, 200, 100}, {E::Up, 1, 200, 100},
        {E::Up, 0, 100, 100}},
       {T::PinchStart, T::PinchOut, T::PinchEnd}},
      {"two fingers together",
       {{E::Down, 0, 100, 100}, {E::Down, 1, 300, 100}, {E::Move, 1, 150, 100}, {E::Up, 0, 100, 100},
        {E::Up, 1, 150, 100}},
       {T::PinchStart, T::PinchIn, T::PinchEnd}},
      {"a lift without a press", {{E::Up, 0, 1, 1}}, {}},
  };
  for (auto& c : cases) {
    // A new recognizer for each case, so no pressed pointer carries over.
    GestureRecognizer g;
    EXPECT_EQ(feed(g, c.events), c.gestures) << c.name;
  }
}

// The lift is 5 units off in x and y, still a tap, and the position must be that of the press, 40
// and 50, not 45 and 55.
TEST(Gestures, ATapReportsWhereThePressBegan) {
  GestureRecognizer g;
  std::vector<Gesture> out;
  g.feed({E::Down, 0, 40, 50}, out);
  g.feed({E::Up, 0, 45, 55}, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].display_x, 40);
  EXPECT_EQ(out[0].display_y, 50);
}

}  // namespace
}  // namespace hm
