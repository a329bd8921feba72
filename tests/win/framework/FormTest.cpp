// Forms: modal showing (other windows disabled, the loop ends when ModalResult is set, closing
// cancels and hides), Tab navigation in tab order through the message loop, the screen's list of
// forms and the application's hidden window.
#include <gtest/gtest.h>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/Panel.h"

namespace {

// Runs `action` from a timer once the modal loop is running.
class LaterAction {
 public:
  // Registers itself as `current` and starts a thread timer with no window, due after 50 ms. Since
  // `current` holds only the latest instance, just one LaterAction may be alive at a time.
  explicit LaterAction(std::function<void()> action) : action_(std::move(action)) {
    current = this;
    timer_ = SetTimer(nullptr, 0, 50, &LaterAction::Fire);
  }
  // If the timer never fired, it is killed here, and `current` is cleared so that a late WM_TIMER
  // runs nothing.
  ~LaterAction() {
    if (timer_) KillTimer(nullptr, timer_);
    current = nullptr;
  }

 private:
  // The timer is killed before the action runs, so the action runs once even if it pumps messages
  // itself. Zeroing timer_ stops the destructor from killing it a second time.
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (!current) return;
    current->timer_ = 0;
    current->action_();
  }
  static inline LaterAction* current = nullptr;
  std::function<void()> action_;
  UINT_PTR timer_ = 0;
};

// Each test deletes the forms it makes, even though Application owns them.
TForm* NewForm(int width = 200, int height = 120) {
  auto* form = new TForm(Application);
  form->SetBorderStyle(TFormBorderStyle::bsDialog);
  form->SetClientWidth(width);
  form->SetClientHeight(height);
  return form;
}

// The timed checks run while ShowModal is still in its loop, so they see the modal state. Setting
// mrOk there is what ends the loop, and the checks after it see that state undone.
TEST(FormTest, ShowModalDisablesOtherWindowsUntilModalResultIsSet) {
  TForm* owner = NewForm();
  owner->Show();
  TForm* dialog = NewForm();
  bool ownerEnabledDuringModal = true;
  bool dialogVisibleDuringModal = false;
  LaterAction later([&] {
    ownerEnabledDuringModal = IsWindowEnabled(owner->Handle()) != FALSE;
    dialogVisibleDuringModal = IsWindowVisible(dialog->Handle()) != FALSE;
    dialog->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(ownerEnabledDuringModal);
  EXPECT_TRUE(dialogVisibleDuringModal);
  EXPECT_TRUE(IsWindowEnabled(owner->Handle()));
  EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
  EXPECT_FALSE(dialog->Visible());
  delete dialog;
  delete owner;
}

TEST(FormTest, ClosingAModalFormCancelsAndHidesIt) {
  TForm* dialog = NewForm();
  // The close is posted, not sent, so it goes through the modal loop's own dispatch.
  LaterAction later([&] { PostMessageW(dialog->Handle(), WM_CLOSE, 0, 0); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_TRUE(IsWindow(dialog->Handle()));  // hidden, not destroyed
  EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
  delete dialog;
}

TEST(FormTest, ClientSizeIsTheOneAskedFor) {
  TForm* form = NewForm(424, 340);
  // The border style changes after the client size was set, and the client area must still be 424
  // by 340, with the border growing the outer window instead.
  form->SetBorderStyle(TFormBorderStyle::bsSingle);
  form->HandleNeeded();
  RECT client;
  GetClientRect(form->Handle(), &client);
  EXPECT_EQ(client.right, 424);
  EXPECT_EQ(client.bottom, 340);
  delete form;
}

TEST(FormTest, TabMovesTheFocusInTabOrderThroughTheMessageLoop) {
  TForm* form = NewForm();
  TPanel* panels[3];
  for (int i = 0; i < 3; ++i) {
    panels[i] = new TPanel(form);
    panels[i]->SetParent(form);
    panels[i]->SetBounds(10 + 60 * i, 10, 50, 30);
    panels[i]->SetTabStop(true);
  }
  // Tab order 2, 0, 1: the last panel first.
  panels[2]->SetTabOrder(0);
  EXPECT_EQ(panels[2]->TabOrder(), 0);
  EXPECT_EQ(panels[0]->TabOrder(), 1);
  form->Show();
  ASSERT_EQ(GetFocus(), panels[2]->Handle());

  const TPanel* expected[] = {panels[0], panels[1], panels[2]};
  for (const TPanel* next : expected) {
    // The key is posted to the focused window and then pumped, so Tab takes the real message-loop
    // path. The third step wraps from panel 1 back to panel 2.
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    Application->ProcessMessages();
    EXPECT_EQ(GetFocus(), const_cast<TPanel*>(next)->Handle());
  }
  delete form;
}

TEST(FormTest, ScreenListsFormsInCreationOrderAndFindsThemByHandle) {
  // `before` covers forms that other tests or the environment left registered. New forms are
  // appended in creation order, and deleting one closes the gap.
  const int before = Screen.FormCount();
  TForm* first = NewForm();
  TForm* second = NewForm();
  ASSERT_EQ(Screen.FormCount(), before + 2);
  EXPECT_EQ(Screen.Forms(before), first);
  EXPECT_EQ(Screen.Forms(before + 1), second);
  EXPECT_EQ(Screen.FindForm(second->Handle()), second);
  delete first;
  EXPECT_EQ(Screen.FormCount(), before + 1);
  EXPECT_EQ(Screen.Forms(before), second);
  delete second;
}

TEST(FormTest, ApplicationHasItsHiddenWindowAndFormsTheirClassNames) {
  // The class is looked up across the whole desktop, so this expects the first "TApplication"
  // window found to be this process's hidden one.
  HWND app = FindWindowW(L"TApplication", nullptr);
  ASSERT_EQ(app, Application->Handle());
  EXPECT_FALSE(IsWindowVisible(app));
  TForm* form = NewForm();
  wchar_t cls[64];
  GetClassNameW(form->Handle(), cls, 64);
  EXPECT_STREQ(cls, L"TForm");
  delete form;
}

}  // namespace
