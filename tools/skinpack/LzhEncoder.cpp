#include "tools/skinpack/LzhEncoder.h"

#include <array>
#include <cstring>

namespace {

// Code and length of the upper six bits of an offset: the inverse of the decoder's d_code/d_len
// (upper value u is coded by the first byte value whose d_code is u).
struct TPositionCodes {
  std::array<uint8_t, 64> p_code{};
  std::array<uint8_t, 64> p_len{};
};

constexpr TPositionCodes MakePositionCodes() {
  TPositionCodes t;
  constexpr struct { int codes, each, len; } runs[] = {
      {1, 32, 3}, {3, 16, 4}, {8, 8, 5}, {12, 4, 6}, {24, 2, 7}, {16, 1, 8}};
  int byte = 0, upper = 0;
  for (const auto& run : runs)
    for (int c = 0; c < run.codes; ++c, ++upper, byte += run.each) {
      t.p_code[upper] = static_cast<uint8_t>(byte);
      t.p_len[upper] = static_cast<uint8_t>(run.len);
    }
  return t;
}

constexpr TPositionCodes Positions = MakePositionCodes();
static_assert(Positions.p_code[1] == 0x20 && Positions.p_code[63] == 0xFF && Positions.p_len[63] == 8);

}  // namespace

void TLzhEncoder::InitTree() {
  for (int i = N + 1; i <= N + 256; ++i) rson[i] = NIL;
  for (int i = 0; i < N; ++i) dad[i] = NIL;
}

// Inserts the string at r into its tree and leaves the longest match in match_length and
// match_position (the nearest one among equally long matches). A string equal to an older one over
// all F bytes replaces it in the tree.
void TLzhEncoder::InsertNode(int r) {
  const uint8_t* text_buf = Tables->text_buf;
  const uint8_t* key = &text_buf[r];
  int p = N + 1 + key[0];
  int cmp = 1;
  rson[r] = lson[r] = NIL;
  match_length = 0;
  for (;;) {
    if (cmp >= 0) {
      if (rson[p] != NIL) {
        p = rson[p];
      } else {
        rson[p] = r;
        dad[r] = p;
        return;
      }
    } else {
      if (lson[p] != NIL) {
        p = lson[p];
      } else {
        lson[p] = r;
        dad[r] = p;
        return;
      }
    }
    int i = 1;
    for (; i < F; ++i)
      if ((cmp = key[i] - text_buf[p + i]) != 0) break;
    if (i > THRESHOLD) {
      int distance = ((r - p) & (N - 1)) - 1;
      if (i > match_length) {
        match_position = distance;
        if ((match_length = i) >= F) break;
      } else if (i == match_length && distance < match_position) {
        match_position = distance;
      }
    }
  }
  // Full-length match: r takes p's place.
  dad[r] = dad[p];
  lson[r] = lson[p];
  rson[r] = rson[p];
  dad[lson[p]] = r;
  dad[rson[p]] = r;
  if (rson[dad[p]] == p) rson[dad[p]] = r;
  else lson[dad[p]] = r;
  dad[p] = NIL;
}

void TLzhEncoder::DeleteNode(int p) {
  if (dad[p] == NIL) return;
  int q;
  if (rson[p] == NIL) {
    q = lson[p];
  } else if (lson[p] == NIL) {
    q = rson[p];
  } else {
    q = lson[p];
    if (rson[q] != NIL) {
      do q = rson[q]; while (rson[q] != NIL);
      rson[dad[q]] = lson[q];
      dad[lson[q]] = dad[q];
      lson[q] = lson[p];
      dad[lson[p]] = q;
    }
    rson[q] = rson[p];
    dad[rson[p]] = q;
  }
  dad[q] = dad[p];
  if (rson[dad[p]] == p) rson[dad[p]] = q;
  else lson[dad[p]] = q;
  dad[p] = NIL;
}

// Appends the top `length` bits of code (a 32-bit word, first bit in bit 31).
void TLzhEncoder::PutCode(int length, uint32_t code) {
  putbuf |= uint64_t(code) << 32 >> putlen;
  putlen += length;
  while (putlen >= 8) {
    Out->push_back(static_cast<uint8_t>(putbuf >> 56));
    putbuf <<= 8;
    putlen -= 8;
  }
}

void TLzhEncoder::EncodeChar(int c) {
  const TTables& t = *Tables;
  uint32_t code = 0;
  int length = 0;
  // Walk from the leaf to the root; an odd node is the second child of its pair, a 1 bit.
  int k = t.prnt[c + T];
  do {
    code >>= 1;
    if (k & 1) code |= 0x80000000u;
    ++length;
  } while ((k = t.prnt[k]) != R);
  PutCode(length, code);
  LzhUpdate(c);
}

void TLzhEncoder::EncodePosition(int position) {
  int upper = position >> 6;
  PutCode(Positions.p_len[upper], uint32_t(Positions.p_code[upper]) << 24);
  PutCode(6, uint32_t(position & 0x3F) << 26);
}

TBytes TLzhEncoder::Encode(const uint8_t* data, size_t size) {
  TBytes out;
  Out = &out;
  putbuf = 0;
  putlen = 0;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(uint32_t(size) >> (8 * i)));
  if (size == 0) return out;

  AllocateTables();
  std::memset(Tables->text_buf, 0, sizeof Tables->text_buf);
  LzhStartHuff();
  InitTree();
  uint8_t* text_buf = Tables->text_buf;
  size_t in = 0;
  auto next = [&](int& c) {
    if (in == size) return false;
    c = data[in++];
    return true;
  };

  int s = 0, r = N - F;
  std::memset(text_buf, ' ', r);
  int len = 0, c;
  for (; len < F && next(c); ++len) text_buf[r + len] = static_cast<uint8_t>(c);
  for (int i = 1; i <= F; ++i) InsertNode(r - i);
  InsertNode(r);
  do {
    if (match_length > len) match_length = len;
    if (match_length <= THRESHOLD) {
      match_length = 1;
      EncodeChar(text_buf[r]);
    } else {
      EncodeChar(255 - THRESHOLD + match_length);
      EncodePosition(match_position);
    }
    int last_match_length = match_length;
    int i = 0;
    for (; i < last_match_length && next(c); ++i) {
      DeleteNode(s);
      text_buf[s] = static_cast<uint8_t>(c);
      // Mirror the window's first F - 1 bytes past its end so that comparisons need no wrapping.
      if (s < F - 1) text_buf[s + N] = static_cast<uint8_t>(c);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      InsertNode(r);
    }
    while (i++ < last_match_length) {
      DeleteNode(s);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      if (--len) InsertNode(r);
    }
  } while (len > 0);
  if (putlen > 0) out.push_back(static_cast<uint8_t>(putbuf >> 56));
  FreeTables();
  Out = nullptr;
  return out;
}
