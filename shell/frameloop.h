#pragma once
// The frame loop: one run per repaint, driven by the event loop whenever the
// event queue is empty. It advances the play clock (or the solved fade's
// timer), blinks the name caret, polls the scene buttons, draws what changed
// on the board and runs the hit test for the next frame.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "shell/hitimer.h"

namespace shell {

// The frame loop's shared variables at their program-start values.
struct TFrameLoopVars {
  // The frame timer, from the main window's creation to the shutdown.
  std::unique_ptr<THiTimer> HiTimer;
  // A frame asked for the scene to be shown; the event loop presents it.
  bool RepaintRequested = false;
  // The millisecond tick count the caret blinks by (tests replace it).
  std::function<std::uint64_t()> CaretTicks = platform::TickCount64;
};

extern TFrameLoopVars FrameLoopVars;

inline std::unique_ptr<THiTimer>& HiTimer = FrameLoopVars.HiTimer;
inline bool& RepaintRequested = FrameLoopVars.RepaintRequested;
inline std::function<std::uint64_t()>& CaretTicks = FrameLoopVars.CaretTicks;

// The idle handler: frames run only while it is installed.
void InstallIdleHandler();
void RemoveIdleHandler();
bool IdleHandlerInstalled();

// One frame.
void IdleLoop();

// Adds a measured frame length to the play clock, or to the fade's timer once
// the puzzle is solved, while a game is being played. The clock takes the
// change of the rounded running total, so rounding never drifts.
void AdvanceClocks(double deltaSeconds);

void ResetFrameLoopState();

}  // namespace shell
