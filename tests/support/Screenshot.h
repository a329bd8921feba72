#pragma once
// Pictures of the windows a test run skins, written to build/screenshots/ so that a person can look
// at what the tests saw.
#include <windows.h>

#include <initializer_list>
#include <string>

// Under Wine a window's painting reaches the display a moment later (its surface is flushed while
// the thread waits). Waits, without handling any message (the caller may be inside a menu's or a
// dialog's loop), until the screen shows what the windows painted (on a grid of each and at every shown
// child) wherever no other window covers them nor their region cuts them off, or `patienceMs` has
// passed; the number of points still different.
int WaitForDisplay(std::initializer_list<HWND> windows, DWORD patienceMs = 1000);

// What the screen shows of the window (frame included), once WaitForDisplay is done, as a BMP file
// named `name`.bmp; false when the window cannot be captured or the file cannot be written.
bool SaveWindowScreenshot(HWND window, const std::wstring& name);

// The same for several windows at once (a form and the menu dropped from it): the smallest
// rectangle that holds them all.
bool SaveWindowsScreenshot(std::initializer_list<HWND> windows, const std::wstring& name);
