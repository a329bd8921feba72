/*
 * Turns the colour text and R/G/B keys of a skin description into packed red-green-blue values.
 */
#include "skin/data/SkinColours.h"

#include "framework/core/IniReader.h"
#include "framework/core/Text.h"

uint32_t ParseColour(const String& text) {
  const String s = Trim(text);
  uint32_t parts[3] = {0, 0, 0};
  int stored = 0;
  bool pending = false;
  // Only the low byte of each part survives, so wrapping arithmetic on absurdly long numbers is
  // harmless and keeps the scan free of overflow.
  uint32_t number = 0;
  for (wchar_t c : s) {
    if (c >= L'0' && c <= L'9') {
      number = number * 10u + static_cast<uint32_t>(c - L'0');
      pending = true;
      continue;
    }
    if (pending) {
      if (stored < 3) parts[stored] = number;
      ++stored;
    }
    pending = false;
    number = 0;
  }
  // "100 200" leaves stored at 1 with 200 pending, so 200 is dropped; "1 2 3" stores 3 here
  // because stored is 2.
  if (pending && stored == 2) parts[2] = number;
  // "300 0 0" gives red 300 % 256, which is 44.
  return (parts[0] % 256u) + (parts[1] % 256u) * 256u + (parts[2] % 256u) * 65536u;
}

uint32_t ColourOr(const String& text, uint32_t def) { return text.empty() ? def : ParseColour(text); }

void ReadRGBKeys(const TIniReader& ini, const String& section, const String& prefix, uint32_t& colour) {
  const int32_t red = ini.ReadInteger(section, prefix + L"R", -1);
  const int32_t green = ini.ReadInteger(section, prefix + L"G", -1);
  const int32_t blue = ini.ReadInteger(section, prefix + L"B", -1);
  // -1 marks a missing key, so a single absent or negative part leaves the colour unchanged.
  if (red < 0 || green < 0 || blue < 0) return;
  // R 10, G 20, B 30 gives 10 + 5120 + 1966080, which is 1971210.
  colour = static_cast<uint32_t>(red % 256) + static_cast<uint32_t>(green % 256) * 256u +
           static_cast<uint32_t>(blue % 256) * 65536u;
}
