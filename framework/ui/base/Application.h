#pragma once
// The application object: the hidden "TApplication" window, the message loop, the top-level
// error box and the application-owned message boxes.
#include <windows.h>

#include <exception>
#include <functional>
#include <vector>

#include "framework/ui/base/Component.h"

class TCustomForm;

class TApplication : public TComponent {
  KORVEL_CLASS(TApplication)
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  void Initialize();
  HWND Handle() const { return handle_; }
  // The title shown by the error box; by default the executable's name without extension.
  const String& Title() const { return title_; }
  void SetTitle(const String& title) { title_ = title; }
  String ExeName() const;
  // The program's icon: the executable's icon resource "MAINICON" at the system's large and small
  // icon sizes, loaded by Initialize; null when the executable carries none. Forms with a caption
  // show it (and so does the taskbar button of the main form).
  HICON Icon() const { return icon_; }
  HICON SmallIcon() const { return smallIcon_; }

  // Creates a form of class T owned by the application; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    if (!mainForm_) mainForm_ = reference;
  }
  TCustomForm* MainForm() const { return mainForm_; }

  // Runs the message loop until the main form closes or Terminate is called.
  void Run();
  // Handles one message if any is waiting; returns false when none was.
  bool ProcessMessage();
  void ProcessMessages();
  // Waits for and handles one message.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Shows the exception being handled in the top-level error box; call inside a catch block.
  void HandleException(TObject* sender);
  void ShowException(const std::exception& error);
  // Replaces the error box (tests watch what would be shown).
  std::function<void(const String& message)> OnException;

  // A message box owned by the application: every other window of the program is disabled
  // while it is shown, so nothing can be confirmed twice.
  int MessageBox(const String& text, const String& caption, UINT flags);

  // Runs `proc` when the application object goes: after its forms are freed and before static
  // destructors, so that what outlives every form (the skin manager) is freed in a known order.
  // Hooks run in reverse order of registration; an exception in one reaches the error box and
  // the others still run.
  void AddShutdownHook(std::function<void()> proc);

 protected:
  // A freed main form is forgotten, so that the next form created becomes the main form.
  void Notification(TComponent* component, TOperation operation) override;

 private:
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  bool IsDialogMessage(MSG& msg);
  void RunShutdownHooks();
  void LoadIcons();
  HWND handle_ = nullptr;
  HICON icon_ = nullptr;
  HICON smallIcon_ = nullptr;
  std::vector<std::function<void()>> shutdownHooks_;
  String title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* Application;

// Message text of any exception the program may see: the framework's own messages, or what().
String ExceptionMessage(const std::exception& error);

// The window a dialog of the program belongs to: the window the user is working in (the active
// window of this thread), or else the application's hidden window.
HWND DialogOwnerWindow();

// Disables every enabled top-level window of the thread except `keep`; the returned list
// re-enables them (used by modal forms and message boxes).
std::vector<HWND> DisableTaskWindows(HWND keep);
void EnableTaskWindows(const std::vector<HWND>& windows);
