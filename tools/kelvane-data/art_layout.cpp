/*
 * Turns the shared scene geometry into the number lines of the layout files, and supplies the
 * sample game and box shades for the previews. A value's meaning rests only on its position in the
 * list, so inserting, dropping or reordering one shifts all that follow. The sample board is built
 * on first use and then handed out by reference.
 */
#include "tools/kelvane-data/art_layout.h"

namespace kelvane_data::art {

namespace {

std::vector<std::string> Numbers(std::initializer_list<int> values) {
  std::vector<std::string> lines;
  for (int v : values) lines.push_back(std::to_string(v));
  return lines;
}

}  // namespace

std::vector<std::string> HudLayoutLines() {
  std::vector<std::string> lines = Numbers({0, kClockX, kClockY, 0});
  // Glyph rectangles as left, top, width, height: g = 3 gives 60, 0, 20, 40.
  for (int g = 0; g < 10; ++g) {
    for (int v : {g * kGlyphW, 0, kGlyphW, kGlyphH}) lines.push_back(std::to_string(v));
  }
  for (int v : {10 * kGlyphW, 0, kColonW, kGlyphH}) lines.push_back(std::to_string(v));
  for (int v : {0, kHelpX, kHelpY, 0, kHelpSrcY, kHelpSize, kHelpSrcY, kHelpSize, kHelpSize, 0}) {
    lines.push_back(std::to_string(v));
  }
  for (int y : kButtonY) {
    lines.push_back(std::to_string(kButtonX));
    lines.push_back(std::to_string(y));
  }
  for (int v : {0, 0, kButtonSrcY, kButtonW, kButtonH, 0, kLevelX, kLevelY, 0, 0, kLevelSrcY, kLevelW, kLevelH}) {
    lines.push_back(std::to_string(v));
  }
  return lines;
}

std::vector<std::string> BoardLayoutLines(int maxIndex) {
  const int origin = maxIndex == 3 ? kSmallBoardOrigin : kBoardX;
  return Numbers({0, origin, origin, 0, kPickerOffset, kPickerOffset});
}

std::vector<std::string> RewardLayoutLines() { return Numbers({0, 0, 0, kRewardW, kRewardPartH}); }

const std::array<SampleCell, 81>& SampleBoard() {
  // A solved grid; upper-case positions are clues, '+' marks an entry, '!' the
  // one flagged duplicate, '.' an empty cell.
  static const std::array<SampleCell, 81> board = [] {
    const char* solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    const char* kinds =
        "CC..C...."
        "C..CCC..."
        ".CC+...C."
        "C...C...C"
        "C..C+C..C"
        "C...C...C"
        ".C..+.CC."
        "...CCC..C"
        "..!.C..CC";
    std::array<SampleCell, 81> cells{};
    for (int i = 0; i < 81; ++i) {
      const int digit = solution[i] - '0';
      switch (kinds[i]) {
        case 'C':
          cells[i] = {digit, true};
          break;
        case '+':
          cells[i] = {digit, false};
          break;
        case '!':
          // The value moves on to the next digit, with 9 wrapping to 1, and is negated as the
          // flag. The 5 here becomes -6, which repeats the clue 6 in its box.
          cells[i] = {-(digit % 9 + 1), false};
          break;
        default:
          break;
      }
    }
    return cells;
  }();
  return board;
}

// Corner and centre boxes get 1, the four between them 0: column 4, row 1 gives (1 + 0 + 1) % 2 =
// 0.
int BoxShade9(int column, int row) { return (column / 3 + row / 3 + 1) % 2; }

}  // namespace kelvane_data::art
