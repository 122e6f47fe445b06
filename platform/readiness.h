#pragma once
// A test-only report of the program's progress: with KELVANE_READY_FILE set,
// each frame writes one line to that file: the number of the frame whose input
// has all been handled, the pointer's last position in scene pixels, and how
// many mouse-button events, key releases and pointer moves have been taken,
// and the number of the key last released. An end-to-end
// test waits on it for the game instead of for the clock.
#include <cstdint>

#include "platform/events.h"

namespace platform {

// Counts an input event as taken (the report shows it at the end of the frame).
void NoteInputTaken(const TInputEvent& event);

// Called once per frame, after the events polled before it were handled; does
// nothing unless the report was asked for.
void ReportFrameHandled();

}  // namespace platform
