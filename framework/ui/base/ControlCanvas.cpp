#include "framework/ui/base/ControlCanvas.h"

#include "framework/ui/base/WinControl.h"

TControlCanvas::~TControlCanvas() { FreeWindowDC(); }

void TControlCanvas::BeginPaint(HDC dc) {
  FreeWindowDC();
  SetHandle(dc);
}

void TControlCanvas::EndPaint() { SetHandle(nullptr); }

void TControlCanvas::CreateHandle() {
  // Outside a paint the DC is taken for one drawing call at a time: the origin is the control's
  // place now (it may have moved since the last call) and the cache DC goes back right after.
  TWinControl* parent = control_->Parent();
  if (!parent || !parent->HandleAllocated()) return;
  window_ = parent->Handle();
  windowDC_ = GetDCEx(window_, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  if (!windowDC_) return;
  RECT b = control_->BoundsRect();
  SetViewportOrgEx(windowDC_, b.left, b.top, nullptr);
  IntersectClipRect(windowDC_, 0, 0, b.right - b.left, b.bottom - b.top);
  MoveToEx(windowDC_, penPos_.x, penPos_.y, nullptr);  // a line drawn over several calls goes on
  SetHandle(windowDC_);
}

void TControlCanvas::Changed() {
  TCanvas::Changed();
  FreeWindowDC();
}

void TControlCanvas::FreeWindowDC() {
  if (!windowDC_) return;
  GetCurrentPositionEx(windowDC_, &penPos_);
  SetHandle(nullptr);
  SetViewportOrgEx(windowDC_, 0, 0, nullptr);
  ReleaseDC(window_, windowDC_);
  windowDC_ = nullptr;
  window_ = nullptr;
}
