#pragma once
// Pictures of the windows a test run skins, written to build/screenshots/ so that a person can look
// at what the tests saw.
#include <windows.h>

#include <string>

// What the screen shows of the window (frame included), as a BMP file named `name`.bmp; false when
// the window cannot be captured or the file cannot be written.
bool SaveWindowScreenshot(HWND window, const std::wstring& name);
