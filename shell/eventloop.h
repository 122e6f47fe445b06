#pragma once
// The message loop: hands each event to its handler, runs a frame whenever the
// queue is empty, shows the scene, and waits for the next event. An error in a
// handler or a frame is shown in the error box and the loop goes on.
#include <functional>

#include "platform/events.h"

namespace shell {

// Runs `fn`; an error it raises is shown in the error box. False when it failed.
bool ShowingErrors(const std::function<void()>& fn);

// Hands one event to the main window's handlers.
void DispatchEvent(const platform::TInputEvent& event);

// When the next frame is due: frames come once per display refresh, and the
// loop waits for input until then. `now` gives seconds (tests pass a clock).
class TFramePacer {
 public:
  explicit TFramePacer(double periodSeconds, std::function<double()> now = nullptr);
  // Milliseconds to wait for input before the next frame; 0 when it is due.
  int MsToNextFrame() const;
  void FrameStarted();

 private:
  double period_;
  std::function<double()> now_;
  double next_;
};

// Shows the main window and runs until Terminate: each event is handled as it
// comes, and once per refresh period one frame runs and its repaint is shown.
void RunMessageLoop();
void Terminate();
bool Terminated();

void ResetEventLoopState();

}  // namespace shell
