/*
 * Builds the main window from its description, binds each component field by name, and registers
 * its five event methods by name. A category button fills the list from <exe
 * folder>\view\<base>.txt, one item per line, giving each the id base + line number. A
 * double-click looks that id up first in the handler table here, then in the two-choice table, and
 * runs whatever it finds. The member registry methods only forward to the free functions of the
 * same names.
 */
#include "app/Unit1.h"

#include <algorithm>

#include "app/RegistryOperations.h"
#include "app/TweakChoice.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TForm1::StaticClass() {
  // Built once on the first call and returned by reference for the rest of the run.
  static const TClassInfo info = rtti::Describe<TForm1, TForm>(
      L"TForm1", {},
      {rtti::Method(L"SpeedButton1Click", &TForm1::SpeedButton1Click),
       rtti::Method(L"SpeedButton2Click", &TForm1::SpeedButton2Click),
       rtti::Method(L"SpeedButton3Click", &TForm1::SpeedButton3Click),
       rtti::Method(L"SpeedButton4Click", &TForm1::SpeedButton4Click),
       rtti::Method(L"ListView1DblClick", &TForm1::ListView1DblClick)});
  return info;
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  // Runs before the lookups below, each of which finds a component by its name and stores it in
  // the matching field.
  InitInheritedComponent();
  SpeedButton1 = FindComponentAs<TSpeedButton>(*this, L"SpeedButton1");
  SpeedButton2 = FindComponentAs<TSpeedButton>(*this, L"SpeedButton2");
  SpeedButton3 = FindComponentAs<TSpeedButton>(*this, L"SpeedButton3");
  SpeedButton4 = FindComponentAs<TSpeedButton>(*this, L"SpeedButton4");
  ListView1 = FindComponentAs<TListView>(*this, L"ListView1");
  StatusBar1 = FindComponentAs<TStatusBar>(*this, L"StatusBar1");
  Panel1 = FindComponentAs<TPanel>(*this, L"Panel1");
  ImageList1 = FindComponentAs<TImageList>(*this, L"ImageList1");
  OpenDialog1 = FindComponentAs<TOpenDialog>(*this, L"OpenDialog1");
  SaveDialog1 = FindComponentAs<TSaveDialog>(*this, L"SaveDialog1");
  OpenPictureDialog1 = FindComponentAs<TOpenPictureDialog>(*this, L"OpenPictureDialog1");
}

// Each button loads one category; its base also sets its items' ids and image index.
void TForm1::SpeedButton1Click(TObject*) { LoadCatalogue(100, ListView1); }
void TForm1::SpeedButton2Click(TObject*) { LoadCatalogue(200, ListView1); }
void TForm1::SpeedButton3Click(TObject*) { LoadCatalogue(300, ListView1); }
void TForm1::SpeedButton4Click(TObject*) { LoadCatalogue(400, ListView1); }

void TForm1::ListView1DblClick(TObject*) {
  if (ListView1->ItemIndex() >= 0) RunTweak(ListView1);
}

String TForm1::CataloguePath(int base) {
  String exe = Application->ExeName();
  // Keeps everything up to and including the last backslash. For example, C:\Tools\k.exe with base
  // 200 gives C:\Tools\view\200.txt. With no backslash, npos + 1 wraps to 0 and the path starts at
  // "view\".
  return exe.substr(0, exe.find_last_of(L'\\') + 1) + L"view\\" + IntToStr(base) + L".txt";
}

void TForm1::LoadCatalogue(int base, TListView* list) {
  // Cleared first, so switching category replaces the items instead of adding to them.
  list->Items().Clear();
  TStringList lines;
  lines.LoadFromFile(CataloguePath(base));
  for (int k = 0; k < lines.Count(); ++k) {
    TListItem* item = list->Items().Add();
    item->SetCaption(lines[k]);
    // Gives image 1 to 4 for bases 100 to 400.
    item->SetImageIndex(base / 100);
    // Ids count from base + 1 in file order; for example, the third line of 300.txt gets id 303.
    item->SubItems().push_back(IntToStr(base + k + 1));
  }
}

namespace {
using TTweak = void (TForm1::*)();

// The tweaks with a handler of their own; with the two-choice rows of TweakChoice.cpp these are
// every tweak, and any other id does nothing.
struct TweakEntry {
  int id;
  TTweak handler;
};
// Searched linearly by RunTweak before the two-choice table is consulted.
constexpr TweakEntry kTweaks[] = {
    {101, &TForm1::BackupRegistry},       {102, &TForm1::RestoreRegistry},      {107, &TForm1::ClearRecentDocuments},
    {108, &TForm1::ClearRunHistory},      {205, &TForm1::SetWallpaper},         {209, &TForm1::SetFontSmoothing},
    {210, &TForm1::SetClockText},         {211, &TForm1::RemoveShortcutMarker}, {302, &TForm1::SetWaitToKillTimeout},
    {304, &TForm1::SetHungAppTimeout},    {305, &TForm1::SetCompanyName},       {306, &TForm1::SetUserName},
    {307, &TForm1::ChooseDumpSetting},    {308, &TForm1::SetDiskSpaceThreshold}, {401, &TForm1::SetBrowserTitle},
    {402, &TForm1::SetStartPage},         {403, &TForm1::SetLinkColor},         {404, &TForm1::SetVisitedLinkColor},
    {406, &TForm1::SetBackgroundColor},   {408, &TForm1::ClearTypedUrls},
};
}  // namespace

void TForm1::RunTweak(TListView* list) {
  TListItem* item = list->Selected();
  if (!item) return;
  // The id is the first subitem, set by LoadCatalogue; an item without one passes an empty string
  // to StrToInt.
  const int id = StrToInt(item->SubItems().empty() ? String() : item->SubItems()[0]);
  auto entry = std::find_if(std::begin(kTweaks), std::end(kTweaks), [id](const TweakEntry& e) { return e.id == id; });
  // A handler here takes precedence over a two-choice row with the same id; an id found in neither
  // table does nothing.
  if (entry != std::end(kTweaks))
    (this->*entry->handler)();
  else if (const TChoiceTweak* choice = FindChoiceTweak(id))
    RunChoiceTweak(*this, *choice);
}

// The global qualifier is needed because this member hides the free function of the same name.
void TForm1::WriteStringValue(HKEY root, const String& keyPath, const String& valueName, const String& text) {
  ::WriteStringValue(root, keyPath, valueName, text);
}

void TForm1::WriteIntegerValue(HKEY root, const String& keyPath, const String& valueName, int32_t value) {
  ::WriteIntegerValue(root, keyPath, valueName, value);
}

void TForm1::ClearHistoryKey(HKEY root, const String& keyPath) { ::ClearHistoryKey(root, keyPath); }
