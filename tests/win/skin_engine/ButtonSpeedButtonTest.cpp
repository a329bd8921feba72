// Speed buttons under a skin: the frame and the glyph image each state draws (Down wins over
// everything), the group's buttons painted as one goes down, the glyph one pixel further in than
// a bit button's.
#include <gtest/gtest.h>

#include <iterator>

#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/SpeedButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "tests/win/skin_engine/ButtonGlyphTestSupport.h"
#include "tests/win/skin_engine/ButtonSkinFixture.h"

namespace {

constexpr int kWidth = 60, kHeight = 30;

struct SpeedButtonTest : ::testing::Test {
  void SetUp() override { form = NewForm(300, 120); }

  TSpeedButton* AddSpeedButton(int left, int group, int numGlyphs = 4) {
    auto* button = new TSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(left, 20, kWidth, kHeight);
    button->SetGroupIndex(group);
    PaintGlyphStrip(*button->Glyph(), 4);
    button->SetNumGlyphs(numGlyphs);
    return button;
  }

  // The frame colour at the button's corner and the colour in the middle of its glyph.
  std::pair<TColor, TColor> Look(TSpeedButton* button) {
    Settle(form->Handle());
    // A glyph alone: margin (60 - 16) div 2, plus one for a speed button.
    const int x = button->Left(), y = button->Top();
    return {PixelAt(form->Handle(), x + 2, y + 2),
            PixelAt(form->Handle(), x + (kWidth - kGlyphSide) / 2 + 1 + 8, y + (kHeight - kGlyphSide + 1) / 2 + 8)};
  }
  static std::pair<TColor, TColor> Expected(int frame, int image) {
    return {kButtonFrameColour[frame], kGlyphColour[image]};
  }

  TTestSkin skin;
  std::unique_ptr<TForm> form;
};

TEST_F(SpeedButtonTest, FrameAndGlyphImageOfEachState) {
  TSpeedButton* button = AddSpeedButton(20, 0);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);
  auto* speedSkinner = dynamic_cast<TSkinSpeedButton*>(SkinnerOfControl(*skinner, button));
  ASSERT_NE(speedSkinner, nullptr);
  EXPECT_EQ(speedSkinner->Handle, nullptr);
  EXPECT_EQ(speedSkinner->GraphicControl, button);
  ParkMouse();

  EXPECT_EQ(Look(button), Expected(kButtonNormal, 1)) << "normal";
  MoveMouse(form->Handle(), POINT{20 + kWidth / 2, 20 + kHeight / 2});
  EXPECT_EQ(Look(button), Expected(kButtonHot, 1)) << "hot";
  MouseLeft(true);
  EXPECT_EQ(Look(button), Expected(kButtonPressed, 3)) << "pressed";
  MouseLeft(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Look(button), Expected(kButtonHot, 1)) << "released";
  ParkMouse();
  button->SetEnabled(false);
  EXPECT_EQ(Look(button), Expected(kButtonDisabled, 2)) << "disabled";
}

TEST_F(SpeedButtonTest, DownWinsAndTheGroupRepaintsAsOneGoesDown) {
  TSpeedButton* first = AddSpeedButton(20, 1);
  TSpeedButton* second = AddSpeedButton(100, 1);
  TSpeedButton* twoImages = AddSpeedButton(180, 2, 2);
  first->SetDown(true);
  twoImages->SetDown(true);
  ASSERT_NE(ShowSkinned(*form), nullptr);
  ParkMouse();
  EXPECT_EQ(Look(first), Expected(kButtonPressed, 3));
  EXPECT_EQ(Look(second), Expected(kButtonNormal, 1));
  // Image 3 of a strip of two images does not exist: image 1 (here the strip's first two colours).
  EXPECT_EQ(Look(twoImages).first, kButtonFrameColour[kButtonPressed]);
  EXPECT_EQ(PixelAt(form->Handle(), 180 + (kWidth - 2 * kGlyphSide) / 2 + 1 + 4, 20 + 12), kGlyphColour[1]);

  // Down stays pressed under the mouse.
  MoveMouse(form->Handle(), POINT{20 + kWidth / 2, 20 + kHeight / 2});
  EXPECT_EQ(Look(first), Expected(kButtonPressed, 3)) << "down and hot";

  MoveMouse(form->Handle(), POINT{100 + kWidth / 2, 20 + kHeight / 2});
  MouseLeft(true);
  MouseLeft(false);
  EXPECT_TRUE(second->Down());
  EXPECT_FALSE(first->Down());
  EXPECT_EQ(Look(second), Expected(kButtonPressed, 3));
  EXPECT_EQ(Look(first), Expected(kButtonNormal, 1));
  SaveShot(form->Handle(), L"speed-buttons");
  ParkMouse();
}

TEST_F(SpeedButtonTest, GlyphSitsOnePixelFurtherInThanABitButtons) {
  // Margin -1, Spacing 4, a 16-pixel glyph and a caption, 100 pixels wide.
  auto* speed = new TSpeedButton(form.get());
  speed->SetParent(form.get());
  speed->SetBounds(10, 10, 100, kHeight);
  auto* bit = new TBitBtn(form.get());
  bit->SetParent(form.get());
  bit->SetBounds(130, 10, 100, kHeight);
  for (TControl* c : {static_cast<TControl*>(speed), static_cast<TControl*>(bit)}) c->SetCaption(L"MWMW");
  PaintGlyphStrip(*speed->Glyph(), 1);
  PaintGlyphStrip(*bit->Glyph(), 1);
  speed->Font()->Assign(*bit->Font());
  auto* focus = new TButton(form.get());
  focus->SetParent(form.get());
  focus->SetBounds(10, 60, 80, 30);
  ASSERT_NE(ShowSkinned(*form), nullptr);
  focus->SetFocus();
  ParkMouse();
  Settle(form->Handle());
  std::unique_ptr<TBitmap> shot = CaptureClient(form->Handle());
  auto glyphLeft = [&](int left) {
    for (int x = left; x < left + 100; ++x)
      if (shot->PixelColor(x, 10 + kHeight / 2) == kGlyphColour[1]) return x - left;
    return -1;
  };
  const int bitLeft = glyphLeft(130);
  ASSERT_GT(bitLeft, 0);
  EXPECT_EQ(glyphLeft(10), bitLeft + 1);
}

}  // namespace
