#pragma once
// Colours of a skin description: "236 233 216" is red, green and blue; a missing value falls back
// to a default, usually a system-colour reference (0xFF000000 + index) resolved when drawn.
// Portable: no Windows header, so the host build tests it too.
#include <cstdint>

#include "framework/core/Types.h"

class TIniReader;

// Red + green * 256 + blue * 65536, each part modulo 256; parts not given are 0. Digits make up a
// number and any other character ends it; a number still open at the end of the text counts only
// when it is the third, so "100 200" is red 100 alone. Numbers after the third are ignored.
uint32_t ParseColour(const String& text);
// def when text is empty, else ParseColour(text).
uint32_t ColourOr(const String& text, uint32_t def);
// prefix+"R", prefix+"G", prefix+"B" of section; colour changes only when all three are given
// and none is negative.
void ReadRGBKeys(const TIniReader& ini, const String& section, const String& prefix, uint32_t& colour);
