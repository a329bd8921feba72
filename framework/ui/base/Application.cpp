/*
 * Implements the application object, which takes its title from the executable's name and creates
 * a hidden window and the program icons in Initialize. Run drives the message loop through
 * ProcessMessage, which routes Tab, Enter and Esc to the form of the focused control and MDI
 * accelerators to the main form. Exceptions from the loop and from callbacks end in
 * HandleException, which calls OnException or shows an error box. The global Application points at
 * the first instance and is cleared when that instance goes. Message boxes disable the thread's
 * visible, enabled top-level windows while they are shown.
 */
#include "framework/ui/base/Application.h"

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/core/Text.h"
#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/FrameworkRegistration.h"
#include "framework/ui/base/Published.h"

TApplication* Application = nullptr;

const TClassInfo& TApplication::StaticClass() {
  static const TClassInfo info = rtti::Describe<TApplication, TComponent>(L"TApplication");
  return info;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  // Only the first application object becomes the global one; later ones leave it pointing at the
  // first.
  if (!Application) Application = this;
  String exe = ExeName();
  size_t slash = exe.find_last_of(L"\\/");
  // Keeps what follows the last slash or backslash, and the next line drops the extension, so
  // C:\app\Editor.exe gives the title Editor.
  title_ = exe.substr(slash == String::npos ? 0 : slash + 1);
  if (size_t dot = title_.find_last_of(L'.'); dot != String::npos) title_.erase(dot);
}

TApplication::~TApplication() {
  // Forms first (they may still talk to the application while they close), then its window.
  Destroying();
  // Hooks run after the owned forms are freed, and before the hidden window and icons are
  // released.
  RunShutdownHooks();
  if (handle_) DestroyWindow(handle_);
  if (icon_) DestroyIcon(icon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  if (Application == this) Application = nullptr;
}

String TApplication::ExeName() const {
  String path(MAX_PATH, L'\0');
  for (;;) {
    // When the path does not fit, GetModuleFileNameW truncates it and returns the buffer size. So
    // the loop retries with 260, then 520, then 1040 characters until the returned length is
    // smaller than the buffer.
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

void TApplication::Initialize() {
  // Class registration runs on every call, but the window is created once; a second call returns
  // here.
  RegisterFrameworkClasses();
  if (handle_) return;
  WNDCLASSEXW wc{sizeof(wc)};
  wc.lpfnWndProc = &TApplication::WndProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"TApplication";
  // Another application object in the process may already have registered the class; that case is
  // not an error.
  if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception(L"无法注册应用程序窗口类 TApplication (错误 " + std::to_wstring(GetLastError()) + L")");
  // The window is created with zero size and without WS_VISIBLE. DialogOwnerWindow falls back to
  // it as the owner of dialogs, and it carries the program icons.
  handle_ = CreateWindowExW(0, L"TApplication", title_.c_str(), WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS |
                                                                    WS_SYSMENU | WS_MINIMIZEBOX,
                            0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  if (!handle_) throw Exception(L"无法创建应用程序窗口 (错误 " + std::to_wstring(GetLastError()) + L")");
  LoadIcons();
}

void TApplication::LoadIcons() {
  // Loaded at the exact sizes, not shared: the system picks the best image of the icon group for
  // each size, and the application frees both handles when it goes.
  HINSTANCE instance = GetModuleHandleW(nullptr);
  auto load = [instance](int cx, int cy) {
    return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(cx),
                                         GetSystemMetrics(cy), 0));
  };
  // Icons that are already loaded are kept. When MAINICON is missing, the handles stay null and no
  // WM_SETICON is sent for them.
  if (!icon_) icon_ = load(SM_CXICON, SM_CYICON);
  if (!smallIcon_) smallIcon_ = load(SM_CXSMICON, SM_CYSMICON);
  if (icon_) SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  if (smallIcon_) SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

LRESULT CALLBACK TApplication::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The hidden window only needs default handling; the barrier answers 0 if anything throws.
  return CallbackBarrier(Application, LRESULT{0}, [&] { return DefWindowProcW(hwnd, msg, wParam, lParam); });
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Clearing the pointer lets the next CreateForm make a new main form, and keeps ProcessMessage
  // from touching a freed form.
  if (operation == TOperation::opRemove && component == mainForm_) mainForm_ = nullptr;
}

void TApplication::AddShutdownHook(std::function<void()> proc) { shutdownHooks_.push_back(std::move(proc)); }

void TApplication::RunShutdownHooks() {
  // Each hook is moved out and popped before it runs, so the last one added runs first. A hook
  // that adds another hook is served by the same loop.
  while (!shutdownHooks_.empty()) {
    std::function<void()> proc = std::move(shutdownHooks_.back());
    shutdownHooks_.pop_back();
    CallbackBarrier(this, proc);
  }
}

void TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

bool TApplication::IsDialogMessage(MSG& msg) {
  // Navigation keys the focused control does not want go to its form (Tab, Enter, Esc).
  if (msg.message != WM_KEYDOWN) return false;
  const WPARAM key = msg.wParam;
  if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return false;
  // With Alt or Ctrl held down, the key is left to accelerators and the control.
  if (GetKeyState(VK_MENU) < 0 || GetKeyState(VK_CONTROL) < 0) return false;
  TWinControl* target = nullptr;
  // Climbs from the window that got the key to the first one that has a TWinControl.
  for (HWND w = msg.hwnd; w && !target; w = GetParent(w)) target = TWinControl::FindControl(w);
  TCustomForm* form = target ? GetParentForm(target) : nullptr;
  if (!form) return false;
  // The control decides through WM_GETDLGCODE. Wanting all keys keeps all three keys for the
  // control; wanting tabs keeps only Tab.
  const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
  if (code & DLGC_WANTALLKEYS) return false;
  if (key == VK_TAB && (code & DLGC_WANTTAB)) return false;
  // A nonzero answer means the form used the key, and ProcessMessage then neither translates nor
  // dispatches the message.
  return form->Perform(CM_DIALOGKEY, key, msg.lParam) != 0;
}

bool TApplication::ProcessMessage() {
  MSG msg;
  // Returns false at once on an empty queue; HandleMessage then blocks in WaitMessage.
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  // Ctrl+F4 and Ctrl+F6 of the main form's MDI children.
  if (mainForm_ && mainForm_->ClientHandle() && TranslateMDISysAccel(mainForm_->ClientHandle(), &msg)) return true;
  try {
    if (IsDialogMessage(msg) || OfferKeyToForm(msg)) return true;
  } catch (...) {
    HandleException(this);
    return true;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (!ProcessMessage()) WaitMessage();
}

void TApplication::Terminate() {
  // WM_QUIT is posted only once, however often Terminate is called.
  if (!terminated_) PostQuitMessage(0);
  terminated_ = true;
}

String ExceptionMessage(const std::exception& error) {
  if (auto* e = dynamic_cast<const Exception*>(&error)) return e->Message;
  return Utf8ToString(error.what());
}

void TApplication::HandleException(TObject*) {
  try {
    // Rethrows the exception being handled; without one, this ends in std::terminate.
    throw;
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(Exception(L"未知错误"));
  }
}

void TApplication::ShowException(const std::exception& error) {
  String message = ExceptionMessage(error);
  if (OnException) {
    OnException(message);
    return;
  }
  // A full stop is added unless the text ends with an ASCII or ideographic one, so "File missing"
  // becomes "File missing.".
  if (!message.empty() && message.back() != L'.' && message.back() != L'。') message += L'.';
  MessageBox(message, title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const String& text, const String& caption, UINT flags) {
  HWND owner = DialogOwnerWindow();
  // No window is kept enabled, not even the owner. The owner is activated again after the box
  // closes, unless it was destroyed meanwhile.
  std::vector<HWND> disabled = DisableTaskWindows(nullptr);
  int result = ::MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
  EnableTaskWindows(disabled);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  return result;
}

HWND DialogOwnerWindow() {
  HWND active = GetActiveWindow();
  // An active window that belongs to another thread is not used as owner.
  if (active && GetWindowThreadProcessId(active, nullptr) == GetCurrentThreadId()) return active;
  return Application ? Application->Handle() : nullptr;
}

namespace {
struct DisableContext {
  HWND keep;
  std::vector<HWND>* list;
};
// Runs once per top-level window of the thread. TRUE continues the enumeration; the barrier's
// FALSE after an exception stops it.
BOOL CALLBACK DisableOne(HWND hwnd, LPARAM lParam) {
  auto* ctx = reinterpret_cast<DisableContext*>(lParam);
  return CallbackBarrier(Application, FALSE, [&] {
    // Only windows that are visible and enabled now are listed, so windows that were already
    // disabled stay disabled afterwards.
    if (hwnd != ctx->keep && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
      ctx->list->push_back(hwnd);
      EnableWindow(hwnd, FALSE);
    }
    return TRUE;
  });
}
}  // namespace

std::vector<HWND> DisableTaskWindows(HWND keep) {
  std::vector<HWND> list;
  DisableContext ctx{keep, &list};
  EnumThreadWindows(GetCurrentThreadId(), &DisableOne, reinterpret_cast<LPARAM>(&ctx));
  return list;
}

void EnableTaskWindows(const std::vector<HWND>& windows) {
  // Windows that were destroyed while disabled are skipped.
  for (HWND w : windows)
    if (IsWindow(w)) EnableWindow(w, TRUE);
}
