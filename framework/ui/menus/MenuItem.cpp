/*
 * Implements menu items as a tree of components whose shown state is mirrored into native Windows
 * menus. Each item holds a command identifier from the command pool for its whole life. An item
 * with sub-items creates an HMENU on first use, and RebuildHandle empties and refills it with one
 * native entry per visible sub-item. Setters store the value and call Changed, which rebuilds the
 * parent's native menu and tells the root TMenu; tree edits go through SubItemsChanged, which also
 * rebuilds the item's own menu. Both do nothing while the item or its menu loads or is destroyed.
 */
#include "framework/ui/menus/MenuItem.h"

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/menus/Action.h"
#include "framework/ui/menus/CommandPool.h"
#include "framework/ui/menus/Menu.h"
#include "framework/ui/menus/MenuItemPainter.h"

const TClassInfo& TMenuItem::StaticClass() {
  static const TClassInfo info = [] {
    // ShortCut is exposed to the type info as an int, converted by these two lambdas.
    TPropInfo shortCut = rtti::Prop<TMenuItem>(L"ShortCut", [](const TMenuItem& i) { return static_cast<int>(i.ShortCut()); },
                                               [](TMenuItem& i, int v) { i.SetShortCut(static_cast<TShortCut>(v)); });
    return rtti::Describe<TMenuItem, TComponent>(
        L"TMenuItem",
        {rtti::Prop<TMenuItem>(L"Caption", &TMenuItem::Caption, &TMenuItem::SetCaption),
         rtti::Prop<TMenuItem>(L"Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled),
         rtti::Prop<TMenuItem>(L"Visible", &TMenuItem::Visible, &TMenuItem::SetVisible),
         rtti::Prop<TMenuItem>(L"Checked", &TMenuItem::Checked, &TMenuItem::SetChecked),
         rtti::Prop<TMenuItem>(L"Default", &TMenuItem::Default, &TMenuItem::SetDefault),
         rtti::Prop<TMenuItem>(L"RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem),
         rtti::Prop<TMenuItem>(L"ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex), shortCut,
         rtti::Prop<TMenuItem>(L"Hint", &TMenuItem::Hint, &TMenuItem::SetHint),
         rtti::Reference<TMenuItem>(L"Action", &TMenuItem::SetAction),
         rtti::Event<TMenuItem>(L"OnClick", &TMenuItem::OnClick)});
  }();
  return info;
}

// The identifier is taken before the body runs and is released only in the destructor; when the
// pool is used up, construction throws.
TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), command_(AllocateMenuCommand()) {}

TMenuItem::~TMenuItem() {
  Destroying();
  // Leaving the parent first rebuilds the parent's native menu without this entry, before this
  // item's own HMENU is destroyed below.
  if (parent_) parent_->Remove(this);
  // Sub-items still here are freed with their parent (their owner, if any, loses them as they go).
  while (!items_.empty()) delete items_.back();
  // Each sub-item has left through Remove, which in the destroying state only rebuilds handle_;
  // DestroyHandle then detaches what remains and frees the native menu.
  DestroyHandle();
  if (action_) action_->RemoveFreeNotification(this);
  ReleaseMenuCommand(command_);
}

bool TMenuItem::Updating() const {
  // While the item or its root menu is loading or being destroyed, Changed and SubItemsChanged do
  // nothing; the menu's Loaded rebuilds everything afterwards.
  if (IsLoading() || IsDestroying()) return true;
  TMenu* menu = GetParentMenu();
  return menu && (menu->IsLoading() || menu->IsDestroying());
}

void TMenuItem::SetCaption(const String& v) {
  if (v == caption_) return;
  caption_ = v;
  Changed();
}

void TMenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void TMenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
}

void TMenuItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  // Radio items of one submenu exclude each other.
  if (v && radioItem_ && parent_)
    for (TMenuItem* sibling : parent_->items_)
      if (sibling != this && sibling->radioItem_) sibling->checked_ = false;
  // Siblings' flags are cleared directly; the parent's rebuild started here appends their entries
  // again with the new state.
  Changed();
}

void TMenuItem::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  // Only one item of a submenu is the default: setting one clears the others, while clearing one
  // leaves the rest unchanged.
  if (v && parent_)
    for (TMenuItem* sibling : parent_->items_)
      if (sibling != this) sibling->default_ = false;
  Changed();
}

void TMenuItem::SetRadioItem(bool v) {
  if (v == radioItem_) return;
  radioItem_ = v;
  Changed();
}

void TMenuItem::SetImageIndex(int v) {
  if (v == imageIndex_) return;
  imageIndex_ = v;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut v) {
  if (v == shortCut_) return;
  shortCut_ = v;
  Changed();
}

void TMenuItem::SetAction(TAction* action) {
  if (action == action_) return;
  if (action_) action_->RemoveFreeNotification(this);
  action_ = action;
  if (action_) {
    // Free notification lets Notification clear action_ when the action is deleted first; while
    // loading, the state copy waits for Loaded.
    action_->FreeNotification(this);
    if (!IsLoading()) InitiateAction();
  }
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == action_) action_ = nullptr;
}

void TMenuItem::Loaded() {
  TComponent::Loaded();
  if (action_) InitiateAction();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  // An item has only one parent and must be removed from it before it is added elsewhere,
  // otherwise this throws.
  if (item->parent_) throw Exception(L"菜单项 " + item->Name() + L" 已属于另一个菜单");
  // Contains walks up from this to the root, so adding the item itself or one of its ancestors is
  // refused before it could form a cycle.
  if (item == this || item->Contains(this)) throw Exception(L"菜单项不能加入它自己的子菜单");
  // Example: in a 3-item submenu, Insert(-1, x) inserts at the front and Insert(100, x) appends.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  SubItemsChanged();
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
  // The native entry goes now: a native submenu left in this menu would be destroyed with it.
  if (!IsDestroying()) SubItemsChanged();
  else if (handle_) RebuildHandle();
}

// Each deleted sub-item removes itself from items_ in its destructor, which is what ends the loop.
void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

// Climbs parent_ to the root; only a root created by TMenu has menu_, so an item in a detached
// tree gets null.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->menu_;
}

TImageList* TMenuItem::GetImageList() const {
  TMenu* menu = GetParentMenu();
  return menu ? menu->Images() : nullptr;
}

bool TMenuItem::IsTopLevel() const {
  return parent_ && parent_->menu_ && parent_->menu_->IsMenuBar();
}

bool TMenuItem::Contains(const TMenuItem* item) const {
  for (const TMenuItem* p = item; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

TMenuItem* TMenuItem::FindItem(UINT command) {
  // Searches depth first, this item before its sub-items; identifiers from the pool are distinct
  // while items live, so the first match is the only one.
  if (command_ == command) return this;
  for (TMenuItem* item : items_)
    if (TMenuItem* found = item->FindItem(command)) return found;
  return nullptr;
}

TMenuItem* TMenuItem::FindItemByHandle(HMENU menu) {
  if (!menu) return nullptr;
  if (handle_ == menu) return this;
  for (TMenuItem* item : items_)
    if (TMenuItem* found = item->FindItemByHandle(menu)) return found;
  return nullptr;
}

HMENU TMenuItem::Handle() {
  if (!handle_) {
    // Only the root uses the menu's CreateMenuHandle (a bar for a main menu), and submenus are
    // popups; a new handle is filled at once by RebuildHandle.
    handle_ = menu_ ? menu_->CreateMenuHandle() : CreatePopupMenu();
    if (!handle_) throw Exception(L"无法创建菜单 " + Name());
    RebuildHandle();
  }
  return handle_;
}

void TMenuItem::DestroyHandle() {
  if (!handle_) return;
  // Take the sub-items' own menus out first: DestroyMenu would destroy them with this one.
  while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
  DestroyMenu(handle_);
  handle_ = nullptr;
}

// Rebuilds from scratch: every native entry is removed, then one is appended per visible sub-item
// in order, so native positions count only visible items, which MenuChar relies on.
void TMenuItem::RebuildHandle() {
  if (!handle_) return;
  while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
  TMenu* menu = GetParentMenu();
  const bool ownerDraw = menu && menu->OwnerDraw();
  const bool rightToLeft = menu && menu->IsRightToLeft();
  for (TMenuItem* item : items_)
    if (item->visible_) item->AppendNative(handle_, ownerDraw, rightToLeft);
}

void TMenuItem::AppendNative(HMENU menu, bool ownerDraw, bool rightToLeft) {
  // An item without sub-items needs no native menu of its own: drop one it no longer uses.
  if (items_.empty()) DestroyHandle();
  MENUITEMINFOW info{sizeof(info)};
  info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_DATA | MIIM_SUBMENU;
  info.wID = command_;
  // The item's address is sent as item data, so TMenu::ItemOf can identify it when the system
  // reports only the data.
  info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
  // Handle creates and fills the sub-item's native menu on first use, and that fill recurses down
  // its submenu.
  info.hSubMenu = items_.empty() ? nullptr : Handle();
  if (!enabled_) info.fState |= MFS_GRAYED;
  if (checked_) info.fState |= MFS_CHECKED;
  if (default_) info.fState |= MFS_DEFAULT;
  if (radioItem_) info.fType |= MFT_RADIOCHECK;
  if (rightToLeft) info.fType |= MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
  String text;
  if (ownerDraw) {
    // The item draws itself; its caption is not given to the system, so mnemonics come back to
    // the menu as WM_MENUCHAR.
    info.fType |= MFT_OWNERDRAW;
    if (IsLine()) info.fType |= MFT_SEPARATOR;
  } else if (IsLine()) {
    info.fType |= MFT_SEPARATOR;
  } else {
    info.fMask |= MIIM_STRING;
    text = caption_;
    // The tab puts the shortcut in its own column of the native menu; bar items never show a
    // shortcut.
    if (shortCut_ != scNone && !IsTopLevel()) text += L"\t" + ShortCutText();
    info.dwTypeData = text.data();
  }
  InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
}

void TMenuItem::Changed() {
  if (Updating()) return;
  // An entry is only ever appended, never updated in place, so the parent's whole native menu is
  // rebuilt; TMenu::Changed then rebuilds every native menu of the tree.
  if (parent_ && parent_->handle_) parent_->RebuildHandle();
  if (TMenu* menu = GetParentMenu()) menu->Changed();
}

void TMenuItem::SubItemsChanged() {
  if (Updating()) return;
  RebuildHandle();
  // The entry in the parent gains or loses its submenu.
  if (parent_ && parent_->handle_) parent_->RebuildHandle();
  if (TMenu* menu = GetParentMenu()) menu->Changed();
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (!parent) return;
  // Attaches the item under another item or under a menu's root item; a null parent or any other
  // kind of parent is ignored.
  if (parent->Is<TMenuItem>()) static_cast<TMenuItem*>(parent)->Add(this);
  else if (parent->Is<TMenu>()) static_cast<TMenu*>(parent)->Items()->Add(this);
}

void TMenuItem::Click() {
  // OnClick takes precedence, so an item with both a handler and an action never runs the action.
  if (OnClick) OnClick(this);
  else if (action_) action_->Execute();
}

void TMenuItem::InitiateAction() {
  if (!action_) return;
  action_->Update();
  // The hint is copied every time and is not part of the comparison, so a hint change alone never
  // causes a rebuild.
  hint_ = action_->Hint();
  // An action with an empty caption leaves the item's own caption in place.
  const String caption = action_->Caption().empty() ? caption_ : action_->Caption();
  if (caption == caption_ && enabled_ == action_->Enabled() && checked_ == action_->Checked() &&
      visible_ == action_->Visible() && imageIndex_ == action_->ImageIndex() && shortCut_ == action_->ShortCut())
    return;  // nothing shown changed: the native menu stays as it is
  caption_ = caption;
  enabled_ = action_->Enabled();
  checked_ = action_->Checked();
  visible_ = action_->Visible();
  imageIndex_ = action_->ImageIndex();
  shortCut_ = action_->ShortCut();
  Changed();
}

void TMenuItem::MeasureItem(TCanvas& canvas, int& width, int& height) {
  DefaultMeasureMenuItem(*this, canvas, width, height);
  if (OnMeasureItem) OnMeasureItem(this, canvas, width, height);
}

void TMenuItem::AdvancedDrawItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state) {
  if (OnAdvancedDrawItem) OnAdvancedDrawItem(this, canvas, rect, state);
  else DefaultDrawMenuItem(*this, canvas, rect, state);
}
