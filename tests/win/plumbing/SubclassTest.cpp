// Subclasses of a bare window (GWL_WNDPROC stubs) and hooks of a framework control's WindowProc
// stack, and come off in any order without cutting anyone else out of the chain.
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/WindowProcHook.h"
#include "framework/ui/base/WindowSubclass.h"
#include "framework/ui/controls/Edit.h"

namespace {

constexpr UINT WM_PROBE = WM_USER + 7;

// The bare window at the bottom of every chain answers WM_PROBE with 100; each layer above adds
// its own amount to what the layers below answered, so the answer spells out the chain.
LRESULT CALLBACK BaseProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PROBE) return 100;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

HWND CreateBareWindow() {
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &BaseProcedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PlumbingBareWindow";
    return RegisterClassW(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowExW(0, L"PlumbingBareWindow", L"", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }

void AttachAdding(TWindowSubclass& subclass, HWND window, LRESULT amount) {
  subclass.Attach(window, [&subclass, amount](TMessage& m) {
    subclass.CallPrevious(m);
    if (m.Msg == WM_PROBE) m.Result += amount;
  });
}

LRESULT Probe(HWND window) { return SendMessageW(window, WM_PROBE, 0, 0); }

TEST(WindowSubclassTest, StackedSubclassesComeOffInEitherOrder) {
  struct Case {
    bool lowerFirst;
    LRESULT afterFirstRemoval;
  };
  for (const Case c : {Case{true, 110}, Case{false, 101}}) {
    SCOPED_TRACE(c.lowerFirst ? "lower one removed first" : "upper one removed first");
    HWND window = CreateBareWindow();
    const WNDPROC original = ProcedureOf(window);
    TWindowSubclass lower, upper;
    AttachAdding(lower, window, 1);
    AttachAdding(upper, window, 10);
    EXPECT_EQ(Probe(window), 111);
    EXPECT_FALSE(lower.Outermost());
    EXPECT_TRUE(upper.Outermost());

    (c.lowerFirst ? lower : upper).Detach();
    EXPECT_EQ(Probe(window), c.afterFirstRemoval);
    (c.lowerFirst ? upper : lower).Detach();
    EXPECT_EQ(Probe(window), 100);
    EXPECT_FALSE(lower.Attached());
    EXPECT_FALSE(upper.Attached());
    if (!c.lowerFirst) {
      EXPECT_EQ(ProcedureOf(window), original);  // nothing left in the chain
    }
    // The lower stub, left in place as a pass-through, goes with the window.
    EXPECT_TRUE(DestroyWindow(window));
  }
}

// A party that subclasses with SetWindowLongPtr alone, as foreign code does.
WNDPROC foreignPrevious = nullptr;
LRESULT CALLBACK ForeignProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT r = CallWindowProcW(foreignPrevious, hwnd, msg, wParam, lParam);
  return msg == WM_PROBE ? r + 1000 : r;
}

TEST(WindowSubclassTest, DetachUnderAForeignSubclassLeavesItsChainWhole) {
  HWND window = CreateBareWindow();
  TWindowSubclass ours;
  AttachAdding(ours, window, 1);
  foreignPrevious = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProcedure)));
  EXPECT_EQ(Probe(window), 1101);
  ours.Detach();
  EXPECT_EQ(ProcedureOf(window), &ForeignProcedure);  // not overwritten
  EXPECT_EQ(Probe(window), 1100);                     // ours passes through
  // The foreign party leaves: our stub is on top again, still a pass-through.
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(foreignPrevious));
  EXPECT_EQ(Probe(window), 100);
  EXPECT_TRUE(DestroyWindow(window));
}

TEST(WindowSubclassTest, WindowDestructionDetachesAfterTheHandlerSawIt) {
  HWND window = CreateBareWindow();
  TWindowSubclass subclass;
  bool sawNcDestroy = false;
  subclass.Attach(window, [&](TMessage& m) {
    if (m.Msg == WM_NCDESTROY) sawNcDestroy = true;
    subclass.CallPrevious(m);
  });
  DestroyWindow(window);
  EXPECT_TRUE(sawNcDestroy);
  EXPECT_FALSE(subclass.Attached());
  subclass.Detach();  // harmless on a window that is gone
}

TEST(WindowSubclassTest, RefusesASecondAttachAndAMissingWindow) {
  HWND window = CreateBareWindow();
  TWindowSubclass subclass;
  AttachAdding(subclass, window, 1);
  EXPECT_THROW(AttachAdding(subclass, window, 1), Exception);
  EXPECT_EQ(Probe(window), 101);
  DestroyWindow(window);
  TWindowSubclass other;
  EXPECT_THROW(AttachAdding(other, window, 1), Exception);
}

void HookAdding(TWindowProcHook& hook, TControl* control, LRESULT amount) {
  hook.Attach(control, [&hook, amount](TMessage& m) {
    hook.CallPrevious(m);
    if (m.Msg == WM_PROBE) m.Result += amount;
  });
}

TEST(WindowProcHookTest, StackedHooksComeOffInEitherOrder) {
  struct Case {
    bool lowerFirst;
    LRESULT afterFirstRemoval;
  };
  for (const Case c : {Case{true, 110}, Case{false, 101}}) {
    SCOPED_TRACE(c.lowerFirst ? "lower one removed first" : "upper one removed first");
    TForm form(nullptr);
    form.WindowProc = [&form, saved = form.WindowProc](TMessage& m) {
      if (m.Msg == WM_PROBE) m.Result = 100;
      else saved(m);
    };
    TWindowProcHook lower, upper;
    HookAdding(lower, &form, 1);
    HookAdding(upper, &form, 10);
    EXPECT_EQ(form.Perform(WM_PROBE), 111);
    EXPECT_EQ(SendMessageW(form.Handle(), WM_PROBE, 0, 0), 111);  // native messages take the same path
    (c.lowerFirst ? lower : upper).Detach();
    EXPECT_EQ(form.Perform(WM_PROBE), c.afterFirstRemoval);
    (c.lowerFirst ? upper : lower).Detach();
    EXPECT_EQ(form.Perform(WM_PROBE), 100);
    form.SetText(L"仍然工作");
    EXPECT_EQ(form.Text(), L"仍然工作");
  }
}

TEST(WindowProcHookTest, AHookMayDetachItselfWhileItRuns) {
  TForm form(nullptr);
  TWindowProcHook hook;
  int seen = 0;
  hook.Attach(&form, [&](TMessage& m) {
    if (m.Msg == WM_PROBE) {
      ++seen;
      hook.Detach();
    }
    hook.CallPrevious(m);
  });
  form.Perform(WM_PROBE);
  form.Perform(WM_PROBE);
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(hook.Attached());
}

// The engine subclasses framework edits by their window handle: the framework's own procedure
// keeps running beneath such a subclass and after it is gone.
TEST(FrameworkUnderSubclassTest, EditKeepsWorkingUnderAGwlWndProcSubclassAndAfterItsRemoval) {
  TForm* form = new TForm(Application);
  form->SetBounds(40, 40, 240, 120);
  auto* edit = new TEdit(form);
  edit->SetParent(form);
  edit->SetBounds(10, 10, 150, 24);
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  int frameworkChars = 0;
  TWindowProcHook framework;
  framework.Attach(edit, [&](TMessage& m) {
    if (m.Msg == WM_CHAR) ++frameworkChars;
    framework.CallPrevious(m);
  });
  form->Show();
  HWND window = edit->Handle();
  const WNDPROC frameworkProcedure = ProcedureOf(window);

  int subclassChars = 0;
  TWindowSubclass subclass;
  subclass.Attach(window, [&](TMessage& m) {
    if (m.Msg == WM_CHAR) ++subclassChars;
    subclass.CallPrevious(m);
  });
  for (wchar_t ch : String(L"ab")) SendMessageW(window, WM_CHAR, ch, 1);
  EXPECT_EQ(edit->Text(), L"ab");
  EXPECT_EQ(subclassChars, 2);
  EXPECT_EQ(frameworkChars, 2);
  EXPECT_EQ(changes, 2);  // EN_CHANGE still reflected to the framework control

  subclass.Detach();
  EXPECT_EQ(ProcedureOf(window), frameworkProcedure);
  for (wchar_t ch : String(L"cd")) SendMessageW(window, WM_CHAR, ch, 1);
  EXPECT_EQ(edit->Text(), L"abcd");
  EXPECT_EQ(subclassChars, 2);
  EXPECT_EQ(frameworkChars, 4);
  EXPECT_EQ(changes, 4);
  framework.Detach();
  delete form;
}

}  // namespace
