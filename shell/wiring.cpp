/*
 * Assigns the routines that the game core, the drawing and the shell reach through function
 * entries instead of calling them directly. Where the signatures match, an entry holds the routine
 * itself; elsewhere a small lambda adapts the arguments or supplies an object. Those lambdas look
 * up the menu form, the frame timer and the music channel when they are called, not when they are
 * wired. An entry leads to these routines only once its wiring step has run, so the wiring belongs
 * before the first use.
 */
#include "shell/wiring.h"

#include "datafiles/config.h"
#include "game/seams.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/present.h"
#include "shell/calls.h"
#include "shell/cursors.h"
#include "shell/frameloop.h"
#include "shell/hitimer.h"
#include "shell/infotexts.h"
#include "shell/mainform.h"
#include "shell/menucontrols.h"
#include "shell/menuframe.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/pageactions.h"
#include "shell/printdialog.h"
#include "shell/screenmode.h"
#include "sound/eventsounds.h"
#include "sound/music.h"

namespace shell {

namespace {

// The game core's calls up into drawing and sound (the menu labels are the
// menu's), and the
// frame-rate text's call up to the frame timer.
void WireGameCore() {
  auto& g = game::GameSeams;
  g.CreateSkinBitmaps = graphics::CreateSkinBitmaps;
  g.DrawCells = graphics::DrawCells;
  g.DrawLevel = graphics::DrawLevel;
  g.PlaySample = sound::PlaySample;
  // The timer is looked up at each call, so it may be made after the wiring; while there is none
  // the delta is 0.
  graphics::FrameDelta = [] { return HiTimer ? HiTimer->GetDelta() : 0.0; };
}

void WireDrawing() {
  Calls.DrawClock = graphics::DrawClock;
  Calls.DrawPicker = graphics::DrawPicker;
  Calls.DrawCellCandidates = graphics::DrawCellCandidates;
  Calls.DrawSolvedFade = graphics::DrawSolvedFade;
  Calls.DrawFPS = graphics::DrawFPS;
  Calls.ClearPickerArea = graphics::ClearPickerArea;
  Calls.DrawSceneButtons = graphics::DrawSceneButtons;
  // The position is read from the layout at each call, so the area tested for the pointer follows
  // a changed layout. All buttons share one width and height.
  Calls.SceneButton = [](int i) {
    const auto& h = graphics::HudLayout;
    return TButtonRect{h.ButtonPos[i].X, h.ButtonPos[i].Y, h.ButtonW, h.ButtonH};
  };
  Calls.DrawStylePreview = [](const std::string& back, const std::string& digits) {
    graphics::DrawStylePreview(back, digits, MenuForm().Image1.Canvas());
  };
  Calls.SetupScene = graphics::SetupScene;
  Calls.LoadBackSet = graphics::LoadBackSet;
  Calls.LoadNumberSet = graphics::LoadNumberSet;
  Calls.LoadSolvedPicture = graphics::LoadSolvedPicture;
  Calls.RedrawScene = graphics::RedrawScene;
  Calls.FreeSkinBitmaps = graphics::FreeSkinBitmaps;
}

// The menu and the message box are drawn over a kept copy of the scene, never
// into the scene itself; only the rectangles that changed are shown.
bool PresentScene() {
  const TMenuFrame frame = ComposeMenuFrame(graphics::Scene.Bitmap, graphics::TakeSceneChanges(),
                                            static_cast<std::uint32_t>(platform::TickCount64()));
  return platform::PresentBitmap(*frame.Bitmap, frame.Changed);
}

void WireWindow() {
  Calls.PresentScene = PresentScene;
  // Width and height 0 pass through the casts unchanged and select the scene's size, as
  // SwitchScreenMode relies on.
  Calls.SetScreenMode = [](int w, int h, bool toggle) {
    SetScreenMode(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), toggle);
  };
}

void WirePages() {
  Calls.PlayMusic = [](const std::string& name) { sound::PlayMusic(name); };
  // The channel is read at call time: PlayMusic stores a new one for each tune, and closing the
  // stream sets it to -1.
  Calls.SetMusicVolume = [](std::uint8_t volume) { sound::SetChannelVolume(sound::MusicChannel, volume); };
  Calls.StopMusic = [] { sound::StopStream(sound::MusicStream); };
  Calls.LoadSoundSet = sound::LoadSoundSet;
  Calls.SetCursors = SetCursors;
  Calls.LoadLanguageTexts = [] { datafiles::LoadLanguageTexts(false); };
  Calls.PrintManual = PrintManualWithDialog;
  Calls.PrintBoard = PrintBoardWithDialog;
  Calls.QuitGame = QuitGame;
}

}  // namespace

void WireMenu() {
  game::GameSeams.SetLabelCaption = [](int n, const std::string& caption) {
    // A number that has no label is ignored.
    if (auto* label = MenuForm().LabelNumber(n)) label->SetCaption(caption);
  };
  Calls.ToggleMenu = ToggleMenu;
  // A plain cast would turn page 256 into page 0, hence the range check on the way to eight bits.
  Calls.BuildMenuPage = [](int page) { BuildShownPage(platform::RangeChecked<std::uint8_t>(page)); };
  Calls.Button1Click = [] { Button1Click(MenuForm().Button1); };
  Calls.Button1Tag = [] { return MenuForm().Button1.Tag; };
  Calls.GetLabel1Caption = [] { return MenuForm().Label1.Caption(); };
  Calls.SetLabel1Caption = [](const std::string& caption) { MenuForm().Label1.SetCaption(caption); };
  Calls.ApplySkinFonts = ApplySkinFonts;
  Calls.FillFileLists = FillFileLists;
}

void InstallSubsystems() {
  WireGameCore();
  WireDrawing();
  WireWindow();
  WireMenu();
  WirePages();
  // The menu controls' own event handlers and the pages' actions.
  InstallMenuHandlers();
  // Needed again after ResetProgramState, which clears the page actions and the controls'
  // handlers.
  InstallPageActions();
}

}  // namespace shell
