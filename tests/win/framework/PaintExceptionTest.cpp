// A paint handler that throws must not leave the paint path's paired calls open: the window's paint
// DC goes back to the system (EndPaint) and a DC lent for painting gets its saved state back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/GraphicControl.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "tests/support/GdiRoom.h"

namespace {

class TThrowingBlock : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Paint() override { throw Exception(L"paint failed"); }
};

struct PaintExceptionTest : ::testing::Test {
  void SetUp() override {
    savedHandler = Application->OnException;
    Application->OnException = [this](const String&) { ++errors; };
    form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(0, 0, 40, 40);
    auto* block = new TThrowingBlock(form.get());
    block->SetParent(form.get());
    block->SetBounds(0, 0, 40, 40);
  }
  void TearDown() override {
    form.reset();
    Application->OnException = savedHandler;
  }

  std::function<void(const String&)> savedHandler;
  std::unique_ptr<TForm> form;
  int errors = 0;
};

TEST_F(PaintExceptionTest, TenThousandFailedPaintsLeaveTheGdiTableWithRoom) {
  ShowWindow(form->Handle(), SW_SHOWNA);
  const int roomBefore = GdiRoom();
  constexpr int kPaints = 10000;
  for (int i = 0; i < kPaints; ++i)
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(errors, kPaints);  // each failure reached the error box, none escaped
  EXPECT_GE(GdiRoom(), roomBefore - 100);
}

TEST_F(PaintExceptionTest, ALentDCGetsItsStateBackWhenAChildPaintThrows) {
  form->HandleNeeded();
  TMemoryDC dc;
  TOwnedBitmap bitmap(CreateCompatibleBitmap(TWindowDC(), 40, 40));
  TSelectObject use(dc, bitmap);
  const int level = SaveDC(dc);  // the level the next SaveDC reaches; put it back at once
  RestoreDC(dc, -1);
  EXPECT_THROW(form->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc.Get()), 0), Exception);
  EXPECT_EQ(SaveDC(dc), level);
  POINT origin;
  GetViewportOrgEx(dc, &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
}

}  // namespace
