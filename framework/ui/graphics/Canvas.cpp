/*
 * Implements the canvas's lazy DC and object selection. Drawing calls go through Require or
 * RequireHandle, which obtain a DC through CreateHandle when there is none and select only the
 * objects whose bits are missing from state_. The DC's original objects are remembered on the
 * first selection and put back when an object changes or the DC is let go. Calls that draw end
 * with Changed, which raises OnChange.
 */
#include "framework/ui/graphics/Canvas.h"

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/GraphicsErrors.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TCanvas::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCanvas, TPersistent>(L"TCanvas");
  return info;
}

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()) {
  // A change to the font, brush or pen deselects it, so the next drawing call selects its new
  // handle.
  font_->canvasNotify_ = [this] { DeselectFont(); };
  brush_->canvasNotify_ = [this] { DeselectBrush(); };
  pen_->canvasNotify_ = [this] { DeselectPen(); };
}

// Letting the DC go puts its original objects back before the font, brush and pen members are
// destroyed.
TCanvas::~TCanvas() { SetHandle(nullptr); }

HDC TCanvas::Handle() {
  RequireHandle();
  return dc_;
}

void TCanvas::SetHandle(HDC dc) {
  if (dc == dc_) return;
  // The old DC gets its own objects back before the canvas forgets it.
  if (dc_) DeselectObjects();
  dc_ = dc;
  if (dc_ && stretchMode_) SetStretchBltMode(dc_, stretchMode_);
}

void TCanvas::SetStretchMode(int mode) {
  stretchMode_ = mode;
  if (dc_ && mode) SetStretchBltMode(dc_, mode);
}

void TCanvas::RequireHandle() {
  if (!dc_) CreateHandle();
  if (!dc_) throw EInvalidGraphicOperation(L"画布不允许绘图");
}

void TCanvas::Require(unsigned state) {
  RequireHandle();
  // Only the missing objects are selected: if the font is already valid and font plus brush are
  // required, missing is 4, so only the brush is selected.
  unsigned missing = state & ~state_;
  if (missing & csFontValid) SelectFont();
  if (missing & csPenValid) SelectPen();
  if (missing & csBrushValid) SelectBrush();
}

void TCanvas::SelectFont() {
  HGDIOBJ old = SelectObject(dc_, font_->Handle());
  // Only the first selection records the old object, so repeated selects still remember the DC's
  // original one.
  if (!oldFont_) oldFont_ = old;
  SetTextColor(dc_, ColorToRGB(font_->Color()));
  state_ |= csFontValid;
}

void TCanvas::SelectPen() {
  HGDIOBJ old = SelectObject(dc_, pen_->Handle());
  if (!oldPen_) oldPen_ = old;
  SetROP2(dc_, pen_->Rop2());
  state_ |= csPenValid;
}

void TCanvas::SelectBrush() {
  HGDIOBJ old = SelectObject(dc_, brush_->Handle());
  if (!oldBrush_) oldBrush_ = old;
  SetBkColor(dc_, ColorToRGB(brush_->Color()));
  // Non-solid styles get TRANSPARENT mode, so text backgrounds and hatch gaps are left unpainted.
  SetBkMode(dc_, brush_->Style() == TBrushStyle::bsSolid ? OPAQUE : TRANSPARENT);
  state_ |= csBrushValid;
}

// The DC's own objects go back in, so that the canvas's objects can be freed or changed.
void TCanvas::DeselectFont() {
  if (dc_ && oldFont_) SelectObject(dc_, oldFont_);
  oldFont_ = nullptr;
  // Clearing the bit makes the next Require select the font again.
  state_ &= ~csFontValid;
}

void TCanvas::DeselectPen() {
  if (dc_ && oldPen_) SelectObject(dc_, oldPen_);
  oldPen_ = nullptr;
  state_ &= ~csPenValid;
}

void TCanvas::DeselectBrush() {
  if (dc_ && oldBrush_) SelectObject(dc_, oldBrush_);
  oldBrush_ = nullptr;
  state_ &= ~csBrushValid;
}

void TCanvas::DeselectObjects() {
  DeselectFont();
  DeselectPen();
  DeselectBrush();
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

TPoint TCanvas::PenPos() {
  RequireHandle();
  TPoint p{};
  GetCurrentPositionEx(dc_, &p);
  return p;
}

void TCanvas::MoveTo(int x, int y) {
  RequireHandle();
  MoveToEx(dc_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  Require(csPenValid | csBrushValid);
  ::LineTo(dc_, x, y);
  Changed();
}

void TCanvas::FillRect(const TRect& rect) {
  Require(csBrushValid);
  ::FillRect(dc_, &rect, brush_->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
  Require(csBrushValid);
  ::FrameRect(dc_, &rect, brush_->Handle());
  Changed();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  Require(csPenValid | csBrushValid);
  ::Rectangle(dc_, left, top, right, bottom);
  Changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  Require(csPenValid | csBrushValid);
  ::Ellipse(dc_, left, top, right, bottom);
  Changed();
}

void TCanvas::TextOut(int x, int y, const String& text) {
  Require(csFontValid | csBrushValid);
  ExtTextOutW(dc_, x, y, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const String& text) {
  Require(csFontValid | csBrushValid);
  UINT options = ETO_CLIPPED;
  // ETO_OPAQUE fills rect with the background colour that SelectBrush set.
  if (brush_->Style() != TBrushStyle::bsClear) options |= ETO_OPAQUE;
  ExtTextOutW(dc_, x, y, options, &rect, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  Changed();
}

SIZE TCanvas::TextExtent(const String& text) {
  Require(csFontValid);
  SIZE size{};
  GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  // Bounds at the bitmap's own size sends StretchDraw down its BitBlt path unless Transparent is
  // set.
  StretchDraw(Bounds(x, y, bitmap.Width(), bitmap.Height()), bitmap);
}

void TCanvas::StretchDraw(const TRect& rect, TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  RequireHandle();
  // Asking for the bitmap's canvas handle selects its DIB into a memory DC to copy from.
  HDC source = bitmap.Canvas()->Handle();
  int w = RectWidth(rect), h = RectHeight(rect);
  if (bitmap.Transparent()) {
    // The transparent path does not use copyMode_.
    TransparentBlt(dc_, rect.left, rect.top, w, h, source, 0, 0, bitmap.Width(), bitmap.Height(),
                   ColorToRGB(bitmap.TransparentColor()));
  } else if (w == bitmap.Width() && h == bitmap.Height()) {
    BitBlt(dc_, rect.left, rect.top, w, h, source, 0, 0, copyMode_);
  } else {
    StretchBlt(dc_, rect.left, rect.top, w, h, source, 0, 0, bitmap.Width(), bitmap.Height(), copyMode_);
  }
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  RequireHandle();
  // The source canvas may create its own DC here, through its own CreateHandle.
  HDC from = source.Handle();
  StretchBlt(dc_, dest.left, dest.top, RectWidth(dest), RectHeight(dest), from, sourceRect.left, sourceRect.top,
             RectWidth(sourceRect), RectHeight(sourceRect), copyMode_);
  Changed();
}

TColor TCanvas::Pixel(int x, int y) {
  RequireHandle();
  // Returns GetPixel's COLORREF unchanged.
  return GetPixel(dc_, x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  RequireHandle();
  ::SetPixel(dc_, x, y, ColorToRGB(color));
  Changed();
}
