#include <algorithm>
#include <cmath>
#include <string>

#include "platform/bitmap32.h"
#include "platform/jpeg.h"
#include "tools/kelvane-data/art_layout.h"
#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/menu_checks.h"
#include "tools/kelvane-data/menu_pages.h"

namespace kelvane_data {

namespace {

std::uint8_t Channel(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); }

// A quiet dark backdrop, so that light text stays legible anywhere on it and
// no pattern shows around a control wherever a page puts one: a gradient lit
// softly from the top left, and a light line along the top edge.
platform::TBitmap32 Backdrop(int width, int height) {
  platform::TBitmap32 bmp(width, height);
  const double top[3] = {0x1C, 0x2C, 0x44}, bottom[3] = {0x0C, 0x14, 0x22}, light[3] = {0x0A, 0x10, 0x18};
  const double reach = 0.9 * std::hypot(width, height);
  for (int y = 0; y < height; ++y) {
    const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0;
    for (int x = 0; x < width; ++x) {
      const double d = std::hypot(x + 0.1 * width, y + 0.3 * height) / reach;
      const double glow = d < 1 ? (1 - d) * (1 - d) : 0;
      bmp.SetPixel(x, y,
                   platform::Color32(Channel(top[0] + (bottom[0] - top[0]) * t + light[0] * glow),
                                     Channel(top[1] + (bottom[1] - top[1]) * t + light[1] * glow),
                                     Channel(top[2] + (bottom[2] - top[2]) * t + light[2] * glow)));
    }
  }
  bmp.FillRect(platform::MakeRect(0, 0, width, 2), platform::Color32(0x4A, 0x6C, 0x96));
  return bmp;
}

// Each page file in each language, coded; and the layouts the checks read.
std::vector<menus::PageLayout> ShippedPages(DataWriter& writer) {
  std::vector<menus::PageLayout> pages;
  for (const menus::PageFile& file : menus::ShippedPageFiles(writer)) {
    pages.push_back(menus::ReadPageLayout(file.page, "Menu\\" + file.name, file.lines));
    writer.AddText("Menu\\" + file.name, file.lines);
  }
  return pages;
}

// The picture as the game will decode it, checked under every control.
void AddMenuPicture(DataWriter& writer, const std::vector<menus::PageLayout>& pages, const std::string& name,
                    const platform::TBitmap32& picture) {
  const std::vector<std::uint8_t> jpeg = platform::EncodeJpeg(picture, 92);
  menus::CheckCalmUnderControls(pages, name, platform::DecodeJpeg(jpeg));
  writer.AddFile("Menu\\" + name, jpeg);
}

}  // namespace

void BuildMenus(DataWriter& writer) {
  const std::vector<menus::PageLayout> pages = ShippedPages(writer);
  menus::CheckPicturesFitControls(pages, {{10, "IMAGE1", "the option previews", art::kPreviewW, art::kPreviewH}});
  // The big pages' picture (the panel is 22 pixels taller for its caption) and the dialogs'.
  AddMenuPicture(writer, pages, "Panel.K5G", Backdrop(600, 400));
  AddMenuPicture(writer, pages, "Dialog.K5G", Backdrop(360, 160));
}

}  // namespace kelvane_data
