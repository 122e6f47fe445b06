#include "shell/programstate.h"

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/hittest.h"
#include "game/puzzles.h"
#include "game/state.h"
#include "graphics/printpage.h"
#include "graphics/start.h"
#include "platform/present.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/boardclicks.h"
#include "shell/eventloop.h"
#include "shell/frameloop.h"
#include "shell/infotexts.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menuactions.h"
#include "shell/menucontrols.h"
#include "shell/menuframe.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "sound/soundstart.h"
#include "toolkit/skin_style.h"

namespace shell {

void ResetProgramState() {
  // Top down: a layer's reset may still use what lies below it (the menu's
  // controls use the skin fonts, the music stream the sound library).
  ResetMainFormState();
  ResetEventLoopState();
  ResetFrameLoopState();
  ResetKeyboardState();
  ResetBoardClickState();
  ResetPageActions();
  // The menu's pieces, not ResetMenu: that also wires the controls' handlers.
  ResetMenuControls();
  ResetMenuState();
  ResetPanelMenuState();
  ResetMenuFrame();
  ResetManualCache();

  sound::ResetSoundState();
  graphics::ResetGraphicsState();
  graphics::ResetPrintPageState();

  game::ResetBoardState();
  game::ResetGameState();
  game::ResetPuzzlesState();
  game::ResetHitTestState();
  game::ResetHiScoresState();

  datafiles::ResetGlobals();
  datafiles::ResetBadFilesState();
  datafiles::FileKey = datafiles::DefaultFileKey;

  platform::ResetWindowState();
  toolkit::ResetSkinStyle();
  platform::ResetPrinterState();
  platform::ResetPresentCounts();
  platform::RandSeed = 0;
}

}  // namespace shell
