#pragma once
// One column of a list view's report view (an item of its Columns), shown in its header.
#include "framework/ui/base/Collection.h"
#include "framework/ui/base/Control.h"

class TListColumn : public TCollectionItem {
  KORVEL_CLASS(TListColumn)
 public:
  using TCollectionItem::TCollectionItem;
  const String& Caption() const { return caption_; }
  void SetCaption(const String& v) { caption_ = v; Changed(); }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; Changed(); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; Changed(); }

 private:
  String caption_;
  int width_ = 50;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};
