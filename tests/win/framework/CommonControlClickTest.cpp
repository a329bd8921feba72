// A common control reports its clicks through notifications; the framework must not report the
// same double-click a second time from the mouse message itself.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/ListView.h"

namespace {

TEST(CommonControlClickTest, ListViewDoubleClickIsReportedOnce) {
  int doubleClicks = 0;
  // Owned here, so that a failed assertion does not leave the form on the screen.
  auto form = std::make_unique<TForm>(Application);
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  auto* list = new TListView(form.get());
  list->SetParent(form.get());
  list->SetBounds(0, 0, 300, 200);
  list->Items().Add()->SetCaption(L"项目");
  list->OnDblClick = [&](TObject*) { ++doubleClicks; };
  form->Show();

  RECT item{LVIR_BOUNDS};
  ASSERT_TRUE(SendMessageW(list->Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)));
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  // The release is already waiting when the control looks for it after the press.
  PostMessageW(list->Handle(), WM_LBUTTONUP, 0, at);
  SendMessageW(list->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  Application->ProcessMessages();
  EXPECT_EQ(doubleClicks, 1);
}

}  // namespace
