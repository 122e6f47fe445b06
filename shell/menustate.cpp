/*
 * Holds the menu's shared state; a reset assigns in place, so the header's references stay valid.
 */
#include "shell/menustate.h"

namespace shell {

TMenuStateVars MenuStateVars;

void ResetMenuState() { MenuStateVars = {}; }

}  // namespace shell
