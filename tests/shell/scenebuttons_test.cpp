// The scene buttons' poll over a few frames: light, press, act, release.
#include <gtest/gtest.h>

#include "game/puzzles.h"
#include "shell/eventloop.h"
#include "shell/menucontrols.h"
#include "tests/shell/shell_fixture.h"

using namespace shell;

namespace shelltest {
namespace {

class SceneButtons : public ShellTest {
 protected:
  // The fixture's buttons: 80 x 40 at x 660, y 400 / 460 / 520.
  static void PointAtButton(int i, int dx = 10, int dy = 10) { game::MousePos = {660 + dx, 340 + 60 * i + dy}; }
};

TEST_F(SceneButtons, PressActsOnceAndReleaseLightsAgain) {
  struct Step {
    const char* what;
    bool over, down;
    int hover;
    std::vector<std::string> log;
  };
  const Step steps[] = {
      {"enter", true, false, 3, {"Buttons", "S1"}},   {"rest", true, false, 3, {}},
      {"press", true, true, -3, {"Buttons", "Menu"}}, {"hold", true, true, -3, {}},
      {"release", true, false, 3, {"Buttons", "S1"}}, {"leave", false, false, 0, {"Buttons"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    game::MousePos = s.over ? game::TPoint{700, 530} : game::TPoint{10, 10};
    MouseDown = s.down;
    MenuVisible = false;  // the recorder's menu opens; the poll only runs with it hidden
    UpdateSceneButtons();
    EXPECT_EQ(SceneButtonHover, s.hover);
    EXPECT_EQ(Take(), s.log);
  }
  EXPECT_TRUE(SceneButtonDirty[3]);
}

TEST_F(SceneButtons, EdgesAreInclusiveAndHintsOffSkipTheHintButton) {
  PointAtButton(1, 80, 40);
  UpdateSceneButtons();
  EXPECT_EQ(SceneButtonHover, 1);
  PointAtButton(1, 81, 40);
  UpdateSceneButtons();
  EXPECT_EQ(SceneButtonHover, 0);
  Take();
  game::HelpOn = false;
  PointAtButton(1);
  MouseDown = true;
  UpdateSceneButtons();
  EXPECT_EQ(SceneButtonHover, 0);
  EXPECT_TRUE(Take().empty());
}

TEST_F(SceneButtons, OverlapGoesToTheHigherNumber) {
  Calls.SceneButton = [](int) { return TButtonRect{100, 100, 50, 50}; };
  game::MousePos = {120, 120};
  UpdateSceneButtons();
  EXPECT_EQ(SceneButtonHover, 3);
}

TEST_F(SceneButtons, NewGameButtonRestartsAnEnteredPuzzleElseStartsANewOne) {
  struct Case {
    const char* what;
    bool entry, given, solved;
    bool newGame;  // else the same puzzle starts again
  };
  const Case cases[] = {
      {"only empty cells", false, false, false, true},
      {"only clues", true, true, false, true},
      {"an entered digit", true, false, false, false},
      {"solved", true, false, true, true},
  };
  UsePuzzleFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game::ClearBoard();
    game::PuzzleName = "Before";
    game::PlayTimeMs = 5000;
    game::Board.Cells[2][7].Value = c.entry ? -4 : 0;  // a flagged duplicate counts too
    game::Board.Cells[2][7].Given = c.given ? 1 : 0;
    game::PuzzleSolved = c.solved;
    game::GameState = game::GameInMenu;  // the buttons act in the menu state too
    SceneButtonHover = 0;
    PointAtButton(2);
    MouseDown = true;
    Take();
    UpdateSceneButtons();
    EXPECT_EQ(Take().front(), "Buttons");
    EXPECT_EQ(game::PuzzleName, c.newGame ? "001" : "Before");
    if (!c.newGame) {
      EXPECT_EQ(game::Board.Cells[2][7].Value, 0);  // the entry is gone
    }
    EXPECT_EQ(game::PlayTimeMs, 0u);
    EXPECT_EQ(game::GameState, game::GamePlaying);
  }
}

TEST_F(SceneButtons, HintButtonAsksForAHintAndAReloadRedrawsAtOnce) {
  EmptyPuzzleInPlay();
  PointAtButton(1);
  MouseDown = true;
  UpdateSceneButtons();
  const auto words = Take();
  EXPECT_EQ(words.front(), "Buttons");
  EXPECT_TRUE(HintGiven(words));
  MouseDown = false;
  UpdateSceneButtons();
  Take();
  SceneButtonHover = SceneButtonsReload;
  UpdateSceneButtons();
  EXPECT_EQ(Take(), std::vector<std::string>({"Buttons", "S1"}));
}

TEST_F(SceneButtons, DraggingOntoAButtonActs) {
  EmptyPuzzleInPlay();
  game::MousePos = {10, 10};
  MouseDown = true;
  UpdateSceneButtons();
  Take();
  PointAtButton(1);
  UpdateSceneButtons();
  const auto words = Take();
  EXPECT_EQ(words.front(), "Buttons");
  EXPECT_TRUE(HintGiven(words));
}

// The hold the buttons look at follows the real mouse button through the
// event path: a click between two frames still acts, and a release the scene
// never sees, or a lost focus, ends it, so no button acts on hover later.
TEST_F(SceneButtons, TheHoldFollowsTheRealButton) {
  struct Case {
    const char* what;
    std::vector<std::string> script;  // events and polls, in order
    std::vector<std::string> last;    // what the last poll did
  };
  const Case cases[] = {
      {"click between two frames", {"over2", "poll", "down", "up", "poll"}, {"Buttons", "Level"}},
      {"and the poll after lights it again", {"over2", "poll", "down", "up", "poll", "poll"}, {"Buttons", "S1"}},
      {"release over the menu the press opened",
       {"over3", "poll", "down", "poll", "upOverPanel", "hideMenu", "over2", "poll"},
       {"Buttons", "S1"}},
      {"release outside the window",
       {"over1", "poll", "down", "poll", "upOutside", "over2", "poll"},
       {"Buttons", "S1"}},
      {"focus lost while held", {"over1", "poll", "down", "poll", "focusLost", "over2", "poll"}, {"Buttons", "S1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& panel = MenuForm().MenuPanel;  // the set-up makes the menu afresh
    UsePuzzleFolder();
    // A new game shows its level; only that is watched here.
    game::GameSeams.DrawCells = [](int, int, int, int) {};
    game::GameSeams.DrawLevel = [this] { log.push_back("Level"); };
    game::Board.Cells[0][0].Value = 0;  // no entry: the new-game button starts a new puzzle
    platform::TInputEvent e;
    auto send = [&](platform::TEventKind kind, int x, int y) {
      e.Kind = kind;
      e.X = x;
      e.Y = y;
      e.Button = platform::TMouseButton::Left;
      DispatchEvent(e);
    };
    for (const std::string& step : c.script) {
      if (step.rfind("over", 0) == 0) {
        send(platform::TEventKind::MouseMove, 670, 350 + 60 * (step[4] - '0'));
      } else if (step == "down") {
        send(platform::TEventKind::MouseDown, e.X, e.Y);
      } else if (step == "up") {
        send(platform::TEventKind::MouseUp, e.X, e.Y);
      } else if (step == "upOutside") {
        send(platform::TEventKind::MouseUp, -40, 700);
      } else if (step == "upOverPanel") {
        panel.Left = 100, panel.Top = 100, panel.Width = 600, panel.Height = 400;
        panel.Visible = panel.Enabled = true;
        send(platform::TEventKind::MouseUp, 300, 300);
      } else if (step == "hideMenu") {
        panel.Visible = panel.Enabled = false;
        MenuVisible = false;
      } else if (step == "focusLost") {
        send(platform::TEventKind::FocusLost, 0, 0);
      } else if (step == "poll") {
        Take();
        UpdateSceneButtons();
      }
    }
    EXPECT_EQ(Take(), c.last);
  }
  auto& panel = MenuForm().MenuPanel;
  panel.Visible = panel.Enabled = false;
  MenuVisible = false;
}

}  // namespace
}  // namespace shelltest
