// libFuzzer target: TLZH on arbitrary bit streams. The first two bytes choose the unpacked size, the
// rest is the stream (a 4-byte size field of a real stream is just more input).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "skin/data/LZH.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t textSize = data[0] | data[1] << 8;
  const uint8_t* in = data + 2;
  size_t left = size - 2;
  int64_t produced = 0;
  TLZH lzh;
  lzh.LzhUnpack(
      textSize, [&](const uint8_t*, uint16_t count, uint16_t& written) { produced += count; written = count; },
      [&](uint8_t* buffer, uint16_t requested, uint16_t& delivered) {
        delivered = static_cast<uint16_t>(left < requested ? left : requested);
        for (uint16_t i = 0; i < delivered; ++i) buffer[i] = in[i];
        in += delivered;
        left -= delivered;
      });
  // Corrupt input is not an error, but the output is always the size asked for, plus at most the
  // rest of one match.
  if (produced < textSize || produced > textSize + TLZH::MaxOverrun) std::abort();
  return 0;
}
