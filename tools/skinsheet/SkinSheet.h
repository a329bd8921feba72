#pragma once
// The skin sheet: one labelled picture of everything a skin holds, for a skin author to look at
// before the engine paints windows with it. Sample windows (active, inactive, a dialog with a hot
// close button), the colours, then every skin object with every frame at a few sizes, drawn with
// the same primitives and fields the skinners use.
#include <functional>
#include <memory>

#include "framework/ui/graphics/Bitmap.h"
#include "skin/data/SkinData.h"

class TSkinSheet {
public:
  TSkinSheet(TSkinData& skin, const String& title) : skin_(skin), title_(title) {}
  std::unique_ptr<TBitmap> Paint();

private:
  using TDrawFrame = std::function<void(TCanvas& canvas, const TRect& rect, int frameIndex)>;
  struct TSize {
    int Width, Height;
  };

  void Heading(const String& text);
  void Note(const String& text);
  void PaintPreviews();
  void PaintColours();
  void PaintObjects();
  // Every frame at every size, frames left to right, sizes below one another.
  void FrameRows(int frames, std::initializer_list<TSize> sizes, const TDrawFrame& draw);
  void Object(const String& label, TDataSkinObject* object, bool vertical = false);
  void StretchedFrames(const String& label, TBitmap& image, int frames, bool onTitle = false);
  // The title strip behind a caption button's frame.
  void TitleBackground(TCanvas& canvas, const TRect& rect, int frameIndex);
  // The raw image pixel-enlarged, magenta and all.
  void Zoomed(const String& label, TBitmap& image, int factor);
  void Border(const String& label, TDataSkinObject& border, bool vertical);

  TSkinData& skin_;
  String title_;
  std::unique_ptr<TBitmap> sheet_;
  int y_ = 0;
};
