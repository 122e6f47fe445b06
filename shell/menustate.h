#pragma once
// The menu's state that the frame loop and the input read: whether the menu is
// shown, the page shown (or last built), and the name typing on the name pages.
#include <cstdint>

namespace shell {

constexpr int MainPage = 1;
constexpr int NamePage = 98;

extern bool MenuVisible;
extern int CurrentPage;
extern bool NameEntryPage;  // the page built accepts name typing
extern bool NameEditing;    // typing is on

void ResetMenuState();

}  // namespace shell
