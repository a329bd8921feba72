#include "tests/support/Screenshot.h"

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"

bool SaveWindowScreenshot(HWND window, const std::wstring& name) {
  RECT r{};
  if (!GetWindowRect(window, &r) || r.right <= r.left || r.bottom <= r.top) return false;
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
  TBitmap picture(r.right - r.left, r.bottom - r.top);
  TWindowDC screen(nullptr);
  BitBlt(picture.Canvas()->Handle(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  const std::wstring dir = KORVEL_SCREENSHOT_DIR;
  CreateDirectoryW(dir.c_str(), nullptr);
  try {
    picture.SaveToFile(dir + L"\\" + name + L".bmp");
  } catch (...) {
    return false;
  }
  return true;
}
