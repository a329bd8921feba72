// The window frame: the title strip (top), the borders that carry the rounded top corners (left and
// right run the whole window height, so the corners are theirs), the bottom edge, the caption text
// back, the caption buttons and the MDI buttons. Sizes here and in the description go together.
#include <cmath>

#include "tools/skinpaint/Palette.h"
#include "tools/skinpaint/SkinArt.h"

namespace {
using namespace palette;

constexpr int TitleHeight = 28;
constexpr int BorderWidth = 5;
// The radius of the rounded top corners; 0 for square ones (set by PaintFrameArt).
int CornerRadius = 5;
constexpr int SideHeight = 64;  // title part, stretched middle, bottom part

struct TFrameColours {
  TRgb Outline, Highlight, Top, Bottom, Body, Inner;
};
constexpr TFrameColours ActiveColours{FrameOutline, FrameHighlight, TitleTop, TitleBottom, FrameBody, FrameInner};
constexpr TFrameColours IdleColours{IdleOutline, IdleHighlight, IdleTop, IdleBottom, IdleBody, IdleInner};

TRgb TitleRow(const TFrameColours& c, int y) {
  if (y == 0) return c.Outline;
  if (y == 1) return c.Highlight;
  if (y == TitleHeight - 1) return c.Inner;
  return Mix(c.Top, c.Bottom, double(y - 2) / (TitleHeight - 4));
}

void PaintTop(TRaster& frame, int index) {
  const TFrameColours& c = index == 0 ? ActiveColours : IdleColours;
  for (int y = 0; y < TitleHeight; ++y) frame.HLine(0, y, frame.Width(), TitleRow(c, y));
}

// The left border, outline at x = 0; the right border is its mirror image.
void PaintSide(TRaster& frame, int index) {
  const TFrameColours& c = index == 0 ? ActiveColours : IdleColours;
  const int bottomStart = SideHeight - BorderWidth;
  for (int y = 0; y < SideHeight; ++y)
    for (int x = 0; x < BorderWidth; ++x) {
      TRgb colour;
      if (y < TitleHeight) {
        colour = x == 0 ? c.Outline : x == 1 && y > 0 ? c.Highlight : TitleRow(c, y);
        if (x == BorderWidth - 1 && y == TitleHeight - 1) colour = c.Inner;
      } else if (y < bottomStart) {
        colour = x == 0 ? c.Outline : x == 1 ? c.Highlight : x == BorderWidth - 1 ? c.Inner : c.Body;
      } else {
        const int row = y - bottomStart;  // 0 inner line .. 4 outline, as the bottom edge
        colour = x == 0 || row == 4 ? c.Outline
                 : row == 3 || x == 1 ? c.Highlight
                 : x == BorderWidth - 1 && row == 0 ? c.Inner
                                                    : c.Body;
      }
      // The rounded corner: magenta outside the arc, then the outline and highlight rings.
      if (x < CornerRadius && y < CornerRadius) {
        const double dx = CornerRadius - (x + 0.5), dy = CornerRadius - (y + 0.5);
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > CornerRadius)
          colour = Transparent;
        else if (d > CornerRadius - 1)
          colour = c.Outline;
        else if (d > CornerRadius - 2)
          colour = c.Highlight;
      }
      frame.Set(x, y, colour);
    }
}

void PaintBottom(TRaster& frame, int index) {
  const TFrameColours& c = index == 0 ? ActiveColours : IdleColours;
  const TRgb rows[BorderWidth] = {c.Inner, c.Body, c.Body, c.Highlight, c.Outline};
  for (int y = 0; y < BorderWidth; ++y) frame.HLine(0, y, frame.Width(), rows[y]);
}

// Behind the caption text: a soft accent underline with rounded ends; the rest is see-through. The
// left piece (TXTBackleft) is mostly see-through, so that the line starts under the text rather than
// under the blanks the caption is prefixed with.
constexpr int TextBackLeft = 12;
void PaintTextBack(TRaster& frame, int index) {
  const TRgb line = index == 0 ? AccentLight : IdleInner;
  frame.RoundFill(TextBackLeft - 2, TitleHeight - 7, frame.Width() - TextBackLeft, 2, 1, line);
}

enum class TCaptionLook { Normal, Disabled, Hover };

// Frames: normal, pressed, hot, inactive window.
TRaster CaptionStrip(const char* const* glyph, bool danger, TCaptionLook look) {
  return Strip(22, 18, 4, false, [&](TRaster& f, int i) {
    TRgb ink = i == 3 ? TitleGlyphIdle : TitleGlyph;
    if (look == TCaptionLook::Disabled) {
      ink = i == 3 ? Rgb(150, 158, 168) : Rgb(128, 150, 172);
    } else if (i == 1) {
      f.RoundFill(0, 0, 22, 18, 3, danger ? DangerDark : FrameOutline);
    } else if (i == 2 || (i == 0 && look == TCaptionLook::Hover)) {
      f.RoundFill(0, 0, 22, 18, 3, danger ? Danger : Rgb(100, 128, 155));
    }
    f.CentredGlyph(0, 0, 22, 18, glyph, 8, ink);
  });
}

void AddCaptionButton(TSkinImages& images, const char* name, const char* const* glyph, bool danger) {
  images.push_back({std::string(name) + ".bmp", CaptionStrip(glyph, danger, TCaptionLook::Normal)});
  images.push_back({std::string(name) + "_hover.bmp", CaptionStrip(glyph, danger, TCaptionLook::Hover)});
  images.push_back({std::string(name) + "_disabled.bmp", CaptionStrip(glyph, danger, TCaptionLook::Disabled)});
}

// Three buttons of four frames (normal, pressed, hot, inactive): minimise, restore, close; they sit
// in the light menu bar.
TRaster MdiButtons() {
  const char* const* glyphOf[3] = {glyphs::Minimize, glyphs::Restore, glyphs::Close};
  return Strip(16, 14, 12, false, [&](TRaster& f, int i) {
    const int state = i % 4;
    if (state == 1) f.RoundBox(0, 0, 16, 14, 2, Line, FaceDark, LineLight);
    if (state == 2) f.RoundBox(0, 0, 16, 14, 2, AccentLight, White, AccentWash);
    f.CentredGlyph(0, 0, 16, 14, glyphOf[i / 4], 8, state == 3 ? TextDisabled : Text);
  });
}
}  // namespace

void PaintFrameArt(TSkinImages& images, int cornerRadius) {
  CornerRadius = cornerRadius;
  images.push_back({"top.bmp", Strip(64, TitleHeight, 2, true, PaintTop)});
  images.push_back({"bottom.bmp", Strip(32, BorderWidth, 2, true, PaintBottom)});
  TRaster left = Strip(BorderWidth, SideHeight, 2, false, PaintSide);
  TRaster right = Strip(BorderWidth, SideHeight, 2, false, [](TRaster& f, int i) {
    TRaster side(BorderWidth, SideHeight);
    PaintSide(side, i);
    f.Blit(side.MirroredLeftRight(), 0, 0);
  });
  images.push_back({"left.bmp", left});
  images.push_back({"right.bmp", right});
  images.push_back({"textback.bmp", Strip(24, TitleHeight, 2, true, PaintTextBack)});
  AddCaptionButton(images, "close", glyphs::Close, true);
  AddCaptionButton(images, "maximize", glyphs::Maximize, false);
  AddCaptionButton(images, "restore", glyphs::Restore, false);
  AddCaptionButton(images, "minimize", glyphs::Minimize, false);
  images.push_back({"help.bmp", CaptionStrip(glyphs::Help, false, TCaptionLook::Normal)});
  images.push_back({"help_hover.bmp", CaptionStrip(glyphs::Help, false, TCaptionLook::Hover)});
  images.push_back({"mdibuttons.bmp", MdiButtons()});
}
