// The builder's checks of layouts and pictures: each refuses the data that
// showed the fault in play (the old heads-up layout, the old preview control,
// the old busy menu picture, the old loading picture's grid) and passes what
// ships. The builder reads the page files as the game builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/globals.h"
#include "platform/bitmap32.h"
#include "platform/strings.h"
#include "shell/menuactions.h"
#include "shell/menucontrols.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "tests/support/test_support.h"
#include "tests/tools/build_refusal.h"
#include "tools/kelvane-data/art_checks.h"
#include "tools/kelvane-data/art_layout.h"
#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/menu_checks.h"
#include "tools/kelvane-data/menu_pages.h"
#include "tools/kelvane-data/splash.h"

namespace fs = std::filesystem;

namespace {

using tools_test::Refusal;

// ---- the heads-up display and the picker ----

const kelvane_data::art::PickerArt kShippedPicker{kelvane_data::art::kAtlasW, kelvane_data::art::kPickerFrame,
                                                  kelvane_data::art::kPickerFrame};

std::vector<std::string> HudWith(const std::vector<std::pair<int, int>>& lines) {
  std::vector<std::string> crd = kelvane_data::art::HudLayoutLines();
  for (const auto& [line, value] : lines) crd[static_cast<std::size_t>(line)] = std::to_string(value);
  return crd;
}

// The heads-up layout the sets shipped with: 24-pixel digits and 12-pixel
// colons, the clock at x 602, the help indicator at 716, the level badge at
// 612, the buttons at 644.
std::vector<std::pair<int, int>> OldHudLayout() {
  std::vector<std::pair<int, int>> lines = {{1, 602},  {44, 240}, {46, 12},  {49, 716},
                                            {70, 612}, {58, 644}, {60, 644}, {62, 644}};
  for (int g = 0; g < 10; ++g) {
    lines.push_back({4 + 4 * g, 24 * g});
    lines.push_back({6 + 4 * g, 24});
  }
  return lines;
}

TEST(HudLayoutCheck, RefusesItemsInThePickersStripsAndPassesTheShippedLayout) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> lines;  // .crd line, value
    const char* refusal;                     // empty: passes
  } cases[] = {
      {"the shipped layout", {}, ""},
      // The layout the game shipped with: clock at x 602, level badge at 612.
      {"the old layout", OldHudLayout(), "the clock (602,102 to 770,142) lies in the strip right of the board"},
      {"the old level badge", {{70, 612}}, "the level badge (612,180 to 654,236) lies in the strip right of the board"},
      {"a button in the bottom strip", {{62, 300}, {63, 572}}, "scene button 3 (300,572 to 384,620) lies in"},
      {"the help indicator left of the board", {{49, 4}, {50, 300}}, "the help indicator (4,300 to 52,348)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int n : {8, 3}) {
      const std::string message = Refusal([&] {
        kelvane_data::art::CheckHudClearOfPicker("Green", HudWith(c.lines), kelvane_data::art::BoardLayoutLines(n), n,
                                                 kShippedPicker);
      });
      // The 4x4 board's strips lie inside the 9x9 board's place: only the
      // shipped layout need pass there too.
      if (n == 3 && *c.refusal != '\0') continue;
      if (*c.refusal == '\0') {
        EXPECT_EQ(message, "") << n;
      } else {
        EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
      }
    }
  }
  // The message names the set and the cell; the clock is hit from the picker on the first row.
  const std::string message = Refusal([] {
    kelvane_data::art::CheckHudClearOfPicker("Night", HudWith(OldHudLayout()), kelvane_data::art::BoardLayoutLines(8),
                                             8, kShippedPicker);
  });
  EXPECT_EQ(message.rfind("Night.crd: ", 0), 0u) << message;
  EXPECT_NE(message.find("cell 8,0 of the 9x9 board"), std::string::npos) << message;
}

TEST(HudLayoutCheck, AWiderPickerFrameReachesFurther) {
  // A frame 40 pixels wider reaches from 462 to 654 on the last column: over
  // the new clock too.
  const kelvane_data::art::PickerArt wide{kelvane_data::art::kAtlasW, kelvane_data::art::kPickerFrame + 40,
                                          kelvane_data::art::kPickerFrame};
  const std::string message = Refusal([&] {
    kelvane_data::art::CheckHudClearOfPicker("Sand", kelvane_data::art::HudLayoutLines(),
                                             kelvane_data::art::BoardLayoutLines(8), 8, wide);
  });
  EXPECT_NE(message.find("the clock"), std::string::npos) << message;
}

// ---- the menu pages and their pictures ----

class MenuLayoutTest : public ::testing::Test {
 protected:
  // The shipped page files as the builder reads them, with `edit` applied to
  // the lines of each.
  std::vector<kelvane_data::menus::PageLayout> Pages(
      const std::function<void(const std::string&, std::vector<std::string>&)>& edit = {}) {
    kelvane_data::DataWriter writer(scratch_.Path() / "out", fs::path(KELVANE_SOURCE_DIR) / "assets");
    std::vector<kelvane_data::menus::PageLayout> pages;
    for (kelvane_data::menus::PageFile& file : kelvane_data::menus::ShippedPageFiles(writer)) {
      if (edit) edit(file.name, file.lines);
      pages.push_back(kelvane_data::menus::ReadPageLayout(file.page, file.name, file.lines));
    }
    return pages;
  }

  testing_support::ScratchDir scratch_;
};

const std::vector<kelvane_data::menus::ShownPicture> kPreviews = {
    {10, "IMAGE1", "the option previews", kelvane_data::art::kPreviewW, kelvane_data::art::kPreviewH}};

TEST_F(MenuLayoutTest, PreviewControlMustAgreeWithThePreview) {
  EXPECT_EQ(Refusal([&] { kelvane_data::menus::CheckPicturesFitControls(Pages(), kPreviews); }), "");
  // The options page as it shipped: a 200x140 control for the 200x150 previews.
  const std::string message = Refusal([&] {
    kelvane_data::menus::CheckPicturesFitControls(Pages([](const std::string& name, std::vector<std::string>& lines) {
                                                    if (name.rfind("10", 0) != 0) return;
                                                    auto at = std::find(lines.begin(), lines.end(), "[IMAGE1]");
                                                    ASSERT_NE(at, lines.end());
                                                    at[4] = "140";
                                                  }),
                                                  kPreviews);
  });
  EXPECT_NE(message.find("10.txt: IMAGE1 is 200x140 but shows the option previews of 200x150 (cut)"), std::string::npos)
      << message;
}

// The big pages' picture as it shipped: a faint board grid in its lower right.
platform::TBitmap32 BusyPanelPicture() {
  platform::TBitmap32 bmp(600, 400, platform::Color32(0x16, 0x22, 0x36));
  const int cell = 22, left = 600 - 9 * cell - 18, top = 400 - 9 * cell - 18;
  for (int i = 0; i <= 9; ++i) {
    const std::uint32_t c = i % 3 == 0 ? platform::Color32(0x1D, 0x2D, 0x44) : platform::Color32(0x17, 0x24, 0x38);
    const int w = i % 3 == 0 ? 2 : 1;
    bmp.FillRect(platform::MakeRect(left + i * cell, top, left + i * cell + w, top + 9 * cell + 1), c);
    bmp.FillRect(platform::MakeRect(left, top + i * cell, left + 9 * cell + 1, top + i * cell + w), c);
  }
  return bmp;
}

TEST_F(MenuLayoutTest, MenuPictureMustBeCalmUnderEveryControl) {
  const auto pages = Pages();
  const std::string message =
      Refusal([&] { kelvane_data::menus::CheckCalmUnderControls(pages, "Panel.K5G", BusyPanelPicture()); });
  EXPECT_NE(message.find("Menu\\Panel.K5G: "), std::string::npos) << message;
  EXPECT_NE(message.find("the picture must be calm where a control stands"), std::string::npos) << message;
  // A plain picture passes; the busy one is no concern of pages showing another picture.
  EXPECT_EQ(Refusal([&] {
              kelvane_data::menus::CheckCalmUnderControls(pages, "Panel.K5G",
                                                          platform::TBitmap32(600, 400, platform::Color32(20, 30, 50)));
            }),
            "");
  EXPECT_EQ(Refusal([&] { kelvane_data::menus::CheckCalmUnderControls(pages, "Dialog.K5G", BusyPanelPicture()); }), "");
  // The grid under the Quit button alone: a one-pixel line every 22 pixels.
  EXPECT_GT(kelvane_data::menus::BusyShare(BusyPanelPicture(), 330, 260 - 22, 230, 32), 0.05);
}

// What the builder reads from the page files is what the game's page builder
// makes of them: every control the game leaves visible, where it stands.
TEST_F(MenuLayoutTest, ReadsEveryPageAsTheGameBuildsIt) {
  const auto pages = Pages();
  const fs::path previous = fs::current_path();
  fs::current_path(KELVANE_DATAS_DIR);
  datafiles::ResetGlobals();
  shell::ResetPageActions();
  shell::ResetMenu();
  // The start actions fill contents, not places; they need the game around them.
  for (const auto& layout : pages) {
    shell::PageActions[static_cast<std::uint8_t>(layout.page)].Start = [](std::uint8_t) {};
  }
  for (const auto& layout : pages) {
    SCOPED_TRACE(layout.file);
    datafiles::Language = layout.file.find("-L1") != std::string::npos ? 1 : 0;
    shell::CurrentPage = layout.page;
    shell::BuildMenuPage(static_cast<std::uint8_t>(layout.page));
    std::vector<std::string> shown;
    for (const toolkit::TSkinControl* c : shell::MenuForm().Components()) {
      if (!c->Visible || c == &shell::MenuForm().MenuImage) continue;
      const std::string name = platform::UpperCase(c->Name);
      shown.push_back(name);
      const auto box = std::find_if(layout.controls.begin(), layout.controls.end(),
                                    [&](const kelvane_data::menus::ControlBox& b) { return b.name == name; });
      ASSERT_NE(box, layout.controls.end()) << name;
      EXPECT_EQ(box->left, c->Left) << name;
      EXPECT_EQ(box->top, c->Top) << name;
      EXPECT_EQ(box->width, c->Width) << name;
      EXPECT_EQ(box->height, c->Height) << name;
    }
    EXPECT_EQ(shown.size(), layout.controls.size());
    EXPECT_EQ(layout.pictureTop, shell::MenuForm().MenuImage.Top);
    EXPECT_EQ(layout.picture, shell::MenuImageName);
  }
  shell::ResetPageActions();
  shell::ResetMenu();
  datafiles::ResetGlobals();
  fs::current_path(previous);
}

TEST(PageLayoutReader, NamesTheFileAndLineOfABadValue) {
  const std::vector<std::string> lines = {"[BUTTON1]", "button", "OK", "9", "-1", "0", "24", "x", "86", "28"};
  const std::string message = Refusal([&] { kelvane_data::menus::ReadPageLayout(1, "1.txt", lines); });
  EXPECT_NE(message.find("1.txt:8: 'x' is not a number"), std::string::npos) << message;
  const std::string shortFile = Refusal([&] {
    kelvane_data::menus::ReadPageLayout(1, "1.txt", std::vector<std::string>(lines.begin(), lines.begin() + 7));
  });
  EXPECT_NE(shortFile.find("1.txt:8: missing line"), std::string::npos) << shortFile;
}

// ---- the loading picture ----

TEST(SplashComposition, NothingIsCutOrUnderTheTexts) {
  using kelvane_data::splash::Composition;
  const Composition shipped = kelvane_data::splash::Compose(164, 37, 90, 13);
  EXPECT_EQ(Refusal([&] { kelvane_data::splash::CheckComposition("Start.K5G", shipped); }), "");
  // The picture as it shipped: a grid of 26-pixel cells from (190, 40), 235
  // pixels wide in a picture 350 wide, under a title centred on the picture.
  Composition old = shipped;
  old.grid = {190, 40, 9 * 26 + 1, 9 * 26 + 1};
  old.title = {(350 - 170) / 2, 80, 170, 45};
  old.note = {(350 - 90) / 2, 200, 90, 13};
  EXPECT_EQ(Refusal([&] { kelvane_data::splash::CheckComposition("Start.K5G", old); }),
            "Start.K5G: the grid is cut at the edge");
  old.grid = {150, 20, 180, 180};
  EXPECT_EQ(Refusal([&] { kelvane_data::splash::CheckComposition("Start.K5G", old); }),
            "Start.K5G: the grid runs under the title");
  // Too long a note for the room beside the grid is cut, not drawn under it.
  const Composition wide = kelvane_data::splash::Compose(164, 37, 400, 13);
  EXPECT_EQ(Refusal([&] { kelvane_data::splash::CheckComposition("Start.K5G", wide); }),
            "Start.K5G: the note is cut at the edge");
}

}  // namespace
