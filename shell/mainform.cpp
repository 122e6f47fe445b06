#include "shell/mainform.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "datafiles/probes.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "game/state.h"
#include "graphics/drawing.h"
#include "graphics/skins.h"
#include "platform/files.h"
#include "platform/present.h"
#include "platform/scenesize.h"
#include "platform/strings.h"
#include "platform/window.h"
#include "shell/calls.h"
#include "shell/cursors.h"
#include "shell/eventloop.h"
#include "shell/frameloop.h"
#include "shell/keyboard.h"
#include "shell/menustate.h"
#include "shell/screenmode.h"
#include "sound/eventsounds.h"
#include "sound/music.h"
#include "sound/soundstart.h"

namespace shell {

TMainFormVars MainFormVars;

namespace {

// What the creation's loading steps got through, by name: the shutdown saves
// only these, so settings, a list or a game that never loaded cannot be
// overwritten by defaults.
struct TLoaded {
  bool GameConfig = false;
  bool HiScores = false;
  bool Game = false;
};
TLoaded loaded;

int stepsDone = 0;
bool quitting = false;
bool sessionSaved = false;

// Resumes the saved game, or starts the puzzle "Default". A saved game that
// does not load is reported and the start goes on as if there were none; the
// game's saver moves the broken file aside before it writes the new one.
void ResumeOrStartGame() {
  const std::string saved = game::SavedGameFileName("Temp", game::MaxIndex);
  if (!platform::FileExists(saved) || !ShowingErrors([] { game::LoadGame("Temp"); })) game::NewGame("Default");
  loaded.Game = true;
}

// A settings or high-score file that does not load is reported and the start
// goes on with what was in force before, as for the saved game; its save at
// shutdown keeps the damaged file aside as <name>.bad.
void LoadGameConfigStep() {
  ShowingErrors([] { datafiles::LoadGameConfig(game::Board.PickerInput); });
  loaded.GameConfig = true;
}

void LoadHiScoresStep() {
  ShowingErrors(game::LoadHiScores);
  loaded.HiScores = true;
}

// The sets the player chose, kept for GAME.CFG while a start that could not
// load them runs on the built-in ones.
struct KeptSetChoice {
  bool Kept = false;
  std::string BackName, FontName;
};
KeptSetChoice keptSets;

// A chosen set that does not load must not lock the player out of the game:
// the error is shown, the built-in sets serve this session, and the rest of
// the creation runs. Only a failure of the built-in sets themselves stops it.
void LoadSkinSets() {
  const std::string back = datafiles::BackName, font = datafiles::FontName;
  if (!ShowingErrors([&] {
        Calls.LoadBackSet(back);
        Calls.LoadNumberSet(font);
      })) {
    Calls.LoadBackSet(graphics::DefaultBackSet);
    Calls.LoadNumberSet(graphics::DefaultNumberSet);
    keptSets = {true, back, font};
  }
  Calls.LoadSolvedPicture();
}

void SaveGameConfigKeepingSets() {
  if (!keptSets.Kept) {
    datafiles::SaveGameConfig(game::Board.PickerInput);
    return;
  }
  const std::string back = datafiles::BackName, font = datafiles::FontName;
  datafiles::BackName = keptSets.BackName;
  datafiles::FontName = keptSets.FontName;
  struct Restore {
    std::string back, font;
    ~Restore() {
      datafiles::BackName = back;
      datafiles::FontName = font;
    }
  } restore{back, font};
  datafiles::SaveGameConfig(game::Board.PickerInput);
}

void ShowSolvedAtOnce() {
  if (!game::PuzzleSolved) return;
  game::SolvedAnim = true;
  game::SolvedTimer = 2000;
  Calls.DrawSolvedFade();
}

std::vector<std::function<void()>> CreationSteps() {
  using namespace datafiles;
  return {
      [] { sound::InitSound(); },
      [] {
        HiTimer = std::make_unique<THiTimer>();
        HiTimer->Reset();
      },
      [] { Calls.ApplySkinFonts(); },
      [] { CurrentPage = MainPage; },
      [] { RegisterCustomCursors(); },
      [] { CursorMode = CustomCursorMode(OSVersion, ColorDepth); },
      [] { WindowFrame = true; },  // the window is designed with a dialog frame
      [] {
        FullScreenPossible = DisplayModeAvailable(platform::SceneWidth, platform::SceneHeight);
        if (!FullScreenPossible) FullScreen = false;
      },
      [] { LoadGameConfigStep(); },
      [] { SetCursors(CursorMode); },
      [] { game::PlayTimeMs = 0; },
      [] {
        if (!FullScreen) return;
        SetScreenMode(0, 0, false);
      },
      [] { InstallIdleHandler(); },
      [] { Calls.SetupScene(); },
      [] { game::InitBoard(); },
      [] { game::ClearBoard(); },
      [] { LoadSkinSets(); },
      [] { sound::LoadSoundSet(); },
      [] { LoadLanguageTexts(false); },
      [] {
        if (MusicVolume > 0) sound::PlayMusic(MusicName);
        sound::MusicPlaying = MusicVolume > 0;
      },
      [] { Calls.FillFileLists(); },
      [] {
        PrintScale = 100;
        game::GameState = game::GamePlaying;
        PlayerName.clear();
      },
      [] { LoadHiScoresStep(); },
      [] { ResumeOrStartGame(); },
      [] { EditedName = PlayerName; },
      [] { Calls.RedrawScene(); },
      [] { ShowSolvedAtOnce(); },
      [] {
        if (PlayerName.empty()) Calls.ToggleMenu(true);
      },
  };
}

}  // namespace

void FormCreate() {
  const auto steps = CreationSteps();
  // A failed step is shown and the rest skipped; the program goes on to the
  // message loop with what the steps before it set up.
  ShowingErrors([&] {
    for (const auto& step : steps) {
      step();
      ++stepsDone;
    }
  });
}

void SaveSession() {
  if (sessionSaved) return;
  sessionSaved = true;
  // Each save's failure is shown and the next one still runs. Only what was
  // loaded is saved: settings, a list or a game that never loaded must not
  // overwrite the player's file.
  ShowingErrors(datafiles::SaveFirstIntCfg);
  if (loaded.GameConfig) ShowingErrors(SaveGameConfigKeepingSets);
  if (loaded.HiScores) ShowingErrors(game::SaveHiScores);
  if (loaded.Game) ShowingErrors([] { game::SaveGame("Temp"); });
}

void QuitGame() {
  if (quitting) return;
  quitting = true;
  RemoveIdleHandler();
  SaveSession();
  // However full screen was entered (at start, Alt+Enter, the options).
  if (datafiles::FullScreen) ShowingErrors([] { SetScreenMode(0, 0, true); });
  ShowingErrors([] {
    platform::ReleasePresenter();
    platform::DestroyMainWindow();
  });
  ShowingErrors([] { sound::FreeSounds(); });
  ShowingErrors([] { sound::CloseStream(sound::MusicStream); });
  ShowingErrors([] { sound::CloseSound(); });
  ShowingErrors([] { sound::FreeMusicData(); });
  ShowingErrors([] {
    datafiles::LangTexts.Clear();
    Calls.FreeSkinBitmaps();
    graphics::FreeGraphics();
    HiTimer.reset();
  });
  Terminate();
}

void FormCloseQuery() {
  EditedName = platform::Trim(EditedName);
  if (!EditedName.empty()) datafiles::PlayerName = EditedName;
  QuitGame();
}

int CreationStepsDone() { return stepsDone; }

void ForgetKeptSetChoice() { keptSets = {}; }

void ResetMainFormState() {
  MainFormVars = {};
  stepsDone = 0;
  quitting = false;
  sessionSaved = false;
  keptSets = {};
  loaded = {};
}

}  // namespace shell
