#include "shell/startup.h"

#include <exception>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/filelist.h"
#include "datafiles/globals.h"
#include "datafiles/probes.h"
#include "platform/convert.h"
#include "platform/datalock.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/window.h"

namespace shell {

namespace {

// The start-up text that says another copy runs on this data folder.
constexpr int kAlreadyRunningLine = 2;

void ProbeMachine() {
  datafiles::OSVersion = platform::RangeChecked<std::int8_t>(datafiles::GetOSVersion());
  datafiles::ColorDepth = datafiles::GetColorDepth();
}

void SetDefaults() {
  datafiles::Language = 0;
  datafiles::FullScreen = true;
  datafiles::WindowFrame = true;
}

void ReadStartupSettings() {
  if (platform::FileExists("FIRSTINT.CFG")) {
    // A damaged file must not keep the game from starting ever again: it is
    // reported, the start goes on as without it, and the shutdown keeps it
    // aside as FIRSTINT.CFG.bad when it writes the new one.
    try {
      datafiles::LoadFirstIntCfg();
      return;
    } catch (const std::exception& e) {
      platform::ShowErrorBox(e.what());
    }
  }
  datafiles::Language = platform::RangeChecked<std::uint8_t>(platform::StrToInt(datafiles::GetSystemLanguage()));
}

// Saves killed half-way leave their temporaries; with the folder locked no
// other copy can be writing them.
void RemoveStaleSaveTemporaries() {
  platform::RemoveWriteTemporaries("", [](const std::string& name) {
    return name == "FIRSTINT.CFG" || name == "GAME.CFG" || name == "HISCORE.TXT";
  });
  platform::RemoveWriteTemporaries("SAVED", [](const std::string& name) { return name.rfind("Temp.G", 0) == 0; });
}

}  // namespace

std::uint32_t TimeOfDaySeed(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  auto sinceEpoch = duration_cast<milliseconds>(now.time_since_epoch());
  return static_cast<std::uint32_t>(sinceEpoch.count() % duration_cast<milliseconds>(days(1)).count());
}

bool RunStartupChecksIn(const std::filesystem::path& programFolder, int& exitCode) {
  try {
    ProbeMachine();
    SetDefaults();
    platform::RandSeed = TimeOfDaySeed(std::chrono::system_clock::now());
    datafiles::FileKey = datafiles::DefaultFileKey;
    platform::SetCurrentFolder(programFolder / "DATAS");
    ReadStartupSettings();
    datafiles::LoadLanguageTexts(true);
    // A second copy on the same data folder would overwrite the first one's
    // files at its end: it says so and ends before it writes anything.
    if (!platform::LockDataFolder(".")) {
      platform::ShowErrorBox(datafiles::LangTexts[kAlreadyRunningLine]);
      exitCode = 1;
      return false;
    }
    if (!datafiles::CheckFileList()) {
      platform::ShowErrorBox(datafiles::LangTexts[0] + "\r\n" + datafiles::LangTexts[1]);
      exitCode = 0;
      return false;
    }
    RemoveStaleSaveTemporaries();
  } catch (const std::exception& e) {
    platform::ShowErrorBox(e.what());
    exitCode = 1;
    return false;
  }
  return true;
}

bool RunStartupChecks(int& exitCode) { return RunStartupChecksIn(platform::ProgramFolder(), exitCode); }

}  // namespace shell
