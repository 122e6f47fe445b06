#include "tools/kelvane-data/menu_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/convert.h"
#include "platform/strings.h"
#include "toolkit/skin_style.h"
#include "tools/kelvane-data/builder.h"

namespace kelvane_data::menus {

namespace {

// A share of busy pixels above this under a control is a pattern showing
// through; smooth gradients and the JPEG's own noise stay far below it.
constexpr double kMaxBusyShare = 0.01;
// A step of more than this many levels in a channel to a neighbour is busy.
constexpr int kBusyStep = 4;
// The game's scroll bar beside the rich edit.
constexpr int kScrollBarWidth = 16;
constexpr int kScrollBarGap = 5;

// The values of one section, converted as the game converts them.
class Section {
 public:
  Section(const std::string& file, const std::vector<std::string>& lines, std::size_t at)
      : file_(file), lines_(lines), at_(at) {}
  const std::string& Text(std::size_t k) const {
    if (at_ + k >= lines_.size()) throw BuildError(Where(k) + ": missing line (the section reads it)");
    return lines_[at_ + k];
  }
  int Int(std::size_t k) const {
    try {
      return platform::StrToInt(Text(k));
    } catch (const platform::Error&) {
      throw BuildError(Where(k) + ": '" + Text(k) + "' is not a number");
    }
  }
  bool Bool(std::size_t k) const {
    try {
      return platform::StrToBool(Text(k));
    } catch (const platform::Error&) {
      throw BuildError(Where(k) + ": '" + Text(k) + "' is not a Boolean");
    }
  }
  std::string Name() const {
    const std::string& line = lines_[at_];
    return line.size() < 2 ? std::string() : line.substr(1, line.size() - 2);
  }

 private:
  std::string Where(std::size_t k) const { return file_ + ":" + std::to_string(at_ + k + 1); }
  const std::string& file_;
  const std::vector<std::string>& lines_;
  std::size_t at_;
};

// A later section of the same control wins; a hidden control stands nowhere.
void Place(PageLayout& layout, const std::string& name, bool visible, int left, int top, int width, int height) {
  auto& controls = layout.controls;
  const std::string key = platform::UpperCase(name);
  controls.erase(std::remove_if(controls.begin(), controls.end(), [&](const ControlBox& c) { return c.name == key; }),
                 controls.end());
  if (visible) controls.push_back({key, left, top, width, height});
}

// Read in the file's order, so a fault is named at its first line.
void PlaceBounds(PageLayout& layout, const Section& s, std::size_t first, std::size_t visible) {
  const int left = s.Int(first), top = s.Int(first + 1), width = s.Int(first + 2), height = s.Int(first + 3);
  Place(layout, s.Name(), s.Bool(visible), left, top, width, height);
}

// A label's box: its own size, or with AutoSize that of its caption.
void PlaceLabel(PageLayout& layout, const Section& s) {
  const int count = s.Int(2);
  std::vector<std::string> caption = {s.Text(3)};
  for (int k = 1; k < count; ++k) caption.push_back(s.Text(3 + static_cast<std::size_t>(k)));
  const std::size_t b = 3 + static_cast<std::size_t>(std::max(count, 0));
  toolkit::TSkinFont font;
  font.Size = s.Int(b);
  font.Bold = s.Bool(b + 1);
  const int left = s.Int(b + 2), top = s.Int(b + 3);
  int width = s.Int(b + 4), height = 0;
  if (width == 0) {
    for (const std::string& line : caption) width = std::max(width, toolkit::TextSize(line, font).Width);
    height = toolkit::LineHeight(font) * static_cast<int>(caption.size());
  } else {
    height = s.Int(b + 5);
  }
  Place(layout, s.Name(), s.Bool(b + 8), left, top, width, height);
}

void PlaceRichEdit(PageLayout& layout, const Section& s) {
  PlaceBounds(layout, s, 5, 14);
  // Its scroll bar is shown beside it whatever the section says.
  Place(layout, "SCROLLBAR1", true, s.Int(5) + s.Int(7) + kScrollBarGap, s.Int(6), kScrollBarWidth, s.Int(8));
}

void ReadSection(PageLayout& layout, const Section& s, const std::string& prefix) {
  if (prefix == "[SET") {
    layout.pictureTop = s.Int(3);
    layout.picture = platform::Trim(s.Text(4));
  } else if (prefix == "[BUT") {
    PlaceBounds(layout, s, 6, 11);
  } else if (prefix == "[LAB") {
    PlaceLabel(layout, s);
  } else if (prefix == "[CHE") {
    PlaceBounds(layout, s, 7, 13);
  } else if (prefix == "[TRA") {
    PlaceBounds(layout, s, 1, 9);
  } else if (prefix == "[LIS") {
    PlaceBounds(layout, s, 6, 12);
  } else if (prefix == "[IMA") {
    // A width or height of 0 keeps the control's own: recorded as 0, unknown here.
    PlaceBounds(layout, s, 1, 6);
  } else if (prefix == "[RIC") {
    PlaceRichEdit(layout, s);
  }
}

std::string Percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", share * 100);
  return text;
}

}  // namespace

PageLayout ReadPageLayout(int page, const std::string& file, const std::vector<std::string>& lines) {
  PageLayout layout;
  layout.file = file;
  layout.page = page;
  // Like the game, every line is tested in turn, also those a section read.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() < 4) continue;
    ReadSection(layout, Section(file, lines, i), lines[i].substr(0, 4));
  }
  return layout;
}

void CheckPicturesFitControls(const std::vector<PageLayout>& pages, const std::vector<ShownPicture>& shown) {
  for (const ShownPicture& picture : shown) {
    for (const PageLayout& layout : pages) {
      if (layout.page != picture.page) continue;
      for (const ControlBox& c : layout.controls) {
        if (c.name != platform::UpperCase(picture.control)) continue;
        if (c.width == picture.width && c.height == picture.height) continue;
        throw BuildError(layout.file + ": " + c.name + " is " + std::to_string(c.width) + "x" +
                         std::to_string(c.height) + " but shows " + picture.what + " of " +
                         std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                         (picture.width > c.width || picture.height > c.height ? " (cut)" : " (a bare margin)"));
      }
    }
  }
}

double BusyShare(const platform::TBitmap32& picture, int left, int top, int width, int height) {
  const int x0 = std::max(left, 0), y0 = std::max(top, 0);
  const int x1 = std::min(left + width, picture.Width()), y1 = std::min(top + height, picture.Height());
  if (x1 <= x0 || y1 <= y0) return 0;
  auto step = [](std::uint32_t a, std::uint32_t b) {
    return std::max({std::abs(platform::RedOf(a) - platform::RedOf(b)),
                     std::abs(platform::GreenOf(a) - platform::GreenOf(b)),
                     std::abs(platform::BlueOf(a) - platform::BlueOf(b))});
  };
  long busy = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = picture.Pixel(x, y);
      const bool right = x + 1 < x1 && step(p, picture.Pixel(x + 1, y)) > kBusyStep;
      const bool below = y + 1 < y1 && step(p, picture.Pixel(x, y + 1)) > kBusyStep;
      busy += right || below;
    }
  }
  return static_cast<double>(busy) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

void CheckCalmUnderControls(const std::vector<PageLayout>& pages, const std::string& pictureName,
                            const platform::TBitmap32& picture) {
  for (const PageLayout& layout : pages) {
    // A page without a picture of its own shows whichever the last page had.
    if (!layout.picture.empty() && layout.picture != pictureName) continue;
    for (const ControlBox& c : layout.controls) {
      const double share = BusyShare(picture, c.left, c.top - layout.pictureTop, c.width, c.height);
      if (share <= kMaxBusyShare) continue;
      throw BuildError("Menu\\" + pictureName + ": " + Percent(share) + " busy pixels under " + c.name + " of " +
                       layout.file + " (" + std::to_string(c.left) + "," + std::to_string(c.top) + " " +
                       std::to_string(c.width) + "x" + std::to_string(c.height) +
                       "): the picture must be calm where a control stands");
    }
  }
}

}  // namespace kelvane_data::menus
