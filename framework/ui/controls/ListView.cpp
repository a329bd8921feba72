/*
 * Implements the list view on the common-controls list view class. TListItems owns the TListItem
 * objects and mirrors each Add into the window. Each TListItem setter re-sends its own row. The
 * control rebuilds all columns and rows from its stored data whenever the column collection
 * reports an update or a new window is created. View style and read-only are creation styles, so
 * changing them recreates the window. Colors, image lists and hot tracking are sent to an existing
 * window and sent again in CreateHandleDone.
 */
#include "framework/ui/controls/ListView.h"

#include <commctrl.h>

#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/base/Published.h"

// The names follow the enumerator order, so a name's position matches the enum value.
const TEnumInfo& EnumInfoOf(TViewStyle) {
  static const TEnumInfo info{L"TViewStyle", {L"vsIcon", L"vsSmallIcon", L"vsList", L"vsReport"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TListHotTrackStyle) {
  static const TEnumInfo info{L"TListHotTrackStyle", {L"htHandPoint", L"htUnderlineCold", L"htUnderlineHot"}};
  return info;
}

// Columns is published as an owned object and the two image lists as references with setters only.
// The rest are getter and setter pairs.
const TClassInfo& TCustomListView::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCustomListView, TWinControl>(
      L"TCustomListView",
      {rtti::Object<TCustomListView>(L"Columns", [](TCustomListView& v) -> TPersistent* { return v.Columns(); }),
       rtti::Prop<TCustomListView>(L"ViewStyle", &TCustomListView::ViewStyle, &TCustomListView::SetViewStyle),
       rtti::Reference<TCustomListView>(L"LargeImages", &TCustomListView::SetLargeImages),
       rtti::Reference<TCustomListView>(L"SmallImages", &TCustomListView::SetSmallImages),
       rtti::Prop<TCustomListView>(L"HotTrack", &TCustomListView::HotTrack, &TCustomListView::SetHotTrack),
       rtti::Prop<TCustomListView>(L"HotTrackStyles", &TCustomListView::HotTrackStyles,
                                   &TCustomListView::SetHotTrackStyles),
       rtti::Prop<TCustomListView>(L"ReadOnly", &TCustomListView::ReadOnly, &TCustomListView::SetReadOnly)});
  return info;
}

const TClassInfo& TListView::StaticClass() {
  static const TClassInfo info = rtti::Describe<TListView, TCustomListView>(L"TListView");
  return info;
}

// Each setter stores the value, then re-sends the whole row (caption, image and sub-item texts)
// with LVM_SETITEMW. An item without an owner only stores the value.
void TListItem::SetCaption(const String& caption) {
  caption_ = caption;
  if (owner_) owner_->UpdateNativeItem(Index());
}

void TListItem::SetImageIndex(int index) {
  imageIndex_ = index;
  if (owner_) owner_->UpdateNativeItem(Index());
}

void TListItem::SetSubItems(const std::vector<String>& subItems) {
  subItems_ = subItems;
  if (owner_) owner_->UpdateNativeItem(Index());
}

// Found by a linear search through the owner's list. Returns -1 when there is no owner or the item
// is not in the list.
int TListItem::Index() const { return owner_ ? owner_->items_.IndexOf(this) : -1; }

// The item is appended first, so Count() - 1 is its index. InsertNativeItem then sends it at that
// position, and sends nothing while no window exists.
TListItem* TListItems::Add() {
  items_.push_back(std::make_unique<TListItem>(owner_));
  owner_->InsertNativeItem(Count() - 1);
  return items_.back().get();
}

// After this, any TListItem pointer returned by Add or Item refers to a freed item.
void TListItems::Clear() {
  if (owner_->HandleAllocated()) SendMessageW(owner_->Handle(), LVM_DELETEALLITEMS, 0, 0);
  items_.clear();
}

int TListItems::IndexOf(const TListItem* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner),
      items_(this),
      columns_(std::make_unique<TCollection>([](TCollection* c) { return std::make_unique<TListColumn>(c); })) {
  // ApplyColumns deletes and re-inserts every column and every row, so one column edit redraws the
  // whole control.
  columns_->OnUpdate = [this] { ApplyColumns(); };
  SetBounds(0, 0, 250, 150);
  SetColor(clWindow);
  SetTabStop(true);
  clickEvents_ = false;  // clicks come from the control's own notifications
}

TCustomListView::~TCustomListView() { Destroying(); }

void TCustomListView::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = WC_LISTVIEWW;
  params.ExStyle |= WS_EX_CLIENTEDGE;
  // Indexed by the TViewStyle value, so this table's order must match the enum. For example,
  // vsReport (3) selects LVS_REPORT.
  static constexpr DWORD kViewStyles[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
  params.Style |= kViewStyles[static_cast<int>(viewStyle_)] | LVS_SHAREIMAGELISTS | LVS_AUTOARRANGE;
  // Label editing is allowed only when not read-only. Because this is a creation style,
  // SetReadOnly recreates the window.
  if (!readOnly_) params.Style |= LVS_EDITLABELS;
}

// Sets extended styles, then colors, then images, then columns. ApplyColumns also inserts all
// stored items, which fills the fresh window.
void TCustomListView::CreateHandleDone() {
  ApplyExtendedStyle();
  ApplyColors();
  ApplyImages();
  ApplyColumns();
}

void TCustomListView::ApplyColumns() {
  if (!HandleAllocated()) return;
  // Columns change rarely: build them and the items' texts again.
  SendMessageW(Handle(), LVM_DELETEALLITEMS, 0, 0);
  while (SendMessageW(Handle(), LVM_DELETECOLUMN, 0, 0)) {
  }
  // Indexed by the column's alignment value, so this table's order must match TAlignment's order.
  static constexpr int kFormat[] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER};
  for (int i = 0; i < columns_->Count(); ++i) {
    TListColumn* c = Column(i);
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    col.fmt = kFormat[static_cast<int>(c->Alignment())];
    col.cx = c->Width();
    col.pszText = const_cast<wchar_t*>(c->Caption().c_str());
    // Column i shows sub-item i. Column 0 shows the caption, and column k (from 1) shows
    // subItems_[k-1], as SendNativeItem fills them.
    col.iSubItem = i;
    SendMessageW(Handle(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&col));
  }
  // Re-inserts the rows in order, each with its caption, image and sub-item texts.
  for (int i = 0; i < items_.Count(); ++i) InsertNativeItem(i);
}

void TCustomListView::ApplyExtendedStyle() {
  if (!HandleAllocated()) return;
  DWORD ex = 0;
  // Only the four hot-track bits are built here. The mask in wParam limits the change to those
  // bits, so any other extended style the window has is left alone.
  if (hotTrack_) ex |= LVS_EX_TRACKSELECT;
  if (hotTrackStyles_.Contains(TListHotTrackStyle::htHandPoint)) ex |= LVS_EX_ONECLICKACTIVATE;
  if (hotTrackStyles_.Contains(TListHotTrackStyle::htUnderlineCold)) ex |= LVS_EX_UNDERLINECOLD;
  if (hotTrackStyles_.Contains(TListHotTrackStyle::htUnderlineHot)) ex |= LVS_EX_UNDERLINEHOT;
  SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE,
               LVS_EX_TRACKSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_UNDERLINECOLD | LVS_EX_UNDERLINEHOT, ex);
}

void TCustomListView::ApplyColors() {
  if (!HandleAllocated()) return;
  // The same color is used for the control background and the text background, so item text cells
  // are not drawn in a different shade.
  const COLORREF back = ColorToRGB(Color());
  SendMessageW(Handle(), LVM_SETBKCOLOR, 0, back);
  SendMessageW(Handle(), LVM_SETTEXTBKCOLOR, 0, back);
  SendMessageW(Handle(), LVM_SETTEXTCOLOR, 0, ColorToRGB(Font()->Color()));
}

void TCustomListView::ApplyImages() {
  if (!HandleAllocated()) return;
  // A null pointer detaches that image list. LVS_SHAREIMAGELISTS, set in CreateParams, keeps the
  // window from destroying the lists.
  SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_NORMAL,
               reinterpret_cast<LPARAM>(largeImages_ ? largeImages_->Handle() : nullptr));
  SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL,
               reinterpret_cast<LPARAM>(smallImages_ ? smallImages_->Handle() : nullptr));
}

void TCustomListView::SendNativeItem(UINT message, int index) {
  // A negative index sends nothing. Index() returns -1 for an item that is not in the list.
  if (!HandleAllocated() || index < 0) return;
  TListItem* item = items_.Item(index);
  LVITEMW lv{};
  lv.mask = LVIF_TEXT | LVIF_IMAGE;
  lv.iItem = index;
  lv.pszText = const_cast<wchar_t*>(item->caption_.c_str());
  lv.iImage = item->imageIndex_;
  SendMessageW(Handle(), message, 0, reinterpret_cast<LPARAM>(&lv));
  for (size_t s = 0; s < item->subItems_.size(); ++s) {
    LVITEMW sub{};
    // Sub-item 0 is the caption, so subItems_[0] goes to column 1. The text pointers are used only
    // during each SendMessageW call.
    sub.iSubItem = static_cast<int>(s) + 1;
    sub.pszText = const_cast<wchar_t*>(item->subItems_[s].c_str());
    SendMessageW(Handle(), LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&sub));
  }
}

void TCustomListView::InsertNativeItem(int index) { SendNativeItem(LVM_INSERTITEMW, index); }

void TCustomListView::UpdateNativeItem(int index) { SendNativeItem(LVM_SETITEMW, index); }

// Recreates the window even when the style is unchanged.
void TCustomListView::SetViewStyle(TViewStyle v) {
  viewStyle_ = v;
  RecreateWnd();
}

void TCustomListView::SetLargeImages(TImageList* images) {
  largeImages_ = images;
  // Registers with the list, so Notification sets this pointer back to null when the list is
  // removed.
  if (images) images->FreeNotification(this);
  ApplyImages();
}

void TCustomListView::SetSmallImages(TImageList* images) {
  smallImages_ = images;
  if (images) images->FreeNotification(this);
  ApplyImages();
}

void TCustomListView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  // Only removals matter here. A removed image list is detached from the window, and its pointer
  // is cleared through the setter.
  if (operation != TOperation::opRemove) return;
  if (component == largeImages_) SetLargeImages(nullptr);
  if (component == smallImages_) SetSmallImages(nullptr);
}

void TCustomListView::SetHotTrack(bool v) {
  hotTrack_ = v;
  ApplyExtendedStyle();
}

void TCustomListView::SetHotTrackStyles(TListHotTrackStyles v) {
  hotTrackStyles_ = v;
  ApplyExtendedStyle();
}

void TCustomListView::SetReadOnly(bool v) {
  if (readOnly_ == v) return;
  readOnly_ = v;
  RecreateWnd();
}

// Selection lives only in the window, so this returns -1 without a window. Starting at -1,
// LVM_GETNEXTITEM searches from the first item and returns -1 when none is selected.
int TCustomListView::ItemIndex() {
  if (!HandleAllocated()) return -1;
  return static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// First clears the selected and focused states on all items (index -1 applies the state to every
// item), then sets both on the requested item. A negative index leaves nothing selected.
void TCustomListView::SetItemIndex(int index) {
  LVITEMW lv{};
  lv.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  lv.state = 0;
  SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&lv));
  if (index < 0) return;
  lv.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&lv));
}

TListItem* TCustomListView::Selected() {
  int index = ItemIndex();
  // Maps -1, or a window index past the stored items, to null.
  return index >= 0 && index < items_.Count() ? items_.Item(index) : nullptr;
}

void TCustomListView::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(message.LParam);
      switch (header->code) {
        case NM_CLICK: Click(); break;
        case NM_DBLCLK: DblClick(); break;
        case LVN_ENDLABELEDITW: {
          auto* info = reinterpret_cast<NMLVDISPINFOW*>(message.LParam);
          // A null pszText means the edit was cancelled. Returning TRUE accepts the new label. The
          // caption is stored directly rather than through SetCaption, because the window already
          // shows the new text.
          if (info->item.pszText && info->item.iItem >= 0 && info->item.iItem < items_.Count()) {
            items_.Item(info->item.iItem)->caption_ = info->item.pszText;
            message.Result = TRUE;
          }
          return;
        }
      }
      // Every CN_NOTIFY is consumed here and never reaches TWinControl::WndProc.
      return;
    }
    // Re-sends the colors and the font color, then still passes the message on to the base
    // handler.
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
      ApplyColors();
      break;
  }
  TWinControl::WndProc(message);
}
