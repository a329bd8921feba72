#pragma once
// Counts the drawing this program's own code puts on the screen: a call whose destination DC
// belongs to a window (WindowFromDC answers one) draws on the screen; block transfers among them
// are the screen copies. Drawing done by system modules (a common control painting itself) is not
// counted.
#include <windows.h>

#include <functional>

struct TDrawCounts {
  int blits = 0;   // block transfers onto a window DC
  int others = 0;  // any other drawing onto a window DC
};

// Points this program's import entries of the drawing calls at counting wrappers; the number of
// entries changed. Once per process.
int InstallDrawCounting();
// From now on only drawing onto this window's DCs counts; null: any window's.
void CountDrawingOn(HWND window);
// What `action` drew on the screen.
TDrawCounts CountDrawing(const std::function<void()>& action);
