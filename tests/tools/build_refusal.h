// How the builder's tests read a refusal: the message of the BuildError a
// build step raises, so a case compares what the maintainer would be told.
#pragma once

#include <string>

#include "tools/kelvane-data/builder.h"

namespace tools_test {

// The message of the BuildError `check` raises; empty when it passes.
template <typename Check>
std::string Refusal(Check check) {
  try {
    check();
  } catch (const kelvane_data::BuildError& e) {
    return e.what();
  }
  return "";
}

}  // namespace tools_test
