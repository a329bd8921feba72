// Windowless controls are painted by their parent (WM_PAINT with the DC in WParam, origin at the
// control, clipped to it) and get their mouse presses and releases from it, with capture between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/base/GraphicControl.h"

namespace {

// Fills its whole client rectangle red, as far as the DC it is given lets it.
class TRedBlock : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  std::vector<std::string> log;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect(TRect{-50, -50, 500, 500});  // more than the control: clipping must hold it
  }
};

struct WindowlessControlTest : ::testing::Test {
  void SetUp() override {
    form = new TForm(Application);
    form->SetColor(clWhite);
    form->SetBounds(0, 0, 200, 150);
    form->SetClientWidth(120);
    form->SetClientHeight(80);
    block = new TRedBlock(form);
    block->SetParent(form);
    block->SetBounds(30, 20, 40, 10);
    block->WindowProc = [this, saved = block->WindowProc](TMessage& m) {
      switch (m.Msg) {
        case WM_PAINT: block->log.push_back(m.WParam ? "paint(dc)" : "paint(null)"); break;
        case WM_LBUTTONDOWN:
          block->log.push_back("down " + std::to_string(LOWORD(m.LParam)) + "," + std::to_string(HIWORD(m.LParam)));
          break;
        case WM_LBUTTONUP:
          block->log.push_back("up " + std::to_string(static_cast<short>(LOWORD(m.LParam))) + "," +
                               std::to_string(static_cast<short>(HIWORD(m.LParam))));
          break;
      }
      saved(m);
    };
    block->OnClick = [this](TObject*) { block->log.push_back("click"); };
    form->HandleNeeded();
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
  TRedBlock* block = nullptr;
};

TEST_F(WindowlessControlTest, ParentPaintsItWithTheOriginMovedAndClipped) {
  // Paint the form into a memory bitmap through its WM_PAINT with a DC, as double buffering does.
  TMemoryDC memory;
  TOwnedBitmap bitmap(CreateCompatibleBitmap(TWindowDC(nullptr), 120, 80));
  TSelectObject use(memory, bitmap);
  form->Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);

  ASSERT_EQ(block->log, std::vector<std::string>{"paint(dc)"});
  struct Probe {
    int x, y;
    COLORREF expected;
  };
  const Probe probes[] = {
      {30, 20, RGB(255, 0, 0)},    {69, 29, RGB(255, 0, 0)},  // the control's corners
      {29, 20, RGB(255, 255, 255)}, {70, 20, RGB(255, 255, 255)},  // just outside left and right
      {30, 19, RGB(255, 255, 255)}, {30, 30, RGB(255, 255, 255)},  // just above and below
      {0, 0, RGB(255, 255, 255)},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(GetPixel(memory, p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
}

TEST_F(WindowlessControlTest, PressAndReleaseReachTheControlInItsCoordinates) {
  SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(35, 25));
  SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(36, 26));
  EXPECT_EQ(block->log, (std::vector<std::string>{"down 5,5", "up 6,6", "click"}));
}

TEST_F(WindowlessControlTest, ReleaseOutsideGoesToThePressedControlWithoutAClick) {
  SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(35, 25));
  SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(100, 70));
  EXPECT_EQ(block->log, (std::vector<std::string>{"down 5,5", "up 70,50"}));
}

TEST_F(WindowlessControlTest, PressOutsideEveryControlStaysWithTheForm) {
  SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(block->log.empty());
}

TEST_F(WindowlessControlTest, HiddenControlIsNeitherPaintedNorClicked) {
  block->SetVisible(false);
  TMemoryDC memory;
  TOwnedBitmap bitmap(CreateCompatibleBitmap(TWindowDC(nullptr), 120, 80));
  TSelectObject use(memory, bitmap);
  form->Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);
  SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(35, 25));
  SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(35, 25));
  EXPECT_TRUE(block->log.empty());
  EXPECT_EQ(GetPixel(memory, 35, 25), RGB(255, 255, 255));
}

}  // namespace
