/*
 * Serializes a raster into an in-memory 24-bit BMP image: a 14-byte file header plus a 40-byte
 * info header (54 bytes), then rows from the bottom up. Each pixel is written as the low, middle
 * and high bytes of its TRgb, in that order, and each row is zero-padded to a multiple of four
 * bytes.
 */
#include "tools/skinpaint/BmpFile.h"

#include "tools/skinpaint/Raster.h"

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
}  // namespace

std::vector<uint8_t> EncodeBmp24(const TRaster& picture) {
  // Rounds width * 3 up to a multiple of four: width 5 gives 15 bytes, stored as 16.
  const uint32_t stride = (uint32_t(picture.Width()) * 3 + 3) & ~3u;
  const uint32_t imageSize = stride * uint32_t(picture.Height());
  std::vector<uint8_t> out;
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + imageSize);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, uint32_t(picture.Width()));
  Put32(out, uint32_t(picture.Height()));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const TRgb c = picture.At(x, y);
      out.push_back(uint8_t(c));
      out.push_back(uint8_t(c >> 8));
      out.push_back(uint8_t(c >> 16));
    }
    for (uint32_t pad = uint32_t(picture.Width()) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}
