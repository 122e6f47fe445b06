#pragma once
// A copy of the built game and its data folder for one end-to-end run, and the
// saved game a player resumes there, so a start goes straight into play.
#include <filesystem>
#include <string>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "tests/support/test_seams.h"

namespace e2etest {

// Copies `program` and `datas` into `folder` and makes its DATAS the current folder.
inline void CopyGameFolder(const std::filesystem::path& folder, const std::filesystem::path& program,
                           const std::filesystem::path& datas) {
  namespace fs = std::filesystem;
  fs::copy(program, folder / "kelvane");
  fs::copy(datas, folder / "DATAS", fs::copy_options::recursive);
  fs::current_path(folder / "DATAS");
}

// The same as a first start finds it: none of the files the game writes.
inline void CopyFreshGameFolder(const std::filesystem::path& folder, const std::filesystem::path& program,
                                const std::filesystem::path& datas) {
  CopyGameFolder(folder, program, datas);
  for (const char* written : {"FIRSTINT.CFG", "GAME.CFG", "HISCORE.TXT", "SAVED/Temp.G8"}) {
    std::filesystem::remove(written);
  }
  datafiles::FileKey = datafiles::DefaultFileKey;
}

// Reads the current data folder's settings files back through the game's own
// readers, as its next start does, into datafiles' globals.
inline void ReadStoredSettings() {
  datafiles::ResetGlobals();
  datafiles::SoundAvailable = true;
  datafiles::LoadFirstIntCfg();
  bool picker = false;
  datafiles::LoadGameConfig(picker);
}

// In the current data folder: settings in a window, English, and a new puzzle
// saved as the game in play of `player`.
inline void SaveGameInPlay(const std::string& player) {
  datafiles::FileKey = datafiles::DefaultFileKey;
  datafiles::Language = 0;
  datafiles::FullScreen = false;
  datafiles::SaveFirstIntCfg();
  game::ResetBoardState();
  // The test writes the game with the game core alone: nothing to draw or play.
  testing_support::WireQuietly(game::GameSeams);
  game::InitBoard();
  game::NewGame("");
  datafiles::PlayerName = player;
  game::SaveGame("Temp");
}

}  // namespace e2etest
