#pragma once
// Text codecs and the small string helpers the readers need.
//
// Malformed input never throws here: an invalid UTF-8 sequence or a lone surrogate becomes U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Types.h"

// UTF-8 bytes <-> String.
String Utf8ToString(std::string_view bytes);
std::string StringToUtf8(const String& text);

// UTF-16 bytes (no byte-order mark) -> String. A trailing odd byte is dropped.
String Utf16LEToString(const void* data, size_t size);
String Utf16BEToString(const void* data, size_t size);

// Decodes a text file image: a UTF-8 or UTF-16 (LE/BE) byte-order mark selects that encoding and is
// dropped; anything else is text in the ANSI code page.
String DecodeText(const void* data, size_t size);
inline String DecodeText(const TBytes& bytes) { return DecodeText(bytes.data(), bytes.size()); }

// Through the system's ANSI code page (CP_ACP on Windows; UTF-8 on the host, which has none).
String AnsiToString(std::string_view bytes);
std::string StringToAnsi(const String& text);

// Case mapping of the ASCII letters A-Z only; every other byte or character is kept.
std::string LowerCaseAscii(std::string_view bytes);
String LowerCase(const String& text);
String UpperCase(const String& text);
// Equality ignoring the case of ASCII letters.
bool SameText(const String& a, const String& b);

// Remove leading and/or trailing spaces and control characters (everything up to U+0020).
String Trim(const String& text);
String TrimLeft(const String& text);
String TrimRight(const String& text);

String IntToStr(int64_t value);
// Hexadecimal, upper case, at least `digits` digits.
String IntToHex(uint64_t value, int digits);

// Text that is wholly a signed 32-bit decimal number: an optional '+' or '-' and decimal digits,
// nothing else (no blanks, no hexadecimal). StrToInt raises EConvertError otherwise.
bool TryStrToInt(const String& text, int32_t& value);
int32_t StrToInt(const String& text);
int32_t StrToIntDef(const String& text, int32_t def);
