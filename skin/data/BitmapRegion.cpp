/*
 * Builds a GDI region that covers every pixel of a bitmap whose colour lies outside a key colour
 * range, so key-coloured pixels become holes. BitmapToRegion converts the bitmap to 32 bits and
 * scans each row for runs of non-key pixels. It hands each run to TRegionBuilder as a one-row
 * rectangle. The builder packs rectangles after an RGNDATAHEADER, turns each full batch into a
 * region with ExtCreateRegion and ORs that into its result. A final Flush is required for the last
 * partial batch before Result moves the region out.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "framework/ui/graphics/Bitmap.h"
#include "skin/data/SkinDraw.h"

namespace {

// Rectangles in the system's region-data layout, handed to ExtCreateRegion in batches and
// merged into one region.
class TRegionBuilder {
 public:
  // Grow must come first, because Restart writes the header into the buffer that Grow allocates.
  TRegionBuilder() { Grow(); Restart(); }

  void Add(const RECT& r) {
    // The resize in Grow may move the buffer, so the rectangle pointer is taken only after it.
    if (Header().nCount == room_) Grow();
    RECT* rects = reinterpret_cast<RECT*>(buffer_.data() + sizeof(RGNDATAHEADER));
    rects[Header().nCount++] = r;
    RECT& bound = Header().rcBound;
    bound.left = std::min(bound.left, r.left);
    bound.top = std::min(bound.top, r.top);
    bound.right = std::max(bound.right, r.right);
    bound.bottom = std::max(bound.bottom, r.bottom);
    if (Header().nCount == static_cast<DWORD>(kRegionBatch)) Flush();
  }

  void Flush() {
    const DWORD size = static_cast<DWORD>(sizeof(RGNDATAHEADER) + Header().nCount * sizeof(RECT));
    // A failed ExtCreateRegion gives an empty batch. While the result is still empty, the next
    // batch simply takes its place; later failed batches are skipped.
    TOwnedRegion batch(ExtCreateRegion(nullptr, size, reinterpret_cast<const RGNDATA*>(buffer_.data())));
    if (!result_) result_ = std::move(batch);
    else if (batch) CombineRgn(result_, result_, batch, RGN_OR);
    Restart();
  }

  TOwnedRegion Result() { return std::move(result_); }

 private:
  RGNDATAHEADER& Header() { return *reinterpret_cast<RGNDATAHEADER*>(buffer_.data()); }
  void Grow() {
    room_ += kRegionRoomStep;
    buffer_.resize(sizeof(RGNDATAHEADER) + room_ * sizeof(RECT));
  }
  void Restart() {
    RGNDATAHEADER& h = Header();
    h.dwSize = sizeof(RGNDATAHEADER);
    h.iType = RDH_RECTANGLES;
    h.nCount = 0;
    h.nRgnSize = 0;
    // The bound starts inverted so that the first rectangle's edges replace it through min and
    // max.
    h.rcBound = RECT{INT_MAX, INT_MAX, 0, 0};
  }

  std::vector<uint8_t> buffer_;
  DWORD room_ = 0;
  TOwnedRegion result_;
};

// A pixel position moved by an offset, held within the coordinate range instead of wrapping.
LONG Moved(int v, int offset) {
  // For example, Moved(INT_MAX, 1) stays INT_MAX rather than wrapping to INT_MIN.
  return static_cast<LONG>(std::clamp<int64_t>(int64_t{v} + offset, INT_MIN, INT_MAX));
}

}  // namespace

TOwnedRegion BitmapToRegion(TBitmap& bitmap, int dx, int dy, int blueTolerance, int greenTolerance,
                            int redTolerance, TColor keyColor) {
  const COLORREF key = ColorToRGB(keyColor);
  const int r0 = GetRValue(key), g0 = GetGValue(key), b0 = GetBValue(key);
  // Tolerances only widen the range upward from the key. With key red 250 and tolerance 10, red
  // matches from 250 to 255.
  const int r1 = std::min(255, r0 + redTolerance), g1 = std::min(255, g0 + greenTolerance),
            b1 = std::min(255, b0 + blueTolerance);
  auto isKey = [&](const uint8_t* p) {
    // 32-bit scan lines hold blue, green, red in bytes 0, 1, 2.
    return p[2] >= r0 && p[2] <= r1 && p[1] >= g0 && p[1] <= g1 && p[0] >= b0 && p[0] <= b1;
  };

  TRegionBuilder rects;
  if (!bitmap.Empty()) {
    bitmap.SetPixelFormat(TPixelFormat::pf32bit);
    const int width = bitmap.Width(), height = bitmap.Height();
    // The row step is that between scan lines 0 and 1; a single row needs none.
    const uint8_t* row = bitmap.ScanLine(0);
    const ptrdiff_t step = height > 1 ? bitmap.ScanLine(1) - row : 0;
    for (int y = 0; y < height; ++y, row += step) {
      int x = 0;
      while (x < width) {
        const int start = x;
        while (x < width && !isKey(row + 4 * x)) ++x;
        // For the row A A K B B (K a key pixel), this adds [0,2), skips x 2, then adds [3,5).
        if (x > start) rects.Add(RECT{Moved(start, dx), Moved(y, dy), Moved(x, dx), Moved(y + 1, dy)});
        ++x;  // past the key pixel
      }
    }
  }
  // Rectangles left over from the last partial batch exist only in the buffer until this flush.
  rects.Flush();
  return rects.Result();
}
