#pragma once
// TSkinManage: the one object through which skinning spreads from the application to every window
// of the user-interface thread. A thread-local CBT hook sees each window activation and gives the
// window a form skinner when it should have one; menu windows get popup skinners as they are
// created; system size grips are refused under skinned windows. Switching the skin on, off or to
// a new skin runs as a deferred action on a 250 ms timer.
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/core/Types.h"

class TBitmap;
class TSkinData;
class TTimer;
class TWinSkinForm;
class TWinSkinPopMenu;
class TObject;

class TSkinManage {
 public:
  // Deferred actions.
  static constexpr int kActivate = 1, kDeactivate = 2, kReload = 3, kPurge = 6;
  static constexpr unsigned kActionInterval = 250;
  // The value of Started once the manager is being destroyed.
  static constexpr int kStartedDestroyed = 4;

  TSkinManage();
  ~TSkinManage();
  TSkinManage(const TSkinManage&) = delete;
  TSkinManage& operator=(const TSkinManage&) = delete;

  std::unique_ptr<TTimer> ActionTimer;
  HHOOK HookHandle = nullptr;
  std::vector<TWinSkinForm*> FormSkinners;     // owned
  std::vector<TWinSkinPopMenu*> PopupSkinners;  // owned
  std::vector<TSkinData*> SkinDataList;         // not owned, in load order
  bool Active = false;
  bool ActivatingAll = false;
  int Started = 0;
  bool MdiMaximized = false;
  HWND MdiClient = nullptr;
  int PendingAction = 0;
  TSkinData* PendingSkinData = nullptr;

  void AddSkinData(TSkinData* data);
  void RemoveSkinData(TSkinData* data);
  void InstallHook();
  bool SkinWindow(HWND handle);
  TSkinData* FindSkinData(HWND handle) const;
  bool CanSkinClass(const String& className) const;
  void ScheduleAction(int action, unsigned interval);
  void RunPendingAction();
  void ReloadAll();

  TWinSkinForm* FindFormSkinner(HWND handle) const;
  // Called by a form skinner as it is freed.
  void RemoveFormSkinner(TWinSkinForm* skinner);
  // A menu window as it is created and destroyed.
  void SkinPopupMenu(HWND handle);
  void ReleasePopupMenu(HWND handle);
  // The popup skinner of the window that shows `menu`, and the skin's menu background it keeps at
  // that window's size; null when none.
  TWinSkinPopMenu* FindPopupSkinner(HMENU menu) const;
  TBitmap* FindPopupBitmap(HMENU menu) const;
  void SetMdiMax(bool value);
  int CountMdiChildren() const;

 private:
  static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
  LRESULT OnHook(int code, WPARAM wParam, LPARAM lParam);
  void OnActionTimer(TObject* sender);
  void Activate(TSkinData* data);
  void Deactivate(TSkinData* data);
  void Reload(TSkinData* data);
  void Purge();
  // Unskins, repaints, unlists and frees one form skinner.
  void UnskinAndFree(TWinSkinForm* skinner);
};

// The one manager of the process, created by the first skin data that finishes loading and freed
// when the application goes (GetSkinManager creates it and arranges that).
extern TSkinManage* SkinManager;
TSkinManage& GetSkinManager();
// Frees the manager (its form and popup skinners unskin nothing that would touch a window).
void FreeSkinManager();

// GetVersion's value, stored when the hook is installed; bit 31 marks the Windows 95 family.
extern DWORD WindowsVersion;

// The window's class name (at most 100 characters), as the manager and the skinners compare it.
String WindowClassName(HWND window);
// A window with WS_CHILD whose parent's class is "MDIClient" (any case).
bool IsMdiChild(HWND window);
