// The print dialog and the two print actions behind it: choosing a
// destination and copies with the mouse and with the keyboard, its words from
// the game texts, printing on OK, nothing on Cancel, and a failed print shown
// in the message box with the game unharmed.
#include "shell/printdialog.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "datafiles/globals.h"
#include "graphics/printpage.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/printer.h"
#include "shell/eventloop.h"
#include "shell/menucontrols.h"
#include "shell/programstate.h"
#include "tests/graphics/print_fixture.h"
#include "tests/print/cups_server.h"
#include "tests/print/print_support.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using platform::TPrintDestination;
using toolkit::TSkinPrintDialog;

namespace {

void Click(TSkinPrintDialog& d, const platform::TRect& r) {
  int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  d.HandleEvent(toolkit::MouseDownAt(x, y));
  d.HandleEvent(toolkit::MouseUpAt(x, y));
}

std::vector<TPrintDestination> Queues() {
  std::vector<TPrintDestination> list(3);
  list[0].Name = "office";
  list[1].Name = "laser";
  list[1].IsDefault = true;
  list[2].Name = platform::PdfFileCaption;
  list[2].PdfFile = true;
  return list;
}

// The dialog's words as the German game texts hold them, after the others.
void AddGermanDialogTexts() {
  auto& t = datafiles::LangTexts;
  std::ptrdiff_t line = shell::PrintDialogFirstText;
  for (const char* text : {"Druckeinrichtung", "Drucker:", "Exemplare:", "Datei:", "OK", "Abbrechen", "PDF-Datei"}) {
    while (t.Count() <= static_cast<std::size_t>(line)) t.Add("");
    t[line++] = text;
  }
}

void Key(TSkinPrintDialog& d, int vk, bool shift = false) { d.HandleEvent(toolkit::KeyDownOf(vk, shift)); }

class PrintDialog : public ::testing::Test {
 public:
  void SetUp() override {
    // No print service: the PDF file is the one destination offered.
    setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(print_support::FreeLoopbackPort())).c_str(), 1);
    shell::ResetProgramState();
    strips = print_fixture::Strips::For(50, 16, 3, 20);
    strips.Install();
    print_fixture::SetUpBoard(8, 50, 16);
    print_fixture::SetUpTexts();
    AddGermanDialogTexts();
    Dialog().FileName = (scratch.Path() / "out.pdf").string();
  }
  void TearDown() override {
    unsetenv("CUPS_SERVER");
    shell::ResetProgramState();
  }
  static TSkinPrintDialog& Dialog() { return shell::MenuForm().PrintDialog1; }
  // Shows `d` on the test's queues for a PDF file, counting its answers.
  void ShowCounting(TSkinPrintDialog& d) {
    d.OnConfirm = [this] { ++confirmed; };
    d.OnCancel = [this] { ++cancelled; };
    d.FileName = "/tmp/x.pdf";
    d.Execute(Queues());
  }

  testing_support::ScratchDir scratch;
  print_fixture::Strips strips;
  int confirmed = 0, cancelled = 0;
};

}  // namespace

TEST_F(PrintDialog, ChoosesTheDestinationAndCopiesWithTheMouse) {
  TSkinPrintDialog d;
  ShowCounting(d);
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.ItemIndex(), 1);  // the default queue
  Click(d, d.RowRect(0));
  EXPECT_EQ(d.ItemIndex(), 0);
  Click(d, d.RowRect(5));  // below the last destination: no change
  EXPECT_EQ(d.ItemIndex(), 0);
  Click(d, d.MinusRect());
  EXPECT_EQ(d.Copies(), 1);
  for (int i = 0; i < 120; ++i) Click(d, d.PlusRect());
  EXPECT_EQ(d.Copies(), TSkinPrintDialog::MaxCopies);
  // Cancel changes nothing.
  Click(d, d.CancelRect());
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(platform::Printer().Destination.Name, "");
  // OK makes the choice the printer's; the next run starts from it.
  d.Execute(Queues());
  EXPECT_EQ(d.ItemIndex(), 1);
  Click(d, d.RowRect(2));
  Click(d, d.PlusRect());
  Click(d, d.OkRect());
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(platform::Printer().Destination.PdfFile);
  EXPECT_EQ(platform::Printer().Copies, 2);
  EXPECT_EQ(platform::Printer().FileName, "/tmp/x.pdf");
  d.Execute(Queues());
  EXPECT_EQ(d.ItemIndex(), 2);
  EXPECT_EQ(d.Copies(), 2);
  // While shown it takes every event, and none once closed.
  EXPECT_TRUE(d.HandleEvent(toolkit::MouseMoveAt(1, 1)));
  d.Cancel();
  EXPECT_FALSE(d.HandleEvent(toolkit::MouseMoveAt(1, 1)));
}

TEST_F(PrintDialog, ChoosesTheDestinationAndCopiesWithTheKeyboard) {
  TSkinPrintDialog d;
  ShowCounting(d);
  EXPECT_EQ(d.FocusedPart(), TSkinPrintDialog::TPart::Destinations);
  Key(d, platform::VK_UP);
  Key(d, platform::VK_UP);  // stays at the first
  EXPECT_EQ(d.ItemIndex(), 0);
  Key(d, platform::VK_DOWN);
  Key(d, platform::VK_DOWN);
  Key(d, platform::VK_DOWN);
  EXPECT_EQ(d.ItemIndex(), 2);
  Key(d, platform::VK_ADD);  // + acts on the copies only
  EXPECT_EQ(d.Copies(), 1);
  Key(d, platform::VK_TAB);
  EXPECT_EQ(d.FocusedPart(), TSkinPrintDialog::TPart::Copies);
  for (int vk : {platform::VK_UP, platform::VK_ADD, platform::VK_OEM_PLUS, platform::VK_SUBTRACT}) Key(d, vk);
  EXPECT_EQ(d.Copies(), 3);
  for (int i = 0; i < 5; ++i) Key(d, platform::VK_DOWN);
  EXPECT_EQ(d.Copies(), 1);
  Key(d, platform::VK_OEM_PLUS);
  EXPECT_EQ(d.ItemIndex(), 2);  // the arrows on the copies leave the list alone
  // Tab wraps; Shift+Tab goes back from the list to Cancel.
  Key(d, platform::VK_TAB, true);
  Key(d, platform::VK_TAB, true);
  EXPECT_EQ(d.FocusedPart(), TSkinPrintDialog::TPart::Cancel);
  Key(d, platform::VK_RETURN);  // Enter on Cancel answers Cancel
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(platform::Printer().Destination.Name, "");
  d.Execute(Queues());
  Key(d, platform::VK_ESCAPE);
  EXPECT_EQ(cancelled, 2);
  d.Execute(Queues());
  Key(d, platform::VK_RETURN);  // from the list: the default button, OK
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(platform::Printer().Destination.Name, "laser");
  // Space presses the focused button on its release.
  d.Execute(Queues());
  Key(d, platform::VK_TAB);
  Key(d, platform::VK_TAB);
  EXPECT_EQ(d.FocusedPart(), TSkinPrintDialog::TPart::Ok);
  Key(d, platform::VK_SPACE);
  EXPECT_TRUE(d.Visible());
  d.HandleEvent(toolkit::KeyUpOf(platform::VK_SPACE));
  EXPECT_EQ(confirmed, 2);
}

TEST_F(PrintDialog, SpeaksTheGameLanguageAndTakesTheGamesKeys) {
  shell::PrintBoardWithDialog(false, false, false, 100);
  ASSERT_TRUE(Dialog().Visible());
  const toolkit::TPrintDialogTexts& t = Dialog().Texts;
  EXPECT_EQ(t.Title, "Druckeinrichtung");
  EXPECT_EQ(t.Printer, "Drucker:");
  EXPECT_EQ(t.Copies, "Exemplare:");
  EXPECT_EQ(t.File, "Datei:");
  EXPECT_EQ(t.Cancel, "Abbrechen");
  EXPECT_EQ(t.PdfFile, "PDF-Datei");
  // The game's keys reach the shown dialog, and nothing below it.
  platform::TInputEvent key;
  key.Kind = platform::TEventKind::KeyDown;
  key.VK = platform::VK_TAB;
  shell::DispatchEvent(key);
  key.VK = platform::VK_UP;
  shell::DispatchEvent(key);
  EXPECT_EQ(Dialog().Copies(), 2);
  key.VK = platform::VK_ESCAPE;
  shell::DispatchEvent(key);
  EXPECT_FALSE(Dialog().Visible());
  EXPECT_FALSE(fs::exists(scratch.Path() / "out.pdf"));
}

TEST_F(PrintDialog, TheBoardPrintsOnOkAndShowsThePage) {
  shell::PrintBoardWithDialog(true, true, true, 100);
  ASSERT_TRUE(Dialog().Visible());
  ASSERT_EQ(Dialog().Destinations().size(), 1u);
  Click(Dialog(), Dialog().OkRect());
  EXPECT_FALSE(shell::MenuForm().MessageBox.Visible()) << shell::MenuForm().MessageBox.Text();
  EXPECT_EQ(print_support::PdfPageCount(scratch.Path() / "out.pdf"), 1);
  EXPECT_EQ(shell::MenuForm().Image1.Picture().Width(), 620);
}

TEST_F(PrintDialog, CancelPrintsNothing) {
  shell::PrintBoardWithDialog(false, false, false, 100);
  Click(Dialog(), Dialog().CancelRect());
  EXPECT_FALSE(fs::exists(scratch.Path() / "out.pdf"));
  EXPECT_TRUE(shell::MenuForm().Image1.Picture().Empty());
  // The manual's action makes the data folder current either way.
  shell::PrintManualWithDialog();
  Click(Dialog(), Dialog().CancelRect());
  EXPECT_EQ(fs::current_path(), platform::ProgramFolder() / "DATAS");
}

TEST_F(PrintDialog, AFailedPrintIsShownAndHarmsNothing) {
  struct {
    const char* what;
    std::function<void(PrintDialog&)> spoil;
    const char* says;
  } cases[] = {
      // The service listed a queue that is gone by the time the job is sent.
      {"a queue that is gone",
       [](PrintDialog&) {
         Dialog().Execute({TPrintDestination{"gone", "", false, true}});
       },
       "gone"},
      {"a file that cannot be made",
       [](PrintDialog& t) { Dialog().FileName = (t.scratch.Path() / "no" / "out.pdf").string(); }, "out.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shell::ResetMenuControls();
    Dialog().FileName = (scratch.Path() / "out.pdf").string();
    platform::ResetPrinterState();
    shell::PrintBoardWithDialog(false, false, false, 100);
    c.spoil(*this);
    Click(Dialog(), Dialog().OkRect());
    ASSERT_TRUE(shell::MenuForm().MessageBox.Visible());
    EXPECT_NE(shell::MenuForm().MessageBox.Text().find(c.says), std::string::npos)
        << shell::MenuForm().MessageBox.Text();
    EXPECT_EQ(fs::current_path(), scratch.Path());
    EXPECT_EQ(shell::MenuForm().Image1.Picture().Width(), 620);  // the page still shows
    EXPECT_EQ(game::Board.Cells[0][0].Given, 1);
  }
}

TEST_F(PrintDialog, TheManualPrintsTheRichEditUnderTheCaption) {
  shell::MenuForm().RichEdit1.AddParagraph("How to play Kelvane");
  shell::PrintManualWithDialog();
  Click(Dialog(), Dialog().OkRect());
  EXPECT_FALSE(shell::MenuForm().MessageBox.Visible()) << shell::MenuForm().MessageBox.Text();
  fs::path pdf = scratch.Path() / "out.pdf";
  EXPECT_NE(print_support::PdfText(pdf).find("How to play Kelvane"), std::string::npos);
  EXPECT_EQ(fs::current_path(), platform::ProgramFolder() / "DATAS");
}

// Without HOME the PDF file goes to the home folder the user database names,
// never into the current folder, which is the data folder.
TEST(PdfFileName, ComesFromTheUserDatabaseWithoutHome) {
  testing_support::ScratchDir scratch;
  const char* home = std::getenv("HOME");
  const std::string old = home ? home : "";
  unsetenv("HOME");
  const std::string name = toolkit::DefaultPdfFileName();
  setenv("HOME", "", 1);
  const std::string emptyHome = toolkit::DefaultPdfFileName();
  setenv("HOME", scratch.Path().c_str(), 1);
  const std::string given = toolkit::DefaultPdfFileName();
  if (old.empty()) {
    unsetenv("HOME");
  } else {
    setenv("HOME", old.c_str(), 1);
  }
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(name, (fs::path(user->pw_dir) / "Kelvane.pdf").string());
  EXPECT_EQ(emptyHome, name);
  EXPECT_NE(fs::path(name).parent_path(), fs::current_path());
  EXPECT_EQ(given, (scratch.Path() / "Kelvane.pdf").string());
}
