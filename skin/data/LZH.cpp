/*
 * LzhUnpack allocates the tables, resets the bit and block state, seeds the Huffman tree and then
 * loops. In each pass LzhDecodeChar walks the tree one bit at a time and adapts it through
 * LzhUpdate, which calls LzhReconst once the root count reaches MAX_FREQ. Symbols below 256 are
 * literals; the others are match lengths, whose offset LzhDecodePosition reads. Bits reach the
 * decoder through a 16-bit buffer filled from NextInputByte, and output leaves in blocks through
 * PutByte. A guard frees the tables and drops the callback pointers on every exit.
 */
#include "skin/data/LZH.h"

#include <array>
#include <cstring>
#include <new>

#include "framework/core/Streams.h"

namespace {

// Offset coding: for the first byte i of an offset code, d_code[i] is the upper six bits of the
// offset and d_len[i] the number of bits of the whole code, counting those eight.
struct TOffsetTables {
  std::array<uint8_t, 256> d_code{};
  std::array<uint8_t, 256> d_len{};
};

// Bytes 0 to 31 get code 0 and length 3, bytes 32 to 79 get codes 1 to 3 and length 4, and so on.
// In all there are 256 bytes and 64 codes.
constexpr TOffsetTables MakeOffsetTables() {
  TOffsetTables t;
  // (count of byte values per upper-six-bits value, code length) runs, in ascending order.
  constexpr struct { int codes, each, len; } runs[] = {
      {1, 32, 3}, {3, 16, 4}, {8, 8, 5}, {12, 4, 6}, {24, 2, 7}, {16, 1, 8}};
  int i = 0, code = 0;
  for (const auto& run : runs)
    for (int c = 0; c < run.codes; ++c, ++code)
      for (int k = 0; k < run.each; ++k, ++i) {
        t.d_code[i] = static_cast<uint8_t>(code);
        t.d_len[i] = static_cast<uint8_t>(run.len);
      }
  return t;
}

constexpr TOffsetTables Offsets = MakeOffsetTables();
static_assert(Offsets.d_code[255] == 63 && Offsets.d_len[255] == 8 && Offsets.d_len[32] == 4);

}  // namespace

TLZH::TLZH() = default;
TLZH::~TLZH() = default;

void TLZH::AllocateTables() {
  Tables.reset(new (std::nothrow) TTables);
  if (!Tables) throw ElzhException(AllocMessage);
}

// Releasing a block of memory cannot fail in C++, so FreeMessage is never raised here.
void TLZH::FreeTables() { Tables.reset(); }

void TLZH::LzhStartHuff() {
  TTables& t = *Tables;
  for (int i = 0; i < N_CHAR; ++i) {
    t.freq[i] = 1;
    t.son[i] = static_cast<uint16_t>(i + T);
    t.prnt[i + T] = static_cast<uint16_t>(i);
  }
  // Internal nodes 314 up to the root 626 each sum a pair of lower nodes, so counts stay in
  // ascending order.
  for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
    t.freq[j] = static_cast<uint16_t>(t.freq[i] + t.freq[i + 1]);
    t.son[j] = static_cast<uint16_t>(i);
    t.prnt[i] = t.prnt[i + 1] = static_cast<uint16_t>(j);
  }
  // The sentinel is larger than any count, so the search loop in LzhUpdate stops before node T.
  t.freq[T] = 0xFFFF;
  t.prnt[R] = 0;
}

void TLZH::LzhReconst() {
  TTables& t = *Tables;
  // Gather the leaves at the bottom, halving their counts.
  int j = 0;
  for (int i = 0; i < T; ++i) {
    if (t.son[i] >= T) {
      // Rounding up keeps every leaf count at least 1; for example, 3 becomes 2 and 1 stays 1.
      t.freq[j] = static_cast<uint16_t>((t.freq[i] + 1) / 2);
      t.son[j] = t.son[i];
      ++j;
    }
  }
  // Rebuild the internal nodes, keeping the counts in ascending order.
  for (int i = 0, j = N_CHAR; j < T; i += 2, ++j) {
    uint16_t f = static_cast<uint16_t>(t.freq[i] + t.freq[i + 1]);
    int k = j - 1;
    while (f < t.freq[k]) --k;
    ++k;
    std::memmove(&t.freq[k + 1], &t.freq[k], (j - k) * sizeof(uint16_t));
    std::memmove(&t.son[k + 1], &t.son[k], (j - k) * sizeof(uint16_t));
    t.freq[k] = f;
    t.son[k] = static_cast<uint16_t>(i);
  }
  // Parents are recomputed from scratch because the memmoves shifted the nodes.
  for (int i = 0; i < T; ++i) {
    int k = t.son[i];
    if (k >= T) t.prnt[k] = static_cast<uint16_t>(i);
    else t.prnt[k] = t.prnt[k + 1] = static_cast<uint16_t>(i);
  }
}

void TLZH::LzhUpdate(int c) {
  TTables& t = *Tables;
  // Halving before the root count passes 0x8000 keeps every sum within 16 bits.
  if (t.freq[R] == MAX_FREQ) LzhReconst();
  int n = t.prnt[c + T];
  do {
    int k = ++t.freq[n];
    // Keep the counts ordered: swap n with the last node whose count is now below it.
    if (k > t.freq[n + 1]) {
      int l = n + 1;
      while (k > t.freq[l + 1]) ++l;
      t.freq[n] = t.freq[l];
      t.freq[l] = static_cast<uint16_t>(k);

      int i = t.son[n];
      t.prnt[i] = static_cast<uint16_t>(l);
      // An internal node has two children, son and son + 1; a leaf has one prnt entry, at symbol +
      // T.
      if (i < T) t.prnt[i + 1] = static_cast<uint16_t>(l);
      int j = t.son[l];
      t.son[l] = static_cast<uint16_t>(i);
      t.prnt[j] = static_cast<uint16_t>(n);
      if (j < T) t.prnt[j + 1] = static_cast<uint16_t>(n);
      t.son[n] = static_cast<uint16_t>(j);
      n = l;
    }
    // prnt[R] is 0, so the walk ends after the root has been counted.
    n = t.prnt[n];
  } while (n != 0);
}

uint8_t TLZH::NextInputByte() {
  if (FInPos == FInLen) {
    if (!FInEnded) {
      uint16_t delivered = 0;
      (*FGetBytes)(FInBlock, BlockSize, delivered);
      // Nothing delivered (or a broken count) ends the input: no more calls, only zero bits.
      FInEnded = delivered == 0 || delivered > BlockSize;
      FInLen = FInEnded ? 0 : delivered;
      FInPos = 0;
    }
    if (FInEnded) {
      ++FPastEnd;
      return 0;
    }
  }
  return FInBlock[FInPos++];
}

void TLZH::FillBitBuffer() {
  while (getlen <= 8) {
    // With getlen 0, a byte fills bits 15 to 8; the next fills bits 7 to 0. Refilling while getlen
    // is 8 or less leaves at least 9 bits.
    getbuf = static_cast<uint16_t>(getbuf | (NextInputByte() << (8 - getlen)));
    getlen = static_cast<uint8_t>(getlen + 8);
  }
}

int TLZH::LzhGetBit() {
  FillBitBuffer();
  int bit = getbuf >> 15;
  getbuf = static_cast<uint16_t>(getbuf << 1);
  --getlen;
  return bit;
}

int TLZH::LzhGetByte() {
  FillBitBuffer();
  int byte = getbuf >> 8;
  getbuf = static_cast<uint16_t>(getbuf << 8);
  getlen = static_cast<uint8_t>(getlen - 8);
  return byte;
}

int TLZH::LzhDecodeChar() {
  const TTables& t = *Tables;
  int n = t.son[R];
  while (n < T) n = t.son[n + LzhGetBit()];
  int c = n - T;
  LzhUpdate(c);
  return c;
}

int TLZH::LzhDecodePosition() {
  int i = LzhGetByte();
  int high = Offsets.d_code[i] << 6;
  // For example, first byte 40 has code 1 and length 4, so two more bits b are appended. The
  // offset is then 64 + ((160 + b) & 63), which is 96 + b.
  for (int j = Offsets.d_len[i] - 2; j > 0; --j) i = ((i << 1) + LzhGetBit()) & 0xFFFF;
  return high | (i & 0x3F);
}

void TLZH::PutByte(uint8_t b) {
  FOutBlock[FOutLen++] = b;
  if (FOutLen == BlockSize) FlushOutput();
}

void TLZH::FlushOutput() {
  if (FOutLen == 0) return;
  uint16_t written = 0;
  uint16_t count = FOutLen;
  FOutLen = 0;
  (*FPutBytes)(FOutBlock, count, written);
}

void TLZH::LzhUnpack(int32_t TextSize, const TPutBytes& PutBytes, const TGetBytes& GetBytes) {
  AllocateTables();
  // The guard runs even when a callback throws, so no table or callback pointer outlives the call.
  struct TGuard {
    TLZH* Self;
    ~TGuard() {
      Self->FreeTables();
      Self->FGetBytes = nullptr;
      Self->FPutBytes = nullptr;
    }
  } guard{this};

  FGetBytes = &GetBytes;
  FPutBytes = &PutBytes;
  FInPos = FInLen = 0;
  FInEnded = false;
  FPastEnd = 0;
  FOutLen = 0;
  getbuf = 0;
  getlen = 0;

  LzhStartHuff();
  TTables& t = *Tables;
  // A corrupt stream may copy from window bytes never written; make them zeros, not stale memory.
  std::memset(t.text_buf, 0, sizeof t.text_buf);
  // The window begins with N - F spaces that matches may refer to, so an encoder must start its
  // window the same way.
  std::memset(t.text_buf, ' ', N - F);
  int r = N - F;
  int64_t count = 0;
  // count is 64-bit, so adding a whole match cannot overflow near INT32_MAX. A TextSize of 0 or
  // less skips the loop.
  while (count < TextSize) {
    int c = LzhDecodeChar();
    if (c < 256) {
      PutByte(static_cast<uint8_t>(c));
      t.text_buf[r] = static_cast<uint8_t>(c);
      r = (r + 1) & (N - 1);
      ++count;
    } else {
      // Position p means p + 1 bytes back: with r at 100, position 0 copies from 99. The mask
      // wraps the index around the window.
      int i = (r - LzhDecodePosition() - 1) & (N - 1);
      // Symbol 256 is the shortest match, 3 bytes.
      int length = c - 255 + THRESHOLD;
      // Copying one byte at a time lets a match overlap its own output; offset 0 with length 5
      // repeats the last byte five times.
      for (int k = 0; k < length; ++k) {
        uint8_t b = t.text_buf[(i + k) & (N - 1)];
        PutByte(b);
        t.text_buf[r] = b;
        r = (r + 1) & (N - 1);
        ++count;
      }
    }
  }
  FlushOutput();
}

void TLZH::GetBlockStream(uint8_t* buffer, uint16_t requested, uint16_t& delivered) {
  delivered = requested;
  int64_t left = InStream->Size() - InStream->Position();
  // Delivers only what is left in the stream, and none when the position is at or past the end.
  if (left < delivered) delivered = static_cast<uint16_t>(left < 0 ? 0 : left);
  InStream->ReadBuffer(buffer, delivered);
}

void TLZH::PutBlockStream(const uint8_t* buffer, uint16_t count, uint16_t& written) {
  written = count;
  OutStream->WriteBuffer(buffer, count);
}

TLZH::TGetBytes TLZH::StreamReader() {
  // The returned callbacks capture this, so they must not be used after this object is gone.
  return [this](uint8_t* buffer, uint16_t requested, uint16_t& delivered) {
    GetBlockStream(buffer, requested, delivered);
  };
}

TLZH::TPutBytes TLZH::StreamWriter() {
  return [this](const uint8_t* buffer, uint16_t count, uint16_t& written) {
    PutBlockStream(buffer, count, written);
  };
}
