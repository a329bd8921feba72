/*
 * Describes the gallery form for the framework, with Exit1Click reachable by name. The constructor
 * reads the inherited stored description before filling the list, because ListView1 exists only
 * once that description has created it.
 */
#include "tools/skinpreview/GalleryForm.h"

#include "framework/ui/base/Published.h"
#include "framework/ui/base/StoredDescription.h"
#include "framework/ui/controls/ListView.h"

const TClassInfo& TGalleryForm::StaticClass() {
  static const TClassInfo info = rtti::Describe<TGalleryForm, TForm>(
      L"TGalleryForm", {}, {rtti::Method(L"Exit1Click", &TGalleryForm::Exit1Click)});
  return info;
}

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner) {
  InitInheritedComponent();
  FillListView();
}

void TGalleryForm::Exit1Click(TObject*) { Close(); }

void TGalleryForm::FillListView() {
  // Stored descriptions carry no list items: the rows are made here.
  auto* list = FindComponentAs<TListView>(*this, L"ListView1");
  for (int i = 1; i <= kListRows; ++i) {
    TListItem* item = list->Items().Add();
    // Row i gets the caption with its number and one sub-item of ten times that number; for
    // example, row 3 shows 30.
    item->SetCaption(L"项目 " + std::to_wstring(i));
    item->SetSubItems({L"值 " + std::to_wstring(i * 10)});
  }
}

void RegisterGalleryClasses() { RegisterComponentClass(TGalleryForm::StaticClass()); }
