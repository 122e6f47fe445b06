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

// Keyed by page number.
extern std::map<std::uint8_t, TPageActions> PageActions;
// The track bar's change, on whichever page shows it.
extern std::function<void(toolkit::TSkinControl& sender)> Trackbar1Change;

void PageStartAction(std::uint8_t page, std::uint8_t number);
void DoMenuAction(std::uint8_t page, std::uint8_t action);
void DoListBoxAction(std::uint8_t page, std::uint8_t tag);

// Forgets every registered action (tests).
void ResetPageActions();

}  // namespace shell
