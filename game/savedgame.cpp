/*
 * Writes the game in play to a coded list of text lines and reads it back. Reading goes in two
 * stages: ReadHeader and ReadCells check the lines into a separate TSavedGame, then Commit copies
 * that record over the shared board, clock, player and puzzle variables. SaveGame and the two
 * readers must agree line for line, because the lines carry no labels and are told apart only by
 * position. The duplicate flags and the solved state are worked out again after a load.
 */
#include "game/savedgame.h"

#include <cstdlib>
#include <limits>

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hints.h"
#include "game/puzzles.h"
#include "game/seams.h"
#include "game/soundslots.h"
#include "game/state.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace game {

namespace {

constexpr int kFirstSolutionLine = 19;  // after the header and ten "-" lines

// A saved game as read, before it becomes the game in play.
struct TSavedGame {
  bool HasLevel = false;  // a negative level line keeps the level in force
  std::uint8_t Level = 0;
  std::uint8_t MaxIndex = 0;
  std::uint32_t PlayTimeMs = 0;
  std::uint8_t HintCounter = 0;
  bool HelpOn = false;
  std::string PlayerName;
  std::uint16_t PuzzleNumber = 0;
  bool SpareOption = false;
  std::string PuzzleName;
  struct TSavedCell {
    std::int8_t Solution = 0;
    std::int8_t Value = 0;
    bool Given = false;
    std::array<bool, 10> Marks{};  // [1..side]
  } Cells[9][9];
};

std::int32_t ReadInt(const platform::TStringList& lines, int line) { return platform::StrToInt(lines[line]); }

// The clock is written as its full unsigned value, so it is read beyond the
// signed range of an ordinary number line.
std::uint32_t ReadPlayTime(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  // At most ten digits, so the 64-bit conversion below cannot overflow; 4294967295 is the largest
  // value accepted and 4294967296 raises the range error. Leading spaces are skipped.
  const bool decimal = start != std::string::npos && text.size() - start <= 10 &&
                       text.find_first_not_of("0123456789", start) == std::string::npos;
  // Signed text, or text longer than ten characters, takes the ordinary conversion, and a negative
  // result fails the range check.
  if (!decimal) return platform::RangeChecked<std::uint32_t>(platform::StrToInt(text));
  const std::uint64_t v = std::stoull(text.substr(start));
  if (v > std::numeric_limits<std::uint32_t>::max()) throw platform::ERangeError();
  return static_cast<std::uint32_t>(v);
}

// A solution or value line: within the board's digits, signed.
std::int8_t ReadDigit(const platform::TStringList& lines, int line, int side, bool zeroAllowed) {
  const auto v = platform::RangeChecked<std::int8_t>(ReadInt(lines, line));
  // On 4x4 the limits are -4 to 4. Zero is an empty cell in a value line, but a solution must have
  // a digit.
  if ((v == 0 && !zeroAllowed) || std::abs(v) > side) throw platform::ERangeError();
  return v;
}

void ReadHeader(const platform::TStringList& lines, int fileMaxIndex, TSavedGame& game) {
  const std::int32_t level = ReadInt(lines, 0);
  if (level >= 0) {
    game.HasLevel = true;
    game.Level = platform::RangeChecked<std::uint8_t>(level);
    if (game.Level > 5) throw platform::ERangeError();  // only six levels exist
  }
  game.MaxIndex = platform::RangeChecked<std::uint8_t>(ReadInt(lines, 1));
  // Only the two board sizes exist, and the file's name tells which one it holds.
  if ((game.MaxIndex != 3 && game.MaxIndex != 8) || game.MaxIndex != fileMaxIndex) throw platform::ERangeError();
  game.PlayTimeMs = ReadPlayTime(lines[2]);
  game.HintCounter = platform::RangeChecked<std::uint8_t>(ReadInt(lines, 3));
  game.HelpOn = platform::StrToBool(lines[4]);
  // A name that is too long is cut to the field's length, not refused.
  game.PlayerName = lines[5].substr(0, platform::NameFieldLength);
  game.PuzzleNumber = platform::RangeChecked<std::uint16_t>(ReadInt(lines, 6));
  game.SpareOption = platform::StrToBool(lines[7]);
  game.PuzzleName = lines[8].substr(0, platform::NameFieldLength);
}

void ReadCells(const platform::TStringList& lines, TSavedGame& game) {
  const int side = game.MaxIndex + 1;
  int line = kFirstSolutionLine;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) game.Cells[x][y].Solution = ReadDigit(lines, line++, side, false);
  }
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      auto& cell = game.Cells[x][y];
      cell.Value = ReadDigit(lines, line++, side, true);
      cell.Given = platform::StrToBool(lines[line++]);
      for (int k = 1; k <= side; ++k) cell.Marks[static_cast<std::size_t>(k)] = platform::StrToBool(lines[line++]);
    }
  }
}

// Expects a fully checked record, since it writes the shared state without further tests.
// ClearBoard comes first because it would wipe the loaded values and marks. The caller must run
// RecalcBoard afterwards, once Level and the digits are in place.
void Commit(const TSavedGame& game) {
  ClearBoard();
  if (game.HasLevel) Level = game.Level;
  MaxIndex = game.MaxIndex;
  PlayTimeMs = game.PlayTimeMs;
  HintCounter = game.HintCounter;
  HelpOn = game.HelpOn;
  datafiles::PlayerName = game.PlayerName;
  PuzzleNumber = game.PuzzleNumber;
  datafiles::SpareOption = game.SpareOption;
  PuzzleName = game.PuzzleName;
  for (int y = 0; y <= MaxIndex; ++y) {
    for (int x = 0; x <= MaxIndex; ++x) {
      const auto& saved = game.Cells[x][y];
      TCell& cell = CellAt(x, y);
      cell.Solution = saved.Solution;
      cell.Value = saved.Value;
      cell.Given = saved.Given ? 1 : 0;
      for (int k = 1; k <= MaxIndex + 1; ++k) {
        cell.Marks[static_cast<std::size_t>(k)] = saved.Marks[static_cast<std::size_t>(k)] ? 1 : 0;
      }
    }
  }
}

}  // namespace

std::string SavedGameFileName(const std::string& name, int maxIndex) {
  return "SAVED\\" + name + ".G" + platform::IntToStr(maxIndex);
}

void SaveGame(const std::string& name) {
  using platform::BoolToStr;
  using platform::IntToStr;
  platform::TStringList lines;
  lines.Add(IntToStr(Level));
  lines.Add(IntToStr(MaxIndex));
  lines.Add(IntToStr(PlayTimeMs));
  lines.Add(IntToStr(HintCounter));
  lines.Add(BoolToStr(HelpOn));
  lines.Add(datafiles::PlayerName);
  lines.Add(IntToStr(PuzzleNumber));
  lines.Add(BoolToStr(datafiles::SpareOption));
  lines.Add(PuzzleName);
  // These ten lines take positions 9 to 18 and put the first solution at kFirstSolutionLine; the
  // reader skips them without looking at their text.
  for (int i = 0; i < 10; ++i) lines.Add("-");
  for (int y = 0; y <= MaxIndex; ++y) {
    for (int x = 0; x <= MaxIndex; ++x) lines.Add(IntToStr(CellAt(x, y).Solution));
  }
  for (int y = 0; y <= MaxIndex; ++y) {
    for (int x = 0; x <= MaxIndex; ++x) {
      const TCell& cell = CellAt(x, y);
      // A flagged duplicate is written with its minus sign, which ReadDigit accepts.
      lines.Add(IntToStr(cell.Value));
      lines.Add(BoolToStr(cell.Given != 0));
      for (int k = 1; k <= MaxIndex + 1; ++k) lines.Add(BoolToStr(cell.Marks[static_cast<std::size_t>(k)] != 0));
    }
  }
  const std::string fileName = SavedGameFileName(name, MaxIndex);
  // The folder has to exist before the file is written into it.
  if (!platform::DirectoryExists("SAVED")) platform::ForceDirectories("SAVED");
  datafiles::SetAsideBadFile(fileName);
  datafiles::SaveCodedStrings(fileName, datafiles::CodeEncode, datafiles::FileKey, lines);
}

void LoadGame(const std::string& name) {
  // The current board size selects the file, and ReadHeader refuses a file that holds the other
  // size, so a load does not change MaxIndex.
  const int fileMaxIndex = MaxIndex;
  const std::string fileName = SavedGameFileName(name, fileMaxIndex);
  if (!platform::FileExists(fileName)) return;
  // Filled while lines are still being checked, so a bad line halfway through leaves the board as
  // it was.
  TSavedGame game;
  datafiles::WatchedLoad(fileName, [&] {
    platform::TStringList lines;
    datafiles::LoadCodedStrings(fileName, datafiles::CodeDecode, datafiles::FileKey, lines);
    ReadHeader(lines, fileMaxIndex, game);
    ReadCells(lines, game);
  });

  Commit(game);
  // Strips the saved flags and sets them afresh under the level now in force, then redraws the
  // cells.
  RecalcBoard();
  // False keeps a finished game from being filed in the high scores each time it is loaded.
  CheckSolved(false);
  if (PuzzleSolved) PlayIfSoundOn(SoundSolved);
}

}  // namespace game
