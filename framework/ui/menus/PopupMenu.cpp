/*
 * Popup menus are in the shared popup list for their whole lifetime and are tracked through its
 * hidden window, so the chosen command comes back there as WM_COMMAND.
 */
#include "framework/ui/menus/PopupMenu.h"

#include "framework/ui/base/Published.h"
#include "framework/ui/menus/PopupList.h"

const TClassInfo& TPopupMenu::StaticClass() {
  static const TClassInfo info =
      rtti::Describe<TPopupMenu, TMenu>(L"TPopupMenu", {rtti::Event<TPopupMenu>(L"OnPopup", &TPopupMenu::OnPopup)});
  return info;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) { PopupList().Add(this); }

TPopupMenu::~TPopupMenu() { PopupList().Remove(this); }

void TPopupMenu::Popup(int x, int y) {
  // OnPopup runs first so that it can change the items before their actions are updated.
  if (OnPopup) OnPopup(this);
  InitiateActions(*Items());
  UINT flags = TPM_RIGHTBUTTON;
  flags |= IsRightToLeft() ? TPM_RIGHTALIGN | TPM_LAYOUTRTL : TPM_LEFTALIGN;
  TrackPopupMenu(Items()->Handle(), flags, x, y, 0, PopupList().Window(), nullptr);
}
