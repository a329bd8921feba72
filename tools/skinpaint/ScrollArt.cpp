// Scroll bars, designed 16 pixels thick (the engine scales the bar to the real thickness): the
// 23-frame arrow strip, the two tracks and the two thumbs.
#include "tools/skinpaint/Palette.h"
#include "tools/skinpaint/SkinArt.h"

namespace {
using namespace palette;

// Frames in groups of four per direction (left, right, up, down): normal, pressed, hot, disabled;
// frames 17 to 23 are spare and see-through.
TRaster ScrollArrows() {
  return Strip(16, 16, 23, false, [](TRaster& f, int i) {
    if (i >= 16) return;
    const int direction = i / 4, s = i % 4;
    if (s == 1) f.RoundBox(1, 1, 14, 14, 3, Line, LineLight, Rgb(214, 220, 228));
    if (s == 2) f.RoundBox(1, 1, 14, 14, 3, LineLight, White, FaceLight);
    const TRgb ink = s == 3 ? TextDisabled : s == 1 ? Text : LineDark;
    const char* const* glyph[4] = {glyphs::ChevronLeft, glyphs::ChevronRight, glyphs::ChevronUp, glyphs::ChevronDown};
    f.CentredGlyph(0, 0, 16, 16, glyph[direction], direction < 2 ? 7 : 4, ink);
  });
}

// Four frames of a track; frame 1 is the one drawn. Horizontal design; the vertical track is its
// transpose.
TRaster HorizontalTrack() {
  return Strip(16, 16, 4, false, [](TRaster& f, int s) {
    f.Fill(0, 0, 16, 16, s == 3 ? FaceLight : Track);
    f.HLine(0, 0, 16, LineLight);
    f.HLine(0, 15, 16, LineLight);
  });
}

// Three frames: normal, pressed, hot; a rounded pill inset from the bar's edges.
TRaster HorizontalThumb() {
  return Strip(16, 16, 3, false, [](TRaster& f, int s) {
    const TRgb fill[3] = {Rgb(176, 186, 198), Rgb(116, 132, 150), Rgb(152, 164, 178)};
    f.RoundFill(0, 3, 16, 10, 4, fill[s]);
  });
}

TRaster TransposedFrames(const TRaster& strip, int frames) {
  const int fw = strip.Width() / frames, fh = strip.Height();
  TRaster result(fh * frames, fw);
  for (int i = 0; i < frames; ++i) {
    TRaster frame(fw, fh);
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) frame.Set(x, y, strip.At(i * fw + x, y));
    result.Blit(frame.Transposed(), i * fh, 0);
  }
  return result;
}
}  // namespace

void PaintScrollArt(TSkinImages& images) {
  images.push_back({"scrollarrows.bmp", ScrollArrows()});
  images.push_back({"hscrollshaft.bmp", HorizontalTrack()});
  images.push_back({"vscrollshaft.bmp", TransposedFrames(HorizontalTrack(), 4)});
  images.push_back({"hscrollthumb.bmp", HorizontalThumb()});
  images.push_back({"vscrollthumb.bmp", TransposedFrames(HorizontalThumb(), 3)});
}
