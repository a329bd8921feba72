/*
 * Draws a window's menu bar inside the skinned non-client area. TWinSkinMenu reads the top-level
 * items of a native menu, an MDI frame's menu or the form's menu component into TMenuBtn objects.
 * It then removes the native menu from the window so the system stops drawing it, and keeps its
 * handle in NativeMenuHandle for Unskin to put back. PaintMenuBar composes the bar off screen,
 * lays the captions out from the start edge in either reading order, and stores each button's
 * bounds and the captionless background. TMenuBtn::Paint then redraws a single button's hot or
 * pressed frame over that saved background. Menu buttons are TNCObjects, so the owner's HotObject
 * is cleared whenever the buttons are rebuilt or the skinner goes.
 */
#include "skin/forms/WinSkinMenu.h"

#include "framework/ui/base/Published.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/menus/MainMenu.h"
#include "framework/ui/menus/MenuItem.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/WinSkinForm.h"

namespace {

// Captions longer than this are cut short when native items are read.
constexpr int kMenuTextLength = 80;
// Room around a caption, and where the first caption starts without a menu-bar image.
constexpr int kButtonPadding = 10, kPlainStart = 6;

UINT CaptionFormat() { return DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS; }

}  // namespace

const TClassInfo& TMenuBtn::StaticClass() {
  static const TClassInfo info = rtti::Describe<TMenuBtn, TNCObject>(L"TMenuBtn");
  return info;
}

const TClassInfo& TWinSkinMenu::StaticClass() {
  static const TClassInfo info = rtti::Describe<TWinSkinMenu, TComponent>(L"TWinSkinMenu");
  return info;
}

TWinSkinMenu::TWinSkinMenu(TComponent* owner) : TComponent(owner) {}

TWinSkinMenu::~TWinSkinMenu() {
  // The owned buttons die with this skinner, so a HotObject pointing at one is cleared first.
  if (Owner && Owner->HotObject && dynamic_cast<TMenuBtn*>(Owner->HotObject)) Owner->HotObject = nullptr;
}

TMenuBtn& TWinSkinMenu::AddButton() {
  auto button = std::make_unique<TMenuBtn>(Owner);
  button->SkinData = SkinData;
  // Index is the button's position in Buttons; Count always mirrors Buttons.size().
  button->Index = static_cast<int32_t>(Buttons.size());
  button->Visible = true;
  Buttons.push_back(std::move(button));
  Count = static_cast<int32_t>(Buttons.size());
  return *Buttons.back();
}

void TWinSkinMenu::TakeValuesFrom(TMenuBtn& button, TMenuItem& item, UINT command) {
  item.InitiateAction();
  button.Caption = item.Caption();
  button.Enabled = item.Enabled();
  button.Command = command;
  // A leaf item gets a null submenu.
  button.SubMenu = item.Count() > 0 ? item.Handle() : nullptr;
}

void TWinSkinMenu::ReadItemsOf(HMENU menu, bool byCommand) {
  // Cleared before Buttons is emptied, so HotObject never points at a destroyed button.
  if (Owner && dynamic_cast<TMenuBtn*>(Owner->HotObject)) Owner->HotObject = nullptr;
  Buttons.clear();
  Count = 0;
  const int items = GetMenuItemCount(menu);
  for (int i = 0; i < items; ++i) {
    wchar_t text[kMenuTextLength + 1] = {};
    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
    info.dwTypeData = text;
    // The buffer is one longer than cch, so the terminator always fits.
    info.cch = kMenuTextLength;
    // An item that cannot be read is skipped, so button indexes can differ from menu positions
    // after it.
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    TMenuBtn& button = AddButton();
    button.SubMenu = info.hSubMenu;
    button.Enabled = !(info.fState & (MFS_GRAYED | MFS_DISABLED));
    button.Command = info.wID;
    button.Caption = (info.fType & MFT_OWNERDRAW) ? String() : String(text);
    // Only an empty caption with a form menu component present goes on to a lookup.
    if (!button.Caption.empty() || !Menu) continue;
    // An owner-drawn item has no text of its own: the form's menu component knows its caption.
    TMenuItem& top = *Menu->Items();
    // By command, a top item matches on command id or submenu handle, and every match overwrites,
    // so the last match wins. Otherwise the item at the same position is used when it exists.
    if (byCommand) {
      for (int k = 0; k < top.Count(); ++k)
        if (top.Items(k)->Command() == info.wID || (info.hSubMenu && top.Items(k)->Count() > 0 &&
                                                    top.Items(k)->Handle() == info.hSubMenu))
          TakeValuesFrom(button, *top.Items(k), info.wID);
    } else if (i < top.Count()) {
      TakeValuesFrom(button, *top.Items(i), GetMenuItemID(menu, i));
    }
  }
}

void TWinSkinMenu::DetachFromWindow() {
  // The menu is removed only if the window still has one.
  if (Owner && GetMenu(Owner->WindowHandle)) SetMenu(Owner->WindowHandle, nullptr);
}

void TWinSkinMenu::ReadNativeMenu() {
  HMENU menu = Owner ? GetMenu(Owner->WindowHandle) : nullptr;
  if (!menu) return;
  NativeMenuHandle = menu;
  Buttons.clear();
  Count = 0;
  // A menu without items stays on the window.
  if (GetMenuItemCount(menu) <= 0) return;
  ReadItemsOf(menu, false);
  // Detached only after reading, while the items still exist on the window.
  DetachFromWindow();
}

void TWinSkinMenu::ReadMdiMenu(HMENU menu) {
  // A null argument keeps the handle already held; with none held, nothing is read.
  if (menu) NativeMenuHandle = menu;
  if (!NativeMenuHandle) return;
  ReadItemsOf(NativeMenuHandle, true);
  DetachFromWindow();
}

void TWinSkinMenu::ReadFormMenu() {
  // The handle is kept for Unskin even when the buttons come from the menu component.
  if (HMENU menu = Owner ? GetMenu(Owner->WindowHandle) : nullptr) NativeMenuHandle = menu;
  Buttons.clear();
  Count = 0;
  if (Menu) {
    TMenuItem& top = *Menu->Items();
    for (int i = 0; i < top.Count(); ++i) {
      TMenuItem& item = *top.Items(i);
      TMenuBtn& button = AddButton();
      TakeValuesFrom(button, item, item.Command());
      button.Visible = item.Visible();
    }
  }
  DetachFromWindow();
  // Unlike the other readers, this clears HotObject whatever object it names.
  if (Owner) Owner->HotObject = nullptr;
}

void TWinSkinMenu::DrawCaption(HDC dc, const TMenuBtn& button, const TRect& rect) const {
  // A disabled caption is drawn twice in the same box: once in the skin's shadow colour, then in
  // the system shadow colour over it.
  SetTextColor(dc, ColorToRGB(button.Enabled ? SkinData->MenuBarText : SkinData->ButtonShadow));
  TRect box = rect;
  DrawTextW(dc, button.Caption.c_str(), static_cast<int>(button.Caption.size()), &box, CaptionFormat());
  if (!button.Enabled) {
    box = rect;
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    DrawTextW(dc, button.Caption.c_str(), static_cast<int>(button.Caption.size()), &box, CaptionFormat());
  }
}

void TWinSkinMenu::PaintMenuBar(HDC dc, const TRect& bar) {
  const int w = RectWidth(bar), h = RectHeight(bar);
  // painting_ stops a nested call, for example from a paint during a paint; an empty bar draws
  // nothing.
  if (w <= 0 || h <= 0 || painting_) return;
  painting_ = true;
  TBitmap& work = WorkBitmap();
  work.SetSize(w, h);
  HDC target = work.Canvas()->Handle();
  const bool rightToLeft = Menu && Menu->IsRightToLeft();
  // 1. The bar: two frames stacked, active above inactive.
  int start = kPlainStart;
  if (TDataSkinObject* skin = SkinData->MenuBar.get()) {
    // The bar image has two frames: frame 1 while the window is active, frame 2 while inactive.
    const int frame = Owner->Active ? 1 : 2;
    const TRect all{0, 0, w, h};
    if (skin->Tile == 1)
      DrawNineSlice(target, all, skin->Bitmap, true, false, false, 2, frame, skin->LeftWidth, skin->TopHeight,
                    skin->RightWidth, skin->BottomHeight);
    else
      DrawThreeSlice(*work.Canvas(), all, skin->Bitmap, true, false, 2, frame, skin->LeftWidth, skin->TopHeight,
                     skin->RightWidth, skin->BottomHeight);
    // Captions start past the image's edge part. Example: LeftWidth 10 gives 14; a bar narrower
    // than the start uses 12.
    start = rightToLeft ? skin->RightWidth + 8 : skin->LeftWidth + 4;
    if (w < start) start = 12;
  } else {
    TOwnedBrush brush(CreateSolidBrush(ColorToRGB(SkinData->MenubarColour)));
    const RECT all{0, 0, w, h};
    FillRect(target, &all, brush);
  }
  // 2.
  BarRect = bar;
  // Saved before any caption is drawn, so TMenuBtn::Paint can restore a bare strip under one
  // button.
  Background.Assign(work);
  // 3-4. The captions, laid out from the start edge.
  TFont font;
  AssignMenuFont(font);
  TCanvas& canvas = *work.Canvas();
  canvas.SetFont(font);
  target = canvas.Handle();
  SetBkMode(target, TRANSPARENT);
  int x = rightToLeft ? w - start : start;
  for (auto& owned : Buttons) {
    TMenuBtn& button = *owned;
    SIZE extent{};
    GetTextExtentPoint32W(target, button.Caption.c_str(), static_cast<int>(button.Caption.size()), &extent);
    // An empty caption gets width 0 and no padding. Example: a 20 px caption takes 30 px.
    const int tw = button.Caption.empty() ? 0 : static_cast<int>(extent.cx);
    const int bw = tw > 0 ? tw + kButtonPadding : tw;
    const TRect local = rightToLeft ? TRect{x - bw, 0, x, h - 1} : TRect{x, 0, x + bw, h - 1};
    DrawCaption(target, button, local);
    // Bounds are stored in the bar's coordinates, shifted by bar.left, with the full bar top.
    button.BoundsRect = TRect{local.left + bar.left, bar.top, local.right + bar.left, bar.bottom - 1};
    x = rightToLeft ? local.left : local.right;
  }
  // 5. A maximised MDI child's buttons at the end of the bar.
  if (Owner->WindowKind == TWinSkinForm::kMdiFrame && Owner->ActiveMdiChildMaximized()) {
    for (auto& owned : Owner->CaptionButtons) {
      TDataSkinSysButton& skin = *owned->SkinButton;
      if (skin.Visibility != 100 || skin.Bitmap.Empty()) continue;
      TRect r = owned->BoundsRect;
      OffsetRect(&r, -Owner->FrameLeft, -Owner->FrameTop);
      DrawFrame(target, r, skin.Bitmap, true, skin.FrameCount, 1);
    }
    // The manager is switched on only once, while it does not already report maximised children.
    if (SkinManager && !SkinManager->MdiMaximized) SkinManager->SetMdiMax(true);
  }
  // 6.
  BitBlt(dc, bar.left, bar.top, w, h, target, 0, 0, SRCCOPY);
  // Reset only here; every early return happens before painting_ is set.
  painting_ = false;
}

TMenuBtn* TWinSkinMenu::FindMenuButton(POINT p) const {
  // The first button in order whose bounds hold the point wins; captionless buttons are never hit.
  for (const auto& button : Buttons)
    if (!button->Caption.empty() && PtInRect(&button->BoundsRect, p)) return button.get();
  return nullptr;
}

void TMenuBtn::Paint() {
  TWinSkinMenu* bar = Owner->MenuBarSkinner;
  // Nothing is drawn until PaintMenuBar has saved a background.
  if (!bar || bar->Background.Empty()) return;
  TWindowFrameDC dc(Owner->WindowHandle);
  if (!dc) return;
  const TRect r = BoundsRect;
  const int w = RectWidth(r), h = RectHeight(bar->BarRect);
  if (w <= 0 || h <= 0) return;
  // Composed off screen: the bar beneath, the hot frame, the caption; then one copy.
  TBitmap composed(w, h);
  HDC target = composed.Canvas()->Handle();
  // The strip under the button is copied across the full bar height, offset by the button's
  // distance from the bar's left edge.
  BitBlt(target, 0, 0, w, h, bar->Background.Canvas()->Handle(), r.left - bar->BarRect.left, 0, SRCCOPY);
  const TRect local{0, r.top - bar->BarRect.top, w, r.bottom - bar->BarRect.top};
  // The normal state shows only the background and the caption.
  if (State == kPressed || State == kHot) {
    TOwnedBrush frame(CreateSolidBrush(ColorToRGB(SkinData->ButtonHilight)));
    FrameRect(target, &local, frame);
  }
  TFont font;
  AssignMenuFont(font);
  composed.Canvas()->SetFont(font);
  target = composed.Canvas()->Handle();
  SetBkMode(target, TRANSPARENT);
  SetTextColor(target, ColorToRGB(Enabled ? SkinData->MenuBarText : SkinData->ButtonShadow));
  TRect box = local;
  DrawTextW(target, Caption.c_str(), static_cast<int>(Caption.size()), &box, CaptionFormat());
  // One copy to the frame avoids showing the half-composed button.
  BitBlt(dc, r.left, bar->BarRect.top, w, h, target, 0, 0, SRCCOPY);
}
