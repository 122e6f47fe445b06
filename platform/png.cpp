/*
 * Writes a bitmap as a PNG and reads one back, with zlib doing the compression. Encoding filters
 * each row against the row above, packs all rows into one stream and wraps it in chunks; decoding
 * gathers the chunks, unpacks them and undoes the filters from the top row down. Both directions
 * use the same predictors and keep the previous row unfiltered, with zeros standing above the
 * first. Checks that fail in the decoder throw through Invalid.
 */
#include "platform/png.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/bmp.h"
#include "platform/errors.h"

namespace platform {

namespace {

const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Most significant byte first, as PNG stores numbers: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t Get32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
  Put32(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  // The checksum covers type and body but not the length, hence `start` lies after the length.
  Put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c, ties going
// in that order. With 10, 20 and 15 the estimate is 15, so c wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Filters one row (bpp bytes per pixel) in place of `out`, with `prev` the raw row above.
void Filter(int type, const std::uint8_t* row, const std::uint8_t* prev, std::size_t n, int bpp, std::uint8_t* out) {
  for (std::size_t i = 0; i < n; ++i) {
    const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
    const int b = prev[i];
    const int c = i >= static_cast<std::size_t>(bpp) ? prev[i - bpp] : 0;
    const int predictor = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : type == 4 ? Paeth(a, b, c) : 0;
    out[i] = static_cast<std::uint8_t>(row[i] - predictor);
  }
}

// Works in place from left to right, since row[i - bpp] must already be restored when byte i needs
// it. The sum wraps modulo 256 and so cancels the wrap in Filter: 5 - 10 is stored as 251, and 251
// + 10 gives 5 again.
void Unfilter(int type, std::uint8_t* row, const std::uint8_t* prev, std::size_t n, int bpp) {
  for (std::size_t i = 0; i < n; ++i) {
    const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
    const int b = prev[i];
    const int c = i >= static_cast<std::size_t>(bpp) ? prev[i - bpp] : 0;
    const int predictor = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : type == 4 ? Paeth(a, b, c) : 0;
    row[i] = static_cast<std::uint8_t>(row[i] + predictor);
  }
}

[[noreturn]] void Invalid(const char* why) { throw EDecodeError(std::string("PNG-Fehler: ") + why); }

}  // namespace

std::vector<std::uint8_t> EncodePng(const TBitmap32& bitmap) {
  const int w = bitmap.Width(), h = bitmap.Height();
  const std::size_t stride = static_cast<std::size_t>(w) * 3;
  std::vector<std::uint8_t> raw((stride + 1) * h);
  std::vector<std::uint8_t> row(stride), prev(stride, 0), trial(stride);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* src = bitmap.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      row[3 * x] = RedOf(src[x]);
      row[3 * x + 1] = GreenOf(src[x]);
      row[3 * x + 2] = BlueOf(src[x]);
    }
    // Each row takes the filter with the smallest sum of signed residues, the usual heuristic.
    std::uint8_t* out = raw.data() + (stride + 1) * y;
    long best = -1;
    for (int type = 0; type <= 4; ++type) {
      Filter(type, row.data(), prev.data(), stride, 3, trial.data());
      long sum = 0;
      // A byte stands for a signed difference, so 250 counts as 6.
      for (std::uint8_t v : trial) sum += v < 128 ? v : 256 - v;
      // The lower filter number wins a tie; -1 lets the first one in.
      if (best < 0 || sum < best) {
        best = sum;
        out[0] = static_cast<std::uint8_t>(type);
        std::memcpy(out + 1, trial.data(), stride);
      }
    }
    // The raw row becomes the one above; the buffer taken in exchange is overwritten in full next
    // time.
    prev.swap(row);
  }
  // Room for the worst case; compress2 then replaces the number by the size really used.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
    throw EDecodeError("PNG-Fehler: compression failed");
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> png(kSignature, kSignature + 8);
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(w));
  Put32(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

TBitmap32 DecodePng(const std::uint8_t* data, std::size_t size) {
  if (size < 8 || std::memcmp(data, kSignature, 8) != 0) Invalid("no PNG signature");
  std::size_t pos = 8;
  std::uint32_t w = 0, h = 0;
  int bpp = 0;
  std::vector<std::uint8_t> packed;
  bool ended = false;
  while (!ended) {
    // A chunk has 12 bytes besides its body: length, type and checksum. This check also keeps the
    // subtraction in the next one from wrapping: with 20 bytes left, a body may have at most 8.
    if (size - pos < 12) Invalid("truncated");
    const std::uint32_t length = Get32(data + pos);
    if (length > size - pos - 12) Invalid("truncated chunk");
    const std::uint8_t* type = data + pos + 4;
    const std::uint8_t* body = data + pos + 8;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (length != 13) Invalid("bad header");
      w = Get32(body);
      h = Get32(body + 4);
      if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(kMaxPictureSide) ||
          h > static_cast<std::uint32_t>(kMaxPictureSide)) {
        Invalid("bad size");
      }
      if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0) {
        Invalid("unsupported format");
      }
      bpp = body[9] == 2 ? 3 : 4;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // Pixel data may be split over several chunks at any byte; joined, they form one zlib
      // stream.
      packed.insert(packed.end(), body, body + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    }
    pos += 12 + length;
  }
  // Only an accepted header sets bpp, so zero means none came.
  if (bpp == 0) Invalid("no header");
  const std::size_t stride = static_cast<std::size_t>(w) * bpp;
  std::vector<std::uint8_t> raw((stride + 1) * h);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // rawSize goes in as the room available and comes back as the bytes produced; a stream that
  // unpacks to too little is caught by the comparison.
  if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size()) {
    Invalid("bad pixel data");
  }
  TBitmap32 bitmap(static_cast<int>(w), static_cast<int>(h));
  std::vector<std::uint8_t> prev(stride, 0);
  for (std::uint32_t y = 0; y < h; ++y) {
    std::uint8_t* row = raw.data() + (stride + 1) * y;
    if (row[0] > 4) Invalid("bad filter");
    Unfilter(row[0], row + 1, prev.data(), stride, bpp);
    std::uint32_t* dst = bitmap.ScanLine(static_cast<int>(y));
    for (std::uint32_t x = 0; x < w; ++x) {
      const std::uint8_t* p = row + 1 + x * bpp;
      dst[x] = Color32(p[0], p[1], p[2], bpp == 4 ? p[3] : 255);
    }
    // Copied after unfiltering, because the next row is predicted from restored bytes.
    std::memcpy(prev.data(), row + 1, stride);
  }
  return bitmap;
}

}  // namespace platform
