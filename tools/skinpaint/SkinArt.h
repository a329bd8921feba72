#pragma once
// The pictures of the shipped skin, each under the member name the description gives it.
#include <string>
#include <vector>

#include "tools/skinpaint/Raster.h"

struct TSkinImage {
  std::string Name;
  TRaster Picture;
};

using TSkinImages = std::vector<TSkinImage>;

// Window frame, title, caption buttons and the MDI buttons; the top corners rounded with that
// radius (0: square).
void PaintFrameArt(TSkinImages& images, int cornerRadius = 5);
// Push, check and radio buttons, boxes, tabs, status bar, combo box, header, progress, track bar,
// up-down buttons.
void PaintControlArt(TSkinImages& images);
// Menu bar, popup background and menu items.
void PaintMenuArt(TSkinImages& images);
// Scroll-bar arrows, tracks and thumbs.
void PaintScrollArt(TSkinImages& images);

// The copper scheme: every colour with its red and blue exchanged (slate blue turns copper; the
// transparent magenta stays as it is).
void ApplyCopperScheme(TSkinImages& images);

// Small one-colour glyphs shared by the painters ('#' is ink).
namespace glyphs {
extern const char* const Close[8];
extern const char* const Maximize[8];
extern const char* const Restore[8];
extern const char* const Minimize[8];
extern const char* const Help[8];
extern const char* const ChevronDown[4];
extern const char* const ChevronUp[4];
extern const char* const ChevronLeft[7];
extern const char* const ChevronRight[7];
}  // namespace glyphs
