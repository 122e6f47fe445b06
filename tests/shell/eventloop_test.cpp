// The message loop's pacing: how long it waits for input before a frame.
#include "shell/eventloop.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, WaitsForInputUntilEachRefreshAndStartsAfreshWhenLate) {
  double now = 100.0;
  shell::TFramePacer pacer(1.0 / 60, [&] { return now; });
  EXPECT_EQ(pacer.MsToNextFrame(), 0);  // the first frame at once
  pacer.FrameStarted();
  struct Case {
    double advance;  // seconds since the last step
    int wait;        // milliseconds still to wait
  };
  for (const Case& c : {Case{0.0, 17}, Case{0.010, 7}, Case{0.0066, 1}, Case{0.0002, 0}}) {
    now += c.advance;
    EXPECT_EQ(pacer.MsToNextFrame(), c.wait) << "at " << now;
  }
  // On time: the next frame keeps the beat.
  pacer.FrameStarted();
  EXPECT_EQ(pacer.MsToNextFrame(), 17);
  // Half a second late (a modal box): one frame now, then a full period, not
  // a burst of the frames missed.
  now += 0.5;
  EXPECT_EQ(pacer.MsToNextFrame(), 0);
  pacer.FrameStarted();
  EXPECT_EQ(pacer.MsToNextFrame(), 17);
}

}  // namespace
