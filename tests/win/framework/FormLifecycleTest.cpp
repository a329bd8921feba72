// A form's lifetime against the controls it points at and the code on its stack: a freed control
// is forgotten as the focus to restore, a released form is freed only once its dispatch is over,
// and a modal showing without an application object is refused with a clear error.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/Panel.h"
#include "framework/ui/dialogs/InputQuery.h"

namespace {

// Records whether a watched component has been freed.
class TFreeWatcher : public TComponent {
 public:
  explicit TFreeWatcher(TComponent* watched) : TComponent(nullptr) { FreeNotification(watched); }
  bool freed = false;
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove) freed = true;
  }
};

struct FocusedForm : ::testing::Test {
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    form->SetClientWidth(200);
    form->SetClientHeight(80);
    for (int i = 0; i < 2; ++i) {
      panels[i] = new TPanel(form.get());
      panels[i]->SetParent(form.get());
      panels[i]->SetBounds(10 + 90 * i, 10, 80, 40);
      panels[i]->SetTabStop(true);
    }
    form->Show();
  }
  void Activate(WORD state) { SendMessageW(form->Handle(), WM_ACTIVATE, state, 0); }

  std::unique_ptr<TForm> form;
  TPanel* panels[2] = {};
};

TEST_F(FocusedForm, FreeingTheFocusedControlForgetsItAsActiveAndLastFocused) {
  form->SetActiveControl(panels[1]);
  ASSERT_EQ(GetFocus(), panels[1]->Handle());
  Activate(WA_INACTIVE);  // the form remembers panels[1] as the focus to give back
  delete panels[1];
  EXPECT_EQ(form->ActiveControl(), nullptr);
  Activate(WA_ACTIVE);
  EXPECT_NE(GetFocus(), nullptr);
  EXPECT_TRUE(GetFocus() == form->Handle() || GetFocus() == panels[0]->Handle());
}

TEST_F(FocusedForm, AControlThatLostItsWindowIsNotGivenANewOneOnActivation) {
  form->SetActiveControl(panels[1]);
  ASSERT_EQ(GetFocus(), panels[1]->Handle());
  Activate(WA_INACTIVE);
  std::unique_ptr<TPanel> taken(panels[1]);
  form->RemoveComponent(taken.get());
  taken->SetParent(nullptr);  // out of the form: its window is gone
  ASSERT_FALSE(taken->HandleAllocated());
  Activate(WA_ACTIVE);
  EXPECT_FALSE(taken->HandleAllocated());
}

TEST(FormLifecycleTest, AReleasedFormIsFreedAfterItsDispatchReturns) {
  auto* form = new TForm(Application);
  form->HandleNeeded();
  TFreeWatcher watcher(form);
  bool freedInsideDispatch = true;
  form->WindowProc = [&, form, saved = form->WindowProc](TMessage& m) {
    saved(m);
    // A hook (a skinner's, say) still runs here after the form handled its message.
    if (m.Msg == CM_RELEASE) freedInsideDispatch = watcher.freed;
  };
  form->Release();
  Application->ProcessMessages();
  EXPECT_FALSE(freedInsideDispatch);
  EXPECT_TRUE(watcher.freed);
}

TEST(FormLifecycleTest, ReleaseOutsideADispatchStillFreesTheForm) {
  auto* form = new TForm(Application);
  form->HandleNeeded();
  TFreeWatcher watcher(form);
  form->Perform(CM_RELEASE);
  EXPECT_FALSE(watcher.freed);  // the caller of Perform is still using it
  Application->ProcessMessages();
  EXPECT_TRUE(watcher.freed);
}

TEST(FormLifecycleTest, ModalShowingWithoutAnApplicationIsRefused) {
  TApplication* saved = Application;
  Application = nullptr;
  String value = L"x";
  String message;
  try {
    InputQuery(L"标题", L"提示", value);
  } catch (const Exception& e) {
    message = e.Message;
  }
  Application = saved;
  EXPECT_NE(message.find(L"应用程序"), String::npos) << "no clear refusal";
  EXPECT_EQ(value, L"x");
  // Nothing stays disabled or shown by the refused showing.
  for (int i = 0; i < Screen.FormCount(); ++i) {
    if (Screen.Forms(i)->HandleAllocated()) {
      EXPECT_FALSE(IsWindowVisible(Screen.Forms(i)->Handle()));
    }
  }
}

}  // namespace

namespace {

// The application forgets a main form that is freed: the next form it creates is the main form,
// and nothing reaches the freed one (running the loop would show it again).
TEST(FormLifecycleTest, AFreedMainFormIsForgottenAndTheNextBecomesMain) {
  ASSERT_NE(Application, nullptr);
  ASSERT_EQ(Application->MainForm(), nullptr) << "no test of this binary makes a main form but this one";
  TForm* first = nullptr;
  Application->CreateForm(first);
  EXPECT_EQ(Application->MainForm(), first);
  delete first;
  EXPECT_EQ(Application->MainForm(), nullptr);
  TForm* second = nullptr;
  Application->CreateForm(second);
  EXPECT_EQ(Application->MainForm(), second);
  delete second;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
