#pragma once
// Collections: lists of items with published properties ("Panels" of a status bar), which a
// stored description fills item by item.
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/base/Persistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
  KORVEL_CLASS(TCollectionItem)
 public:
  explicit TCollectionItem(TCollection* collection) : collection_(collection) {}
  TCollection* Collection() const { return collection_; }
  int Index() const;

 protected:
  // Tells the collection (and so its owner) that this item changed.
  void Changed();

 private:
  TCollection* collection_;
};

class TCollection : public TPersistent {
  KORVEL_CLASS(TCollection)
 public:
  using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;
  explicit TCollection(TItemFactory factory) : factory_(std::move(factory)) {}
  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
  TCollectionItem* Add();
  void Delete(int index);
  void Clear();
  int IndexOf(const TCollectionItem* item) const;
  // Called after any change of the list or of an item.
  std::function<void()> OnUpdate;
  void Changed() {
    if (OnUpdate) OnUpdate();
  }

 private:
  TItemFactory factory_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
};
