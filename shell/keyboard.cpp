#include "shell/keyboard.h"

#include "datafiles/globals.h"
#include "game/hints.h"
#include "game/state.h"
#include "platform/events.h"
#include "platform/strings.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/menustate.h"
#include "shell/pageactions.h"
#include "shell/screenmode.h"

namespace shell {

TKeyboardVars KeyboardVars;

using namespace platform;  // the VK_ numbers

namespace {

// Enter while typing; true when the key is fully handled.
bool EnterName() {
  const std::string trimmed = platform::Trim(EditedName);
  if (CurrentPage == NamePage) {
    datafiles::PlayerName = trimmed.empty() ? std::string(DefaultPlayerName) : trimmed;
    NameEditing = false;
    if (Calls.Button1Tag() != 0) {
      Calls.Button1Click();
    } else {
      Calls.ToggleMenu(false);
    }
    game::GameState = game::GamePlaying;
    return true;
  }
  if (trimmed.empty()) return true;
  datafiles::PlayerName = trimmed;
  NameEditing = false;
  return false;
}

// The 15-character limit, with its sound, and the label: after every key.
void EndNameKey() {
  if (EditedName.size() > static_cast<std::size_t>(MaxNameLength)) {
    PlayIfSoundOn(SoundButton);
    EditedName.resize(MaxNameLength);
  }
  Calls.SetLabel1Caption(EditedName);
}

void TypeName(int vk) {
  if (vk == VK_RETURN && EnterName()) return;
  if (vk == VK_BACK && !EditedName.empty()) EditedName.pop_back();
  EndNameKey();
}

bool Typing() { return MenuVisible && NameEntryPage && NameEditing; }

// Letters (Windows-1252's accented ones and its few in 0x80..0x9F too),
// digits, the space and the hyphen; never the caret's underscore.
bool NameCharAllowed(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-') return true;
  switch (c) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
    case 0x9A:  // š
    case 0x9C:  // œ
    case 0x9E:  // ž
    case 0x9F:  // Ÿ
      return true;
    default:
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;  // À..ÿ without × and ÷
  }
}

}  // namespace

void FormTextInput(const std::string& text) {
  if (!Typing()) return;
  for (const char c : text) {
    if (NameCharAllowed(static_cast<unsigned char>(c))) EditedName += c;
  }
  EndNameKey();
}

// Shift no longer matters here: the typed characters come with the text input.
void FormKeyDown(int vk, bool, bool alt) {
  // The four tests are independent: a key that matched one goes on to the next.
  if (vk == VK_RETURN && alt && datafiles::FullScreenPossible) {
    SwitchScreenMode([] {
      if (MenuVisible) Calls.BuildMenuPage(CurrentPage);
    });
  }
  if (game::GameState == game::GamePlaying) {
    if (vk == 'H') game::GiveHint(false);
    if (vk == 'I') ShowFPS = true;
  }
  if (vk == VK_ESCAPE && CurrentPage != NamePage) Calls.ToggleMenu(false);
  if (Typing()) TypeName(vk);
}

void FormKeyUp(int vk) {
  if (vk != 'I') return;
  ShowFPS = false;
  Calls.DrawFPS(false);
}

void ResetKeyboardState() { KeyboardVars = {}; }

}  // namespace shell
