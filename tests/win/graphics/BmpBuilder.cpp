/*
 * Builds BMP files in memory from a BmpSpec. It writes an info header of the requested size (the
 * 12-byte core header or a longer one), then optional bit-field masks and a palette, then the
 * pixel rows, either encoded from s.pixels or copied from s.rle. A 14-byte file header with the
 * computed total size and pixel offset comes first. Values are written little-endian through Put16
 * and Put32, and Set32 patches a field already written. Pixels are 0xRRGGBB values; palette
 * formats store the index of each colour in s.palette.
 */
#include "tests/win/graphics/BmpBuilder.h"

#include <algorithm>

// Low byte first; only the low 16 bits of v are kept.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Overwrites the four bytes starting at offset at, low byte first; at + 4 must not exceed the
// vector's size.
void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

namespace {
// Scales an 8-bit component into a mask's field. For mask 0x7C00 the shift is 10 and the maximum
// is 31, so 255 becomes 0x7C00 and 0 becomes 0. A zero mask returns at once, because the bit
// search needs at least one set bit.
uint32_t Pack(uint32_t rgb, uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  uint32_t max = mask >> shift;
  // Only the colour components 0 and 255 are used by the tests, so no rounding question arises.
  uint32_t component = rgb & 0xFF;
  return ((component * max / 255) << shift) & mask;
}
uint32_t Red(uint32_t c) { return (c >> 16) & 0xFF; }
uint32_t Green(uint32_t c) { return (c >> 8) & 0xFF; }
uint32_t Blue(uint32_t c) { return c & 0xFF; }
}  // namespace

std::vector<uint8_t> BuildBmp(const BmpSpec& s) {
  std::vector<uint8_t> info;
  Put32(info, s.headerSize);
  // A 12-byte header is the core form with 16-bit width and height and no compression field;
  // compression 3 is BI_BITFIELDS.
  const bool core = s.headerSize == 12;
  const bool bitFields = s.compression == 3;
  if (core) {
    Put16(info, s.width);
    Put16(info, s.height);
    Put16(info, 1);
    Put16(info, s.bitCount);
  } else {
    Put32(info, s.width);
    // A negative height marks the rows as stored top-down.
    Put32(info, s.topDown ? -s.height : s.height);
    Put16(info, 1);
    Put16(info, s.bitCount);
    Put32(info, s.compression);
    Put32(info, 0);  // image size: may be 0 for uncompressed images
    // These two fields are the horizontal and vertical resolution.
    Put32(info, 2835);
    Put32(info, 2835);
    // The colour count is the palette size only for formats up to 8 bits; 0 for the rest.
    Put32(info, s.bitCount <= 8 ? static_cast<uint32_t>(s.palette.size()) : 0);
    Put32(info, 0);
    // Headers of 52 bytes or more hold the red, green and blue masks; 56 adds the alpha mask; 108
    // adds the colour-space tag, then zeros up to the full header size.
    if (s.headerSize >= 52) for (int i = 0; i < 3; ++i) Put32(info, s.masks[i]);
    if (s.headerSize >= 56) Put32(info, s.masks[3]);
    if (s.headerSize >= 108) {
      Put32(info, 0x73524742);  // 'sRGB'
      while (info.size() < static_cast<size_t>(s.headerSize)) info.push_back(0);
    }
  }
  // With a 40-byte header, bit-field masks follow the header instead, ahead of any palette.
  if (bitFields && s.headerSize == 40)
    for (int i = 0; i < 3; ++i) Put32(info, s.masks[i]);
  // Palette entries are blue, green, red plus a reserved byte; core headers use three-byte
  // entries.
  for (uint32_t c : s.palette) {
    info.push_back(static_cast<uint8_t>(Blue(c)));
    info.push_back(static_cast<uint8_t>(Green(c)));
    info.push_back(static_cast<uint8_t>(Red(c)));
    if (!core) info.push_back(0);
  }

  std::vector<uint8_t> bits;
  // RLE data is copied unchanged, and s.pixels is not read.
  if (!s.rle.empty()) {
    bits = s.rle;
  } else {
    // For 3 pixels at 4 bits: 12 + 31 = 43, 43 / 32 = 1, and 1 × 4 = 4 bytes per row.
    const size_t stride = ((static_cast<size_t>(s.width) * s.bitCount + 31) / 32) * 4;
    for (int row = 0; row < s.height; ++row) {
      // Unless topDown is set, file row 0 is image row height-1.
      const int y = s.topDown ? row : s.height - 1 - row;
      std::vector<uint8_t> line(stride, 0);
      for (int x = 0; x < s.width; ++x) {
        const uint32_t c = s.pixels[static_cast<size_t>(y) * s.width + x];
        if (s.bitCount <= 8) {
          const uint32_t index = static_cast<uint32_t>(
              std::find(s.palette.begin(), s.palette.end(), c) - s.palette.begin());
          const size_t bit = static_cast<size_t>(x) * s.bitCount;
          // Packs the most significant bits first. At 4 bits, x = 0 shifts by 4 into the high
          // nibble of byte 0, and x = 1 shifts by 0 into its low nibble.
          line[bit / 8] |= static_cast<uint8_t>(index << (8 - s.bitCount - bit % 8));
        } else if (s.bitCount == 16) {
          // Without bit fields, 16 bits means 5-5-5 fields.
          uint32_t r = 0x7C00, g = 0x03E0, b = 0x001F;
          if (bitFields) r = s.masks[0], g = s.masks[1], b = s.masks[2];
          const uint32_t v = Pack(Red(c), r) | Pack(Green(c), g) | Pack(Blue(c), b);
          line[2 * x] = static_cast<uint8_t>(v);
          line[2 * x + 1] = static_cast<uint8_t>(v >> 8);
        } else if (s.bitCount == 24) {
          line[3 * x] = static_cast<uint8_t>(Blue(c));
          line[3 * x + 1] = static_cast<uint8_t>(Green(c));
          line[3 * x + 2] = static_cast<uint8_t>(Red(c));
        } else {
          // Without bit fields, c is written as is, giving the bytes blue, green, red, 0. With bit
          // fields, the alpha mask is filled completely by Pack(0xFF, ...).
          uint32_t v = c;
          if (bitFields) v = Pack(Red(c), s.masks[0]) | Pack(Green(c), s.masks[1]) | Pack(Blue(c), s.masks[2]) |
                             Pack(0xFF, s.masks[3]);
          for (int i = 0; i < 4; ++i) line[4 * x + i] = static_cast<uint8_t>(v >> (8 * i));
        }
      }
      bits.insert(bits.end(), line.begin(), line.end());
    }
  }

  // Compressed images must state their size; GDI reads nothing of an RLE image without it.
  if (!core && !s.rle.empty()) Set32(info, 20, static_cast<uint32_t>(bits.size()));

  std::vector<uint8_t> file;
  file.push_back('B');
  file.push_back('M');
  // The total size counts the 14-byte file header, info (which holds the header, masks and
  // palette) and the pixel bytes.
  Put32(file, static_cast<uint32_t>(14 + info.size() + bits.size()));
  Put32(file, 0);
  // The pixels start right after the file header and info.
  Put32(file, static_cast<uint32_t>(14 + info.size()));
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), bits.begin(), bits.end());
  return file;
}
