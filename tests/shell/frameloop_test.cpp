// The frame timer, the frame's accounting of play time and the order in which
// a frame draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/errors.h"
#include "tests/shell/shell_fixture.h"

using namespace shell;

namespace shelltest {
namespace {

// A clock the tests move by hand. At the default frequency one count is a microsecond; setting
// frequency to 0 makes QueryFrequency fail, which sends the timer to MilliTicks.
class FakeTime final : public platform::TTimeSource {
 public:
  bool QueryFrequency(std::int64_t& f) override {
    f = frequency;
    return frequency > 0;
  }
  std::int64_t QueryCounter() override { return counter; }
  std::uint32_t MilliTicks() override { return millis; }
  std::int64_t frequency = 1'000'000;
  std::int64_t counter = 0;
  std::uint32_t millis = 0;
};

TEST(HiTimer, MeasuresBetweenUpdatesOnTheCounterOrTheMillisecondClock) {
  FakeTime time;
  THiTimer timer(time);
  EXPECT_EQ(timer.GetDelta(), 0.0);
  time.counter = 5'000;
  timer.Reset();
  EXPECT_TRUE(timer.UsePerf);
  EXPECT_DOUBLE_EQ(timer.TickSeconds, 1e-6);
  // 21,667 - 5,000 counts since Reset, at 1e-6 s each, give 0.016667 s.
  time.counter = 21'667;
  timer.Update();
  EXPECT_NEAR(timer.GetDelta(), 0.016667, 1e-9);
  timer.Reset();  // keeps the last delta
  EXPECT_NEAR(timer.GetDelta(), 0.016667, 1e-9);

  time.frequency = 0;
  time.millis = 0xFFFFFFF0u;  // 16 ms before the 32-bit wrap
  timer.Reset();
  EXPECT_FALSE(timer.UsePerf);
  // Unsigned subtraction carries over the wrap: 16 ms up to it plus 4 after it make 20 ms.
  time.millis = 4;
  timer.Update();
  EXPECT_NEAR(timer.GetDelta(), 0.020, 1e-12);
}

// Puts the frame loop on the fake clock, so play time moves only when a test advances the counter
// or sets PlayTimeMs itself.
class FrameLoop : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    HiTimer = std::make_unique<THiTimer>(time);
    HiTimer->Reset();
  }
  // Runs one frame that lasts `ms` milliseconds (measured at its end).
  void Frame(double ms) {
    // Milliseconds become whole microsecond counts, and the added 0.5 rounds to the nearest. The
    // timer measures this step at the end of IdleLoop, so the clock gets it one frame later.
    time.counter += static_cast<std::int64_t>(ms * 1000.0 + 0.5);
    IdleLoop();
  }
  FakeTime time;
};

struct RoundCase {
  double ms;
  std::uint32_t added;
};

TEST_F(FrameLoop, OneFrameAddsItsLengthRoundedHalvesToEven) {
  const RoundCase cases[] = {{16.6667, 17}, {0.4, 0}, {2.5, 2}, {3.5, 4}, {1000.0, 1000}};
  for (const auto& c : cases) {
    // Drops the running total of the row before; otherwise its fraction would leak into this row's
    // rounding.
    ResetFrameLoopState();
    game::PlayTimeMs = 0;
    AdvanceClocks(c.ms / 1000.0);
    EXPECT_EQ(game::PlayTimeMs, c.added) << c.ms;
  }
}

// Rounding each frame alone would drift: three frames of 16.6667 ms would give 51 instead of 50,
// and sixty would give 1020 instead of 1000.
TEST_F(FrameLoop, TheClockFollowsTheRoundedRunningTotal) {
  for (int i = 0; i < 3; ++i) AdvanceClocks(0.0166667);
  EXPECT_EQ(game::PlayTimeMs, 50u);
  game::PlayTimeMs = 0;
  ResetFrameLoopState();
  for (int i = 0; i < 60; ++i) AdvanceClocks(1.0 / 60.0);
  EXPECT_EQ(game::PlayTimeMs, 1000u);
  // Frames shorter than half a millisecond still count.
  game::PlayTimeMs = 0;
  ResetFrameLoopState();
  for (int i = 0; i < 1000; ++i) AdvanceClocks(0.0004);
  EXPECT_EQ(game::PlayTimeMs, 400u);
}

TEST_F(FrameLoop, FirstFrameAddsNothingAndTheSecondTheTimeSinceReset) {
  game::PlayTimeMs = 90'000;  // a resumed game
  time.counter += 250'000;    // the rest of the window's creation
  // No delta has been measured yet, so nothing is added. At its end the timer measures 250 + 20 =
  // 270 ms, which the next frame adds; that frame's own 16 ms are still waiting afterwards.
  Frame(20);
  EXPECT_EQ(game::PlayTimeMs, 90'000u);
  Frame(16);
  EXPECT_EQ(game::PlayTimeMs, 90'270u);
}

// The game state decides whether the clock runs, not the menu's visibility. Once the puzzle is
// solved, the frame's delta goes to SolvedTimer and PlayTimeMs stays put.
TEST_F(FrameLoop, TheClockStandsInTheMenuStateAndTheFadeTimerRunsOnceSolved) {
  Frame(10);
  game::GameState = game::GameInMenu;
  Frame(10);
  Frame(10);
  EXPECT_EQ(game::PlayTimeMs, 0u);
  game::GameState = game::GamePlaying;
  Frame(10);  // adds the frame before it
  EXPECT_EQ(game::PlayTimeMs, 10u);
  game::PuzzleSolved = true;
  game::SolvedTimer = 0;
  Frame(10);
  EXPECT_EQ(game::PlayTimeMs, 10u);
  EXPECT_EQ(game::SolvedTimer, 10u);
  // The menu shown while playing: the clock still runs.
  game::PuzzleSolved = false;
  MenuVisible = true;
  Frame(10);
  EXPECT_EQ(game::PlayTimeMs, 20u);
}

// The sum no longer fits 32 bits. The error must come before the store, so the old play time
// survives it.
TEST_F(FrameLoop, AClockPastItsRangeIsAnError) {
  game::PlayTimeMs = 0xFFFFFFF0u;
  EXPECT_THROW(AdvanceClocks(1.0), platform::ERangeError);
  EXPECT_EQ(game::PlayTimeMs, 0xFFFFFFF0u);
}

TEST_F(FrameLoop, PlayingFrameDrawsTheCursorCellsThenRunsTheHitTest) {
  game::Board.PrevCursorX = 1;
  game::Board.PrevCursorY = 2;
  game::Board.CursorX = 3;
  game::Board.CursorY = 4;
  game::PlayTimeMs = 5'400;
  game::LastCursorMove = 5'000;
  // With the board's origin at 30 and cells of 60, this is column 6, row 0. The cells drawn are
  // still (1, 2) and (3, 4), because the hit test moves the cursor only after the drawing.
  game::MousePos = {30 + 60 * 6 + 5, 30 + 5};
  ShowFPS = true;
  SceneButtonHover = SceneButtonsReload;  // the poll redraws: it runs first
  Take();
  IdleLoop();
  const std::vector<std::string> expected = {"Buttons", "Clock5", "Cell12", "Cell34", "Candidates", "FPS"};
  EXPECT_EQ(Take(), expected);
  EXPECT_EQ(game::Board.CursorX, 6);  // the hit test ran last
  EXPECT_EQ(game::Board.PrevCursorX, 3);
  EXPECT_TRUE(RepaintRequested);
}

// When the previous and current cell are the same, the frame must not draw it twice.
TEST_F(FrameLoop, ARestingCursorCellIsDrawnOnceAFrame) {
  game::Board.PrevCursorX = game::Board.CursorX = 3;
  game::Board.PrevCursorY = game::Board.CursorY = 4;
  game::PlayTimeMs = 5'400;
  game::LastCursorMove = 5'000;
  game::MousePos = {30 + 60 * 3 + 5, 30 + 60 * 4 + 5};  // still over that cell
  Take();
  IdleLoop();
  const auto drawn = Take();
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Cell34"), 1);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Candidates"), 1);
  EXPECT_EQ(game::Board.CursorX, 3);
}

TEST_F(FrameLoop, CandidatesWaitForMoreThanAHundredMillisecondsOfRest) {
  game::MousePos = {35, 35};
  // The counter stands still in this test, so the frames add nothing and PlayTimeMs keeps the
  // values set below. The rest is then exactly 100 ms, which is too short, and 101 ms, which is
  // enough.
  IdleLoop();  // the hit test finds cell (0, 0) at play time 0
  for (std::uint32_t t : {100u, 101u}) {
    game::PlayTimeMs = t;
    Take();
    IdleLoop();
    const auto drawn = Take();
    const bool candidates = std::find(drawn.begin(), drawn.end(), "Candidates") != drawn.end();
    EXPECT_EQ(candidates, t > 100) << t;
  }
}

TEST_F(FrameLoop, PickerInputDrawsTheOpenPicker) {
  game::Board.PickerInput = true;
  game::Board.PickerOpen = true;
  // -1 means no previous cell, so only the cursor's own cell is redrawn. The open picker takes the
  // place of the candidates.
  game::Board.PrevCursorX = -1;
  game::Board.CursorX = 2;
  game::Board.CursorY = 2;
  game::PlayTimeMs = 9'999;
  SceneButtonHover = SceneButtonsReload;
  Take();
  IdleLoop();
  const std::vector<std::string> expected = {"Buttons", "Clock9", "Cell22", "Picker"};
  EXPECT_EQ(Take(), expected);
}

TEST_F(FrameLoop, SolvedFrameDrawsTheFadeAndNoHitTest) {
  game::PuzzleSolved = true;
  game::SolvedAnim = true;
  // This point lies over column 4, so CursorX staying at 1 proves that no hit test ran.
  game::MousePos = {300, 300};
  game::Board.CursorX = 1;
  SceneButtonHover = SceneButtonsReload;
  Take();
  IdleLoop();
  EXPECT_EQ(Take(), std::vector<std::string>({"Buttons", "Fade"}));
  EXPECT_EQ(game::Board.CursorX, 1);
  // With the animation over, a solved frame draws only the FPS. The buttons are not drawn again,
  // since the first frame's poll has already handled the stale hover.
  game::SolvedAnim = false;
  ShowFPS = true;
  IdleLoop();
  EXPECT_EQ(Take(), std::vector<std::string>({"FPS"}));
}

TEST_F(FrameLoop, MenuShownFrameDrawsNothing) {
  MenuVisible = true;
  ShowFPS = true;
  Take();
  IdleLoop();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(RepaintRequested);
}

// The timer update comes after the drawing, so an exception skips it and the delta stays at 10 ms
// instead of becoming 50. The repaint request must be made even while the exception leaves the
// loop.
TEST_F(FrameLoop, AFailingDrawSkipsTheTimerUpdateButStillRepaints) {
  Frame(10);
  Frame(10);
  const double before = HiTimer->GetDelta();
  Calls.DrawClock = [](std::uint32_t) { throw std::runtime_error("draw failed"); };
  RepaintRequested = false;
  time.counter += 50'000;
  EXPECT_THROW(IdleLoop(), std::runtime_error);
  EXPECT_EQ(HiTimer->GetDelta(), before);
  EXPECT_TRUE(RepaintRequested);
}

// One frame's inputs, with the label before and after it. In these rows tick 1000 falls in the
// phase that shows the caret and 1500 in the one that hides it.
struct CaretCase {
  bool menu, editing;
  std::uint64_t ticks;
  const char* caption;
  const char* after;
};

// The caret is an underscore at the end of the label. A frame must neither add a second one nor
// leave one behind when typing stops or the menu is hidden.
TEST_F(FrameLoop, CaretBlinksWhileTyping) {
  NameEntryPage = true;
  EditedName = "Ann";
  const CaretCase cases[] = {
      {true, true, 1000, "Ann", "Ann_"},  {true, true, 1000, "Ann_", "Ann_"}, {true, true, 1500, "Ann_", "Ann"},
      {true, false, 1000, "Ann_", "Ann"}, {false, true, 1000, "Ann_", "Ann"}, {true, true, 1500, "Ann", "Ann"},
  };
  for (const auto& c : cases) {
    MenuVisible = c.menu;
    NameEditing = c.editing;
    CaretTicks = [&c] { return c.ticks; };
    label1 = c.caption;
    IdleLoop();
    EXPECT_EQ(label1, c.after) << c.menu << c.editing << c.ticks << c.caption;
  }
  // Away from the name page the label belongs to something else, so even a trailing underscore is
  // left alone.
  NameEntryPage = false;
  label1 = "Ann_";
  IdleLoop();
  EXPECT_EQ(label1, "Ann_");
}

}  // namespace
}  // namespace shelltest
