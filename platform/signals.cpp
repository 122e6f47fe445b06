#include "platform/signals.h"

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int CloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t closeSignalled = 0;
volatile sig_atomic_t caughtSignal = 0;
void (*interruptAction)() = nullptr;

// The session ends as a close request does, through SDL's SIGTERM handler.
void HangUp(int) { kill(getpid(), SIGTERM); }

void CatchWhileWaiting(int signal) {
  closeSignalled = 1;
  caughtSignal = signal;
  if (interruptAction) interruptAction();
}

}  // namespace

void InstallSignalHandling() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  // A game started to outlive its terminal (nohup) keeps ignoring the hang-up.
  struct sigaction inherited {};
  sigaction(SIGHUP, nullptr, &inherited);
  if (inherited.sa_handler == SIG_IGN) return;
  struct sigaction hup {};
  hup.sa_handler = HangUp;
  sigemptyset(&hup.sa_mask);
  hup.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &hup, nullptr);
}

bool CloseSignalled() { return closeSignalled != 0; }

void WithCloseSignalsInterrupting(void (*onSignal)(), void (*wait)()) {
  struct sigaction catcher {};
  catcher.sa_handler = CatchWhileWaiting;
  sigemptyset(&catcher.sa_mask);
  for (int s : CloseSignals) sigaddset(&catcher.sa_mask, s);
  catcher.sa_flags = 0;  // no restart: the wait must see the signal
  struct sigaction before[3]{};
  caughtSignal = 0;
  interruptAction = onSignal;
  // A signal the game ignores stays ignored.
  for (int i = 0; i < 3; ++i) {
    sigaction(CloseSignals[i], nullptr, &before[i]);
    if (before[i].sa_handler != SIG_IGN) sigaction(CloseSignals[i], &catcher, nullptr);
  }
  wait();
  for (int i = 0; i < 3; ++i) sigaction(CloseSignals[i], &before[i], nullptr);
  interruptAction = nullptr;
  // SIGHUP goes on as the SIGTERM it stands for.
  if (caughtSignal != 0) kill(getpid(), caughtSignal == SIGHUP ? SIGTERM : caughtSignal);
}

}  // namespace platform
