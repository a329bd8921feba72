/*
 * Converts shortcuts to and from text such as "Shift+Ctrl+F4". Both directions use one key-name
 * function, so parsing accepts the names that formatting writes; modifiers are written in the
 * order Shift, Ctrl, Alt.
 */
#include "framework/ui/menus/ShortCut.h"

#include <windows.h>

#include "framework/ui/base/Object.h"

namespace {
struct KeyName {
  uint8_t key;
  const wchar_t* name;
};
// Names of the keys that are not a letter, a digit or a function key.
constexpr KeyName kKeyNames[] = {
    {VK_BACK, L"BkSp"}, {VK_TAB, L"Tab"},    {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"},
    {VK_SPACE, L"Space"}, {VK_PRIOR, L"PgUp"}, {VK_NEXT, L"PgDn"},  {VK_END, L"End"},
    {VK_HOME, L"Home"}, {VK_LEFT, L"Left"},  {VK_UP, L"Up"},       {VK_RIGHT, L"Right"},
    {VK_DOWN, L"Down"}, {VK_INSERT, L"Ins"}, {VK_DELETE, L"Del"},
};
struct ModifierName {
  TShortCut bit;
  const wchar_t* prefix;
};
constexpr ModifierName kModifiers[] = {{scShift, L"Shift+"}, {scCtrl, L"Ctrl+"}, {scAlt, L"Alt+"}};

String KeyToText(uint8_t key) {
  // Uppercase letters and digits are their own virtual-key codes, so the code itself is the name.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return String(1, static_cast<wchar_t>(key));
  // VK_F1 to VK_F24 are consecutive, so VK_F4 gives 3 + 1, which is "F4".
  if (key >= VK_F1 && key <= VK_F24) return L"F" + std::to_wstring(key - VK_F1 + 1);
  for (const KeyName& k : kKeyNames)
    if (k.key == key) return k.name;
  return {};
}
}  // namespace

String ShortCutToText(TShortCut shortCut) {
  String key = KeyToText(static_cast<uint8_t>(shortCut & 0xFF));
  if (key.empty()) return {};
  String text;
  for (const ModifierName& m : kModifiers)
    if (shortCut & m.bit) text += m.prefix;
  return text + key;
}

TShortCut TextToShortCut(const String& text) {
  TShortCut modifiers = 0;
  String rest = text;
  // Passes repeat until one strips nothing, so modifiers may come in any order: "Alt+Ctrl+X" loses
  // Alt in the first pass and Ctrl in the second.
  for (bool found = true; found;) {
    found = false;
    for (const ModifierName& m : kModifiers) {
      const size_t n = wcslen(m.prefix);
      // The text must be strictly longer than the prefix, so "Ctrl+" alone is left whole, matches
      // no key name and gives scNone.
      if (rest.size() > n && SameIdent(rest.substr(0, n), m.prefix)) {
        modifiers |= m.bit;
        rest.erase(0, n);
        found = true;
      }
    }
  }
  for (int key = 1; key < 256; ++key) {
    String name = KeyToText(static_cast<uint8_t>(key));
    if (!name.empty() && SameIdent(name, rest)) return ShortCut(static_cast<uint8_t>(key), modifiers);
  }
  return scNone;
}
