/*
 * Asks the C library, the kernel's /proc and the user database about the running process, and
 * mostly answers a failure with an empty or fallback value; only changing the current folder
 * throws.
 */
#include "platform/environment.h"

#include <pwd.h>
#include <unistd.h>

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

fs::path HomeFolder() {
  const std::string home = EnvironmentVariable("HOME");
  if (!home.empty()) return home;
  // getpwuid_r with a buffer of the size the system suggests.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no suggestion; 16384 bytes are used then.
  std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  // pw_dir points into buffer, so the path must be built from it before buffer goes out of scope.
  return found->pw_dir;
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
