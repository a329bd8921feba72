/*
 * Checks that Format expands printf-style conversions, widths, flags and %% into a String, and
 * that it throws EConvertError for formats it cannot satisfy.
 */
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"

namespace {

TEST(Format, Conversions) {
  const String name = L"view\\100.txt";
  EXPECT_EQ(Format(L"无法打开文件“%s”。%s", name, L"reason"), L"无法打开文件“view\\100.txt”。reason");
  EXPECT_EQ(Format(L"%d/%u/%s", -5, 7u, 12), L"-5/7/12");
  EXPECT_EQ(Format(L"%x %X %08X", 255, 255, 0xD8E9ECu), L"ff FF 00D8E9EC");
  // %X prints -1 as its 32-bit two's complement, eight F digits.
  EXPECT_EQ(Format(L"%X", -1), L"FFFFFFFF");
  // With %05d the minus sign comes first and zeros fill the rest, making five characters in all.
  EXPECT_EQ(Format(L"[%5d][%-5d][%05d][%3s]", 42, 42, -42, L"ab"), L"[   42][42   ][-0042][ ab]");
  EXPECT_EQ(Format(L"100%% %s", L"done"), L"100% done");
  EXPECT_EQ(Format(L"no conversions"), L"no conversions");
  // INT64_MIN shows that %d takes the full 64-bit range.
  EXPECT_EQ(Format(L"%d", INT64_MIN), L"-9223372036854775808");
}

TEST(Format, MalformedFormatsRaiseConvertError) {
  EXPECT_THROW(Format(L"%d"), EConvertError);            // missing argument
  EXPECT_THROW(Format(L"%d", L"text"), EConvertError);   // text for a number
  EXPECT_THROW(Format(L"%q", 1), EConvertError);         // unknown conversion
  EXPECT_THROW(Format(L"50%", 1), EConvertError);        // dangling percent
}

}  // namespace
