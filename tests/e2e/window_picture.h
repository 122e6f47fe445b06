#pragma once
// What a window of a test's X display shows, read back from the X server.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2etest {

struct WindowPicture {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0xRRGGBB, rows top to bottom
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// The window's pixels; empty when the window cannot be read (not shown, gone).
inline WindowPicture ReadWindowPicture(const std::string& display, const std::string& windowId) {
  WindowPicture picture;
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return picture;
  const Window w = std::stoul(windowId);
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a)) {
    if (XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                                  AllPlanes, ZPixmap)) {
      picture.Width = a.width;
      picture.Height = a.height;
      for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) picture.Pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
      }
      XDestroyImage(image);
    }
  }
  XCloseDisplay(d);
  return picture;
}

}  // namespace e2etest
