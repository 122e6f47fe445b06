#include "platform/jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

// libjpeg's header needs <cstdio> first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/bmp.h"
#include "platform/errors.h"

namespace platform {

namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings stay quiet, but for the data ending before the picture does (at
// the end of the file or at a marker): libjpeg would fill the rest with grey,
// and a few damaged bytes that claim a huge picture would cost seconds and
// hundreds of megabytes for it. A truncated file is damage, refused like any.
void OnMessage(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) OnError(info);
}

// A progressive file may hold any number of scans, each a pass over the whole
// picture: a few hundred bytes of them make a decode of minutes. The limit is
// far above what any encoder writes (a few dozen), as libjpeg-turbo advises.
constexpr int kMaxScans = 500;

void OnProgress(j_common_ptr info) {
  if (!info->is_decompressor) return;
  auto* d = reinterpret_cast<j_decompress_ptr>(info);
  if (d->input_scan_number > kMaxScans) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
    std::longjmp(err->jump, 1);
  }
}

}  // namespace

TBitmap32 DecodeJpeg(const std::uint8_t* data, std::size_t size) {
  jpeg_decompress_struct info{};
  ErrorManager err{};
  info.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = OnMessage;
  // Everything that must survive the jump back lives outside this frame's registers.
  TBitmap32* volatile result = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    delete result;
    throw EDecodeError(std::string("JPEG-Fehler: ") + err.message);
  }
  if (size == 0) {
    std::snprintf(err.message, sizeof err.message, "empty file");
    std::longjmp(err.jump, 1);
  }
  jpeg_create_decompress(&info);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = OnProgress;
  info.progress = &progress;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
      info.jpeg_color_space != JCS_RGB) {
    std::snprintf(err.message, sizeof err.message, "unsupported colour space");
    std::longjmp(err.jump, 1);
  }
  if (!PictureSizeAllowed(info.image_width, info.image_height)) {
    std::snprintf(err.message, sizeof err.message, "bad picture size");
    std::longjmp(err.jump, 1);
  }
  // libjpeg-turbo writes B, G, R, 255 per pixel: on this little-endian
  // machine the bitmap's ARGB words themselves, so no pass converts them.
  static_assert(std::endian::native == std::endian::little);
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  result = new TBitmap32(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(result->ScanLine(static_cast<int>(info.output_scanline)))};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  TBitmap32 out;
  out.SwapPixels(*result);
  delete result;
  return out;
}

std::vector<std::uint8_t> EncodeJpeg(const TBitmap32& bitmap, int quality, bool fullChroma) {
  if (bitmap.Empty()) throw EDecodeError("JPEG-Fehler: empty picture");
  jpeg_compress_struct info{};
  ErrorManager err{};
  info.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = OnMessage;
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  std::vector<std::uint8_t>* volatile row = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    delete row;
    throw EDecodeError(std::string("JPEG-Fehler: ") + err.message);
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = static_cast<JDIMENSION>(bitmap.Width());
  info.image_height = static_cast<JDIMENSION>(bitmap.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (fullChroma) {
    for (int c = 0; c < info.num_components; ++c) {
      info.comp_info[c].h_samp_factor = 1;
      info.comp_info[c].v_samp_factor = 1;
    }
  }
  jpeg_start_compress(&info, TRUE);
  row = new std::vector<std::uint8_t>(static_cast<std::size_t>(bitmap.Width()) * 3);
  while (info.next_scanline < info.image_height) {
    const std::uint32_t* src = bitmap.ScanLine(static_cast<int>(info.next_scanline));
    std::uint8_t* line = row->data();
    for (int x = 0; x < bitmap.Width(); ++x) {
      line[x * 3] = RedOf(src[x]);
      line[x * 3 + 1] = GreenOf(src[x]);
      line[x * 3 + 2] = BlueOf(src[x]);
    }
    JSAMPROW rows[1] = {line};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> out(buffer, buffer + length);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  delete row;
  return out;
}

}  // namespace platform
