#pragma once
// The print dialog in the skin's look: the destinations (every print queue and
// the PDF file), the number of copies, and OK and Cancel. Modal while shown,
// like the message box; OK makes the choice the current printer's settings.
// From the keyboard: Tab through its parts, Up and Down in the list and on the
// copies (+ and - too), Enter for OK (or the focused button), Esc cancels.
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap32.h"
#include "platform/printer.h"
#include "toolkit/skin_input.h"
#include "toolkit/skin_style.h"

namespace toolkit {

// From the platform below.
using platform::PdfFileCaption;
using platform::TBitmap32;
using platform::TPrintDestination;
using platform::TRect;

// The dialog's words, in the game's language.
struct TPrintDialogTexts {
  std::string Title = "Print setup";
  std::string Printer = "Printer:";
  std::string Copies = "Copies:";
  std::string File = "File:";
  std::string Ok = "OK";
  std::string Cancel = "Cancel";
  std::string PdfFile = PdfFileCaption;  // the PDF file destination's caption
};

class TSkinPrintDialog {
 public:
  // The parts Tab moves through, in its order.
  enum class TPart { Destinations, Copies, Ok, Cancel };

  static constexpr int MaxCopies = 99;
  static constexpr int VisibleRows = 6;

  // Shows the dialog at once with the PDF file and asks the print service for
  // its queues meanwhile (StartDestinationQuery); the caller hands the answer
  // to UpdateDestinations. The current printer's choice is selected, else the
  // default queue, else the first.
  void Execute();
  // The same with a given list (tests, and callers that listed already).
  void Execute(std::vector<TPrintDestination> destinations);
  // The list of the service's answer, selected as Execute does; nothing once
  // the dialog is closed.
  void UpdateDestinations(std::vector<TPrintDestination> destinations);
  bool Visible() const { return visible_; }

  const std::vector<TPrintDestination>& Destinations() const { return destinations_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Copies() const { return copies_; }
  void SetCopies(int copies);  // kept within 1..MaxCopies
  // Where the PDF file destination writes.
  std::string FileName;

  // OK: the choice becomes Printer()'s, the dialog closes, OnConfirm runs.
  void Confirm();
  // Cancel, Esc or the close: nothing changes, OnCancel runs.
  void Cancel();

  bool HandleEvent(const TControlEvent& event);
  void Paint(TBitmap32& scene) const;
  TPart FocusedPart() const { return focus_; }

  std::function<void()> OnConfirm, OnCancel;
  TSkinFont Font;
  TPrintDialogTexts Texts;

  // Where things are on an 800x600 scene, for the input and for tests.
  TRect BoxRect() const;
  TRect RowRect(int visibleRow) const;
  TRect MinusRect() const;
  TRect PlusRect() const;
  TRect OkRect() const;
  TRect CancelRect() const;

 private:
  void Close();
  void SelectFrom(std::vector<TPrintDestination> destinations);
  int RowAt(int x, int y) const;
  void KeyDown(const TControlEvent& event);
  void KeyUp(int vk);

  std::vector<TPrintDestination> destinations_;
  int itemIndex_ = -1;
  int topRow_ = 0;
  int copies_ = 1;
  bool visible_ = false;
  int pressed_ = 0;  // 1 OK, 2 Cancel, 3 minus, 4 plus
  TPart focus_ = TPart::Destinations;
  bool spaceDown_ = false;  // Space held on the focused button
};

// The PDF file a print goes to unless told otherwise: Kelvane.pdf in the
// player's home folder; empty when there is none.
std::string DefaultPdfFileName();

}  // namespace toolkit
