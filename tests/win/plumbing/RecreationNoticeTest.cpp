// A control whose window is recreated tells its hooks, which re-attach instead of taking the
// recreation for the end of the control.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/WindowProcHook.h"
#include "framework/ui/base/WindowSubclass.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/Panel.h"

namespace {

// What a control skinner does: the WindowProc hook on the control, a native subclass on its
// window; WM_NCDESTROY ends both unless the control says it is being recreated.
struct Skinner {
  TWindowProcHook hook;
  TWindowSubclass subclass;
  std::vector<String> events;
  int nativeChars = 0;

  void Attach(TWinControl* control) {
    hook.Attach(control, [this, control](TMessage& m) {
      if (m.Msg == CM_RECREATEWND) events.push_back(m.WParam ? L"recreated" : L"recreating");
      if (m.Msg == WM_NCDESTROY) events.push_back(control->Recreating() ? L"window gone, control stays" : L"control gone");
      hook.CallPrevious(m);
      if (m.Msg == WM_NCDESTROY && !control->Recreating()) hook.Detach();
      if (m.Msg == CM_RECREATEWND && m.WParam == 1) AttachNative(control->Handle());
    });
    AttachNative(control->Handle());
  }
  void AttachNative(HWND window) {
    subclass.Attach(window, [this](TMessage& m) {
      if (m.Msg == WM_CHAR) ++nativeChars;
      subclass.CallPrevious(m);
    });
  }
};

TEST(RecreationNoticeTest, HooksBeneathARecreatedFormSeeRecreationAndReattach) {
  auto* form = new TForm(nullptr);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(5, 5, 200, 60);
  auto* edit = new TEdit(form);
  edit->SetParent(panel);
  edit->SetBounds(5, 5, 150, 24);
  form->HandleNeeded();
  Skinner skinner;
  skinner.Attach(edit);
  const HWND before = edit->Handle();
  EXPECT_FALSE(edit->Recreating());

  form->RecreateWnd();  // the edit's window goes with its form's
  ASSERT_NE(edit->Handle(), before);
  EXPECT_FALSE(edit->Recreating());
  EXPECT_EQ(skinner.events, (std::vector<String>{L"recreating", L"window gone, control stays", L"recreated"}));
  EXPECT_TRUE(skinner.hook.Attached());
  ASSERT_TRUE(skinner.subclass.Attached());
  EXPECT_EQ(skinner.subclass.Handle(), edit->Handle());
  SendMessageW(edit->Handle(), WM_CHAR, L'x', 1);
  EXPECT_EQ(skinner.nativeChars, 1);
  EXPECT_EQ(edit->Text(), L"x");

  // The real end is not mistaken for a recreation.
  skinner.events.clear();
  delete form;
  EXPECT_EQ(skinner.events, (std::vector<String>{L"control gone"}));
  EXPECT_FALSE(skinner.hook.Attached());
  EXPECT_FALSE(skinner.subclass.Attached());
}

}  // namespace
