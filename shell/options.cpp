/*
 * Fills the options page from the settings, previews choices while the page is open, and stores
 * them or puts the music back on a button's action. OptionsPageStart sets the controls; list
 * clicks and the track bar then draw or play a choice without storing it. ApplyOptions reads the
 * controls back into the settings and reloads what changed, while RevertMusic returns to the
 * stored tune and volume. The controls alone hold the pending choices, so they must keep them
 * until ApplyOptions has finished.
 */
#include "shell/options.h"

#include <cctype>
#include <optional>

#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "graphics/hud.h"
#include "platform/convert.h"
#include "platform/strings.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/mainform.h"
#include "shell/menucontrols.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/pageactions.h"
#include "shell/panelmenu.h"
#include "shell/screenmode.h"
#include "sound/music.h"

namespace shell {

using platform::SameText;

namespace {

constexpr std::uint32_t kFadeDoneMs = 2000;

// A list without a selected item gives no name: no setting is taken from it.
std::optional<std::string> Selected(const toolkit::TSkinListBox& list) {
  if (list.ItemIndex() < 0) return std::nullopt;
  return list.SelectedItem();
}

// The last item that names `name`, ignoring case; the selection stays when none does.
void SelectNamed(toolkit::TSkinListBox& list, const std::string& name) {
  const auto& items = list.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (SameText(items[i], name)) list.SetItemIndex(static_cast<int>(i));
  }
}

void ShowSetting(toolkit::TSkinCheckRadioBox& box, bool possible, bool value) {
  if (possible) {
    box.SetChecked(value);
  } else {
    // ApplyOptions later reads the box as off, so without sound SoundOn is stored as false.
    box.SetChecked(false);
    box.Enabled = false;
  }
}

void ApplyCursor() {
  const std::uint8_t old = datafiles::CursorMode;
  const std::uint8_t cursor = MenuForm().CheckRadioBox3.Checked()
                                  ? datafiles::CustomCursorMode(datafiles::OSVersion, datafiles::ColorDepth)
                                  : 0;
  datafiles::CursorMode = cursor;
  // Only a change between zero and nonzero calls SetCursors: 0 to 1 does, 1 to 2 just stores the
  // mode.
  if ((old == 0) != (cursor == 0)) Calls.SetCursors(cursor);
}

bool ApplyLanguage() {
  const std::uint8_t old = datafiles::Language;
  if (MenuForm().CheckRadioBox4.Checked()) datafiles::Language = 0;
  if (MenuForm().CheckRadioBox5.Checked()) datafiles::Language = 1;
  if (datafiles::Language == old) return false;
  Calls.LoadLanguageTexts();
  Calls.LoadSolvedPicture();
  return true;
}

// The main page is built under its own number, so its own start action runs:
// the options page's would put the settings in force back over the choices
// that the steps after the switch still read from the page. The page number
// comes back even when the build fails.
void BuildMainPageForTheNewMode() {
  struct Resume {
    int page = CurrentPage;
    ~Resume() { CurrentPage = page; }
  } resume;
  // Coming from the options page, Resume holds 10 while CurrentPage is 1 during the build.
  CurrentPage = PageMain;
  BuildMenuPage(PageMain);
}

void ReloadSkins(const std::optional<std::string>& back, const std::optional<std::string>& digits, bool backChanged) {
  // Without a selected item the name in force is loaded again.
  Calls.LoadBackSet(back.value_or(datafiles::BackName));
  if (backChanged) Calls.LoadSoundSet();
  Calls.LoadNumberSet(digits.value_or(datafiles::FontName));
  graphics::SceneButtonHover = 0;
  // Marked before RedrawScene, so that it finds all three buttons due for drawing.
  for (int i = 1; i <= 3; ++i) graphics::SceneButtonDirty[static_cast<std::size_t>(i)] = true;
  Calls.RedrawScene();
  if (game::PuzzleSolved) {
    game::SolvedAnim = true;
    game::SolvedTimer = kFadeDoneMs;
    Calls.DrawSolvedFade();
  }
}

void ApplyMusic() {
  auto& f = MenuForm();
  if (f.Trackbar1.Value() != datafiles::MusicVolume) {
    datafiles::MusicVolume = platform::RangeChecked<std::uint8_t>(f.Trackbar1.Value());
  }
  // The tune chosen last already plays: its list click started it.
  if (const auto tune = Selected(f.ListBox3)) datafiles::MusicName = *tune;
  if (datafiles::MusicVolume != 0 && datafiles::SoundAvailable) {
    // No volume is sent here, since OptionsVolumeMoved sends it as the bar moves.
    sound::MusicPlaying = true;
  } else {
    sound::MusicPlaying = false;
    Calls.SetMusicVolume(datafiles::MusicVolume);
    Calls.StopMusic();
  }
}

}  // namespace

std::string VolumeCaption(std::uint8_t volume) {
  const std::string& title = datafiles::LangTexts[8];
  if (volume == 0) return title + datafiles::LangTexts[9];
  // volume / 2.55 to the nearest whole number; no volume falls on a half.
  return title + platform::IntToStr((volume * 200 + 255) / 510) + "%";
}

void OptionsPageStart(std::uint8_t) {
  using namespace datafiles;
  auto& f = MenuForm();
  if (f.ListBox1.Visible) Calls.DrawStylePreview(BackName, FontName);
  ShowSetting(f.CheckRadioBox1, FullScreenPossible, FullScreen);
  ShowSetting(f.CheckRadioBox2, SoundAvailable, SoundOn);
  f.CheckRadioBox3.SetChecked(CursorMode != 0);
  if (Language == 0) f.CheckRadioBox4.SetChecked(true);
  if (Language == 1) f.CheckRadioBox5.SetChecked(true);
  f.CheckRadioBox6.SetChecked(game::Board.PickerInput);
  SelectNamed(f.ListBox1, FontName);
  SelectNamed(f.ListBox2, BackName);
  // Selected before the track bar is set, because the bar's change may start the selected tune.
  SelectNamed(f.ListBox3, MusicName);
  // Set here as well, because the track bar fires no change when it already stands at this volume.
  f.Label3.SetCaption(VolumeCaption(MusicVolume));
  f.Trackbar1.SetValue(MusicVolume);  // fires the track bar's change when it moves
}

void OptionsPageButton(std::uint8_t action) {
  if (action == 1) ApplyOptions();
  // The other choices are not stored before action 1, so only the music being heard has to be put
  // back.
  if (action == 3) RevertMusic();
}

void ApplyOptions() {
  auto& f = MenuForm();
  ApplyCursor();
  datafiles::SoundOn = f.CheckRadioBox2.Checked();
  game::Board.PickerInput = f.CheckRadioBox6.Checked();
  // Comes before the screen switch, so the main page built there finds the new texts loaded.
  const bool languageChanged = ApplyLanguage();
  if (f.CheckRadioBox1.Checked() != datafiles::FullScreen) SwitchScreenMode(BuildMainPageForTheNewMode);
  const auto digits = Selected(f.ListBox1);
  const auto back = Selected(f.ListBox2);
  // No selection counts as no change, and names that differ only in case count as the same.
  const bool digitsChanged = digits && !SameText(*digits, datafiles::FontName);
  const bool backChanged = back && !SameText(*back, datafiles::BackName);
  if (digitsChanged || backChanged) ForgetKeptSetChoice();
  if (languageChanged || digitsChanged || backChanged) ReloadSkins(back, digits, backChanged);
  ApplyMusic();
}

void RevertMusic() {
  auto& f = MenuForm();
  if (const auto tune = Selected(f.ListBox3)) {
    if (!SameText(*tune, datafiles::MusicName)) {
      Calls.PlayMusic(datafiles::MusicName);
    } else {
      // Here the two names differ at most in case; the list's spelling is kept.
      datafiles::MusicName = *tune;
    }
  }
  if (f.Trackbar1.Value() != datafiles::MusicVolume) Calls.SetMusicVolume(datafiles::MusicVolume);
  // A preview may have started music although the stored volume is 0: moving the bar from 0 to 80
  // starts the selected tune, which is stopped again here.
  if (datafiles::MusicVolume == 0) {
    sound::MusicPlaying = false;
    Calls.StopMusic();
  }
}

void OptionsListBoxClick(std::uint8_t tag) {
  auto& f = MenuForm();
  if (tag == 1 || tag == 2) {
    // A click in either list redraws the preview with both choices, each name cut to the length of
    // a name field.
    const std::string back = Selected(f.ListBox2).value_or(datafiles::BackName).substr(0, platform::NameFieldLength);
    const std::string digits = Selected(f.ListBox1).value_or(datafiles::FontName).substr(0, platform::NameFieldLength);
    Calls.DrawStylePreview(back, digits);
  } else if (tag == 3) {
    const auto tune = Selected(f.ListBox3);
    if (!tune) return;
    Calls.PlayMusic(*tune);
    // The preview sounds at the volume shown, not at the setting.
    Calls.SetMusicVolume(platform::RangeChecked<std::uint8_t>(f.Trackbar1.Value()));
  }
}

void OptionsVolumeMoved(int volume) {
  auto& f = MenuForm();
  const auto v = platform::RangeChecked<std::uint8_t>(volume);
  f.Label3.SetCaption(VolumeCaption(v));
  if (!sound::MusicPlaying) {
    if (const auto tune = Selected(f.ListBox3)) {
      // Set at the first move, so that the moves after it change only the volume and do not start
      // the tune over.
      sound::MusicPlaying = true;
      Calls.PlayMusic(*tune);
    }
  }
  Calls.SetMusicVolume(v);
}

}  // namespace shell
