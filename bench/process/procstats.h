#pragma once
// What /proc says of a running process: its memory, threads, processor time
// and whether it has loaded a GL driver.
#include <sys/types.h>

namespace wholeprogram {

struct ProcessMemory {
  double HwmMiB = -1;  // peak resident set (VmHWM)
  double PssMiB = -1;  // proportional set size, shared pages divided among their users
  int Threads = -1;
};

ProcessMemory ReadMemory(pid_t pid);
// User and system time of all its threads, in seconds; -1 once it is gone.
double CpuSeconds(pid_t pid);
// A GL library or a Mesa driver is mapped into the process.
bool LoadsGl(pid_t pid);

}  // namespace wholeprogram
