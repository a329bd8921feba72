#include "tests/support/Screenshot.h"

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"

namespace {

bool SaveScreenRect(const RECT& r, const std::wstring& name) {
  if (r.right <= r.left || r.bottom <= r.top) return false;
  TBitmap picture(r.right - r.left, r.bottom - r.top);
  // Only the part on the screen is read (a maximized window reaches past its edges, and a copy
  // from outside the screen gives nothing at all); the rest stays black.
  const RECT screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT visible{};
  if (!IntersectRect(&visible, &r, &screenRect)) return false;
  TWindowDC screen(nullptr);
  BitBlt(picture.Canvas()->Handle(), visible.left - r.left, visible.top - r.top, visible.right - visible.left,
         visible.bottom - visible.top, screen, visible.left, visible.top, SRCCOPY);
  const std::wstring dir = KORVEL_SCREENSHOT_DIR;
  CreateDirectoryW(dir.c_str(), nullptr);
  try {
    picture.SaveToFile(dir + L"\\" + name + L".bmp");
  } catch (...) {
    return false;
  }
  return true;
}

}  // namespace

bool SaveWindowScreenshot(HWND window, const std::wstring& name) { return SaveWindowsScreenshot({window}, name); }

bool SaveWindowsScreenshot(std::initializer_list<HWND> windows, const std::wstring& name) {
  RECT all{};
  for (HWND window : windows) {
    RECT r{};
    if (!GetWindowRect(window, &r)) return false;
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
    UnionRect(&all, &all, &r);
  }
  return SaveScreenRect(all, name);
}
