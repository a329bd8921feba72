#pragma once
// An image list component: equal-sized images with masks in one HIMAGELIST (24-bit colour and a
// mask), made when first needed. A stored description fills it with one "Bitmap" strip.
#include <windows.h>
#include <commctrl.h>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/base/Component.h"

class TBitmap;
class TCanvas;

enum class TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
const TEnumInfo& EnumInfoOf(TDrawingStyle);

class TImageList : public TComponent {
  KORVEL_CLASS(TImageList)
 public:
  explicit TImageList(TComponent* owner);
  ~TImageList() override;

  // Changing the size or Masked throws the images away, as the list must be made anew.
  int Width() const { return width_; }
  void SetWidth(int width);
  int Height() const { return height_; }
  void SetHeight(int height);
  bool Masked() const { return masked_; }
  void SetMasked(bool masked);
  // The colour behind the images when drawn; clNone draws them transparent.
  TColor BkColor() const { return bkColor_; }
  void SetBkColor(TColor color);
  TDrawingStyle DrawingStyle() const { return drawingStyle_; }
  void SetDrawingStyle(TDrawingStyle style) { drawingStyle_ = style; }

  // The list, created now if needed (null only when comctl32 refuses); owned by this component.
  HIMAGELIST Handle();
  bool HandleAllocated() const { return handle_ != nullptr; }

  // Appends the images of a strip (Width wide each) with an optional mask strip; returns the
  // index of the first one, -1 on failure.
  int Add(TBitmap& image, TBitmap* mask);
  // Appends the images of a strip, the pixels of maskColor being transparent.
  int AddMasked(TBitmap& image, TColor maskColor);
  int Count();
  void Clear();
  // Draws image index at (x, y); a disabled image is drawn blended with the button face.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);
  // Puts image index into bitmap (resized to Width × Height) over the bitmap's canvas brush colour.
  void GetBitmap(int index, TBitmap& image);

  // "Bitmap": one BMP strip of all the images side by side, read with its bottom-left pixel as
  // the transparent colour.
  void DefineProperties(TFiler& filer) override;

 private:
  void Recreate();
  void ReadStrip(TStream& stream);
  void WriteStrip(TStream& stream);

  int width_ = 16, height_ = 16;
  bool masked_ = true;
  TColor bkColor_ = clNone;
  TDrawingStyle drawingStyle_ = TDrawingStyle::dsNormal;
  HIMAGELIST handle_ = nullptr;
};
