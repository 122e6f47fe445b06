// The real window on a real X server (Xvfb): its size, title and place, and the
// switches between window and full screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "datafiles/globals.h"
#include "datafiles/probes.h"
#include "platform/window.h"
#include "shell/programstate.h"
#include "shell/screenmode.h"
#include "tests/shell/xvfb_display.h"

using platform::QueryMainWindow;
using shell::SetScreenMode;

namespace {

// The numbers xwininfo gives for the window titled "Kelvane", as the X server sees it.
std::map<std::string, std::string> XWindowInfo() {
  // Splits each line at its first ": ", so "  Width: 800" becomes fields["Width"] = "800". With no
  // such window the map stays empty, and a lookup then gives "", which matches no expected number.
  std::map<std::string, std::string> fields;
  FILE* pipe = popen("xwininfo -name Kelvane 2>/dev/null", "r");
  if (!pipe) return fields;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) {
    std::string line(buffer);
    auto colon = line.find(": ");
    if (colon == std::string::npos) continue;
    auto key = line.substr(0, colon);
    key.erase(0, key.find_first_not_of(' '));
    auto value = line.substr(colon + 2);
    // For a blank value find_last_not_of returns npos, and adding 1 wraps to 0, so the whole value
    // is erased.
    value.erase(value.find_last_not_of("\n ") + 1);
    value.erase(0, value.find_first_not_of(' '));
    fields[key] = value;
  }
  pclose(pipe);
  return fields;
}

// Waits (bounded) until the X server and SDL agree the condition holds.
bool Eventually(const std::function<bool()>& condition) {
  // Up to 200 tries with 10 ms sleeps, so at least 2 seconds before giving up, plus the time the
  // condition itself takes. The last check after the loop covers a change during the final sleep.
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// Each test calls Start itself instead of relying on SetUp, because the size of the screen decides
// which display modes exist.
class XvfbWindowTest : public ::testing::Test {
 protected:
  void Start(const std::string& screen) {
    server_ = std::make_unique<testing_support::XvfbDisplay>(screen);
    ASSERT_TRUE(server_->Started()) << "Xvfb did not start";
    // Xvfb picks its own display number, so the name is known only once the server runs, and both
    // variables must be set before SDL starts its video.
    setenv("DISPLAY", server_->Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    shell::ResetProgramState();
    datafiles::WindowFrame = true;
    ASSERT_TRUE(platform::StartVideo());
    shell::OpenMainWindow();
    platform::ShowMainWindow();
    // A mapped window is viewable only after the server has handled the request, so the tests wait
    // here before they measure anything.
    ASSERT_TRUE(Eventually([] { return XWindowInfo()["Map State"] == "IsViewable"; }));
  }

  void TearDown() override {
    // The program is reset while its X server still runs; the server goes last.
    shell::ResetProgramState();
    server_.reset();
  }

  // Passes only when SDL and the X server report the same 800x600 window, with its client area's
  // corner at x, y on the screen. The null check comes first, as there may be no window to query.
  static bool WindowedAt(int x, int y) {
    auto w = QueryMainWindow();
    auto x11 = XWindowInfo();
    return w && !w->FullScreen && w->ClientWidth == 800 && w->ClientHeight == 600 && x11["Width"] == "800" &&
           x11["Height"] == "600" && x11["Absolute upper-left X"] == std::to_string(x) &&
           x11["Absolute upper-left Y"] == std::to_string(y);
  }

  std::unique_ptr<testing_support::XvfbDisplay> server_;
};

}  // namespace

TEST_F(XvfbWindowTest, WindowHas800x600ClientAreaTitleAndFrameCentred) {
  Start("1024x768x24");
  // Centred means half the spare room on each side: (1024 - 800) / 2 = 112 and (768 - 600) / 2 =
  // 84, the place the later tests on this screen expect too.
  EXPECT_TRUE(Eventually([] { return WindowedAt((1024 - 800) / 2, (768 - 600) / 2); }));
  auto w = QueryMainWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Title, "Kelvane");
  EXPECT_TRUE(w->Framed);
  EXPECT_FALSE(w->FullScreen);
}

TEST_F(XvfbWindowTest, WithoutAn800x600ModeTheGameStaysInWindowMode) {
  Start("1024x768x24");
  EXPECT_FALSE(datafiles::DisplayModeAvailable(800, 600));

  datafiles::FullScreen = true;
  // With false as the last argument the call applies the FullScreen setting as it stands. Lacking
  // an 800x600 mode, it clears that setting and the desktop keeps its 1024x768.
  SetScreenMode(0, 0, false);  // as the start-up would if it tried
  EXPECT_FALSE(datafiles::FullScreen);
  EXPECT_TRUE(Eventually([] { return WindowedAt(112, 84); }));
  EXPECT_TRUE(QueryMainWindow()->Framed);
  auto mode = platform::CurrentMode();
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->Width, 1024);
  EXPECT_EQ(mode->Height, 768);
}

TEST_F(XvfbWindowTest, WindowModeWithoutFrame) {
  Start("1024x768x24");
  datafiles::WindowFrame = false;
  datafiles::FullScreen = false;
  SetScreenMode(0, 0, false);
  // The client area stays at 112, 84 with or without the frame, so only Framed tells the two cases
  // apart.
  EXPECT_TRUE(Eventually([] { return WindowedAt(112, 84) && !QueryMainWindow()->Framed; }));
  datafiles::WindowFrame = true;
  SetScreenMode(0, 0, false);
  EXPECT_TRUE(Eventually([] { return WindowedAt(112, 84) && QueryMainWindow()->Framed; }));
}

TEST_F(XvfbWindowTest, FullScreenAndBackRestoresTheWindow) {
  // The screen is exactly 800x600, so the mode exists and the centred window lies at 0, 0.
  // Position therefore can't tell window from full screen here; the FullScreen and Framed values
  // do.
  Start("800x600x24");
  EXPECT_TRUE(datafiles::DisplayModeAvailable(800, 600));
  auto desktop = platform::DesktopMode();
  ASSERT_TRUE(desktop);

  datafiles::FullScreen = false;
  // True flips the setting: from window to full screen here, and back again with the second call
  // below.
  SetScreenMode(0, 0, true);
  EXPECT_TRUE(datafiles::FullScreen);
  EXPECT_TRUE(Eventually([] {
    auto w = QueryMainWindow();
    auto x11 = XWindowInfo();
    return w && w->FullScreen && !w->Framed && w->ClientWidth == 800 && w->ClientHeight == 600 && w->X == 0 &&
           w->Y == 0 && x11["Width"] == "800" && x11["Absolute upper-left X"] == "0";
  }));
  auto mode = platform::CurrentMode();
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->Width, 800);
  EXPECT_EQ(mode->BitsPerPixel, desktop->BitsPerPixel);

  SetScreenMode(0, 0, true);
  EXPECT_FALSE(datafiles::FullScreen);
  EXPECT_TRUE(Eventually([] { return WindowedAt(0, 0) && QueryMainWindow()->Framed; }));
  mode = platform::CurrentMode();
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->Width, desktop->Width);
  EXPECT_EQ(mode->Height, desktop->Height);
  EXPECT_EQ(mode->BitsPerPixel, desktop->BitsPerPixel);
}

TEST_F(XvfbWindowTest, AWindowResizedFromOutsideGetsTheScenesSizeBack) {
  Start("1024x768x24");
  // As a tiling window manager would, ignoring the fixed size.
  const std::string resize = "DISPLAY=" + server_->Name() + " xdotool search --name '^Kelvane$' windowsize %@ 1000 700";
  ASSERT_EQ(std::system(resize.c_str()), 0);
  // Both the server and SDL must have seen the new width before the mode is set again; otherwise
  // the final check could pass on the old size.
  ASSERT_TRUE(Eventually([] { return XWindowInfo()["Width"] == "1000" && QueryMainWindow()->ClientWidth == 1000; }));
  datafiles::FullScreen = false;
  // No mode changes here, yet the call must still restore 800x600 and centre the window again.
  SetScreenMode(0, 0, false);
  EXPECT_TRUE(Eventually([] { return WindowedAt(112, 84); }));
}
