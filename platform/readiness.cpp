#include "platform/readiness.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/environment.h"

namespace platform {

namespace {

struct TReport {
  std::uint64_t frame = 0;
  int x = -1, y = -1;
  std::uint64_t buttons = 0;  // presses and releases
  std::uint64_t keysUp = 0;   // a key's release ends its press, auto-repeats and text
  std::uint64_t moves = 0;
  int lastKeyUp = 0;  // the key number of the last release
};

TReport report;

// Opened at the first report; -1 when no report was asked for or it cannot be written.
int OpenReport() {
  const std::string path = EnvironmentVariable("KELVANE_READY_FILE");
  if (path.empty()) return -1;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace

void NoteInputTaken(const TInputEvent& event) {
  switch (event.Kind) {
    case TEventKind::MouseMove:
      report.x = event.X;
      report.y = event.Y;
      ++report.moves;
      break;
    case TEventKind::MouseDown:
    case TEventKind::MouseUp:
      report.x = event.X;
      report.y = event.Y;
      ++report.buttons;
      break;
    case TEventKind::KeyUp:
      ++report.keysUp;
      report.lastKeyUp = event.VK;
      break;
    default:
      break;
  }
}

void ReportFrameHandled() {
  static const int fd = OpenReport();
  if (fd < 0) return;
  ++report.frame;
  // Fixed width, written in one call at the start: a reader never sees a
  // shorter line or half of two.
  char text[160];
  const int n = std::snprintf(
      text, sizeof text, "%20llu %11d %11d %20llu %20llu %20llu %11d\n", static_cast<unsigned long long>(report.frame),
      report.x, report.y, static_cast<unsigned long long>(report.buttons),
      static_cast<unsigned long long>(report.keysUp), static_cast<unsigned long long>(report.moves), report.lastKeyUp);
  if (n <= 0 || pwrite(fd, text, static_cast<size_t>(n), 0) != n) return;
}

}  // namespace platform
