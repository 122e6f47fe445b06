#include "shell/eventloop.h"

#include <cmath>
#include <exception>
#include <utility>

#include "platform/clock.h"
#include "platform/present.h"
#include "platform/readiness.h"
#include "platform/window.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menunav.h"
#include "shell/menustate.h"

namespace shell {

namespace {

// The event loop's own variables at their program-start values.
struct TEventLoopVars {
  bool terminated = false;
  // Where the pointer was last seen, also over the menu: the scene takes it when
  // the menu closes, so the hit test does not work on where the menu was opened.
  int pointerX = 0, pointerY = 0;
} eventLoopVars;

bool& terminated = eventLoopVars.terminated;
int& pointerX = eventLoopVars.pointerX;
int& pointerY = eventLoopVars.pointerY;

// Shows the scene; false when nothing could be shown (a hidden window).
bool Repaint() {
  RepaintRequested = false;
  bool shown = false;
  ShowingErrors([&] { shown = Calls.PresentScene(); });
  return shown;
}

// The menu's view of a mouse event, with the clock its hint delay needs.
toolkit::TControlEvent MenuEventOf(const platform::TInputEvent& e, toolkit::TControlEventKind kind) {
  toolkit::TControlEvent m;
  m.Kind = kind;
  m.X = e.X;
  m.Y = e.Y;
  m.Button = e.Button.value_or(platform::TMouseButton::Left);
  m.TimeMs = static_cast<std::uint32_t>(platform::TickCount64());
  return m;
}

}  // namespace

TFramePacer::TFramePacer(double periodSeconds, std::function<double()> now)
    : period_(periodSeconds), now_(now ? std::move(now) : [] { return platform::SecondsNow(); }), next_(now_()) {}

int TFramePacer::MsToNextFrame() const {
  const double rest = next_ - now_();
  if (rest <= 0) return 0;
  return static_cast<int>(std::ceil(rest * 1000.0));
}

void TFramePacer::FrameStarted() {
  const double now = now_();
  next_ += period_;
  // A late frame (a long draw, a modal box) starts the count afresh rather
  // than running the missed frames back to back.
  if (next_ < now) next_ = now + period_;
}

bool ShowingErrors(const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    platform::ShowErrorBox(e.what());
  }
  return false;
}

namespace {

// One event to its handler.
void HandleEvent(const platform::TInputEvent& e) {
  using K = platform::TEventKind;
  if (e.Kind == K::MouseMove || e.Kind == K::MouseDown || e.Kind == K::MouseUp) {
    pointerX = e.X;
    pointerY = e.Y;
  }
  switch (e.Kind) {
    case K::MouseMove:
      // Over the menu the scene sees nothing, so MousePos stays where it left.
      if (!MenuMouseEvent(MenuEventOf(e, toolkit::TControlEventKind::MouseMove))) SceneMouseMove(e.X, e.Y);
      break;
    case K::MouseDown:
      if (!e.Button) break;
      if (!MenuMouseEvent(MenuEventOf(e, toolkit::TControlEventKind::MouseDown))) SceneMouseDown(*e.Button);
      break;
    case K::MouseUp:
      if (!e.Button) break;
      MenuMouseEvent(MenuEventOf(e, toolkit::TControlEventKind::MouseUp));
      // The scene's hold follows the real button, wherever it was released.
      SceneMouseUp();
      break;
    case K::MouseWheel: {
      // Only the menu's lists and the manual scroll; the board takes no wheel.
      toolkit::TControlEvent wheel = MenuEventOf(e, toolkit::TControlEventKind::MouseWheel);
      wheel.WheelDelta = e.WheelDelta;
      MenuMouseEvent(wheel);
      break;
    }
    case K::KeyDown:
      if (!ModalBoxKeyDown(e.VK, e.Shift, e.Alt)) {
        // The main window sees every key first, then the focused control.
        const bool typing = NameTypingOn();
        FormKeyDown(e.VK, e.Shift, e.Alt);
        MenuKeyDown(e.VK, e.Shift, e.Alt, typing);
      }
      break;
    case K::KeyUp:
      FormKeyUp(e.VK);
      if (!ModalBoxKeyUp(e.VK)) MenuKeyUp(e.VK);
      break;
    case K::TextInput:
      // A modal box takes the keys, and so the characters they type.
      if (!ModalBoxShown()) FormTextInput(e.Text);
      break;
    case K::CloseRequest:
      FormCloseQuery();
      break;
    case K::Exposed:
      RepaintRequested = true;
      break;
    case K::FocusLost:
      // The release may go to another window and never reach us.
      EndScenePress();
      break;
    default:
      break;
  }
}

}  // namespace

void DispatchEvent(const platform::TInputEvent& e) {
  const bool menuWasVisible = MenuVisible;
  HandleEvent(e);
  if (menuWasVisible && !MenuVisible) SceneMouseMove(pointerX, pointerY);
}

void RunMessageLoop() {
  platform::ShowMainWindow();
  RepaintRequested = true;
  platform::TInputEvent event;
  TFramePacer pacer(platform::RefreshPeriodSeconds());
  while (!terminated) {
    // Input is handled as it comes; between frames the loop blocks. The wait
    // ends on the frame's time with the queue empty, so no poll follows it:
    // each look into the queue asks the X connection again.
    while (!terminated && platform::WaitInputEvent(event, pacer.MsToNextFrame()))
      ShowingErrors([&] { DispatchEvent(event); });
    if (terminated) break;
    pacer.FrameStarted();
    if (IdleHandlerInstalled()) ShowingErrors(IdleLoop);
    platform::ReportFrameHandled();
    if (RepaintRequested) Repaint();
  }
}

void Terminate() { terminated = true; }
bool Terminated() { return terminated; }

void ResetEventLoopState() { eventLoopVars = {}; }

}  // namespace shell
