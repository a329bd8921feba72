#pragma once
// A bitmap over a DIB section: any of the usual pixel formats, rows reachable through ScanLine,
// a canvas on a memory DC made when first asked for, BMP file images in and out, and transparency
// (by default the bottom-left pixel's colour).
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/base/Persistent.h"

class TCanvas;
class TBitmapCanvas;

// pfDevice is a DIB section at the screen's depth; pfCustom is never produced.
enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
const TEnumInfo& EnumInfoOf(TPixelFormat);

// tmAuto: the transparent colour is the bottom-left pixel's; tmFixed: the one set.
enum class TTransparentMode { tmAuto, tmFixed };
const TEnumInfo& EnumInfoOf(TTransparentMode);

class TBitmap : public TPersistent {
  KORVEL_CLASS(TBitmap)
 public:
  TBitmap();
  // A white bitmap of that size (empty when a side is 0).
  TBitmap(int width, int height, TPixelFormat format = TPixelFormat::pf24bit);
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing keeps the pixels that still fit (top-left anchored) and makes new ones white;
  // a side of 0 empties the bitmap.
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void SetSize(int width, int height);
  bool Empty() const { return !dib_; }
  void Clear() { SetSize(0, 0); }

  TPixelFormat PixelFormat() const { return format_; }
  // Converts the pixels (GDI maps colours to the nearest of a palette format's palette).
  void SetPixelFormat(TPixelFormat format);
  int BitsPerPixel() const;

  // Row y counted from the top, whatever the DIB's own orientation: the bitmap's stored rows run
  // bottom-up, so ScanLine(1) lies below ScanLine(0) in memory. EInvalidGraphic outside 0..Height-1.
  uint8_t* ScanLine(int y);
  // The colour of one pixel read from the bits (red, green, blue), clNone outside the bitmap.
  TColor PixelColor(int x, int y) const;

  TCanvas* Canvas();
  // The HBITMAP, owned by this bitmap (null when empty). Taken out of the canvas's DC first, so
  // that it can be selected elsewhere or read with GetDIBits.
  HBITMAP Handle();
  // Hands the HBITMAP to the caller, who frees it; the bitmap is empty afterwards.
  [[nodiscard]] HBITMAP ReleaseHandle();

  // A BMP file image from the stream's position on (the stream is left after the image). Returns
  // false and leaves the bitmap empty when the data is not a valid image.
  bool LoadFromStream(TStream& stream);
  bool LoadFromBytes(const uint8_t* data, size_t size);
  bool LoadFromFile(const String& fileName);  // EFOpenError when the file cannot be opened
  // A bitmap resource (RT_BITMAP) of the module.
  bool LoadFromResourceName(HINSTANCE instance, const String& name);
  // Writes the image as a BMP file (info header, colour table, bottom-up rows); nothing when empty.
  void SaveToStream(TStream& stream);
  void SaveToFile(const String& fileName);

  void Assign(const TPersistent& source) override;  // a deep copy of another TBitmap
  // "Data": a whole BMP file image, so that stored descriptions can hold glyphs.
  void DefineProperties(TFiler& filer) override;

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color);  // also switches to tmFixed
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode mode);

  bool Modified = false;
  TNotifyEvent OnChange;

 private:
  friend class TBitmapCanvas;
  void Changed();
  void CanvasChanged() { Changed(); }
  void FreeContext();
  // A new DIB of that size and format, filled white; the old pixels are not carried over.
  void NewImage(int width, int height, TPixelFormat format, TOwnedBitmap& dib, uint8_t*& bits,
                std::vector<RGBQUAD>& palette) const;
  void Adopt(int width, int height, TPixelFormat format, TOwnedBitmap dib, uint8_t* bits,
             std::vector<RGBQUAD> palette);
  size_t Stride() const;

  int width_ = 0, height_ = 0;
  TPixelFormat format_ = TPixelFormat::pf24bit;
  TOwnedBitmap dib_;
  uint8_t* bits_ = nullptr;
  std::vector<RGBQUAD> palette_;
  std::unique_ptr<TBitmapCanvas> canvas_;
  bool transparent_ = false;
  TTransparentMode transparentMode_ = TTransparentMode::tmAuto;
  TColor transparentColor_ = clNone;
};
