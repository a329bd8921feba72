#pragma once
// The canvas of a windowless control: the paint DC while its parent paints it, and otherwise the
// parent window's DC with the origin moved to the control and drawing clipped to it, taken for
// each drawing call and released after it.
#include "framework/ui/graphics/Canvas.h"

class TControl;

class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl* control) : control_(control) {}
  ~TControlCanvas() override;
  // Borrow the DC of a WM_PAINT for the time of one paint.
  void BeginPaint(HDC dc);
  void EndPaint();

 protected:
  void CreateHandle() override;
  void Changed() override;

 private:
  void FreeWindowDC();
  TControl* control_;
  HWND window_ = nullptr;
  HDC windowDC_ = nullptr;
  POINT penPos_{0, 0};
};

// Lends a paint DC to a control's canvas for one paint; the canvas lets it go (its own objects
// put back) even when the paint throws.
class TLentPaintDC {
 public:
  TLentPaintDC(TControlCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.BeginPaint(dc); }
  ~TLentPaintDC() { canvas_.EndPaint(); }
  TLentPaintDC(const TLentPaintDC&) = delete;
  TLentPaintDC& operator=(const TLentPaintDC&) = delete;

 private:
  TControlCanvas& canvas_;
};
