// Figures for the skinned frame of the program's main window. Run by hand under Wine:
//   scripts/wine-run.sh build/win/bench/frame_bench.exe
//
// 1. What a frame paint puts on the screen, counted: this program's own import table entries of
//    the GDI and USER drawing calls are pointed at counting wrappers (a seam in the benchmark
//    only; the engine is built as always). A call whose destination DC belongs to a window
//    (WindowFromDC answers a window) draws on the screen; the block transfers among them are the
//    screen copies. Counted for a whole-frame paint (WM_NCPAINT 1), a paint of the title strip's
//    update region, an activation change, a title change and a caption button's state change.
// 2. Times, each as a ratio to one BitBlt of the whole window's size from a memory bitmap onto the
//    window's DC (taken and released each time, as a frame paint does), measured in the same run:
//    the best of five rounds of the mean per call.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/AppRegistration.h"
#include "app/Unit1.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/DrawCounting.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinData.h"
#include "skin/forms/NCObject.h"
#include "skin/forms/WinSkinForm.h"

namespace {

void ReportCount(const char* what, const TDrawCounts& c) {
  std::printf("%-58s %3d screen copies, %d other drawing calls on the window\n", what, c.blits, c.others);
}

void ReportTime(const char* what, double micros, double baseline) {
  std::printf("%-58s %9.1f us   %6.2f x BitBlt of the window (%.1f us)\n", what, micros, micros / baseline, baseline);
}

}  // namespace

int main() {
  TApplication application(nullptr);
  application.Initialize();
  RegisterAppClasses();
  TForm1* form1 = nullptr;
  application.CreateForm(form1);
  form1->Show();
  SetForegroundWindow(form1->Handle());
  const HWND window = form1->Handle();
  TWinSkinForm* skinner = nullptr;
  if (!PumpUntil(
          [&] {
            skinner = SkinManager ? SkinManager->FindFormSkinner(window) : nullptr;
            return skinner && skinner->SkinPhase == TWinSkinForm::kPhaseActive;
          },
          10000)) {
    std::printf("error: the main window was not skinned\n");
    return 1;
  }
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
  RECT outer{};
  GetWindowRect(window, &outer);
  const int w = outer.right - outer.left, h = outer.bottom - outer.top;
  std::printf("main window %d x %d, frame %d/%d/%d/%d\n", w, h, skinner->FrameLeft, skinner->FrameTop,
              skinner->FrameRight, skinner->FrameBottom);

  const int patched = InstallDrawCounting();
  std::printf("drawing calls counted through %d import entries of this program\n\n", patched);
  // The title strip alone, as an update region in client coordinates (it lies above the client).
  const RECT titleStrip{-skinner->FrameLeft, -skinner->FrameTop, w - skinner->FrameLeft, 0};
  ReportCount("whole frame (WM_NCPAINT 1)", CountDrawing([&] { SendMessageW(window, WM_NCPAINT, 1, 0); }));
  ReportCount("title strip invalidated (WM_NCPAINT with a region)", CountDrawing([&] {
                RedrawWindow(window, &titleStrip, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
              }));
  ReportCount("activation change (WM_NCACTIVATE off, then on)", CountDrawing([&] {
                SendMessageW(window, WM_NCACTIVATE, FALSE, 0);
                SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
              }));
  ReportCount("  one of them", CountDrawing([&] { SendMessageW(window, WM_NCACTIVATE, TRUE, 0); }));
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  ReportCount("title change (SetWindowText)", CountDrawing([&] { SetWindowTextW(window, L"Korvel 标题"); }));
  SetWindowTextW(window, title);
  TNCObject* close = nullptr;
  for (auto& button : skinner->CaptionButtons)
    if (button->Visible && button->SkinButton->Action == 0) close = button.get();
  if (close) {
    ReportCount("caption button hot (one state change)", CountDrawing([&] { close->MouseEnter(); }));
    ReportCount("caption button back to normal", CountDrawing([&] { close->MouseLeave(); }));
  }

  // Times.
  std::printf("\n");
  TBitmap picture(w, h, TPixelFormat::pf32bit);
  picture.Canvas()->Brush()->SetColor(RGB(200, 100, 50));
  picture.Canvas()->FillRect(TRect{0, 0, w, h});
  const HDC source = picture.Canvas()->Handle();
  constexpr int kCalls = 200;
  const double baseline = Measure(kCalls, [&] {
    HDC dc = GetWindowDC(window);
    BitBlt(dc, 0, 0, w, h, source, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
  });
  // Put the skinned frame back over the baseline's picture.
  SendMessageW(window, WM_NCPAINT, 1, 0);
  ReportTime("whole frame paint (WM_NCPAINT 1)", Measure(kCalls, [&] { SendMessageW(window, WM_NCPAINT, 1, 0); }),
             baseline);
  ReportTime("title strip paint (update region)", Measure(kCalls, [&] {
               RedrawWindow(window, &titleStrip, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
             }),
             baseline);
  ReportTime("activation change (WM_NCACTIVATE)", Measure(kCalls, [&] { SendMessageW(window, WM_NCACTIVATE, TRUE, 0); }),
             baseline);
  if (close)
    ReportTime("caption button state change (hot, then normal: 2 paints)", Measure(kCalls, [&] {
                 close->MouseEnter();
                 close->MouseLeave();
               }),
               baseline);
  // Where the time of a whole frame goes: its parts, each into a memory bitmap of the format the
  // frame is composed in.
  TBitmap scratch(w, h, TPixelFormat::pf32bit);
  const HDC memory = scratch.Canvas()->Handle();
  ReportTime("  a 32-bit surface of the window's size, not cleared", Measure(kCalls, [&] {
               BITMAPINFO info{};
               info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
               void* bits = nullptr;
               HBITMAP surface = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
               HDC dc = CreateCompatibleDC(nullptr);
               HGDIOBJ old = SelectObject(dc, surface);
               SelectObject(dc, old);
               DeleteDC(dc);
               DeleteObject(surface);
             }),
             baseline);
  ReportTime("  the same, cleared (a TBitmap)", Measure(kCalls, [&] {
               TBitmap b(w, h, TPixelFormat::pf32bit);
               b.Canvas()->Handle();
             }),
             baseline);
  const int left = skinner->FrameLeft, top = skinner->FrameTop, right = skinner->FrameRight,
            bottom = skinner->FrameBottom;
  const TRect titleRect{left, 0, w - right, top};
  ReportTime("  left border", Measure(kCalls, [&] { skinner->PaintBorderPart(1, TRect{0, 0, left, h}, memory); }),
             baseline);
  ReportTime("  bottom border", Measure(kCalls, [&] {
               skinner->PaintBorderPart(4, TRect{left, h - bottom, w - right, h}, memory);
             }),
             baseline);
  ReportTime("  title strip (top border, caption text, buttons)",
             Measure(kCalls, [&] { skinner->PaintTitleBar(memory); }), baseline);
  ReportTime("    top border", Measure(kCalls, [&] { skinner->PaintBorderPart(3, titleRect, memory); }), baseline);
  ReportTime("    caption text", Measure(kCalls, [&] { skinner->PaintCaptionText(*scratch.Canvas(), titleRect); }),
             baseline);
  ReportTime("    caption buttons", Measure(kCalls, [&] {
               skinner->LayoutCaptionButtons();
               skinner->PaintCaptionButtons(*scratch.Canvas());
             }),
             baseline);
  ReportTime("  the one copy onto the window, client clipped out", Measure(kCalls, [&] {
               HDC dc = GetWindowDC(window);
               ExcludeClipRect(dc, left, top, w - right, h - bottom);
               BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
               ReleaseDC(window, dc);
             }),
             baseline);
  form1->Close();
  return 0;
}
