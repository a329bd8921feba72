// The system's ANSI code page (936 on a Simplified-Chinese Windows).
#include <windows.h>

#include "framework/core/Text.h"

// Two passes: the first call, with no buffer, returns the UTF-16 length needed; the second fills
// the buffer. Empty input returns early because the conversion functions fail on a zero length.
String AnsiToString(std::string_view bytes) {
  if (bytes.empty()) return String();
  int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  String out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

// Same two-pass sizing; characters the ANSI code page cannot hold become its default character.
std::string StringToAnsi(const String& text) {
  if (text.empty()) return std::string();
  int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}
