/*
 * Supplies the handlers behind the menu pages and files them in PageActions, indexed by page.
 * InstallPageActions has to run before a page is used; a null slot marks an event the page has no
 * handler for. Start handlers copy settings into working state such as ShownLevel and EditedName,
 * and the page's buttons then act on those copies. The track bar is shared by two pages, so its
 * handler goes by CurrentPage.
 */
#include "shell/pageactions.h"

#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/seams.h"
#include "game/soundslots.h"
#include "game/state.h"
#include "platform/convert.h"
#include "platform/strings.h"
#include "shell/calls.h"
#include "shell/infotexts.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menuactions.h"
#include "shell/menucontrols.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/options.h"

namespace shell {

namespace {

constexpr std::uint8_t kTopLevel = 5;

// The sum is formed in int, so a step down from 0 gives -1 and is refused instead of wrapping to
// 255. A step up from 5 gives 6 and is refused as well; show is then not called.
void StepLevel(int delta, void (*show)()) {
  const int level = game::ShownLevel + delta;
  if (level < 0 || level > kTopLevel) return;
  game::ShownLevel = static_cast<std::uint8_t>(level);
  show();
}

void MainPageStart(std::uint8_t) {
  EditedName = datafiles::PlayerName;
  MenuForm().Label1.SetCaption(EditedName);
  game::ShownLevel = game::Level;
  // BuildMenuPage clears this flag before it reads the page's lines, so the start handler has to
  // set it on each visit.
  NameEntryPage = true;
  game::ShowLevelCaption();
}

void MainPageButton(std::uint8_t action) {
  switch (action) {
    case 1:
      // Until this button the steps have changed ShownLevel alone; Level takes the choice over
      // before the new game is made.
      game::Level = game::ShownLevel;
      game::NewGame(std::string());
      game::GameState = game::GamePlaying;
      ToggleMenu(false);
      break;
    case 2:
      StepLevel(-1, game::ShowLevelCaption);
      break;
    case 3:
      StepLevel(+1, game::ShowLevelCaption);
      break;
    case 4:
      game::GameState = game::GamePlaying;
      break;
    default:
      break;
  }
}

void HelpPageStart(std::uint8_t) {
  // A missing manual leaves the rich edit as it is; the information text shows anyway.
  if (const std::string manual = ManualFileName(); !manual.empty()) LoadManual(manual);
  FillInfoPage();
}

void HelpPageButton(std::uint8_t action) {
  if (action == 2) Calls.PrintManual();
}

void HiScorePageStart(std::uint8_t) {
  // Browsing the tables leaves Level untouched, so the next visit starts from the level in force
  // again.
  game::ShownLevel = game::Level;
  game::ShowHiScores();
  FillInfoPage();
}

void HiScorePageButton(std::uint8_t action) {
  if (action == 3) StepLevel(-1, game::ShowHiScores);
  if (action == 4) StepLevel(+1, game::ShowHiScores);
}

void PrintPageStart(std::uint8_t) {
  auto& f = MenuForm();
  f.Trackbar1.SetValue(PrintScale);  // fires the track bar's change when it moves
  // Set here too, because a bar that already stands at PrintScale fires no change.
  f.Label1.SetCaption(PrintSizeCaption(f.Trackbar1.Value()));
  for (auto* box : {&f.CheckRadioBox1, &f.CheckRadioBox2, &f.CheckRadioBox3}) box->SetChecked(true);
}

void PrintPageButton(std::uint8_t action) {
  if (action != 1) return;
  auto& f = MenuForm();
  Calls.PrintBoard(f.CheckRadioBox1.Checked(), f.CheckRadioBox2.Checked(), f.CheckRadioBox3.Checked(),
                   platform::RangeChecked<std::uint8_t>(f.Trackbar1.Value()));
}

void FanfarePageStart(std::uint8_t) { game::PlayIfSoundOn(game::SoundHiScore); }

void NamePageStart(std::uint8_t) {
  // The stored name stays empty until a button of this page runs NamePageButton.
  datafiles::PlayerName.clear();
  EditedName.clear();
  NameEntryPage = true;
  NameEditing = true;
}

// The action number is ignored: whichever button is pressed takes the name. One made of blanks
// alone trims to nothing and becomes the default.
void NamePageButton(std::uint8_t) {
  const std::string name = platform::Trim(EditedName);
  datafiles::PlayerName = name.empty() ? DefaultPlayerName : name;
  game::GameState = game::GamePlaying;
}

void QuitPageButton(std::uint8_t action) {
  if (action == 1) Calls.QuitGame();
}

// The print size has no apply: the bar sets it at once.
void TrackbarChanged(toolkit::TSkinControl& sender) {
  // The cast is unchecked, so this handler may be registered for a track bar only.
  const int position = static_cast<toolkit::TSkinTrackBar&>(sender).Value();
  if (CurrentPage == PageOptions) {
    OptionsVolumeMoved(position);
  } else if (CurrentPage == PagePrint) {
    PrintScale = position;
    MenuForm().Label1.SetCaption(PrintSizeCaption(position));
  }
}

}  // namespace

std::string PrintSizeCaption(int percent) { return datafiles::LangTexts[6] + platform::IntToStr(percent) + "%"; }

void InstallPageActions() {
  PageActions[PageMain] = {MainPageStart, MainPageButton, nullptr};
  PageActions[PageOptions] = {OptionsPageStart, OptionsPageButton, OptionsListBoxClick};
  PageActions[PageHelp] = {HelpPageStart, HelpPageButton, nullptr};
  PageActions[PageHiScores] = {HiScorePageStart, HiScorePageButton, nullptr};
  PageActions[PagePrint] = {PrintPageStart, PrintPageButton, nullptr};
  PageActions[PageFanfare] = {FanfarePageStart, nullptr, nullptr};
  PageActions[PageEnterName] = {NamePageStart, NamePageButton, nullptr};
  PageActions[PageQuit] = {nullptr, QuitPageButton, nullptr};
  Trackbar1Change = TrackbarChanged;
}

}  // namespace shell
