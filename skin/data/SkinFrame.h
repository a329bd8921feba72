#pragma once
// Frame selection and the nine-part geometry shared by the nine-slice primitives.
#include <array>

#include "framework/ui/graphics/GraphicsTypes.h"

class TBitmap;

// One state frame of a skin image: its origin and size within the image.
struct TSkinFrame {
  int x0 = 0, y0 = 0, fw = 0, fh = 0;
};

// Frames side by side, or stacked when vertical; the frame count is kept within 1 and the side it
// divides (so a frame of a non-empty image is at least one pixel) and the 1-based index within the
// frames.
TSkinFrame SelectFrame(const TBitmap& image, bool vertical, int frameCount, int frameIndex);

struct TSlicePart {
  TRect dest;    // in the destination's own coordinates (0, 0 at its top-left)
  TRect source;  // relative to the frame's origin
  bool draw;     // the part's condition holds and both rectangles have an area
  bool middle;
};

// The nine parts in drawing order: top-left, bottom-left, top-right, left edge, top edge, middle,
// bottom-right, right edge, bottom edge. Each margin is first kept within the frame (0 to its width
// or height); margins that do not fit W × H are then dropped pairwise.
std::array<TSlicePart, 9> NineSliceParts(int width, int height, const TSkinFrame& frame, int leftWidth,
                                         int topHeight, int rightWidth, int bottomHeight);

// A stretching source copy of one part from src to dst (dst offset by dx, dy).
void StretchPart(HDC dst, int dx, int dy, HDC src, const TSkinFrame& frame, const TSlicePart& part);
