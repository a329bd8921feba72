/*
 * Converts between byte encodings and String, which holds UTF-16 units where wchar_t is 2 bytes
 * and whole code points otherwise. It also supplies ASCII-only case helpers, trimming, and decimal
 * and hexadecimal conversion. The decoders map each malformed sequence or unpaired surrogate to
 * U+FFFD and keep going; the encoder does the same for unpaired surrogates and values above
 * U+10FFFF. DecodeText, the entry point the readers use, checks the leading bytes for a byte-order
 * mark and hands the rest to the matching decoder.
 */
#include "framework/core/Text.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

void AppendCodePoint(String& out, char32_t cp) {
  if constexpr (sizeof(wchar_t) == 2) {
    // With a 2-byte wchar_t a code point above U+FFFF becomes a surrogate pair: U+1F600 minus
    // 0x10000 is 0xF600, whose top ten bits 0x3D and low ten bits 0x200 give D83D DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (cp >> 10));
      out += static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
      return;
    }
  }
  out += static_cast<wchar_t>(cp);
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

String Utf16ToString(const uint8_t* p, size_t size, bool bigEndian) {
  String out;
  size_t units = size / 2;
  out.reserve(units);
  auto unit = [&](size_t i) -> char32_t {
    return bigEndian ? (char32_t(p[2 * i]) << 8 | p[2 * i + 1]) : (char32_t(p[2 * i + 1]) << 8 | p[2 * i]);
  };
  for (size_t i = 0; i < units; ++i) {
    char32_t u = unit(i);
    // A high surrogate combines only when a low one follows it; otherwise it becomes U+FFFD, and
    // so does any low surrogate met alone.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      char32_t lo = unit(i + 1);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        AppendCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendCodePoint(out, IsSurrogate(u) ? Replacement : u);
  }
  return out;
}

bool IsBlank(wchar_t c) { return static_cast<uint32_t>(c) <= 0x20; }

}  // namespace

String Utf8ToString(std::string_view bytes) {
  String out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    uint8_t b = p[i];
    if (b < 0x80) {
      out += static_cast<wchar_t>(b);
      ++i;
      continue;
    }
    int extra;
    char32_t cp, min;
    // The lead byte gives the number of continuation bytes, the payload bits it contributes and
    // the smallest code point that length may encode, so min rejects overlong forms such as C0 80.
    // Stray continuation bytes 80-BF and leads F8-FF fall into the else branch.
    if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; min = 0x800; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; min = 0x10000; }
    else { AppendCodePoint(out, Replacement); ++i; continue; }
    int k = 1;
    // The loop stops at the first byte that is not a continuation byte, so k - 1 counts the
    // continuations taken. For example, E4 B8 AD builds 0x4, then 0x138, then 0x4E2D, ending with
    // k = 3.
    for (; k <= extra && i + k < n && (p[i + k] & 0xC0) == 0x80; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
    if (k <= extra || cp < min || cp > 0x10FFFF || IsSurrogate(cp)) {
      // Skip the lead byte and the continuation bytes that belonged to it.
      AppendCodePoint(out, Replacement);
      // When a sequence is cut short, i advances only past the bytes taken, so the byte that broke
      // it is decoded afresh: E4 41 gives U+FFFD and then 'A'.
      i += k;
      continue;
    }
    AppendCodePoint(out, cp);
    i += k;
  }
  return out;
}

std::string StringToUtf8(const String& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = static_cast<char32_t>(text[i]);
    if constexpr (sizeof(wchar_t) == 2) {
      if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
        char32_t lo = static_cast<char32_t>(text[i + 1]);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          ++i;
        }
      }
    }
    if (IsSurrogate(cp) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

String Utf16LEToString(const void* data, size_t size) {
  return Utf16ToString(static_cast<const uint8_t*>(data), size, false);
}

String Utf16BEToString(const void* data, size_t size) {
  return Utf16ToString(static_cast<const uint8_t*>(data), size, true);
}

String DecodeText(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  if (size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
    return Utf8ToString(std::string_view(reinterpret_cast<const char*>(p + 3), size - 3));
  if (size >= 2 && p[0] == 0xFF && p[1] == 0xFE) return Utf16LEToString(p + 2, size - 2);
  if (size >= 2 && p[0] == 0xFE && p[1] == 0xFF) return Utf16BEToString(p + 2, size - 2);
  return AnsiToString(std::string_view(reinterpret_cast<const char*>(p), size));
}

std::string LowerCaseAscii(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

String LowerCase(const String& text) {
  String out(text);
  for (wchar_t& c : out)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return out;
}

String UpperCase(const String& text) {
  String out(text);
  for (wchar_t& c : out)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return out;
}

bool SameText(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    wchar_t x = a[i], y = b[i];
    if (x >= L'A' && x <= L'Z') x = static_cast<wchar_t>(x - L'A' + L'a');
    if (y >= L'A' && y <= L'Z') y = static_cast<wchar_t>(y - L'A' + L'a');
    if (x != y) return false;
  }
  return true;
}

String TrimLeft(const String& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

String TrimRight(const String& text) {
  size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return text.substr(0, n);
}

String Trim(const String& text) { return TrimLeft(TrimRight(text)); }

String IntToStr(int64_t value) {
  // Negating in unsigned arithmetic keeps INT64_MIN workable, since its magnitude 2^63 does not
  // fit in int64_t.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  String out;
  do {
    out.insert(out.begin(), static_cast<wchar_t>(L'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out.insert(out.begin(), L'-');
  return out;
}

String IntToHex(uint64_t value, int digits) {
  String out;
  do {
    out.insert(out.begin(), L"0123456789ABCDEF"[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  // Padding only lengthens: IntToHex(0xAB, 4) gives "00AB", and IntToHex(0x12345, 4) keeps all
  // five digits.
  if (static_cast<int>(out.size()) < digits) out.insert(0, digits - out.size(), L'0');
  return out;
}

bool TryStrToInt(const String& text, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  // Empty text, or a sign with no digits after it, is not a number.
  if (i == text.size()) return false;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    magnitude = magnitude * 10 + (text[i] - L'0');
    // The limit is one above INT32_MAX so that "-2147483648" passes, and checking after each digit
    // keeps the 64-bit accumulator from overflowing on long input. The range check after the sign
    // is applied then rejects 2147483648 without a minus.
    if (magnitude > int64_t(INT32_MAX) + 1) return false;
  }
  int64_t v = negative ? -magnitude : magnitude;
  if (v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(const String& text) {
  int32_t value;
  if (!TryStrToInt(text, value)) throw EConvertError(Format(L"“%s”不是有效的整数", text));
  return value;
}

int32_t StrToIntDef(const String& text, int32_t def) {
  int32_t value;
  return TryStrToInt(text, value) ? value : def;
}
