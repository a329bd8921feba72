#pragma once
// Skin objects: one image of a skin plus the rules for drawing it (margins, state frames, tiled or
// stretched middle, magenta transparency), as the drawing primitives take them. Each object owns
// its bitmaps; an empty bitmap means the skin has no image for it.
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/BmpImage.h"
#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/GraphicsTypes.h"

// A skin description is outside data: every size, count and position it gives is bounded when it is
// read, so that no drawing code sees an absurd number. No image side can exceed the decoder's limit,
// so a margin, a frame count or a distance on a window never needs to either.
constexpr int32_t kSkinMaxExtent = kBmpMaxSide;
// Caption text taller than this would not fit any caption.
constexpr int32_t kSkinMaxFontHeight = 512;

// value within [low, high], in 64 bits so that no bound overflows.
int32_t SkinBound(int64_t value, int64_t low, int64_t high);
// A frame count within [1, the image's longer side]; the image's orientation is the drawing Part's,
// which bounds the count again by the side it cuts. Without an image the count is only kept positive
// and sane: the skin data sets counts on empty images (6 on caption buttons, 4 on the MDI buttons)
// that the form skinner reads.
int32_t BoundFrameCount(int64_t count, const TBitmap& image);

class TDataSkinObject : public TObject {
  KORVEL_CLASS(TDataSkinObject)
 public:
  explicit TDataSkinObject(const String& name) : Name(name) {}
  TDataSkinObject(const TDataSkinObject&) = delete;
  TDataSkinObject& operator=(const TDataSkinObject&) = delete;

  int32_t LeftWidth = 0, TopHeight = 0, RightWidth = 0, BottomHeight = 0;
  TBitmap Bitmap;
  int32_t Trans = 0;  // non-zero: magenta pixels are transparent
  int32_t Tile = 0;   // non-zero: the middle is tiled (the frame borders keep their Stretch key here)
  String Name;
  int32_t FrameCount = 0;
  int32_t Style = 0;
  // Colour numbers as the description gives them, -1 when absent.
  int32_t NormalColour = -1, MouseOverColour = -1, PressedColour = -1;
  // Text colours of the same states.
  TColor NormalColour2 = 0, MouseOverColour2 = 0, PressedColour2 = 0;

  // The margin rectangle (left, top, right, bottom) the nine-slice primitives take.
  TRect Margins() const { return TRect{LeftWidth, TopHeight, RightWidth, BottomHeight}; }

  // Margins within the image (0 to its width, 0 to its height; 0 to kSkinMaxExtent while it has
  // none), and the frame count as BoundFrameCount. The drawing primitives bound the margins again
  // by the frame they cut.
  void BoundToImage();
};

// Adds a second image: the tab panel's border, the progress chunk, the up-down glyphs, the
// mirrored combo button.
class TDataSkinBorder : public TDataSkinObject {
  KORVEL_CLASS(TDataSkinBorder)
 public:
  using TDataSkinObject::TDataSkinObject;
  TBitmap Bitmap2;
};

// The caption text: the margins hold TextShift, TextShiftVert, TextRightClip and 0, and Bitmap the
// text-back image.
class TDataSkinTitle : public TDataSkinObject {
  KORVEL_CLASS(TDataSkinTitle)
 public:
  using TDataSkinObject::TDataSkinObject;
  int32_t TextAlignment = 0;
  int32_t Textbackground = 0;
  int32_t FontHeight = 0;
  int32_t TXTBackleft = 0;
  int32_t TXTBackRight = 0;
  TColor ActiveText = clNone;    // clNone: the description gives none
  TColor InActiveText = clNone;
};

class TDataSkinButton : public TDataSkinObject {
  KORVEL_CLASS(TDataSkinButton)
 public:
  using TDataSkinObject::TDataSkinObject;
  TBitmap CheckBitmap;
  TBitmap RadioBitmap;
  int32_t RadioButtonFrame = 0;  // frame counts of the two images above
  int32_t CheckButtonFrame = 0;
};

// One caption button; what its fields mean on the caption is the form skinner's.
class TDataSkinSysButton : public TDataSkinObject {
  KORVEL_CLASS(TDataSkinSysButton)
 public:
  using TDataSkinObject::TDataSkinObject;

  // Actions the skin data itself gives meaning to: the system-menu buttons show the window icon
  // instead of an image; the three MDI buttons are appended to every skin's list.
  static constexpr int32_t ActionSystemMenu = 3, ActionSystemMenu2 = 11;
  static constexpr int32_t ActionMdiMinimize = 7, ActionMdiRestore = 8, ActionMdiClose = 9;
  // Align, Visibility and Visibility1 of the MDI buttons, which sit in the menu bar.
  static constexpr int32_t MdiPlacement = 100;
  static constexpr int32_t MdiFrames = 4;

  int32_t Action = 0;
  int32_t Align = 0;
  int32_t Xcoord = 0;
  int32_t Ycoord = 0;
  int32_t CombineOp = 0;
  int32_t Visibility = 0;
  int32_t Visibility1 = 0;
};
