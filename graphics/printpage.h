#pragma once
// The printed board page: the board composed from the print strips, with the
// pencil marks, the flagged duplicates and the solution turned by 180 degrees
// when chosen, three lines of text, centred on a 620x877 page image; and its
// print, fitted to the printable area and scaled by a percentage.
#include <cstdint>
#include <string>

#include "platform/bitmap32.h"
#include "platform/font.h"
#include "platform/printer.h"

namespace graphics {

inline constexpr int PrintPageWidth = 620;
inline constexpr int PrintPageHeight = 877;

// The line of the game texts printed as the page's second text line: the
// game's name and version. An empty line is left out.
inline constexpr int PrintFooterLine = 19;

// Composes the page image for the board in play and leaves it in `image`
// (Image1), 620x877. A strip that cannot be read raises before `image` changes.
void RenderPrintPage(bool withSolution, bool withCandidates, bool markEntries, platform::TBitmap32& image);

// Win32's MulDiv: a * b / c taken to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c);

// The size the page image is printed at: fitted to the printable area in one
// direction with its proportions kept, then scaled by `scale` percent.
platform::TSize FittedPrintSize(int picWidth, int picHeight, int pageWidth, int pageHeight, std::uint8_t scale);

// Renders the page into `image`, then prints it on the current printer as one
// document of one page from the printable area's top-left corner, and makes the
// data folder current again.
void PrintBoard(bool withSolution, bool withCandidates, bool markEntries, std::uint8_t scale,
                platform::TBitmap32& image);

// Sends the whole bitmap stretched to `dest`'s width and height at the origin.
void DrawBitmapStretched(platform::TPrintDocument& canvas, const platform::TRect& dest,
                         const platform::TBitmap32& bitmap);

// Puts the module back to its program-start state (tests).
void ResetPrintPageState();

}  // namespace graphics
