// The whole game started inside the test or benchmark process, on a copy of
// the built data folder: the program's own start, as far as its first frame
// on the screen. Header-only, so the benchmarks, which link no test library,
// can use it too; the includer defines KELVANE_DATAS_DIR.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/font.h"
#include "platform/present.h"
#include "platform/window.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/mainform.h"
#include "shell/programstate.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/wiring.h"

namespace testing_support {

// Takes away what a run of the game writes (settings, high scores, saved
// games), so the next start in `programFolder` is a first start.
inline void ClearPlayerFiles(const std::filesystem::path& programFolder) {
  const std::filesystem::path datas = programFolder / "DATAS";
  for (const char* name : {"FIRSTINT.CFG", "GAME.CFG", "HISCORE.TXT"}) std::filesystem::remove(datas / name);
  std::filesystem::remove_all(datas / "SAVED");
  std::filesystem::create_directories(datas / "SAVED");
}

// Copies the built DATAS into `programFolder` as a first start finds it.
inline void CopyBuiltData(const std::filesystem::path& programFolder) {
  std::filesystem::create_directories(programFolder / "DATAS");
  std::filesystem::copy(KELVANE_DATAS_DIR, programFolder / "DATAS", std::filesystem::copy_options::recursive);
  ClearPlayerFiles(programFolder);
}

// A program folder of its own in /tmp for this process, `prefix` and the
// process id naming it, holding a first start's copy of the built DATAS.
inline std::filesystem::path ProgramFolderInTemp(const std::string& prefix) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  CopyBuiltData(folder);
  return folder;
}

// The program's start up to its first frame presented; false when its
// start-up checks stop it.
inline bool StartToFirstFrame(const std::filesystem::path& programFolder) {
  int exitCode = 0;
  if (!shell::RunStartupChecksIn(programFolder, exitCode)) return false;
  // In the program's own order: fontconfig is set up beside the loading picture.
  platform::StartFontSetup();
  shell::ShowLoadingPicture();
  shell::InstallSubsystems();
  shell::OpenMainWindow();
  shell::FormCreate();
  shell::FreeLoadingPicture();
  platform::ShowMainWindow();
  shell::IdleLoop();
  shell::Calls.PresentScene();
  return true;
}

// Closes the window and forgets the program's state, after the game's own
// shutdown (`QuitGame`) when it started.
inline void StopGame(bool started = true) {
  if (started) shell::QuitGame();
  platform::ReleasePresenter();
  platform::StopVideo();
  shell::ResetProgramState();
}

}  // namespace testing_support
