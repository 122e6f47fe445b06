#include "shell/keyboard.h"

#include "datafiles/globals.h"
#include "game/state.h"
#include "platform/events.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/menustate.h"

namespace shell {

std::string EditedName;
bool ShowFPS = false;

using namespace platform;  // the VK_ numbers

namespace {

bool Blank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Switches between window and full screen with no frame running meanwhile.
void SwitchScreenMode() {
  RemoveIdleHandler();
  // The frame loop must come back even when the switch or the page build fails.
  struct Restore {
    ~Restore() { InstallIdleHandler(); }
  } restore;
  Call(Calls.SetScreenMode, 0, 0, true);
  if (MenuVisible) Call(Calls.BuildMenuPage, CurrentPage);
}

// Enter while typing; true when the key is fully handled.
bool EnterName() {
  const std::string trimmed = TrimBlanks(EditedName);
  if (CurrentPage == NamePage) {
    datafiles::PlayerName = trimmed.empty() ? std::string("John Doe") : trimmed;
    NameEditing = false;
    if (Calls.Button1Tag && Calls.Button1Tag() != 0) {
      Call(Calls.Button1Click);
    } else {
      Call(Calls.ToggleMenu, false);
    }
    game::GameState = game::GamePlaying;
    return true;
  }
  if (trimmed.empty()) return true;
  datafiles::PlayerName = trimmed;
  NameEditing = false;
  return false;
}

void TypeName(int vk, bool shift) {
  if (vk == VK_RETURN && EnterName()) return;
  if (vk == VK_BACK && !EditedName.empty()) EditedName.pop_back();
  if (const auto c = NameChar(vk, shift)) EditedName += *c;
  if (EditedName.size() > static_cast<std::size_t>(MaxNameLength)) {
    PlaySound(SoundButton);
    EditedName.resize(MaxNameLength);
  }
  Call(Calls.SetLabel1Caption, EditedName);
}

}  // namespace

std::optional<char> NameChar(int vk, bool shift) {
  const bool letterRule = (vk >= 'A' && vk <= 'Z') || vk == VK_OEM_1 || vk == VK_OEM_3 || vk == VK_OEM_7;
  if (letterRule) return static_cast<char>(shift ? vk : vk + 32);
  if (shift) return std::nullopt;
  if ((vk >= '0' && vk <= '9') || vk == VK_SPACE || vk == VK_OEM_MINUS) return static_cast<char>(vk);
  if (vk == VK_OEM_4) return static_cast<char>(223);
  return std::nullopt;
}

std::string TrimBlanks(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && Blank(text[first])) ++first;
  while (last > first && Blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

void FormKeyDown(int vk, bool shift, bool alt) {
  // The four tests are independent: a key that matched one goes on to the next.
  if (vk == VK_RETURN && alt && datafiles::FullScreenPossible) SwitchScreenMode();
  if (game::GameState == game::GamePlaying) {
    if (vk == 'H') Call(Calls.GiveHint, false);
    if (vk == 'I') ShowFPS = true;
  }
  if (vk == VK_ESCAPE && CurrentPage != NamePage) Call(Calls.ToggleMenu, false);
  if (MenuVisible && NameEntryPage && NameEditing) TypeName(vk, shift);
}

void FormKeyUp(int vk) {
  if (vk != 'I') return;
  ShowFPS = false;
  Call(Calls.DrawFPS, false);
}

void ResetKeyboardState() {
  EditedName.clear();
  ShowFPS = false;
}

}  // namespace shell
