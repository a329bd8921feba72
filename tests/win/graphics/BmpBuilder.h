#pragma once
// Writes small BMP file images field by field, for tests: any header size, bit count and
// compression, with the pixels of a logical image packed the way that format packs them.
#include <cstdint>
#include <vector>

struct BmpSpec {
  int headerSize = 40;  // 12, 40, 52, 56, 108, 124
  int bitCount = 24;
  uint32_t compression = 0;  // BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS
  bool topDown = false;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;   // 0xRRGGBB, top row first
  std::vector<uint32_t> palette;  // 0xRRGGBB; palette formats index into it
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha (bit fields)
  std::vector<uint8_t> rle;          // the encoded pixels, for RLE compressions
};

std::vector<uint8_t> BuildBmp(const BmpSpec& spec);

// Little-endian field writers.
void Put16(std::vector<uint8_t>& out, uint32_t v);
void Put32(std::vector<uint8_t>& out, uint32_t v);
void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v);
