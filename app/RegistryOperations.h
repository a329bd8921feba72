#pragma once
// The registry operations every tweak goes through, and the "提示" box that tells their outcome.
// Keys are opened in the 64-bit view; a failing write raises ERegistryException
// ("Failed to set data for 'name'"), which the caller lets rise to the top-level error box.
#include <windows.h>

#include <cstdint>

#include "framework/core/Types.h"

// Create-or-open root\keyPath (every missing level), write one value, close.
void WriteStringValue(HKEY root, const String& keyPath, const String& valueName, const String& text);
void WriteIntegerValue(HKEY root, const String& keyPath, const String& valueName, int32_t value);

// Opens the key for writing (creating it when missing) and deletes one value. True when the value
// is gone, also when it never existed; otherwise false with the system's code in *error.
bool DeleteRegistryValue(HKEY root, const String& keyPath, const String& valueName, LONG* error = nullptr);

// Deletes root\keyPath with everything below it, depth first. ERROR_SUCCESS also when the key was
// not there; an empty path is refused (ERROR_BADKEY) rather than taken as the root itself.
LONG DeleteKeyTree(HKEY root, const String& keyPath);

// Deletes the key tree and tells the user: "清空完成", or "清空失败：reason" when a key that exists
// stays. Returns whether the key is gone.
bool ClearHistoryKey(HKEY root, const String& keyPath);

// Deletes one value and tells the user: successText, or "删除失败：reason" when the value stays.
bool DeleteValueAndReport(HKEY root, const String& keyPath, const String& valueName, const String& successText);

// The outcome box: owned by the application, caption "提示", one OK button, no icon.
void ShowOutcome(const String& text);
