#pragma once
// A test-only report of the program's progress: with KELVANE_READY_FILE set,
// the number of each frame whose input has all been handled is written to that
// file, so an end-to-end test can wait for the game instead of for the clock.
#include <cstdint>

namespace platform {

// Called once per frame, after the events polled before it were handled; does
// nothing unless the report was asked for.
void ReportFrameHandled();

}  // namespace platform
