#pragma once
// The pages' own actions, dispatched by page number: what a page does when its
// file reaches its start line, when one of its buttons acts, when an item of one
// of its lists is clicked, and when the track bar moves. The page-action module
// registers each page's routines here; a page or action with none does nothing.
#include <cstdint>
#include <functional>
#include <map>

namespace toolkit {
class TSkinControl;
}

namespace shell {

struct TPageActions {
  std::function<void(std::uint8_t number)> Start;
  std::function<void(std::uint8_t action)> Button;
  std::function<void(std::uint8_t tag)> ListBox;
};

// The page actions as registered, none at program start.
struct TMenuActionsVars {
  // Keyed by page number.
  std::map<std::uint8_t, TPageActions> PageActions;
  // The track bar's change, on whichever page shows it.
  std::function<void(toolkit::TSkinControl& sender)> Trackbar1Change;
};

extern TMenuActionsVars MenuActionsVars;

inline std::map<std::uint8_t, TPageActions>& PageActions = MenuActionsVars.PageActions;
inline std::function<void(toolkit::TSkinControl& sender)>& Trackbar1Change = MenuActionsVars.Trackbar1Change;

void PageStartAction(std::uint8_t page, std::uint8_t number);
void DoMenuAction(std::uint8_t page, std::uint8_t action);
void DoListBoxAction(std::uint8_t page, std::uint8_t tag);

// Forgets every registered action (tests).
void ResetPageActions();

}  // namespace shell
