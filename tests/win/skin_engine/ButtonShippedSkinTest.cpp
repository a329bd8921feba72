// The program's own windows under the shipped skin: the main window's four category buttons and
// the two-choice dialog's bit buttons and radio group, probed against the skin's images read from
// the main window's container by the test.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "app/dialogs/Unit2.h"
#include "framework/core/Streams.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "skin/controls/SkinBitButton.h"
#include "skin/controls/SkinBox.h"
#include "skin/controls/SkinRadioButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "tests/win/skin_engine/ButtonSkinFixture.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

// The push-button image's top edge, which is stretched along a button only: a row of it that tells
// the normal, pressed and hot frames apart names the frame a button's top edge shows.
struct TButtonEdge {
  TBitmap image;
  int frameWidth = 0;
  int row = -1;

  void Load() {
    LoadMember(L"button.bmp", image);
    const TDataSkinButton& object = *MainSkinData().Buttons;
    ASSERT_EQ(object.FrameCount, 5);
    frameWidth = image.Width() / object.FrameCount;
    for (int y = 1; y < object.TopHeight && row < 0; ++y)
      if (Colour(1, y) != Colour(2, y) && Colour(1, y) != Colour(4, y) && Colour(2, y) != Colour(4, y)) row = y;
    ASSERT_GE(row, 0) << "no top-edge row tells the frames apart";
    for (int frame : {1, 2, 4})
      for (int x = object.LeftWidth; x < frameWidth - object.RightWidth; ++x)
        ASSERT_EQ(image.PixelColor((frame - 1) * frameWidth + x, row), Colour(frame, row)) << "row not uniform";
  }
  TColor Colour(int frame, int y) const { return image.PixelColor((frame - 1) * frameWidth + frameWidth / 2, y); }
  // The frame shown at the middle of the top edge of a button at `bounds` in the window.
  int FrameAt(HWND window, const RECT& bounds) const {
    Settle(window);
    const TColor c = PixelAt(window, (bounds.left + bounds.right) / 2, bounds.top + row);
    for (int frame : {1, 2, 4})
      if (c == Colour(frame, row)) return frame;
    return 0;
  }
};

// Pixels of image `image` of a glyph strip that differ on screen at (x0, y0), its top-left
// colour left out; `drawn` counts the pixels compared.
int GlyphMismatches(HWND window, TBitmap& strip, int images, int image, int x0, int y0) {
  const int side = strip.Width() / images;
  const TColor clear = strip.PixelColor((image - 1) * side, 0);
  std::unique_ptr<TBitmap> shot = CaptureClient(window);
  int mismatches = 0, drawn = 0;
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = 0; x < side; ++x) {
      const TColor c = strip.PixelColor((image - 1) * side + x, y);
      if (c == clear) continue;
      ++drawn;
      mismatches += shot->PixelColor(x0 + x, y0 + y) != c;
    }
  EXPECT_GT(drawn, 0);
  return mismatches;
}

TEST(MainWindowSpeedButtons, CategoryButtonsDrawTheShippedSkinsFramesAndGlyphs) {
  TForm1& main = MainForm();
  TWinSkinForm* skinner = WaitSkinned(main.Handle());
  ASSERT_NE(skinner, nullptr);
  TSpeedButton* buttons[] = {main.SpeedButton1, main.SpeedButton2, main.SpeedButton3, main.SpeedButton4};
  for (TSpeedButton* b : buttons) ASSERT_NE(dynamic_cast<TSkinSpeedButton*>(SkinnerOfControl(*skinner, b)), nullptr);
  TButtonEdge edge;
  edge.Load();
  if (HasFatalFailure()) return;

  // Category clicks would read the catalogue files; the handlers are not wanted here.
  std::vector<TNotifyEvent> handlers;
  for (TSpeedButton* b : buttons) handlers.push_back(std::exchange(b->OnClick, nullptr));
  const HWND window = main.Handle();
  auto frameOf = [&](TSpeedButton* b) { return edge.FrameAt(window, b->BoundsRect()); };
  // Glyph image `image` at its place: Margin -1, Spacing 4, beside the caption's width.
  auto glyphMismatches = [&](TSpeedButton* b, int image) {
    TBitmap& strip = *b->Glyph();
    const int side = strip.Width() / b->NumGlyphs();
    TMemoryDC dc;
    TSelectObject useFont(dc, b->Font()->Handle());
    RECT text{0, 0, b->Width(), b->Height()};
    DrawTextW(dc, b->Caption().c_str(), static_cast<int>(b->Caption().size()), &text, DT_CALCRECT);
    const int x0 = b->Left() + (b->Width() - (side + 4 + text.right)) / 2 + 1;
    const int y0 = b->Top() + (b->Height() - strip.Height() + 1) / 2;
    return GlyphMismatches(window, strip, b->NumGlyphs(), image, x0, y0);
  };

  ParkMouse();
  main.SpeedButton1->SetDown(true);
  EXPECT_EQ(frameOf(main.SpeedButton1), 2);
  EXPECT_EQ(glyphMismatches(main.SpeedButton1, 3), 0) << "down: the pressed image";
  for (TSpeedButton* b : {main.SpeedButton2, main.SpeedButton3, main.SpeedButton4}) {
    EXPECT_EQ(frameOf(b), 1) << b->Left();
    EXPECT_EQ(glyphMismatches(b, 1), 0) << b->Left();
  }
  MoveMouse(window, POINT{main.SpeedButton3->Left() + 10, main.SpeedButton3->Top() + 10});
  EXPECT_EQ(frameOf(main.SpeedButton3), 4) << "hot";
  // A click on another category takes the group's Down with it.
  MoveMouse(window, POINT{main.SpeedButton2->Left() + 10, main.SpeedButton2->Top() + 10});
  MouseLeft(true);
  MouseLeft(false);
  EXPECT_TRUE(main.SpeedButton2->Down());
  EXPECT_EQ(frameOf(main.SpeedButton2), 2);
  EXPECT_EQ(frameOf(main.SpeedButton1), 1);
  EXPECT_EQ(frameOf(main.SpeedButton3), 1);
  ParkMouse();
  SaveShot(window, L"main-window-category-buttons");
  for (size_t i = 0; i < std::size(buttons); ++i) buttons[i]->OnClick = handlers[i];
}

TEST(ChoiceDialog, BitButtonsAndRadioGroupDrawTheShippedSkin) {
  MainForm();
  ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr);
  TButtonEdge edge;
  edge.Load();
  TBitmap radio;
  LoadMember(L"radiobutton.bmp", radio);
  if (HasFatalFailure()) return;

  auto dialog = std::make_unique<TForm2>(nullptr);
  dialog->FirstCaption = L"显示";
  dialog->SecondCaption = L"隐藏";
  TWinSkinForm* skinner = ShowSkinned(*dialog);
  ASSERT_NE(skinner, nullptr);
  const HWND window = dialog->Handle();

  for (TBitBtn* b : {dialog->BitBtn1, dialog->BitBtn2}) {
    ASSERT_NE(dynamic_cast<TSkinBitButton*>(SkinnerOfControl(*skinner, b)), nullptr);
    // The focused one shows as hot.
    EXPECT_EQ(edge.FrameAt(window, b->BoundsRect()), GetFocus() == b->Handle() ? 4 : 1) << b->Left();
    // A glyph alone, centred: no caption, so no spacing.
    TBitmap& glyph = *b->Glyph();
    const int x0 = (b->Width() - glyph.Width() / b->NumGlyphs()) / 2, y0 = (b->Height() - glyph.Height() + 1) / 2;
    EXPECT_EQ(GlyphMismatches(b->Handle(), glyph, b->NumGlyphs(), 1, x0, y0), 0) << b->Left();
  }

  TRadioGroup* group = dialog->RadioGroup1;
  EXPECT_NE(dynamic_cast<TSkinBox*>(SkinnerOfControl(*skinner, group)), nullptr);
  EXPECT_EQ(group->Color(), MainSkinData().ButtonFace);
  const int markWidth = radio.Width() / MainSkinData().Buttons->RadioButtonFrame;
  ASSERT_EQ(group->ItemIndex(), 0);
  for (int i = 0; i < group->ItemCount(); ++i) {
    TRadioButton* button = group->Buttons(i);
    ASSERT_NE(dynamic_cast<TSkinRadioButton*>(SkinnerOfControl(*skinner, button)), nullptr) << i;
    // The mark's middle pixel: frame 2 for the checked first item, frame 1 for the other.
    const int frame = group->ItemIndex() == i ? 2 : 1;
    const int left = markWidth < 15 ? (14 - markWidth) / 2 : 0;
    const int top = (button->Height() - radio.Height()) / 2;
    EXPECT_EQ(PixelAt(button->Handle(), left + markWidth / 2, top + radio.Height() / 2),
              radio.PixelColor((frame - 1) * markWidth + markWidth / 2, radio.Height() / 2))
        << i;
  }
  SaveShot(window, L"choice-dialog");
}

}  // namespace
