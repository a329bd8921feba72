#pragma once
// The tweaks that offer two choices in a dialog and write the chosen one: they differ only in data,
// so each is one row of a table instead of a method of its own.
#include <windows.h>

#include <cstdint>

class TForm1;

struct TChoiceTweak {
  int Id;
  HKEY Root;
  const wchar_t* KeyPath;
  const wchar_t* ValueName;
  const wchar_t* FirstCaption;  // the radio texts, in the order shown
  const wchar_t* SecondCaption;
  // A row with texts writes the chosen text (the string-choice dialog); one without writes
  // FirstNumber for the first choice and FirstNumber + 1 for the second (the number-choice dialog).
  int32_t FirstNumber = 0;
  const wchar_t* FirstText = nullptr;
  const wchar_t* SecondText = nullptr;
};

// The row of a two-choice tweak, or null when `id` is not one.
const TChoiceTweak* FindChoiceTweak(int id);

// Shows the row's dialog, owned by the main window, and lets it write the choice.
void RunChoiceTweak(TForm1& form, const TChoiceTweak& tweak);
