#pragma once
// A list of text lines with the run-time's text conventions: reading splits at
// CR LF, a lone CR or a lone LF, a final line break adds no empty line and a
// byte 0 ends the text; writing puts CR LF after every line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TStringList {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}

  // Line `index`, raising EListError for a line the list does not have.
  const std::string& operator[](std::ptrdiff_t index) const;
  std::string& operator[](std::ptrdiff_t index);

  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  void Clear() { lines_.clear(); }
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  // Replaces the whole content by `text` split into lines.
  void SetText(std::string_view text);
  // Every line followed by CR LF; an empty list gives an empty text.
  std::string Text() const;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string>& Lines() { return lines_; }

  bool operator==(const TStringList&) const = default;

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform
