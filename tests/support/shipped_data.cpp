/*
 * Looks up a list of relative paths in the built data folder and gathers the absent ones, so that
 * one failure message names them together.
 */
#include "tests/support/shipped_data.h"

#include <filesystem>
#include <string>

namespace testing_support {

::testing::AssertionResult ShippedDataHas(std::initializer_list<const char*> paths) {
  const std::filesystem::path top = KELVANE_DATAS_DIR;
  std::string missing;
  for (const char* path : paths) {
    // The comma goes before each name but the first.
    if (!std::filesystem::exists(top / path)) missing += std::string(missing.empty() ? "" : ", ") + path;
  }
  if (missing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the built data folder " << top.string() << " lacks " << missing
                                       << ": the data builder's run failed or left files out";
}

}  // namespace testing_support
