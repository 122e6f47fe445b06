// Board clicks by state and by the click tables of the three input modes.
#include <gtest/gtest.h>

#include "game/hiscores.h"
#include "shell/eventloop.h"
#include "shell/menucontrols.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/fixture_solution.h"

using namespace shell;

namespace shelltest {
namespace {

enum class Mode { Direct, PickerClosed, PickerOpen };
enum class Kind { Empty, Filled, Clue };

constexpr int kCX = 4, kCY = 4;

class BoardClicks : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        auto& c = game::Board.Cells[x][y];
        c.Solution = static_cast<std::int8_t>(testing_support::FixtureSolutionDigit(x, y));
        c.Value = c.Solution;
      }
    }
    game::Board.Cells[kCX][kCY].Value = 0;
    game::Board.Cells[0][8].Value = 0;  // a second hole: one placement cannot solve
    // RecalcBoard redraws every cell: one word for the whole redraw.
    game::GameSeams.DrawCells = [this](int, int, int, int) {
      if (log.empty() || log.back() != "Recalc") log.push_back("Recalc");
    };
    game::Board.CursorX = kCX;
    game::Board.CursorY = kCY;
  }
  void Arrange(Mode mode, Kind kind, int digit) {
    game::Board.PickerInput = mode != Mode::Direct;
    game::Board.PickerOpen = mode == Mode::PickerOpen;
    game::Board.CursorDigit = static_cast<std::int8_t>(digit);
    auto& c = Cell();
    c.Value = kind == Kind::Empty ? 0 : 3;
    c.Given = kind == Kind::Clue ? 1 : 0;
  }
  static game::TCell& Cell() { return game::Board.Cells[kCX][kCY]; }
};

struct ClickCase {
  Mode mode;
  TMouseButton button;
  Kind kind;
  int digit;
  int value;  // the cell's value after the click
  int mark;   // Marks[digit] after
  bool pickerOpen;
  std::vector<std::string> log;
};

TEST_F(BoardClicks, ClickTables) {
  using B = TMouseButton;
  const ClickCase cases[] = {
      // Direct input: the candidate square under the pointer.
      {Mode::Direct, B::Left, Kind::Empty, 7, 7, 0, false, {"S7", "Recalc"}},
      {Mode::Direct, B::Left, Kind::Filled, 7, 0, 0, false, {"Recalc", "S4"}},
      {Mode::Direct, B::Right, Kind::Empty, 7, 0, 1, false, {"S6"}},
      {Mode::Direct, B::Right, Kind::Filled, 7, 0, 0, false, {"Recalc", "S4"}},
      {Mode::Direct, B::Middle, Kind::Empty, 7, 0, 0, false, {}},
      {Mode::Direct, B::Right, Kind::Empty, 0, 0, 0, false, {}},  // a strip between squares
      {Mode::Direct, B::Middle, Kind::Filled, 7, 3, 0, false, {}},
      // Picker closed: no digit under the pointer.
      {Mode::PickerClosed, B::Left, Kind::Empty, 0, 0, 0, true, {"S2"}},
      {Mode::PickerClosed, B::Left, Kind::Filled, 0, 0, 0, true, {"Recalc", "S4"}},
      {Mode::PickerClosed, B::Right, Kind::Empty, 0, 0, 0, true, {"S2"}},
      {Mode::PickerClosed, B::Right, Kind::Filled, 0, 0, 0, false, {"Recalc", "S4"}},
      {Mode::PickerClosed, B::Middle, Kind::Empty, 0, 0, 0, true, {"S2"}},
      {Mode::PickerClosed, B::Middle, Kind::Filled, 0, 3, 0, true, {"S2"}},
      // Picker open, on a tile.
      {Mode::PickerOpen, B::Left, Kind::Empty, 5, 5, 0, false, {"S7", "Recalc", "ClearPicker"}},
      {Mode::PickerOpen, B::Left, Kind::Filled, 5, 0, 0, false, {"Recalc", "ClearPicker"}},
      {Mode::PickerOpen, B::Right, Kind::Empty, 5, 0, 1, true, {"S6"}},
      {Mode::PickerOpen, B::Right, Kind::Filled, 5, 0, 0, true, {"Recalc"}},
      {Mode::PickerOpen, B::Middle, Kind::Empty, 5, 0, 0, true, {}},
      {Mode::PickerOpen, B::Middle, Kind::Filled, 5, 3, 0, true, {}},
      // Picker open, off the tiles: only closes.
      {Mode::PickerOpen, B::Left, Kind::Empty, 0, 0, 0, false, {"ClearPicker"}},
      {Mode::PickerOpen, B::Right, Kind::Filled, 0, 3, 0, false, {"ClearPicker"}},
      {Mode::PickerOpen, B::Middle, Kind::Filled, 0, 3, 0, false, {"ClearPicker"}},
  };
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(row++));
    Arrange(c.mode, c.kind, c.digit);
    Cell().Marks = {};
    Take();
    SceneMouseDown(c.button);
    EXPECT_EQ(std::abs(Cell().Value), c.value);
    EXPECT_EQ(Cell().Marks[static_cast<std::size_t>(c.digit)], c.digit ? c.mark : 0);
    EXPECT_EQ(game::Board.PickerOpen, c.pickerOpen);
    EXPECT_EQ(Take(), c.log);
    EXPECT_TRUE(MouseDown);
    EXPECT_FALSE(game::PuzzleSolved);
  }
}

TEST_F(BoardClicks, ClueOnlyPlaysPinnedWhereThePlayerChoseIt) {
  for (Mode mode : {Mode::Direct, Mode::PickerClosed}) {
    for (auto button : {TMouseButton::Left, TMouseButton::Right, TMouseButton::Middle}) {
      Arrange(mode, Kind::Clue, 5);
      Take();
      SceneMouseDown(button);
      EXPECT_EQ(Take(), std::vector<std::string>{"S9"});
      EXPECT_EQ(Cell().Value, 3);
      EXPECT_FALSE(game::Board.PickerOpen);
    }
  }
}

// A new puzzle can put a clue under a picker left open; the picker holds the
// cursor on its cell, so a click must close it instead of playing "Pinned".
TEST_F(BoardClicks, AClueNeverHoldsThePickerOpen) {
  struct Case {
    TMouseButton button;
    int digit;  // the tile under the pointer, 0 off the tiles
  };
  const Case cases[] = {
      {TMouseButton::Left, 5}, {TMouseButton::Right, 5}, {TMouseButton::Middle, 5},
      {TMouseButton::Left, 0}, {TMouseButton::Right, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.button)) + " on tile " + std::to_string(c.digit));
    Arrange(Mode::PickerOpen, Kind::Clue, c.digit);
    Cell().Marks = {};
    Take();
    SceneMouseDown(c.button);
    EXPECT_FALSE(game::Board.PickerOpen);
    EXPECT_EQ(Take(), std::vector<std::string>{"ClearPicker"});
    EXPECT_EQ(Cell().Value, 3);
    EXPECT_EQ(Cell().Marks, decltype(Cell().Marks){});
  }
  // Closed, the hit test follows the pointer again and the board plays on.
  game::MousePos = {game::Board.OriginX + 8 * game::Board.CellSize + 5,
                    game::Board.OriginY + 0 * game::Board.CellSize + 5};
  game::UpdateCursor();
  EXPECT_EQ(game::Board.CursorX, 8);
  EXPECT_EQ(game::Board.CursorY, 0);
}

struct GateCase {
  const char* what;
  bool menu;
  std::uint8_t state;
  bool solved;
  int cursorX;
  bool mouseDown;  // MouseDown after the press
};

TEST_F(BoardClicks, ClicksActOnlyWhilePlayingWithTheMenuHidden) {
  const GateCase cases[] = {
      {"menu shown", true, game::GamePlaying, false, kCX, false},
      {"menu opened and closed", false, game::GameInMenu, false, kCX, true},
      {"solved", false, game::GamePlaying, true, kCX, true},
      {"off the board", false, game::GamePlaying, false, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(Mode::Direct, Kind::Clue, 5);  // a clue would at least sound
    MenuVisible = c.menu;
    game::GameState = c.state;
    game::PuzzleSolved = c.solved;
    game::Board.CursorX = static_cast<std::int8_t>(c.cursorX);
    MouseDown = false;
    Take();
    SceneMouseDown(TMouseButton::Left);
    EXPECT_EQ(MouseDown, c.mouseDown);
    EXPECT_TRUE(Take().empty());
    // A release before the next scene-button poll keeps the press for it.
    SceneMouseUp();
    EXPECT_EQ(MouseDown, c.mouseDown);
    ScenePressPolled();
    EXPECT_FALSE(MouseDown);
  }
}

TEST_F(BoardClicks, SolvingPlacementStartsTheFadeWithItsSound) {
  const int digit = testing_support::FixtureSolutionDigit(kCX, kCY);
  for (bool record : {false, true}) {
    for (bool sound : {true, false}) {
      SetUp();
      game::Board.Cells[0][8].Value = game::Board.Cells[0][8].Solution;
      datafiles::SoundOn = sound;
      // A new record takes first place; a slow time behind ten fast ones does not.
      game::HiScores.Clear();
      for (int i = 0; i < game::HiScoreLines; ++i) game::HiScores.Add(record ? "-" : "00:00:01 - Ann");
      game::PlayTimeMs = 60'000;
      Arrange(Mode::Direct, Kind::Empty, digit);
      Take();
      SceneMouseDown(TMouseButton::Left);
      EXPECT_TRUE(game::PuzzleSolved);
      EXPECT_TRUE(game::SolvedAnim);
      std::vector<std::string> expected;
      if (sound) expected.push_back(record ? "S8" : "S5");
      expected.push_back("Recalc");
      EXPECT_EQ(Take(), expected);
    }
  }
}

TEST_F(BoardClicks, DoubleClicksUndoTheirFirstClick) {
  Arrange(Mode::Direct, Kind::Empty, 2);
  SceneMouseDown(TMouseButton::Left);
  SceneMouseDown(TMouseButton::Left);
  EXPECT_EQ(Cell().Value, 0);
  SceneMouseDown(TMouseButton::Right);
  SceneMouseDown(TMouseButton::Right);
  EXPECT_EQ(Cell().Marks[2], 0);
}

TEST_F(BoardClicks, ADigitOutsideTheBoardIsNeverStored) {
  game::MaxIndex = 3;  // 4x4: digits 1..4
  Arrange(Mode::Direct, Kind::Empty, 5);
  Take();
  SceneMouseDown(TMouseButton::Left);
  EXPECT_EQ(Cell().Value, 0);
  EXPECT_TRUE(Take().empty());
}

TEST_F(BoardClicks, MoveOnlyRecordsThePointer) {
  SceneMouseMove(123, -7);
  EXPECT_EQ(game::MousePos.X, 123);
  EXPECT_EQ(game::MousePos.Y, -7);
  EXPECT_TRUE(Take().empty());
}

// The pointer moves over the menu unseen by the scene; once the menu closes
// the hit test must work on where the pointer is, not where the menu opened.
TEST_F(BoardClicks, TheSceneTakesThePointerWhereItIsWhenTheMenuCloses) {
  auto& panel = MenuForm().MenuPanel;
  panel.Left = 100, panel.Top = 100, panel.Width = 600, panel.Height = 400;
  platform::TInputEvent e;
  e.Kind = platform::TEventKind::MouseMove;
  e.X = 50, e.Y = 50;
  DispatchEvent(e);
  Calls.ToggleMenu(false);
  panel.Visible = panel.Enabled = true;
  e.X = 300, e.Y = 250;
  DispatchEvent(e);
  EXPECT_EQ(game::MousePos.X, 50);  // over the menu the scene sees nothing
  platform::TInputEvent esc;
  esc.Kind = platform::TEventKind::KeyDown;
  esc.VK = 27;
  DispatchEvent(esc);
  panel.Visible = panel.Enabled = false;
  EXPECT_FALSE(MenuVisible);
  EXPECT_EQ(game::MousePos.X, 300);
  EXPECT_EQ(game::MousePos.Y, 250);
}

}  // namespace
}  // namespace shelltest
