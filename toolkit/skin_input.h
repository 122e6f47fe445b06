#pragma once
// The input our skinned controls take: mouse events in scene pixels and keys as
// virtual-key numbers. The window layer translates its events into these, so
// tests drive the controls without a display.
#include <cstdint>

#include "platform/events.h"

namespace toolkit {

using platform::TMouseButton;

enum class TControlEventKind { MouseMove, MouseDown, MouseUp, MouseWheel, KeyDown, KeyUp };

struct TControlEvent {
  TControlEventKind Kind = TControlEventKind::MouseMove;
  int X = 0, Y = 0;  // scene pixels
  TMouseButton Button = TMouseButton::Left;
  int WheelDelta = 0;        // notches: positive away from the user (scrolls up)
  int VK = 0;                // virtual-key number of a KeyDown or KeyUp
  std::uint32_t TimeMs = 0;  // a running millisecond clock, for the hint delay
  bool Shift = false, Alt = false;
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

inline TControlEvent KeyDownOf(int vk, bool shift = false, bool alt = false) {
  TControlEvent e;
  e.Kind = TControlEventKind::KeyDown;
  e.VK = vk;
  e.Shift = shift;
  e.Alt = alt;
  return e;
}
inline TControlEvent KeyUpOf(int vk) {
  TControlEvent e;
  e.Kind = TControlEventKind::KeyUp;
  e.VK = vk;
  return e;
}

}  // namespace toolkit
