// The gallery opens with every control, windowed controls with a window and the others without,
// closes without leaving a window or a GDI object behind, and is photographed for a look.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/WinControl.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/controls/StatusBar.h"
#include "framework/ui/controls/ToolButton.h"
#include "framework/ui/menus/PopupMenu.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "tests/support/GdiRoom.h"
#include "tools/skinpreview/GalleryForm.h"

namespace {

class GalleryTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterGalleryClasses(); }
};

// Waits until the window has handled what was sent to it and painted.
void Settle(HWND window) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

int ThreadWindowCount() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_F(GalleryTest, EveryControlHasAWindowOrIsWindowlessAsIntended) {
  auto gallery = std::make_unique<TGalleryForm>(nullptr);
  gallery->Show();
  Settle(gallery->Handle());
  // The windowless ones: speed buttons are painted by their parent, tool buttons by the bar.
  int windowed = 0, windowless = 0;
  for (int i = 0; i < gallery->ComponentCount(); ++i) {
    TComponent* c = gallery->Components(i);
    if (!c->Is<TControl>()) continue;
    auto* control = static_cast<TControl*>(c);
    SCOPED_TRACE(testing::Message() << "control " << i);
    if (control->Is<TSpeedButton>() || control->Is<TToolButton>()) {
      EXPECT_FALSE(control->IsWindowed());
      ++windowless;
      continue;
    }
    ASSERT_TRUE(control->IsWindowed());
    auto* w = static_cast<TWinControl*>(control);
    ASSERT_TRUE(w->HandleAllocated());
    EXPECT_TRUE(IsWindow(w->Handle()));
    EXPECT_EQ(TWinControl::FindControl(w->Handle()), w);
    ++windowed;
  }
  EXPECT_EQ(windowless, 2 + 4);
  EXPECT_GE(windowed, 25);
  // The list view has more rows and wider columns than it shows: both bars.
  auto* list = FindComponentAs<TListView>(*gallery, L"ListView1");
  EXPECT_EQ(GetWindowLongPtrW(list->Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
  EXPECT_EQ(SendMessageW(list->Handle(), LVM_GETITEMCOUNT, 0, 0), TGalleryForm::kListRows);
  // A sizeable gallery: its status bar has the grip.
  auto* status = FindComponentAs<TStatusBar>(*gallery, L"StatusBar1");
  EXPECT_NE(GetWindowLongPtrW(status->Handle(), GWL_STYLE) & SBARS_SIZEGRIP, 0);
  EXPECT_EQ(SendMessageW(status->Handle(), SB_GETPARTS, 0, 0), 4);
  // A menu bar of three drop-downs, and a popup menu on the list view.
  HMENU bar = GetMenu(gallery->Handle());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(GetMenuItemCount(bar), 3);
  ASSERT_NE(list->PopupMenu(), nullptr);
  EXPECT_EQ(list->PopupMenu()->Name(), L"PopupMenu1");
}

TEST_F(GalleryTest, WrittenToTheScreenshotsFolder) {
  auto gallery = std::make_unique<TGalleryForm>(nullptr);
  gallery->Show();
  SetForegroundWindow(gallery->Handle());
  Settle(gallery->Handle());
  RECT r;
  GetWindowRect(gallery->Handle(), &r);
  TBitmap shot(r.right - r.left, r.bottom - r.top);
  HDC screen = GetDC(nullptr);
  ASSERT_TRUE(BitBlt(shot.Canvas()->Handle(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY));
  ReleaseDC(nullptr, screen);
  CreateDirectoryW(KORVEL_SCREENSHOT_DIR, nullptr);
  shot.SaveToFile(String(KORVEL_SCREENSHOT_DIR) + L"\\gallery.bmp");
  EXPECT_NE(GetFileAttributesW((String(KORVEL_SCREENSHOT_DIR) + L"\\gallery.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Each cycle creates every window and the GDI objects of a full paint. Afterwards the thread has
// the windows it had and the handle table the room it had: a single object left behind by any
// cycle shows.
TEST_F(GalleryTest, ThousandOpenCloseCyclesLeakNothing) {
  const int windowsBefore = ThreadWindowCount();
  {
    // The first showing creates what lives for the process (window classes, stock and cached
    // objects); the count starts after it.
    auto gallery = std::make_unique<TGalleryForm>(nullptr);
    gallery->Show();
    Settle(gallery->Handle());
  }
  const int roomBefore = GdiRoom();
  for (int cycle = 0; cycle < 1000; ++cycle) {
    auto gallery = std::make_unique<TGalleryForm>(nullptr);
    gallery->Show();
    Settle(gallery->Handle());
    ASSERT_TRUE(FindComponentAs<TStatusBar>(*gallery, L"StatusBar1")->HandleAllocated()) << "cycle " << cycle;
    gallery.reset();
    ASSERT_EQ(ThreadWindowCount(), windowsBefore) << "cycle " << cycle;
  }
  EXPECT_EQ(GdiRoom(), roomBefore) << "GDI objects left behind by the cycles";
}

}  // namespace
