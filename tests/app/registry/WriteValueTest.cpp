// Writing REG_DWORD and REG_SZ values through the tweak console's operations, read back raw.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "app/RegistryOperations.h"
#include "framework/core/Text.h"
#include "tests/app/registry/RegistryFixture.h"

namespace {

// One row per written int32_t: Value is what the caller passes, Stored the DWORD its
// two's-complement bits form, so -1 gives 0xFFFFFFFF and INT32_MIN gives 0x80000000.
struct IntegerCase {
  int32_t Value;
  DWORD Stored;
};

class WriteIntegerValueTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(WriteIntegerValueTest, StoresFourLittleEndianBytesOfTwosComplement) {
  ScratchKey scratch;
  WriteIntegerValue(scratch.Root(), scratch.Path(), L"Number", GetParam().Value);
  auto value = ReadValue(scratch.Root(), scratch.Path(), L"Number");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Type, static_cast<DWORD>(REG_DWORD));
  const DWORD d = GetParam().Stored;
  // The expected bytes run least significant first: for Stored 3000 (0x00000BB8) they are B8 0B 00
  // 00, four bytes whatever the sign.
  EXPECT_THAT(value->Data, testing::ElementsAre(d & 0xFF, (d >> 8) & 0xFF, (d >> 16) & 0xFF, d >> 24));
}

// Zero, small values, both signs and both ends of int32_t, where a sign or range conversion would
// go wrong first.
INSTANTIATE_TEST_SUITE_P(Numbers, WriteIntegerValueTest,
                         testing::Values(IntegerCase{0, 0}, IntegerCase{1, 1}, IntegerCase{3000, 3000},
                                         IntegerCase{-1, 0xFFFFFFFFu}, IntegerCase{-2, 0xFFFFFFFEu},
                                         IntegerCase{INT32_MIN, 0x80000000u}, IntegerCase{INT32_MAX, 0x7FFFFFFFu}));

TEST(WriteValueTest, CreatesEveryMissingLevelThenWrites) {
  ScratchKey scratch;
  const String deep = scratch.Sub(L"Level1\\Level 2\\第三层");
  // The scratch key itself must not exist yet, so the first write has to create it and all three
  // levels below it, one with a space and one with Chinese characters.
  ASSERT_FALSE(KeyExists(scratch.Root(), scratch.Path()));
  WriteIntegerValue(scratch.Root(), deep, L"Hidden", 2);
  WriteStringValue(scratch.Root(), deep, L"Enable", L"Y");
  auto number = ReadValue(scratch.Root(), deep, L"Hidden");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->Type, static_cast<DWORD>(REG_DWORD));
  auto text = ReadValue(scratch.Root(), deep, L"Enable");
  ASSERT_TRUE(text);
  // REG_SZ data includes the terminating NUL in UTF-16, so "Y" is expected as four bytes.
  EXPECT_EQ(text->Data, Utf16Bytes(L"Y"));
}

TEST(WriteValueTest, WritingAgainReplacesValueAndType) {
  ScratchKey scratch;
  WriteIntegerValue(scratch.Root(), scratch.Path(), L"FontSmoothingType", 2);
  // Same name with another type: the second write must replace the REG_DWORD, not fail or keep the
  // old type.
  WriteStringValue(scratch.Root(), scratch.Path(), L"FontSmoothingType", L"2");
  auto value = ReadValue(scratch.Root(), scratch.Path(), L"FontSmoothingType");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(value->Data, Utf16Bytes(L"2"));
}

class WriteStringValueTest : public testing::TestWithParam<const wchar_t*> {};

// Unicode programs and ANSI programs must both read back exactly the text written: the ANSI reader
// gets the text in the ANSI code page (GBK here) plus one NUL, length in bytes + 1.
TEST_P(WriteStringValueTest, StoresTextAsBothKindsOfReaderSeeIt) {
  ScratchKey scratch;
  const String text = GetParam();
  WriteStringValue(scratch.Root(), scratch.Path(), L"Text", text);

  auto value = ReadValue(scratch.Root(), scratch.Path(), L"Text");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(value->Data, Utf16Bytes(text));

  auto ansi = RawReadAnsi(scratch.Root(), scratch.Path(), L"Text");
  ASSERT_TRUE(ansi);
  // The ANSI reader gets the code-page conversion plus one NUL; the empty text therefore gives a
  // single NUL byte.
  const std::string expected = StringToAnsi(text) + '\0';
  EXPECT_EQ(*ansi, expected);
  // Drops the NUL and converts back, so every parameter text must survive the round trip through
  // the code page.
  EXPECT_EQ(AnsiToString(ansi->substr(0, ansi->size() - 1)), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, WriteStringValueTest,
                         testing::Values(L"", L"YES", L"信息内容", L"H:mm:sstttttttttt", L"0,0,255",
                                         L"C:\\My Pictures\\壁纸 1.bmp", L"公司名 ABC"));

TEST(WriteValueTest, GbkTextHasTwoAnsiBytesPerChineseCharacter) {
  // The ANSI reader check above only means something in a Chinese code page.
  ASSERT_EQ(GetACP(), 936u);
  ScratchKey scratch;
  WriteStringValue(scratch.Root(), scratch.Path(), L"S1159", L"信息内容");
  auto ansi = RawReadAnsi(scratch.Root(), scratch.Path(), L"S1159");
  ASSERT_TRUE(ansi);
  // Four Chinese characters at two GBK bytes each make eight, plus the NUL: nine.
  EXPECT_EQ(ansi->size(), 9u);
}

// A 32-bit program on 64-bit Windows must land where 64-bit readers look, not in Wow6432Node.
TEST(WriteValueTest, LocalMachineSoftwareValuesLandInThe64BitView) {
  BOOL wow64 = FALSE;
  ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &wow64));
  // Without WOW64 both views are the same key, and the view checks below would prove nothing.
  ASSERT_TRUE(wow64) << "the test prefix is a 64-bit one running this 32-bit program";
  ScratchKey scratch(HKEY_LOCAL_MACHINE);
  WriteIntegerValue(scratch.Root(), scratch.Path(), L"LockTaskbar", 1);
  WriteStringValue(scratch.Root(), scratch.Path(), L"Window Title", L"IE标题");

  auto number = ReadValue(scratch.Root(), scratch.Path(), L"LockTaskbar", kView64);
  ASSERT_TRUE(number);
  EXPECT_EQ(number->Data, (std::vector<BYTE>{1, 0, 0, 0}));
  EXPECT_TRUE(ReadValue(scratch.Root(), scratch.Path(), L"Window Title", kView64));
  // The key must be missing from the 32-bit view, so nothing was redirected away from where the
  // 64-bit reads above found it.
  EXPECT_FALSE(KeyExists(scratch.Root(), scratch.Path(), kView32));
}

}  // namespace
