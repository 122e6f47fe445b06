#pragma once
// The builder's checks of a background set's layout files against what the
// game's drawing does with them, so that no art change can ship a layout the
// game would draw wrongly.
#include <string>
#include <vector>

namespace kelvane_data::art {

// The picture sizes the layout works with: the cell atlas's width (twice the
// cell size) and the picker frame's size.
struct PickerArt {
  int cellAtlasWidth = 0;
  int frameWidth = 0;
  int frameHeight = 0;
};

// Every item drawn on the scene (the clock, the level badge, the help
// indicator, the three scene buttons) must lie clear of every rectangle the
// open picker draws over or restores from the backdrop, at every cell of the
// board: a backdrop strip restored over an item erases it until the next full
// redraw. `crd` and `crb` are the lines of the set's .crd file and of the .crb
// file for board size `maxIndex` (8 or 3). BuildError naming `setName`, the
// item, the cell and the strip otherwise.
void CheckHudClearOfPicker(const std::string& setName, const std::vector<std::string>& crd,
                           const std::vector<std::string>& crb, int maxIndex, const PickerArt& art);

// Every option preview has the one size the options page's picture control
// is checked against (the menu pages' checks). BuildError otherwise.
void CheckPreviewSize(const std::string& name, int width, int height);

}  // namespace kelvane_data::art
