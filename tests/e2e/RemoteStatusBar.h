#pragma once
// Reads a panel text of a status bar that lives in another process.
#include <windows.h>

#include "framework/core/Types.h"

String RemoteStatusPanelText(HANDLE process, HWND statusBar, int panel);
