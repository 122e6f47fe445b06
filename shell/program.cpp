#include "shell/program.h"

#include "platform/displayloss.h"
#include "platform/font.h"
#include "platform/present.h"
#include "platform/signals.h"
#include "platform/window.h"
#include "shell/eventloop.h"
#include "shell/mainform.h"
#include "shell/screenmode.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/wiring.h"

namespace shell {

int RunProgram() {
  platform::InstallSignalHandling();
  platform::OnDisplayLost = SaveSession;
  int exitCode = 0;
  if (!RunStartupChecks(exitCode)) {
    platform::StopVideo();
    return exitCode;
  }
  // The loading picture first: the subsystems' wiring sets up fonts, which
  // the picture does not need. Their set-up starts beside it, once the video
  // is up: a second thread during the video's start would make every getc of
  // Xlib's input-method set-up take a lock.
  platform::StartFontSetup();
  ShowLoadingPicture();
  InstallSubsystems();
  // A window that cannot be created ends the program after the error box;
  // errors inside the creation handler are its own to show.
  const bool opened = ShowingErrors(OpenMainWindow);
  if (opened) FormCreate();
  FreeLoadingPicture();
  if (opened) RunMessageLoop();
  platform::ReleasePresenter();
  platform::StopVideo();
  return opened ? 0 : 1;
}

}  // namespace shell
