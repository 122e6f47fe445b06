#pragma once
// The menu's state that the frame loop and the input read: whether the menu is
// shown, the page shown (or last built), and the name typing on the name pages.
#include <cstdint>

namespace shell {

constexpr int MainPage = 1;
constexpr int NamePage = 98;

// The menu state at its program-start values.
struct TMenuStateVars {
  bool MenuVisible = false;
  int CurrentPage = 0;
  bool NameEntryPage = false;  // the page built accepts name typing
  bool NameEditing = false;    // typing is on
};

extern TMenuStateVars MenuStateVars;

inline bool& MenuVisible = MenuStateVars.MenuVisible;
inline int& CurrentPage = MenuStateVars.CurrentPage;
inline bool& NameEntryPage = MenuStateVars.NameEntryPage;
inline bool& NameEditing = MenuStateVars.NameEditing;

void ResetMenuState();

}  // namespace shell
