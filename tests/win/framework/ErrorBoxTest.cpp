// An exception thrown inside a message handler never crosses the system's frames: the top-level
// error box shows its message under the application's title, and the program goes on.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/SpeedButton.h"
#include "tests/support/DialogWatcher.h"

namespace {

TEST(ErrorBoxTest, ExceptionInAClickHandlerShowsTheBoxAndTheFormStillWorks) {
  int clicks = 0;
  // Owned here, so that a failed assertion does not leave the form on the screen.
  auto form = std::make_unique<TForm>(Application);
  form->SetClientWidth(200);
  form->SetClientHeight(100);
  auto* failing = new TSpeedButton(form.get());
  failing->SetParent(form.get());
  failing->SetBounds(0, 0, 50, 20);
  failing->OnClick = [](TObject*) { throw EConvertError(L"“abc”不是有效的整数"); };
  auto* working = new TSpeedButton(form.get());
  working->SetParent(form.get());
  working->SetBounds(60, 0, 50, 20);
  working->OnClick = [&](TObject*) { ++clicks; };
  form->Show();

  DialogWatcher watcher(IDOK);
  SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));

  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  const TSeenDialog& box = watcher.Dialogs()[0];
  EXPECT_EQ(box.ClassName, L"#32770");
  EXPECT_EQ(box.Caption, Application->Title());
  EXPECT_NE(box.Text.find(L"“abc”不是有效的整数"), String::npos);
  EXPECT_TRUE(watcher.Failures().empty());

  // The form is alive and answers the next click.
  ASSERT_TRUE(IsWindow(form->Handle()));
  SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 10));
  SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(70, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(watcher.Dialogs().size(), 1u);
}

// This binary is framework_tests.exe.
TEST(ErrorBoxTest, TitleIsTheExecutableNameWithoutExtension) { EXPECT_EQ(Application->Title(), L"framework_tests"); }

}  // namespace
