/*
 * Parses the text files Linux keeps under /proc for a process, opening them afresh on each call
 * and keeping no state between calls. When a file cannot be opened its read loop never runs, so a
 * vanished process yields -1 figures, or false for the GL test.
 */
#include "bench/process/procstats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace wholeprogram {

namespace {

std::string ProcFile(pid_t pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }

// The number after `key` in a "Key:   123 kB" file, in MiB.
double KiloBytesField(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Matching at position 0 with the colon included keeps "Pss:" from hitting "SwapPss:" or
    // "Pss_Anon:"; stod skips the padding and stops before "kB", so 2048 kB gives 2.
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  }
  return -1;
}

}  // namespace

ProcessMemory ReadMemory(pid_t pid) {
  ProcessMemory m;
  m.HwmMiB = KiloBytesField(ProcFile(pid, "status"), "VmHWM:");
  m.PssMiB = KiloBytesField(ProcFile(pid, "smaps_rollup"), "Pss:");
  std::ifstream in(ProcFile(pid, "status"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Threads:", 0) == 0) m.Threads = std::stoi(line.substr(8));
  }
  return m;
}

double CpuSeconds(pid_t pid) {
  std::ifstream in(ProcFile(pid, "stat"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold spaces; the fields count from its closing parenthesis.
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  // Skipping ") " makes the first token field 3, the state, hence the loop's start at 3.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  // Both are clock ticks: 250 + 50 at 100 per second is 3 seconds.
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool LoadsGl(pid_t pid) {
  std::ifstream in(ProcFile(pid, "maps"));
  std::string line;
  while (std::getline(in, line)) {
    for (const char* lib : {"libGL", "libEGL", "swrast_dri", "libgallium", "llvmpipe", "libLLVM"}) {
      if (line.find(lib) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace wholeprogram
