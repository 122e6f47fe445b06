/*
 * Opens, closes and pages through the menu, and passes mouse, key and control events on to it.
 * InstallMenuHandlers ties the controls to the handlers here; a button click runs the old page's
 * leave code, then the button's action, and then closes the menu or builds the next page. Mouse
 * and key input is offered to a shown modal box separately from the panel. The handlers share
 * CurrentPage, MenuVisible and the name-typing flags, and the page number is set before a page is
 * built.
 */
#include "shell/menunav.h"

#include "datafiles/globals.h"
#include "game/seams.h"
#include "game/soundslots.h"
#include "game/state.h"
#include "platform/convert.h"
#include "platform/events.h"
#include "platform/strings.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/infotexts.h"
#include "shell/keyboard.h"
#include "shell/menuactions.h"
#include "shell/menucontrols.h"
#include "shell/menuframe.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"

namespace shell {

namespace {

using toolkit::TControlKind;

// Page 255 with action 99, or 25599: the largest Tag whose page number still fits in a byte.
constexpr std::int32_t kMaxTag = 255 * 100 + 99;

void PlayButtonSound() { game::PlayIfSoundOn(game::SoundButton); }

void ShowHintInLabel(const toolkit::TSkinControl& sender) {
  if (ShowHintLabel) MenuForm().Label2.SetCaption(sender.Hint);
}

void ClearHintLabel() {
  if (ShowHintLabel) MenuForm().Label2.SetCaption("");
}

std::uint8_t ByteTag(const toolkit::TSkinControl& c) { return platform::RangeChecked<std::uint8_t>(c.Tag); }

}  // namespace

void MenuToggled() {}

void BuildShownPage(std::uint8_t page) {
  try {
    BuildMenuPage(page);
  } catch (...) {
    // Esc is inert on the name page, so no key could finish the close: close
    // here and play on without a name (the page is tried again next start).
    if (page == PageEnterName) {
      auto& panel = MenuForm().MenuPanel;
      MenuVisible = false;
      panel.Enabled = false;
      panel.Visible = false;
      MenuToggled();
      // Undoes the GameInMenu that ToggleMenu set before the build.
      game::GameState = game::GamePlaying;
    }
    throw;
  }
}

void ToggleMenu(bool namePage) {
  auto& panel = MenuForm().MenuPanel;
  // A press that opened or outlived the menu must not work a scene button later.
  EndScenePress();
  // Hiding ignores namePage and leaves CurrentPage and the game state as they are.
  if (MenuVisible) {
    MenuVisible = false;
    panel.Enabled = false;
    panel.Visible = false;
    MenuToggled();
    return;
  }
  MenuVisible = true;
  CurrentPage = namePage ? PageEnterName : PageMain;
  game::GameState = game::GameInMenu;
  MenuToggled();
  BuildShownPage(static_cast<std::uint8_t>(CurrentPage));
  // Comes after the build, so a name page that failed and was closed there is not shown again.
  panel.Visible = true;
  panel.Enabled = true;
}

void PageEndAction(std::uint8_t code) {
  if (code == EndTakeName) {
    // A name of blanks only trims to nothing and leaves the stored player name as it was.
    EditedName = platform::Trim(EditedName);
    if (!EditedName.empty()) datafiles::PlayerName = EditedName;
  } else if (code == EndClearClock) {
    game::PlayTimeMs = 0;
  }
}

void Button1Click(toolkit::TSkinControl& sender) {
  // Comes before the action, so that the action already finds the typed name stored or the clock
  // cleared.
  if (PageEndCode != 0) PageEndAction(PageEndCode);
  NameEditing = false;
  if (sender.Kind() != TControlKind::Button) return;
  // A negative Tag must not pass as a negative remainder.
  if (sender.Tag < 0 || sender.Tag > kMaxTag) throw platform::ERangeError();
  // A Tag of 1001 means action 1 and then page 10; a Tag of 3 means action 3 and page 0, which
  // closes the menu.
  const auto action = static_cast<std::uint8_t>(sender.Tag % 100);
  const auto next = static_cast<std::uint8_t>(sender.Tag / 100);
  // CurrentPage still names the page being left, whose routine has to handle the action.
  DoMenuAction(static_cast<std::uint8_t>(CurrentPage), action);
  if (next == 0) {
    // This toggles, so an action with page 0 must leave the menu shown; had it hidden the menu,
    // the main page would open instead.
    ToggleMenu(false);
    return;
  }
  if (next == CurrentPage) return;
  CurrentPage = next;
  BuildMenuPage(next);
}

void Button1MouseEnter(toolkit::TSkinControl& sender) { ShowHintInLabel(sender); }
void Button1MouseLeave(toolkit::TSkinControl&) { ClearHintLabel(); }
void CheckRadioBox1MouseEnter(toolkit::TSkinControl& sender) { ShowHintInLabel(sender); }
void CheckRadioBox1MouseLeave(toolkit::TSkinControl&) { ClearHintLabel(); }
void ListBox1MouseEnter(toolkit::TSkinControl& sender) { ShowHintInLabel(sender); }
void ListBox1MouseLeave(toolkit::TSkinControl&) { ClearHintLabel(); }
void Trackbar1MouseEnter(toolkit::TSkinControl& sender) { ShowHintInLabel(sender); }
// Leaving the track bar clears its hint too, as leaving any other control does.
void Trackbar1MouseLeave(toolkit::TSkinControl&) { ClearHintLabel(); }

void Label1Click(toolkit::TSkinControl&) {
  // A click while typing is already on does nothing, not even the sound.
  if (CurrentPage != PageMain || !NameEntryPage || NameEditing) return;
  PlayButtonSound();
  NameEditing = true;
}

// A check box has no action of its own; on the options page ApplyOptions reads the check marks
// later.
void DoCheckBoxAction(std::uint8_t, std::uint8_t) {}

void CheckRadioBox1Click(toolkit::TSkinControl& sender) {
  // Clicks that a page build fires by setting a check mark are ignored.
  if (sender.Kind() != TControlKind::CheckRadioBox || !MenuBuilt) return;
  DoCheckBoxAction(static_cast<std::uint8_t>(CurrentPage), ByteTag(sender));
}

void CheckRadioBox1MouseDown(toolkit::TSkinControl&, toolkit::TMouseButton, int, int) {
  if (NameEntryPage) NameEditing = false;
}

void ListBox1ListBoxClick(toolkit::TSkinControl& sender) {
  if (sender.Kind() != TControlKind::ListBox) return;
  DoListBoxAction(static_cast<std::uint8_t>(CurrentPage), ByteTag(sender));
}

void InstallMenuHandlers() {
  auto& f = MenuForm();
  for (auto* b : f.Buttons) {
    b->OnClick = Button1Click;
    b->OnMouseEnter = Button1MouseEnter;
    b->OnMouseLeave = Button1MouseLeave;
  }
  // Label2 is left out, as it mirrors the hints.
  for (auto* l : {&f.Label1, &f.Label3, &f.Label4}) l->OnClick = Label1Click;
  for (auto* c : f.CheckRadioBoxes) {
    c->OnMouseEnter = CheckRadioBox1MouseEnter;
    c->OnMouseLeave = CheckRadioBox1MouseLeave;
  }
  f.CheckRadioBox1.OnClick = CheckRadioBox1Click;
  f.CheckRadioBox1.OnMouseDown = CheckRadioBox1MouseDown;
  for (auto* l : f.ListBoxes) {
    l->OnMouseEnter = ListBox1MouseEnter;
    l->OnMouseLeave = ListBox1MouseLeave;
    l->OnListBoxClick = ListBox1ListBoxClick;
  }
  f.Trackbar1.OnMouseEnter = Trackbar1MouseEnter;
  f.Trackbar1.OnMouseLeave = Trackbar1MouseLeave;
  // Looks Trackbar1Change up on each change, so a routine registered after the handlers are bound
  // still gets called.
  f.Trackbar1.OnChange = [](toolkit::TSkinControl& sender) {
    if (Trackbar1Change) Trackbar1Change(sender);
  };
}

void ApplySkinFonts() {
  auto& f = MenuForm();
  const toolkit::TSkinFont font = toolkit::SkinFont();
  f.MenuPanel.DefaultFont = font;
  f.MenuPanel.HintWindow().Font = font;
  f.MessageBox.Font = font;
  f.PrintDialog1.Font = font;
  for (auto* b : f.Buttons) b->DefaultFont = font;
  for (auto* l : f.Labels) l->SetFont(font);
  for (auto* l : f.ListBoxes) l->DefaultFont = font;
}

bool MenuMouseEvent(const toolkit::TControlEvent& event) {
  auto& f = MenuForm();
  // Asked from the top down, the reverse of the order in which ComposeMenuFrame paints them.
  if (f.MessageBox.HandleEvent(event)) return true;
  if (f.PrintDialog1.HandleEvent(event)) return true;
  return f.MenuPanel.HandleEvent(event);
}

bool ModalBoxShown() {
  auto& f = MenuForm();
  return f.MessageBox.Visible() || f.PrintDialog1.Visible();
}

namespace {

bool ModalBoxKey(const toolkit::TControlEvent& key) {
  auto& f = MenuForm();
  // While the message box is shown, the dialog under it is not asked, even when the box does not
  // take the key.
  if (f.MessageBox.Visible()) return f.MessageBox.HandleEvent(key);
  if (f.PrintDialog1.Visible()) return f.PrintDialog1.HandleEvent(key);
  return false;
}

// The keys name typing takes: Enter, Backspace and every key that may type a
// character on the player's layout, which only the text input knows. Tab and
// the moving keys type nothing, so they still reach the focused control.
bool NameKey(int vk) {
  switch (vk) {
    case platform::VK_TAB:
    case platform::VK_PRIOR:
    case platform::VK_NEXT:
    case platform::VK_END:
    case platform::VK_HOME:
    case platform::VK_LEFT:
    case platform::VK_UP:
    case platform::VK_RIGHT:
    case platform::VK_DOWN:
      return false;
    default:
      return true;
  }
}

}  // namespace

bool ModalBoxKeyDown(int vk, bool shift, bool alt) { return ModalBoxKey(toolkit::KeyDownOf(vk, shift, alt)); }
bool ModalBoxKeyUp(int vk) { return ModalBoxKey(toolkit::KeyUpOf(vk)); }

bool NameTypingOn() { return MenuVisible && NameEntryPage && NameEditing; }

bool MenuKeyDown(int vk, bool shift, bool alt, bool typing) {
  // With typing on, Backspace is held back from the panel while Tab still reaches it.
  if (typing && NameKey(vk)) return false;
  return MenuForm().MenuPanel.HandleEvent(toolkit::KeyDownOf(vk, shift, alt));
}

bool MenuKeyUp(int vk) { return MenuForm().MenuPanel.HandleEvent(toolkit::KeyUpOf(vk)); }

void ResetMenu() {
  // The controls come first and the handlers last, because the new controls are not yet bound to
  // the handlers.
  ResetMenuControls();
  ResetMenuState();
  ResetPanelMenuState();
  ResetMenuFrame();
  ResetManualCache();
  InstallMenuHandlers();
}

}  // namespace shell
