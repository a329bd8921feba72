/*
 * Tests the text helpers. These cover UTF-8 conversion both ways, with bad input turned into
 * U+FFFD, and DecodeText choosing the encoding by its byte order mark. They also cover ASCII-only
 * case changes and comparison, trimming, and strict 32-bit integer parsing with a Chinese
 * EConvertError message. Integer and hex formatting are checked as well.
 */
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/core/Text.h"

namespace {

// Code points spelled out so the test does not depend on the compiler's source encoding.
const String Zhong = String(1, wchar_t(0x4E2D));  // 中
// wchar_t has 2 bytes on Windows but 4 on other hosts, so the expected String differs per
// platform.
String Emoji() {                                  // U+1F600, a pair of surrogates on Windows
  if constexpr (sizeof(wchar_t) == 2) return String{wchar_t(0xD83D), wchar_t(0xDE00)};
  else return String(1, wchar_t(0x1F600));
}

// The cases cover UTF-8 sequences of one to four bytes. Each must convert both ways.
TEST(Utf8, RoundTripsEveryEncodedLength) {
  struct Case { String text; std::string utf8; } cases[] = {
      {L"", ""},
      {L"abc", "abc"},
      {String(1, wchar_t(0xE9)), "\xC3\xA9"},
      {Zhong + L"x", "\xE4\xB8\xAD" "x"},
      {Emoji(), "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringToUtf8(c.text), c.utf8);
    EXPECT_EQ(Utf8ToString(c.utf8), c.text);
  }
}

// Each malformed sequence becomes a single U+FFFD, and the valid characters around it survive.
TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
  const String R(1, wchar_t(0xFFFD));
  struct Case { std::string bytes; String text; } cases[] = {
      {"a\x80z", L"a" + R + L"z"},                // stray continuation byte
      {"a\xE4\xB8", L"a" + R},                     // truncated at the end
      {"\xE4\xB8z", R + L"z"},                     // truncated before ASCII: the ASCII survives
      {"\xC0\xAF", R},                             // overlong '/'
      {"\xED\xA0\x80", R},                         // encoded surrogate
      {"\xF4\x90\x80\x80", R},                     // above U+10FFFF
      {"\xFF", R},
  };
  // On failure the bytes are printed as escapes.
  for (const auto& c : cases) EXPECT_EQ(Utf8ToString(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(DecodeText, ByteOrderMarkSelectsTheEncoding) {
  struct Case { std::string bytes; String text; } cases[] = {
      {"\xEF\xBB\xBF" "a\xE4\xB8\xAD", L"a" + Zhong},
      {std::string("\xFF\xFE" "a\0\x2D\x4E", 6), L"a" + Zhong},
      {std::string("\xFE\xFF\0a\x4E\x2D", 6), L"a" + Zhong},
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), Emoji()},  // surrogate pair in the file
      {std::string("\xFF\xFE" "a\0b", 5), L"a"},             // odd trailing byte dropped
      {"plain", L"plain"},                                    // no mark: ANSI (UTF-8 on the host)
      {"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeText(c.bytes.data(), c.bytes.size()), c.text);
}

TEST(DecodeText, LoneSurrogateInUtf16BecomesReplacement) {
  // A high surrogate (0xD83D) is followed by "a" instead of a low surrogate, so only the surrogate
  // is replaced.
  std::string bytes("\xFF\xFE\x3D\xD8" "a\0", 6);
  EXPECT_EQ(DecodeText(bytes.data(), bytes.size()), String(1, wchar_t(0xFFFD)) + L"a");
}

TEST(CaseAndTrim, OnlyAsciiLettersChangeCase) {
  // LowerCaseAscii works on bytes, and every non-ASCII byte passes through unchanged.
  EXPECT_EQ(LowerCaseAscii("ABC\xC4Z\xE4\xB8\xAD.BMP"), "abc\xC4z\xE4\xB8\xAD.bmp");
  EXPECT_EQ(LowerCase(L"Vudirudov_Close.BMP" + String(1, wchar_t(0xC4))), L"vudirudov_close.bmp" + String(1, wchar_t(0xC4)));
  EXPECT_EQ(UpperCase(L"abc1"), L"ABC1");
  EXPECT_TRUE(SameText(L"Personality", L"PERSONALITY"));
  EXPECT_FALSE(SameText(L"Personality", L"Personalit"));
  // The two characters differ only in case, but they are not ASCII, so they do not match.
  EXPECT_FALSE(SameText(String(1, wchar_t(0xE4)), String(1, wchar_t(0xC4))));
  EXPECT_EQ(Trim(L" \t a b \r\n"), L"a b");
  EXPECT_EQ(TrimLeft(L"  a "), L"a ");
  EXPECT_EQ(TrimRight(L"  a "), L"  a");
  // Trim removes control characters as well as spaces, so a string made only of them becomes
  // empty.
  EXPECT_EQ(Trim(L" \x01 "), L"");
}

// Only the whole text may be an optional sign and decimal digits within the int32 range. Spaces,
// hex prefixes, dollar signs, decimal points and out-of-range values are rejected.
TEST(Integers, StrToIntAcceptsOnlyWholeSigned32BitDecimals) {
  struct Case { String text; bool ok; int32_t value; } cases[] = {
      {L"0", true, 0},
      {L"-17", true, -17},
      {L"+42", true, 42},
      {L"007", true, 7},
      {L"2147483647", true, INT32_MAX},
      {L"-2147483648", true, INT32_MIN},
      {L"2147483648", false, 0},
      {L"-2147483649", false, 0},
      {L"99999999999999999999", false, 0},
      {L"", false, 0},
      {L"-", false, 0},
      {L" 1", false, 0},
      {L"1 ", false, 0},
      {L"12abc", false, 0},
      {L"0x10", false, 0},
      {L"$10", false, 0},
      {L"1.5", false, 0},
  };
  for (const auto& c : cases) {
    // The value 12345 is a sentinel that a successful parse must overwrite.
    int32_t v = 12345;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << StringToUtf8(c.text);
    if (c.ok) {
      EXPECT_EQ(v, c.value);
      EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
      // On failure StrToIntDef returns its default, and StrToInt throws.
      EXPECT_EQ(StrToIntDef(c.text, -9), -9);
      EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
  }
}

TEST(Integers, ConvertErrorQuotesTheTextInChinese) {
  try {
    StrToInt(L"abc");
    FAIL();
  } catch (const EConvertError& e) {
    // The quotation marks and the Chinese text are written as escapes, so the test does not depend
    // on the source encoding.
    EXPECT_EQ(e.Message, L"\u201C" L"abc" L"\u201D" L"\u4E0D\u662F\u6709\u6548\u7684\u6574\u6570");
    // what() gives the same message as UTF-8 bytes.
    EXPECT_STREQ(e.what(), "\xE2\x80\x9C" "abc" "\xE2\x80\x9D" "不是有效的整数");
  }
}

TEST(Integers, IntToStrAndIntToHex) {
  EXPECT_EQ(IntToStr(0), L"0");
  EXPECT_EQ(IntToStr(-2147483648LL), L"-2147483648");
  EXPECT_EQ(IntToStr(INT64_MIN), L"-9223372036854775808");
  EXPECT_EQ(IntToHex(0xD8E9EC, 8), L"00D8E9EC");
  // The width is a minimum: 0x1FFFFFFFF needs 9 digits and gets them, although 2 were asked for.
  EXPECT_EQ(IntToHex(0x1FFFFFFFF, 2), L"1FFFFFFFF");
}

}  // namespace
