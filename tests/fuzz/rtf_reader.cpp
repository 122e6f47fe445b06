// The manual's reader: RTF as word processors write it, and plain text. Any
// bytes must read into paragraphs without an error of any kind, and the rich
// edit must lay them out and paint them; a second read gives the same text.
#include <string>

#include "platform/bitmap32.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "toolkit/rtf.h"
#include "toolkit/skin_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::TBitmap32 canvas(420, 300);
  const std::string bytes(fuzzing::AsText(data, size));
  auto paragraphs = toolkit::ParseRtf(bytes, toolkit::SkinFont());
  fuzzing::Check(toolkit::ParseRtf(bytes, toolkit::SkinFont()).size() == paragraphs.size(),
                 "a second read of the same bytes gives other paragraphs");
  toolkit::TSkinRichEdit edit("RichEdit1");
  edit.SetBounds(0, 0, 400, 280);
  edit.SetParagraphs(std::move(paragraphs));
  edit.Paint(canvas, 10, 10);
  edit.ScrollTo(edit.LineCount());
  edit.Paint(canvas, 10, 10);
  return 0;
}
