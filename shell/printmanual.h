#pragma once
// The manual printed from the help page: the rich edit's paragraphs wrapped to
// the printable width and cut into pages, each run in its own font, size,
// style and colour, each paragraph with its alignment and indent.
#include <string>
#include <vector>

#include "platform/printer.h"
#include "toolkit/skin_controls.h"
#include "toolkit/skin_lists.h"

namespace shell {

// One piece of text placed on a page, in device pixels of the printable area.
struct TPrintedPiece {
  int Page = 0;
  int X = 0, Y = 0;  // top-left corner
  std::string Text;
  platform::TPrintFont Font;
};

// The printing font of a rich-edit run: the skin font's face at its size.
platform::TPrintFont PrintFontOf(const toolkit::TRichRun& run);

// Lays the paragraphs out on pages `width` x `height`, measured by `doc`'s fonts.
std::vector<TPrintedPiece> LayoutRichText(const platform::TPrintDocument& doc,
                                          const std::vector<toolkit::TRichParagraph>& paragraphs,
                                          toolkit::TTextAlign alignment, int width, int height);

// Prints the rich edit's text as one document titled `title` on the current
// printer. EPrintError (or a file error) when the printer refuses it.
void PrintRichEdit(const toolkit::TSkinRichEdit& edit, const std::string& title);

}  // namespace shell
