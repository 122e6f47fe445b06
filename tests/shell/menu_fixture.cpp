/*
 * Puts the menu into a known state for a test, drives it with mouse events and paints it for
 * picture comparison. SetUp resets the program's state, wires the outgoing calls quietly and then
 * makes the controls; page actions and sounds write into log, where tests read what a click or key
 * led to. TearDown undoes the wiring and returns to the folder the test began in, which
 * UseShippedData may have left.
 */
#include "tests/shell/menu_fixture.h"

#include "datafiles/globals.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/scenesize.h"
#include "shell/calls.h"
#include "shell/keyboard.h"
#include "shell/menuactions.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "shell/programstate.h"
#include "shell/wiring.h"
#include "tests/support/test_seams.h"

namespace menutest {

void MenuTest::SetUp() {
  previous_ = std::filesystem::current_path();
  shell::ResetProgramState();
  testing_support::WireQuietly(game::GameSeams);
  game::GameSeams.PlaySample = [this](int slot) { log.push_back("Sound" + std::to_string(slot)); };
  testing_support::WireQuietly(shell::Calls);
  shell::WireMenu();
  shell::ResetMenu();  // wires the fresh controls' handlers
  shell::CurrentPage = shell::PageMain;
  for (int page : {1, 10, 11, 12, 20, 97, 98, 99}) {
    const auto p = static_cast<std::uint8_t>(page);
    // The page number is captured by value, as the action runs after the loop has ended.
    shell::PageActions[p].Start = [this, page](std::uint8_t n) {
      log.push_back("Start" + std::to_string(page) + "(" + std::to_string(n) + ")");
    };
    shell::PageActions[p].Button = [this, page](std::uint8_t a) {
      log.push_back("Action" + std::to_string(page) + "(" + std::to_string(a) + ")");
    };
    shell::PageActions[p].ListBox = [this, page](std::uint8_t t) {
      log.push_back("List" + std::to_string(page) + "(" + std::to_string(t) + ")");
    };
  }
}

void MenuTest::TearDown() {
  // With an error code, a folder that is gone does not throw out of the tear-down, so the resets
  // below still run.
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  shell::ResetProgramState();
  testing_support::Unwire(shell::Calls);
  testing_support::Unwire(game::GameSeams);
}

void MenuTest::UseShippedData() { std::filesystem::current_path(KELVANE_DATAS_DIR); }

void MenuTest::ClickOn(const toolkit::TSkinControl& c) {
  auto& panel = Form().MenuPanel;
  // A control's place is relative to the panel: with the panel at 100 and a control at 20 that is
  // 60 wide, x becomes 100 + 20 + 30 = 150.
  const int x = panel.Left + c.Left + c.Width / 2, y = panel.Top + c.Top + c.Height / 2;
  panel.HandleEvent(toolkit::MouseMoveAt(x, y));
  panel.HandleEvent(toolkit::MouseDownAt(x, y));
  panel.HandleEvent(toolkit::MouseUpAt(x, y));
}

void MenuTest::MoveOnto(const toolkit::TSkinControl& c, std::uint32_t timeMs) {
  auto& panel = Form().MenuPanel;
  panel.HandleEvent(toolkit::MouseMoveAt(panel.Left + c.Left + c.Width / 2, panel.Top + c.Top + c.Height / 2, timeMs));
}

platform::TBitmap32 MenuTest::Snapshot() const {
  // A quiet checked scene, so the panel's edges and transparency show.
  platform::TBitmap32 scene(platform::SceneWidth, platform::SceneHeight);
  for (int y = 0; y < scene.Height(); ++y) {
    for (int x = 0; x < scene.Width(); ++x) {
      // Squares of 40 pixels: x = 30, y = 50 gives 0 + 1, which is odd and so takes the darker
      // colour.
      const bool light = ((x / 40) + (y / 40)) % 2 == 0;
      scene.SetPixel(x, y, light ? platform::Color32(0x6E, 0x8A, 0x5A) : platform::Color32(0x5E, 0x7A, 0x4C));
    }
  }
  shell::MenuForm().MenuPanel.Paint(scene, 0);
  return scene;
}

}  // namespace menutest
