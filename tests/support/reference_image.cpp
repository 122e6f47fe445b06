/*
 * Compares a picture a test made with a PNG in the source tree, or writes that PNG when the
 * environment asks for it. The comparison decodes the file, insists on equal sizes, then counts
 * the pixels whose colour distance is over the tolerance and reports the first. The ASSERT and
 * skip macros return from the comparing function only, so the calling test runs on after them.
 */
#include "tests/support/reference_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/png.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Alpha is left out. Channel differences of 3, 4 and 5 give 12 as a sum but 5 as the largest, so
// one limit is stricter under SumOfChannels.
int Distance(std::uint32_t p, std::uint32_t q, TImageTolerance::TMeasure measure) {
  const int r = std::abs(platform::RedOf(p) - platform::RedOf(q));
  const int g = std::abs(platform::GreenOf(p) - platform::GreenOf(q));
  const int b = std::abs(platform::BlueOf(p) - platform::BlueOf(q));
  return measure == TImageTolerance::TMeasure::SumOfChannels ? r + g + b : std::max({r, g, b});
}

std::string Hex(std::uint32_t colour) {
  char text[8];
  // The mask leaves at most six digits, which fit the eight bytes with their terminator.
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
  return text;
}

bool WritePng(const platform::TBitmap32& picture, const fs::path& path) {
  const std::vector<std::uint8_t> bytes = platform::EncodePng(picture);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings a failed write to light here, not unseen in the destructor.
  return static_cast<bool>(out.flush());
}

}  // namespace

// Only the variable's presence counts, so setting it to 0 also turns writing on.
bool UpdatingReferences() { return std::getenv("KELVANE_UPDATE_SNAPSHOTS") != nullptr; }

void ExpectMatchesReference(const platform::TBitmap32& picture, const std::string& reference,
                            const TImageTolerance& tolerance) {
  const fs::path path = fs::path(KELVANE_SOURCE_DIR) / reference;
  if (UpdatingReferences()) {
    ASSERT_TRUE(WritePng(picture, path)) << "cannot write " << path.string();
    GTEST_SKIP() << "wrote " << path.string() << ": nothing compared; look at it before committing";
  }
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty()) << "no reference " << path.string() << "; KELVANE_UPDATE_SNAPSHOTS=1 writes it";
  platform::TBitmap32 want;
  ASSERT_NO_THROW(want = platform::DecodePng(bytes)) << path.string();
  ASSERT_EQ(want.Width(), picture.Width()) << path.string();
  ASSERT_EQ(want.Height(), picture.Height()) << path.string();
  std::size_t differing = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (Distance(want.Pixel(x, y), picture.Pixel(x, y), tolerance.Measure) <= tolerance.Distance) continue;
      // Rows are scanned from the top, so this keeps the topmost pixel, leftmost in its row.
      if (differing++ == 0) firstX = x, firstY = y;
    }
  }
  if (differing <= tolerance.Pixels) return;
  ADD_FAILURE() << path.string() << ": " << differing << " pixels differ (" << tolerance.Pixels
                << " may), the first at (" << firstX << ", " << firstY << "): " << Hex(want.Pixel(firstX, firstY))
                << " in the reference, " << Hex(picture.Pixel(firstX, firstY))
                << " made; if the change is meant, KELVANE_UPDATE_SNAPSHOTS=1 writes the reference anew";
}

}  // namespace testing_support
