/*
 * Implements windowed controls. Each TWinControl gets a native window only when needed, under a
 * class named after its own class, built either on a system class or on DefWindowProcW. All its
 * messages enter through StdWndProc into WindowProc and the handlers here. The window is tied to
 * its control by a window property, set in InitWndProc on the first message or after
 * CreateWindowExW returns. The base procedure of each class is kept by class atom and used by
 * DefaultHandler. Children are kept in z-order, windowed ones also in a tab list; painting,
 * hit-testing and mouse routing for windowless children happen here.
 */
#include "framework/ui/base/WinControl.h"
#include "framework/ui/menus/PopupMenu.h"

#include <algorithm>
#include <map>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/base/MessageCrackers.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/base/Published.h"

namespace {
const wchar_t kControlProp[] = L"KorvelControl";
// The control whose CreateWindowExW is in progress on this thread; messages sent during creation
// arrive before the handle is returned.
thread_local TWinControl* creationControl = nullptr;
// The one hovered control of this thread, shared across all windows so that enter and leave pair
// up between them.
thread_local TControl* mouseControl = nullptr;

// The procedure of the system class each of our window classes is built on, by class atom.
std::map<ATOM, WNDPROC>& BaseProcs() {
  static std::map<ATOM, WNDPROC> procs;
  return procs;
}

// Classes without a recorded base procedure fall back to DefWindowProcW.
WNDPROC BaseProcOf(HWND hwnd) {
  auto it = BaseProcs().find(static_cast<ATOM>(GetClassLongPtrW(hwnd, GCW_ATOM)));
  return it == BaseProcs().end() ? DefWindowProcW : it->second;
}

}  // namespace

TControl* CurrentMouseControl() { return mouseControl; }

void ForgetMouseControl(TControl* control) {
  if (mouseControl == control) mouseControl = nullptr;
}

const TClassInfo& TWinControl::StaticClass() {
  static const TClassInfo info = rtti::Describe<TWinControl, TControl>(
      L"TWinControl", {rtti::Prop<TWinControl>(L"TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder),
                       rtti::Prop<TWinControl>(L"TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop),
                       rtti::Prop<TWinControl>(L"DoubleBuffered", &TWinControl::DoubleBuffered,
                                               &TWinControl::SetDoubleBuffered),
                       rtti::Event<TWinControl>(L"OnEnter", &TWinControl::OnEnter),
                       rtti::Event<TWinControl>(L"OnExit", &TWinControl::OnExit)});
  return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Each deleted child must leave controls_, otherwise this loop would not end.
  NotifyRemoval();  // while the window and the children are still there
  Destroying();
  DestroyHandle();
  // Children that nobody else freed go with their parent.
  while (!controls_.empty()) delete controls_.back();
}

// Yields null for a null handle or a window without the control property.
TWinControl* TWinControl::FindControl(HWND window) {
  return window ? static_cast<TWinControl*>(GetPropW(window, kControlProp)) : nullptr;
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

// The parent's window comes first because the child is created with it as WndParent; creating the
// parent also creates its windowed children, so handle_ may be set by then.
void TWinControl::HandleNeeded() {
  if (handle_) return;
  if (Parent()) Parent()->HandleNeeded();
  if (!handle_) CreateWnd();
}

// Default parameters for subclasses to adjust: only a control with a parent gets WS_CHILD, and
// asking for the parent's Handle creates the parent's window if needed.
void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = Caption();
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  params.WinClassName = ClassName();
  if (Parent()) {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (tabStop_) params.Style |= WS_TABSTOP;
    params.WndParent = Parent()->Handle();
  }
  if (Visible()) params.Style |= WS_VISIBLE;
  if (!Enabled()) params.Style |= WS_DISABLED;
}

// A class name is registered once per module. With a BaseClassName, the system class is copied,
// its procedure replaced by InitWndProc, and the original kept by atom. With KeepBaseClass, the
// window is created with the system class itself and subclassed afterwards.
void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (params.KeepBaseClass) params.WinClassName = params.BaseClassName;
  WNDCLASSEXW existing{sizeof(existing)};
  if (!params.KeepBaseClass && !GetClassInfoExW(instance, params.WinClassName.c_str(), &existing)) {
    WNDCLASSEXW wc{sizeof(wc)};
    WNDPROC base = DefWindowProcW;
    if (!params.BaseClassName.empty()) {
      // A null instance makes GetClassInfoExW find system-wide classes.
      if (!GetClassInfoExW(nullptr, params.BaseClassName.c_str(), &wc))
        throw Exception(L"窗口类 " + params.BaseClassName + L" 不存在");
      wc.cbSize = sizeof(wc);
      base = wc.lpfnWndProc;
    } else {
      wc.style = params.ClassStyle;
      wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      wc.hbrBackground = params.Background;
    }
    wc.lpfnWndProc = &TWinControl::InitWndProc;
    wc.hInstance = instance;
    wc.lpszClassName = params.WinClassName.c_str();
    ATOM atom = RegisterClassExW(&wc);
    if (!atom) throw Exception(L"无法注册窗口类 " + params.WinClassName);
    BaseProcs()[atom] = base;
  }
  CreateWindowHandle(params);
  if (!handle_) throw Exception(L"无法创建窗口 " + Name() + L" (" + ClassName() + L")");
  // The check against StdWndProc keeps a window that already runs through it from being subclassed
  // twice.
  if (params.KeepBaseClass && GetWindowLongPtrW(handle_, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&StdWndProc)) {
    // The system class's procedure is the base of every window of that class we take over.
    auto base = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StdWndProc)));
    BaseProcs()[static_cast<ATOM>(GetClassLongPtrW(handle_, GCW_ATOM))] = base;
  }
  defWndProc_ = BaseProcOf(handle_);
  // The font is set before the children are created.
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
  UpdateZOrder();
  // A copy is iterated, so controls inserted or removed while children are created leave the loop
  // intact.
  for (TControl* child : std::vector<TControl*>(controls_))
    if (child->IsWindowed()) static_cast<TWinControl*>(child)->HandleNeeded();
  CreateHandleDone();
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
  // The previous value is restored, so a creation nested inside another leaves the outer one
  // intact.
  TWinControl* previous = creationControl;
  creationControl = this;
  HWND hwnd = CreateWindowExW(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(), params.Style,
                              params.X, params.Y, params.Width, params.Height, params.WndParent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  creationControl = previous;
  // If InitWndProc already bound the window during creation, handle_ is set and this step is
  // skipped.
  if (hwnd && !handle_) {
    handle_ = hwnd;
    SetPropW(hwnd, kControlProp, this);
  }
}

LRESULT CALLBACK TWinControl::InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The first message of a new window ties it to the control being created.
  if (creationControl && !GetPropW(hwnd, kControlProp)) {
    creationControl->handle_ = hwnd;
    SetPropW(hwnd, kControlProp, creationControl);
    creationControl->defWndProc_ = BaseProcOf(hwnd);
    creationControl = nullptr;
  }
  return StdWndProc(hwnd, msg, wParam, lParam);
}

// Windows without a control go straight to their base procedure. dispatchDepth_ counts nested
// messages, so a deletion requested during dispatch waits until the outermost message returns: at
// depth 2 nothing is freed, and the free happens once it is back at 0.
LRESULT CALLBACK TWinControl::StdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindControl(hwnd);
  if (!control) return CallWindowProcW(BaseProcOf(hwnd), hwnd, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  ++control->dispatchDepth_;
  CallbackBarrier(control, [&] { control->WindowProc(message); });
  --control->dispatchDepth_;
  // WM_NCDESTROY is the window's last message: the binding is removed, and handle_ is cleared only
  // if it still names this window.
  if (msg == WM_NCDESTROY) {
    RemovePropW(hwnd, kControlProp);
    if (control->handle_ == hwnd) control->handle_ = nullptr;
  }
  if (control->dispatchDepth_ == 0 && control->freeAfterDispatch_) {
    control->freeAfterDispatch_ = false;
    delete control;
  }
  return message.Result;
}

// Returns false when no message is being dispatched; the caller must then free the control itself.
bool TWinControl::FreeAfterDispatch() {
  if (dispatchDepth_ == 0) return false;
  freeAfterDispatch_ = true;
  return true;
}

// Without a window the result stays as it was.
void TWinControl::DefaultHandler(TMessage& message) {
  if (!handle_) return;
  message.Result = CallWindowProcW(defWndProc_ ? defWndProc_ : DefWindowProcW, handle_, message.Msg,
                                   message.WParam, message.LParam);
}

void TWinControl::SaveSubtreeState() {
  // Destroying this window destroys every window beneath it: all of them keep their state first.
  for (TControl* child : controls_)
    if (child->IsWindowed()) static_cast<TWinControl*>(child)->SaveSubtreeState();
  if (handle_) SaveWindowState();
}

// The flag stops re-entry from messages sent while the windows are going away.
void TWinControl::DestroyHandle() {
  if (!handle_ || destroyingHandle_) return;
  destroyingHandle_ = true;
  SaveSubtreeState();
  DestroyWnd();
  destroyingHandle_ = false;
}

void TWinControl::DestroyWnd() {
  HWND hwnd = handle_;
  DestroyWindow(hwnd);
  if (handle_ == hwnd) {  // the window was not ours to destroy (another thread): let it go
    RemovePropW(hwnd, kControlProp);
    handle_ = nullptr;
  }
}

// Stage 0 is sent before the windows go, stage 1 after they are back; the guard clears the flag
// even when an exception passes.
void TWinControl::RecreateWnd() {
  if (!handle_) return;
  struct TRecreating {
    bool& flag;
    explicit TRecreating(bool& f) : flag(f) { flag = true; }
    ~TRecreating() { flag = false; }
  };
  {
    TRecreating recreating(recreating_);
    NotifyRecreation(0);
    DestroyHandle();
    HandleNeeded();
  }
  NotifyRecreation(1);
}

// Ancestors are checked too, because recreating a parent destroys and recreates the windows of all
// its descendants.
bool TWinControl::Recreating() const {
  for (const TWinControl* c = this; c; c = c->Parent())
    if (c->recreating_) return true;
  return false;
}

void TWinControl::NotifyRecreation(WPARAM stage) {
  // Through the window, so that native subclasses hear it as well as WindowProc hooks.
  if (handle_) SendMessageW(handle_, CM_RECREATEWND, stage, 0);
  for (TControl* child : std::vector<TControl*>(controls_))
    if (child->IsWindowed()) static_cast<TWinControl*>(child)->NotifyRecreation(stage);
}

void TWinControl::SetDoubleBuffered(bool v) {
  if (v == doubleBuffered_) return;
  doubleBuffered_ = v;
  Invalidate();
}

// The window goes just below the first later sibling that has a window: for windowed siblings [A,
// B, C], B goes beneath C; without one it goes to the top.
void TWinControl::UpdateZOrder() {
  // Later controls of the parent's list lie above earlier ones.
  if (!Parent() || !handle_) return;
  HWND above = HWND_TOP;
  const auto& siblings = Parent()->controls_;
  auto self = std::find(siblings.begin(), siblings.end(), this);
  for (auto it = self + 1; it != siblings.end(); ++it)
    if ((*it)->IsWindowed() && static_cast<TWinControl*>(*it)->handle_) {
      above = static_cast<TWinControl*>(*it)->handle_;
      break;
    }
  SetWindowPos(handle_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// A new child lies on top of the z-order and, if windowed, last in the tab order; its window is
// created at once when this control already has one.
void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  control->parent_ = this;
  if (control->IsWindowed()) tabList_.push_back(static_cast<TWinControl*>(control));
  control->SyncParentFont();
  control->SyncParentColor();
  if (handle_ && control->IsWindowed()) static_cast<TWinControl*>(control)->HandleNeeded();
  control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
  // Capture and hover pointers to the child are cleared, so no later mouse message reaches it.
  if (captureControl_ == control) captureControl_ = nullptr;
  if (mouseControl_ == control) mouseControl_ = nullptr;
  control->Invalidate();
  if (control->IsWindowed()) {
    auto* win = static_cast<TWinControl*>(control);
    // While this control is being destroyed, the child's window goes with the parent's window
    // instead.
    if (!IsDestroying()) win->DestroyHandle();
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), win), tabList_.end());
  }
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  control->parent_ = nullptr;
}

// p is in this control's client coordinates; the search runs from the topmost child down, and
// windowed children are skipped since they receive their own messages.
TControl* TWinControl::ControlAtPos(POINT p, bool allowDisabled) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->IsWindowed() || !c->Visible() || (!c->Enabled() && !allowDisabled)) continue;
    RECT r = c->BoundsRect();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  // Yields -1 without a parent or when the control is not in its parent's tab list.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped: with 3 other entries, order 10 gives index 3 (last) and -5 gives 0.
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
}

// Depth first: each control is followed by its own descendants, giving one flat tab sequence.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    c->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int n = static_cast<int>(list.size());
  int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
  // When current is absent, forward starts at n-1 so the first step wraps to 0, and backward
  // starts at 0 so the first step gives n-1.
  if (start == n) start = forward ? n - 1 : 0;
  for (int step = 1; step <= n; ++step) {
    // Adding n before the second modulo keeps negative steps in range: start 0, step -1, n 4 gives
    // (-1 % 4 + 4) % 4 = 3. After a full lap, current itself is returned if it still qualifies.
    TWinControl* c = list[static_cast<size_t>(((start + (forward ? step : -step)) % n + n) % n)];
    if ((!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this) && c->CanFocus()) return c;
  }
  return nullptr;
}

// Every control up the parent chain must be visible and enabled.
bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const { return handle_ && GetFocus() == handle_; }

void TWinControl::SetFocus() {
  if (CanFocus()) ::SetFocus(Handle());
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (left == Left() && top == Top() && width == Width() && height == Height()) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (handle_) SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Without a window the full size stands in for the client area.
RECT TWinControl::ClientRect() const {
  RECT r{0, 0, Width(), Height()};
  if (handle_) GetClientRect(handle_, &r);
  return r;
}

POINT TWinControl::ClientOrigin() const {
  POINT p{0, 0};
  if (handle_) {
    ::ClientToScreen(handle_, &p);
    return p;
  }
  return TControl::ClientOrigin();
}

void TWinControl::SetVisible(bool v) {
  TControl::SetVisible(v);
  if (handle_) ShowWindow(handle_, v ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::ApplyEnabledToWindow() {
  if (handle_) EnableWindow(handle_, Enabled());
}

void TWinControl::SetText(const String& text) {
  TControl::SetText(text);
  if (handle_) SetWindowTextW(handle_, text.c_str());
}

String TWinControl::Text() const {
  if (!handle_) return TControl::Text();
  // One extra character leaves room for the terminator; the string is then cut to the count
  // actually copied.
  String text(static_cast<size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void TWinControl::SetColor(TColor c) {
  TControl::SetColor(c);
  for (TControl* child : controls_) child->SyncParentColor();
}

HBRUSH TWinControl::ColorBrush() {
  // The brush is cached and rebuilt only when the colour has changed since it was made.
  if (!colorBrush_ || colorBrushColor_ != Color()) {
    colorBrushColor_ = Color();
    colorBrush_.Reset(CreateSolidBrush(ColorToRGB(colorBrushColor_)));
  }
  return colorBrush_;
}

HFONT TWinControl::FontHandle() { return Font()->Handle(); }

void TWinControl::FontChanged() {
  if (handle_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
  for (TControl* child : controls_) child->SyncParentFont();
  TControl::FontChanged();
}

void TWinControl::Invalidate() {
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::Update() {
  if (handle_) UpdateWindow(handle_);
}

void TWinControl::MoveToFront(TControl* control) {
  // The z-order only: the tab order and the child's window stay as they are.
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  controls_.push_back(control);
  if (control->IsWindowed()) static_cast<TWinControl*>(control)->UpdateZOrder();
  else control->Invalidate();
}

// Only visible windowless children that meet the update rect are painted; each one draws at its
// own origin, clipped to its size, and the DC state is restored afterwards.
void TWinControl::PaintControls(HDC dc, const RECT& updateRect) {
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (c->IsWindowed() || !c->Visible()) continue;
    RECT bounds = c->BoundsRect(), overlap;
    if (!IntersectRect(&overlap, &bounds, &updateRect)) continue;
    TSavedDCState saved(dc);
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    SetViewportOrgEx(dc, origin.x + bounds.left, origin.y + bounds.top, nullptr);
    IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
    c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  }
}

void TWinControl::PaintWindow(HDC dc) {
  RECT r = ClientRect();
  FillRect(dc, &r, ColorBrush());
}

// The control draws itself when it owner-paints or when its window runs on plain DefWindowProcW
// rather than a system class.
bool TWinControl::SelfPainted() const { return ownerPaints_ || defWndProc_ == DefWindowProcW; }

// There are four paths: a system control without double buffering paints itself; a DC from a
// buffered system control goes to PrintSystemClass; a DC for a self-painted control gets the
// background and the children. Without a DC, the update rect is composed into a bitmap through one
// of the two DC paths.
void TWinControl::WMPaint(TMessage& message) {
  if (!SelfPainted() && !doubleBuffered_) {
    // A system control paints itself; our windowless children on it are not supported.
    Inherited(message);
    return;
  }
  if (HDC dc = TWMPaint(message).DC; dc && !SelfPainted()) {
    PrintSystemClass(dc);
    return;
  }
  if (HDC dc = TWMPaint(message).DC) {
    RECT clip;
    // A DC whose clip box is empty has nothing to paint.
    if (GetClipBox(dc, &clip) == NULLREGION) return;
    PaintWindow(dc);
    PaintControls(dc, clip);
    return;
  }
  // Compose off-screen, then one transfer; the memory DC still goes through WindowProc.
  TPaintDC screen(handle_);
  const RECT& r = screen.PaintRect();
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (!screen || w <= 0 || h <= 0) return;
  TMemoryDC memory(screen);
  TOwnedBitmap buffer(CreateCompatibleBitmap(screen, w, h));
  if (!buffer) {
    // Out of GDI memory: paint straight to the screen rather than not at all.
    OutputDebugStringW((L"Korvel: no " + std::to_wstring(w) + L"x" + std::to_wstring(h) +
                        L" paint buffer for " + ClassName() + L", painting unbuffered\n").c_str());
    TSelectObject useFont(screen, FontHandle());
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(screen.Get()), 0);
    return;
  }
  TSelectObject useBuffer(memory, buffer);
  TSelectObject useFont(memory, FontHandle());
  // The origin is shifted so that drawing at client point (r.left, r.top) lands at bitmap pixel
  // (0, 0).
  SetViewportOrgEx(memory, -r.left, -r.top, nullptr);
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);
  SetViewportOrgEx(memory, 0, 0, nullptr);
  BitBlt(screen, r.left, r.top, w, h, memory, 0, 0, SRCCOPY);
}

void TWinControl::PrintSystemClass(HDC dc) {
  // The class draws into our buffer instead of the screen: background first, in the control's
  // colour and then as the class erases it, then the client area.
  RECT r = ClientRect();
  FillRect(dc, &r, ColorBrush());
  TMessage erase{WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, 0};
  DefaultHandler(erase);
  TMessage print{WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND, 0};
  DefaultHandler(print);
}

// Erasing is left to the paint when the control composes its own background; otherwise the default
// handles it.
void TWinControl::WMEraseBkgnd(TMessage& message) {
  if (SelfPainted() || doubleBuffered_) {
    message.Result = 1;  // the background is part of the off-screen composition
    return;
  }
  Inherited(message);
}

void TWinControl::WMMouseLeave(TMessage& message) {
  trackingLeave_ = false;
  // Only this window's own hover ends here: a windowed child has its own leave, and the parent's
  // leave often arrives after the cursor already entered the child.
  if (mouseControl && (mouseControl == this || (!mouseControl->IsWindowed() && mouseControl->Parent() == this)))
    UpdateMouseControl(nullptr);
  Inherited(message);
}

void TWinControl::WMSetCursor(TMessage& message) {
  const TWMSetCursor setCursor(message);
  // Only the control's own client area is handled; if CursorHandle yields no cursor, the default
  // picks one.
  if (setCursor.CursorWnd == handle_ && setCursor.HitTest == HTCLIENT) {
    POINT p;
    GetCursorPos(&p);
    ::ScreenToClient(handle_, &p);
    TControl* over = ControlAtPos(p);
    if (HCURSOR cursor = CursorHandle(over ? over->Cursor() : Cursor())) {
      ::SetCursor(cursor);
      message.Result = TRUE;
      return;
    }
  }
  Inherited(message);
}

void TWinControl::WMCaptureChanged(TMessage& message) {
  // When capture goes to another window, the child that held it stops receiving routed mouse
  // input.
  if (TWMCaptureChanged(message).NewCapture != handle_) captureControl_ = nullptr;
  Inherited(message);
}

void TWinControl::WMCancelMode(TMessage& message) {
  captureControl_ = nullptr;
  Inherited(message);
}

void TWinControl::WMSetFocus(TMessage& message) {
  if (OnEnter) OnEnter(this);
  Inherited(message);
}

void TWinControl::WMKillFocus(TMessage& message) {
  if (OnExit) OnExit(this);
  Inherited(message);
}

void TWinControl::WMGetFont(TMessage& message) {
  if (defWndProc_ == DefWindowProcW) {
    message.Result = reinterpret_cast<LRESULT>(FontHandle());
    return;
  }
  Inherited(message);
}

// The notification goes to the control owning the child window as CN_BASE plus the message; an
// unknown window or this control itself gets the default handling.
void TWinControl::ReflectToChild(TMessage& message, HWND child) {
  TWinControl* target = FindControl(child);
  if (!target || target == this) {
    Inherited(message);
    return;
  }
  message.Result = target->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
}

void TWinControl::WMDrawItem(TMessage& message) {
  const DRAWITEMSTRUCT* item = TWMDrawItem(message).DrawItemStruct;
  // Menu items have no child window, so a null handle gives the default handling.
  ReflectToChild(message, item->CtlType == ODT_MENU ? nullptr : item->hwndItem);
}

void TWinControl::WMMeasureItem(TMessage& message) {
  const MEASUREITEMSTRUCT* item = TWMMeasureItem(message).MeasureItemStruct;
  // WM_MEASUREITEM carries only the control's ID, so the child window is found by GetDlgItem.
  HWND child = item->CtlType != ODT_MENU && handle_ ? GetDlgItem(handle_, static_cast<int>(item->CtlID)) : nullptr;
  ReflectToChild(message, child);
}

void TWinControl::WMContextMenu(TMessage& message) {
  if (!PopupMenu()) return Inherited(message);  // the system offers it to the parent
  POINT at = TWMContextMenu(message).Pos;
  // The keyboard sends -1, -1 as the position.
  if (at.x == -1 && at.y == -1) {  // from the keyboard: at the control's top-left corner
    at = POINT{0, 0};
    ::ClientToScreen(handle_, &at);
  }
  PopupMenu()->SetPopupComponent(this);
  PopupMenu()->Popup(at.x, at.y);
  message.Result = 1;
}

// The shared pointer changes before the notifications are sent, so the handlers already see the
// new hover; leave is sent before enter.
void TWinControl::UpdateMouseControl(TControl* control) {
  if (control == mouseControl) return;
  TControl* old = mouseControl;
  mouseControl = control;
  if (old) old->Perform(CM_MOUSELEAVE);
  if (control) control->Perform(CM_MOUSEENTER);
}

namespace {
// Asks the system which window it currently tracks for leave.
bool LeaveTracked(HWND window) {
  TRACKMOUSEEVENT query{sizeof(query), TME_QUERY, nullptr, 0};
  return TrackMouseEvent(&query) && query.hwndTrack == window && (query.dwFlags & TME_LEAVE);
}
}  // namespace

void TWinControl::WMMouse(TMessage& message) {
  const POINT p = TWMMouse(message).Pos;
  // While a left button is held, the capturing child gets the input; otherwise the child under the
  // point gets it.
  TControl* target = captureControl_ ? captureControl_ : ControlAtPos(p);
  if (message.Msg == WM_MOUSEMOVE) {
    // A request made while the system still places the cursor elsewhere (under Wine the X
    // pointer lags behind a move) tracks nothing although it succeeds: it is made again until the
    // system tracks this window.
    if (!trackingLeave_ || !LeaveTracked(handle_)) {
      TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, handle_, 0};
      trackingLeave_ = TrackMouseEvent(&tme) != FALSE;
    }
    // Hover follows the point even during capture, since this lookup ignores captureControl_.
    TControl* hovered = ControlAtPos(p);
    UpdateMouseControl(hovered ? hovered : this);
  }
  if (!target) {
    Inherited(message);
    return;
  }
  if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) {
    captureControl_ = target;
    SetCapture(handle_);
  }
  const UINT msg = message.Msg;
  RECT b = target->BoundsRect();
  // The point is converted into the child's coordinates: a click at (30, 20) on a child at (10, 5)
  // arrives as (20, 15).
  message.Result = target->Perform(msg, message.WParam, MAKELPARAM(p.x - b.left, p.y - b.top));
  if (msg == WM_LBUTTONUP && captureControl_) {
    captureControl_ = nullptr;
    if (GetCapture() == handle_) ReleaseCapture();
  }
}

void TWinControl::Inherited(TMessage& message) { TControl::WndProc(message); }

// Messages not listed here go to TControl's WndProc through Inherited.
void TWinControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT: return WMPaint(message);
    case WM_ERASEBKGND: return WMEraseBkgnd(message);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
      return WMMouse(message);
    case WM_MOUSELEAVE: return WMMouseLeave(message);
    case WM_SETCURSOR: return WMSetCursor(message);
    case WM_CAPTURECHANGED: return WMCaptureChanged(message);
    case WM_CANCELMODE: return WMCancelMode(message);
    case WM_SETFOCUS: return WMSetFocus(message);
    case WM_KILLFOCUS: return WMKillFocus(message);
    case WM_GETFONT: return WMGetFont(message);
    // Notifications go back to the child control that sent them.
    case WM_COMMAND: case WM_HSCROLL: case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC:
      return ReflectToChild(message, TWMChildWindow(message).Child);
    case WM_NOTIFY: return ReflectToChild(message, TWMNotify(message).NMHdr->hwndFrom);
    case WM_DRAWITEM: return WMDrawItem(message);
    case WM_MEASUREITEM: return WMMeasureItem(message);
    case WM_CONTEXTMENU: return WMContextMenu(message);
    default: return Inherited(message);
  }
}
