#pragma once
// The font a control's window draws its text with (WM_GETFONT), given to a canvas so that skinned
// text looks like the control's own.
#include <windows.h>

class TCanvas;

// False, leaving the canvas's font alone, when the window answers no font.
bool TakeWindowFont(TCanvas& canvas, HWND window);
