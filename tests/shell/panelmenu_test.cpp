// Menu pages from page files: the shipped pages, the sections' effects, the
// walk over the lines, the picture and the failures of broken files.
#include "shell/panelmenu.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/bmp.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "shell/menuactions.h"
#include "shell/menustate.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/test_support.h"

namespace menutest {
namespace {

using Lines = std::vector<std::string>;
using shell::BuildMenuPage;

// Builds a [SETTINGS] section. The page reader takes values by their position after the header, so
// a line added or dropped here shifts everything behind it. The defaults name the picture that
// PanelMenuTest writes, and top is both the picture's offset and the height added to it for the
// panel.
Lines Settings(const std::string& caption = "Panel", const std::string& picture = "P.K5B", int top = 22,
               bool centred = true, int x = 0, int y = 0, bool hintLabel = false) {
  // Booleans are written as -1 for true and 0 for false; the reader also takes "True", but raises
  // an error on "yes".
  return {"[SETTINGS]",          caption,           "0",
          std::to_string(top),   picture,           "-1",
          centred ? "-1" : "0",  std::to_string(x), std::to_string(y),
          hintLabel ? "-1" : "0"};
}

// Builds a complete [BUTTONn] section. The number only goes into the header, so a control that the
// window lacks would still give a well-formed section. The tag is the fifth line after the header,
// and a tilde in the hint ends a line.
Lines Button(int n, const std::string& caption, int tag, const std::string& hint = "") {
  return {"[BUTTON" + std::to_string(n) + "]",
          "button",
          caption,
          "9",
          "-1",
          std::to_string(tag),
          "10",
          "30",
          "100",
          "26",
          "-1",
          "-1",
          hint,
          "0"};
}

// Keeps the order of the parts, which matters: sections are applied in file order and a later one
// overrides an earlier one for the same control.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Writes a one-coloured bitmap encoded the way the menu reads it. The key is derived from the
// file's path, so the encoded bytes fit only this name and cannot be copied to another file.
void WritePicture(const std::string& name, int w, int h) {
  testing_support::WriteRaw("Menu\\" + name, {});
  platform::TMemoryStream s;
  s.Memory = platform::WriteBmp(platform::TBitmap32(w, h, platform::Color32(10, 20, 30)));
  datafiles::CodeStream(s, datafiles::CodeEncode, datafiles::FileNameKey("Menu\\" + name, datafiles::FileKey));
  testing_support::WriteRaw("Menu\\" + name, {s.Memory.begin(), s.Memory.end()});
}

// Base for tests that write their own page files. Each starts with a picture of 300 by 200 on
// disk, from which the panel sizes below are worked out.
class PanelMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    WritePicture("P.K5B", 300, 200);
  }
  // Writing the same number again replaces the page, which lets a test build two versions of it in
  // turn.
  void Page(int n, const Lines& lines) {
    testing_support::WriteCodedLines("Menu\\" + std::to_string(n) + ".txt", lines);
  }
  // As a member it exists before SetUp writes the picture, and it goes away only after TearDown.
  testing_support::ScratchDir dir;
};

// ---- the shipped pages ----

class ShippedPagesTest : public MenuTest {};

TEST_F(ShippedPagesTest, EveryPageBuildsInBothLanguagesAndFitsTheWindow) {
  UseShippedData();
  for (int language : {0, 1}) {
    datafiles::Language = static_cast<std::uint8_t>(language);
    for (int page : {1, 10, 11, 12, 20, 97, 98, 99}) {
      SCOPED_TRACE("page " + std::to_string(page) + " language " + std::to_string(language));
      // Each page is checked for exactly one start entry, so the entries of the page before must
      // go.
      log.clear();
      shell::CurrentPage = page;
      // An assertion that ends the test at once, since the checks below mean nothing on a
      // half-built page.
      ASSERT_NO_THROW(BuildMenuPage(static_cast<std::uint8_t>(page)));
      EXPECT_EQ(shell::PageFileName(static_cast<std::uint8_t>(page)),
                "Menu\\" + std::to_string(page) + (language == 1 ? "-L1" : "") + ".txt");
      EXPECT_TRUE(shell::MenuBuilt);
      // Every page but the quit page starts its action, once, after its controls.
      EXPECT_EQ(log, page == 99 ? Lines{} : Lines{"Start" + std::to_string(page) + "(1)"});
      // Enter on the name page follows Button1's Tag: 0 closes the menu.
      if (page == 98) {
        EXPECT_EQ(Form().Button1.Tag, 0);
      }
      const auto& panel = Form().MenuPanel;
      // The panel has to lie inside a window of 800 by 600, and each visible control inside the
      // panel.
      EXPECT_GE(panel.Left, 0);
      EXPECT_GE(panel.Top, 0);
      EXPECT_LE(panel.Left + panel.Width, 800);
      EXPECT_LE(panel.Top + panel.Height, 600);
      EXPECT_FALSE(panel.ShowCloseButton);
      for (const auto* c : Form().Components()) {
        // Controls that the page does not use are hidden and may still carry bounds from an
        // earlier page.
        if (!c->Visible) continue;
        EXPECT_GE(c->Left, 0) << c->Name;
        EXPECT_GE(c->Top, 22) << c->Name;  // below the caption bar
        EXPECT_LE(c->Left + c->Width, panel.Width) << c->Name;
        EXPECT_LE(c->Top + c->Height, panel.Height) << c->Name;
        if (c->Kind() == toolkit::TControlKind::Button) {
          EXPECT_GE(c->Tag, 0);
          EXPECT_LE(c->Tag, 25599);
        }
      }
    }
  }
}

TEST_F(ShippedPagesTest, PageFilesKeepTheRulesThePagesRelyOn) {
  UseShippedData();
  for (const std::string suffix : {"", "-L1"}) {
    // The main page is rebuilt in the middle of the options' apply, which reads
    // the lists and the track bar afterwards: it must hold neither.
    const auto main = testing_support::ReadCodedLines("Menu\\1" + suffix + ".txt");
    // rfind with position 0 matches only at the start of the line, so it is a prefix test. Four
    // characters are enough because the reader knows a section by them too.
    EXPECT_TRUE(std::none_of(main.begin(), main.end(),
                             [](const std::string& l) { return l.rfind("[LIS", 0) == 0 || l.rfind("[TRA", 0) == 0; }));
    EXPECT_NE(std::find(main.begin(), main.end(), "[ENDCODE = 1]"), main.end());
    for (int page : {1, 10, 11, 12, 20, 97, 98, 99}) {
      const auto lines = testing_support::ReadCodedLines("Menu\\" + std::to_string(page) + suffix + ".txt");
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("[LIS", 0) == 0) {
          // The 13th line after the header is the clear flag. A page that set it would empty the
          // list on a rebuild. A section cut short makes at() throw, which also fails the test.
          EXPECT_EQ(lines.at(i + 13), "0") << "a list is never cleared";
        }
        if (l.rfind("[TRA", 0) == 0) {
          // The seventh line after the header is the position. A value outside the bar's range is
          // not applied, so -1 leaves the position alone on a bar that starts at 0 or higher.
          EXPECT_EQ(lines.at(i + 7), "-1") << "the start action sets the position";
        }
        if (l.rfind("[END", 0) == 0) {
          EXPECT_NE(l, "[ENDCODE = 97]");
        }
      }
    }
  }
}

// ---- sections ----

TEST_F(PanelMenuTest, SettingsCentreThePanelSizedByItsPicture) {
  // The blanks around the picture's name are there on purpose: the name is stored trimmed.
  Page(5, Join({Settings("Hello", " P.K5B ", 22, true, 10, -4, true)}));
  BuildMenuPage(5);
  auto& f = Form();
  EXPECT_EQ(f.MenuPanel.Caption, "Hello");
  EXPECT_EQ(shell::MenuImageName, "P.K5B");
  EXPECT_EQ(f.MenuPanel.Width, 300);
  // The picture's 200 plus the top of 22.
  EXPECT_EQ(f.MenuPanel.Height, 222);
  // Centring adds x and y to the middle position: 10 + 250 = 260, and for the top -4 + 189 = 185.
  EXPECT_EQ(f.MenuPanel.Left, 10 + (800 - 300) / 2);
  EXPECT_EQ(f.MenuPanel.Top, -4 + (600 - 222) / 2);
  EXPECT_TRUE(shell::ShowHintLabel);
  // The same picture again is not reloaded: the size stays, even with another top.
  Page(6, Join({Settings("Again", "P.K5B", 40, false, 7, 9)}));
  BuildMenuPage(6);
  // A reload would have given 200 + 40 = 240. Only the picture's own top follows the new page.
  EXPECT_EQ(f.MenuPanel.Height, 222);
  EXPECT_EQ(f.MenuImage.Top, 40);
  EXPECT_EQ(f.MenuPanel.Left, 7);
  EXPECT_FALSE(shell::ShowHintLabel);
}

TEST_F(PanelMenuTest, MissingPictureFailsOnceAndKeepsTheOldOne) {
  Page(5, Settings());
  BuildMenuPage(5);
  Page(6, Settings("x", "Gone.K5G"));
  EXPECT_THROW(BuildMenuPage(6), platform::EFOpenError);
  // The name is stored before the file is opened. That is why the second build finds it unchanged,
  // skips the load and succeeds with the old picture still in place.
  EXPECT_EQ(shell::MenuImageName, "Gone.K5G");
  EXPECT_EQ(Form().MenuImage.Picture().Width(), 300);
  EXPECT_FALSE(shell::MenuBuilt);
  // A page naming it again does not try again.
  EXPECT_NO_THROW(BuildMenuPage(6));
}

TEST_F(PanelMenuTest, LabelCaptionLinesAndAutoSize) {
  // N = 3 takes lines +3..+5 and the size from +6; width 0 skips the height line.
  Page(5, {"[LABEL1]",
           "2",
           "3",
           "a",
           "b",
           "c",
           "11",
           "0",
           "5",
           "6",
           "0",
           "skipped",
           "$000000FF",
           "-1",
           "-1",
           "[LABEL2]",
           "9",
           "0",
           "14",
           "-1",
           "1",
           "2",
           "50",
           "20",
           "0",
           "0",
           "0",
           "[LABEL3]",
           "1",
           "1",
           "[LAB inside caption]",
           "8",
           "0",
           "1",
           "2",
           "30",
           "10",
           "0",
           "-1",
           "-1"});
  // The walk tests every line, including those a section has already used. Label3 is filled first,
  // then its caption line is taken for a header naming no known control. The error therefore comes
  // after all three labels are set, and they can still be checked.
  EXPECT_THROW(BuildMenuPage(5), shell::EMenuPageError);  // the caption line opened a section of its own
  auto& f = Form();
  EXPECT_EQ(f.Label1.Caption(), "a\r\nb\r\nc");
  EXPECT_EQ(f.Label1.Font().Size, 11);
  EXPECT_EQ(f.Label1.Alignment, toolkit::TTextAlign::Right);
  EXPECT_TRUE(f.Label1.AutoSize());
  // A leading $ marks the number as hexadecimal.
  EXPECT_EQ(f.Label1.Font().Color, 0xFF);
  // N = 0: the caption line is also the font size; alignment 9 is left as it was.
  EXPECT_EQ(f.Label2.Caption(), "14");
  EXPECT_EQ(f.Label2.Font().Size, 14);
  EXPECT_EQ(f.Label2.Alignment, toolkit::TTextAlign::Left);
  EXPECT_FALSE(f.Label2.AutoSize());
  EXPECT_EQ(f.Label2.Width, 50);
  EXPECT_FALSE(f.Label2.Visible);
  EXPECT_EQ(f.Label3.Caption(), "[LAB inside caption]");
}

// The start line runs the action at its place in the file: sections above it are already applied,
// those below can override what the action did.
TEST_F(PanelMenuTest, ControlSectionsApplyInFileOrderAroundTheStartAction) {
  std::string captionAtStart;
  bool checkedAtStart = false;
  // Replaces the recorder of page 5. The action is found by the page, not by the 7 on the start
  // line. It refers to local variables, so it may run only while this test does.
  shell::PageActions[5].Start = [&](std::uint8_t) {
    captionAtStart = Form().Button1.Caption;
    checkedAtStart = Form().CheckRadioBox1.Checked();
    Form().RichEdit1.AddParagraph("manual");
  };
  int changes = 0;
  // Counts the moves of the bar: the first section sets 30, the second asks for 99 and must cause
  // no further call.
  shell::Trackbar1Change = [&](toolkit::TSkinControl&) { ++changes; };
  shell::CurrentPage = 5;
  Page(5,
       Join({Button(1, "First", 100, "one~two~"),
             {"[CHECKRADIOBOX1]", "3", "Radio", "9", "-1", "0", "7", "1", "2", "100", "20", "-1", "0", "-1", "", "0"},
             {"[TRACKBAR1]", "1", "2", "100", "20", "10", "50", "30", "-1", "-1", "", "0"},
             {"[TRACKBAR1]", "1", "2", "100", "20", "10", "50", "99", "-1", "-1", "", "0"},
             {"[IMAGE1]", "5", "6", "0", "40", "-1", "-1", "0"},
             {"[ACTION 7]"},
             {"[RICHEDIT1]", "1", "10", "0", "3", "20", "30", "200", "100", "0", "$FFFFFF", "x", "y", "-1", "0"},
             Button(1, "Second", 200),
             {"[ENDCODE = 97]"}}));
  BuildMenuPage(5);
  auto& f = Form();
  EXPECT_EQ(captionAtStart, "First");
  EXPECT_TRUE(checkedAtStart);
  EXPECT_EQ(f.Button1.Caption, "Second");  // the later section wins
  EXPECT_EQ(f.Button1.Tag, 200);
  // The second section has an empty hint, which replaces the first one's rather than leaving it.
  EXPECT_EQ(f.Button1.Hint, "");
  EXPECT_TRUE(f.CheckRadioBox1.Radio);
  EXPECT_EQ(f.CheckRadioBox1.SkinDataName, "radiobox");
  EXPECT_EQ(f.CheckRadioBox1.GroupIndex, 3);
  EXPECT_FALSE(f.CheckRadioBox1.Enabled);
  EXPECT_EQ(f.Trackbar1.Value(), 30);  // 99 lies outside 10..50
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.Image1.Height, 40);
  EXPECT_EQ(f.RichEdit1.Text(), "");  // the section after the start line cleared it
  EXPECT_EQ(f.RichEdit1.Alignment, toolkit::TTextAlign::Center);
  EXPECT_FALSE(f.RichEdit1.Visible);
  EXPECT_TRUE(f.ScrollBar1.Visible);
  // The scroll bar is placed 5 pixels to the right of the rich edit and takes over its top and
  // height.
  EXPECT_EQ(f.ScrollBar1.Left, 20 + 200 + 5);
  EXPECT_EQ(f.ScrollBar1.Top, 30);
  EXPECT_EQ(f.ScrollBar1.Height, 100);
  EXPECT_EQ(shell::PageEndCode, 97);
  EXPECT_EQ(log, Lines{});  // the recorder of page 5 was replaced above
}

TEST_F(PanelMenuTest, ListSectionClearsOnlyWhenAsked) {
  auto& list = Form().ListBox2;
  list.Add("Green");
  Lines section = {"[LISTBOX2]", "1", "9", "0", "18", "2", "0", "0", "100", "100", "0", "-1", "-1", "0", "", "0"};
  Page(5, section);
  BuildMenuPage(5);
  EXPECT_EQ(list.Items().size(), 1u);
  EXPECT_EQ(list.ItemHeight(), 18);
  EXPECT_EQ(list.Tag, 2);
  // Index 13 is the clear flag. Only this line differs from the first build, so the emptied list
  // is due to it alone.
  section[13] = "True";
  Page(5, section);
  BuildMenuPage(5);
  EXPECT_TRUE(list.Items().empty());
}

TEST_F(PanelMenuTest, EmptyPageHidesEverythingAndKeepsThePanel) {
  Page(5, Join({Settings("Kept", "P.K5B", 22, false, 3, 4, true), Button(2, "b", 0), {"[ENDCODE = 1]"}}));
  BuildMenuPage(5);
  // Made visible by hand, since no page here shows it: the build must hide controls that neither
  // page mentions.
  Form().Image1.Visible = true;
  Page(6, {});
  BuildMenuPage(6);
  auto& f = Form();
  for (const auto* c : f.Components()) EXPECT_EQ(c->Visible, c == &f.MenuImage) << c->Name;
  EXPECT_EQ(f.MenuPanel.Caption, "Kept");
  EXPECT_EQ(f.MenuPanel.Left, 3);
  EXPECT_TRUE(shell::MenuBuilt);
  // The leave code 1 of page 5 must not carry over to a page without such a line, whereas the
  // panel and the hint label setting do stay.
  EXPECT_EQ(shell::PageEndCode, 0);
  EXPECT_TRUE(shell::ShowHintLabel);
}

TEST_F(PanelMenuTest, LanguageVariantFirstThenThePlainFile) {
  datafiles::Language = 1;
  // Only the plain file exists at first, so language 1 has to fall back to it; once the variant is
  // written it takes precedence.
  Page(12, Button(1, "plain", 0));
  BuildMenuPage(12);
  EXPECT_EQ(Form().Button1.Caption, "plain");
  testing_support::WriteCodedLines("Menu\\12-L1.txt", Button(1, "deutsch", 0));
  BuildMenuPage(12);
  EXPECT_EQ(Form().Button1.Caption, "deutsch");
  Form().Button3.Visible = true;
  // Page 13 has neither file.
  EXPECT_THROW(BuildMenuPage(13), platform::EFOpenError);
  EXPECT_FALSE(Form().Button3.Visible);  // hidden before the file was read
  EXPECT_FALSE(shell::MenuBuilt);
}

// ---- broken page files ----

struct BrokenCase {
  const char* name;
  Lines tail;  // after a good first button
  // Does the build itself and checks the kind of error, so a row can also prepare files or look at
  // the message.
  std::function<void()> expectThrow;
};

// The test framework finds this by its name and the argument's type, and prints the row's name
// instead of its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenPageTest : public PanelMenuTest, public ::testing::WithParamInterface<BrokenCase> {};

// The error type is fixed when the table is filled, but the page is built only when the returned
// function is called.
template <typename E>
std::function<void()> Raises() {
  return [] { EXPECT_THROW(BuildMenuPage(5), E); };
}

TEST_P(BrokenPageTest, FailsWithWhatCameBeforeApplied) {
  // A good page comes first, to leave MenuBuilt true and the leave code at 3. Otherwise the last
  // two checks could pass without the broken build having reset anything.
  Page(4, {"[ENDCODE = 3]"});
  BuildMenuPage(4);
  Page(5, Join({Button(1, "good", 100), GetParam().tail}));
  GetParam().expectThrow();
  EXPECT_EQ(Form().Button1.Caption, "good");
  EXPECT_TRUE(Form().Button1.Visible);
  EXPECT_FALSE(shell::MenuBuilt);
  EXPECT_EQ(shell::PageEndCode, 0);  // cleared when the build began
}

// The kind of error depends on where reading fails: text that is no number or boolean, too few
// lines, a value outside its type, or an unknown section name. A caption count of 65535 still fits
// its type but runs past the end, whereas 70000 does not fit. Centring fails because 2147483647 +
// 250 exceeds a 32 bit integer.
const BrokenCase kBroken[] = {
    {"BadNumber",
     {"[BUTTON2]", "button", "x", "9x", "-1", "0", "1", "1", "1", "1", "-1", "-1", "", "0"},
     Raises<platform::EConvertError>()},
    {"TrailingBlank",
     {"[BUTTON2]", "button", "x", "9", "-1", "200 ", "1", "1", "1", "1", "-1", "-1", "", "0"},
     Raises<platform::EConvertError>()},
    {"BadBoolean",
     {"[BUTTON2]", "button", "x", "9", "yes", "0", "1", "1", "1", "1", "-1", "-1", "", "0"},
     Raises<platform::EConvertError>()},
    {"EmptyLineForNumber",
     {"[TRACKBAR1]", "", "1", "1", "1", "0", "5", "-1", "-1", "-1", "", "0"},
     Raises<platform::EConvertError>()},
    {"SectionRunsPastTheEnd", {"[BUTTON2]", "button", "x", "9", "-1"}, Raises<platform::EListError>()},
    {"HugeCaptionCount", {"[LABEL1]", "0", "65535", "a", "b"}, Raises<platform::EListError>()},
    {"WordOutOfRange",
     {"[LABEL1]", "70000", "1", "a", "8", "0", "1", "1", "0", "0", "0", "-1", "-1"},
     Raises<platform::ERangeError>()},
    {"UnknownControl",
     {"[BUTTON9]", "button", "x", "9", "-1", "0", "1", "1", "1", "1", "-1", "-1", "", "0"},
     Raises<shell::EMenuPageError>()},
    {"NoEditOnTheWindow", {"[EDIT1]", "1", "1", "1", "1", "5", "-1", "-1"}, Raises<shell::EMenuPageError>()},
    {"BlankAfterSectionName",
     {"[BUTTON2] ", "button", "x", "9", "-1", "0", "1", "1", "1", "1", "-1", "-1", "", "0"},
     Raises<shell::EMenuPageError>()},
    {"StartLineWithoutNumber", {"[ACT]"}, Raises<platform::EConvertError>()},
    {"StartNumberTooLarge", {"[ACTION 256]"}, Raises<platform::ERangeError>()},
    {"NegativeLeaveCode", {"[ENDCODE =-1]"}, Raises<platform::ERangeError>()},
    {"CentringLeavesTheRange", Settings("p", "P.K5B", 22, true, 2147483647, 0), Raises<platform::ERangeError>()},
    {"PictureNotAPicture", Settings("p", "Bad.K5G"),
     [] {
       // Written when the test runs, because the table is filled before any scratch folder exists.
       testing_support::WriteRaw("Menu\\Bad.K5G", {1, 2, 3, 4});
       // Caught by hand because EXPECT_THROW checks only the type and gives no access to the
       // message.
       try {
         BuildMenuPage(5);
         ADD_FAILURE() << "no error";
       } catch (const platform::EDecodeError& e) {
         EXPECT_NE(std::string(e.what()).find("Menu\\Bad.K5G: "), std::string::npos) << e.what();  // the file named
       }
     }},
};

// The rows' names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, BrokenPageTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpandHintText, TildesEndLines) {
  // Once a tilde occurs, only text closed by one counts: "A~B" loses its B, while "A~B~" keeps
  // both. Line ends go between lines and not after the last, so "A~~B~" gives A, an empty line and
  // B.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"no tilde", "no tilde"}, {"A~B~", "A\r\nB"}, {"A~~B~", "A\r\n\r\nB"}, {"A~B", "A"}, {"~", ""}, {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(shell::ExpandHintText(in), out) << in;
}

}  // namespace
}  // namespace menutest
