#include <gtest/gtest.h>

#include <random>

#include "framework/core/Streams.h"
#include "skin/data/LZH.h"
#include "tests/host/skinstore/TestData.h"
#include "tools/skinpack/SkinPacker.h"

namespace {

uint32_t StatedSize(const TBytes& stream) {
  return stream[0] | stream[1] << 8 | stream[2] << 16 | uint32_t(stream[3]) << 24;
}

// Decodes the bit stream after the 4-byte size through the stream adapters, as the skin reader does.
// The result keeps any bytes the last match produced past textSize.
TBytes Unpack(const TBytes& stream, int32_t textSize, int64_t* pastEnd = nullptr) {
  TMemoryStream in, out;
  in.LoadFromBuffer(stream.data(), stream.size());
  in.SetPosition(4);
  TLZH lzh;
  lzh.InStream = &in;
  lzh.OutStream = &out;
  lzh.LzhUnpack(textSize, lzh.StreamWriter(), lzh.StreamReader());
  if (pastEnd) *pastEnd = lzh.BytesPastEnd();
  return out.Bytes();
}

TBytes Unpack(const TBytes& stream) { return Unpack(stream, static_cast<int32_t>(StatedSize(stream))); }

TBytes Prefix(const TBytes& bytes, size_t n) { return TBytes(bytes.begin(), bytes.begin() + std::min(n, bytes.size())); }

TEST(LzhReference, PublishedStreamsDecodeByteForByte) {
  for (const char* name : LzhufFiles) {
    SCOPED_TRACE(name);
    TBytes original = ReadTestFile(std::string("lzhuf/") + name);
    TBytes stream = ReadTestFile(std::string("lzhuf/") + name + ".lzh");
    ASSERT_EQ(StatedSize(stream), original.size());
    TBytes decoded = Unpack(stream);
    ASSERT_GE(decoded.size(), original.size());
    EXPECT_LE(decoded.size(), original.size() + TLZH::MaxOverrun);
    EXPECT_TRUE(Prefix(decoded, original.size()) == original);
  }
}

TEST(LzhReference, OurEncoderReproducesThePublishedStreams) {
  for (const char* name : LzhufFiles) {
    SCOPED_TRACE(name);
    TBytes original = ReadTestFile(std::string("lzhuf/") + name);
    TBytes stream = ReadTestFile(std::string("lzhuf/") + name + ".lzh");
    TBytes ours = LzhEncode(original);
    EXPECT_EQ(ours.size(), stream.size());
    EXPECT_TRUE(ours == stream);
  }
}

// Data whose symbols push the root count to 0x8000 many times, so that both sides rebuild the tree
// repeatedly, mixed with stretches the model has never seen.
TEST(LzhRoundTrip, GeneratedDataThroughManyTreeRebuilds) {
  std::mt19937 rng(20000);
  struct Case { const char* name; TBytes data; } cases[] = {{"skewed words", {}}, {"all byte values", {}}, {"long runs", {}}};
  std::geometric_distribution<int> skew(0.3);
  for (int i = 0; i < 600000; ++i) cases[0].data.push_back(static_cast<uint8_t>('a' + std::min(skew(rng), 25)));
  for (int i = 0; i < 200000; ++i) cases[1].data.push_back(static_cast<uint8_t>(rng()));
  for (int i = 0; i < 3000; ++i) cases[2].data.insert(cases[2].data.end(), 1 + rng() % 300, static_cast<uint8_t>(rng() % 4));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBytes stream = LzhEncode(c.data);
    TBytes decoded = Unpack(stream);
    ASSERT_GE(decoded.size(), c.data.size());
    EXPECT_TRUE(Prefix(decoded, c.data.size()) == c.data);
  }
}

TEST(LzhEdges, SizeZeroOrNegativeReadsNothingAndWritesNothing) {
  for (int32_t size : {0, -1, INT32_MIN}) {
    int gets = 0, puts = 0;
    TLZH lzh;
    lzh.LzhUnpack(
        size, [&](const uint8_t*, uint16_t, uint16_t&) { ++puts; },
        [&](uint8_t*, uint16_t, uint16_t& delivered) { ++gets; delivered = 0; });
    EXPECT_EQ(gets, 0) << size;
    EXPECT_EQ(puts, 0) << size;
  }
}

TEST(LzhEdges, RunLengthMatchAndLastMatchPastTheSize) {
  // 61 bytes of 'a' encode as the literal 'a' and one 60-byte match at offset 0, which copies the
  // byte just written. Asking for only 2 bytes still yields the whole match: 59 bytes past the size.
  TBytes run(61, 0x61);
  TBytes stream = LzhEncode(run);
  EXPECT_TRUE(Unpack(stream, 1) == TBytes(1, 0x61));
  EXPECT_TRUE(Unpack(stream, 2) == run);
  EXPECT_EQ(Unpack(stream, 2).size(), 2u + TLZH::MaxOverrun);
}

TEST(LzhEdges, WindowStartsFilledWithSpaces) {
  // 60 spaces are one match into the initial window; no literal is needed.
  TBytes spaces(60, ' ');
  TBytes stream = LzhEncode(spaces);
  EXPECT_LE(stream.size(), 4u + 3u);  // one length code and one 9-bit offset code
  EXPECT_TRUE(Unpack(stream) == spaces);
}

TEST(LzhEdges, InputThatEndsEarlyReadsAsZeroBits) {
  TBytes stream = ReadTestFile("lzhuf/text.txt.lzh");
  const int32_t size = static_cast<int32_t>(StatedSize(stream));
  for (size_t keep : {size_t(4), size_t(5), size_t(100), stream.size() / 2}) {
    SCOPED_TRACE(keep);
    TBytes truncated(stream.begin(), stream.begin() + keep);
    TBytes padded = truncated;
    padded.resize(stream.size() + 64, 0);
    TBytes a = Unpack(truncated, size), b = Unpack(padded, size);
    EXPECT_GE(a.size(), size_t(size));
    EXPECT_LE(a.size(), size_t(size) + TLZH::MaxOverrun);
    EXPECT_TRUE(a == b);
  }
}

// A complete stream is read at most ReadAhead bytes past its end; these streams cut short are read
// further than that, which is how callers tell the two apart. (Zero bits may decode to more bytes
// per bit than the cut tail did, so a cut of k bytes may be read fewer than k bytes past its end.)
TEST(LzhEdges, BytesPastEndTellACompleteStreamFromOneCutShort) {
  for (const char* name : LzhufFiles) {
    SCOPED_TRACE(name);
    TBytes stream = ReadTestFile(std::string("lzhuf/") + name + ".lzh");
    const int32_t size = static_cast<int32_t>(StatedSize(stream));
    int64_t pastEnd = -1;
    Unpack(stream, size, &pastEnd);
    EXPECT_GE(pastEnd, 0);
    EXPECT_LE(pastEnd, TLZH::ReadAhead);
    for (size_t cut : {size_t(3), size_t(64)}) {  // a cut of one or two bytes is within the read-ahead
      if (cut > stream.size() - 4) continue;
      SCOPED_TRACE(cut);
      Unpack(Prefix(stream, stream.size() - cut), size, &pastEnd);
      EXPECT_GT(pastEnd, TLZH::ReadAhead);
    }
  }
  // A second run counts afresh.
  TBytes stream = ReadTestFile("lzhuf/text.txt.lzh");
  TMemoryStream in, out;
  TLZH lzh;
  lzh.InStream = &in;
  lzh.OutStream = &out;
  in.LoadFromBuffer(stream.data() + 4, 10);
  lzh.LzhUnpack(static_cast<int32_t>(StatedSize(stream)), lzh.StreamWriter(), lzh.StreamReader());
  EXPECT_GT(lzh.BytesPastEnd(), 100);
  in.LoadFromBuffer(stream.data() + 4, stream.size() - 4);
  out.Clear();
  lzh.LzhUnpack(static_cast<int32_t>(StatedSize(stream)), lzh.StreamWriter(), lzh.StreamReader());
  EXPECT_LE(lzh.BytesPastEnd(), TLZH::ReadAhead);
}

TEST(LzhCallbacks, BlocksOfAnySizeGiveTheSameBytes) {
  TBytes original = ReadTestFile("lzhuf/gradient.bmp");
  TBytes stream = ReadTestFile("lzhuf/gradient.bmp.lzh");
  std::mt19937 rng(7);
  size_t at = 4;
  TBytes out;
  int puts = 0;
  TLZH lzh;
  lzh.LzhUnpack(
      static_cast<int32_t>(original.size()),
      [&](const uint8_t* buffer, uint16_t count, uint16_t& written) {
        out.insert(out.end(), buffer, buffer + count);
        written = count;
        ++puts;
      },
      [&](uint8_t* buffer, uint16_t requested, uint16_t& delivered) {
        // A source that hands over fewer bytes than asked, in irregular pieces.
        size_t n = std::min<size_t>({requested, 1 + rng() % 37, stream.size() - at});
        std::copy_n(stream.begin() + at, n, buffer);
        at += n;
        delivered = static_cast<uint16_t>(n);
      });
  EXPECT_TRUE(Prefix(out, original.size()) == original);
  EXPECT_LT(puts, 10);  // output goes in blocks, not byte by byte
}

TEST(LzhCallbacks, ExceptionsPassThroughAndTheObjectStaysUsable) {
  TBytes stream = ReadTestFile("lzhuf/runs.bin.lzh");
  TMemoryStream in;
  in.LoadFromBuffer(stream.data(), stream.size());
  in.SetPosition(4);
  TLZH lzh;
  lzh.InStream = &in;
  EXPECT_THROW(lzh.LzhUnpack(100, [](const uint8_t*, uint16_t, uint16_t&) { throw EWriteError(L"full"); },
                             lzh.StreamReader()),
               EWriteError);
  TMemoryStream out;
  lzh.OutStream = &out;
  in.SetPosition(4);
  lzh.LzhUnpack(static_cast<int32_t>(StatedSize(stream)), lzh.StreamWriter(), lzh.StreamReader());
  TBytes original = ReadTestFile("lzhuf/runs.bin");
  EXPECT_TRUE(Prefix(out.Bytes(), original.size()) == original);
}

TEST(LzhCallbacks, WriteAdapterFailureIsTheStreamsWriteError) {
  // A stream that takes nothing: the adapter's exact write must fail with EWriteError.
  struct TFullStream : TMemoryStream {
    size_t Write(const void*, size_t) override { return 0; }
  } full;
  TBytes stream = ReadTestFile("lzhuf/one.bin.lzh");
  TMemoryStream in;
  in.LoadFromBuffer(stream.data() + 4, stream.size() - 4);
  TLZH lzh;
  lzh.InStream = &in;
  lzh.OutStream = &full;
  EXPECT_THROW(lzh.LzhUnpack(1, lzh.StreamWriter(), lzh.StreamReader()), EWriteError);
}

}  // namespace
