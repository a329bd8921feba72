/*
 * Forms as top-level or MDI windows. Each TCustomForm registers with the global Screen when
 * constructed and leaves it when destroyed, and that list is how MDI children find their frame and
 * how window handles map back to forms. CreateParams works out styles and outer size from the
 * border style, icons, form style and asked-for client size; once the window exists,
 * CreateHandleDone attaches the main menu, sets icons, creates the MDI client and corrects the
 * size. ShowModal runs the application's message loop until ModalResult changes, with the other
 * task windows disabled. WndProc offers every message to the menu first, and OfferKeyToForm lets a
 * form take shortcuts and dialog characters before the focused control does.
 */
#include "framework/ui/base/Form.h"

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/MessageCrackers.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/StoredDescription.h"
#include "framework/ui/menus/MainMenu.h"

// The registry of live forms; every TCustomForm adds itself in its constructor.
TScreen Screen;

// Value names in declaration order; GetEnumProp indexes this list by the stored ordinal.
const TEnumInfo& EnumInfoOf(TFormBorderStyle) {
  static const TEnumInfo info{L"TFormBorderStyle",
                              {L"bsNone", L"bsSingle", L"bsSizeable", L"bsDialog", L"bsToolWindow", L"bsSizeToolWin"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TBorderIcon) {
  static const TEnumInfo info{L"TBorderIcon", {L"biSystemMenu", L"biMinimize", L"biMaximize", L"biHelp"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TPosition) {
  static const TEnumInfo info{L"TPosition",
                              {L"poDesigned", L"poDefault", L"poDefaultPosOnly", L"poDefaultSizeOnly",
                               L"poScreenCenter", L"poDesktopCenter", L"poMainFormCenter", L"poOwnerFormCenter"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TFormStyle) {
  static const TEnumInfo info{L"TFormStyle", {L"fsNormal", L"fsMDIChild", L"fsMDIForm", L"fsStayOnTop"}};
  return info;
}

// Published properties that stored descriptions and SetEnumProp reach by name; Menu is given only
// a setter, and the events hold handlers.
const TClassInfo& TCustomForm::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCustomForm, TWinControl>(
      L"TCustomForm",
      {rtti::Prop<TCustomForm>(L"BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle),
       rtti::Prop<TCustomForm>(L"BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons),
       rtti::Prop<TCustomForm>(L"Position", &TCustomForm::Position, &TCustomForm::SetPosition),
       rtti::Prop<TCustomForm>(L"FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle),
       rtti::Prop<TCustomForm>(L"KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview),
       rtti::Prop<TCustomForm>(L"ModalResult", &TCustomForm::ModalResult, &TCustomForm::SetModalResult),
       rtti::Reference<TCustomForm>(L"Menu", &TCustomForm::SetMenu),
       rtti::Event<TCustomForm>(L"OnCreate", &TCustomForm::OnCreate),
       rtti::Event<TCustomForm>(L"OnShow", &TCustomForm::OnShow),
       rtti::Event<TCustomForm>(L"OnHide", &TCustomForm::OnHide),
       rtti::Event<TCustomForm>(L"OnDestroy", &TCustomForm::OnDestroy)});
  return info;
}

const TClassInfo& TForm::StaticClass() {
  static const TClassInfo info = rtti::Describe<TForm, TCustomForm>(L"TForm");
  return info;
}

// A form starts hidden although TControl starts visible, and it can be found through Screen from
// construction on.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  SetVisible(false);
  Screen.AddForm(this);
}

TCustomForm::~TCustomForm() {
  // OnDestroy runs unless IsDestroying already reports true; an exception from it goes to the
  // application's handler instead of leaving the destructor.
  if (OnDestroy && !IsDestroying()) {
    try {
      OnDestroy(this);
    } catch (...) {
      if (Application) Application->HandleException(this);
    }
  }
  Screen.RemoveForm(this);
  DetachMenu();  // a menu left on the window would be destroyed with it
  Destroying();
  if (formStyle_ == TFormStyle::fsMDIChild) DestroyWnd();  // through the client, while this is a form
}

// Reads the stored description named after the class into this form, then fires OnCreate; if
// reading throws, OnCreate is not fired.
void TCustomForm::InitInheritedComponent() {
  ReadComponentResource(*this, ClassName());
  if (OnCreate) OnCreate(this);
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  // Controls keep the place the description gave them; only the form's own size follows the client.
}

// A negative clientWidth_ means no client width was asked for; without a window the value waits
// for CreateParams.
void TCustomForm::SetClientWidth(int v) {
  clientWidth_ = v;
  if (HandleAllocated()) FixClientSize();
}

void TCustomForm::SetClientHeight(int v) {
  clientHeight_ = v;
  if (HandleAllocated()) FixClientSize();
}

// Without a window the client rectangle is the asked-for client size, falling back to the outer
// size where none was set.
RECT TCustomForm::ClientRect() const {
  if (HandleAllocated()) return TWinControl::ClientRect();
  return RECT{0, 0, clientWidth_ >= 0 ? clientWidth_ : Width(), clientHeight_ >= 0 ? clientHeight_ : Height()};
}

void TCustomForm::FixClientSize() {
  // The window's outer size is whatever gives the asked-for client area with this frame.
  RECT client;
  GetClientRect(Handle(), &client);
  RECT window;
  GetWindowRect(Handle(), &window);
  int w = window.right - window.left, h = window.bottom - window.top;
  // Example: a 416-wide window with a 400-wide client and clientWidth_ 500 gives w = 416 + 100 =
  // 516; a negative clientWidth_ keeps the current width.
  if (clientWidth_ >= 0) w += clientWidth_ - (client.right - client.left);
  if (clientHeight_ >= 0) h += clientHeight_ - (client.bottom - client.top);
  SetBounds(Left(), Top(), w, h);
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // Visibility is kept out of the create styles; Show makes the window visible.
  params.Style &= ~static_cast<DWORD>(WS_VISIBLE);
  params.Style |= WS_CLIPCHILDREN;
  switch (borderStyle_) {
    case TFormBorderStyle::bsNone: params.Style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle: case TFormBorderStyle::bsToolWindow:
      params.Style |= WS_CAPTION | WS_BORDER;
      break;
    case TFormBorderStyle::bsSizeable: case TFormBorderStyle::bsSizeToolWin:
      params.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case TFormBorderStyle::bsDialog:
      params.Style |= WS_POPUP | WS_CAPTION | DS_MODALFRAME;
      params.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
  }
  if (borderStyle_ == TFormBorderStyle::bsToolWindow || borderStyle_ == TFormBorderStyle::bsSizeToolWin)
    params.ExStyle |= WS_EX_TOOLWINDOW;
  // The system menu comes only with a frame; a dialog gets it without minimize or maximize boxes.
  if (borderStyle_ != TFormBorderStyle::bsNone && borderIcons_.Contains(TBorderIcon::biSystemMenu)) {
    params.Style |= WS_SYSMENU;
    if (borderStyle_ != TFormBorderStyle::bsDialog) {
      if (borderIcons_.Contains(TBorderIcon::biMinimize)) params.Style |= WS_MINIMIZEBOX;
      if (borderIcons_.Contains(TBorderIcon::biMaximize)) params.Style |= WS_MAXIMIZEBOX;
    }
  }
  if (formStyle_ == TFormStyle::fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
  // Dialogs belong to the main form (they stay above it); the main form stands alone.
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  // The main form becomes the owner only when it already has a window; otherwise the form is
  // ownerless and gets WS_EX_APPWINDOW below.
  params.WndParent = main && main != this && main->HandleAllocated() ? main->Handle() : nullptr;
  // An MDI child becomes a child of the frame's MDI client; MDIClientForChild throws when there is
  // no MDI frame.
  if (formStyle_ == TFormStyle::fsMDIChild) {
    params.Style = (params.Style & ~static_cast<DWORD>(WS_POPUP)) | WS_CHILD;
    params.ExStyle |= WS_EX_MDICHILD;
    params.WndParent = MDIClientForChild();
  } else if (!params.WndParent) {
    params.ExStyle |= WS_EX_APPWINDOW;
  }
  // The create size is the outer size that gives the asked-for client area with these styles; a
  // negative client size falls back to Width or Height.
  RECT r{0, 0, clientWidth_ >= 0 ? clientWidth_ : Width(), clientHeight_ >= 0 ? clientHeight_ : Height()};
  AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
  params.Width = r.right - r.left;
  params.Height = r.bottom - r.top;
}

// Runs once the window exists; FixClientSize comes last because the attached menu bar and the
// frame change the client area.
void TCustomForm::CreateHandleDone() {
  AttachMenu();
  ShowApplicationIcon();
  if (formStyle_ == TFormStyle::fsMDIForm) CreateMDIClient();
  FixClientSize();
}

// Only detaches the menu; AttachMenu in CreateHandleDone puts it back on the next window.
void TCustomForm::SaveWindowState() { DetachMenu(); }

void TCustomForm::ShowApplicationIcon() {
  // Windows with a full caption show the program's icon; dialog and tool frames show none.
  switch (borderStyle_) {
    case TFormBorderStyle::bsSingle: case TFormBorderStyle::bsSizeable: break;
    default: return;
  }
  if (!Application) return;
  // WM_SETICON is sent only for icons the application has; a null icon leaves that icon of the
  // window as it is.
  if (HICON icon = Application->Icon()) SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  if (HICON icon = Application->SmallIcon())
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  // Setting the same menu does nothing. The old menu comes off the window and loses its free
  // notification, and the new one gets one so Notification can clear menu_. With no window, the
  // menu waits for CreateHandleDone.
  if (menu == menu_) return;
  DetachMenu();
  if (menu_) RemoveFreeNotification(menu_);
  menu_ = menu;
  if (menu_) FreeNotification(menu_);
  if (!HandleAllocated()) return;
  AttachMenu();
  // After removal, DrawMenuBar repaints the frame without the bar; CM_MENUCHANGED then goes
  // through WndProc and anything hooked into it.
  if (!menu_) DrawMenuBar(Handle());
  SendMessageW(Handle(), CM_MENUCHANGED, 0, 0);
}

void TCustomForm::AttachMenu() {
  if (!menu_ || !HandleAllocated()) return;
  // The menu learns its window first, so DetachMenu can later find where it is shown.
  menu_->SetWindowHandle(Handle());
  ::SetMenu(Handle(), menu_->Handle());
}

void TCustomForm::DetachMenu() {
  if (!menu_) return;
  HWND window = menu_->WindowHandle();
  menu_->SetWindowHandle(nullptr);
  // The window's menu is cleared only if that window still exists and still shows this menu's
  // handle, so a menu put there by someone else stays.
  if (window && IsWindow(window) && GetMenu(window) && menu_->Items()->HandleAllocated() &&
      GetMenu(window) == menu_->Items()->Handle())
    ::SetMenu(window, nullptr);
}

// Returns true when the message is used up: CM_MENUCHANGED always, anything else when the menu's
// Dispatch takes it.
bool TCustomForm::DispatchMenuMessage(TMessage& message) {
  if (message.Msg == CM_MENUCHANGED) {
    // The window shows the menu again, also after someone took it off (a skinned menu bar reads
    // it back from the window).
    if (menu_ && HandleAllocated()) {
      HMENU handle = menu_->Handle();
      if (GetMenu(Handle()) != handle) ::SetMenu(Handle(), handle);
      else DrawMenuBar(Handle());
    }
    message.Result = 0;
    return true;
  }
  return menu_ && menu_->Dispatch(message);
}

void TCustomForm::ApplyPosition() {
  // Only the four centring positions move the form; poDesigned and the poDefault values keep the
  // bounds.
  if (position_ != TPosition::poScreenCenter && position_ != TPosition::poDesktopCenter &&
      position_ != TPosition::poMainFormCenter && position_ != TPosition::poOwnerFormCenter)
    return;
  // The area is the primary screen, or the main form's window for poMainFormCenter and
  // poOwnerFormCenter. Example: a 1920-wide screen and an 800-wide form give left 560.
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  if ((position_ == TPosition::poMainFormCenter || position_ == TPosition::poOwnerFormCenter) && main &&
      main != this && main->HandleAllocated())
    GetWindowRect(main->Handle(), &area);
  SetBounds(area.left + (area.right - area.left - Width()) / 2, area.top + (area.bottom - area.top - Height()) / 2,
            Width(), Height());
}

void TCustomForm::Show() {
  HandleNeeded();
  // Position is applied only on going from hidden to shown, so showing a visible form again does
  // not move it.
  if (!Visible()) ApplyPosition();
  TControl::SetVisible(true);
  ShowWindow(Handle(), SW_SHOWNORMAL);
  if (formStyle_ == TFormStyle::fsMDIChild) SendMessageW(GetParent(Handle()), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Handle()), 0);
  else SetForegroundWindow(Handle());
  if (OnShow) OnShow(this);
  // Focus goes to the remembered active control, or else to the first control found by SelectNext.
  if (!activeControl_) SelectNext(nullptr, true);
  else activeControl_->SetFocus();
}

int TCustomForm::ShowModal() {
  // The modal loop is the application's message loop.
  if (!Application) throw Exception(L"没有应用程序对象，不能以模式方式显示窗口 " + ClassName());
  // A form already visible, or already inside its own modal loop, cannot start another one.
  if (Visible() || modal_) throw Exception(L"不能把可见的窗口设为模式窗口");
  if (GetCapture()) ReleaseCapture();
  // Remembered so that this window can be activated again when the loop ends, if it still exists.
  HWND previous = GetActiveWindow();
  HandleNeeded();
  // The returned list is what EnableTaskWindows uses to give the other windows back their input,
  // on both normal and exceptional exit.
  std::vector<HWND> disabled = DisableTaskWindows(Handle());
  modal_ = true;
  modalResult_ = mrNone;
  TModalResult result = mrNone;
  try {
    Show();
    while (modalResult_ == mrNone && !Application->Terminated()) Application->HandleMessage();
    result = modalResult_;
  } catch (...) {
    // On an exception the flag and the disabled windows are restored before rethrowing; the form
    // is not hidden here.
    modal_ = false;
    EnableTaskWindows(disabled);
    throw;
  }
  modal_ = false;
  EnableTaskWindows(disabled);
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
  TControl::SetVisible(false);
  if (OnHide) OnHide(this);
  return result;
}

void TCustomForm::Close() {
  // A modal form only gets mrCancel, which ends ShowModal's loop; closing the main form terminates
  // the application; any other form is hidden and fires OnHide but is not freed.
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
  TControl::SetVisible(false);
  if (OnHide) OnHide(this);
}

void TCustomForm::Release() {
  // Freeing is deferred by posting CM_RELEASE; a form without a window is not released.
  if (HandleAllocated()) PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::SetFormStyle(TFormStyle v) {
  const auto isMdi = [](TFormStyle s) { return s == TFormStyle::fsMDIForm || s == TFormStyle::fsMDIChild; };
  // Moving into or out of an MDI style is refused once the window exists, because CreateParams and
  // CreateHandleDone build the parent and the MDI client from it; other changes apply to the next
  // window.
  if (v != formStyle_ && HandleAllocated() && (isMdi(v) || isMdi(formStyle_)))
    throw Exception(L"窗体 " + Name() + L" 已经创建, 不能改变 MDI 样式");
  formStyle_ = v;
}

HWND TCustomForm::MDIClientForChild() const {
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  // The main form is the preferred frame when it is an MDI frame, else the first MDI frame in
  // Screen's list.
  TCustomForm* frame = main && main->FormStyle() == TFormStyle::fsMDIForm ? main : nullptr;
  for (int i = 0; !frame && i < Screen.FormCount(); ++i)
    if (Screen.Forms(i)->FormStyle() == TFormStyle::fsMDIForm) frame = Screen.Forms(i);
  if (!frame) throw Exception(L"不能创建 MDI 子窗体 " + Name() + L": 没有 MDI 父窗体");
  // Creating the frame's window also creates its client in CreateHandleDone.
  frame->HandleNeeded();
  if (!frame->clientHandle_) throw Exception(L"不能创建 MDI 子窗体 " + Name() + L": MDI 父窗体没有客户窗口");
  return frame->clientHandle_;
}

void TCustomForm::CreateMDIClient() {
  // No window menu is given, so the client adds no child list to any menu.
  CLIENTCREATESTRUCT ccs{nullptr, 0xFF00};  // child ids far above any control id of ours
  RECT r;
  GetClientRect(Handle(), &r);
  clientHandle_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0,
                                  r.right, r.bottom, Handle(), nullptr, GetModuleHandleW(nullptr), &ccs);
  if (!clientHandle_) throw Exception(L"无法创建 MDI 客户窗口");
}

void TCustomForm::DestroyWnd() {
  // The client keeps a list of its children: a child leaves through it.
  HWND window = HandleAllocated() ? Handle() : nullptr;
  if (formStyle_ == TFormStyle::fsMDIChild && IsWindow(GetParent(window)))
    SendMessageW(GetParent(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
  if (HandleAllocated()) TWinControl::DestroyWnd();
  // Cleared in every case; the client, a child of this window, goes with it.
  clientHandle_ = nullptr;
}

void TCustomForm::DefaultHandler(TMessage& message) {
  // An MDI frame and an MDI child hand what they leave to the system's MDI procedures, which
  // size the client, switch children and merge the system menus.
  if (HandleAllocated() && clientHandle_) {
    message.Result = DefFrameProcW(Handle(), clientHandle_, message.Msg, message.WParam, message.LParam);
  } else if (HandleAllocated() && formStyle_ == TFormStyle::fsMDIChild) {
    message.Result = DefMDIChildProcW(Handle(), message.Msg, message.WParam, message.LParam);
  } else {
    TWinControl::DefaultHandler(message);
  }
}

// Built fresh from Screen on every call: MDI children with a window whose parent is this frame's
// client, in Screen order; empty for a form with no client.
std::vector<TCustomForm*> TCustomForm::MDIChildList() const {
  std::vector<TCustomForm*> list;
  if (!clientHandle_) return list;
  for (int i = 0; i < Screen.FormCount(); ++i) {
    TCustomForm* f = Screen.Forms(i);
    if (f->FormStyle() == TFormStyle::fsMDIChild && f->HandleAllocated() && GetParent(f->Handle()) == clientHandle_)
      list.push_back(f);
  }
  return list;
}

int TCustomForm::MDIChildCount() const { return static_cast<int>(MDIChildList().size()); }

// at() throws std::out_of_range for an index outside the current children.
TCustomForm* TCustomForm::MDIChildren(int index) const { return MDIChildList().at(static_cast<size_t>(index)); }

TCustomForm* TCustomForm::ActiveMDIChild() const {
  if (!clientHandle_) return nullptr;
  // The active child window is mapped back through Screen; null when no child is active.
  return Screen.FindForm(reinterpret_cast<HWND>(SendMessageW(clientHandle_, WM_MDIGETACTIVE, 0, 0)));
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  // Remembered even before the form has a window or is shown; focus moves now only on a visible
  // form with a window, and otherwise Show focuses it later.
  RememberFocus(activeControl_, control);
  if (control && HandleAllocated() && Visible()) control->SetFocus();
}

bool TCustomForm::Active() const { return HandleAllocated() && GetActiveWindow() == const_cast<TCustomForm*>(this)->Handle(); }

void TCustomForm::SelectNext(TWinControl* current, bool forward) {
  // When no next control is found, nothing changes.
  if (TWinControl* next = FindNextControl(current, forward, true, false)) {
    RememberFocus(activeControl_, next);
    next->SetFocus();
  }
}

bool TCustomForm::DialogKey(WPARAM key) {
  switch (key) {
    case VK_TAB: {
      HWND focus = GetFocus();
      TWinControl* current = FindControl(focus);
      // Shift held (GetKeyState negative) steps backwards.
      SelectNext(current, GetKeyState(VK_SHIFT) >= 0);
      return true;
    }
    case VK_RETURN:
    case VK_ESCAPE: {
      // Offered to every control: the focused button, the default or the cancel button takes it.
      std::vector<TWinControl*> list;
      GetTabOrderList(list);
      for (TWinControl* c : list)
        if (c->Perform(CM_DIALOGKEY, key, 0)) return true;
      // Windowless controls cannot be in the tab order list, so they are offered the key after it.
      for (int i = 0; i < ControlCount(); ++i)
        if (!Controls(i)->IsWindowed() && Controls(i)->Perform(CM_DIALOGKEY, key, 0)) return true;
      return false;
    }
  }
  return false;
}

void TCustomForm::RememberFocus(TWinControl*& slot, TWinControl* control) {
  slot = control;
  // Told when it is freed, so that no pointer to a freed control is kept.
  if (control) FreeNotification(control);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  // Only removals matter: any pointer the form keeps to the freed component is cleared.
  if (operation != TOperation::opRemove) return;
  if (component == activeControl_) activeControl_ = nullptr;
  if (component == lastFocused_) lastFocused_ = nullptr;
  if (component == menu_) {
    // The menu detached itself from the window as it went.
    menu_ = nullptr;
    if (HandleAllocated() && !IsDestroying()) DrawMenuBar(Handle());
  }
}

void TCustomForm::RestoreFocus() {
  // Only a control still on this form with its window: asking a control for its handle would
  // create a window for one that has none.
  for (TWinControl* c : {lastFocused_, activeControl_})
    if (c && c->HandleAllocated() && ContainsControl(c) && c->CanFocus()) {
      c->SetFocus();
      return;
    }
}

void TCustomForm::WMActivate(TMessage& message) {
  // On deactivation the focused child is remembered before default handling; on activation default
  // handling runs first and focus is then restored.
  if (TWMActivate(message).Active == WA_INACTIVE) {
    // FindControl may give null for a window that is no framework control, which clears
    // lastFocused_.
    if (HWND focus = GetFocus(); focus && IsChild(Handle(), focus)) RememberFocus(lastFocused_, FindControl(focus));
    TWinControl::WndProc(message);
    return;
  }
  TWinControl::WndProc(message);
  RestoreFocus();
}

void TCustomForm::CMRelease(TMessage&) {
  // Whoever dispatched this message (and every hook around WndProc) still uses the form: it is
  // freed when that dispatch is over. Sent with Perform, outside a dispatch, it comes back posted.
  if (!FreeAfterDispatch()) PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

// Result 1 tells the sender that the key was used.
void TCustomForm::CMDialogKey(TMessage& message) { message.Result = DialogKey(message.WParam) ? 1 : 0; }

void TCustomForm::WMClose(TMessage&) { Close(); }

void TCustomForm::WMSizeOrMove(TMessage& message) {
  // Bounds follow the real window, except while it is minimized.
  if (HandleAllocated() && !IsIconic(Handle())) {
    RECT r;
    GetWindowRect(Handle(), &r);
    // An MDI child's screen rectangle is mapped into the client window's coordinates.
    if (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_CHILD)  // an MDI child: client coordinates
      MapWindowPoints(HWND_DESKTOP, GetParent(Handle()), reinterpret_cast<POINT*>(&r), 2);
    left_ = r.left;
    top_ = r.top;
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
  }
  TWinControl::WndProc(message);
}

void TCustomForm::WndProc(TMessage& message) {
  // The menu sees every message before the form's own cases.
  if (DispatchMenuMessage(message)) return;
  switch (message.Msg) {
    case CM_DIALOGKEY: return CMDialogKey(message);
    case CM_RELEASE: return CMRelease(message);
    case WM_CLOSE: return WMClose(message);
    case WM_ACTIVATE: return WMActivate(message);
    case WM_SIZE: case WM_MOVE: return WMSizeOrMove(message);
    default: return TWinControl::WndProc(message);
  }
}

namespace {
// Depth-first search of the menu tree. InitiateAction lets a matching item update itself before
// Enabled and Visible are checked; a disabled or hidden match is passed over and the search goes
// on. The submenu of a disabled or hidden item is never searched.
bool ItemsShortCut(TMenuItem& parent, uint16_t shortCut) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (item->ShortCut() == shortCut) {
      item->InitiateAction();
      if (!item->Enabled() || !item->Visible()) continue;
      item->Click();
      return true;
    }
    if (item->Enabled() && item->Visible() && ItemsShortCut(*item, shortCut)) return true;
  }
  return false;
}
}  // namespace

// A form without a menu has no shortcuts.
bool TCustomForm::IsShortCut(uint16_t shortCut) { return menu_ && ItemsShortCut(*menu_->Items(), shortCut); }

bool OfferKeyToForm(const MSG& msg) {
  const UINT m = msg.message;
  // Called for a message before it is dispatched; true means the form used it.
  if (m != WM_CHAR && m != WM_SYSCHAR && m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return false;
  TWinControl* target = nullptr;
  // The target is the nearest window up the parent chain that belongs to a framework control, and
  // the form is that control's top parent.
  for (HWND w = msg.hwnd; w && !target; w = GetParent(w)) target = TWinControl::FindControl(w);
  TCustomForm* form = target ? GetParentForm(target) : nullptr;
  if (!form) return false;
  if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
    const WPARAM key = msg.wParam;
    // Bare modifier presses are not shortcuts, and keys above 0xFF are left alone.
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key > 0xFF) return false;
    // Example: S pressed with Ctrl held becomes 'S' | scCtrl.
    uint16_t shortCut = static_cast<uint16_t>(key);
    if (GetKeyState(VK_SHIFT) < 0) shortCut |= scShift;
    if (GetKeyState(VK_CONTROL) < 0) shortCut |= scCtrl;
    if (GetKeyState(VK_MENU) < 0) shortCut |= scAlt;
    return form->IsShortCut(shortCut);
  }
  if (m == WM_CHAR) {
    // Typing belongs to a control that takes characters (an edit); the form gets the rest.
    const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
  }
  // WM_SYSCHAR always reaches the form, as does a character the target leaves; a nonzero
  // CM_DIALOGCHAR result uses up the message.
  return form->Perform(CM_DIALOGCHAR, msg.wParam, msg.lParam) != 0;
}

TCustomForm* GetParentForm(const TControl* control) {
  while (control && control->Parent()) control = control->Parent();
  return control && control->Is<TCustomForm>() ? const_cast<TCustomForm*>(static_cast<const TCustomForm*>(control))
                                               : nullptr;
}

TCustomForm* TScreen::FindForm(HWND window) const {
  // Only forms that have a window can match.
  for (TCustomForm* f : forms_)
    if (f->HandleAllocated() && f->Handle() == window) return f;
  return nullptr;
}

// Null when the active window is not a registered form.
TCustomForm* TScreen::ActiveForm() const { return FindForm(GetActiveWindow()); }

void TScreen::AddForm(TCustomForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  // Erase-remove drops every entry for the form, duplicates included.
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}
