/*
 * Turns a block of text into separate lines and back and checks an index before handing out a
 * line; lone CR or LF breaks read in come out as CR LF.
 */
#include "platform/stringlist.h"

#include "platform/errors.h"

namespace platform {

const std::string& TStringList::operator[](std::ptrdiff_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) throw EListError(index);
  return lines_[static_cast<std::size_t>(index)];
}

std::string& TStringList::operator[](std::ptrdiff_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) throw EListError(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::SetText(std::string_view text) {
  // The old lines go before `text` is read, so `text` must not point into a string of this list.
  lines_.clear();
  std::size_t end = text.find('\0');
  if (end != std::string_view::npos) text = text.substr(0, end);
  std::size_t start = 0;
  // "a", CR LF, LF, "b" gives three lines: "a", an empty one and "b".
  while (start < text.size()) {
    std::size_t i = start;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    lines_.emplace_back(text.substr(start, i - start));
    if (i < text.size() && text[i] == '\r') {
      ++i;
      if (i < text.size() && text[i] == '\n') ++i;
    } else if (i < text.size()) {
      ++i;  // a lone LF
    }
    start = i;
  }
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace platform
