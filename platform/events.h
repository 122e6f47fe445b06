#pragma once
// Input from the desktop as the game handles it: SDL's events translated into
// mouse, key and window events, keys as Windows virtual-key numbers (by the
// key's meaning in the current layout, as Windows gives them).
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;  // Alt
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;  // Page Up
constexpr int VK_NEXT = 34;   // Page Down
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_DELETE = 46;
constexpr int VK_ADD = 107;       // keypad +
constexpr int VK_SUBTRACT = 109;  // keypad -
constexpr int VK_F1 = 112;
constexpr int VK_OEM_1 = 186;      // ";" US, "ü" German
constexpr int VK_OEM_PLUS = 187;   // "=" US, "+" German
constexpr int VK_OEM_MINUS = 189;  // "-"
constexpr int VK_OEM_3 = 192;      // "`" US, "ö" German
constexpr int VK_OEM_4 = 219;      // "[" US, "ß" German
constexpr int VK_OEM_7 = 222;      // "'" US, "ä" German
constexpr int VK_OTHER = 255;      // a key with no number of its own here

enum class TEventKind {
  None,
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,
  KeyDown,  // also for each auto-repeat
  KeyUp,
  TextInput,     // the characters a key press typed in the player's keyboard layout
  CloseRequest,  // the window's close, a quit signal, the session ending
  Exposed,       // the window must be shown again (restored, uncovered)
  FocusLost,
  Wake,  // posted by PostWake
};

// The mouse buttons the game, the scene and the menu controls tell apart.
enum class TMouseButton { Left, Right, Middle };

struct TInputEvent {
  TEventKind Kind = TEventKind::None;
  int X = 0, Y = 0;                    // scene pixels
  std::optional<TMouseButton> Button;  // none: a move, or a button the game takes no notice of
  int WheelDelta = 0;                  // notches, positive away from the user
  int VK = 0;
  bool Shift = false;
  bool Alt = false;
  std::string Text;  // TextInput: Windows-1252; "?" where it has no such character
};

// The next event without waiting; false when none is queued.
bool PollInputEvent(TInputEvent& event);
// Waits up to `timeoutMs` for the next event; false when none came.
bool WaitInputEvent(TInputEvent& event, int timeoutMs);
// Queues a Wake event, so a waiting loop runs again.
void PostWake();

// The virtual-key number of an SDL key code.
int VirtualKey(std::int32_t sdlKeycode);

}  // namespace platform
