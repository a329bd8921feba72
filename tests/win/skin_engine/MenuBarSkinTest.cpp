// The skinned menu bar: the window's menu read into the bar and taken off the window (given back
// when the skin goes), owner-drawn top-level items named by the form's menu component, the arrow
// keys moving between drop-downs with wrapping, and Alt alone doing nothing.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/base/Form.h"
#include "framework/ui/menus/MainMenu.h"
#include "framework/ui/menus/MenuItem.h"
#include "skin/forms/WinSkinMenu.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

// The menu a menu window shows (MN_GETHMENU).
constexpr UINT kGetMenuOfWindow = 0x01E1;

TMenuItem* AddItem(TMenuItem& parent, TComponent* owner, const wchar_t* caption) {
  auto* item = new TMenuItem(owner);
  item->SetCaption(caption);
  parent.Add(item);
  return item;
}

// The drop-downs seen while tracking, and what to press in each.
struct TDropDownScript {
  std::vector<HMENU> seen;
  WORD key = 0;      // pressed once in the first drop-down
  size_t stopAfter;  // drop-downs to see before the script closes the last one
} script;

void CALLBACK WatchDropDown(HWND, UINT, UINT_PTR, DWORD) {
  HWND window = FindWindowW(L"#32768", nullptr);
  if (!window || !IsWindowVisible(window)) return;
  const HMENU menu = reinterpret_cast<HMENU>(SendMessageW(window, kGetMenuOfWindow, 0, 0));
  if (!menu || (!script.seen.empty() && script.seen.back() == menu)) return;
  script.seen.push_back(menu);
  if (script.seen.size() >= script.stopAfter) {
    EndMenu();
    return;
  }
  PostMessageW(window, WM_KEYDOWN, script.key, 0);
}

class MenuBarSkin : public testing::Test {
 protected:
  void SetUp() override {
    MainForm();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(150, 150, 360, 240);
    form->SetCaption(L"菜单");
    auto* menu = new TMainMenu(form.get());
    for (const wchar_t* caption : {L"文件(&F)", L"编辑(&E)", L"帮助(&H)"}) {
      TMenuItem* top = AddItem(*menu->Items(), form.get(), caption);
      AddItem(*top, form.get(), L"第一项");
      AddItem(*top, form.get(), L"第二项");
    }
    form->SetMenu(menu);
    form->HandleNeeded();
    RECT client{};
    GetClientRect(form->Handle(), &client);
    clientBefore = client;
    nativeMenu = GetMenu(form->Handle());
    form->Show();
    ShowAndActivate(form->Handle());
    skinner = WaitSkinned(form->Handle());
    ASSERT_NE(skinner, nullptr);
    ASSERT_NE(skinner->MenuBarSkinner, nullptr);
  }
  void TearDown() override {
    form.reset();
    PumpFor(2 * TSkinManage::kActionInterval);
  }

  // Opens the drop-down of button `first`, presses `key` in it, and records the drop-downs seen
  // until `count` of them showed (the bar's posted click opens the next one).
  std::vector<HMENU> Walk(int first, WORD key, size_t count) {
    script = TDropDownScript{{}, key, count};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &WatchDropDown);
    skinner->DropDownMenu(skinner->MenuBarSkinner->Buttons.at(static_cast<size_t>(first)).get());
    PumpUntil([&] { return script.seen.size() >= count; }, 5000);
    KillTimer(nullptr, timer);
    return script.seen;
  }
  HMENU SubMenu(int index) const { return skinner->MenuBarSkinner->Buttons.at(static_cast<size_t>(index))->SubMenu; }

  std::unique_ptr<TForm> form;
  TWinSkinForm* skinner = nullptr;
  RECT clientBefore{};
  HMENU nativeMenu = nullptr;
};

}  // namespace

TEST_F(MenuBarSkin, TheBarTakesTheMenuOffTheWindowAndGivesItBack) {
  TWinSkinMenu& bar = *skinner->MenuBarSkinner;
  ASSERT_EQ(bar.Buttons.size(), 3u);
  EXPECT_EQ(bar.Buttons[1]->Caption, L"编辑(&E)");
  EXPECT_EQ(GetMenu(form->Handle()), nullptr) << "the system would draw its own bar";
  EXPECT_EQ(skinner->MenuBarHeight, GetSystemMetrics(SM_CYMENU));
  RECT client{}, outer{};
  GetClientRect(form->Handle(), &client);
  GetWindowRect(form->Handle(), &outer);
  EXPECT_EQ(client.right, clientBefore.right);
  EXPECT_EQ(client.bottom, clientBefore.bottom);
  EXPECT_EQ(outer.bottom - outer.top,
            client.bottom + skinner->FrameTop + skinner->MenuBarHeight + skinner->FrameBottom);
  // The buttons lie in the bar, left to right, below the title.
  for (size_t i = 0; i < bar.Buttons.size(); ++i) {
    const RECT& r = bar.Buttons[i]->BoundsRect;
    EXPECT_GE(r.top, skinner->FrameTop);
    EXPECT_LE(r.bottom, skinner->FrameTop + skinner->MenuBarHeight);
    if (i > 0) {
      EXPECT_EQ(r.left, bar.Buttons[i - 1]->BoundsRect.right);
    }
  }
  SaveWindowScreenshot(form->Handle(), L"menu-bar");
  skinner->Unskin();
  EXPECT_EQ(GetMenu(form->Handle()), nativeMenu);
}

TEST_F(MenuBarSkin, ArrowKeysMoveToTheNeighbourAndWrapAround) {
  struct Case {
    int first;
    WORD key;
    int expected;
  };
  for (const Case& c : {Case{0, VK_RIGHT, 1}, Case{2, VK_RIGHT, 0}, Case{0, VK_LEFT, 2}}) {
    const std::vector<HMENU> seen = Walk(c.first, c.key, 2);
    ASSERT_EQ(seen.size(), 2u) << "from " << c.first;
    EXPECT_EQ(seen[0], SubMenu(c.first));
    EXPECT_EQ(seen[1], SubMenu(c.expected)) << "from " << c.first << " key " << c.key;
    PumpFor(100);
  }
}

BOOL CALLBACK CountVisibleMenu(HWND window, LPARAM counter) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (IsWindowVisible(window) && wcscmp(name, L"#32768") == 0) ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

int VisibleMenuWindows() {
  int count = 0;
  EnumWindows(&CountVisibleMenu, reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_F(MenuBarSkin, AltAloneDoesNotEnterMenuMode) {
  const int before = VisibleMenuWindows();
  GUITHREADINFO info{sizeof info};
  // Alt (or F10) alone arrives as SC_KEYMENU without a key; so does Alt with a caption's letter.
  EXPECT_EQ(SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 0), 1);
  EXPECT_EQ(SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, L'e'), 1);
  PumpFor(100);
  EXPECT_EQ(VisibleMenuWindows(), before) << "a menu opened";
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  EXPECT_FALSE(info.flags & GUI_INMENUMODE);
}

TEST_F(MenuBarSkin, OwnerDrawnTopLevelItemsTakeTheComponentsCaptions) {
  TMainMenu& menu = *form->Menu();
  skinner->Unskin();
  PumpFor(50);
  menu.SetOwnerDraw(true);
  TWinSkinForm other(nullptr);
  other.WindowHandle = form->Handle();
  other.AttachForm(&MainSkinData(), form.get());
  ASSERT_NE(other.MenuBarSkinner, nullptr);
  ASSERT_EQ(other.MenuBarSkinner->Buttons.size(), 3u);
  EXPECT_EQ(other.MenuBarSkinner->Buttons[2]->Caption, L"帮助(&H)");
  EXPECT_EQ(other.MenuBarSkinner->Buttons[2]->SubMenu, menu.Items()->Items(2)->Handle());
  other.Unskin();
}
