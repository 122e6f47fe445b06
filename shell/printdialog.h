#pragma once
// The two print actions of the menu pages: each runs the print dialog and, when
// it is confirmed, prints; a failed print shows its message in the message box
// and leaves the game as it was.
#include <cstddef>
#include <cstdint>

namespace shell {

// The print dialog's words are the game texts from this line on, in the order
// of toolkit::TPrintDialogTexts.
constexpr std::ptrdiff_t PrintDialogFirstText = 12;

// The print page's action: the board page with these options at `scale`
// percent; the page image is left in Image1.
void PrintBoardWithDialog(bool withSolution, bool withCandidates, bool markEntries, std::uint8_t scale);

// The help page's action: RichEdit1's manual under the main window's caption.
// Confirmed or not, the data folder becomes the current folder again.
void PrintManualWithDialog();

// The print service's queues, into the print dialog once they have come.
// Called by every frame.
void TakePrintQueuesAnswer();

}  // namespace shell
