/*
 * Turns BMP bytes into a TBitmap32 and back. ReadBmp works strictly in order: header fields,
 * picture size, channel masks or palette, then the extent of the pixel data, and only then does it
 * allocate and decode. The row loop relies on those checks and tests nothing more than palette
 * indexes. Failures in the content leave through Invalid, so a caller gets a whole picture or an
 * EDecodeError. WriteBmp produces a single layout, which the reader's 24-bit path takes back.
 */
#include "platform/bmp.h"

#include <cstring>

#include "platform/errors.h"

namespace platform {

namespace {

// One byte per character: \xFC is the u umlaut in Latin-1, and the escape ends at the l, which is
// no hexadecimal digit.
const char* const kInvalid = "Bitmap ist ung\xFCltig";

[[noreturn]] void Invalid() { throw EDecodeError(kInvalid); }

// Built from single bytes, so neither the alignment of p nor the machine's byte order matters.
std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
std::int32_t S32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Shift and width of a contiguous bit mask, for BI_BITFIELDS.
struct Channel {
  // The mask covers `bits` bits starting at bit `shift`; bits stays 0 for an absent channel, which
  // Extract reads as 0.
  int shift = 0;
  int bits = 0;
  std::uint32_t mask = 0;
  std::uint8_t Extract(std::uint32_t v) const {
    if (bits == 0) return 0;
    std::uint32_t c = (v & mask) >> shift;
    // Wide channels keep their top eight bits.
    if (bits >= 8) return static_cast<std::uint8_t>(c >> (bits - 8));
    // Narrow channels are stretched to 0..255 with rounding: in five bits, 31 gives 255 and 16
    // gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint8_t>((c * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1));
  }
};

Channel MakeChannel(std::uint32_t mask) {
  Channel c;
  c.mask = mask;
  // Without this return the search for the lowest set bit would never find one.
  if (mask == 0) return c;
  while (((mask >> c.shift) & 1u) == 0) ++c.shift;
  while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1u) != 0) ++c.bits;
  // 0x7C00 gives shift 10 and five bits, leaving 0x1F as expected; 0x0500 gives a run of one bit
  // but leaves 5, so it is refused. The 32-bit case stands apart because shifting by 32 is
  // undefined.
  if ((mask >> c.shift) != ((c.bits == 32) ? 0xFFFFFFFFu : ((1u << c.bits) - 1))) Invalid();  // not contiguous
  return c;
}

}  // namespace

TBitmap32 ReadBmp(const std::uint8_t* data, std::size_t size) {
  // The length is tested first, which covers the fixed reads below and keeps size - 14 from
  // wrapping.
  if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') Invalid();
  const std::uint32_t pixelOffset = U32(data + 10);
  const std::uint32_t headerSize = U32(data + 14);
  if (headerSize < 12 || headerSize > size - 14) Invalid();
  const std::uint8_t* h = data + 14;
  std::int64_t width, height;
  std::uint32_t planes, bpp, compression = 0, colorsUsed = 0;
  if (headerSize == 12) {  // the old OS/2 core header
    width = U16(h + 4);
    height = static_cast<std::int16_t>(U16(h + 6));
    planes = U16(h + 8);
    bpp = U16(h + 10);
  } else {
    // The fields read below reach up to byte 35 of the header, so lengths between 13 and 39 are
    // refused.
    if (headerSize < 40) Invalid();
    width = S32(h + 4);
    height = S32(h + 8);
    planes = U16(h + 12);
    bpp = U16(h + 14);
    compression = U32(h + 16);
    colorsUsed = U32(h + 32);
  }
  const bool topDown = height < 0;
  // In 64 bits even the lowest 32-bit height can be negated; the size check then refuses it.
  if (topDown) height = -height;
  // Bounds both sides before anything is allocated, and makes the later casts to int lossless.
  if (planes != 1 || !PictureSizeAllowed(width, height)) Invalid();
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) Invalid();

  // Colour masks for BI_BITFIELDS: after a 40-byte header, or inside a larger one.
  Channel red, green, blue, alpha;
  if (compression == 3) {
    if (bpp != 16 && bpp != 32) Invalid();
    const std::uint8_t* m = h + 40;
    // The three masks end at byte 66 of the file, which a 40-byte header alone does not guarantee.
    if (14 + 40 + 12 > size) Invalid();
    red = MakeChannel(U32(m));
    green = MakeChannel(U32(m + 4));
    blue = MakeChannel(U32(m + 8));
    // After a shorter header the next four bytes are no alpha mask, so alpha keeps zero bits and
    // the pixels come out opaque.
    if (headerSize >= 56 && 14 + 56 <= size) alpha = MakeChannel(U32(m + 12));
  } else if (compression != 0) {
    Invalid();
  } else if (bpp == 16) {
    red = MakeChannel(0x7C00);
    green = MakeChannel(0x03E0);
    blue = MakeChannel(0x001F);
  }

  // The palette of the indexed formats.
  std::vector<std::uint32_t> palette;
  if (bpp <= 8) {
    // Core-header entries are blue, green, red; the later headers add a fourth byte, which is
    // skipped.
    const std::uint32_t entrySize = headerSize == 12 ? 3 : 4;
    // Zero stands for the full table, such as 256 entries at 8 bits.
    std::uint32_t count = colorsUsed == 0 ? (1u << bpp) : colorsUsed;
    if (count > (1u << bpp)) Invalid();
    const std::uint64_t start = 14ull + headerSize;
    if (start + std::uint64_t{count} * entrySize > size) Invalid();
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint8_t* e = data + start + i * entrySize;
      palette.push_back(Color32(e[2], e[1], e[0]));
    }
  }

  // Rows are padded to whole 4-byte units: three pixels at 24 bits take 9 bytes and occupy 12.
  const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
  // Must precede the next check, whose subtraction would wrap for an offset past the end.
  if (pixelOffset < 14 + headerSize || pixelOffset > size) Invalid();
  if (rowBytes * static_cast<std::uint64_t>(height) > size - pixelOffset) Invalid();

  TBitmap32 bitmap(static_cast<int>(width), static_cast<int>(height));
  bool anyAlpha = false;
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* src = data + pixelOffset + rowBytes * static_cast<std::uint64_t>(row);
    // A bottom-up file starts with the lowest line, so its row 0 goes to height - 1.
    std::uint32_t* dst = bitmap.ScanLine(topDown ? row : static_cast<int>(height) - 1 - row);
    if (bpp == 24) {
      // The shipped pictures' format, in a loop of its own that compiles tight.
      for (int x = 0; x < width; ++x) dst[x] = Color32(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
      continue;
    }
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = 0;
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          const int perByte = 8 / static_cast<int>(bpp);
          const std::uint8_t byte = src[x / perByte];
          // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
          // 0.
          const int shift = 8 - static_cast<int>(bpp) * (x % perByte + 1);
          const std::uint32_t index = (byte >> shift) & ((1u << bpp) - 1);
          // A palette may be shorter than the index range, so a pixel can point past its end.
          if (index >= palette.size()) Invalid();
          c = palette[index];
          break;
        }
        case 16: {
          const std::uint32_t v = U16(src + x * 2);
          c = Color32(red.Extract(v), green.Extract(v), blue.Extract(v));
          break;
        }
        case 24:
          c = Color32(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
          break;
        case 32: {
          const std::uint8_t* p = src + x * 4;
          if (compression == 3) {
            const std::uint32_t v = U32(p);
            c = Color32(red.Extract(v), green.Extract(v), blue.Extract(v), alpha.bits ? alpha.Extract(v) : 255);
          } else {
            c = Color32(p[2], p[1], p[0], p[3]);
            if (p[3] != 0) anyAlpha = true;
          }
          break;
        }
      }
      dst[x] = c;
    }
  }
  // A 32-bit BI_RGB file whose fourth bytes are all zero carries no alpha.
  if (bpp == 32 && compression == 0 && !anyAlpha) {
    // Left at zero alpha, the picture would draw nothing when blended.
    std::uint32_t* p = bitmap.Bits();
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) p[i] |= 0xFF000000u;
  }
  return bitmap;
}

std::vector<std::uint8_t> WriteBmp(const TBitmap32& bitmap) {
  const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(bitmap.Width()) * 24 + 31) / 32) * 4;
  const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(bitmap.Height());
  std::vector<std::uint8_t> out;
  // 54 is the 14-byte file header plus the 40-byte info header.
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + imageSize);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(bitmap.Width()));
  Put32(out, static_cast<std::uint32_t>(bitmap.Height()));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The positive height written above promises bottom-up rows.
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    const std::uint32_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      out.push_back(BlueOf(row[x]));
      out.push_back(GreenOf(row[x]));
      out.push_back(RedOf(row[x]));
    }
    // Fills the row up to rowBytes, with three zeros for a width of 3; alpha is not stored.
    for (std::uint32_t pad = static_cast<std::uint32_t>(bitmap.Width()) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace platform
