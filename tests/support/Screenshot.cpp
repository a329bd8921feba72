/*
 * Captures windows as they look on screen into bitmap files. SaveWindowsScreenshot makes each
 * window repaint, then WaitForDisplay samples probe points until each window's own pixels match
 * what the screen shows or the patience runs out, and only then SaveScreenRect copies the union of
 * the window rectangles from the screen into a BMP in KORVEL_SCREENSHOT_DIR.
 */
#include "tests/support/Screenshot.h"

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"

#include <algorithm>
#include <vector>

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
  // The destination offset puts the on-screen part where it lies inside the picture: for r
  // starting at x -8, visible starts at 0 and lands at column 8.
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

namespace {

struct ProbeWalk {
  RECT Outer;
  std::vector<POINT>* Probes;
};

BOOL CALLBACK AddChildProbes(HWND child, LPARAM data) {
  auto& walk = *reinterpret_cast<ProbeWalk*>(data);
  RECT c{};
  if (!IsWindowVisible(child) || !GetWindowRect(child, &c) || IsRectEmpty(&c)) return TRUE;
  const int x = (c.left + c.right) / 2 - walk.Outer.left;
  walk.Probes->push_back(POINT{x, (c.top + c.bottom) / 2 - walk.Outer.top});
  // The second probe sits 3 pixels below a child's top edge, or half its height for children
  // shorter than 6 pixels.
  walk.Probes->push_back(POINT{x, c.top + std::min<LONG>(3, (c.bottom - c.top) / 2) - walk.Outer.top});
  return TRUE;
}

// Points of a window to compare, in its window coordinates: a grid over it, and the middle and
// top middle of each shown child (a child painted last is flushed to the display last).
std::vector<POINT> DisplayProbes(HWND window) {
  constexpr int kSteps = 6;
  RECT r{};
  GetWindowRect(window, &r);
  std::vector<POINT> probes;
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j)
      probes.push_back(POINT{(r.right - r.left - 1) * i / (kSteps - 1), (r.bottom - r.top - 1) * j / (kSteps - 1)});
  ProbeWalk walk{r, &probes};
  EnumChildWindows(window, &AddChildProbes, reinterpret_cast<LPARAM>(&walk));
  return probes;
}

}  // namespace

int WaitForDisplay(std::initializer_list<HWND> windows, DWORD patienceMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    int differing = 0;
    for (HWND window : windows) {
      RECT r{};
      if (!GetWindowRect(window, &r)) continue;
      HRGN shape = CreateRectRgn(0, 0, 0, 0);
      // A window region is in window coordinates, which the probes share, so probes outside the
      // window's shape are skipped.
      const bool shaped = GetWindowRgn(window, shape) != ERROR;
      HDC own = GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE), screen = GetDC(nullptr);
      for (const POINT p : DisplayProbes(window)) {
        const POINT at{r.left + p.x, r.top + p.y};
        if (shaped && !PtInRegion(shape, p.x, p.y)) continue;
        // A point covered by another top-level window would compare against that window's pixels,
        // so it is not counted.
        if (GetAncestor(WindowFromPoint(at), GA_ROOT) != GetAncestor(window, GA_ROOT)) continue;
        differing += GetPixel(own, p.x, p.y) != GetPixel(screen, at.x, at.y);
      }
      ReleaseDC(nullptr, screen);
      ReleaseDC(window, own);
      DeleteObject(shape);
    }
    // Returns the number of probes still differing, zero once the display has caught up.
    if (!differing || GetTickCount() - start > patienceMs) return differing;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

bool SaveWindowScreenshot(HWND window, const std::wstring& name) { return SaveWindowsScreenshot({window}, name); }

bool SaveWindowsScreenshot(std::initializer_list<HWND> windows, const std::wstring& name) {
  RECT all{};
  for (HWND window : windows) {
    RECT r{};
    if (!GetWindowRect(window, &r)) return false;
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
    UnionRect(&all, &all, &r);
  }
  WaitForDisplay(windows);
  return SaveScreenRect(all, name);
}
