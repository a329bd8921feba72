// Fonts taken from a LOGFONT: the menu and caption fonts of the system metrics, and a LOGFONT given
// by hand, come back unchanged from the HFONT the font makes.
#include <gtest/gtest.h>

#include "framework/ui/graphics/Font.h"

namespace {

// Reads back the LOGFONT of the HFONT the font creates, so the test checks what GDI actually made
// rather than the font's own properties. If GetObjectW fails, the fields stay zeroed.
LOGFONTW HandleLogFont(TFont& font) {
  LOGFONTW lf{};
  GetObjectW(font.Handle(), sizeof(lf), &lf);
  return lf;
}

TEST(FontFromLogFontTest, EveryFieldTheFontKeepsComesBack) {
  LOGFONTW given{};
  given.lfHeight = -15;
  given.lfWeight = FW_BOLD;
  given.lfItalic = TRUE;
  given.lfUnderline = TRUE;
  given.lfCharSet = GB2312_CHARSET;
  given.lfPitchAndFamily = FIXED_PITCH;
  wcscpy(given.lfFaceName, L"Tahoma");
  TFont font;
  // Counts OnChange calls. One SetLogFont that changes many fields must raise exactly one change,
  // and repeating the same LOGFONT must raise none.
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  font.SetLogFont(given);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(font.Name(), L"Tahoma");
  EXPECT_EQ(font.Height(), -15);
  EXPECT_EQ(font.Charset(), GB2312_CHARSET);
  EXPECT_EQ(font.Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline}));
  EXPECT_EQ(font.Pitch(), TFontPitch::fpFixed);
  LOGFONTW back = HandleLogFont(font);
  EXPECT_STREQ(back.lfFaceName, L"Tahoma");
  EXPECT_EQ(back.lfHeight, -15);
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  EXPECT_TRUE(back.lfItalic);
  font.SetLogFont(given);  // the same font again is no change
  EXPECT_EQ(changes, 1);
}

TEST(FontFromLogFontTest, MenuAndCaptionFontsAreTheSystemOnes) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
  struct Case {
    void (*assign)(TFont&);
    const LOGFONTW& expected;
  };
  // Each case pairs an assigning function with the system metric it must copy. The font starts as
  // Courier New, so the expected face name coming back shows that the assignment replaced it.
  const Case cases[] = {{&AssignMenuFont, metrics.lfMenuFont}, {&AssignCaptionFont, metrics.lfCaptionFont}};
  for (const Case& c : cases) {
    TFont font;
    font.SetName(L"Courier New");
    c.assign(font);
    EXPECT_EQ(font.Name(), c.expected.lfFaceName);
    EXPECT_EQ(font.Height(), c.expected.lfHeight);
    // A weight at or above FW_BOLD must give fsBold; a lighter weight must leave it out.
    EXPECT_EQ(font.Style().Contains(TFontStyle::fsBold), c.expected.lfWeight >= FW_BOLD);
    EXPECT_EQ(HandleLogFont(font).lfHeight, c.expected.lfHeight);
  }
}

}  // namespace
