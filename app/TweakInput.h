#pragma once
// The tweaks that ask for one line of text in the input box and write it as a string or a number.
#include <windows.h>

#include "framework/core/Types.h"

struct TInputTweak {
  const wchar_t* Caption;
  const wchar_t* Prompt;
  const wchar_t* Default;  // always the fixed one, never the value the registry holds
  HKEY Root;
  const wchar_t* KeyPath;
  const wchar_t* ValueName;
};

// OK writes the entered text unchanged as REG_SZ and shows `done`; Cancel does nothing. A failing
// write rises to the caller.
void AskAndWriteString(const TInputTweak& tweak, const String& done);

// OK converts the text to a signed 32-bit decimal number and writes it as REG_DWORD, then shows
// "设置完成"; any error on the way (not a number, out of range, a failing write) shows `wrongInput`
// instead. Cancel does nothing.
void AskAndWriteNumber(const TInputTweak& tweak, const String& wrongInput);
