/*
 * Stops the build with a BuildError when a heads-up item would lie where the picker draws, or when
 * a preview has the wrong size. The first check reads the layout lines by position, turns the .crd
 * lines into named rectangles and works out for every cell of the board which areas the picker
 * touches there. Each item is compared with each of those areas, and the first overlap ends the
 * check with a message naming both. Nothing is kept between calls.
 */
#include "tools/kelvane-data/art_checks.h"

#include <algorithm>

#include "platform/convert.h"
#include "platform/scenesize.h"
#include "tools/kelvane-data/art_layout.h"
#include "tools/kelvane-data/builder.h"

namespace kelvane_data::art {

namespace {

// The right and bottom edges are exclusive, so rectangles that only touch do not overlap: 0 to 10
// and 10 to 20 are clear of each other.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  // Clipped to the scene, as the game's copies are.
  Rect OnScene() const {
    // A rectangle wholly off the scene ends up with right not greater than left, or bottom not
    // greater than top, and then overlaps no item that lies on the scene.
    return {std::max(left, 0), std::max(top, 0), std::min(right, platform::SceneWidth),
            std::min(bottom, platform::SceneHeight)};
  }
  std::string Text() const {
    return std::to_string(left) + "," + std::to_string(top) + " to " + std::to_string(right) + "," +
           std::to_string(bottom);
  }
};

Rect Sized(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// A layout line as the game converts it.
int Number(const std::string& setName, const std::string& file, const std::vector<std::string>& lines,
           std::size_t line) {
  // The index counts from zero, the message from one as an editor does.
  if (line >= lines.size()) throw BuildError(setName + file + ": missing line " + std::to_string(line + 1));
  try {
    return platform::StrToInt(lines[line]);
  } catch (const platform::Error&) {
    throw BuildError(setName + file + ":" + std::to_string(line + 1) + ": not a number");
  }
}

struct Item {
  std::string name;
  Rect rect;
};

// The items of the .crd file where the drawing puts them on the scene.
std::vector<Item> SceneItems(const std::string& setName, const std::vector<std::string>& crd) {
  auto at = [&](std::size_t line) { return Number(setName, ".crd", crd, line); };
  // Digits may differ in size in the file, so the largest width and height are used and the
  // clock's rectangle covers any time shown. Each digit takes four lines: digit 9 has its width at
  // index 42 and its height at 43.
  int digitW = 0, glyphH = 0;
  for (int g = 0; g < 10; ++g) {
    digitW = std::max(digitW, at(6 + 4 * g));
    glyphH = std::max(glyphH, at(7 + 4 * g));
  }
  const int colonW = at(46);
  std::vector<Item> items = {
      {"the clock", Sized(at(1), at(2), 6 * digitW + 2 * colonW, std::max(glyphH, at(47)))},
      {"the help indicator", Sized(at(49), at(50), at(55), at(56))},
      {"the level badge", Sized(at(70), at(71), at(75), at(76))},
  };
  for (int i = 0; i < 3; ++i) {
    // Each button has its own position, two lines apart, and all three share one size.
    items.push_back({"scene button " + std::to_string(i + 1), Sized(at(58 + 2 * i), at(59 + 2 * i), at(67), at(68))});
  }
  return items;
}

struct Area {
  std::string name;
  Rect rect;
};

// What the picker on cell (cx, cy) draws over and restores: its frame, and
// the backdrop strips beyond the board's edges.
std::vector<Area> PickerAreas(int cx, int cy, int n, int originX, int originY, int offsetX, int offsetY, int cs,
                              const PickerArt& art) {
  // The frame starts half a cell and the offset before the cell's own corner, so near the board's
  // edge it reaches beyond the board.
  const int frameLeft = originX + cx * cs - offsetX - cs / 2, frameTop = originY + cy * cs - offsetY - cs / 2;
  // Strips are measured from the clamped corner. With a frame top of -10 the strip starts at 0 and
  // still has the full frame height.
  const int top = std::max(frameTop, 0), left = std::max(frameLeft, 0);
  const int right = originX + (n + 1) * cs, bottom = originY + (n + 1) * cs;
  std::vector<Area> areas;
  // Only cells on the board's edge add strips. Cell (0, 0) gives the left strip, the upper strip
  // and the frame, an inner cell just the frame.
  if (cx == 0) areas.push_back({"the strip left of the board", {0, top, originX, top + art.frameHeight}});
  if (cy == 0) areas.push_back({"the strip above the board", {left, 0, left + art.frameWidth, originY}});
  if (cx == n) areas.push_back({"the strip right of the board", {right, top, right + cs, top + art.frameHeight}});
  if (cy == n) areas.push_back({"the strip below the board", {left, bottom, left + art.frameWidth, bottom + cs}});
  areas.push_back({"the picker frame", Sized(frameLeft, frameTop, art.frameWidth, art.frameHeight)});
  for (Area& a : areas) a.rect = a.rect.OnScene();
  return areas;
}

}  // namespace

void CheckHudClearOfPicker(const std::string& setName, const std::vector<std::string>& crd,
                           const std::vector<std::string>& crb, int maxIndex, const PickerArt& art) {
  const std::string crbName = std::to_string(maxIndex) + ".crb";
  auto board = [&](std::size_t line) { return Number(setName, crbName, crb, line); };
  // The cell atlas holds the two tile shades side by side, so half its width is one cell.
  const int cs = art.cellAtlasWidth / 2;
  const std::vector<Item> items = SceneItems(setName, crd);
  // maxIndex is the last index, not the count: 8 checks 81 cells and 3 checks 16.
  for (int cy = 0; cy <= maxIndex; ++cy) {
    for (int cx = 0; cx <= maxIndex; ++cx) {
      for (const Area& area : PickerAreas(cx, cy, maxIndex, board(1), board(2), board(4), board(5), cs, art)) {
        for (const Item& item : items) {
          if (!item.rect.Overlaps(area.rect)) continue;
          throw BuildError(setName + ".crd: " + item.name + " (" + item.rect.Text() + ") lies in " + area.name + " (" +
                           area.rect.Text() + ") of the picker on cell " + std::to_string(cx) + "," +
                           std::to_string(cy) + " of the " + std::to_string(maxIndex + 1) + "x" +
                           std::to_string(maxIndex + 1) + " board");
        }
      }
    }
  }
}

void CheckPreviewSize(const std::string& name, int width, int height) {
  if (width == kPreviewW && height == kPreviewH) return;
  throw BuildError(name + ": the preview is " + std::to_string(width) + "x" + std::to_string(height) + ", not " +
                   std::to_string(kPreviewW) + "x" + std::to_string(kPreviewH));
}

}  // namespace kelvane_data::art
