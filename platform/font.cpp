/*
 * Opens font files, draws and measures text with them, and finds which file to open. TFont holds
 * one SDL_ttf font for its lifetime, and both drawing and measuring first convert the Windows-1252
 * text to UTF-8. The lookup stands apart: FindFontFile waits for the thread StartFontSetup may
 * have begun, asks fontconfig and returns a path that can be handed to TFont. The shared fontSetup
 * guards that thread with its lock.
 */
#include "platform/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/errors.h"
#include "platform/text.h"

namespace platform {

namespace {

// fontconfig reads its configuration and font caches once, which costs as much
// as a third of the start: begun on a thread of its own, it runs while the main
// thread opens the display. The first lookup waits for it; so does the exit.
struct TFontSetup {
  std::mutex Lock;
  std::thread Worker;
  ~TFontSetup() { Await(); }
  void Await() {
    // The lock is held through the join, so a second caller returns only once the set-up is done;
    // the thread itself never takes it. Afterwards Worker is no longer joinable and later calls
    // pass straight through.
    const std::lock_guard hold(Lock);
    if (Worker.joinable()) Worker.join();
  }
};
TFontSetup fontSetup;

}  // namespace

void StartFontSetup() {
  const std::lock_guard hold(fontSetup.Lock);
  // Assigning to a thread that is still joinable would end the process.
  if (fontSetup.Worker.joinable()) return;
  try {
    fontSetup.Worker = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the first lookup sets fontconfig up itself.
  }
}

struct TFont::Impl {
  TTF_Font* font = nullptr;
};

TFont::TFont(const std::string& fontFile, int pointSize, bool italic) : impl_(std::make_unique<Impl>()) {
  if (TTF_Init() != 0) throw EFOpenError(fontFile);
  impl_->font = TTF_OpenFontDPI(fontFile.c_str(), pointSize, 96, 96);
  if (impl_->font == nullptr) {
    // The destructor does not run when the constructor throws, so TTF_Init's count is given back
    // here.
    TTF_Quit();
    throw EFOpenError(fontFile);
  }
  // Slanted by the font library: the upright face serves its italic too.
  if (italic) TTF_SetFontStyle(impl_->font, TTF_STYLE_ITALIC);
}

TFont::~TFont() {
  if (impl_->font != nullptr) {
    TTF_CloseFont(impl_->font);
    TTF_Quit();
  }
}

void TFont::TextOut(TBitmap32& dst, int x, int y, const std::string& text, std::uint32_t color) const {
  if (text.empty()) return;
  const std::string utf8 = Cp1252ToUtf8(text);
  // Only the alpha of the rendering is used, as glyph coverage; `color` comes in at the blend.
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(impl_->font, utf8.c_str(), white);
  if (rendered == nullptr) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return;
  SDL_LockSurface(argb);
  const std::uint8_t coverageMax = AlphaOf(color);
  for (int row = 0; row < argb->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= dst.Height()) continue;
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(row) * argb->pitch);
    std::uint32_t* line = dst.ScanLine(ty);
    for (int col = 0; col < argb->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= dst.Width()) continue;
      const std::uint8_t coverage = AlphaOf(src[col]);
      if (coverage == 0) continue;
      // Coverage takes the place of the colour's own alpha, which goes along separately:
      // 0x80FF0000 at coverage 0x40 is passed as 0x40FF0000, with 0x80 as the third argument.
      line[tx] = BlendPixel((color & 0x00FFFFFFu) | (std::uint32_t{coverage} << 24), line[tx], coverageMax);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

TSize TFont::TextExtent(const std::string& text) const {
  int w = 0, h = 0;
  if (TTF_SizeUTF8(impl_->font, Cp1252ToUtf8(text).c_str(), &w, &h) != 0) return {};
  return {w, h};
}

int TFont::LineHeight() const { return TTF_FontHeight(impl_->font); }

std::string FindFontFile(const std::string& family, bool bold) {
  std::string file;
  fontSetup.Await();
  if (!FcInit()) return file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match != nullptr) {
    FcChar8* path = nullptr;
    FcChar8* matchedFamily = nullptr;
    // fontconfig offers its nearest font when the family is missing, so the match counts only if
    // its first family name is exactly the one asked for. The path belongs to `match` and is
    // copied before that is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily)) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

std::string SkinFontFile() {
  std::string file = FindFontFile("Liberation Sans", true);
  if (!file.empty()) return file;
  const char* debianPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
  // Tried when fontconfig does not report the family; without this file, the last lookup may still
  // return an empty text.
  if (std::filesystem::exists(debianPath)) return debianPath;
  return FindFontFile("DejaVu Sans", true);
}

}  // namespace platform
