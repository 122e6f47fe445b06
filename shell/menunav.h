#pragma once
// Menu navigation: opening and closing the menu, moving between pages when a
// menu button is clicked (its Tag is next page × 100 + action), the page-leave
// codes, name typing started from a name label, hints mirrored into Label2, and
// the list and check-box clicks routed to the pages' actions.
#include <cstdint>

#include "platform/bitmap32.h"
#include "toolkit/skin_controls.h"
#include "toolkit/skin_input.h"

namespace shell {

// Page numbers.
constexpr std::uint8_t PageMain = 1;
constexpr std::uint8_t PageOptions = 10;
constexpr std::uint8_t PageHelp = 11;
constexpr std::uint8_t PageHiScores = 12;
constexpr std::uint8_t PagePrint = 20;
constexpr std::uint8_t PageFanfare = 97;
constexpr std::uint8_t PageEnterName = 98;
constexpr std::uint8_t PageQuit = 99;

// Page-leave codes.
constexpr std::uint8_t EndTakeName = 1;
constexpr std::uint8_t EndClearClock = 97;

// Shows the menu (on the name page when `namePage`, else on the main page)
// when it is hidden, and hides it when it is shown.
void ToggleMenu(bool namePage);
// Called after each change of MenuVisible; nothing to do here.
void MenuToggled();
// Builds `page` for the shown menu. Where the failed page is the name page,
// on which no key can close the menu, it closes the menu and play goes on.
void BuildShownPage(std::uint8_t page);

// Runs the page-leave code of the page being left; every code lets the click go on.
void PageEndAction(std::uint8_t code);

// The controls' event handlers, bound when the controls are installed.
void Button1Click(toolkit::TSkinControl& sender);
void Button1MouseEnter(toolkit::TSkinControl& sender);
void Button1MouseLeave(toolkit::TSkinControl& sender);
void Label1Click(toolkit::TSkinControl& sender);
void CheckRadioBox1Click(toolkit::TSkinControl& sender);
void CheckRadioBox1MouseDown(toolkit::TSkinControl& sender, toolkit::TMouseButton button, int x, int y);
void CheckRadioBox1MouseEnter(toolkit::TSkinControl& sender);
void CheckRadioBox1MouseLeave(toolkit::TSkinControl& sender);
void ListBox1ListBoxClick(toolkit::TSkinControl& sender);
void ListBox1MouseEnter(toolkit::TSkinControl& sender);
void ListBox1MouseLeave(toolkit::TSkinControl& sender);
void Trackbar1MouseEnter(toolkit::TSkinControl& sender);
void Trackbar1MouseLeave(toolkit::TSkinControl& sender);
void DoCheckBoxAction(std::uint8_t page, std::uint8_t tag);

// Binds every menu control's events to its handler, and gives the game core
// and the rest of the shell the menu's routines and labels.
void InstallMenuHandlers();

// Gives the skinned controls the skin font.
void ApplySkinFonts();

// Mouse input goes to the menu first; true when the menu took it, so the
// scene must not.
bool MenuMouseEvent(const toolkit::TControlEvent& event);
// A key pressed while a modal box (the message box or the print dialog) is
// shown goes to that box alone, as keys go to the active window; true then.
bool ModalBoxKeyDown(int vk, bool shift, bool alt);
bool ModalBoxKeyUp(int vk);
// Name typing is on: the keys that type go to the name.
bool NameTypingOn();
// After the main window's own key handling, the key goes to the menu's
// focused control (Tab moves the focus), except a key that typed into the name
// while `typing` was on. True when the menu took it.
bool MenuKeyDown(int vk, bool shift, bool alt, bool typing);
bool MenuKeyUp(int vk);
// The message box or the print dialog is shown.
bool ModalBoxShown();

// Puts the menu's controls, state and page reader back to the program start,
// with the handlers bound (tests).
void ResetMenu();

}  // namespace shell
