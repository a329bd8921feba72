// Colour values of skin descriptions.
#include <gtest/gtest.h>

#include "framework/core/IniReader.h"
#include "framework/ui/graphics/Color.h"
#include "skin/data/SkinColours.h"

namespace {

TEST(SkinColours, ParseColour) {
  struct {
    const wchar_t* Text;
    uint32_t Expected;
  } cases[] = {
      {L"236 233 216", 0xD8E9EC},
      {L"300 0 0", 44},                      // each part modulo 256
      {L"100 200", 100},                     // an open number at the end counts only as the third
      {L"100 200 ", 100},                    // trailing blanks are trimmed first: still open
      {L"100 200;", 100 + 200 * 256},        // any other character closes it
      {L"1,2,3", 0x030201},
      {L"  \t1 2 3\r\n", 0x030201},
      {L"(12)(34)(56)", 0x38220C},
      {L"1 2 3 4 5", 0x030201},              // numbers after the third are ignored
      {L"255 255 255 255", 0xFFFFFF},
      {L"99999999999999999999 0 0", 255},    // 10^20 - 1 is 255 modulo 256; the scan must not overflow
      {L"abc", 0},
      {L"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColour(c.Text), c.Expected) << '"' << testing::PrintToString(c.Text) << '"';
}

TEST(SkinColours, ColourOrTakesTheDefaultOnlyForEmptyText) {
  EXPECT_EQ(ColourOr(L"", clBtnFace), clBtnFace);
  EXPECT_EQ(ColourOr(L"236 233 216", clBtnFace), 0xD8E9ECu);
  EXPECT_EQ(ColourOr(L"x", clBtnFace), 0u);
}

TEST(SkinColours, ReadRGBKeysNeedsAllThree) {
  TIniReader ini(
      L"[P]\nAR=255\nAG=255\nBR=1\nBG=2\nBB=3\nCR=-1\nCG=2\nCB=3\nDR=257\nDG=0\nDB=256\nER=1\nEG=x\nEB=3\n");
  struct {
    const wchar_t* Prefix;
    uint32_t Expected;
  } cases[] = {{L"A", clNone}, {L"B", 0x030201}, {L"C", clNone}, {L"D", 0x000001}, {L"E", clNone}, {L"Z", clNone}};
  for (const auto& c : cases) {
    uint32_t colour = clNone;
    ReadRGBKeys(ini, L"p", c.Prefix, colour);
    EXPECT_EQ(colour, c.Expected) << testing::PrintToString(String(c.Prefix));
  }
}

}  // namespace
