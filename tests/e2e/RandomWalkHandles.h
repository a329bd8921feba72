#pragma once
// The GUI objects another process holds, to tell a leak over a long run.
//
// GetGuiResources answers 0 under Wine. There the GDI handle table of a process lies in its own
// memory (the table the 64-bit PEB points to, one entry of 24 bytes per handle, a non-zero type
// byte for a live one), so the live entries can be counted from outside. USER objects live in the
// wineserver's table, shared by every process: the program's windows are counted exactly, and the
// room left in the shared table (UserRoom) shows what else a leak takes.
#include <windows.h>

#include <map>

#include "framework/core/Types.h"

// GDI objects of the process (GetGuiResources where it answers, else the Wine table); -1 when
// neither can be read.
int GdiObjectsOf(HANDLE process);
// USER objects of the process as GetGuiResources tells them; 0 under Wine.
int UserObjectsOf(HANDLE process);
// Windows of the process: every top-level window (hidden ones too) with all its descendants.
int WindowsOf(DWORD processId);
// The same windows by class, to say which kind grew.
std::map<String, int> WindowClassesOf(DWORD processId);
