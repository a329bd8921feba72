/*
 * Spreads the skin from loaded skin data to the windows of the calling thread. The CBT hook set by
 * InstallHook drives OnHook. On activation, SkinWindow picks skin data through FindSkinData and
 * lists a new form skinner in FormSkinners. Menu windows get popup skinners as they are created
 * and lose them as they are destroyed. ScheduleAction stores an action and arms ActionTimer, whose
 * tick runs it through RunPendingAction against PendingSkinData, which must be set for anything to
 * run. Skinners whose window is destroyed stay listed until a purge frees them.
 */
#include "skin/controls/SkinManager.h"

#include <algorithm>
#include <cwctype>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/Timer.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/forms/WinSkinPopMenu.h"

TSkinManage* SkinManager = nullptr;
DWORD WindowsVersion = 0;

namespace {

// The creation style that asks a scroll bar to be a size grip.
constexpr DWORD kSizeGripStyle = SBS_SIZEGRIP;
// A refused creation: any non-zero answer of the hook.
constexpr LRESULT kRefuseCreation = 10;

}  // namespace

String WindowClassName(HWND window) {
  wchar_t name[101] = {};
  // GetClassNameW answers 0 on failure, which leaves the result empty; the 101-character buffer
  // leaves room for the terminator.
  const int length = GetClassNameW(window, name, 101);
  return String(name, static_cast<size_t>(std::max(0, length)));
}

bool IsMdiChild(HWND window) {
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) return false;
  String parentClass = WindowClassName(GetParent(window));
  // Lowercased, so "MDIClient" matches in any case.
  std::transform(parentClass.begin(), parentClass.end(), parentClass.begin(), ::towlower);
  return parentClass == L"mdiclient";
}

TSkinManage& GetSkinManager() {
  // Made on first use, so any caller gets a manager whether or not skin data has loaded yet.
  if (!SkinManager) {
    SkinManager = new TSkinManage;
    // It outlives every form and goes with the application, before the shared bitmaps.
    if (Application) Application->AddShutdownHook(FreeSkinManager);
  }
  return *SkinManager;
}

void FreeSkinManager() {
  delete SkinManager;
  // Cleared, so the hook sees no manager and passes events on, and a later GetSkinManager makes a
  // new one.
  SkinManager = nullptr;
  FreeWorkBitmap();
}

TSkinManage::TSkinManage() : ActionTimer(std::make_unique<TTimer>(nullptr)) {
  // The timer stays off until ScheduleAction enables it.
  ActionTimer->SetEnabled(false);
  ActionTimer->SetInterval(kActionInterval);
  ActionTimer->OnTimer = [this](TObject* sender) { OnActionTimer(sender); };
}

TSkinManage::~TSkinManage() {
  Started = kStartedDestroyed;
  // The timer goes before the skinners, so no deferred action can run on a list being emptied.
  ActionTimer.reset();
  // Unhooked, so no further window event reaches the manager being destroyed.
  if (HookHandle) UnhookWindowsHookEx(HookHandle);
  HookHandle = nullptr;
  while (!FormSkinners.empty()) {
    TWinSkinForm* skinner = FormSkinners.back();
    // Taken off the list before it is freed, so anything the skinner does to the list while it
    // goes finds it already gone.
    FormSkinners.pop_back();
    // Nothing is given back that would touch the window: the program is ending.
    skinner->SkinPhase = TWinSkinForm::kPhaseReleasing;
    skinner->ReleaseDestroyed();
    delete skinner;
  }
  for (TWinSkinPopMenu* popup : PopupSkinners) delete popup;
  PopupSkinners.clear();
}

void TSkinManage::AddSkinData(TSkinData* data) {
  // Duplicates are ignored, so each data appears once, in the order it was first added.
  if (std::find(SkinDataList.begin(), SkinDataList.end(), data) == SkinDataList.end()) SkinDataList.push_back(data);
}

void TSkinManage::RemoveSkinData(TSkinData* data) {
  std::erase(SkinDataList, data);
  // A pending action for the removed data is dropped, so RunPendingAction cannot reach it.
  if (PendingSkinData == data) PendingSkinData = nullptr;
}

void TSkinManage::InstallHook() {
  WindowsVersion = GetVersion();
  // One hook serves every skin data: a second main skin (or the main window made again) would
  // otherwise chain one more hook that does the same work on every window event.
  if (HookHandle) return;
  // A thread hook: it sees only windows of the thread that calls InstallHook.
  HookHandle = SetWindowsHookExW(WH_CBT, HookProc, nullptr, GetCurrentThreadId());
}

LRESULT CALLBACK TSkinManage::HookProc(int code, WPARAM wParam, LPARAM lParam) {
  // A negative code goes straight to the next hook unprocessed, as the CBT hook rules require, and
  // with no manager there is nothing to do.
  if (code < 0 || !SkinManager) return CallNextHookEx(nullptr, code, wParam, lParam);
  return CallbackBarrier(nullptr, CallNextHookEx(nullptr, code, wParam, lParam),
                         [&] { return SkinManager->OnHook(code, wParam, lParam); });
}

LRESULT TSkinManage::OnHook(int code, WPARAM wParam, LPARAM lParam) {
  // For the three codes handled, wParam is the window's handle.
  const HWND window = reinterpret_cast<HWND>(wParam);
  switch (code) {
    case HCBT_CREATEWND: {
      const String className = WindowClassName(window);
      const CREATESTRUCTW& create = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
      // A skinned window never gets the system's size grip.
      if (className == L"ScrollBar" && (create.style & kSizeGripStyle) && FindFormSkinner(create.hwndParent))
        return kRefuseCreation;
      // "#32768" is the system's menu window class.
      if (className == L"#32768") SkinPopupMenu(window);
      break;
    }
    case HCBT_DESTROYWND:
      ReleasePopupMenu(window);
      break;
    case HCBT_ACTIVATE:
      // The first activation marks the manager as started; after that, ScheduleAction defers
      // actions to the timer instead of only switching Active.
      if (Started == 0) Started = 1;
      // Tried on every activation; SkinWindow turns away windows that already have a skinner.
      SkinWindow(window);
      break;
    default:
      break;
  }
  return CallNextHookEx(HookHandle, code, wParam, lParam);
}

bool TSkinManage::SkinWindow(HWND handle) {
  // Returns true only when a new form skinner has been attached and listed; each refusal leaves
  // the window with the system's look.
  if (!Active) return false;
  if (SendMessageW(handle, SkipQueryMessage, 0, 0) == 1) return false;
  if (FindFormSkinner(handle)) return false;
  TCustomForm* form = Screen.FindForm(handle);
  // MDI children are skinned only while Activate walks the forms with ActivatingAll set.
  if (!ActivatingAll && IsMdiChild(handle)) return false;
  RECT window{};
  GetWindowRect(handle, &window);
  // The area is taken in 64 bits so a large window cannot overflow; a window 0 wide and 300 high
  // gives 0 and is not skinned.
  if (static_cast<int64_t>(window.right - window.left) * (window.bottom - window.top) == 0) return false;
  if (form && form->Tag() == 99) return false;
  const String className = WindowClassName(handle);
  if (className == L"TApplication") return false;
  if (!CanSkinClass(className)) return false;
  TSkinData* data = FindSkinData(handle);
  if (!data || data->NoSkin) return false;
  auto* skinner = new TWinSkinForm(form);
  skinner->WindowHandle = handle;
  try {
    if (form)
      skinner->AttachForm(data, form);
    else
      skinner->AttachWindow(data);
  } catch (...) {
    // A window that cannot be taken over keeps the system's look and goes on working.
    delete skinner;
    return false;
  }
  FormSkinners.push_back(skinner);
  // Posted rather than sent, so attaching finishes from the message queue after the current hook
  // call has returned.
  PostMessageW(handle, SkinnedNotifyMessage, 0, SkinnedNotifyParam);
  return true;
}

// The rules are tried in order: sfOnlyThisForm data whose owner form has this handle, then
// sfDialog data for dialog classes, then sfMainform data. Within each rule the last listed match
// wins, because every loop keeps overwriting found; with data A then B both sfMainform, a plain
// form gets B. With no match the first data loaded is used, and an empty list gives null.
TSkinData* TSkinManage::FindSkinData(HWND handle) const {
  TSkinData* found = nullptr;
  for (TSkinData* data : SkinDataList) {
    auto* owner = dynamic_cast<TCustomForm*>(data->Owner());
    if (data->SkinFormtype == TSkinFormType::sfOnlyThisForm && owner && owner->HandleAllocated() &&
        owner->Handle() == handle)
      found = data;
  }
  if (found) return found;
  String className = WindowClassName(handle);
  std::transform(className.begin(), className.end(), className.begin(), ::towlower);
  // "#32770" is the system dialog class, so both classes take sfDialog data first.
  if (className == L"tmessageform" || className == L"#32770") {
    for (TSkinData* data : SkinDataList)
      if (data->SkinFormtype == TSkinFormType::sfDialog) found = data;
    if (found) return found;
  }
  for (TSkinData* data : SkinDataList)
    if (data->SkinFormtype == TSkinFormType::sfMainform) found = data;
  if (found) return found;
  return SkinDataList.empty() ? nullptr : SkinDataList.front();
}

bool TSkinManage::CanSkinClass(const String& className) const {
  for (TSkinData* data : SkinDataList) {
    // Only the first sfMainform data is asked, and its DoFormSkin may clear doSkin; with no
    // main-form data, every class may be skinned.
    if (data->SkinFormtype != TSkinFormType::sfMainform) continue;
    bool doSkin = true;
    data->DoFormSkin(className, doSkin);
    return doSkin;
  }
  return true;
}

void TSkinManage::ScheduleAction(int action, unsigned interval) {
  // The action is stored even before the start, so it stays pending for a later run.
  PendingAction = action;
  ActionTimer->SetInterval(interval);
  if (Started != 0) {
    // A wait already running is not restarted: windows closing one after another must not put
    // the purge off for ever. Only the last action scheduled within the wait runs.
    ActionTimer->SetEnabled(true);
    return;
  }
  // Nothing has been skinned yet: switching on or off needs no window to be touched.
  if (action == kActivate || action == kDeactivate) Active = action == kActivate;
}

void TSkinManage::OnActionTimer(TObject*) { RunPendingAction(); }

void TSkinManage::RunPendingAction() {
  // Nothing runs without PendingSkinData, a purge included. The timer is stopped before the action
  // so the same action is not repeated on the next tick.
  TSkinData* data = PendingSkinData;
  if (!data) return;
  ActionTimer->SetEnabled(false);
  switch (PendingAction) {
    case kActivate: Activate(data); break;
    case kDeactivate: Deactivate(data); break;
    case kReload: Reload(data); break;
    case kPurge: Purge(); break;
    default: break;
  }
  // Cleared before DoSkinChanged, so the handler can set up a new pending action without losing
  // it.
  PendingSkinData = nullptr;
  data->DoSkinChanged();
}

void TSkinManage::Activate(TSkinData* data) {
  Active = true;
  // ActivatingAll lets SkinWindow take MDI children while the forms are walked.
  ActivatingAll = true;
  const bool onlyOwner = data->SkinFormtype == TSkinFormType::sfOnlyThisForm;
  // Walks from the last Screen form to the first; with sfOnlyThisForm only the owner form is
  // tried, and the walk stops there.
  for (int i = Screen.FormCount() - 1; i >= 0; --i) {
    TCustomForm* form = Screen.Forms(i);
    if (onlyOwner && form != data->Owner()) continue;
    if (form->HandleAllocated()) SkinWindow(form->Handle());
    if (onlyOwner) break;
  }
  ActivatingAll = false;
}

void TSkinManage::Deactivate(TSkinData* data) {
  Active = false;
  const bool onlyOwner = data->SkinFormtype == TSkinFormType::sfOnlyThisForm;
  // Walks backward, so freeing the current entry does not shift the entries still to visit; the
  // size check skips an index that has fallen past the end when unskinning removed more than one
  // entry.
  for (size_t i = FormSkinners.size(); i-- > 0;) {
    if (i >= FormSkinners.size()) continue;
    TWinSkinForm* skinner = FormSkinners[i];
    if (onlyOwner && skinner->SkinData != data) continue;
    UnskinAndFree(skinner);
    if (onlyOwner) break;
  }
}

void TSkinManage::UnskinAndFree(TWinSkinForm* skinner) {
  skinner->Unskin();
  // Repainted at once, so the window shows the system's look again.
  InvalidateRect(skinner->WindowHandle, nullptr, TRUE);
  UpdateWindow(skinner->WindowHandle);
  std::erase(FormSkinners, skinner);
  delete skinner;
}

void TSkinManage::Reload(TSkinData* data) {
  if (data->SkinFormtype == TSkinFormType::sfOnlyThisForm) {
    // Only the first skinner using this data is reloaded.
    for (TWinSkinForm* skinner : FormSkinners) {
      if (skinner->SkinData != data) continue;
      skinner->FreeCaptionButtons();
      skinner->ReadFrameMetrics();
      skinner->RefreshSkin();
      return;
    }
    return;
  }
  // Walks a copy. Every matching skinner frees its caption buttons and reads its frame metrics
  // before any of them is refreshed.
  const std::vector<TWinSkinForm*> skinners = FormSkinners;
  for (TWinSkinForm* skinner : skinners) {
    if (skinner->SkinData != data) continue;
    skinner->FreeCaptionButtons();
    skinner->ReadFrameMetrics();
  }
  for (TWinSkinForm* skinner : skinners)
    if (skinner->SkinData == data) skinner->RefreshSkin();
}

void TSkinManage::Purge() {
  // Frees only skinners whose window is destroyed, walking backward with the same size check as
  // Deactivate.
  for (size_t i = FormSkinners.size(); i-- > 0;) {
    if (i >= FormSkinners.size()) continue;
    TWinSkinForm* skinner = FormSkinners[i];
    if (skinner->SkinPhase != TWinSkinForm::kPhaseDestroyed) continue;
    FormSkinners.erase(FormSkinners.begin() + static_cast<ptrdiff_t>(i));
    delete skinner;
  }
}

void TSkinManage::ReloadAll() {
  // Frees caption buttons only; nothing is re-read or repainted here.
  for (TWinSkinForm* skinner : FormSkinners) skinner->FreeCaptionButtons();
}

TWinSkinForm* TSkinManage::FindFormSkinner(HWND handle) const {
  // A skinner whose window is gone waits for the purge; its handle may already serve a new window.
  for (TWinSkinForm* skinner : FormSkinners)
    if (skinner->WindowHandle == handle && skinner->SkinPhase != TWinSkinForm::kPhaseDestroyed) return skinner;
  return nullptr;
}

void TSkinManage::RemoveFormSkinner(TWinSkinForm* skinner) { std::erase(FormSkinners, skinner); }

void TSkinManage::SkinPopupMenu(HWND handle) {
  // The same gates as SkinWindow apply, and the skin data must also list the main-menu control
  // type.
  if (!Active) return;
  if (SendMessageW(handle, SkipQueryMessage, 0, 0) == 1) return;
  for (TWinSkinPopMenu* popup : PopupSkinners)
    if (popup->MenuWindow == handle) return;
  TSkinData* data = FindSkinData(handle);
  if (!data || data->NoSkin || !data->SkinControls.Contains(TSkinControlType::xcMainMenu)) return;
  // Held by unique_ptr until it is listed, so an AttachPopup that throws still frees it.
  auto popup = std::make_unique<TWinSkinPopMenu>();
  popup->AttachPopup(handle, data, nullptr);
  PopupSkinners.push_back(popup.release());
}

void TSkinManage::ReleasePopupMenu(HWND handle) {
  for (auto it = PopupSkinners.begin(); it != PopupSkinners.end(); ++it) {
    if ((*it)->MenuWindow != handle) continue;
    TWinSkinPopMenu* popup = *it;
    // Unlisted before it is detached and freed; the loop returns at once because erase has made
    // the iterator invalid.
    PopupSkinners.erase(it);
    popup->DetachPopup();
    delete popup;
    return;
  }
}

TWinSkinPopMenu* TSkinManage::FindPopupSkinner(HMENU menu) const {
  // A null menu gives null without a search.
  if (!menu) return nullptr;
  for (TWinSkinPopMenu* popup : PopupSkinners)
    if (popup->MenuHandle == menu) return popup;
  return nullptr;
}

TBitmap* TSkinManage::FindPopupBitmap(HMENU menu) const {
  TWinSkinPopMenu* popup = FindPopupSkinner(menu);
  // Points into the popup skinner, so it stays valid only until ReleasePopupMenu frees that
  // skinner.
  return popup ? &popup->Background : nullptr;
}

void TSkinManage::SetMdiMax(bool value) {
  // Setting the same value again does nothing.
  if (value == MdiMaximized) return;
  MdiMaximized = value;
  // Walks a copy, so a skinner that changes FormSkinners while it applies the change cannot break
  // the walk.
  for (TWinSkinForm* skinner : std::vector<TWinSkinForm*>(FormSkinners))
    if (skinner->WindowKind == TWinSkinForm::kMdiChild) skinner->ApplyMdiMaximized(value);
}

int TSkinManage::CountMdiChildren() const {
  // Counts every listed skinner of kind kMdiChild, including those waiting for the purge.
  return static_cast<int>(std::count_if(FormSkinners.begin(), FormSkinners.end(),
                                        [](const TWinSkinForm* s) { return s->WindowKind == TWinSkinForm::kMdiChild; }));
}
