#pragma once
// The "&" accelerator of a menu caption: "&File" is chosen with F, "&&" shows one "&".
#include "framework/core/Types.h"

// The character after the first single "&", or 0 when the caption has none.
wchar_t GetHotkey(const String& caption);
// Whether `key` is the caption's accelerator, ignoring case.
bool IsAccel(wchar_t key, const String& caption);
// The caption as shown: markers removed, "&&" turned into "&".
String StripHotkey(const String& caption);
