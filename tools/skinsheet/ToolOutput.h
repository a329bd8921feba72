#pragma once
// Messages of a console tool that show whatever the code page: a console gets UTF-16 through
// WriteConsoleW; a pipe or file gets UTF-8 bytes. (Wide printf in the "C" locale drops every
// character outside ASCII, which left the Chinese error texts blank.)
#include "framework/core/Types.h"

// Writes text as it is (add the line end yourself) to standard error.
void WriteError(const String& text);
