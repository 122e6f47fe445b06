#pragma once
// The main window's keys: Alt+Enter switches the screen mode, H asks for a
// hint and I shows the frame rate during play, Esc opens and closes the menu,
// and on the name pages the keys type the player's name. Keys are Windows
// virtual-key numbers (platform/events.h maps SDL's keys to them); the name's
// characters come from the platform's text input, in the player's layout.
#include <cstdint>
#include <string>

namespace shell {

constexpr int MaxNameLength = 15;

// The keyboard's variables at their program-start values.
struct TKeyboardVars {
  // The name being typed (Windows-1252 bytes).
  std::string EditedName;
  // Key I is held during play: the frame loop draws the frame rate.
  bool ShowFPS = false;
};

extern TKeyboardVars KeyboardVars;

inline std::string& EditedName = KeyboardVars.EditedName;
inline bool& ShowFPS = KeyboardVars.ShowFPS;

void FormKeyDown(int vk, bool shift, bool alt);
void FormKeyUp(int vk);

// The characters a key press typed (Windows-1252), as the keyboard layout
// gives them: the name takes its letters, digits, spaces and hyphens.
void FormTextInput(const std::string& text);

void ResetKeyboardState();

}  // namespace shell
