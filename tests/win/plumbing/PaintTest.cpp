// Double buffering of a control built on a system class, and the canvas of a windowless control
// outside WM_PAINT, read back from the screen.
#include <gtest/gtest.h>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/GraphicControl.h"
#include "framework/ui/base/WindowProcHook.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/graphics/Canvas.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

COLORREF ScreenPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return c;
}

void FillOnScreen(HWND window, COLORREF color) {
  HDC dc = GetDC(window);
  RECT r;
  GetClientRect(window, &r);
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  ReleaseDC(window, dc);
}

TEST(DoubleBufferTest, SystemButtonPaintedOverByItsWindowProcShowsBothWithOneCopyPerPaint) {
  TForm form(nullptr);
  form.SetBounds(60, 60, 240, 120);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetBounds(10, 10, 80, 30);
  button->SetDoubleBuffered(true);
  int nativePaints = 0, bufferedPaints = 0;
  COLORREF screenWhileComposing = CLR_INVALID;
  TWindowProcHook hook;
  hook.Attach(button, [&](TMessage& m) {
    if (m.Msg != WM_PAINT) return hook.CallPrevious(m);
    if (!m.WParam) {
      ++nativePaints;
      return hook.CallPrevious(m);
    }
    ++bufferedPaints;
    hook.CallPrevious(m);  // the system's drawing, into the buffer
    screenWhileComposing = ScreenPixel(button->Handle(), 10, 10);
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    RECT square{5, 5, 15, 15};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(dc, &square, red);
    DeleteObject(red);
  });
  form.Show();
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

  for (int paint = 1; paint <= 2; ++paint) {
    SCOPED_TRACE(paint);
    // Something the paint must cover; if the system drew on the screen before the hook had its
    // turn, the screen would no longer show it while the buffer is composed.
    FillOnScreen(button->Handle(), kMagenta);
    ASSERT_EQ(ScreenPixel(button->Handle(), 10, 10), kMagenta);
    const int nativeBefore = nativePaints, bufferedBefore = bufferedPaints;
    InvalidateRect(button->Handle(), nullptr, TRUE);
    RedrawWindow(button->Handle(), nullptr, nullptr, RDW_UPDATENOW);

    EXPECT_EQ(nativePaints - nativeBefore, 1);
    EXPECT_EQ(bufferedPaints - bufferedBefore, 1);  // one composition, copied once
    EXPECT_EQ(screenWhileComposing, kMagenta);
    EXPECT_EQ(ScreenPixel(button->Handle(), 10, 10), kRed);  // the hook's square
    EXPECT_EQ(ScreenPixel(button->Handle(), 40, 15), GetSysColor(COLOR_BTNFACE));  // the system's face
    EXPECT_NE(ScreenPixel(button->Handle(), 78, 28), kMagenta);  // the frame, far corner, repainted too
  }
  hook.Detach();
}

TEST(DoubleBufferTest, SystemControlWithoutBufferingPaintsStraightToTheScreen) {
  TForm form(nullptr);
  form.SetBounds(60, 60, 240, 120);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetBounds(10, 10, 80, 30);
  int bufferedPaints = 0;
  TWindowProcHook hook;
  hook.Attach(button, [&](TMessage& m) {
    if (m.Msg == WM_PAINT && m.WParam) ++bufferedPaints;
    hook.CallPrevious(m);
  });
  form.Show();
  InvalidateRect(button->Handle(), nullptr, TRUE);
  RedrawWindow(button->Handle(), nullptr, nullptr, RDW_UPDATENOW);
  EXPECT_EQ(bufferedPaints, 0);
  EXPECT_EQ(ScreenPixel(button->Handle(), 40, 15), GetSysColor(COLOR_BTNFACE));
  hook.Detach();
}

class TProbeControl : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
};

TEST(ControlCanvasTest, OutsideAPaintTheOriginFollowsTheControlAndTheDcIsGivenBack) {
  TForm form(nullptr);
  form.SetBounds(60, 60, 240, 160);
  auto* probe = new TProbeControl(&form);
  probe->SetParent(&form);
  probe->SetBounds(20, 20, 30, 30);
  form.Show();
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  TCanvas* canvas = probe->Canvas();
  canvas->Brush()->SetColor(clRed);
  canvas->FillRect(TRect{0, 0, 100, 100});  // clipped to the control
  EXPECT_FALSE(canvas->HandleAllocated());
  EXPECT_EQ(ScreenPixel(form.Handle(), 25, 25), kRed);
  EXPECT_NE(ScreenPixel(form.Handle(), 55, 25), kRed);

  probe->SetBounds(100, 60, 30, 30);
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  canvas->FillRect(TRect{0, 0, 10, 10});
  EXPECT_EQ(ScreenPixel(form.Handle(), 105, 65), kRed);
  EXPECT_NE(ScreenPixel(form.Handle(), 25, 25), kRed);  // the old place was repainted, not drawn again
  // A line drawn in two calls joins up although each call had a DC of its own.
  canvas->Pen()->SetColor(clRed);
  canvas->MoveTo(0, 20);
  canvas->LineTo(10, 20);
  canvas->LineTo(20, 20);
  EXPECT_EQ(ScreenPixel(form.Handle(), 115, 80), kRed);
  EXPECT_FALSE(canvas->HandleAllocated());
}

}  // namespace
