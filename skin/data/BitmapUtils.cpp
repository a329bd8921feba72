#include "skin/data/BitmapUtils.h"

#include <cstring>
#include <vector>

#include "framework/ui/graphics/Bitmap.h"

namespace {

// The transforms address three bytes per pixel; anything else would be read past its rows.
bool Prepare(TBitmap& bitmap) {
  if (bitmap.Empty()) return false;
  if (bitmap.PixelFormat() != TPixelFormat::pf24bit) bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  return true;
}

// The whole image as a bottom-up 32-bit block (row 0 is the image's bottom row), read by GDI.
std::vector<uint32_t> ReadBlock(TBitmap& bitmap) {
  const int w = bitmap.Width(), h = bitmap.Height();
  std::vector<uint32_t> block(static_cast<size_t>(w) * h);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(block.size() * 4);
  info.bmiHeader.biXPelsPerMeter = 1;
  info.bmiHeader.biYPelsPerMeter = 1;
  TWindowDC screen;
  GetDIBits(screen, bitmap.Handle(), 0, static_cast<UINT>(h), block.data(), &info, DIB_RGB_COLORS);
  return block;
}

void PutPixel(uint8_t* row, int x, uint32_t bgrx) {
  std::memcpy(row + 3 * x, &bgrx, 3);  // blue, green, red; the fourth byte is not written
}

enum class Turn { Left, Right };

void Rotate(TBitmap& bitmap, Turn turn) {
  if (!Prepare(bitmap)) return;
  const int w = bitmap.Width(), h = bitmap.Height();
  const std::vector<uint32_t> block = ReadBlock(bitmap);
  auto source = [&](int column, int imageRow) { return block[static_cast<size_t>(h - 1 - imageRow) * w + column]; };
  bitmap.SetSize(h, w);
  for (int j = 0; j < w; ++j) {
    if (turn == Turn::Left) {
      uint8_t* row = bitmap.ScanLine(w - 1 - j);  // the source's right column becomes the top row
      for (int y = 0; y < h; ++y) PutPixel(row, y, source(j, y));
    } else {
      uint8_t* row = bitmap.ScanLine(j);  // the source's left column, bottom first, becomes the top row
      for (int x = 0; x < h; ++x) PutPixel(row, x, source(j, h - 1 - x));
    }
  }
}

}  // namespace

void FlipHorizontal(TBitmap& bitmap) {
  if (!Prepare(bitmap)) return;
  const int w = bitmap.Width();
  std::vector<uint8_t> buffer(static_cast<size_t>(3) * w);
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    std::memcpy(buffer.data(), row, buffer.size());
    for (int c = 0; c < w; ++c) std::memcpy(row + 3 * c, buffer.data() + 3 * (w - 1 - c), 3);
  }
}

void FlipVertical(TBitmap& bitmap) {
  if (!Prepare(bitmap)) return;
  const int w = bitmap.Width(), h = bitmap.Height();
  TBitmap flipped(w, h, bitmap.PixelFormat());
  // Assign copies transparency too: keep the bitmap's own.
  flipped.SetTransparent(bitmap.Transparent());
  if (bitmap.TransparentMode() == TTransparentMode::tmFixed) flipped.SetTransparentColor(bitmap.TransparentColor());
  for (int i = 0; i < h; ++i) std::memcpy(flipped.ScanLine(h - 1 - i), bitmap.ScanLine(i), static_cast<size_t>(3) * w);
  bitmap.Assign(flipped);
}

void RotateLeft(TBitmap& bitmap) { Rotate(bitmap, Turn::Left); }
void RotateRight(TBitmap& bitmap) { Rotate(bitmap, Turn::Right); }
