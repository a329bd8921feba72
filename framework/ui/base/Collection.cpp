/*
 * Items are held as unique pointers created by the factory passed to the constructor. Add, Delete
 * and Clear each call Changed, which runs OnUpdate. An item finds its own index by a linear search
 * of its collection.
 */
#include "framework/ui/base/Collection.h"

#include "framework/ui/base/Published.h"

const TClassInfo& TCollectionItem::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCollectionItem, TPersistent>(L"TCollectionItem");
  return info;
}

const TClassInfo& TCollection::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCollection, TPersistent>(L"TCollection");
  return info;
}

// An item without a collection reports -1.
int TCollectionItem::Index() const { return collection_ ? collection_->IndexOf(this) : -1; }

void TCollectionItem::Changed() {
  if (collection_) collection_->Changed();
}

TCollectionItem* TCollection::Add() {
  items_.push_back(factory_(this));
  Changed();
  return items_.back().get();
}

void TCollection::Delete(int index) {
  // The index must lie in 0..Count()-1; erasing frees the item.
  items_.erase(items_.begin() + index);
  Changed();
}

void TCollection::Clear() {
  items_.clear();
  Changed();
}

int TCollection::IndexOf(const TCollectionItem* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}
