#pragma once
// A drawing surface over an HDC, owned or not by the canvas. Font, brush and pen are selected into
// the DC when a drawing call first needs them and the DC's own objects are put back when the
// canvas lets the DC go. Descendants obtain a DC on demand by overriding CreateHandle.
#include <windows.h>

#include <memory>

#include "framework/ui/graphics/Brush.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GraphicsTypes.h"
#include "framework/ui/graphics/Pen.h"

class TBitmap;

class TCanvas : public TPersistent {
  KORVEL_CLASS(TCanvas)
 public:
  TCanvas();
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // The DC, obtained through CreateHandle when there is none; EInvalidOperation when none comes.
  HDC Handle();
  // Adopts a DC the canvas does not own (null lets the current one go, restoring its objects).
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return dc_ != nullptr; }

  TFont* Font() { return font_.get(); }
  TBrush* Brush() { return brush_.get(); }
  TPen* Pen() { return pen_.get(); }
  void SetFont(const TFont& font) { font_->Assign(font); }
  void SetBrush(const TBrush& brush) { brush_->Assign(brush); }
  void SetPen(const TPen& pen) { pen_->Assign(pen); }

  // Raster operation of Draw and CopyRect (SRCCOPY by default).
  DWORD CopyMode() const { return copyMode_; }
  void SetCopyMode(DWORD rop) { copyMode_ = rop; }
  // Stretch mode applied to every DC the canvas adopts; 0 leaves the DC's own mode alone.
  int StretchMode() const { return stretchMode_; }
  void SetStretchMode(int mode);

  TPoint PenPos();
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& rect) { Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
  void Ellipse(int left, int top, int right, int bottom);

  void TextOut(int x, int y, const String& text);
  // Text clipped to rect, its background filled with the brush when the brush is solid.
  void TextRect(const TRect& rect, int x, int y, const String& text);
  SIZE TextExtent(const String& text);
  int TextWidth(const String& text) { return TextExtent(text).cx; }
  int TextHeight(const String& text) { return TextExtent(text).cy; }

  // A bitmap at (x, y); with the bitmap's Transparent set, its TransparentColor is left out.
  void Draw(int x, int y, TBitmap& bitmap);
  void StretchDraw(const TRect& rect, TBitmap& bitmap);
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

  TColor Pixel(int x, int y);  // CLR_INVALID outside the surface
  void SetPixel(int x, int y, TColor color);

  // Called after every drawing call.
  TNotifyEvent OnChange;

 protected:
  // Obtains a DC and passes it to SetHandle; the base canvas has no way to get one.
  virtual void CreateHandle() {}
  virtual void Changed();

 private:
  enum State : unsigned { csFontValid = 1, csPenValid = 2, csBrushValid = 4 };
  void RequireHandle();
  void Require(unsigned state);
  void SelectFont();
  void SelectPen();
  void SelectBrush();
  void DeselectObjects();
  void DeselectFont();
  void DeselectPen();
  void DeselectBrush();

  HDC dc_ = nullptr;
  unsigned state_ = 0;
  HGDIOBJ oldFont_ = nullptr, oldPen_ = nullptr, oldBrush_ = nullptr;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TPen> pen_;
  DWORD copyMode_ = SRCCOPY;
  int stretchMode_ = 0;
};
