#pragma once
// TWinSkinMenu: the menu bar of a skinned window. The window's menu is read into one button per
// top-level item and taken off the window, so the system no longer draws it; the bar is drawn in
// the skinned frame between the title and the client area, and each button drops its submenu
// down itself.
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/ui/base/Component.h"
#include "framework/ui/graphics/Bitmap.h"
#include "skin/forms/NCObject.h"

class TMainMenu;
class TMenuItem;
class TSkinData;
class TWinSkinForm;

// One top-level item of the bar.
class TMenuBtn : public TNCObject {
  KORVEL_CLASS(TMenuBtn)
 public:
  using TNCObject::TNCObject;
  TSkinData* SkinData = nullptr;
  int32_t Index = 0;
  String Caption;  // with its "&" accelerator marker
  bool Enabled = true;
  HMENU SubMenu = nullptr;
  UINT Command = 0;
  void Paint() override;
};

class TWinSkinMenu : public TComponent {
  KORVEL_CLASS(TWinSkinMenu)
 public:
  explicit TWinSkinMenu(TComponent* owner);
  ~TWinSkinMenu() override;

  std::vector<std::unique_ptr<TMenuBtn>> Buttons;
  TMainMenu* Menu = nullptr;  // the form's main menu; null for a foreign window
  TRect BarRect{};            // window coordinates, at the last paint
  TSkinData* SkinData = nullptr;
  TWinSkinForm* Owner = nullptr;
  TBitmap Background;  // the bar without captions
  int32_t Count = 0;
  HMENU NativeMenuHandle = nullptr;

  void ReadNativeMenu();
  void ReadFormMenu();
  void ReadMdiMenu(HMENU menu);
  void PaintMenuBar(HDC dc, const TRect& bar);
  TMenuBtn* FindMenuButton(POINT framePoint) const;

 private:
  TMenuBtn& AddButton();
  void ReadItemsOf(HMENU menu, bool byCommand);
  void TakeValuesFrom(TMenuBtn& button, TMenuItem& item, UINT command);
  void DetachFromWindow();
  void DrawCaption(HDC dc, const TMenuBtn& button, const TRect& rect) const;
  bool painting_ = false;
};
