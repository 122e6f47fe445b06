#include "platform/environment.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/errors.h"

namespace platform {

namespace fs = std::filesystem;

std::string EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return self.parent_path();
}

void SetCurrentFolder(const fs::path& folder) {
  std::error_code ec;
  fs::current_path(folder, ec);
  if (ec) {
    // The run-time reports a missing folder as "path not found", code 3.
    throw EInOutError(ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ? 3 : 5);
  }
}

}  // namespace platform
