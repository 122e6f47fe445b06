#include "game/hiscores.h"

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace game {

namespace {

const char* const HiScoreFile = "HISCORE.TXT";
constexpr std::uint32_t kMaxFiledSecs = 359999;  // 99:59:59, the most the clock shows
// The time of an empty place: above every time that can be filed.
constexpr std::int64_t kEmptyPlaceSecs = 995960;

// The time of an entry in seconds: an entry of fewer than 8 characters is an
// empty place; characters 3 and 6 are not examined.
std::int64_t EntrySecs(const std::string& entry) {
  if (entry.size() < 8) return kEmptyPlaceSecs;
  std::int64_t h = platform::StrToInt(entry.substr(0, 2));
  std::int64_t m = platform::StrToInt(entry.substr(3, 2));
  std::int64_t s = platform::StrToInt(entry.substr(6, 2));
  return 3600 * h + 60 * m + s;
}

// Every place must be there and read as a time of 0 or more, or the display
// and the insertion would fail on it later, in the middle of play.
void CheckHiScores(const platform::TStringList& list) {
  for (int i = 0; i < HiScoreLines; ++i) {
    if (EntrySecs(list[i]) < 0) throw platform::ERangeError();
  }
}

std::string TwoDigits(std::uint32_t v) { return (v < 10 ? "0" : "") + platform::IntToStr(v); }

}  // namespace

platform::TStringList EmptyHiScores() {
  platform::TStringList list;
  for (int i = 0; i < HiScoreLines; ++i) list.Add("-");
  return list;
}

THiScoresVars HiScoresVars;

void LoadHiScores() {
  if (!platform::FileExists(HiScoreFile)) {
    HiScores = EmptyHiScores();
    return;
  }
  platform::TStringList list;
  datafiles::WatchedLoad(HiScoreFile, [&] {
    datafiles::LoadCodedStrings(HiScoreFile, datafiles::CodeDecode, datafiles::FileKey, list);
    CheckHiScores(list);
  });
  HiScores = std::move(list);
}

void SaveHiScores() {
  datafiles::SetAsideBadFile(HiScoreFile);
  datafiles::SaveCodedStrings(HiScoreFile, datafiles::CodeEncode, datafiles::FileKey, HiScores);
}

std::string HiScoreTimeText(std::uint32_t secs) {
  return TwoDigits(secs / 3600) + ":" + TwoDigits((secs % 3600) / 60) + ":" + TwoDigits(secs % 60);
}

bool InsertHiScore() {
  std::uint32_t secs = PlayTimeMs / 1000;
  if (secs > kMaxFiledSecs) secs = kMaxFiledSecs;
  const int base = HiScorePlaces * Level;
  // Read all ten places before changing any, so a bad one changes nothing.
  int place = -1;
  for (int i = 0; i < HiScorePlaces; ++i) {
    std::int64_t t = EntrySecs(HiScores[base + i]);
    if (place < 0 && t > secs) place = i;  // an equal time stays above the new one
  }
  if (place < 0) return false;
  for (int i = HiScorePlaces - 1; i > place; --i) HiScores[base + i] = HiScores[base + i - 1];
  HiScores[base + place] = HiScoreTimeText(secs) + " - " + datafiles::PlayerName;
  return place == 0;
}

std::string HiScoreTable(int level) {
  std::string text = datafiles::LangTexts[10] + platform::IntToStr(level + 1) + "\r\n\r\n";
  const int base = HiScorePlaces * level;
  for (int place = 1; place <= 9; ++place) {
    text += "  " + platform::IntToStr(place) + ":   " + HiScores[base + place - 1] + "\r\n";
  }
  text += "10:   " + HiScores[base + 9];
  return text;
}

std::string LevelCaption(int level) { return datafiles::LangTexts[0] + platform::IntToStr(level + 1); }

void ShowHiScores() {
  std::string text = HiScoreTable(ShownLevel);
  GameSeams.SetLabelCaption(3, text);
}

void ShowLevelCaption() {
  std::string text = LevelCaption(ShownLevel);
  GameSeams.SetLabelCaption(5, text);
  GameSeams.SetLabelCaption(6, "");
}

void ResetHiScoresState() { HiScoresVars = {}; }

}  // namespace game
