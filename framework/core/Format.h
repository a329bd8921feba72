#pragma once
// A small, type-checked stand-in for the C runtime's wide printf, whose "%s" means different things
// under MSVCRT and glibc.
//
//   Format(L"“%s”不是有效的整数", text)
//   Format(L"%d of %d", i, n)      Format(L"%08X", value)      Format(L"%-6s|", name)
//
// Conversions: %s (String, const wchar_t*, or a number printed in decimal), %d and %u (integers),
// %x and %X (integers, hexadecimal), %% (a percent sign). Flags: '-' (left-align) and '0' (zero-pad),
// then a decimal width. A conversion without a matching argument, an argument of the wrong kind or an
// unknown conversion raises EConvertError.
#include <concepts>
#include <cstdint>
#include <initializer_list>

#include "framework/core/Types.h"

class TFormatArg {
public:
  TFormatArg(const String& text) : IsText(true), Text(text) {}
  TFormatArg(const wchar_t* text) : IsText(true), Text(text ? text : L"") {}
  template <std::integral I>
  TFormatArg(I value) : IsText(false), IsSigned(std::is_signed_v<I>), Number(static_cast<int64_t>(value)) {}

  bool IsText;
  bool IsSigned = false;
  int64_t Number = 0;
  String Text;
};

String FormatArgs(const String& format, std::initializer_list<TFormatArg> args);

template <class... A>
String Format(const String& format, const A&... args) {
  return FormatArgs(format, {TFormatArg(args)...});
}
