// The program's own cursor pictures and their registration with SDL.
#include "shell/cursors.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/cursor.h"

namespace {

// Pixels are packed with alpha in the top byte. The first picture may use only alpha 0 or 0xFF and
// at most 256 distinct values, counted on the whole word, so a transparent entry counts too. The
// second must hold at least one partly transparent pixel.
TEST(Cursors, PicturesHaveTheirFormats) {
  const auto one = shell::Cursor1Image();
  const auto two = shell::Cursor2Image();
  for (const auto* image : {&one, &two}) {
    EXPECT_EQ(image->Width, 32);
    EXPECT_EQ(image->Height, 32);
    EXPECT_EQ(image->HotX, 0);
    EXPECT_EQ(image->HotY, 0);
    EXPECT_EQ(image->Argb[0] >> 24, 0xFFu);  // the hot spot is visible
  }
  std::set<std::uint32_t> colours;
  bool partialAlpha = false;
  for (auto p : one.Argb) {
    const auto a = p >> 24;
    EXPECT_TRUE(a == 0 || a == 0xFF);
    colours.insert(p);
  }
  EXPECT_LE(colours.size(), 256u);
  for (auto p : two.Argb) partialAlpha |= (p >> 24) != 0 && (p >> 24) != 0xFF;
  EXPECT_TRUE(partialAlpha);
}

TEST(Cursors, RegisterAndSet) {
  shell::RegisterCustomCursors();
  for (std::uint8_t n : {1, 2, 0}) {
    shell::SetCursors(n);
    EXPECT_EQ(platform::CurrentMouseCursor(), n);
  }
  // Only the width is set here, and registration must report false for such an image.
  platform::TCursorImage broken;
  broken.Width = 4;
  EXPECT_FALSE(platform::RegisterCursor(3, broken));
  platform::FreeCursors();
}

}  // namespace
