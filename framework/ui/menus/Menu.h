#pragma once
// The base of main and popup menus: the root item whose sub-items are the menu, the image list,
// owner drawing (switchable at run time: the native menus are rebuilt), the reading direction, and
// the dispatch of the menu messages Windows sends to the window that owns the menu.
#include <windows.h>

#include "framework/ui/base/Component.h"
#include "framework/ui/base/Control.h"
#include "framework/ui/base/Messages.h"
#include "framework/ui/menus/MenuItem.h"

class TImageList;

class TMenu : public TComponent {
  KORVEL_CLASS(TMenu)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  TMenuItem* Items() const { return items_; }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool v);
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode v);
  bool IsRightToLeft() const { return biDiMode_ != TBiDiMode::bdLeftToRight; }

  // The native menu of the root item.
  HMENU Handle() { return items_->Handle(); }
  TMenuItem* FindItem(UINT command) const { return items_->FindItem(command); }

  // WM_COMMAND, WM_INITMENUPOPUP, WM_MENUCHAR and the ODT_MENU WM_MEASUREITEM / WM_DRAWITEM of
  // this menu's items: handled (true, Result set) or left alone (false).
  bool Dispatch(TMessage& message);

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  friend class TMenuItem;
  // The native menu of the root: a bar for a main menu, a popup for the others.
  virtual HMENU CreateMenuHandle() { return CreatePopupMenu(); }
  // A main menu: its items are drawn and measured as bar items.
  virtual bool IsMenuBar() const { return false; }
  // Called after any change of the items.
  virtual void MenuChanged() {}
  void Changed();
  // Lets every item's action update, before the items are shown.
  static void InitiateActions(TMenuItem& parent);

 private:
  bool MenuChar(TMessage& message);
  bool MeasureItem(MEASUREITEMSTRUCT& measure);
  bool DrawItem(const DRAWITEMSTRUCT& draw);
  TMenuItem* ItemOf(UINT command, ULONG_PTR itemData) const;

  TMenuItem* items_;
  TImageList* images_ = nullptr;
  bool ownerDraw_ = false;
  TBiDiMode biDiMode_ = TBiDiMode::bdLeftToRight;
};
