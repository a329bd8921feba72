#pragma once
// Writing the values the tweaks change, in the 64-bit view (tests/support gives them back).
#include <windows.h>

#include "framework/core/Types.h"
#include "tests/support/RegistryRead.h"
#include "tests/support/RegistryRestore.h"

void WriteString(HKEY root, const String& path, const String& name, const String& text);
