#pragma once
// The list view (the system's SysListView32): items with a caption, an image and sub-items.
// The items live in the control, so they survive a recreation of its window.
#include <memory>
#include <vector>

#include "framework/ui/base/Collection.h"
#include "framework/ui/base/WinControl.h"
#include "framework/ui/controls/ListColumn.h"

class TImageList;
class TCustomListView;

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
const TEnumInfo& EnumInfoOf(TViewStyle);
enum class TListHotTrackStyle { htHandPoint, htUnderlineCold, htUnderlineHot };
const TEnumInfo& EnumInfoOf(TListHotTrackStyle);
using TListHotTrackStyles = TSet<TListHotTrackStyle>;

class TListItem {
 public:
  TListItem(TCustomListView* owner) : owner_(owner) {}
  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  // Sub-item texts (a report view's further columns; also a place to carry data).
  std::vector<String>& SubItems() { return subItems_; }
  const std::vector<String>& SubItems() const { return subItems_; }
  // Replaces the sub-items and shows them (SubItems() itself changes only the stored texts).
  void SetSubItems(const std::vector<String>& subItems);
  int Index() const;

 private:
  friend class TCustomListView;
  TCustomListView* owner_;
  String caption_;
  int imageIndex_ = -1;
  std::vector<String> subItems_;
};

class TListItems {
 public:
  explicit TListItems(TCustomListView* owner) : owner_(owner) {}
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Item(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
  TListItem* operator[](int index) const { return Item(index); }
  TListItem* Add();
  void Clear();
  int IndexOf(const TListItem* item) const;

 private:
  TCustomListView* owner_;
  std::vector<std::unique_ptr<TListItem>> items_;
};

class TCustomListView : public TWinControl {
  KORVEL_CLASS(TCustomListView)
 public:
  explicit TCustomListView(TComponent* owner);
  ~TCustomListView() override;

  TListItems& Items() { return items_; }
  // The report view's columns; the first shows the captions, the others the sub-items.
  TCollection* Columns() const { return columns_.get(); }
  TListColumn* Column(int index) const { return static_cast<TListColumn*>(columns_->Items(index)); }
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle v);
  TImageList* LargeImages() const { return largeImages_; }
  void SetLargeImages(TImageList* images);
  TImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(TImageList* images);
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v);
  TListHotTrackStyles HotTrackStyles() const { return hotTrackStyles_; }
  void SetHotTrackStyles(TListHotTrackStyles v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

  // The index of the first selected item, or -1.
  int ItemIndex();
  void SetItemIndex(int index);
  TListItem* Selected();

  void WndProc(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  friend class TListItem;
  friend class TListItems;
  void InsertNativeItem(int index);
  void UpdateNativeItem(int index);
  // Hands an item's caption and image to the control (insert or update).
  void SendNativeItem(UINT message, int index);
  void ApplyColors();
  void ApplyImages();
  void ApplyExtendedStyle();
  void ApplyColumns();
  TListItems items_;
  std::unique_ptr<TCollection> columns_;
  TViewStyle viewStyle_ = TViewStyle::vsIcon;
  TImageList* largeImages_ = nullptr;
  TImageList* smallImages_ = nullptr;
  bool hotTrack_ = false;
  TListHotTrackStyles hotTrackStyles_;
  bool readOnly_ = false;
};

class TListView : public TCustomListView {
  KORVEL_CLASS(TListView)
 public:
  using TCustomListView::TCustomListView;
};
