/*
 * Expands printf-style directives of the form %[-][0][width]conversion into a String, taking the
 * prepared arguments in order, one per directive; "%%" gives a single percent sign. Arguments left
 * over are ignored, while a malformed directive, a missing argument or a text argument given to a
 * numeric conversion throws EConvertError with the whole format in its message.
 */
#include "framework/core/Format.h"

#include "framework/core/Exceptions.h"

namespace {

[[noreturn]] void BadFormat(const String& format) {
  throw EConvertError(L"格式“" + format + L"”无效或与参数不兼容");
}

// Digits are prepended from the least significant one; the do-while makes zero produce "0".
String Digits(uint64_t value, unsigned base, bool upper) {
  const wchar_t* digits = upper ? L"0123456789ABCDEF" : L"0123456789abcdef";
  String out;
  do {
    out.insert(out.begin(), digits[value % base]);
    value /= base;
  } while (value != 0);
  return out;
}

String Convert(const String& format, wchar_t conversion, const TFormatArg& arg) {
  switch (conversion) {
    case L's':
      if (arg.IsText) return arg.Text;
      // Negating in unsigned arithmetic also handles INT64_MIN, whose magnitude does not fit in
      // int64_t; e.g. -5 gives "5", then "-5".
      if (arg.IsSigned && arg.Number < 0) return L"-" + Digits(0 - static_cast<uint64_t>(arg.Number), 10, false);
      return Digits(static_cast<uint64_t>(arg.Number), 10, false);
    case L'd':
    case L'u':
      if (arg.IsText) BadFormat(format);
      if (arg.IsSigned && arg.Number < 0) return L"-" + Digits(0 - static_cast<uint64_t>(arg.Number), 10, false);
      return Digits(static_cast<uint64_t>(arg.Number), 10, false);
    case L'x':
    case L'X': {
      if (arg.IsText) BadFormat(format);
      // Negative numbers print as their 32-bit pattern, as a Windows programmer expects of "%X".
      uint64_t v = static_cast<uint64_t>(arg.Number);
      // -1 prints as FFFFFFFF; values below INT32_MIN keep their full 64-bit pattern.
      if (arg.IsSigned && arg.Number < 0 && arg.Number >= INT32_MIN) v &= 0xFFFFFFFFu;
      return Digits(v, 16, conversion == L'X');
    }
    default:
      BadFormat(format);
  }
}

}  // namespace

String FormatArgs(const String& format, std::initializer_list<TFormatArg> args) {
  String out;
  auto next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != L'%') {
      out += format[i];
      continue;
    }
    // A lone '%' at the end of the format is an error.
    if (++i >= format.size()) BadFormat(format);
    if (format[i] == L'%') {
      out += L'%';
      continue;
    }
    bool left = false, zero = false;
    // Flags may come in any order and repeat; '-' wins over '0'.
    for (; i < format.size() && (format[i] == L'-' || format[i] == L'0'); ++i) {
      if (format[i] == L'-') left = true; else zero = true;
    }
    size_t width = 0;
    for (; i < format.size() && format[i] >= L'0' && format[i] <= L'9'; ++i) {
      width = width * 10 + (format[i] - L'0');
      // The width is capped at 1000 so a format cannot ask for huge padding.
      if (width > 1000) BadFormat(format);
    }
    if (i >= format.size() || next == args.end()) BadFormat(format);
    String text = Convert(format, format[i], *next++);
    if (text.size() < width) {
      size_t pad = width - text.size();
      if (left) {
        text.append(pad, L' ');
      } else if (zero && format[i] != L's') {
        size_t at = (!text.empty() && text[0] == L'-') ? 1 : 0;
        text.insert(at, pad, L'0');
      } else {
        text.insert(0, pad, L' ');
      }
    }
    out += text;
  }
  return out;
}
