/*
 * Implements the menu component. It owns the root TMenuItem and keeps the image list, owner-draw
 * flag and reading direction, and turns any change of these into a rebuild of every native menu in
 * the tree followed by MenuChanged. Dispatch is the entry for window messages: WM_COMMAND and
 * WM_INITMENUPOPUP reach items through command identifiers and native submenu handles, and
 * WM_MENUCHAR picks an item by accelerator. Owner-draw measure and draw requests go to the item
 * found by ItemOf, on a canvas that uses the menu font.
 */
#include "framework/ui/menus/Menu.h"

#include <vector>

#include "framework/ui/base/Published.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/menus/Hotkey.h"

const TClassInfo& TMenu::StaticClass() {
  static const TClassInfo info = rtti::Describe<TMenu, TComponent>(
      L"TMenu", {rtti::Reference<TMenu>(L"Images", &TMenu::SetImages),
                 rtti::Prop<TMenu>(L"OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw),
                 rtti::Prop<TMenu>(L"BiDiMode", &TMenu::BiDiMode, &TMenu::SetBiDiMode)});
  return info;
}

// The root item has no owner; menu_ marks it as the root, so its Handle uses CreateMenuHandle and
// GetParentMenu of any descendant ends here.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) { items_->menu_ = this; }

TMenu::~TMenu() {
  // Destroying is set first, so items removed while the root is deleted skip their Changed and no
  // rebuild of this menu runs.
  Destroying();
  delete items_;
  if (images_) images_->RemoveFreeNotification(this);
}

void TMenu::SetImages(TImageList* images) {
  if (images == images_) return;
  if (images_) images_->RemoveFreeNotification(this);
  images_ = images;
  // Free notification makes Notification clear images_ when the list is deleted first.
  if (images_) images_->FreeNotification(this);
  Changed();
}

void TMenu::SetOwnerDraw(bool v) {
  if (v == ownerDraw_) return;
  ownerDraw_ = v;
  Changed();
}

void TMenu::SetBiDiMode(TBiDiMode v) {
  if (v == biDiMode_) return;
  biDiMode_ = v;
  Changed();
}

void TMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == images_) {
    images_ = nullptr;
    Changed();
  }
}

void TMenu::Loaded() {
  TComponent::Loaded();
  Changed();
}

void TMenu::Changed() {
  // Skipped while loading, because Loaded calls Changed once at the end.
  if (IsLoading() || IsDestroying()) return;
  // Owner drawing, direction and images reach every native entry: rebuild them all, deepest first.
  struct Rebuild {
    static void Run(TMenuItem& item) {
      for (int i = 0; i < item.Count(); ++i) Run(*item.Items(i));
      item.RebuildHandle();
    }
  };
  Rebuild::Run(*items_);
  MenuChanged();
}

void TMenu::InitiateActions(TMenuItem& parent) {
  for (int i = 0; i < parent.Count(); ++i) parent.Items(i)->InitiateAction();
}

TMenuItem* TMenu::ItemOf(UINT command, ULONG_PTR itemData) const {
  // The root's own command is excluded, so the root never counts as an item of this menu.
  if (TMenuItem* item = items_->FindItem(command); item && item != items_) return item;
  // Some systems report an item with a submenu by its data only: accept it when it is ours.
  auto* candidate = reinterpret_cast<TMenuItem*>(itemData);
  std::vector<TMenuItem*> stack{items_};
  while (!stack.empty()) {
    TMenuItem* item = stack.back();
    stack.pop_back();
    // The itemData pointer is only compared with items of this tree and is never dereferenced
    // unless it is found there.
    if (item == candidate && item != items_) return item;
    for (int i = 0; i < item->Count(); ++i) stack.push_back(item->Items(i));
  }
  return nullptr;
}

bool TMenu::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND: {
      // Menus report with a zero notification code and no control; accelerators with code 1.
      if (message.LParam != 0 || HIWORD(message.WParam) > 1) return false;
      TMenuItem* item = items_->FindItem(LOWORD(message.WParam));
      if (!item || item == items_) return false;
      item->Click();
      message.Result = 0;
      return true;
    }
    case WM_INITMENUPOPUP: {
      // The opening popup is found by its native handle; for the root popup only the actions
      // update and no item is clicked.
      TMenuItem* item = items_->FindItemByHandle(reinterpret_cast<HMENU>(message.WParam));
      if (!item) return false;
      InitiateActions(*item);
      if (item != items_) item->Click();  // the submenu's item hears that it opens
      message.Result = 0;
      return true;
    }
    case WM_MENUCHAR:
      return MenuChar(message);
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
      if (!measure || measure->CtlType != ODT_MENU || !MeasureItem(*measure)) return false;
      message.Result = TRUE;
      return true;
    }
    case WM_DRAWITEM: {
      auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
      if (!draw || draw->CtlType != ODT_MENU || !DrawItem(*draw)) return false;
      message.Result = TRUE;
      return true;
    }
  }
  return false;
}

bool TMenu::MenuChar(TMessage& message) {
  HMENU menu = reinterpret_cast<HMENU>(message.LParam);
  TMenuItem* parent = items_->FindItemByHandle(menu);
  if (!parent) return false;
  const wchar_t key = static_cast<wchar_t>(LOWORD(message.WParam));
  // Native positions count only visible items; the highlighted one decides where a repeated
  // accelerator goes next.
  std::vector<int> matches;
  int position = 0, highlighted = -1;
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible()) continue;
    // highlighted ends as the native position of the visible item with MF_HILITE set.
    if (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_HILITE) highlighted = position;
    if (item->Enabled() && IsAccel(key, item->Caption())) matches.push_back(position);
    ++position;
  }
  if (matches.empty()) return false;
  if (matches.size() == 1) {
    message.Result = MAKELRESULT(matches.front(), MNC_EXECUTE);
    return true;
  }
  // Example: with matches at 1 and 4 and position 1 highlighted, 4 is selected; with 4 highlighted
  // no match is greater, so selection wraps to 1.
  int next = matches.front();
  for (int m : matches)
    if (m > highlighted) {
      next = m;
      break;
    }
  message.Result = MAKELRESULT(next, MNC_SELECT);
  return true;
}

bool TMenu::MeasureItem(MEASUREITEMSTRUCT& measure) {
  TMenuItem* item = ItemOf(measure.itemID, measure.itemData);
  if (!item) return false;
  TWindowDC screen;
  TCanvas canvas;
  canvas.SetHandle(screen);
  AssignMenuFont(*canvas.Font());
  // The item starts from the sizes the system put in the struct; any negative result is clamped to
  // zero below.
  int width = static_cast<int>(measure.itemWidth), height = static_cast<int>(measure.itemHeight);
  item->MeasureItem(canvas, width, height);
  // The canvas is detached before screen goes out of scope.
  canvas.SetHandle(nullptr);
  measure.itemWidth = static_cast<UINT>(width > 0 ? width : 0);
  measure.itemHeight = static_cast<UINT>(height > 0 ? height : 0);
  return true;
}

bool TMenu::DrawItem(const DRAWITEMSTRUCT& draw) {
  TMenuItem* item = ItemOf(draw.itemID, draw.itemData);
  if (!item) return false;
  // Declared first, so the canvas lets go of the DC before its state is restored, also on a throw.
  const TSavedDCState saved(draw.hDC);
  TCanvas canvas;
  canvas.SetHandle(draw.hDC);
  AssignMenuFont(*canvas.Font());
  // The mask keeps the low ten bits, one for each TOwnerDrawStateItem value, so FromBits gets no
  // flag outside the set.
  item->AdvancedDrawItem(canvas, draw.rcItem, TOwnerDrawState::FromBits(draw.itemState & 0x3FF));
  return true;
}
