#pragma once
// The input our skinned controls take: mouse events in scene pixels and the few
// keys a modal box reads. The window layer translates its events into these, so
// tests drive the controls without a display.
#include <cstdint>

namespace platform {

enum class TControlEventKind { MouseMove, MouseDown, MouseUp, MouseWheel, KeyDown };

enum class TMouseButton { Left, Right, Middle };

struct TControlEvent {
  TControlEventKind Kind = TControlEventKind::MouseMove;
  int X = 0, Y = 0;  // scene pixels
  TMouseButton Button = TMouseButton::Left;
  int WheelDelta = 0;       // notches: positive away from the user (scrolls up)
  int VK = 0;               // virtual-key number of a KeyDown
  std::uint32_t TimeMs = 0;  // a running millisecond clock, for the hint delay
};

inline TControlEvent MouseMoveAt(int x, int y, std::uint32_t timeMs = 0) {
  return {TControlEventKind::MouseMove, x, y, TMouseButton::Left, 0, 0, timeMs};
}
inline TControlEvent MouseDownAt(int x, int y, TMouseButton b = TMouseButton::Left) {
  return {TControlEventKind::MouseDown, x, y, b, 0, 0, 0};
}
inline TControlEvent MouseUpAt(int x, int y, TMouseButton b = TMouseButton::Left) {
  return {TControlEventKind::MouseUp, x, y, b, 0, 0, 0};
}
inline TControlEvent WheelAt(int x, int y, int delta) {
  return {TControlEventKind::MouseWheel, x, y, TMouseButton::Left, delta, 0, 0};
}

}  // namespace platform
