/*
 * Finds, tests and removes the "&" accelerator marker of menu captions; IsAccel builds on
 * GetHotkey and compares both characters after upper-casing them with CharUpperW.
 */
#include "framework/ui/menus/Hotkey.h"

#include <windows.h>

namespace {
wchar_t Upper(wchar_t c) {
  // CharUpperW takes a single character in the low word of its argument.
  return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
}
}  // namespace

wchar_t GetHotkey(const String& caption) {
  // The bound i + 1 < size leaves a trailing "&" with nothing after it unmatched, so "File&"
  // yields 0.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    if (caption[i + 1] != L'&') return caption[i + 1];
    ++i;  // "&&" is a literal ampersand
  }
  return 0;
}

bool IsAccel(wchar_t key, const String& caption) {
  const wchar_t hotkey = GetHotkey(caption);
  return hotkey != 0 && key != 0 && Upper(hotkey) == Upper(key);
}

String StripHotkey(const String& caption) {
  String shown;
  shown.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == L'&') {
      // A lone "&" at the end is dropped rather than shown.
      if (i + 1 >= caption.size()) break;
      ++i;
    }
    shown += caption[i];
  }
  return shown;
}
