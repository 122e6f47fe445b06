/*
 * Runs one shared print dialog for two jobs, the board and the manual. Each job sets both of the
 * dialog's handlers, since the other job's would otherwise remain, and then ShowDialog fills in
 * the words and executes it. The printing itself happens in OnConfirm, which shows errors instead
 * of letting them out.
 */
#include "shell/printdialog.h"

#include <exception>

#include "datafiles/globals.h"
#include "graphics/printpage.h"
#include "platform/environment.h"
#include "shell/frameloop.h"
#include "shell/menucontrols.h"
#include "shell/printmanual.h"

namespace shell {

namespace {

constexpr const char* kMainCaption = "Kelvane";

void ShowPrintError(const std::exception& e) { MenuForm().MessageBox.Show(kMainCaption, e.what()); }

void MakeDataFolderCurrent() {
  try {
    platform::SetCurrentFolder(platform::ProgramFolder() / "DATAS");
  } catch (const std::exception& e) {
    ShowPrintError(e);
  }
}

void ShowDialog(toolkit::TSkinPrintDialog& dialog) {
  const auto& t = datafiles::LangTexts;
  std::ptrdiff_t i = PrintDialogFirstText;
  // The order here must match the game texts: Title takes text 12 and PdfFile text 18.
  for (std::string* text : {&dialog.Texts.Title, &dialog.Texts.Printer, &dialog.Texts.Copies, &dialog.Texts.File,
                            &dialog.Texts.Ok, &dialog.Texts.Cancel, &dialog.Texts.PdfFile}) {
    *text = t[i++];
  }
  dialog.Execute();
}

}  // namespace

void PrintBoardWithDialog(bool withSolution, bool withCandidates, bool markEntries, std::uint8_t scale) {
  auto& dialog = MenuForm().PrintDialog1;
  dialog.OnCancel = nullptr;
  // Captured by value, because the handler stays in the dialog after this function returns.
  dialog.OnConfirm = [=] {
    // Declared outside the try so that a page composed before a failure is still there to show.
    platform::TBitmap32 page;
    try {
      graphics::PrintBoard(withSolution, withCandidates, markEntries, scale, page);
    } catch (const std::exception& e) {
      ShowPrintError(e);
    }
    // The page shows once composed, printed or not.
    if (!page.Empty()) MenuForm().Image1.SetPicture(std::move(page));
  };
  ShowDialog(dialog);
}

void PrintManualWithDialog() {
  auto& dialog = MenuForm().PrintDialog1;
  dialog.OnCancel = MakeDataFolderCurrent;
  dialog.OnConfirm = [] {
    try {
      PrintRichEdit(MenuForm().RichEdit1, kMainCaption);
    } catch (const std::exception& e) {
      ShowPrintError(e);
    }
    // Stands after the catch, so a failed print restores the folder too.
    MakeDataFolderCurrent();
  };
  ShowDialog(dialog);
}

void TakePrintQueuesAnswer() {
  auto answer = platform::TakeDestinations();
  if (!answer) return;
  MenuForm().PrintDialog1.UpdateDestinations(std::move(*answer));
  RepaintRequested = true;
}

}  // namespace shell
