/*
 * Puts the skin on one window and takes it off again. AttachForm records the framework form and
 * its colour, then calls AttachWindow. AttachWindow reads the window's style, caption, system
 * frame size, show state and MDI kind. When the skin draws the main menu, it also builds the
 * menu-bar skinner and caption buttons from the skin's border images. It then subclasses the
 * window and discovers the controls to skin. ApplyFrameSize and GiveBackSystemFrame add or remove
 * the skin's frame sizes around the client size. Unskin, UnskinPlain and ReleaseDestroyed undo the
 * attachment. Unskin and UnskinPlain restore the window's colour, style, frame, menu and region as
 * far as each one handles them; ReleaseDestroyed only frees.
 */
#include "skin/forms/WinSkinForm.h"

#include <algorithm>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/Timer.h"
#include "framework/ui/menus/PopupMenu.h"
#include "skin/controls/SkinControl.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinData.h"
#include "skin/forms/NCObject.h"
#include "skin/forms/WinSkinMenu.h"

const TClassInfo& TWinSkinForm::StaticClass() {
  static const TClassInfo info = rtti::Describe<TWinSkinForm, TComponent>(
      L"TWinSkinForm", {rtti::Field<TWinSkinForm>(L"DisableTag", &TWinSkinForm::DisableTag)});
  return info;
}

// The system double-click interval is read once here; a later change of the setting is not seen by
// this skinner.
TWinSkinForm::TWinSkinForm(TComponent* owner) : TComponent(owner) { DoubleClickTime = GetDoubleClickTime(); }

TWinSkinForm::~TWinSkinForm() {
  // Freed with its form while the window is still subclassed: nothing is restored, as when the
  // window goes.
  *self_ = nullptr;
  // ReleaseDestroyed removes the hooks and frees the skinners and the menu bar without touching
  // the window's style, size, menu or region.
  if (Subclassed()) ReleaseDestroyed();
  FreeControlSkinners();
  FreeCaptionButtons();
  FreeMenuBar();
  // The skin manager is told last, after every object this skinner owns has been freed.
  if (SkinManager) SkinManager->RemoveFormSkinner(this);
}

bool TWinSkinForm::XcMainMenu() const {
  // Gates the whole skinned-frame path: the form hook, the menu bar, the caption-style changes,
  // the frame metrics and the full Unskin.
  return SkinData && SkinData->SkinControls.Contains(TSkinControlType::xcMainMenu);
}

void TWinSkinForm::AttachForm(TSkinData* skinData, TCustomForm* form) {
  OwnerForm = form;
  SkinData = skinData;
  // formHook_ is attached only when XcMainMenu holds; RemoveWindowSubclasses detaches all three
  // hooks on every unskin path.
  if (XcMainMenu()) formHook_.Attach(form, [this](TMessage& m) { FormWindowProcHook(m); });
  AttachWindow(skinData);
  // The colour is saved before it is overwritten; Unskin and UnskinPlain put it back unless the
  // phase is kPhaseReleasing.
  SavedColor = form->Color();
  form->SetColor(skinData->ButtonFace);
  if (XcMainMenu()) SkinPopupMenus(true);
}

void TWinSkinForm::AttachWindow(TSkinData* skinData) {
  // A second attach while subclassed returns here, so the timer, font and hooks are created once
  // per attachment.
  if (Subclassed()) return;
  // 1. Skin data, hover timer, caption font.
  SkinData = skinData;
  HoverTimer = std::make_unique<TTimer>(nullptr);
  HoverTimer->SetEnabled(false);
  HoverTimer->SetInterval(kHoverInterval);
  HoverTimer->OnTimer = [this](TObject* sender) { OnHoverTimer(sender); };
  CaptionFont = std::make_unique<TFont>();
  AssignCaptionFont(*CaptionFont);
  // 2. Style, reading order, system menu, icon.
  WindowStyle = static_cast<DWORD>(GetWindowLongW(WindowHandle, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(WindowHandle, GWL_EXSTYLE));
  // WS_EX_LEFTSCROLLBAR is taken as the window's right-to-left marker.
  RightToLeft = (exStyle & WS_EX_LEFTSCROLLBAR) != 0;
  SystemMenu = GetSystemMenu(WindowHandle, FALSE);
  CaptureWindowIcon();
  // 3. Caption, class, client and system frame sizes.
  wchar_t text[1000] = {};
  // A caption longer than the 1000-character buffer is cut short; the zeroed buffer leaves an
  // empty caption if the message returns nothing.
  SendMessageW(WindowHandle, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  CaptionText = text;
  WindowClassName = ::WindowClassName(WindowHandle);
  RECT client{}, window{};
  GetClientRect(WindowHandle, &client);
  GetWindowRect(WindowHandle, &window);
  SavedClientRect = client;
  // Holds the system frame's total width and height as the rect's right and bottom. Example: a
  // 816×639 window with an 800×600 client gives {0,0,16,39}.
  SystemFrameSize = TRect{0, 0, (window.right - window.left) - (client.right - client.left),
                          (window.bottom - window.top) - (client.bottom - client.top)};
  // 4. Caption styles.
  CaptionStyles = 0;
  // A system menu handle alone sets the bit, so SetCaptionStyles(true) can add WS_SYSMENU to a
  // window whose style lacked it.
  if ((WindowStyle & WS_SYSMENU) || SystemMenu) CaptionStyles |= kHasSystemMenu;
  if (WindowStyle & WS_MINIMIZEBOX) CaptionStyles |= kHasMinimizeBox;
  if (WindowStyle & WS_MAXIMIZEBOX) CaptionStyles |= kHasMaximizeBox;
  // 5. Skinned system menu, show state and MDI kind.
  BuildSystemMenu();
  ReadShowState();
  // Only direct children are walked; the first one whose class matches MDIClient, compared
  // case-insensitively, makes this an MDI frame.
  for (HWND child = GetWindow(WindowHandle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (_wcsicmp(::WindowClassName(child).c_str(), L"MDIClient") == 0) {
      WindowKind = kMdiFrame;
      MdiClient = child;
      GetSkinManager().MdiClient = child;
      break;
    }
  }
  // Checked after the loop, so an MDI child flag overrides kMdiFrame.
  if (exStyle & WS_EX_MDICHILD) WindowKind = kMdiChild;
  // 6.
  ReadFrameKind();
  // 7. An MDI frame remembers whether menus follow changes, and its client is taken over.
  if (WindowKind == kMdiFrame) {
    SavedMenuUpdate = skinData->MenuUpdate;
    mdiClientHook_.Attach(MdiClient, [this](TMessage& m) { MdiClientWindowProc(m); }, this);
  }
  // 8. The system's caption buttons go while the skin draws its own.
  if (XcMainMenu()) {
    NativeMenu = GetMenu(WindowHandle);
    // ReadNativeMenu takes the native menu off the window, so the system no longer reserves its
    // height; MenuBarHeight puts that height into the skinned frame instead.
    if (NativeMenu && WindowKind != kMdiChild) {
      MenuBarSkinner = new TWinSkinMenu(this);
      MenuBarSkinner->SkinData = skinData;
      MenuBarSkinner->Owner = this;
      MenuBarHeight = GetSystemMetrics(SM_CYMENU);
      // Set before reading, because owner-drawn items get their captions from the form's menu
      // component.
      MenuBarSkinner->Menu = OwnerForm ? OwnerForm->Menu() : nullptr;
      MenuBarSkinner->ReadNativeMenu();
    }
    const bool mdiChildShownMaximized = WindowKind == kMdiChild && SkinManager && SkinManager->MdiMaximized;
    // Caption styles stay on for a minimised window and for an MDI child while the manager reports
    // MDI children maximised.
    if (!mdiChildShownMaximized && ShowState != kShowMinimized) SetCaptionStyles(false);
    // Must follow CaptureWindowIcon and ReadFrameKind: the caption buttons copy IconBitmap, and
    // FrameKind decides whether the border sizes are zero.
    ReadFrameMetrics();
  }
  // 9. Subclass.
  windowHook_.Attach(WindowHandle, [this](TMessage& m) { SkinWindowProc(m); }, this);
  // 10. The controls.
  if (OwnerForm)
    DiscoverControls(OwnerForm);
  else
    DiscoverChildWindows();
  // 11.
  InvalidateRect(WindowHandle, nullptr, TRUE);
}

void TWinSkinForm::ReadShowState() {
  // The length field must be set before GetWindowPlacement; on failure ShowState keeps its
  // previous value.
  WINDOWPLACEMENT placement{sizeof placement};
  if (!GetWindowPlacement(WindowHandle, &placement)) return;
  // SW_SHOWNA counts as minimised here; every other command, SW_RESTORE included, counts as
  // normal.
  switch (placement.showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWNA:
      ShowState = kShowMinimized;
      break;
    case SW_SHOWMAXIMIZED:
      ShowState = kShowMaximized;
      break;
    default:
      ShowState = kShowNormal;
  }
}

void TWinSkinForm::ReadFrameKind() {
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(WindowHandle, GWL_EXSTYLE));
  // A popup without both caption bits gets no skinned frame. WS_POPUP|WS_DLGFRAME is unskinned,
  // while WS_POPUP|WS_CAPTION goes on to the sizable or fixed test.
  if ((WindowStyle & WS_POPUP) && (WindowStyle & WS_CAPTION) != WS_CAPTION)
    FrameKind = kFrameUnskinned;
  else if ((exStyle & WS_EX_WINDOWEDGE) || (WindowStyle & WS_THICKFRAME))
    FrameKind = kFrameSizable;
  else
    FrameKind = kFrameFixed;
}

void TWinSkinForm::ReadFrameMetrics() {
  // Returning here leaves the previous frame sizes and caption buttons as they were.
  if (!SkinData || SkinData->NoSkin) return;
  if (FrameKind == kFrameUnskinned) {
    // With no skinned frame every size is zero, so ApplyFrameSize makes the window exactly its
    // client size; caption buttons are still built.
    FrameLeft = FrameTop = FrameRight = FrameBottom = MenuBarHeight = 0;
  } else {
    // A border image holds FrameCount frames, and a count below 1 is treated as 1. Example: a left
    // border 8 px wide with 2 frames gives FrameLeft 4.
    auto across = [](const TDataSkinObject& o) { return o.Bitmap.Width() / std::max(1, o.FrameCount); };
    auto down = [](const TDataSkinObject& o) { return o.Bitmap.Height() / std::max(1, o.FrameCount); };
    FrameTop = down(*SkinData->BorderTop);
    FrameLeft = across(*SkinData->BorderLeft);
    FrameRight = across(*SkinData->BorderRight);
    FrameBottom = down(*SkinData->BorderBottom);
  }
  BuildCaptionButtons();
}

void TWinSkinForm::BuildCaptionButtons() {
  // Freeing first also clears HotObject, which could point at a button about to be destroyed.
  FreeCaptionButtons();
  for (const auto& description : SkinData->SysButtons) {
    TDataSkinSysButton& button = *description;
    // The system-menu and icon buttons show the window's icon.
    if (button.Action == 3 || button.Action == 11) {
      // A bitmap the skin supplies is kept. The icon is written into the skin's own description,
      // so a later rebuild finds it there and does not copy the icon again.
      if (button.Bitmap.Empty()) button.Bitmap.Assign(IconBitmap);
      if (SkinData->IconCache.Empty()) SkinData->IconCache.Assign(IconBitmap);
      button.FrameCount = 1;
    }
    // Each button keeps a raw pointer into SkinData->SysButtons and is valid only while SkinData
    // keeps those descriptions.
    CaptionButtons.push_back(std::make_unique<TWinSysButton>(this, &button));
  }
  CaptionButtonCount = static_cast<int32_t>(CaptionButtons.size());
}

void TWinSkinForm::FreeCaptionButtons() {
  HotObject = nullptr;
  CaptionButtons.clear();
  CaptionButtonCount = 0;
}

void TWinSkinForm::ApplyFrameSize(bool rereadClient) {
  constexpr UINT keep = SWP_NOZORDER | SWP_NOACTIVATE;
  // A maximised window only has its frame recalculated. Otherwise the window is the saved client
  // plus the skin frame and menu bar. Example: client 800×600 with frames 4, 30, 4, 4 and a 20 px
  // menu bar gives 808×654.
  if (ShowState == kShowMaximized) {
    SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0, keep | SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED);
  } else {
    // False keeps the client size saved at attach time, so the client stays the size it had under
    // the system frame.
    if (rereadClient) {
      RECT client{};
      GetClientRect(WindowHandle, &client);
      SavedClientRect = client;
    }
    const int width = RectWidth(SavedClientRect) + FrameLeft + FrameRight;
    const int height = RectHeight(SavedClientRect) + FrameTop + FrameBottom + MenuBarHeight;
    SetWindowPos(WindowHandle, nullptr, 0, 0, width, height, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE);
  }
  // The client area moved within the window: the bits the system carried over with it are not
  // all of what the window shows (the part it had not painted yet stays behind as it was), so
  // the client paints itself anew.
  RedrawWindow(WindowHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TWinSkinForm::SetCaptionStyles(bool show) {
  // Hiding is skipped for an MDI child while children are maximised; showing always goes ahead.
  if (!show && WindowKind == kMdiChild && SkinManager && SkinManager->MdiMaximized) return;
  DWORD style = static_cast<DWORD>(GetWindowLongW(WindowHandle, GWL_STYLE));
  if (show) {
    if (CaptionStyles & kHasSystemMenu) style |= WS_SYSMENU;
    if (CaptionStyles & kHasMinimizeBox) style |= WS_MINIMIZEBOX;
    if (CaptionStyles & kHasMaximizeBox) style |= WS_MAXIMIZEBOX;
  } else {
    style &= ~(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  }
  // Every min/max query asks for this again; a style that stays the same is not written again.
  if (style != static_cast<DWORD>(GetWindowLongW(WindowHandle, GWL_STYLE)))
    SetWindowLongW(WindowHandle, GWL_STYLE, static_cast<LONG>(style));
  // WindowStyle tracks the intended style even when nothing was written.
  WindowStyle = style;
}

void TWinSkinForm::ApplyMdiMaximized(bool value) {
  // Maximised: the region goes and the styles are shown. Minimised: only the styles are shown.
  // Normal: the region is rebuilt and the styles hidden.
  if (value) {
    if (regionOwned_) DropRegion();
    SetCaptionStyles(true);
    return;
  }
  if (ShowState == kShowMinimized) {
    SetCaptionStyles(true);
    return;
  }
  ShowState = kShowNormal;
  UpdateRegion();
  SetCaptionStyles(false);
  // The frame-change call runs only when UpdateRegion left no region of ours on the window.
  if (!regionOwned_)
    SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinSkinForm::RefreshSkin() {
  if (OwnerForm) {
    OwnerForm->SetColor(SkinData->ButtonFace);
    // Forms among the owner form's components get the skin's face colour too.
    for (int i = 0; i < OwnerForm->ComponentCount(); ++i)
      if (auto* form = dynamic_cast<TCustomForm*>(OwnerForm->Components(i))) form->SetColor(SkinData->ButtonFace);
  }
  // A copy is iterated, so a SkinChanged that adds or removes skinners does not break the loop.
  for (TSkinControl* skinner : std::vector<TSkinControl*>(ControlSkinners)) skinner->SkinChanged();
  // SkinPhase reads kPhaseRefreshing while popups are reskinned and the frame resized, and
  // kPhaseActive from there on, on both paths.
  SkinPhase = kPhaseRefreshing;
  if (XcMainMenu()) {
    SkinPopupMenus(true);
    ApplyFrameSize(true);
    SkinPhase = kPhaseActive;
    // The new skin's borders shape the window even when its size stays the same.
    RegionWidth = RegionHeight = 0;
    UpdateRegion();
  }
  SkinPhase = kPhaseActive;
  RedrawWindow(WindowHandle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TWinSkinForm::FreeControlSkinners() {
  HotControl = nullptr;
  // Each skinner leaves the list through Notification as it is freed.
  while (!ControlSkinners.empty()) {
    // Popping before deleting means Notification's erase finds nothing, so no skinner is deleted
    // twice.
    TSkinControl* skinner = ControlSkinners.back();
    ControlSkinners.pop_back();
    skinner->Detach();
    delete skinner;
  }
}

void TWinSkinForm::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (auto* skinner = dynamic_cast<TSkinControl*>(component)) {
    // Any skinner being freed, by this class or elsewhere, leaves the list and stops being
    // HotControl.
    std::erase(ControlSkinners, skinner);
    if (HotControl == skinner) HotControl = nullptr;
    return;
  }
  // A windowless control going away takes its skinner with it (a windowed one has its window's
  // WM_NCDESTROY for that).
  auto* control = dynamic_cast<TControl*>(component);
  if (!control || control->IsWindowed()) return;
  // A copy is iterated because each delete erases from ControlSkinners through Notification; every
  // skinner bound to the control is freed.
  for (TSkinControl* skinner : std::vector<TSkinControl*>(ControlSkinners)) {
    if (skinner->GraphicControl != control && skinner->Control != control) continue;
    skinner->Detach();
    delete skinner;
  }
}

void TWinSkinForm::RemoveWindowSubclasses() {
  formHook_.Detach();
  windowHook_.Detach();
  mdiClientHook_.Detach();
}

void TWinSkinForm::Unskin() {
  // Without a skinned frame there is no menu bar, caption style or region to restore, so the
  // lighter path runs.
  if (!XcMainMenu()) {
    UnskinPlain();
    return;
  }
  // The system popup menu and the hover timer are stopped even when the window is no longer
  // subclassed.
  SystemPopupMenu.reset();
  if (HoverTimer) HoverTimer->SetEnabled(false);
  if (!Subclassed()) return;
  RemoveWindowSubclasses();
  FreeControlSkinners();
  SkinPopupMenus(false);
  if (OwnerForm && SkinPhase != kPhaseReleasing) OwnerForm->SetColor(SavedColor);
  SetCaptionStyles(true);
  if (MenuBarSkinner) {
    // The native menu goes back on the window before the skinner that holds its handle is freed.
    SetMenu(WindowHandle, MenuBarSkinner->NativeMenuHandle);
    FreeMenuBar();
  }
  TitleCache.Clear();
  captionBackground_.Clear();
  const DWORD style = static_cast<DWORD>(GetWindowLongW(WindowHandle, GWL_STYLE));
  // The system frame is given back only to top-level windows and MDI children, and not while
  // releasing.
  if (SkinPhase != kPhaseReleasing && (!(style & WS_CHILD) || WindowKind == kMdiChild)) GiveBackSystemFrame();
  // Removing the region needs no delete, since the system owns the handle.
  SetWindowRgn(WindowHandle, nullptr, TRUE);
  regionOwned_ = false;
}

void TWinSkinForm::GiveBackSystemFrame() {
  RECT window{};
  GetWindowRect(WindowHandle, &window);
  POINT origin{window.left, window.top};
  // An MDI child is placed in its client's coordinates.
  if (HWND parent = GetParent(WindowHandle); parent && WindowKind == kMdiChild) ScreenToClient(parent, &origin);
  // The skin's frame is swapped for the system's. Example: 808×654 with system size 16×39 and
  // frames 4, 30, 4, 4 plus a 20 px menu bar gives 816×639, an 800×600 client again.
  const int width = (window.right - window.left) + RectWidth(SystemFrameSize) - FrameLeft - FrameRight;
  const int height =
      (window.bottom - window.top) + RectHeight(SystemFrameSize) - FrameTop - MenuBarHeight - FrameBottom;
  SetWindowPos(WindowHandle, nullptr, origin.x, origin.y, width, height,
               SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER);
}

void TWinSkinForm::ReleaseDestroyed() {
  SystemPopupMenu.reset();
  if (HoverTimer) HoverTimer->SetEnabled(false);
  if (!Subclassed()) return;
  RemoveWindowSubclasses();
  FreeControlSkinners();
  FreeMenuBar();
  TitleCache.Clear();
  captionBackground_.Clear();
}

void TWinSkinForm::FreeMenuBar() {
  // HotObject is cleared only when it is a menu button, which dies with the menu skinner.
  if (dynamic_cast<TMenuBtn*>(HotObject)) HotObject = nullptr;
  delete MenuBarSkinner;
  MenuBarSkinner = nullptr;
}

void TWinSkinForm::UnskinPlain() {
  if (HoverTimer) HoverTimer->SetEnabled(false);
  FreeControlSkinners();
  SkinPopupMenus(false);
  if (OwnerForm && SkinPhase != kPhaseReleasing) OwnerForm->SetColor(SavedColor);
  RemoveWindowSubclasses();
  // Every control repaints so it draws without its skinner.
  if (OwnerForm)
    for (int i = 0; i < OwnerForm->ControlCount(); ++i) OwnerForm->Controls(i)->Invalidate();
  if (SkinPhase != kPhaseReleasing) {
    // The system repaints everything it drew under the skin.
    ShowWindow(WindowHandle, SW_MINIMIZE);
    ShowWindow(WindowHandle, SW_RESTORE);
  }
}
