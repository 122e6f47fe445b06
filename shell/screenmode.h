#pragma once
// The main window's two modes: a window of 800 x 600 client pixels, framed (or
// not, as WindowFrame says) and centred, or full screen, where the display
// itself runs at 800 x 600 at its current colour depth and the frameless window
// covers it. FullScreen names the mode in force.
#include <cstdint>
#include <functional>

namespace shell {

// Creates the main window as designed: titled "Kelvane", 800 x 600 client
// pixels, with the dialog frame, centred; hidden until the message loop shows it.
void OpenMainWindow();

// Puts the main window into the mode FullScreen says, flipping FullScreen first
// when `toggle` is set. A width or height of 0 means the main window's client
// size. When the display refuses the full-screen mode the window stays in window
// mode and FullScreen becomes false.
void SetScreenMode(std::uint16_t width, std::uint16_t height, bool toggle);

// Alt+Enter's and the options page's switch: SetScreenMode with the mode
// flipped, with no frame running meanwhile, then `rebuild` puts the menu right
// for the new mode. The frame loop comes back even when either fails.
void SwitchScreenMode(const std::function<void()>& rebuild);

}  // namespace shell
