// The platform's error box, shown from a process of its own (errorbox.h), in
// a process group of its own: a close signal while the box waits ends that
// group, the box goes, and the close goes on.
#include "platform/errorbox.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/displayloss.h"
#include "platform/signals.h"
#include "platform/text.h"
#include "platform/window.h"

namespace platform {

std::function<void(const std::string&)> ErrorBoxCapture;

namespace {

volatile sig_atomic_t boxGroup = 0;

// The box wants LF line breaks and UTF-8; the game's texts have CR LF and Windows-1252.
std::string BoxText(const std::string& text) {
  std::string lf;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return Cp1252ToUtf8(lf);
}

void CloseBox() {
  if (boxGroup > 0) kill(-boxGroup, SIGKILL);
}

bool ownProcess = false;
const char* boxText = nullptr;
bool boxShown = false;

void ShowAndWait() {
  if (!ownProcess) {
    boxShown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelvane", boxText, MainWindowHandle()) == 0;
    return;
  }
  const pid_t pid = fork();
  if (pid < 0) return;
  if (pid == 0) {
    setpgid(0, 0);
    execl("/proc/self/exe", "kelvane", ErrorBoxArgument, boxText, static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(pid, pid);
  boxGroup = pid;
  int status = 0;
  for (;;) {
    if (CloseSignalled()) CloseBox();  // a signal that came before the group was known
    if (waitpid(pid, &status, 0) == pid) break;
    if (errno != EINTR) {
      status = -1;
      break;
    }
  }
  boxGroup = 0;
  boxShown = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void ShowErrorBox(const std::string& text) {
  const std::string utf8 = BoxText(text);
  if (ErrorBoxCapture) {
    ErrorBoxCapture(utf8);
    return;
  }
  // Once the display is gone or the player asked the game to end, nobody waits
  // for a box: the text goes where it can still be read.
  boxShown = false;
  if (!DisplayLost() && !CloseSignalled()) {
    boxText = utf8.c_str();
    WithCloseSignalsInterrupting(CloseBox, ShowAndWait);
    boxText = nullptr;
  }
  if (!boxShown) std::fprintf(stderr, "Kelvane: %s\n", utf8.c_str());
}

void ShowErrorBoxesInOwnProcess() { ownProcess = true; }

void RunErrorBoxProcess(const char* utf8Text) {
  const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelvane", utf8Text, nullptr) == 0;
  _exit(shown ? 0 : 1);  // nothing of the game's to end
}

}  // namespace platform
