// Recreating a window keeps the state of every control beneath it, and bringing a windowed control
// to the front only changes the z-order: same window, same place in the tab order.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/base/Form.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/Panel.h"

namespace {

struct RecreationTest : ::testing::Test {
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetClientWidth(300);
    form->SetClientHeight(100);
    for (int i = 0; i < 2; ++i) {
      panels[i] = new TPanel(form.get());
      panels[i]->SetParent(form.get());
      panels[i]->SetBounds(10 + 100 * i, 10, 120, 60);
      panels[i]->SetTabStop(true);
    }
    edit = new TEdit(panels[0]);
    edit->SetParent(panels[0]);
    edit->SetBounds(5, 5, 100, 21);
    form->HandleNeeded();
  }

  std::unique_ptr<TForm> form;
  TPanel* panels[2] = {};
  TEdit* edit = nullptr;
};

TEST_F(RecreationTest, TextTypedIntoAnEditInsideAPanelSurvivesTheFormsRecreation) {
  // Typed straight into the window, as a user does: the control has not seen it yet.
  SetWindowTextW(edit->Handle(), L"typed");
  const HWND before = form->Handle();
  form->RecreateWnd();
  ASSERT_NE(form->Handle(), before);
  EXPECT_EQ(edit->Text(), L"typed");
  wchar_t shown[32] = {};
  GetWindowTextW(edit->Handle(), shown, 32);
  EXPECT_STREQ(shown, L"typed");
}

TEST_F(RecreationTest, BringToFrontKeepsTheWindowAndTheTabOrder) {
  const HWND window = panels[0]->Handle();
  SetWindowTextW(edit->Handle(), L"typed");
  ASSERT_EQ(panels[0]->TabOrder(), 0);
  panels[0]->BringToFront();
  EXPECT_EQ(panels[0]->Handle(), window);
  EXPECT_EQ(panels[0]->TabOrder(), 0);
  EXPECT_EQ(GetWindow(form->Handle(), GW_CHILD), window);  // topmost child
  wchar_t shown[32] = {};
  GetWindowTextW(edit->Handle(), shown, 32);
  EXPECT_STREQ(shown, L"typed");
}

}  // namespace
