/*
 * Shows the input box prefilled with the tweak's default text. On OK it writes the text either as
 * a string or as a parsed number, then reports through the outcome box.
 */
#include "app/TweakInput.h"

#include "app/RegistryOperations.h"
#include "framework/core/Text.h"
#include "framework/ui/dialogs/InputQuery.h"

void AskAndWriteString(const TInputTweak& tweak, const String& done) {
  String text = tweak.Default;
  if (!InputQuery(tweak.Caption, tweak.Prompt, text)) return;
  WriteStringValue(tweak.Root, tweak.KeyPath, tweak.ValueName, text);
  ShowOutcome(done);
}

void AskAndWriteNumber(const TInputTweak& tweak, const String& wrongInput) {
  String text = tweak.Default;
  if (!InputQuery(tweak.Caption, tweak.Prompt, text)) return;
  bool written = false;
  try {
    // If StrToInt throws, the write is skipped and written stays false.
    WriteIntegerValue(tweak.Root, tweak.KeyPath, tweak.ValueName, StrToInt(text));
    written = true;
  } catch (...) {
    // Whatever went wrong, the user hears one thing: the entry was not taken.
  }
  ShowOutcome(written ? String(L"设置完成") : wrongInput);
}
