#include "platform/readiness.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/environment.h"

namespace platform {

namespace {

// Opened at the first report; -1 when no report was asked for or it cannot be written.
int OpenReport() {
  const std::string path = EnvironmentVariable("KELVANE_READY_FILE");
  if (path.empty()) return -1;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace

void ReportFrameHandled() {
  static const int fd = OpenReport();
  static std::uint64_t frame = 0;
  if (fd < 0) return;
  // Fixed width, written in one call at the start: a reader never sees a shorter number.
  char text[24];
  const int n = std::snprintf(text, sizeof text, "%20llu\n", static_cast<unsigned long long>(++frame));
  if (pwrite(fd, text, static_cast<size_t>(n), 0) != n) return;
}

}  // namespace platform
