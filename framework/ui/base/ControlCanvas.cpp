#include "framework/ui/base/ControlCanvas.h"

#include "framework/ui/base/WinControl.h"

TControlCanvas::~TControlCanvas() { FreeWindowDC(); }

void TControlCanvas::BeginPaint(HDC dc) {
  FreeWindowDC();
  SetHandle(dc);
}

void TControlCanvas::EndPaint() { SetHandle(nullptr); }

void TControlCanvas::CreateHandle() {
  TWinControl* parent = control_->Parent();
  if (!parent || !parent->HandleAllocated()) return;
  window_ = parent->Handle();
  windowDC_ = GetDCEx(window_, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  if (!windowDC_) return;
  RECT b = control_->BoundsRect();
  SetViewportOrgEx(windowDC_, b.left, b.top, nullptr);
  IntersectClipRect(windowDC_, 0, 0, b.right - b.left, b.bottom - b.top);
  SetHandle(windowDC_);
}

void TControlCanvas::FreeWindowDC() {
  if (!windowDC_) return;
  SetHandle(nullptr);
  SetViewportOrgEx(windowDC_, 0, 0, nullptr);
  ReleaseDC(window_, windowDC_);
  windowDC_ = nullptr;
  window_ = nullptr;
}
