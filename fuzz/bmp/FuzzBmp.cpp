// libFuzzer target: the BMP decoder on arbitrary bytes, as a whole file image and as a packed DIB.
// A decoded image must be exactly as large as it says and within the decoder's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/ui/graphics/BmpImage.h"

namespace {
void Check(bool ok, const TBmpImage& image) {
  if (!ok) {
    if (image.Width || image.Height || !image.Pixels.empty()) std::abort();
    return;
  }
  if (image.Width <= 0 || image.Height <= 0 || image.Width > kBmpMaxSide || image.Height > kBmpMaxSide) std::abort();
  if (image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height)) std::abort();
  // Read every pixel, so that the sanitizers see any that lies outside the buffer.
  uint32_t sum = 0;
  for (uint32_t p : image.Pixels) sum += p;
  volatile uint32_t sink = sum;
  (void)sink;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBmpImage image;
  Check(DecodeBmp(data, size, image), image);
  if (size > 14) Check(DecodePackedDib(data + 14, size - 14, image), image);
  return 0;
}
