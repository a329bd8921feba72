// The personalisation tweaks with handlers of their own (205, 209 to 211; the others are two-choice
// rows of TweakChoice.cpp).
#include "app/RegistryOperations.h"
#include "app/Unit1.h"
#include "framework/core/Text.h"
#include "framework/ui/dialogs/InputQuery.h"

namespace {
const wchar_t* const kDefaultDesktop = L".DEFAULT\\Control Panel\\Desktop";
const wchar_t* const kInternational = L"Control Panel\\International";
}  // namespace

void TForm1::SetWallpaper() {
  if (!OpenPictureDialog1->Execute()) return;
  WriteStringValue(HKEY_USERS, kDefaultDesktop, L"Wallpaper", OpenPictureDialog1->FileName());
  ShowOutcome(L"设置完成");
}

void TForm1::SetFontSmoothing() {
  WriteStringValue(HKEY_USERS, kDefaultDesktop, L"FontSmoothing", L"2");
  WriteStringValue(HKEY_USERS, kDefaultDesktop, L"FontSmoothingType", L"2");
  ShowOutcome(L"设置完成");
}

// The entered text goes after the seconds at every hour (as both the morning and afternoon symbol);
// the format gets one "t" per byte of the text in the ANSI code page, and one more.
void TForm1::SetClockText() {
  String text = L"信息内容";
  if (!InputQuery(L"添加信息", L"内容        ", text)) return;
  const size_t bytes = StringToAnsi(text).size();
  WriteStringValue(HKEY_CURRENT_USER, kInternational, L"S1159", text);
  WriteStringValue(HKEY_CURRENT_USER, kInternational, L"S2359", text);
  WriteStringValue(HKEY_CURRENT_USER, kInternational, L"sTimeFormat", L"H:mm:ss" + String(bytes + 1, L't'));
  ShowOutcome(L"设置完成");
}

void TForm1::RemoveShortcutMarker() {
  ::DeleteValueAndReport(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut", L"设置完成");
}
