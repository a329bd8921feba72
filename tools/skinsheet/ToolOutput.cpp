/*
 * Sends text to standard error, and drops it silently when there is no such handle.
 */
#include "tools/skinsheet/ToolOutput.h"

#include <windows.h>

#include "framework/core/Text.h"

void WriteError(const String& text) {
  HANDLE out = GetStdHandle(STD_ERROR_HANDLE);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) return;
  DWORD mode = 0, written = 0;
  // GetConsoleMode fails on a pipe or file, which then gets UTF-8 bytes instead.
  if (GetConsoleMode(out, &mode)) {
    WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  const std::string bytes = StringToUtf8(text);
  WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}
