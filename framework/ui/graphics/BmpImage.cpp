/*
 * Decodes BMP file images and packed DIBs into top-down arrays of 32-bit blue-green-red-alpha
 * pixels. ReadHeader checks the info header, reads the masks and colour table into a Dib, and
 * finds where the pixels begin. DecodeDib then passes RLE data to DecodeRle and all other data to
 * DecodeRows, building a local image that replaces the caller's only on success. DecodeBmp and
 * PeekBmpSize start after the 14-byte file header, and DecodePackedDib starts at offset 0. No
 * state is shared between calls.
 */
#include "framework/ui/graphics/BmpImage.h"

#include <algorithm>

namespace {

// Little-endian reads; callers make sure the bytes exist before calling.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// Packs channels into the 32-bit DIB pixel layout with blue in the low byte; alpha defaults to 0.
uint32_t Bgra(uint32_t b, uint32_t g, uint32_t r, uint32_t a = 0) { return b | (g << 8) | (r << 16) | (a << 24); }

enum : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// One colour channel of a bit-fields pixel, scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;
  // shift is the field's lowest set bit and max the largest value the field can hold: mask 0x7C00
  // gives shift 10, top 14 and max 31.
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (!m) return;
    while (!((m >> shift) & 1)) ++shift;
    int top = 31;
    while (!((m >> top) & 1)) --top;
    max = (uint64_t{1} << (top - shift + 1)) - 1;
  }
  // Rounds to the nearest value on a 0..255 scale: with max 31, a field of 31 gives (7905+15)/31 =
  // 255 and 16 gives 4095/31 = 132. A zero mask gives 0, so alpha stays 0 when there is no alpha
  // mask.
  uint32_t Get(uint32_t v) const {
    if (!mask) return 0;
    uint64_t x = (v & mask) >> shift;
    return static_cast<uint32_t>((x * 255 + max / 2) / max);
  }
};

struct Dib {
  int width = 0, height = 0;
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  std::vector<uint32_t> palette;
  size_t bitsOffset = 0;  // where the pixels begin when the caller gives no offset
};

// Reads the info header, masks and colour table starting at data + at. False when malformed.
bool ReadHeader(const uint8_t* data, size_t size, size_t at, Dib& dib) {
  // Testing size < at first keeps size - at from wrapping around.
  if (size < at || size - at < 4) return false;
  const uint32_t headerSize = U32(data + at);
  // A 12-byte core header holds unsigned 16-bit sides and has no compression or colour count
  // fields.
  const bool core = headerSize == 12;
  if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    return false;
  if (size - at < headerSize) return false;
  const uint8_t* h = data + at;
  int64_t width, height;
  uint32_t colorsUsed = 0;
  if (core) {
    width = U16(h + 4);
    height = U16(h + 6);
    dib.bitCount = U16(h + 10);
  } else {
    width = I32(h + 4);
    height = I32(h + 8);
    dib.bitCount = U16(h + 14);
    dib.compression = U32(h + 16);
    colorsUsed = U32(h + 32);
  }
  // A negative height marks top-down rows; core heights are unsigned, so core images are always
  // bottom-up.
  if (height < 0) {
    dib.topDown = true;
    height = -height;
  }
  // The sides are 64-bit here, so the product cannot overflow; 16384 by 16384 passes the side
  // checks but exceeds the 2^24 pixel limit.
  if (width <= 0 || height <= 0 || width > kBmpMaxSide || height > kBmpMaxSide || width * height > kBmpMaxPixels)
    return false;
  dib.width = static_cast<int>(width);
  dib.height = static_cast<int>(height);

  const int bpp = dib.bitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  if (core && bpp == 16) return false;
  switch (dib.compression) {
    case kRgb: break;
    // RLE is accepted only bottom-up and only at its own bit depth.
    case kRle8: if (bpp != 8 || dib.topDown) return false; break;
    case kRle4: if (bpp != 4 || dib.topDown) return false; break;
    case kBitFields:
    case kAlphaBitFields: if (bpp != 16 && bpp != 32) return false; break;
    default: return false;
  }

  size_t pos = at + headerSize;
  if (dib.compression == kBitFields || dib.compression == kAlphaBitFields) {
    const int count = dib.compression == kAlphaBitFields ? 4 : 3;
    if (headerSize == 40) {  // the masks follow a plain info header
      if (size - pos < static_cast<size_t>(count) * 4) return false;
      for (int i = 0; i < count; ++i) dib.masks[i] = U32(data + pos + 4 * i);
      pos += count * 4;
    } else {  // V2 and later hold them in the header; V3 and later add alpha
      for (int i = 0; i < 3; ++i) dib.masks[i] = U32(h + 40 + 4 * i);
      if (headerSize >= 56) dib.masks[3] = U32(h + 52);
    }
  } else if (bpp == 16) {
    // Uncompressed 16-bit pixels get 5 bits per channel and 32-bit pixels one byte per channel, so
    // DecodeRows can treat both as bit fields.
    dib.masks[0] = 0x7C00, dib.masks[1] = 0x03E0, dib.masks[2] = 0x001F;
  } else if (bpp == 32) {
    dib.masks[0] = 0xFF0000, dib.masks[1] = 0xFF00, dib.masks[2] = 0xFF;
  }

  if (bpp <= 8) {
    const uint32_t maxColors = 1u << bpp;
    // A count of 0, or more than the depth allows, means the full table, for example 256 entries
    // at 8 bits.
    const uint32_t count = (colorsUsed == 0 || colorsUsed > maxColors) ? maxColors : colorsUsed;
    // Core entries are 3 bytes and info entries 4, with a reserved byte; both give blue, green and
    // red, with alpha 0.
    const size_t entry = core ? 3 : 4;
    if ((size - pos) / entry < count) return false;  // colour table past the end
    dib.palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t* e = data + pos + i * entry;
      dib.palette[i] = Bgra(e[0], e[1], e[2]);
    }
    pos += count * entry;
  } else if (colorsUsed && !core) {
    // An optional palette that only helps palette devices: skipped, but it must be there.
    if ((size - pos) / 4 < colorsUsed) return false;
    pos += static_cast<size_t>(colorsUsed) * 4;
  }
  // The pixels start right after the table unless the file header names an offset.
  dib.bitsOffset = pos;
  return true;
}

// Each source row is stride bytes long; palette indices past the table map to colour 0.
void DecodeRows(const uint8_t* bits, size_t stride, const Dib& dib, TBmpImage& image) {
  const Channel r(dib.masks[0]), g(dib.masks[1]), b(dib.masks[2]), a(dib.masks[3]);
  const uint32_t paletteSize = static_cast<uint32_t>(dib.palette.size());
  for (int row = 0; row < dib.height; ++row) {
    const uint8_t* src = bits + stride * static_cast<size_t>(row);
    // Bottom-up files store the bottom row first, so file row 0 lands in output row Height-1.
    const int y = dib.topDown ? row : dib.height - 1 - row;
    uint32_t* out = image.Pixels.data() + static_cast<size_t>(y) * dib.width;
    for (int x = 0; x < dib.width; ++x) {
      switch (dib.bitCount) {
        case 1:
        case 4:
        case 8: {
          const int bpp = dib.bitCount;
          const size_t bit = static_cast<size_t>(x) * bpp;
          // Packed indices are read from the high bits down: at 4 bits, x 0 shifts by 4 to take
          // the high nibble and x 1 shifts by 0 to take the low nibble.
          const uint32_t index = (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
          out[x] = index < paletteSize ? dib.palette[index] : 0;
          break;
        }
        case 16: {
          const uint32_t v = U16(src + 2 * x);
          out[x] = Bgra(b.Get(v), g.Get(v), r.Get(v), a.Get(v));
          break;
        }
        // 24-bit pixels are already stored as blue, green and red bytes.
        case 24: out[x] = Bgra(src[3 * x], src[3 * x + 1], src[3 * x + 2]); break;
        case 32: {
          const uint32_t v = U32(src + 4 * x);
          out[x] = Bgra(b.Get(v), g.Get(v), r.Get(v), a.Get(v));
          break;
        }
      }
    }
  }
}

// Run-length encoded 4 or 8-bit pixels, bottom row first; pixels never written keep colour 0.
bool DecodeRle(const uint8_t* p, const uint8_t* end, const Dib& dib, TBmpImage& image) {
  const bool four = dib.compression == kRle4;
  const uint32_t paletteSize = static_cast<uint32_t>(dib.palette.size());
  const uint32_t background = paletteSize ? dib.palette[0] : 0;
  // Every pixel starts as the first palette entry, or as 0 when there is no palette.
  std::fill(image.Pixels.begin(), image.Pixels.end(), background);
  int64_t x = 0, y = 0;  // y counts from the bottom row
  // put drops pixels outside the image but still advances x, so a run that overhangs the row is
  // consumed without being written.
  auto put = [&](uint32_t index) {
    if (x < dib.width && y < dib.height)
      image.Pixels[static_cast<size_t>(dib.height - 1 - y) * dib.width + static_cast<size_t>(x)] =
          index < paletteSize ? dib.palette[index] : 0;
    ++x;
  };
  while (y < dib.height) {
    if (end - p < 2) return p == end;  // a stream may stop without its end mark, not mid-command
    const uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      // An encoded run repeats value count times; in 4-bit mode it alternates between the high and
      // low nibble.
      for (int i = 0; i < count && x < dib.width; ++i) put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      if (end - p < 2) return false;
      // A delta may move y past the last row, which ends the loop.
      x += p[0];
      y += p[1];
      p += 2;
    } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
      // At 4 bits two pixels share a byte: a run of 5 takes 3 bytes, padded to 4.
      const size_t bytes = four ? (value + 1u) / 2 : value;
      const size_t padded = (bytes + 1) & ~size_t{1};
      if (static_cast<size_t>(end - p) < bytes) return false;
      for (int i = 0; i < value && x < dib.width; ++i)
        put(four ? ((i & 1) ? p[i / 2] & 0x0F : p[i / 2] >> 4) : p[i]);
      // The padding is clamped so that p never passes end when the final pad byte is missing.
      p += std::min(padded, static_cast<size_t>(end - p));
    }
  }
  return true;
}

bool DecodeDib(const uint8_t* data, size_t size, size_t at, size_t bitsOffset, TBmpImage& image) {
  // Clearing the image first means every failure leaves the caller's image empty.
  image = TBmpImage{};
  Dib dib;
  if (!ReadHeader(data, size, at, dib)) return false;
  if (bitsOffset == 0) bitsOffset = dib.bitsOffset;
  // The pixels must start past the smallest header and within the data.
  if (bitsOffset < at + 12 || bitsOffset > size) return false;

  TBmpImage result;
  result.Width = dib.width;
  result.Height = dib.height;
  result.SourceBitCount = dib.bitCount;
  result.HasAlpha = dib.masks[3] != 0;
  result.Pixels.assign(static_cast<size_t>(dib.width) * dib.height, 0);
  if (dib.compression == kRle8 || dib.compression == kRle4) {
    if (!DecodeRle(data + bitsOffset, data + size, dib, result)) return false;
  } else {
    // Rows are padded to 4 bytes: width 3 at 24 bits is 72 bits, which gives 12 bytes. The 64-bit
    // arithmetic keeps stride times height from overflowing before the size check.
    const uint64_t stride = ((static_cast<uint64_t>(dib.width) * dib.bitCount + 31) / 32) * 4;
    if (stride * dib.height > size - bitsOffset) return false;  // truncated pixels
    DecodeRows(data + bitsOffset, static_cast<size_t>(stride), dib, result);
  }
  image = std::move(result);
  return true;
}

}  // namespace

// Returns the declared size unchecked; it is not compared with size.
size_t BmpFileSize(const uint8_t* data, size_t size) {
  if (!data || size < 14 || data[0] != 'B' || data[1] != 'M') return 0;
  return U32(data + 2);
}

bool PeekBmpSize(const uint8_t* data, size_t size, int& width, int& height) {
  width = height = 0;
  if (!data || size < 14 || data[0] != 'B' || data[1] != 'M') return false;
  Dib dib;
  if (!ReadHeader(data, size, 14, dib)) return false;
  width = dib.width;
  height = dib.height;
  return true;
}

bool DecodeBmp(const uint8_t* data, size_t size, TBmpImage& image) {
  image = TBmpImage{};
  if (!data || size < 14 || data[0] != 'B' || data[1] != 'M') return false;
  // Bytes 10 to 13 of the 14-byte file header give the pixel offset from the start of the file.
  const size_t bitsOffset = U32(data + 10);
  // A zero offset (some writers leave it out) means the pixels follow the colour table.
  return DecodeDib(data, size, 14, bitsOffset, image);
}

bool DecodePackedDib(const uint8_t* data, size_t size, TBmpImage& image) {
  image = TBmpImage{};
  if (!data) return false;
  // An offset of 0 makes DecodeDib use the position right after the colour table.
  return DecodeDib(data, size, 0, 0, image);
}
