#pragma once
// LZHUF compression, the counterpart of TLZH: LZSS over a 4096-byte window with a binary search tree
// for the longest match (lookahead 60, threshold 2), literals and lengths through the adaptive
// Huffman model, offsets through the fixed position table. Makes the same choices as the 1988
// encoder (the nearest of equally long matches), so its streams are byte-identical to that one's.
#include <cstddef>
#include <cstdint>

#include "framework/core/Types.h"
#include "skin/data/LZH.h"

class TLzhEncoder : private TLZH {
public:
  // The raw stream: unpacked size (4 bytes, little-endian), then the bit stream.
  TBytes Encode(const uint8_t* data, size_t size);

private:
  void InitTree();
  void InsertNode(int r);
  void DeleteNode(int p);
  void PutCode(int length, uint32_t code);
  void EncodeChar(int c);
  void EncodePosition(int position);

  static constexpr int NIL = N;
  // Binary trees of window positions, one per first byte; the roots are N + 1 + byte.
  int lson[N + 1], rson[N + 257], dad[N + 1];
  int match_position = 0, match_length = 0;
  uint64_t putbuf = 0;  // pending bits from bit 63 down
  int putlen = 0;
  TBytes* Out = nullptr;
};
