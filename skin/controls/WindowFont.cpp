#include "skin/controls/WindowFont.h"

#include "framework/ui/graphics/Canvas.h"

bool TakeWindowFont(TCanvas& canvas, HWND window) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  LOGFONTW logFont{};
  if (!font || !GetObjectW(font, sizeof(logFont), &logFont)) return false;
  // The canvas keeps a font of its own with the same description; its colour stays.
  canvas.Font()->SetLogFont(logFont);
  return true;
}
