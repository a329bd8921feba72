#pragma once
// What each tweak of the program writes, as the walk checks it: the registry values a tweak id
// touches, the message that reports success, and how the written data follows from what the
// dialog showed when its OK was pressed.
#include <windows.h>

#include <optional>
#include <vector>

#include "framework/core/Types.h"

enum class TTweakKind {
  IntegerChoice,  // two radio items, REG_DWORD = index + base
  StringChoice,   // two radio items, REG_SZ = first or second string
  DumpChoice,     // four radio items, REG_DWORD = index
  Colour,         // REG_SZ "r,g,b" of the panel's colour
  TextInput,      // REG_SZ = the entered text
  NumberInput,    // REG_DWORD = the entered text as a number
  ClockText,      // three REG_SZ values built from the entered text
  FontSmoothing,  // two fixed REG_SZ values
  ValueRemoval,   // one value deleted
  KeyClearing,    // one key deleted with its tree
  FileDialog,     // a common file dialog first; the walk always cancels it
};

struct TTweak {
  int Id;
  TTweakKind Kind;
  HKEY Root;
  const wchar_t* KeyPath;
  const wchar_t* ValueName;  // the first value for ClockText and FontSmoothing
  int Base = 0;              // IntegerChoice
  const wchar_t* First = nullptr;   // StringChoice: the strings of the two items
  const wchar_t* Second = nullptr;
};

// The tweak of an id, or null for an id without a handler.
const TTweak* FindTweak(int id);
const std::vector<TTweak>& AllTweaks();

// The text of the "提示" box that says the tweak's write was done.
String SuccessText(const TTweak& tweak);

// Every (root, key, value) a tweak may write or delete, and every key it may clear.
struct TRegistrySpot {
  HKEY Root;
  String KeyPath;
  String ValueName;  // empty: the whole key
};
std::vector<TRegistrySpot> TouchedSpots();

// What the dialog showed when its OK was pressed: the checked radio item, or the entered text.
struct TDialogState {
  int CheckedIndex = -1;
  std::optional<String> Text;
  std::optional<COLORREF> PanelColour;  // the colour dialog's panel as the screen shows it
};

// Puts the tweak's values into a state the tweak itself never leaves behind (values absent, a
// cleared key present with a tree below it, a removed value present), so that a check after a
// reported success shows the write of this very run.
void PrepareSentinel(const TTweak& tweak);

// After the program reported success: empty when the registry holds what the tweak writes for
// `state`, else what differs.
String CheckWritten(const TTweak& tweak, const TDialogState& state);
