/*
 * Implements the in-memory picture. Pixels sit row by row in one vector, and every write goes
 * through Set, which drops coordinates outside the picture, so Fill, the gradients, the rounded
 * shapes, glyphs and Blit can paint partly off the edge without their own checks. Mix supplies the
 * row colours of VGradient and RoundBox. InsideRounded is the one shape test shared by RoundFill
 * and the inner part of RoundBox.
 */
#include "tools/skinpaint/Raster.h"

#include <cmath>
#include <cstring>

TRgb Mix(TRgb a, TRgb b, double t) {
  auto channel = [&](int shift) {
    // Each 8-bit channel is taken out, moved the fraction t of the way from a to b, rounded with
    // lround and shifted back. For example, blue 0 to 255 at t = 0.5 gives 127.5, which becomes
    // 128.
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    return TRgb(std::lround(ca + (cb - ca) * t)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

TRaster::TRaster(int width, int height, TRgb fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

void TRaster::Set(int x, int y, TRgb colour) {
  // Row-major index: pixel (x, y) sits at y × width + x.
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y) * width_ + x] = colour;
}

void TRaster::Fill(int x, int y, int w, int h, TRgb colour) {
  // A zero or negative w or h paints nothing.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, colour);
}

void TRaster::VGradient(int x, int y, int w, int h, TRgb top, TRgb bottom) {
  // With h = 1 the fraction is fixed at 0 to avoid dividing by zero. Otherwise row j gets j / (h −
  // 1), so h = 5 gives 0, 0.25, 0.5, 0.75, 1.
  for (int j = 0; j < h; ++j) HLine(x, y + j, w, Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0.0));
}

namespace {
// Whether the pixel (i, j) of a w x h box lies inside its rounded outline of radius r.
bool InsideRounded(int i, int j, int w, int h, int r) {
  if (r <= 0) return true;
  const double px = i + 0.5, py = j + 0.5;
  // The pixel centre is clamped into the rectangle inset by r on every side. Along a straight edge
  // one of dx and dy becomes 0, so only the corners are cut. Example: a 22 × 18 box with r = 3.
  // Pixel (0, 0) is 12.5 from (3, 3) squared and lies outside; pixel (1, 0) is 8.5 and lies inside
  // the 9.25 limit.
  const double cx = px < r ? r : (px > w - r ? w - r : px);
  const double cy = py < r ? r : (py > h - r ? h - r : py);
  const double dx = px - cx, dy = py - cy;
  return dx * dx + dy * dy <= double(r) * r + 0.25;
}
}  // namespace

void TRaster::RoundFill(int x, int y, int w, int h, int r, TRgb colour) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (InsideRounded(i, j, w, h, r)) Set(x + i, y + j, colour);
}

void TRaster::RoundBox(int x, int y, int w, int h, int r, TRgb outline, TRgb top, TRgb bottom) {
  // The whole shape is filled with the outline colour first. The inner box, one pixel in on every
  // side with radius r − 1, is then painted over it, leaving a one-pixel ring.
  RoundFill(x, y, w, h, r, outline);
  for (int j = 1; j < h - 1; ++j) {
    // Inner rows 1..h−2 run from top to bottom. At h ≤ 3 there is at most one inner row, and it
    // takes the top colour.
    const TRgb c = Mix(top, bottom, h > 3 ? double(j - 1) / (h - 3) : 0.0);
    for (int i = 1; i < w - 1; ++i)
      if (InsideRounded(i - 1, j - 1, w - 2, h - 2, r > 0 ? r - 1 : 0)) Set(x + i, y + j, c);
  }
}

void TRaster::Glyph(int x, int y, const char* const* rows, int rowCount, const char* keys, const TRgb* colours) {
  for (int j = 0; j < rowCount; ++j)
    for (int i = 0; rows[j][i]; ++i) {
      // Each row ends at its terminator. The colour is the one at the character's position in
      // keys, and '.' is skipped even when keys holds it.
      const char* key = std::strchr(keys, rows[j][i]);
      if (rows[j][i] != '.' && key) Set(x + i, y + j, colours[key - keys]);
    }
}

void TRaster::CentredGlyph(int x, int y, int w, int h, const char* const* rows, int rowCount, TRgb colour) {
  // The glyph's width is taken from its first row. Integer division puts an odd leftover pixel on
  // the right or bottom: for example, a 7-wide glyph in 16 is placed at x + 4.
  const int gw = int(std::strlen(rows[0]));
  const TRgb colours[] = {colour};
  Glyph(x + (w - gw) / 2, y + (h - rowCount) / 2, rows, rowCount, "#", colours);
}

void TRaster::Blit(const TRaster& source, int x, int y) {
  // Every source pixel is copied as it is, so a Transparent pixel in the source overwrites what
  // was beneath rather than letting it through.
  for (int j = 0; j < source.height_; ++j)
    for (int i = 0; i < source.width_; ++i) Set(x + i, y + j, source.At(i, j));
}

TRaster TRaster::MirroredLeftRight() const {
  TRaster result(width_, height_);
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i) result.Set(width_ - 1 - i, j, At(i, j));
  return result;
}

TRaster TRaster::Transposed() const {
  TRaster result(height_, width_);
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i) result.Set(j, i, At(i, j));
  return result;
}
