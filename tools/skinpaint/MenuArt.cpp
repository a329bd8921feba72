// Menus: the bar under the title (two frames stacked, active above inactive), the popup window's
// background with its three-pixel ring, and the item strip (frame 1 normal, 2 separator, 4 selected).
#include "tools/skinpaint/Palette.h"
#include "tools/skinpaint/SkinArt.h"

namespace {
using namespace palette;

TRaster MenuBar() {
  return Strip(16, 20, 2, true, [](TRaster& f, int s) {
    f.VGradient(0, 0, 16, 19, s == 0 ? FaceLight : Face, s == 0 ? Rgb(230, 235, 241) : Face);
    f.HLine(0, 19, 16, LineLight);
  });
}

TRaster MenuBackground() {
  TRaster f(24, 24, Rgb(250, 251, 252));
  f.Fill(0, 0, 24, 24, Line);
  f.Fill(1, 1, 22, 22, Rgb(250, 251, 252));
  return f;
}

// Separators use the bottom rows of frame 2: an etched line four rows above its end.
TRaster MenuItem() {
  return Strip(24, 20, 5, false, [](TRaster& f, int s) {
    if (s == 1) {
      f.HLine(2, 15, 20, LineLight);
      f.HLine(2, 16, 20, White);
    } else if (s == 3) {
      f.RoundBox(0, 0, 24, 20, 3, AccentDark, AccentLight, Accent);
    } else if (s == 4) {
      f.RoundBox(0, 0, 24, 20, 3, AccentLight, White, AccentWash);
    }
  });
}

// A top-level menu caption: normal (see-through), pressed, disabled, hot.
TRaster MenuButton() {
  return Strip(24, 20, 4, false, [](TRaster& f, int s) {
    if (s == 1) f.RoundBox(0, 1, 24, 18, 3, Line, FaceDark, Face);
    if (s == 3) f.RoundBox(0, 1, 24, 18, 3, AccentLight, White, AccentWash);
  });
}
}  // namespace

void PaintMenuArt(TSkinImages& images) {
  images.push_back({"menu.bmp", MenuBar()});
  images.push_back({"menuframe.bmp", MenuBackground()});
  images.push_back({"menuitem.bmp", MenuItem()});
  images.push_back({"menubutton.bmp", MenuButton()});
}
