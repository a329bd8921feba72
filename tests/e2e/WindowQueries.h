#pragma once
// Finding the controls of another process's window and reading them.
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "framework/core/Types.h"

// The first visible descendant whose class is one of `classes` (and, when given, whose text is `text`).
HWND FindChild(HWND parent, std::initializer_list<const wchar_t*> classes, const wchar_t* text = nullptr);
// Every visible descendant of a class, from left to right on the screen.
std::vector<HWND> ChildrenLeftToRight(HWND parent, const wchar_t* className);
// The text of a control of another process, asked of the control itself (GetWindowText would not).
String ControlText(HWND control);
// Text set the way a paste does it: the control's own window gets the text.
void SetControlText(HWND control, const String& text);
