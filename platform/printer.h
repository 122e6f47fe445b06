#pragma once
// Printing in place of the VCL's Printer object: the system's CUPS queues, and a
// PDF file as one more destination, as Linux print dialogs offer it. A document
// is recorded page by page in device pixels of the printable area, then drawn
// with cairo into one PDF that is handed to the queue or written to the file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap32.h"
#include "platform/errors.h"

namespace platform {

// A printing failure: no such queue, a queue that refuses the job, a file that
// cannot be written. The message says which and why.
class EPrintError : public Error {
 public:
  using Error::Error;
};

// The PDF entry's caption in the list of destinations.
inline constexpr const char* PdfFileCaption = "PDF file";

struct TPrintDestination {
  std::string Name;  // the queue's name, or PdfFileCaption
  std::string Info;  // the queue's description, when it has one
  bool PdfFile = false;
  bool IsDefault = false;
  bool operator==(const TPrintDestination&) const = default;
};

// Every queue the print service offers (the default one first, the rest by
// name), then the PDF file. No service running, or one that does not answer
// within a few seconds, gives the PDF file alone. Every call on the service
// here and in TPrintDocument gives up after those few seconds.
std::vector<TPrintDestination> PrintDestinations();

// PrintDestinations on a thread of its own, so the game goes on drawing while
// the service is asked; the game's event wait is woken when it has answered.
void StartDestinationQuery();
// The answer of the query started last, once; nothing while it is not there.
std::optional<std::vector<TPrintDestination>> TakeDestinations();

// Where the next document goes: what the print dialog chose.
struct TPrinterSettings {
  TPrintDestination Destination;  // empty name: the service's default queue
  std::string FileName;           // the PDF file, for that destination
  int Copies = 1;
};

// The current printer, as the VCL's global Printer object is.
TPrinterSettings& Printer();

// Device resolution of every document: a common printer's 300 dots per inch.
inline constexpr int PrinterDpi = 300;

struct TPrintFont {
  std::string Family = "Liberation Sans";
  double Size = 10;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  std::uint32_t Color = Color32(0, 0, 0);
};

// The sheet and its printable area, in device pixels.
struct TPaper {
  int Width = 0, Height = 0;                     // the whole sheet
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // the unprintable margins
};

// A4 with no margins, the paper of a PDF file and of a queue that names none.
TPaper A4Paper();

class TPrintDocument {
 public:
  // Begins a document for `settings`, titled `title` (Windows-1252, like every
  // text inside the game). Raises EPrintError when the destination is no queue
  // of the service, before anything is drawn.
  TPrintDocument(const TPrinterSettings& settings, const std::string& title);
  ~TPrintDocument();
  TPrintDocument(const TPrintDocument&) = delete;
  TPrintDocument& operator=(const TPrintDocument&) = delete;

  // The printable area in device pixels; (0, 0) is its top-left corner.
  int PageWidth() const;
  int PageHeight() const;
  const TPaper& Paper() const;

  void NewPage();
  int PageCount() const;

  // The whole bitmap stretched onto `dest` (pixel for pixel, no smoothing).
  void StretchDraw(const TRect& dest, const TBitmap32& bitmap);
  // Windows-1252 text with its top-left corner at (x, y), transparent.
  void TextOut(int x, int y, const std::string& text, const TPrintFont& font);
  // Text measures in device pixels, for laying text out.
  int TextWidth(const std::string& text, const TPrintFont& font) const;
  int LineHeight(const TPrintFont& font) const;
  int Ascent(const TPrintFont& font) const;  // top of a line to its baseline

  // Draws the document and sends it: the queue gets one job with its copies,
  // the PDF file is replaced whole or left as it was. EPrintError on failure.
  void EndDoc();

  // The document as PDF bytes, as EndDoc would send them (tests, benchmarks).
  std::vector<std::uint8_t> RenderPdf(int copies) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Puts the printer settings back to the program start and lets the print
// service's address be read from the environment again (tests).
void ResetPrinterState();

}  // namespace platform
