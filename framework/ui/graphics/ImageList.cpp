/*
 * Keeps the HIMAGELIST lazily: Handle creates it from the width, height and Masked fields, and the
 * setters of those three destroy it through Recreate, discarding every image. Images come in as
 * strips through Add or AddMasked and go out through Draw. A description stores them as one BMP
 * strip: WriteStrip draws every image side by side over magenta, and ReadStrip clears the list and
 * adds the strip back, masked by the bitmap's transparent colour.
 */
#include "framework/ui/graphics/ImageList.h"

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TDrawingStyle) {
  static const TEnumInfo info{L"TDrawingStyle", {L"dsFocus", L"dsSelected", L"dsNormal", L"dsTransparent"}};
  return info;
}

const TClassInfo& TImageList::StaticClass() {
  static const TClassInfo info = rtti::Describe<TImageList, TComponent>(
      L"TImageList", {rtti::Prop<TImageList>(L"Width", &TImageList::Width, &TImageList::SetWidth),
                      rtti::Prop<TImageList>(L"Height", &TImageList::Height, &TImageList::SetHeight),
                      rtti::Prop<TImageList>(L"Masked", &TImageList::Masked, &TImageList::SetMasked),
                      rtti::Color<TImageList>(L"BkColor", &TImageList::BkColor, &TImageList::SetBkColor),
                      rtti::Prop<TImageList>(L"DrawingStyle", &TImageList::DrawingStyle,
                                             &TImageList::SetDrawingStyle)});
  return info;
}

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

TImageList::~TImageList() {
  Destroying();
  // The list is freed only if it was ever created.
  if (handle_) ImageList_Destroy(handle_);
}

void TImageList::Recreate() {
  if (handle_) ImageList_Destroy(handle_);
  // Only frees the list; the next Handle call makes a new, empty one with the current size and
  // mask setting.
  handle_ = nullptr;
}

void TImageList::SetWidth(int width) {
  // A width of zero or less is ignored; a real change discards all images.
  if (width <= 0 || width == width_) return;
  width_ = width;
  Recreate();
}

void TImageList::SetHeight(int height) {
  if (height <= 0 || height == height_) return;
  height_ = height;
  Recreate();
}

void TImageList::SetMasked(bool masked) {
  if (masked == masked_) return;
  masked_ = masked;
  Recreate();
}

void TImageList::SetBkColor(TColor color) {
  // The colour is stored even when there is no list yet; Handle applies it when the list is
  // created.
  bkColor_ = color;
  // clNone maps to CLR_NONE; other colours go through ColorToRGB, so system colours are resolved
  // at this moment.
  if (handle_) ImageList_SetBkColor(handle_, color == clNone ? CLR_NONE : ColorToRGB(color));
}

HIMAGELIST TImageList::Handle() {
  if (!handle_) {
    // The list starts with room for 4 images and grows by 4; ILC_MASK is added only when Masked is
    // set.
    handle_ = ImageList_Create(width_, height_, ILC_COLOR24 | (masked_ ? ILC_MASK : 0), 4, 4);
    if (handle_) ImageList_SetBkColor(handle_, bkColor_ == clNone ? CLR_NONE : ColorToRGB(bkColor_));
  }
  return handle_;
}

int TImageList::Add(TBitmap& image, TBitmap* mask) {
  // Returns -1 for an empty image or when the list cannot be made; otherwise it returns
  // ImageList_Add's answer.
  if (image.Empty() || !Handle()) return -1;
  return ImageList_Add(handle_, image.Handle(), mask ? mask->Handle() : nullptr);
}

int TImageList::AddMasked(TBitmap& image, TColor maskColor) {
  if (image.Empty() || !Handle()) return -1;
  // An unmasked list has no mask to fill, so maskColor is ignored.
  if (!masked_) return Add(image, nullptr);
  // Some comctl32 versions blacken the masked pixels of the bitmap they are given: give a copy.
  TBitmap copy;
  copy.Assign(image);
  return ImageList_AddMasked(handle_, copy.Handle(), ColorToRGB(maskColor));
}

// Does not create the list: with no list the count is 0.
int TImageList::Count() { return handle_ ? ImageList_GetImageCount(handle_) : 0; }

void TImageList::Clear() {
  // Index -1 removes every image but keeps the list itself.
  if (handle_) ImageList_Remove(handle_, -1);
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
  // An index outside 0..Count()-1 draws nothing.
  if (!handle_ || index < 0 || index >= Count()) return;
  UINT style = masked_ ? ILD_TRANSPARENT : ILD_NORMAL;
  COLORREF foreground = CLR_DEFAULT;
  if (!enabled) {
    // A disabled image is blended 50% with the button-face colour, which is read at draw time.
    style |= ILD_BLEND50;
    foreground = GetSysColor(COLOR_BTNFACE);
  }
  ImageList_DrawEx(handle_, index, canvas.Handle(), x, y, 0, 0, CLR_NONE, foreground, style);
}

void TImageList::GetBitmap(int index, TBitmap& image) {
  image.SetSize(width_, height_);
  // FillRect paints with the canvas brush; for an index with no image, the bitmap is left just
  // filled.
  image.Canvas()->FillRect(Rect(0, 0, width_, height_));
  Draw(*image.Canvas(), 0, 0, index);
}

void TImageList::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  filer.DefineBinaryProperty(
      L"Bitmap", [this](TStream& stream) { ReadStrip(stream); }, [this](TStream& stream) { WriteStrip(stream); },
      Count() > 0);
}

void TImageList::ReadStrip(TStream& stream) {
  TBitmap strip;
  // If the stream cannot be read as a bitmap, the current images are kept; otherwise Clear makes
  // the strip replace them.
  if (!strip.LoadFromStream(stream)) return;
  Clear();
  if (masked_) AddMasked(strip, strip.TransparentColor());
  else Add(strip, nullptr);
}

void TImageList::WriteStrip(TStream& stream) {
  // The images over magenta: read back, magenta (the bottom-left pixel) becomes the mask again.
  const int count = Count();
  // Three 16×16 images give a 48×16 strip, with image i drawn at x = 16·i.
  TBitmap strip(width_ * count, height_);
  strip.Canvas()->Brush()->SetColor(clFuchsia);
  strip.Canvas()->FillRect(Rect(0, 0, strip.Width(), strip.Height()));
  for (int i = 0; i < count; ++i) Draw(*strip.Canvas(), i * width_, 0, i);
  strip.SaveToStream(stream);
}
