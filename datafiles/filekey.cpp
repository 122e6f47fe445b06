// The one place the key seed is compiled in; the data builder links this too,
// so the game and its data always agree.
#include "datafiles/encrypt.h"

#ifndef KELVANE_FILE_KEY
#error "KELVANE_FILE_KEY must be set by the build"
#endif

namespace datafiles {

const std::int32_t DefaultFileKey = KELVANE_FILE_KEY;
std::int32_t FileKey = KELVANE_FILE_KEY;

}  // namespace datafiles
