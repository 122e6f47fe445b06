/*
 * Takes events off SDL's queue, by polling or by a timed wait, and turns each into the game's own
 * event record. Both ways pass through the same translation and then report the result to
 * NoteInputTaken. An event the game has no use for comes out with Kind None: polling skips it,
 * waiting hands it back. Wake events travel through the same queue, under a type number registered
 * with SDL at first use.
 */
#include "platform/events.h"

#include <SDL.h>

#include "platform/present.h"
#include "platform/readiness.h"
#include "platform/text.h"

namespace platform {

namespace {

// The static registers one type number on the first call and keeps it, so the posting side and the
// translating side agree on it.
Uint32 WakeEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Side buttons give no value, yet their press or release still goes out as a mouse event.
std::optional<TMouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return TMouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return TMouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return TMouseButton::Middle;
    default:
      return std::nullopt;
  }
}

void TranslateKey(const SDL_KeyboardEvent& key, TInputEvent& out) {
  out.Kind = key.type == SDL_KEYDOWN ? TEventKind::KeyDown : TEventKind::KeyUp;
  // keysym.sym depends on the keyboard layout, unlike the scancode, so the number follows what the
  // key means there.
  out.VK = VirtualKey(key.keysym.sym);
  out.Shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  out.Alt = (key.keysym.mod & KMOD_ALT) != 0;
}

void TranslateWindow(const SDL_WindowEvent& w, TInputEvent& out) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      out.Kind = TEventKind::CloseRequest;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      out.Kind = TEventKind::Exposed;
      InvalidatePresenter();  // what the window showed may be gone
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.Kind = TEventKind::FocusLost;
      break;
    default:
      break;
  }
}

// Fills `out` from an SDL event; Kind stays None for events the game ignores.
void Translate(const SDL_Event& e, TInputEvent& out) {
  // Clears the caller's record first, so no text, button or modifier of an earlier event shows up
  // in this one.
  out = TInputEvent{};
  switch (e.type) {
    case SDL_MOUSEMOTION:
      out.Kind = TEventKind::MouseMove;
      out.X = e.motion.x;
      out.Y = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.Kind = e.type == SDL_MOUSEBUTTONDOWN ? TEventKind::MouseDown : TEventKind::MouseUp;
      out.X = e.button.x;
      out.Y = e.button.y;
      out.Button = ButtonOf(e.button.button);
      break;
    case SDL_MOUSEWHEEL:
      out.Kind = TEventKind::MouseWheel;
      out.X = e.wheel.mouseX;
      out.Y = e.wheel.mouseY;
      // A flipped direction means SDL reports the opposite sign, so y = -1 becomes 1 and positive
      // stays away from the user.
      out.WheelDelta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(e.key, out);
      break;
    case SDL_TEXTINPUT:
      out.Kind = TEventKind::TextInput;
      out.Text = Utf8ToCp1252(e.text.text);
      break;
    case SDL_QUIT:
      out.Kind = TEventKind::CloseRequest;
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(e.window, out);
      break;
    default:
      // The wake type is known only at run time and so cannot be a case label.
      if (e.type == WakeEventType()) out.Kind = TEventKind::Wake;
      break;
  }
}

}  // namespace

int VirtualKey(std::int32_t k) {
  // SDL's letter codes are lower-case ASCII, virtual keys the upper-case ones: SDLK_c is 99 and
  // gives 65 + 2 = 67, 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return k;
  // Both number F1 to F12 in an unbroken row, so F5 gives 112 + 4 = 116.
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_END:
      return VK_END;
    case SDLK_KP_PLUS:
      return VK_ADD;
    case SDLK_KP_MINUS:
      return VK_SUBTRACT;
    case SDLK_EQUALS:
    case SDLK_PLUS:
      return VK_OEM_PLUS;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_DELETE:
      return VK_DELETE;
    case SDLK_SEMICOLON:
    // SDL's code for a key that types a character is that character's Unicode value, so the German
    // keys appear here as plain numbers beside the US keys sharing their virtual key.
    case 0xFC:  // ü
      return VK_OEM_1;
    case SDLK_MINUS:
      return VK_OEM_MINUS;
    case SDLK_BACKQUOTE:
    case 0xF6:  // ö
      return VK_OEM_3;
    case SDLK_LEFTBRACKET:
    case 0xDF:  // ß
      return VK_OEM_4;
    case SDLK_QUOTE:
    case 0xE4:  // ä
      return VK_OEM_7;
    default:
      return VK_OTHER;
  }
}

bool PollInputEvent(TInputEvent& event) {
  SDL_Event e;
  // Ignored events are used up here, so false means the queue is empty, not that the next event
  // was of no interest.
  while (SDL_PollEvent(&e)) {
    Translate(e, event);
    NoteInputTaken(event);
    if (event.Kind != TEventKind::None) return true;
  }
  return false;
}

bool WaitInputEvent(TInputEvent& event, int timeoutMs) {
  SDL_Event e;
  // Unlike PollInputEvent, this stops at the first event of any sort: true can come with Kind
  // None, and the caller then has to wait again for the rest of its time.
  if (!SDL_WaitEventTimeout(&e, timeoutMs)) return false;
  Translate(e, event);
  NoteInputTaken(event);
  return true;
}

void PostWake() {
  SDL_Event e{};
  e.type = WakeEventType();
  SDL_PushEvent(&e);
}

}  // namespace platform
