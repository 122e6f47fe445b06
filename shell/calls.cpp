#include "shell/calls.h"

namespace shell {

TShellCalls Calls;

}  // namespace shell
