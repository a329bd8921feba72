// Framework push buttons under a skin: the frame of the Buttons image each state draws (normal,
// pressed by the mouse or the space key, disabled, hot or focused), the caption's state colour,
// and the one click the skinner produces on a release over the pressed button; and no GDI object
// left behind by the button skinners' paints.
#include <gtest/gtest.h>

#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/SpeedButton.h"
#include "skin/controls/SkinButton.h"
#include "tests/support/GdiRoom.h"
#include "tests/win/skin_engine/ButtonGlyphTestSupport.h"
#include "tests/win/skin_engine/ButtonSkinFixture.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

struct PushButtonTest : ::testing::Test {
  void SetUp() override {
    skin.Data().Buttons->NormalColour2 = kNormalText;
    skin.Data().Buttons->MouseOverColour2 = kHotText;
    form = NewForm(300, 110);
    button = AddButton(20, L"确定按钮");
    button->OnClick = [this](TObject*) { ++clicks; };
    other = AddButton(160, L"取消");
    skinner = ShowSkinned(*form);
    ASSERT_NE(skinner, nullptr);
    ASSERT_NE(dynamic_cast<TSkinButton*>(SkinnerOfControl(*skinner, button)), nullptr);
    other->SetFocus();
    ParkMouse();
  }

  TButton* AddButton(int left, const wchar_t* caption) {
    auto* b = new TButton(form.get());
    b->SetParent(form.get());
    b->SetBounds(left, 20, 120, 34);
    b->SetCaption(caption);
    return b;
  }

  // A corner of the button's face, away from its caption.
  TColor Face() {
    Settle(form->Handle());
    return PixelAt(button->Handle(), 3, 3);
  }

  // Whether a pixel of the caption's area shows exactly this colour.
  bool CaptionShows(TColor colour) {
    Settle(form->Handle());
    std::unique_ptr<TBitmap> shot = CaptureClient(button->Handle());
    for (int y = 8; y < shot->Height() - 8; ++y)
      for (int x = 20; x < shot->Width() - 20; ++x)
        if (shot->PixelColor(x, y) == colour) return true;
    return false;
  }

  POINT Centre() const { return POINT{button->Width() / 2, button->Height() / 2}; }

  static constexpr TColor kNormalText = RGBColor(0, 0, 128), kHotText = RGBColor(128, 0, 0);
  TTestSkin skin;
  std::unique_ptr<TForm> form;
  TButton* button = nullptr;
  TButton* other = nullptr;
  TWinSkinForm* skinner = nullptr;
  int clicks = 0;
};

TEST_F(PushButtonTest, NormalHotAndFocusedFrames) {
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonNormal]);
  EXPECT_TRUE(CaptionShows(kNormalText));
  EXPECT_FALSE(CaptionShows(kHotText));

  MoveMouse(button->Handle(), Centre());
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonHot]) << "mouse over";
  EXPECT_TRUE(CaptionShows(kHotText));
  EXPECT_EQ(skinner->HotControl, SkinnerOfControl(*skinner, button));
  ParkMouse();
  // The framework hears of the cursor leaving the window a moment later.
  EXPECT_TRUE(PumpUntil([&] { return Face() == kButtonFrameColour[kButtonNormal]; })) << "mouse gone";
  EXPECT_EQ(skinner->HotControl, nullptr);

  // Focus without the mouse shows as hot; no focus rectangle is drawn over the corner.
  button->SetFocus();
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonHot]) << "focused";
  other->SetFocus();
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonNormal]) << "focus gone";
  EXPECT_EQ(PixelAt(other->Handle(), 3, 3), kButtonFrameColour[kButtonHot]);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PushButtonTest, MousePressShowsPressedAndTheReleaseClicksOnce) {
  MoveMouse(button->Handle(), Centre());
  MouseLeft(true);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonPressed]);
  EXPECT_EQ(GetFocus(), button->Handle()) << "the press focuses the button";
  EXPECT_EQ(GetCapture(), nullptr) << "the button never saw the press";
  EXPECT_EQ(clicks, 0);
  MouseLeft(false);
  Settle(form->Handle());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonHot]);
}

TEST_F(PushButtonTest, SpaceKeyShowsPressedAndTheButtonClicksOnce) {
  button->SetFocus();
  KeyEvent(VK_SPACE, true);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonPressed]);
  KeyEvent(VK_SPACE, false);
  Settle(form->Handle());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonHot]) << "focused again";
}

TEST_F(PushButtonTest, PressLeaveAndReleaseElsewhereDoesNotClick) {
  MoveMouse(button->Handle(), Centre());
  MouseLeft(true);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonPressed]);
  MoveMouse(form->Handle(), POINT{150, 90});
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonHot]) << "left: no longer pressed, still focused";
  MouseLeft(false);
  Settle(form->Handle());
  EXPECT_EQ(clicks, 0);
  // Coming back after the release does not click either.
  MoveMouse(button->Handle(), Centre());
  Settle(form->Handle());
  EXPECT_EQ(clicks, 0);
  other->SetFocus();
  ParkMouse();
  EXPECT_TRUE(PumpUntil([&] { return Face() == kButtonFrameColour[kButtonNormal]; }));
}

TEST_F(PushButtonTest, DisabledShowsFrame3WhateverTheMouseDoes) {
  button->SetEnabled(false);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonDisabled]);
  MoveMouse(button->Handle(), Centre());
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonDisabled]) << "mouse over";
  MouseLeft(true);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonDisabled]) << "pressed";
  MouseLeft(false);
  EXPECT_EQ(Face(), kButtonFrameColour[kButtonDisabled]) << "released";
  EXPECT_EQ(clicks, 0);
  // Enabled again under the mouse: repainted at once.
  button->SetEnabled(true);
  EXPECT_NE(Face(), kButtonFrameColour[kButtonDisabled]);
}

TEST_F(PushButtonTest, ModalResultReachesTheFormThroughTheSkinnersClick) {
  button->SetModalResult(mrOk);
  MoveMouse(button->Handle(), Centre());
  MouseLeft(true);
  MouseLeft(false);
  Settle(form->Handle());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST(ButtonSkinners, PaintsAndSkinnerLifetimesLeaveNoGdiObjectsBehind) {
  TTestSkin skin;
  // A form with one control of each kind, skinned, repainted, then freed with its skinners.
  auto cycle = [] {
    std::unique_ptr<TForm> form = NewForm(400, 120);
    auto add = [&](TControl* control, int left) {
      control->SetParent(form.get());
      control->SetBounds(left, 20, 70, 30);
      control->SetCaption(L"按钮");
    };
    add(new TButton(form.get()), 10);
    auto* bit = new TBitBtn(form.get());
    PaintGlyphStrip(*bit->Glyph(), 2);
    bit->SetNumGlyphs(2);
    add(bit, 90);
    auto* speed = new TSpeedButton(form.get());
    PaintGlyphStrip(*speed->Glyph(), 4);
    speed->SetNumGlyphs(4);
    add(speed, 170);
    add(new TCheckBox(form.get()), 250);
    add(new TRadioButton(form.get()), 330);
    ASSERT_NE(ShowSkinned(*form), nullptr);
    for (int i = 0; i < 20; ++i) Settle(form->Handle());
  };
  cycle();  // the shared scratch bitmap and the fonts are made once
  const int roomBefore = GdiRoom();
  for (int i = 0; i < 10; ++i) cycle();
  // Each leak per paint would show 1 000 times over.
  EXPECT_GE(GdiRoom(), roomBefore - 20);
}

}  // namespace
