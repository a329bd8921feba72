// Decoding speed of TLZH on a few megabytes of text, against copying the same number of bytes
// through the same output path (the write adapter into a memory stream, in the decoder's block
// size). Prints figures; it checks nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "framework/core/Streams.h"
#include "skin/data/LZH.h"
#include "tools/skinpack/LzhEncoder.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class F>
double BestSeconds(int rounds, F run) {
  double best = 1e9;
  for (int i = 0; i < rounds; ++i) {
    auto start = Clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const char* sample = argc > 1 ? argv[1] : KORVEL_BENCH_TEXT;
  std::ifstream in(sample, std::ios::binary);
  TBytes text(std::istreambuf_iterator<char>(in), {});
  if (text.empty()) {
    std::fprintf(stderr, "cannot read %s\n", sample);
    return 1;
  }
  // About 4 MiB of text: the sample repeated. The sample is longer than the window, so repeats do
  // not make it compress better than the text itself.
  TBytes data;
  while (data.size() < 4u << 20) data.insert(data.end(), text.begin(), text.end());
  TBytes stream = TLzhEncoder().Encode(data.data(), data.size());
  const int32_t size = static_cast<int32_t>(data.size());

  TMemoryStream source;
  source.LoadFromBuffer(stream.data() + 4, stream.size() - 4);

  bool same = true;
  double decode = BestSeconds(5, [&] {
    TMemoryStream out;
    out.SetCapacity(size + TLZH::MaxOverrun);
    source.SetPosition(0);
    TLZH lzh;
    lzh.InStream = &source;
    lzh.OutStream = &out;
    lzh.LzhUnpack(size, lzh.StreamWriter(), lzh.StreamReader());
    same = same && out.Size() >= size && std::memcmp(out.Memory(), data.data(), data.size()) == 0;
  });

  auto copy = [&](uint16_t block) {
    return BestSeconds(5, [&] {
      TMemoryStream out;
      out.SetCapacity(size + TLZH::MaxOverrun);
      TLZH lzh;
      lzh.OutStream = &out;
      TLZH::TPutBytes put = lzh.StreamWriter();
      uint16_t written;
      for (size_t at = 0; at < data.size(); at += block)
        put(data.data() + at, static_cast<uint16_t>(std::min<size_t>(block, data.size() - at)), written);
    });
  };
  double copyBlocks = copy(8192);
  double copyBytes = copy(1);

  const double mib = data.size() / 1048576.0;
  std::printf("LZH decode of %.2f MiB of text (stream %.2f MiB, %.1f%% of the input)%s\n", mib,
              stream.size() / 1048576.0, 100.0 * stream.size() / data.size(), same ? "" : "  OUTPUT DIFFERS");
  std::printf("  decode                         %8.2f ms  %8.1f MiB/s\n", decode * 1e3, mib / decode);
  std::printf("  copy, 8192-byte blocks         %8.2f ms  %8.1f MiB/s\n", copyBlocks * 1e3, mib / copyBlocks);
  std::printf("  copy, one byte per call        %8.2f ms  %8.1f MiB/s\n", copyBytes * 1e3, mib / copyBytes);
  std::printf("  decode / block copy            %8.1f x\n", decode / copyBlocks);
  std::printf("  decode / byte-per-call copy    %8.2f x\n", decode / copyBytes);
  return same ? 0 : 1;
}
