// The client window of a skinned MDI frame: taken over with the frame and given back with it,
// without the system's scroll bars while skinned, a child made through it (WM_MDICREATE, as a
// program without our framework does) skinned at the next menu refresh, not at its own activation,
// and a new frame menu set through it shown in the skinned menu bar, not on the window.
#include <gtest/gtest.h>

#include "framework/ui/base/Application.h"
#include "skin/controls/SkinMessages.h"
#include "skin/forms/WinSkinMenu.h"
#include "tests/win/skin_engine/FrameFixture.h"

namespace {

constexpr const wchar_t* kChildClass = L"KorvelForeignMdiChild";

void RegisterChildClass() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &DefMDIChildProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kChildClass;
  RegisterClassW(&wc);  // fails harmlessly when already registered
}

HMENU MenuOf(std::initializer_list<const wchar_t*> captions) {
  HMENU menu = CreateMenu();
  UINT id = 1;
  for (const wchar_t* caption : captions) AppendMenuW(menu, MF_STRING, id++, caption);
  return menu;
}

HWND FindMdiClient(HWND frame) {
  for (HWND child = GetWindow(frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (_wcsicmp(WindowClassName(child).c_str(), L"MDIClient") == 0) return child;
  return nullptr;
}

}  // namespace

TEST(FrameMdi, TheClientOfASkinnedMdiFrameIsTakenOverAndGivenBack) {
  MainForm();
  TForm frame(nullptr);
  frame.SetFormStyle(TFormStyle::fsMDIForm);
  frame.SetBounds(60, 60, 520, 380);
  frame.SetCaption(L"多文档窗体");
  frame.HandleNeeded();
  // A menu of the system's own on the frame (a program without menu components has one so).
  HMENU firstMenu = MenuOf({L"文件(&F)", L"窗口(&W)"});
  SetMenu(frame.Handle(), firstMenu);
  const HWND client = FindMdiClient(frame.Handle());
  ASSERT_NE(client, nullptr);
  const LONG_PTR systemProc = GetWindowLongPtrW(client, GWLP_WNDPROC);
  ASSERT_TRUE(GetWindowLongW(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));

  frame.Show();
  TWinSkinForm* skinner = ShowSkinned(frame.Handle());
  ASSERT_NE(skinner, nullptr);
  EXPECT_EQ(skinner->WindowKind, TWinSkinForm::kMdiFrame);
  EXPECT_EQ(skinner->MdiClient, client);
  EXPECT_NE(GetWindowLongPtrW(client, GWLP_WNDPROC), systemProc) << "the client was not taken over";
  // The client loses its scroll-bar styles at its next frame calculation.
  SetWindowPos(client, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  EXPECT_FALSE(GetWindowLongW(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
  ASSERT_NE(skinner->MenuBarSkinner, nullptr);
  EXPECT_EQ(GetMenu(frame.Handle()), nullptr) << "the skinned bar shows the menu";

  // A new frame menu through the client: the bar shows it, the window keeps none.
  HMENU secondMenu = MenuOf({L"编辑(&E)"});
  SendMessageW(client, WM_MDISETMENU, reinterpret_cast<WPARAM>(secondMenu), 0);
  EXPECT_EQ(GetMenu(frame.Handle()), nullptr);
  EXPECT_EQ(skinner->MenuBarSkinner->NativeMenuHandle, secondMenu);
  ASSERT_EQ(skinner->MenuBarSkinner->Buttons.size(), 1u);
  EXPECT_EQ(skinner->MenuBarSkinner->Buttons[0]->Caption, L"编辑(&E)");
  DestroyMenu(firstMenu);  // nobody's any more

  // A child made through the client waits for the next menu refresh to be skinned.
  RegisterChildClass();
  const bool menuUpdate = MainSkinData().MenuUpdate;
  MDICREATESTRUCTW create{kChildClass, L"子窗口", GetModuleHandleW(nullptr), 10, 10, 240, 160, 0, 0};
  const HWND child = reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(MainSkinData().MenuUpdate) << "menus follow no change while a child is made";
  EXPECT_EQ(skinner->NewMdiChild, child);
  EXPECT_EQ(SkinManager->FindFormSkinner(child), nullptr);
  SendMessageW(client, WM_MDIREFRESHMENU, 0, 0);
  TWinSkinForm* childSkinner = SkinManager->FindFormSkinner(child);
  ASSERT_NE(childSkinner, nullptr);
  EXPECT_EQ(childSkinner->WindowKind, TWinSkinForm::kMdiChild);
  EXPECT_EQ(skinner->NewMdiChild, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return childSkinner->SkinPhase == TWinSkinForm::kPhaseActive; }));
  SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
  EXPECT_FALSE(IsWindow(child));
  // No child shown maximized: menus follow changes as before the child came.
  EXPECT_FALSE(SkinManager->MdiMaximized);
  EXPECT_EQ(MainSkinData().MenuUpdate, menuUpdate);
  MainSkinData().MenuUpdate = menuUpdate;

  // Unskinned, the client has the system's procedure again and the frame its menu.
  skinner->Unskin();
  EXPECT_EQ(GetWindowLongPtrW(client, GWLP_WNDPROC), systemProc);
  EXPECT_EQ(GetMenu(frame.Handle()), secondMenu);
  PumpFor(2 * TSkinManage::kActionInterval);
}
