#include <string>

#include "platform/bitmap32.h"
#include "platform/jpeg.h"
#include "tools/kelvane-data/builder.h"

namespace datagen {

namespace {

// The pages the menu has; each has an English file and a German "-L1" file.
constexpr int kPages[] = {1, 10, 11, 12, 20, 97, 98, 99};

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, int num, int den) {
  return static_cast<std::uint8_t>(a + (static_cast<int>(b) - a) * num / den);
}

// A quiet dark backdrop, so that light text stays legible anywhere on it; the
// larger picture carries a faint board watermark in its lower right.
platform::TBitmap32 Backdrop(int width, int height, bool watermark) {
  platform::TBitmap32 bmp(width, height);
  const std::uint32_t top = platform::Color32(0x1C, 0x2C, 0x44), bottom = platform::Color32(0x0C, 0x14, 0x22);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t c = platform::Color32(Mix(platform::RedOf(top), platform::RedOf(bottom), y, height - 1),
                                              Mix(platform::GreenOf(top), platform::GreenOf(bottom), y, height - 1),
                                              Mix(platform::BlueOf(top), platform::BlueOf(bottom), y, height - 1));
    bmp.FillRect(platform::MakeRect(0, y, width, y + 1), c);
  }
  bmp.FillRect(platform::MakeRect(0, 0, width, 2), platform::Color32(0x4A, 0x6C, 0x96));
  if (watermark) {
    const int cell = 22, left = width - 9 * cell - 18, topY = height - 9 * cell - 18;
    const std::uint32_t thin = platform::Color32(0x17, 0x24, 0x38), thick = platform::Color32(0x1D, 0x2D, 0x44);
    for (int i = 0; i <= 9; ++i) {
      const std::uint32_t c = i % 3 == 0 ? thick : thin;
      const int w = i % 3 == 0 ? 2 : 1;
      bmp.FillRect(platform::MakeRect(left + i * cell, topY, left + i * cell + w, topY + 9 * cell + 1), c);
      bmp.FillRect(platform::MakeRect(left, topY + i * cell, left + 9 * cell + 1, topY + i * cell + w), c);
    }
  }
  return bmp;
}

}  // namespace

void BuildMenus(DataWriter& writer) {
  for (const int page : kPages) {
    for (const std::string suffix : {"", "-L1"}) {
      const std::string name = std::to_string(page) + suffix + ".txt";
      writer.AddText("Menu\\" + name, ReadAssetLines(writer, "Menu/" + name));
    }
  }
  // The big pages' picture (the panel is 22 pixels taller for its caption) and the dialogs'.
  writer.AddFile("Menu\\Panel.K5G", platform::EncodeJpeg(Backdrop(600, 400, true), 92));
  writer.AddFile("Menu\\Dialog.K5G", platform::EncodeJpeg(Backdrop(360, 160, false), 92));
}

}  // namespace datagen
