// Snapshots of every menu page in both languages, built from the shipped page
// files, with the content the pages' start actions would put in.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "datafiles/globals.h"
#include "platform/bmp.h"
#include "shell/menuactions.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "tests/shell/menu_fixture.h"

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
      f.ListBox1.SetItemIndex(0);
      f.ListBox2.SetItemIndex(1);
      f.ListBox3.SetItemIndex(2);
      f.Label3.SetCaption(de ? "Lautst\xE4rke: 60%" : "Music volume: 60%");
      f.Trackbar1.SetValue(153);
      f.Image1.Canvas().Clear(platform::Color32(0x40, 0x60, 0x30));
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
      f.Label3.SetCaption(de ? "Bestzeiten, Stufe 3\r\n\r\n  1: Ann 04:12\r\n  2: Bob 05:30\r\n  3: -\r\n  4: -\r\n  5: -\r\n  6: -\r\n  7: -\r\n  8: -\r\n  9: -\r\n10: -"
                             : "Best times, level 3\r\n\r\n  1: Ann 04:12\r\n  2: Bob 05:30\r\n  3: -\r\n  4: -\r\n  5: -\r\n  6: -\r\n  7: -\r\n  8: -\r\n  9: -\r\n10: -");
      f.Label1.SetCaption("Kelvane Version 1.15d\r\nA Sudoku game for the desktop.\r\n\r\nKelvane 1.0");
      break;
    case 20:
      for (auto* c : {&f.CheckRadioBox1, &f.CheckRadioBox2, &f.CheckRadioBox3}) c->SetChecked(true);
      f.Trackbar1.SetValue(75);
      f.Label1.SetCaption(de ? "Druckgr\xF6\xDF" "e: 75%" : "Print size: 75%");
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
    for (const char* name : {"BIG", "Classic", "Marker", "Pencil", "Round", "Slim", "Thin", "Wide"}) f.ListBox1.Add(name);
    for (const char* name : {"Autumn", "Green", "Night", "Sand"}) f.ListBox2.Add(name);
    for (const char* name : {"Autumn", "Breeze", "Calm", "Dawn", "Evening", "Rain"}) f.ListBox3.Add(name);
  }
};

TEST_F(MenuSnapshotTest, EveryPageInBothLanguages) {
  const char* out = std::getenv("KELVANE_SNAPSHOT_OUT");
  for (int language : {0, 1}) {
    datafiles::Language = static_cast<std::uint8_t>(language);
    for (int page : {1, 10, 11, 12, 20, 97, 98, 99}) {
      SCOPED_TRACE("page " + std::to_string(page) + " language " + std::to_string(language));
      shell::CurrentPage = page;
      ASSERT_NO_THROW(shell::BuildMenuPage(static_cast<std::uint8_t>(page)));
      MenuForm().MenuPanel.Visible = true;
      MenuForm().MenuPanel.Enabled = true;
      SampleContent(page, language);
      const platform::TBitmap32 shot = Snapshot();
      if (out != nullptr) {
        const auto bytes = platform::WriteBmp(shot);
        std::ofstream(std::filesystem::path(out) / ("menu-" + std::to_string(page) + "-L" + std::to_string(language) + ".bmp"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      }
    }
  }
}

}  // namespace
}  // namespace menutest
