#pragma once
// The rich edit's document reader: RTF as word processors write it for plain
// formatted text, read into paragraphs of styled runs. It reads paragraphs,
// bold, italic, underline, font sizes, the colour table and colours, alignment,
// left indents, Windows-1252 text with \'hh escapes and \u escapes with their
// fallback; tables of fonts and styles, pictures, document information and
// every other destination it does not know are skipped. Any byte content
// gives a result: nothing here throws on bad input, and nesting is bounded.
#include <string>
#include <vector>

#include "toolkit/skin_lists.h"
#include "toolkit/skin_style.h"

namespace toolkit {

// True when `bytes` begin (after blanks) with the RTF signature "{\rtf".
bool LooksLikeRtf(const std::string& bytes);

// The paragraphs of `bytes`. Text that names no size, weight or colour takes
// `base`'s; \plain returns to it. Bytes that are not RTF read as plain text,
// one paragraph per line, as the rich edit loads a plain file.
std::vector<TRichParagraph> ParseRtf(const std::string& bytes, const TSkinFont& base);

}  // namespace toolkit
