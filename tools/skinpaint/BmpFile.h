#pragma once
// Writes a picture as a 24-bit BMP file image (bottom-up rows padded to four bytes).
#include <cstdint>
#include <vector>

class TRaster;

std::vector<uint8_t> EncodeBmp24(const TRaster& picture);
