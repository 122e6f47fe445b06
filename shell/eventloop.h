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

// Shows the main window and runs until Terminate.
void RunMessageLoop();
void Terminate();
bool Terminated();

void ResetEventLoopState();

}  // namespace shell
