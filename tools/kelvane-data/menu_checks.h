#pragma once
// The builder's checks of the menu pages against their pictures: where the
// page files place controls, read as the game's page builder reads them, and
// what lies under each control. The sections' lines: assets/Menu/README.md.
#include <string>
#include <vector>

#include "platform/bitmap32.h"

namespace kelvane_data::menus {

// A control a page leaves visible, in panel coordinates.
struct ControlBox {
  std::string name;  // as the section line names it, e.g. "BUTTON1"
  int left = 0, top = 0, width = 0, height = 0;
};

struct PageLayout {
  std::string file;     // "Menu\10-L1.txt"
  int page = 0;         // the page number the file is for
  std::string picture;  // the "[SET" picture's name; empty without a "[SET"
  int pictureTop = 0;   // the picture's top in the panel
  std::vector<ControlBox> controls;
};

// The layout of one page file; BuildError naming the file and line where a
// value the game would convert is not a number or a line is missing.
PageLayout ReadPageLayout(int page, const std::string& file, const std::vector<std::string>& lines);

// A picture that a page's picture control shows (the options page's preview).
struct ShownPicture {
  int page = 0;
  std::string control;  // "IMAGE1"
  std::string what;     // for the message
  int width = 0, height = 0;
};

// Each shown picture must agree with the control that shows it: a larger one
// is cut, a smaller one leaves a bare margin. BuildError otherwise.
void CheckPicturesFitControls(const std::vector<PageLayout>& pages, const std::vector<ShownPicture>& shown);

// The share of busy pixels (a step of more than a few levels to the pixel on
// the right or below) inside a rectangle of the picture.
double BusyShare(const platform::TBitmap32& picture, int left, int top, int width, int height);

// Controls stand on the menu picture: under each control of each page that
// shows `pictureName` the picture must be calm, or its pattern shows through
// and around the control. `picture` is as the game decodes it.
void CheckCalmUnderControls(const std::vector<PageLayout>& pages, const std::string& pictureName,
                            const platform::TBitmap32& picture);

}  // namespace kelvane_data::menus
