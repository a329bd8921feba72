#pragma once
// Keyboard shortcuts of menu items: a virtual-key code in the low byte and the modifier bits above.
#include <cstdint>

#include "framework/core/Types.h"

using TShortCut = uint16_t;
constexpr TShortCut scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

constexpr TShortCut ShortCut(uint8_t key, TShortCut modifiers = 0) { return static_cast<TShortCut>(key | modifiers); }
// "Ctrl+S", "Shift+F4", "Alt+Enter"; empty for scNone or a key without a name.
String ShortCutToText(TShortCut shortCut);
// The reverse of ShortCutToText (modifier names ignore case); scNone when the text names no key.
TShortCut TextToShortCut(const String& text);
