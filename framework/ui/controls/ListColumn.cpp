/*
 * Registers Caption, Width and Alignment as published properties. Each is read through its getter
 * and written through its setter, and each setter calls Changed.
 */
#include "framework/ui/controls/ListColumn.h"

#include "framework/ui/base/Published.h"

const TClassInfo& TListColumn::StaticClass() {
  static const TClassInfo info = rtti::Describe<TListColumn, TCollectionItem>(
      L"TListColumn", {rtti::Prop<TListColumn>(L"Caption", &TListColumn::Caption, &TListColumn::SetCaption),
                       rtti::Prop<TListColumn>(L"Width", &TListColumn::Width, &TListColumn::SetWidth),
                       rtti::Prop<TListColumn>(L"Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment)});
  return info;
}
