#pragma once
// The drawing primitives every skinner uses: one state frame is picked out of a skin image
// (frames side by side, or stacked when Vertical), cut into fixed margins and a stretched or
// tiled middle, composed off-screen and put on the target with one block transfer, opaque or
// with magenta as the transparent colour. Each call frees its scratch objects before returning;
// an inverted destination rectangle draws nothing; an empty image draws nothing.
#include <windows.h>

#include <memory>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/GraphicsTypes.h"

class TBitmap;
class TCanvas;

// The one transparent colour of skin images.
constexpr TColor kSkinTransparentColor = 0xFF00FF;

// A bitmap of the destination's size holding the nine-sliced frame; null when the destination is
// inverted, empty when it has no area. Margins that do not fit are dropped pairwise.
std::unique_ptr<TBitmap> BuildNineSlice(const TRect& dest, TBitmap& image, int leftWidth, int topHeight,
                                        int rightWidth, int bottomHeight, bool vertical, bool tile, int frameCount,
                                        int frameIndex);

void DrawNineSlice(HDC dc, const TRect& dest, TBitmap& image, bool vertical, bool tile, bool transparent,
                   int frameCount, int frameIndex, int leftWidth, int topHeight, int rightWidth, int bottomHeight);

// A horizontal strip: left part, the frame's middle repeated, right part, each the full frame
// height stretched to the destination's. Only the left and right margins are used, kept within
// the frame (the right one within what the left leaves). A frame not wider than its two margins has
// no middle to repeat: the gap between the parts is then filled with the whole frame stretched
// across it.
void DrawThreeSlice(TCanvas& canvas, const TRect& dest, TBitmap& image, bool vertical, bool transparent,
                    int frameCount, int frameIndex, int leftWidth, int topHeight, int rightWidth, int bottomHeight);

// The eight border parts of a nine-slice stretched straight onto the DC; the middle is left alone.
void DrawNineSliceEdges(HDC dc, const TRect& dest, TBitmap& image, bool vertical, int frameCount, int frameIndex,
                        int leftWidth, int topHeight, int rightWidth, int bottomHeight);

// One frame (frames side by side) stretched whole into the destination.
void DrawFrame(HDC dc, const TRect& dest, TBitmap& image, bool transparent, int frameCount, int frameIndex);

// The bitmap's top-left destination-sized part onto the DC, pixels of the key colour left out
// (one masked block transfer).
void DrawTransparent(HDC dc, const TRect& dest, TBitmap& bitmap, TColor keyColor);

// The source rectangle of the image repeated from the destination's top-left corner; the last
// column and row are not clipped to the destination.
void TileBitmap(TCanvas& canvas, const TRect& dest, TBitmap& image, const TRect& source);

// The region of the bitmap's pixels that are not of the key colour (each part within its tolerance
// above the key's), moved by (dx, dy). The bitmap is converted to 32 bits per pixel.
TOwnedRegion BitmapToRegion(TBitmap& bitmap, int dx, int dy, int blueTolerance, int greenTolerance,
                            int redTolerance, TColor keyColor);

// Rectangles handed to one region creation, and the growth step of the rectangle list.
constexpr int kRegionBatch = 2000;
constexpr int kRegionRoomStep = 500;

// The scratch bitmap the skinners share, its canvas stretching with COLORONCOLOR. Made on first
// use; FreeWorkBitmap releases it at shutdown, after the last skinner is gone.
TBitmap& WorkBitmap();
void FreeWorkBitmap();
