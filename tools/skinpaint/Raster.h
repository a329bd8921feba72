#pragma once
// A plain RGB picture in memory with the few painting operations the skin's art is made of. Colours
// are 0xRRGGBB; Transparent is the skin's key colour, which the engine leaves out when it draws.
#include <cstddef>
#include <cstdint>
#include <vector>

using TRgb = uint32_t;

constexpr TRgb Rgb(int r, int g, int b) { return TRgb(r) << 16 | TRgb(g) << 8 | TRgb(b); }
constexpr TRgb Transparent = Rgb(255, 0, 255);

// a..b at t in 0..1, per channel.
TRgb Mix(TRgb a, TRgb b, double t);

class TRaster {
public:
  TRaster() = default;
  TRaster(int width, int height, TRgb fill = Transparent);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TRgb At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  // Outside the picture: nothing happens.
  void Set(int x, int y, TRgb colour);

  void Fill(int x, int y, int w, int h, TRgb colour);
  void HLine(int x, int y, int w, TRgb colour) { Fill(x, y, w, 1, colour); }
  void VLine(int x, int y, int h, TRgb colour) { Fill(x, y, 1, h, colour); }
  // Rows from top to bottom, top colour at the first row and bottom colour at the last.
  void VGradient(int x, int y, int w, int h, TRgb top, TRgb bottom);
  // Pixels whose centres lie inside a rectangle with corners of radius r.
  void RoundFill(int x, int y, int w, int h, int r, TRgb colour);
  // A rounded rectangle: a one-pixel outline and a vertical gradient inside.
  void RoundBox(int x, int y, int w, int h, int r, TRgb outline, TRgb top, TRgb bottom);
  // Characters of the map set pixels from (x, y): each character is looked up in keys/colours; '.'
  // and characters not found leave the pixel alone.
  void Glyph(int x, int y, const char* const* rows, int rowCount, const char* keys, const TRgb* colours);
  // A one-colour glyph centred in the rectangle.
  void CentredGlyph(int x, int y, int w, int h, const char* const* rows, int rowCount, TRgb colour);

  void Blit(const TRaster& source, int x, int y);
  TRaster MirroredLeftRight() const;
  TRaster Transposed() const;  // x and y exchanged: a horizontal design becomes a vertical one

private:
  int width_ = 0, height_ = 0;
  std::vector<TRgb> pixels_;
};

// Frames of one size side by side (or stacked), each painted by paint(frame, index from 0).
template <class Paint>
TRaster Strip(int frameWidth, int frameHeight, int frames, bool stacked, Paint paint) {
  TRaster strip(stacked ? frameWidth : frameWidth * frames, stacked ? frameHeight * frames : frameHeight);
  for (int i = 0; i < frames; ++i) {
    TRaster frame(frameWidth, frameHeight);
    paint(frame, i);
    strip.Blit(frame, stacked ? 0 : i * frameWidth, stacked ? i * frameHeight : 0);
  }
  return strip;
}
