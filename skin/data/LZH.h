#pragma once
// LZHUF decompression: LZSS over a 4096-byte window; literals and match lengths coded by an
// adaptive Huffman tree, match offsets by a fixed table for the upper six bits plus six plain bits.
//
// TLZH does no I/O of its own: it pulls input through GetBytes and pushes output through PutBytes.
// It moves blocks, not single bytes (same bytes, same order). A delivery of no bytes ends the input;
// every bit after the end reads as zero, and BytesPastEnd() counts the zero bytes so read, so that a
// caller can tell a stream cut short from a complete one. The last match is always emitted whole, so
// the output can run up to MaxOverrun bytes past TextSize.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/Exceptions.h"

class TStream;

class ElzhException : public Exception {
public:
  using Exception::Exception;
};

class TLZH {
public:
  static constexpr int N = 4096;         // window size
  static constexpr int F = 60;           // longest match
  static constexpr int THRESHOLD = 2;    // a match is at least THRESHOLD + 1 bytes
  static constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314 symbols: 256 bytes, 58 match lengths
  static constexpr int T = 2 * N_CHAR - 1;            // 627 tree nodes
  static constexpr int R = T - 1;                     // root
  static constexpr uint16_t MAX_FREQ = 0x8000;
  static constexpr int MaxOverrun = F - 1;
  // The bit buffer is refilled while it holds 8 bits or fewer, so a complete stream is read at most
  // this many bytes past its last one.
  static constexpr int ReadAhead = 2;

  static constexpr const wchar_t* AllocMessage = L"LZH : Cannot get memory for dictionary tables";
  static constexpr const wchar_t* FreeMessage = L"LZH : Error freeing memory for dictionary tables";

  using TGetBytes = std::function<void(uint8_t* buffer, uint16_t requested, uint16_t& delivered)>;
  using TPutBytes = std::function<void(const uint8_t* buffer, uint16_t count, uint16_t& written)>;

  TLZH();
  virtual ~TLZH();

  // Decodes until TextSize bytes have been produced (none when TextSize <= 0, and then no input is
  // read). Raises ElzhException only when the tables cannot be allocated; exceptions from the
  // callbacks pass through after the tables have been freed.
  void LzhUnpack(int32_t TextSize, const TPutBytes& PutBytes, const TGetBytes& GetBytes);
  // Zero bytes the last LzhUnpack read after its input had ended; at most ReadAhead for a complete
  // stream.
  int64_t BytesPastEnd() const { return FPastEnd; }

  // The stream adapters: read from InStream, write to OutStream (neither owned).
  TStream* InStream = nullptr;
  TStream* OutStream = nullptr;
  void GetBlockStream(uint8_t* buffer, uint16_t requested, uint16_t& delivered);
  void PutBlockStream(const uint8_t* buffer, uint16_t count, uint16_t& written);
  TGetBytes StreamReader();
  TPutBytes StreamWriter();

protected:
  // The adaptive Huffman model, shared with the encoder of the packing tool.
  struct TTables {
    uint8_t text_buf[N + F - 1];
    uint16_t freq[T + 1];        // freq[T] is a sentinel
    uint16_t prnt[T + N_CHAR];   // prnt[T + s] is the node of symbol s
    uint16_t son[T];             // >= T: a leaf (symbol + T); else the children son, son + 1
  };
  std::unique_ptr<TTables> Tables;

  void AllocateTables();
  void FreeTables();
  void LzhStartHuff();
  void LzhReconst();
  void LzhUpdate(int c);

private:
  int LzhGetBit();
  int LzhGetByte();
  void FillBitBuffer();
  int LzhDecodeChar();
  int LzhDecodePosition();
  uint8_t NextInputByte();
  void PutByte(uint8_t b);
  void FlushOutput();

  uint16_t getbuf = 0;
  uint8_t getlen = 0;

  static constexpr uint16_t BlockSize = 8192;
  const TGetBytes* FGetBytes = nullptr;
  const TPutBytes* FPutBytes = nullptr;
  uint8_t FInBlock[BlockSize];
  uint16_t FInPos = 0, FInLen = 0;
  bool FInEnded = false;
  int64_t FPastEnd = 0;
  uint8_t FOutBlock[BlockSize];
  uint16_t FOutLen = 0;
};
