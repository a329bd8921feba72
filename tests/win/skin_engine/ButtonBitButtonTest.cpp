// Bit buttons under a skin: where the glyph and the caption go for each Layout with Margin and
// Spacing, how NumGlyphs cuts the strip (only the first image is drawn), the strip's top-left
// pixel colour left out, and the push button's frames and click.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "skin/controls/SkinBitButton.h"
#include "tests/win/skin_engine/ButtonGlyphTestSupport.h"
#include "tests/win/skin_engine/ButtonSkinFixture.h"

namespace {

constexpr int kWidth = 100, kHeight = 40;

// The caption's size in the button's own font.
SIZE TextSize(HWND button, const String& text) {
  if (text.empty()) return SIZE{0, 0};
  const HFONT font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
  EXPECT_NE(font, nullptr);
  TMemoryDC dc;
  TSelectObject use(dc, font);
  RECT box{0, 0, kWidth, kHeight};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT);
  return SIZE{box.right, box.bottom};
}

// The box of the caption's ink: pixels that are neither the face nor the glyph.
RECT InkBox(const TBitmap& shot, TColor face) {
  RECT ink{shot.Width(), shot.Height(), -1, -1};
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const TColor c = shot.PixelColor(x, y);
      if (c == face || IsGlyphColour(c) || c == kGlyphCorner) continue;
      ink.left = std::min<LONG>(ink.left, x), ink.top = std::min<LONG>(ink.top, y);
      ink.right = std::max<LONG>(ink.right, x + 1), ink.bottom = std::max<LONG>(ink.bottom, y + 1);
    }
  return ink;
}

struct LayoutCase {
  const char* name;
  TButtonLayout layout;
  int margin, spacing, numGlyphs;
  const wchar_t* caption;
  // Where the glyph and the caption's box start, given the caption's size.
  std::function<POINT(SIZE)> glyph, text;
};

int Across(SIZE t) { return (kHeight - t.cy + 1) / 2; }

const LayoutCase kLayouts[] = {
    {"left, centred, no caption", TButtonLayout::blGlyphLeft, -1, 4, 4, L"",
     [](SIZE) { return POINT{42, 12}; }, nullptr},
    {"left, centred as one block with the caption", TButtonLayout::blGlyphLeft, -1, 4, 4, L"MWMW",
     [](SIZE t) { return POINT{(kWidth - (16 + 4 + t.cx)) / 2, 12}; },
     [](SIZE t) { return POINT{(kWidth - (16 + 4 + t.cx)) / 2 + 16 + 4, Across(t)}; }},
    {"right, margin 5", TButtonLayout::blGlyphRight, 5, 4, 4, L"MWMW", [](SIZE) { return POINT{79, 12}; },
     [](SIZE t) { return POINT{79 - 4 - t.cx, Across(t)}; }},
    {"top, margin 3, spacing 2", TButtonLayout::blGlyphTop, 3, 2, 4, L"MW", [](SIZE) { return POINT{42, 3}; },
     [](SIZE t) { return POINT{(kWidth - t.cx + 1) / 2, 3 + 16 + 2}; }},
    {"bottom, margin and spacing a third of the rest each", TButtonLayout::blGlyphBottom, -1, -1, 4, L"MW",
     [](SIZE t) { return POINT{42, kHeight - (kHeight - 16 - t.cy) / 3 - 16}; },
     [](SIZE t) {
       const int third = (kHeight - 16 - t.cy) / 3;
       return POINT{(kWidth - t.cx + 1) / 2, kHeight - third - 16 - third - t.cy};
     }},
    {"left, margin 6, spacing half the rest", TButtonLayout::blGlyphLeft, 6, -1, 4, L"MWMW",
     [](SIZE) { return POINT{6, 12}; },
     [](SIZE t) { return POINT{6 + 16 + (kWidth - 6 - 16 - t.cx) / 2, Across(t)}; }},
    {"two images in the strip: one image is 32 wide", TButtonLayout::blGlyphLeft, -1, 4, 2, L"",
     [](SIZE) { return POINT{34, 12}; }, nullptr},
};

struct BitButtonTest : ::testing::Test {
  void SetUp() override { form = NewForm(2 * (kWidth + 20) + 20, 4 * (kHeight + 10) + 70); }

  TBitBtn* AddBitButton(int index, const wchar_t* caption, int numGlyphs) {
    auto* button = new TBitBtn(form.get());
    button->SetParent(form.get());
    button->SetBounds(10 + (index % 2) * (kWidth + 20), 10 + (index / 2) * (kHeight + 10), kWidth, kHeight);
    button->SetCaption(caption);
    PaintGlyphStrip(*button->Glyph(), 4);
    button->SetNumGlyphs(numGlyphs);
    return button;
  }

  TTestSkin skin;
  std::unique_ptr<TForm> form;
};

TEST_F(BitButtonTest, GlyphAndCaptionFollowLayoutMarginAndSpacing) {
  std::vector<TBitBtn*> buttons;
  for (const LayoutCase& c : kLayouts) {
    TBitBtn* button = AddBitButton(static_cast<int>(buttons.size()), c.caption, c.numGlyphs);
    button->SetLayout(c.layout);
    button->SetMargin(c.margin);
    button->SetSpacing(c.spacing);
    buttons.push_back(button);
  }
  // The focus goes elsewhere, so that every bit button shows the normal frame.
  auto* focus = new TButton(form.get());
  focus->SetParent(form.get());
  focus->SetBounds(10, form->ClientHeight() - 40, 80, 30);
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);
  focus->SetFocus();
  ParkMouse();
  Settle(form->Handle());
  SaveShot(form->Handle(), L"bit-button-layouts");
  const TColor face = kButtonFrameColour[kButtonNormal];

  for (size_t i = 0; i < buttons.size(); ++i) {
    const LayoutCase& c = kLayouts[i];
    const HWND window = buttons[i]->Handle();
    ASSERT_NE(dynamic_cast<TSkinBitButton*>(SkinnerOfControl(*skinner, buttons[i])), nullptr) << c.name;
    const SIZE text = TextSize(window, c.caption);
    const POINT glyph = c.glyph(text);
    const int glyphWidth = 4 * kGlyphSide / c.numGlyphs;
    std::unique_ptr<TBitmap> shot = CaptureClient(window);
    const TGlyphSpot spot = FindGlyph(*shot);
    EXPECT_EQ(spot.Left, glyph.x) << c.name;
    EXPECT_EQ(spot.Top, glyph.y + 1) << c.name << ": the top row is left out";
    EXPECT_EQ(spot.Right, glyph.x + glyphWidth - 1) << c.name;
    // The strip's top-left colour is left out, its bottom-left colour is not.
    EXPECT_EQ(shot->PixelColor(glyph.x + 5, glyph.y), face) << c.name;
    EXPECT_EQ(shot->PixelColor(glyph.x, glyph.y + kGlyphSide - 1), kGlyphCorner) << c.name;
    // Only the first image of NumGlyphs: with two, it holds the strip's first two colours.
    EXPECT_EQ(shot->PixelColor(glyph.x + glyphWidth - 1, glyph.y + 4), kGlyphColour[c.numGlyphs == 2 ? 2 : 1])
        << c.name;
    int others = 0;
    for (int y = 0; y < shot->Height(); ++y)
      for (int x = 0; x < shot->Width(); ++x) others += shot->PixelColor(x, y) == kGlyphColour[3];
    EXPECT_EQ(others, 0) << c.name;

    const RECT ink = InkBox(*shot, face);
    if (!c.text) {
      EXPECT_LT(ink.right, 0) << c.name << ": no caption";
      continue;
    }
    // The caption stays inside its box and starts at (or, for a right layout, ends at) its edge,
    // give or take the letters' own bearing.
    const POINT at = c.text(text);
    ASSERT_GE(ink.right, 0) << c.name << ": the caption shows";
    EXPECT_GE(ink.left, at.x) << c.name;
    EXPECT_LE(ink.right, at.x + text.cx) << c.name;
    EXPECT_GE(ink.top, at.y) << c.name;
    EXPECT_LE(ink.bottom, at.y + text.cy) << c.name;
    EXPECT_LE(ink.left, at.x + 2) << c.name;
    EXPECT_GE(ink.right, at.x + text.cx - 2) << c.name;
  }
}

TEST_F(BitButtonTest, FramesOfThePushButtonAndOneClick) {
  TBitBtn* button = AddBitButton(0, L"确定", 1);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  auto* focus = new TButton(form.get());
  focus->SetParent(form.get());
  focus->SetBounds(10, 100, 80, 30);
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);
  focus->SetFocus();
  ParkMouse();
  auto face = [&] {
    Settle(form->Handle());
    return PixelAt(button->Handle(), 2, 2);
  };
  EXPECT_EQ(face(), kButtonFrameColour[kButtonNormal]);
  MoveMouse(button->Handle(), POINT{kWidth / 2, kHeight / 2});
  EXPECT_EQ(face(), kButtonFrameColour[kButtonHot]);
  MouseLeft(true);
  EXPECT_EQ(face(), kButtonFrameColour[kButtonPressed]);
  MouseLeft(false);
  Settle(form->Handle());
  EXPECT_EQ(clicks, 1);
  focus->SetFocus();
  button->SetEnabled(false);
  EXPECT_EQ(face(), kButtonFrameColour[kButtonDisabled]);
  ParkMouse();
}

}  // namespace
