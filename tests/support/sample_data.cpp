/*
 * Builds a small background set, digit set and reward picture with their layout texts, and the
 * lines of a puzzle. WriteSkinSet fills each picture with one flat colour, encodes it, codes the
 * bytes under its logical name and hands them to WriteRaw; the layout texts take the same path
 * from the coding step on.
 */
#include "tests/support/sample_data.h"

#include "datafiles/encrypt.h"
#include "platform/bitmap32.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "tests/support/fixture_solution.h"
#include "tests/support/test_support.h"

namespace testing_support {

namespace {

using platform::TBitmap32;

// Coded with the game's file key, as the data builder stores every file.
void WriteCoded(const std::string& logicalName, std::vector<std::uint8_t> bytes) {
  // The logical name goes into the key, so a file has to be read under the name it was written
  // with. A key of 0 leaves the bytes as they are.
  const std::int32_t key = datafiles::FileNameKey(logicalName, datafiles::FileKey);
  if (key != 0) datafiles::CodeBuffer(bytes.data(), bytes.size(), datafiles::CodeEncode, key);
  WriteRaw(logicalName, bytes);
}

void WriteCoded(const std::string& logicalName, const std::string& text) {
  WriteCoded(logicalName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Puts each number on a line of its own: 600 and 20 become "600\r\n20\r\n".
std::string Lines(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += std::to_string(v) + "\r\n";
  return text;
}

void Picture(const std::string& name, int w, int h, std::uint32_t fill) {
  const TBitmap32 b(w, h, fill);
  // Only the last letter decides: .K5G is encoded as JPEG, .K5B as BMP. The name must not be
  // empty.
  const bool jpeg = name.back() == 'G';
  WriteCoded(name, jpeg ? platform::EncodeJpeg(b, 90) : platform::WriteBmp(b));
}

// A picture and its alpha mask beside it.
void Masked(const std::string& base, int w, int h) {
  Picture(base + ".K5B", w, h, platform::Color32(200, 100, 50));
  Picture(base + "a.K5B", w, h, platform::Color32(255, 255, 255));
}

}  // namespace

std::string SampleCrd() {
  // Clock, eleven glyphs (left, top, width, height), help icon, buttons, level.
  std::string text = "clock\r\n" + Lines({600, 20}) + "glyphs\r\n";
  // Glyphs 0 to 9 are 6 wide and start at 0, 6, up to 54; the last starts at 60 and is 3 wide.
  for (int g = 0; g <= 10; ++g) text += Lines({g == 10 ? 60 : 6 * g, 0, g == 10 ? 3 : 6, 10});
  text += Lines({700, 60, 0, 70, 10, 70, 8, 8}) + "buttons\r\n" + Lines({650, 400, 650, 450, 650, 500});
  text += "source\r\n" + Lines({0, 20, 16, 8}) + "level\r\n" + Lines({650, 100}) + "-\r\n" + Lines({0, 50, 10, 10});
  return text;
}

std::string SampleCrb() { return "board\r\n" + Lines({30, 40}) + "picker\r\n" + Lines({2, 3}); }

std::string SampleSolvedCrd() { return "part\r\n" + Lines({10, 5, 20, 15}); }

std::vector<std::string> SamplePuzzleLines(int maxIndex) {
  // The highest index is one less than the side: 8 gives 9 by 9 cells, so 82 lines with the
  // leading one.
  const int side = maxIndex + 1;
  std::vector<std::string> lines{std::to_string(maxIndex)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int v = FixtureSolutionDigit(x, y, maxIndex);
      // A minus sign marks the clues; in row 0 they are columns 0, 3, 6 and so on.
      lines.push_back(std::to_string((x + y) % 3 == 0 ? -v : v));
    }
  }
  return lines;
}

void WriteSkinSet() {
  const std::string backs = "Graphics\\Backs\\Green";
  Picture(backs + ".K5G", 64, 48, platform::Color32(20, 120, 20));
  Picture(backs + "B.K5G", 80, 90, platform::Color32(99, 99, 99));
  Picture(backs + "8.K5B", 24, 156, platform::Color32(10, 0, 0));
  Picture(backs + "3.K5B", 24, 108, platform::Color32(10, 0, 0));
  Masked(backs + "I", 28, 30);
  Masked("Graphics\\Numbers\\BIG", 36, 108);
  Masked("Graphics\\Numbers\\BIGT", 24, 60);
  Masked("Graphics\\GS", 60, 40);
  WriteCoded(CrdName, SampleCrd());
  WriteCoded(CrbName(8), SampleCrb());
  WriteCoded(CrbName(3), SampleCrb());
  WriteCoded(SolvedCrdName, SampleSolvedCrd());
}

}  // namespace testing_support
