// The help page's content and the option lists: the information caption, the
// language fallbacks, the lists from the data folder's file names, and the
// shipped manual in both languages as snapshots of the help page.
#include "shell/infotexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "platform/files.h"
#include "shell/menuactions.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/pageactions.h"
#include "shell/panelmenu.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/reference_image.h"
#include "tests/support/test_support.h"

namespace menutest {
namespace {

namespace fs = std::filesystem;
using shell::MenuForm;

TEST(InfoCaption, VersionOnTheFirstLineThenAnEmptyLineAndTheClosing) {
  struct Case {
    std::vector<std::string> lines;
    const char* caption;
  };
  // The version is glued straight onto the first line, so "A" gives "AVersion 1.15d", and the gap
  // in "Kelvane Version" comes from the trailing space in the given line. With no lines at all the
  // empty line before the closing is dropped too: "Version 1.15d\r\nZ".
  const Case cases[] = {
      {{"A", "B"}, "AVersion 1.15d\r\nB\r\n\r\nZ"},
      {{}, "Version 1.15d\r\nZ"},
      {{"Kelvane "}, "Kelvane Version 1.15d\r\n\r\nZ"},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::InfoCaption(c.lines, "Z"), c.caption);
}

class InfoTextsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The base fixture puts recorders into the page actions, so the real actions go in after it;
    // in the other order the recorders would replace them on the pages both cover.
    shell::InstallPageActions();
    datafiles::LangTexts.Clear();
    // The information caption closes with text 11, so the list needs at least twelve entries; the
    // numbered texts show which index was used.
    for (int i = 0; i < 12; ++i) datafiles::LangTexts.Add("text" + std::to_string(i));
  }
};

TEST_F(InfoTextsTest, LanguageVariantFirstThenTheCommonFile) {
  testing_support::ScratchDir dir;
  testing_support::WriteCodedLines("Info\\info.txt", {"Common "});
  // Language 1 looks for info1.txt first. It is missing on the first call, which takes info.txt;
  // once it is written, the second call must prefer it, so the earlier choice may not be
  // remembered.
  datafiles::Language = 1;
  shell::FillInfoPage();
  EXPECT_EQ(MenuForm().Label1.Caption(), "Common Version 1.15d\r\n\r\ntext11");
  testing_support::WriteCodedLines("Info\\info1.txt", {"Eigen "});
  shell::FillInfoPage();
  EXPECT_EQ(MenuForm().Label1.Caption(), "Eigen Version 1.15d\r\n\r\ntext11");
}

TEST_F(InfoTextsTest, HelpPageWithoutManualKeepsTheEditAndStillShowsTheInformation) {
  testing_support::ScratchDir dir;
  testing_support::WriteCodedLines("Info\\info.txt", {"Info "});
  // A marker text: a page start that cleared or refilled the edit without a manual would lose it.
  MenuForm().RichEdit1.LoadPlainText("kept");
  shell::PageStartAction(shell::PageHelp, 1);
  EXPECT_EQ(MenuForm().RichEdit1.Text(), "kept");
  EXPECT_EQ(MenuForm().Label1.Caption(), "Info Version 1.15d\r\n\r\ntext11");
  // Without either information file the loader's error rises to the page build.
  fs::remove_all("Info");
  EXPECT_ANY_THROW(shell::PageStartAction(shell::PageHelp, 1));
}

TEST_F(InfoTextsTest, ManualGetsTheSoundCreditAfterItsText) {
  testing_support::ScratchDir dir;
  // The page start fails without an information file, so one with a single empty line is enough to
  // get as far as the manual.
  testing_support::WriteCodedLines("Info\\info.txt", {""});
  testing_support::WriteCodedLines("Info\\manual.rtf", {"{\\rtf1 {\\b Rules}\\par Fill it.\\par}"});
  datafiles::Language = 1;  // no German manual: the common one
  shell::PageStartAction(shell::PageHelp, 1);
  EXPECT_EQ(MenuForm().RichEdit1.Text(),
            std::string("Rules\r\nFill it.\r\n\r\nSound System:\r\n") + shell::SoundSystemCredit);
  EXPECT_TRUE(MenuForm().RichEdit1.Paragraphs()[0].Runs[0].Font.Bold);
}

// Opening the help page again reuses the manual read before, but a manual
// file that changed since (in size or time) is read anew.
TEST_F(InfoTextsTest, ManualIsKeptWhileItsFileIsUnchanged) {
  testing_support::ScratchDir dir;
  testing_support::WriteCodedLines("Info\\info.txt", {""});
  testing_support::WriteCodedLines("Info\\manual.rtf", {"{\\rtf1 First.\\par}"});
  const auto& edit = MenuForm().RichEdit1;
  shell::PageStartAction(shell::PageHelp, 1);
  // The address stands for identity: the same paragraphs after a second opening mean that the
  // manual was not parsed again. The text check beside it shows that the Clear did not empty what
  // was kept.
  const auto* first = &edit.Paragraphs();
  MenuForm().RichEdit1.Clear();  // as the page file's rich-edit section does
  shell::PageStartAction(shell::PageHelp, 1);
  EXPECT_EQ(&edit.Paragraphs(), first);
  EXPECT_EQ(edit.Text().substr(0, 6), "First.");

  const auto path = platform::DiskPath("Info\\manual.rtf");
  const auto time = fs::last_write_time(path);
  testing_support::WriteCodedLines("Info\\manual.rtf", {"{\\rtf1 Other.\\par}"});  // the same size
  // Both texts have the same length, so the time alone tells them apart. It is set by hand because
  // two quick writes could end up with the same time stamp.
  fs::last_write_time(path, time + std::chrono::seconds(1));
  shell::PageStartAction(shell::PageHelp, 1);
  EXPECT_EQ(edit.Text().substr(0, 6), "Other.");
  testing_support::WriteCodedLines("Info\\manual.rtf", {"{\\rtf1 Longer one.\\par}"});
  // Now the time equals that of the text read last, and the length differs: "Longer one." against
  // "Other.".
  fs::last_write_time(path, time + std::chrono::seconds(1));  // the same time
  shell::PageStartAction(shell::PageHelp, 1);
  EXPECT_EQ(edit.Text().substr(0, 11), "Longer one.");
}

TEST_F(InfoTextsTest, ListsHoldTheSetNamesSortedIgnoringCase) {
  testing_support::ScratchDir dir;
  // Sorted by bytes, "alpha" would come last, after the capitals. The name with a leading dot and
  // the one with another extension must stay out of the list.
  for (const char* name : {"Big.fnt", "alpha.fnt", "Classic.fnt", ".hidden.fnt", "BigP.K5B"}) {
    testing_support::WriteRaw(std::string("Graphics\\Numbers\\") + name, {1});
  }
  testing_support::WriteRaw("Music\\Rain.ogg", {1});
  fs::create_directories("Music/Extra.ogg");  // a folder is no tune
  shell::FillFileLists();
  EXPECT_EQ(MenuForm().ListBox1.Items(), (std::vector<std::string>{"alpha", "Big", "Classic"}));
  EXPECT_TRUE(MenuForm().ListBox2.Items().empty());  // no such folder: no error
  EXPECT_EQ(MenuForm().ListBox3.Items(), std::vector<std::string>{"Rain"});
}

TEST_F(InfoTextsTest, ShippedManualShowsInTheHelpPageInBothLanguages) {
  UseShippedData();
  for (int language : {0, 1}) {
    const std::string name = "manual-L" + std::to_string(language) + ".png";
    SCOPED_TRACE(name);
    datafiles::Language = static_cast<std::uint8_t>(language);
    datafiles::LoadLanguageTexts(false);
    shell::CurrentPage = shell::PageHelp;
    ASSERT_NO_THROW(shell::BuildMenuPage(shell::PageHelp));
    const auto& edit = MenuForm().RichEdit1;
    ASSERT_GT(edit.Paragraphs().size(), 30u);
    EXPECT_EQ(edit.Text().substr(0, 9), "Kelvane\r\n");
    // The two languages have different headings, so showing the same manual for both would fail
    // here.
    EXPECT_NE(edit.Text().find(language == 0 ? "Hints and their penalty" : "Tipps und ihre Strafzeit"),
              std::string::npos);
    EXPECT_EQ(edit.Paragraphs().back().Runs[0].Text, shell::SoundSystemCredit);
    MenuForm().MenuPanel.Visible = true;
    // Text edges may round differently, on few pixels.
    const platform::TBitmap32 shot = Snapshot();
    // The difference limit of 24 is summed over a pixel's colour channels, and one pixel in 500
    // may exceed it: a picture of 1000 by 500 would be allowed 1000 such pixels.
    testing_support::ExpectMatchesReference(shot, "tests/shell/reference/" + name,
                                            {testing_support::TImageTolerance::TMeasure::SumOfChannels, 24,
                                             static_cast<std::size_t>(shot.Width() * shot.Height() / 500)});
  }
}

}  // namespace
}  // namespace menutest
