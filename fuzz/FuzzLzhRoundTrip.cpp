// libFuzzer target: whatever the encoder makes of arbitrary bytes, the decoder gives them back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/core/Streams.h"
#include "skin/data/LZH.h"
#include "tools/skinpack/LzhEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBytes stream = TLzhEncoder().Encode(data, size);
  TMemoryStream in, out;
  in.LoadFromBuffer(stream.data() + 4, stream.size() - 4);
  TLZH lzh;
  lzh.InStream = &in;
  lzh.OutStream = &out;
  lzh.LzhUnpack(static_cast<int32_t>(size), lzh.StreamWriter(), lzh.StreamReader());
  if (out.Size() < static_cast<int64_t>(size) || (size && std::memcmp(out.Memory(), data, size) != 0)) std::abort();
  return 0;
}
