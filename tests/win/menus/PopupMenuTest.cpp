// Popup menus under the real menu loop: the items shown, a click and a key choosing an item (real
// input), owner-drawn items measured and drawn by their handlers, and no handle left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/Panel.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/menus/PopupMenu.h"
#include "tests/win/menus/OpenMenu.h"

namespace {

struct ShownItem {
  String Text;
  UINT Type = 0;
  UINT State = 0;
  bool HasSubMenu = false;
};

ShownItem ReadItem(HMENU menu, int position) {
  wchar_t text[80] = {};
  MENUITEMINFOW info{sizeof(info)};
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
  info.dwTypeData = text;
  info.cch = 80;
  GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
  return ShownItem{text, info.fType, info.fState, info.hSubMenu != nullptr};
}

TMenuItem* AddItem(TMenuItem* parent, const String& caption) {
  auto* item = new TMenuItem(parent);
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

// A visible, foreground form: the menu loop takes the thread's input only while it has the focus.
class PopupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = new TForm(Application);
    form_->SetBounds(100, 100, 300, 200);
    form_->Show();
    SetCursorPos(5, 5);  // an item under the cursor would take the keyboard's selection
    menu_ = std::make_unique<TPopupMenu>(nullptr);
    open_ = AddItem(menu_->Items(), L"&Open");
    save_ = AddItem(menu_->Items(), L"&Save");
    AddItem(menu_->Items(), L"-");
    recent_ = AddItem(menu_->Items(), L"&Recent");
    AddItem(recent_, L"one.txt");
    open_->OnClick = [this](TObject*) { ++opens_; };
    save_->OnClick = [this](TObject*) { ++saves_; };
  }
  void TearDown() override {
    menu_.reset();
    delete form_;
  }
  // Pops the menu up inside the form, returns when it has closed and its command was handled.
  void PopupAndHandle() {
    menu_->Popup(150, 150);
    Application->ProcessMessages();
  }

  TForm* form_ = nullptr;
  std::unique_ptr<TPopupMenu> menu_;
  TMenuItem *open_ = nullptr, *save_ = nullptr, *recent_ = nullptr;
  int opens_ = 0, saves_ = 0;
};

TEST_F(PopupMenuTest, ShowsItsItemsWhileOpen) {
  std::vector<ShownItem> shown;
  HMENU shownMenu = nullptr;
  int popups = 0;
  menu_->OnPopup = [&](TObject*) { ++popups; };
  recent_->Items(0)->SetChecked(true);
  save_->SetEnabled(false);
  OpenMenuWatcher watcher([&](HWND, HMENU menu) {
    shownMenu = menu;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) shown.push_back(ReadItem(menu, i));
    EndMenu();
  });
  PopupAndHandle();
  ASSERT_TRUE(watcher.Fired());
  EXPECT_FALSE(watcher.GaveUp());
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(shownMenu, menu_->Handle());
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].Text, L"&Open");
  EXPECT_EQ(shown[1].Text, L"&Save");
  EXPECT_TRUE(shown[1].State & MFS_GRAYED);
  EXPECT_TRUE(shown[2].Type & MFT_SEPARATOR);
  EXPECT_EQ(shown[3].Text, L"&Recent");
  EXPECT_TRUE(shown[3].HasSubMenu);
  EXPECT_TRUE(GetMenuState(recent_->Handle(), 0, MF_BYPOSITION) & MF_CHECKED);
  EXPECT_EQ(opens_ + saves_, 0);  // closing without a choice runs nothing
}

TEST_F(PopupMenuTest, AClickRunsOnClickOnce) {
  OpenMenuWatcher watcher([&](HWND window, HMENU menu) {
    RECT r;
    ASSERT_TRUE(GetMenuItemRect(window, menu, 0, &r));
    ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  });
  PopupAndHandle();
  ASSERT_TRUE(watcher.Fired());
  EXPECT_FALSE(watcher.GaveUp());
  EXPECT_EQ(opens_, 1);
  EXPECT_EQ(saves_, 0);
  Application->ProcessMessages();
  EXPECT_EQ(opens_, 1);
}

// A control's PopupMenu opens at a right click over it and at the menu key, where it names the
// control as the component it popped up for; freeing the menu leaves the control without one.
TEST_F(PopupMenuTest, AControlsPopupMenuOpensAtARightClickAndAtTheMenuKey) {
  auto* panel = new TPanel(form_);
  panel->SetParent(form_);
  panel->SetBounds(20, 20, 120, 80);
  panel->SetPopupMenu(menu_.get());
  SetForegroundWindow(form_->Handle());
  RECT r;
  GetWindowRect(panel->Handle(), &r);
  const POINT inside{r.left + 30, r.top + 30};
  struct Opening {
    const char* name;
    std::function<void()> open;
    POINT expectedNear;
  } openings[] = {
      {"right click", [&] { RightClickAt(inside); }, inside},
      {"menu key", [&] { panel->SetFocus(); PressKey(VK_APPS); }, POINT{r.left, r.top}},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.name);
    RECT shownAt{};
    OpenMenuWatcher watcher([&](HWND window, HMENU) {
      GetWindowRect(window, &shownAt);
      EndMenu();
    });
    o.open();
    ASSERT_TRUE(PumpUntil([&] { return watcher.Fired(); }));
    EXPECT_FALSE(watcher.GaveUp());
    EXPECT_EQ(menu_->PopupComponent(), panel);
    // The menu's corner is at the point unless the screen's edge pushed it.
    EXPECT_LE(std::abs(shownAt.left - o.expectedNear.x), 2);
    EXPECT_LE(std::abs(shownAt.top - o.expectedNear.y), 2);
  }
  menu_.reset();
  EXPECT_EQ(panel->PopupMenu(), nullptr);
}

// The accelerator letter chooses the item: from its native text, or through WM_MENUCHAR when the
// item draws itself and the system does not know its caption.
TEST_F(PopupMenuTest, TheAcceleratorKeyRunsOnClickOnce) {
  for (bool ownerDraw : {false, true}) {
    SCOPED_TRACE(ownerDraw ? "owner-drawn" : "native text");
    menu_->SetOwnerDraw(ownerDraw);
    opens_ = saves_ = 0;
    OpenMenuWatcher watcher([&](HWND, HMENU) { PressKey('S'); });
    PopupAndHandle();
    ASSERT_TRUE(watcher.Fired());
    EXPECT_FALSE(watcher.GaveUp());
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(opens_, 0);
  }
}

TEST_F(PopupMenuTest, ArrowKeysAndEnterRunTheSelectedItem) {
  OpenMenuWatcher watcher([&](HWND, HMENU) {
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
  });
  PopupAndHandle();
  ASSERT_TRUE(watcher.Fired());
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(opens_, 0);
}

TEST_F(PopupMenuTest, OwnerDrawnItemsReachTheMeasureAndDrawHandlers) {
  menu_->SetOwnerDraw(true);
  int defaultWidth = -1, defaultHeight = -1;
  open_->OnMeasureItem = [&](TObject*, TCanvas&, int& width, int& height) {
    defaultWidth = width;
    defaultHeight = height;
    width = 180;
    height = 30;
  };
  std::vector<RECT> drawn;
  std::vector<TOwnerDrawState> states;
  open_->OnAdvancedDrawItem = [&](TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state) {
    EXPECT_EQ(sender, open_);
    drawn.push_back(rect);
    states.push_back(state);
    canvas.Brush()->SetColor(0x0000FF);  // red
    canvas.FillRect(rect);
  };
  RECT openRect{}, saveRect{};
  COLORREF openPixel = CLR_INVALID;
  OpenMenuWatcher watcher([&](HWND window, HMENU menu) {
    UpdateWindow(window);
    GetMenuItemRect(window, menu, 0, &openRect);
    GetMenuItemRect(window, menu, 1, &saveRect);
    HDC screen = GetDC(nullptr);
    openPixel = GetPixel(screen, (openRect.left + openRect.right) / 2, (openRect.top + openRect.bottom) / 2);
    ReleaseDC(nullptr, screen);
    EndMenu();
  });
  PopupAndHandle();
  ASSERT_TRUE(watcher.Fired());
  // The handler saw the default measure and its answer sized the item.
  EXPECT_GT(defaultWidth, 0);
  EXPECT_GT(defaultHeight, 0);
  EXPECT_EQ(openRect.bottom - openRect.top, 30);
  EXPECT_NE(saveRect.bottom - saveRect.top, 30);  // the other item keeps the default measure
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front().bottom - drawn.front().top, 30);
  EXPECT_FALSE(states.front().Contains(TOwnerDrawStateItem::odSelected));
  EXPECT_EQ(openPixel, RGB(255, 0, 0));
}

TEST_F(PopupMenuTest, OwnerDrawIsSwitchedOnTheNativeItems) {
  HMENU menu = menu_->Handle();
  auto type = [&](int position) { return ReadItem(menu, position).Type; };
  menu_->SetOwnerDraw(true);
  EXPECT_TRUE(type(0) & MFT_OWNERDRAW);
  EXPECT_TRUE(ReadItem(recent_->Handle(), 0).Type & MFT_OWNERDRAW);  // submenus too
  EXPECT_EQ(menu_->Handle(), menu);  // the same native menu, rebuilt
  menu_->SetOwnerDraw(false);
  EXPECT_FALSE(type(0) & MFT_OWNERDRAW);
  EXPECT_EQ(ReadItem(menu, 0).Text, L"&Open");
}

// Under Wine the USER handle table holds about 32 000 handles: 40 000 cycles of two native menus
// each, every creation succeeding, leave nothing behind. Some of the cycles pop the menu up with
// owner drawing, so the measure and draw paths (fonts, canvases) are in the loop too.
TEST_F(PopupMenuTest, NoHandleLeaksOverManyCreateAndFreeCycles) {
  for (int cycle = 0; cycle < 40000; ++cycle) {
    auto popup = std::make_unique<TPopupMenu>(nullptr);
    TMenuItem* parent = AddItem(popup->Items(), L"&Parent");
    AddItem(parent, L"&Child");
    AddItem(popup->Items(), L"&Other");
    ASSERT_TRUE(IsMenu(popup->Handle())) << "cycle " << cycle;
    ASSERT_TRUE(IsMenu(parent->Handle())) << "cycle " << cycle;
    if (cycle % 2000 == 0) {
      popup->SetOwnerDraw(true);
      OpenMenuWatcher watcher([](HWND window, HMENU) {
        UpdateWindow(window);
        EndMenu();
      });
      popup->Popup(150, 150);
      ASSERT_TRUE(watcher.Fired()) << "cycle " << cycle;
    }
  }
  Application->ProcessMessages();
}

}  // namespace
