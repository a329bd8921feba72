#include "app/Unit1.h"

#include <algorithm>

#include "app/RegistryOperations.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"
#include "framework/ui/Application.h"
#include "framework/ui/Published.h"

const TClassInfo& TForm1::StaticClass() {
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

void TForm1::SpeedButton1Click(TObject*) { LoadCatalogue(100, ListView1); }
void TForm1::SpeedButton2Click(TObject*) { LoadCatalogue(200, ListView1); }
void TForm1::SpeedButton3Click(TObject*) { LoadCatalogue(300, ListView1); }
void TForm1::SpeedButton4Click(TObject*) { LoadCatalogue(400, ListView1); }

void TForm1::ListView1DblClick(TObject*) {
  if (ListView1->ItemIndex() >= 0) RunTweak(ListView1);
}

String TForm1::CataloguePath(int base) {
  String exe = Application->ExeName();
  return exe.substr(0, exe.find_last_of(L'\\') + 1) + L"view\\" + IntToStr(base) + L".txt";
}

void TForm1::LoadCatalogue(int base, TListView* list) {
  list->Items().Clear();
  TStringList lines;
  lines.LoadFromFile(CataloguePath(base));
  for (int k = 0; k < lines.Count(); ++k) {
    TListItem* item = list->Items().Add();
    item->SetCaption(lines[k]);
    item->SetImageIndex(base / 100);
    item->SubItems().push_back(IntToStr(base + k + 1));
  }
}

namespace {
using TTweak = void (TForm1::*)();

// Every tweak id and its handler; ids whose handler is null are not built yet and do nothing.
struct TweakEntry {
  int id;
  TTweak handler;
};
constexpr TweakEntry kTweaks[] = {
    {101, nullptr}, {102, nullptr}, {103, nullptr}, {104, nullptr}, {105, nullptr}, {106, nullptr},
    {107, &TForm1::ClearRecentDocuments}, {108, &TForm1::ClearRunHistory}, {109, nullptr},
    {201, nullptr}, {202, nullptr}, {203, nullptr}, {204, nullptr}, {205, nullptr}, {206, nullptr},
    {207, nullptr}, {208, nullptr}, {209, nullptr}, {210, nullptr}, {211, nullptr},
    {301, nullptr}, {302, nullptr}, {303, nullptr}, {304, nullptr}, {305, nullptr}, {306, nullptr},
    {307, nullptr}, {308, nullptr}, {309, nullptr},
    {401, nullptr}, {402, nullptr}, {403, nullptr}, {404, nullptr}, {405, nullptr}, {406, nullptr},
    {407, nullptr}, {408, &TForm1::ClearTypedUrls}, {409, nullptr},
};
}  // namespace

void TForm1::RunTweak(TListView* list) {
  TListItem* item = list->Selected();
  if (!item) return;
  const int id = StrToInt(item->SubItems().empty() ? String() : item->SubItems()[0]);
  auto entry = std::find_if(std::begin(kTweaks), std::end(kTweaks), [id](const TweakEntry& e) { return e.id == id; });
  if (entry != std::end(kTweaks) && entry->handler) (this->*entry->handler)();
}

void TForm1::WriteStringValue(HKEY root, const String& keyPath, const String& valueName, const String& text) {
  ::WriteStringValue(root, keyPath, valueName, text);
}

void TForm1::WriteIntegerValue(HKEY root, const String& keyPath, const String& valueName, int32_t value) {
  ::WriteIntegerValue(root, keyPath, valueName, value);
}

void TForm1::ClearHistoryKey(HKEY root, const String& keyPath) { ::ClearHistoryKey(root, keyPath); }

void TForm1::ClearRecentDocuments() {
  ClearHistoryKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs");
}

void TForm1::ClearRunHistory() {
  ClearHistoryKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU");
}

void TForm1::ClearTypedUrls() {
  ClearHistoryKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Internet Explorer\\TypedURLs");
}
