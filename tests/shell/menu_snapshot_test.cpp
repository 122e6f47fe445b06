// Snapshots of every menu page in both languages, built from the shipped page
// files, with the content the pages' start actions would put in, compared with
// the reference pictures in tests/shell/reference. KELVANE_UPDATE_SNAPSHOTS=1
// writes the references anew (look at them before committing).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "datafiles/globals.h"
#include "graphics/skins.h"
#include "platform/png.h"
#include "shell/menuactions.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/reference_image.h"

namespace menutest {
namespace {

using shell::MenuForm;

void SampleContent(int page, int language) {
  auto& f = MenuForm();
  const bool de = language == 1;
  switch (page) {
    case 1:
    case 98:
      f.Label1.SetCaption("Ann_");
      f.Label5.SetCaption(de ? "Stufe 3" : "Level 3");
      break;
    case 10:
      f.CheckRadioBox2.SetChecked(true);
      f.CheckRadioBox3.SetChecked(true);
      (de ? f.CheckRadioBox5 : f.CheckRadioBox4).SetChecked(true);
      f.ListBox1.SetItemIndex(de ? 1 : 0);
      f.ListBox2.SetItemIndex(de ? 1 : 0);
      f.ListBox3.SetItemIndex(2);
      f.Label3.SetCaption(de ? "Lautst\xE4rke: 60%" : "Music volume: 60%");
      f.Trackbar1.SetValue(153);
      // The real preview of the sets chosen, as the page's list click draws it.
      graphics::DrawStylePreview(f.ListBox2.Items()[static_cast<std::size_t>(f.ListBox2.ItemIndex())],
                                 f.ListBox1.Items()[static_cast<std::size_t>(f.ListBox1.ItemIndex())],
                                 f.Image1.Canvas());
      break;
    case 11:
      f.RichEdit1.LoadPlainText(
          "Kelvane\r\n\r\nFill the board so that every row, every column and every box holds each digit once. "
          "A left click places the digit under the pointer, a right click sets a pencil mark.\r\n\r\n"
          "Esc opens and closes the menu, H asks for a hint, I shows the frame rate.\r\n\r\n"
          "Level 1 and 2 mark duplicate digits as they happen.\r\n\r\nSound System:\r\nSDL2_mixer");
      f.Label1.SetCaption("Kelvane Version 1.15d\r\nA Sudoku game for the desktop.\r\n\r\nKelvane 1.0");
      break;
    case 12:
      f.Label3.SetCaption(de ? "Bestzeiten, Stufe 3\r\n\r\n  1: Ann 04:12\r\n  2: Bob 05:30\r\n  3: -\r\n  4: -\r\n  "
                               "5: -\r\n  6: -\r\n  7: -\r\n  8: -\r\n  9: -\r\n10: -"
                             : "Best times, level 3\r\n\r\n  1: Ann 04:12\r\n  2: Bob 05:30\r\n  3: -\r\n  4: -\r\n  "
                               "5: -\r\n  6: -\r\n  7: -\r\n  8: -\r\n  9: -\r\n10: -");
      f.Label1.SetCaption("Kelvane Version 1.15d\r\nA Sudoku game for the desktop.\r\n\r\nKelvane 1.0");
      break;
    case 20:
      for (auto* c : {&f.CheckRadioBox1, &f.CheckRadioBox2, &f.CheckRadioBox3}) c->SetChecked(true);
      f.Trackbar1.SetValue(75);
      f.Label1.SetCaption(de ? "Druckgr\xF6\xDF"
                               "e: 75%"
                             : "Print size: 75%");
      break;
    default:
      break;
  }
}

class MenuSnapshotTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseShippedData();
    auto& f = MenuForm();
    // The shipped sets, whose previews the options page shows.
    for (const char* name : {"BIG", "Script"}) f.ListBox1.Add(name);
    for (const char* name : {"Green", "Night", "Sand"}) f.ListBox2.Add(name);
    for (const char* name : {"Autumn", "Breeze", "Calm", "Dawn", "Evening", "Rain"}) f.ListBox3.Add(name);
  }
};

// Pixels differ only by rounding: a channel by a few steps, on few pixels.
std::size_t DifferingPixels(const platform::TBitmap32& a, const platform::TBitmap32& b) {
  std::size_t n = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const std::uint32_t p = a.Pixel(x, y), q = b.Pixel(x, y);
      const int d = std::max({std::abs(platform::RedOf(p) - platform::RedOf(q)),
                              std::abs(platform::GreenOf(p) - platform::GreenOf(q)),
                              std::abs(platform::BlueOf(p) - platform::BlueOf(q))});
      if (d > 8) ++n;
    }
  }
  return n;
}

// Compares `shot` with the reference `name`: rounding may move a channel by a
// few steps, on few pixels.
void ExpectLooksAsReference(const platform::TBitmap32& shot, const std::string& name) {
  testing_support::ExpectMatchesReference(shot, "tests/shell/reference/" + name,
                                          {testing_support::TImageTolerance::TMeasure::LargestChannel, 8,
                                           static_cast<std::size_t>(shot.Width() * shot.Height() / 500)});
}

TEST_F(MenuSnapshotTest, EveryPageInBothLanguagesLooksAsItsReference) {
  for (int language : {0, 1}) {
    datafiles::Language = static_cast<std::uint8_t>(language);
    for (int page : {1, 10, 11, 12, 20, 97, 98, 99}) {
      const std::string name = "menu-" + std::to_string(page) + "-L" + std::to_string(language) + ".png";
      SCOPED_TRACE(name);
      shell::CurrentPage = page;
      ASSERT_NO_THROW(shell::BuildMenuPage(static_cast<std::uint8_t>(page)));
      MenuForm().MenuPanel.Visible = true;
      MenuForm().MenuPanel.Enabled = true;
      SampleContent(page, language);
      ExpectLooksAsReference(Snapshot(), name);
    }
  }
}

// The focus mark on the options page's button, check box, list and track bar.
TEST_F(MenuSnapshotTest, FocusedControlsLookAsTheirReferences) {
  auto& f = MenuForm();
  shell::CurrentPage = 10;
  ASSERT_NO_THROW(shell::BuildMenuPage(10));
  f.MenuPanel.Visible = f.MenuPanel.Enabled = true;
  SampleContent(10, 0);
  const platform::TBitmap32 unfocused = [&] {
    f.MenuPanel.SetFocus(nullptr);
    return Snapshot();
  }();
  const std::pair<toolkit::TSkinControl*, const char*> cases[] = {
      {&f.Button1, "button"}, {&f.CheckRadioBox3, "checkbox"}, {&f.ListBox2, "list"}, {&f.Trackbar1, "trackbar"}};
  for (const auto& [control, what] : cases) {
    SCOPED_TRACE(what);
    f.MenuPanel.SetFocus(control);
    const platform::TBitmap32 shot = Snapshot();
    EXPECT_GT(DifferingPixels(shot, unfocused), 20u);  // the mark shows
    ExpectLooksAsReference(shot, std::string("menu-10-focus-") + what + ".png");
  }
}

// The options page shows each pairing's preview whole: the control is the
// preview's size, so its last row of cells shows. KELVANE_LOOK_DIR=DIR writes
// each pairing's page there for a person to look at.
TEST_F(MenuSnapshotTest, OptionsPageShowsEveryPairsWholePreview) {
  const char* look = std::getenv("KELVANE_LOOK_DIR");
  auto& f = MenuForm();
  for (int language : {0, 1}) {
    datafiles::Language = static_cast<std::uint8_t>(language);
    shell::CurrentPage = 10;
    ASSERT_NO_THROW(shell::BuildMenuPage(10));
    f.MenuPanel.Visible = true;
    for (int back = 0; back < 3; ++back) {
      for (int digits = 0; digits < 2; ++digits) {
        SampleContent(10, language);
        f.ListBox2.SetItemIndex(back);
        f.ListBox1.SetItemIndex(digits);
        const std::string backName = f.ListBox2.Items()[static_cast<std::size_t>(back)];
        const std::string digitName = f.ListBox1.Items()[static_cast<std::size_t>(digits)];
        SCOPED_TRACE(backName + " " + digitName + " L" + std::to_string(language));
        graphics::DrawStylePreview(backName, digitName, f.Image1.Canvas());
        platform::TBitmap32 preview(200, 150);
        graphics::DrawStylePreview(backName, digitName, preview);
        const platform::TBitmap32 shot = Snapshot();
        ASSERT_EQ(f.Image1.Width, preview.Width());
        ASSERT_EQ(f.Image1.Height, preview.Height());
        const int x0 = f.MenuPanel.Left + f.Image1.Left, y0 = f.MenuPanel.Top + f.Image1.Top;
        for (int y : {0, 75, 149})
          for (int x : {0, 100, 199}) EXPECT_EQ(shot.Pixel(x0 + x, y0 + y), preview.Pixel(x, y)) << x << "," << y;
        if (look == nullptr) continue;
        const auto bytes = platform::EncodePng(shot);
        std::ofstream(std::filesystem::path(look) /
                          ("options-" + backName + "-" + digitName + "-L" + std::to_string(language) + ".png"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      }
    }
  }
}

}  // namespace
}  // namespace menutest
