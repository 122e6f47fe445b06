/*
 * Routes page starts, button actions and list clicks to the routines registered for the page
 * number.
 */
#include "shell/menuactions.h"

namespace shell {

TMenuActionsVars MenuActionsVars;

namespace {

// Uses find rather than operator[], so that asking about an unregistered page adds no empty entry
// to the map.
const TPageActions* ActionsOf(std::uint8_t page) {
  auto it = PageActions.find(page);
  return it == PageActions.end() ? nullptr : &it->second;
}

}  // namespace

void PageStartAction(std::uint8_t page, std::uint8_t number) {
  if (const auto* a = ActionsOf(page); a != nullptr && a->Start) a->Start(number);
}

void DoMenuAction(std::uint8_t page, std::uint8_t action) {
  if (const auto* a = ActionsOf(page); a != nullptr && a->Button) a->Button(action);
}

void DoListBoxAction(std::uint8_t page, std::uint8_t tag) {
  if (const auto* a = ActionsOf(page); a != nullptr && a->ListBox) a->ListBox(tag);
}

void ResetPageActions() { MenuActionsVars = {}; }

}  // namespace shell
