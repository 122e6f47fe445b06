/*
 * Holds the shared record; a reset assigns in place, keeping references valid.
 */
#include "datafiles/globals.h"

namespace datafiles {

TGlobals Globals;

void ResetGlobals() { Globals = {}; }

}  // namespace datafiles
