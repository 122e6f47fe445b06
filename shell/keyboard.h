#pragma once
// The main window's keys: Alt+Enter switches the screen mode, H asks for a
// hint and I shows the frame rate during play, Esc opens and closes the menu,
// and on the name pages the keys type the player's name. Keys are Windows
// virtual-key numbers (platform/events.h maps SDL's keys to them).
#include <cstdint>
#include <optional>
#include <string>

namespace shell {

constexpr int MaxNameLength = 15;

// The name being typed (Windows-1252 bytes).
extern std::string EditedName;
// Key I is held during play: the frame loop draws the frame rate.
extern bool ShowFPS;

void FormKeyDown(int vk, bool shift, bool alt);
void FormKeyUp(int vk);

// The character a key types into the name, if any.
std::optional<char> NameChar(int vk, bool shift);

// `text` without its leading and trailing characters of code 32 or less.
std::string TrimBlanks(const std::string& text);

void ResetKeyboardState();

}  // namespace shell
