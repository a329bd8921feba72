#pragma once
// Decoding of BMP file images, without Windows headers so that the host build can fuzz it.
// Every header Windows writes is read (core, info, V2, V3, V4, V5), at 1, 4, 8, 16, 24 and
// 32 bits, bottom-up or top-down, uncompressed, bit fields or RLE. Anything malformed is
// refused as a whole, never read past the end of the data.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TBmpImage {
  int Width = 0;
  int Height = 0;
  int SourceBitCount = 0;  // bits per pixel of the file image
  bool HasAlpha = false;   // the file defines an alpha channel (bit fields with an alpha mask)
  // Height rows of Width pixels, top row first; each pixel is blue, green, red, alpha in memory
  // (the 32-bit DIB layout); alpha is 0 unless HasAlpha.
  std::vector<uint32_t> Pixels;
};

// Limits of a decodable image: each side and the pixel count.
constexpr int kBmpMaxSide = 16384;
constexpr int64_t kBmpMaxPixels = int64_t{1} << 24;

// Decodes a whole BMP file image ("BM" file header first). False, with image left empty, when the
// data is not a BMP image or is malformed in any way.
bool DecodeBmp(const uint8_t* data, size_t size, TBmpImage& image);

// Decodes a packed DIB (an info header, colour table and bits, as bitmap resources hold them).
bool DecodePackedDib(const uint8_t* data, size_t size, TBmpImage& image);

// The width and height a BMP file image declares, read from its headers without decoding its
// pixels; false when DecodeBmp would refuse the headers. Lets a caller bound what it is about to
// decode before anything is allocated.
bool PeekBmpSize(const uint8_t* data, size_t size, int& width, int& height);

// The 14-byte file header's declared total size, or 0 when data does not start with one.
size_t BmpFileSize(const uint8_t* data, size_t size);
