#pragma once
// Command identifiers of menu items, unique in the process while the item lives. They stay below
// the system commands (SC_SIZE = 0xF000 and up) so a WM_COMMAND can never be mistaken for one.
#include <windows.h>

UINT AllocateMenuCommand();
void ReleaseMenuCommand(UINT command);
