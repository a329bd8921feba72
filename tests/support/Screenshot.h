#pragma once
// Pictures of the windows a test run skins, written to build/screenshots/ so that a person can look
// at what the tests saw.
#include <windows.h>

#include <initializer_list>
#include <string>

// What the screen shows of the window (frame included), as a BMP file named `name`.bmp; false when
// the window cannot be captured or the file cannot be written.
bool SaveWindowScreenshot(HWND window, const std::wstring& name);

// The same for several windows at once (a form and the menu dropped from it): the smallest
// rectangle that holds them all.
bool SaveWindowsScreenshot(std::initializer_list<HWND> windows, const std::wstring& name);
