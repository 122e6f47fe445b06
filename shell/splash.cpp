/*
 * Decodes a JPEG picture chosen by language and hands it to the splash window, which needs FileKey
 * and the current folder set beforehand.
 */
#include "shell/splash.h"

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/convert.h"
#include "platform/files.h"
#include "platform/jpeg.h"
#include "platform/splashwindow.h"
#include "shell/eventloop.h"

namespace shell {

namespace {

constexpr int kDesignedWidth = 350;
constexpr int kDesignedHeight = 240;

platform::TBitmap32 LoadPicture() {
  std::string name = "Splash\\Start-l" + platform::IntToStr(datafiles::Language) + ".K5G";
  // Language 2 tries Splash\Start-l2.K5G first; the common picture stands in for a language
  // without its own.
  if (!platform::FileExists(name)) name = "Splash\\Start.K5G";
  const auto stream = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
  return platform::DecodeJpeg(stream.Memory);
}

}  // namespace

void ShowLoadingPicture() {
  platform::TBitmap32 picture;
  // An error leaves the picture declared outside empty, so the designed 350 x 240 is used below.
  ShowingErrors([&] { picture = LoadPicture(); });
  const int w = picture.Empty() ? kDesignedWidth : picture.Width();
  const int h = picture.Empty() ? kDesignedHeight : picture.Height();
  platform::ShowSplashWindow(picture, w, h);
}

void FreeLoadingPicture() { platform::CloseSplashWindow(); }

}  // namespace shell
