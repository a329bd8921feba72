// Skinned menus driven as a user drives them: real mouse moves and clicks (SendInput) and keys
// posted to the open menu window inside its own loop. The drop-downs of the skinned bar follow the
// mouse and mirrored arrow keys, Alt with a caption's letter opens its drop-down, a chosen command
// runs once, the skinned system menu reflects and changes the window's state, the open popup shows
// the skin's frames, and many popups leave nothing behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/Streams.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/Messages.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/menus/MainMenu.h"
#include "framework/ui/menus/MenuItem.h"
#include "framework/ui/menus/PopupMenu.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinReader.h"
#include "skin/forms/WinSkinMenu.h"
#include "skin/forms/WinSkinPopMenu.h"
#include "tests/support/GdiRoom.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

// The menu a menu window shows (MN_GETHMENU).
constexpr UINT kGetMenuOfWindow = 0x01E1;

HWND VisibleMenuWindow() {
  HWND window = FindWindowW(L"#32768", nullptr);
  return window && IsWindowVisible(window) ? window : nullptr;
}

HMENU MenuOf(HWND window) { return reinterpret_cast<HMENU>(SendMessageW(window, kGetMenuOfWindow, 0, 0)); }

// Calls `step` on every tick of a thread timer while a menu window shows, from inside the menu's
// own loop; `step` answers true once it is done with the menu (and has closed it or let it close).
class MenuWatch {
 public:
  using Step = std::function<bool(HWND window, HMENU menu)>;
  explicit MenuWatch(Step step, UINT interval = 30) : step_(std::move(step)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, interval, &MenuWatch::Tick);
  }
  ~MenuWatch() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  MenuWatch(const MenuWatch&) = delete;
  MenuWatch& operator=(const MenuWatch&) = delete;
  bool Done() const { return done_; }
  // The menus seen, each once, in the order they showed.
  std::vector<HMENU> Seen;
  bool Late = false;  // a menu showed after the step was done

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    MenuWatch* self = current_;
    if (!self || self->busy_) return;
    HWND window = VisibleMenuWindow();
    if (!window) return;
    if (self->done_) {
      // A menu opening after the step was done (a late switch) would keep the test waiting forever.
      self->Late = true;
      EndMenu();
      return;
    }
    const HMENU menu = MenuOf(window);
    if (!menu) return;
    if (self->Seen.empty() || self->Seen.back() != menu) self->Seen.push_back(menu);
    self->busy_ = true;
    self->done_ = self->step_(window, menu);
    self->busy_ = false;
  }
  static inline MenuWatch* current_ = nullptr;
  Step step_;
  UINT_PTR timer_ = 0;
  bool done_ = false, busy_ = false;
};

INPUT MouseInput(POINT screen, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

void MoveMouse(POINT screen) {
  INPUT input = MouseInput(screen, 0);
  SendInput(1, &input, sizeof input);
}

void ClickAt(POINT screen) {
  INPUT inputs[] = {MouseInput(screen, 0), MouseInput(screen, MOUSEEVENTF_LEFTDOWN),
                    MouseInput(screen, MOUSEEVENTF_LEFTUP)};
  SendInput(3, inputs, sizeof inputs[0]);
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// An item's rectangle in its menu window's coordinates.
RECT ItemRect(HWND window, HMENU menu, int position) {
  RECT item{}, outer{};
  GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &item);
  GetWindowRect(window, &outer);
  OffsetRect(&item, -outer.left, -outer.top);
  return item;
}

POINT ItemCentreOnScreen(HMENU menu, int position) {
  RECT item{};
  GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &item);
  return Centre(item);
}

// A skinned form with a three-caption main menu (the first drop-down's second item opens a nested
// submenu) and a popup menu; every item counts its clicks.
class MenuInput : public testing::Test {
 protected:
  void SetUp() override {
    MainForm();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(150, 150, 400, 260);
    form->SetCaption(L"菜单输入");
    mainMenu = new TMainMenu(form.get());
    for (const wchar_t* caption : {L"文件(&F)", L"编辑(&E)", L"帮助(&H)"}) {
      TMenuItem* top = Add(*mainMenu->Items(), caption);
      Add(*top, L"第一项");
      TMenuItem* nested = Add(*top, L"更多");
      Add(*nested, L"嵌套项");
    }
    form->SetMenu(mainMenu);
    popup = new TPopupMenu(form.get());
    Add(*popup->Items(), L"打开文件");
    Add(*popup->Items(), L"-");
    Add(*popup->Items(), L"自动保存")->SetChecked(true);
    Add(*popup->Items(), L"关闭");
    form->Show();
    ShowAndActivate(form->Handle());
    skinner = WaitSkinned(form->Handle());
    ASSERT_NE(skinner, nullptr);
    ASSERT_NE(skinner->MenuBarSkinner, nullptr);
    ASSERT_EQ(skinner->MenuBarSkinner->Buttons.size(), 3u);
    // The cursor rests on the client area, away from every caption.
    RECT client{};
    GetClientRect(form->Handle(), &client);
    POINT rest = Centre(client);
    ClientToScreen(form->Handle(), &rest);
    RestCursorAt(rest);
  }
  // Wine's desktop may replay an earlier move (onto a caption, in the test before) a little later:
  // the cursor counts as resting once it has stayed put a while, and is put back when it went astray.
  static void RestCursorAt(POINT rest) {
    SetCursorPos(rest.x, rest.y);
    DWORD arrived = 0;
    PumpUntil(
        [&] {
          POINT now{};
          GetCursorPos(&now);
          if (now.x != rest.x || now.y != rest.y) {
            arrived = 0;
            SetCursorPos(rest.x, rest.y);
            return false;
          }
          if (!arrived) arrived = GetTickCount() | 1;
          return GetTickCount() - arrived >= 100;
        },
        2000);
  }
  void TearDown() override {
    if (VisibleMenuWindow()) EndMenu();
    form.reset();
    PumpFor(2 * TSkinManage::kActionInterval);
  }

  TMenuItem* Add(TMenuItem& parent, const wchar_t* caption) {
    auto* item = new TMenuItem(form.get());
    item->SetCaption(caption);
    item->OnClick = [this, item](TObject*) { ++clicks[item]; };
    parent.Add(item);
    return item;
  }
  int Clicks(TMenuItem* item) { return clicks.count(item) ? clicks[item] : 0; }
  int AllClicks() {
    int all = 0;
    for (const auto& [item, count] : clicks) all += count;
    return all;
  }

  TMenuBtn& Button(int index) { return *skinner->MenuBarSkinner->Buttons.at(static_cast<size_t>(index)); }
  POINT ButtonCentreOnScreen(int index) {
    RECT outer{};
    GetWindowRect(form->Handle(), &outer);
    const POINT c = Centre(Button(index).BoundsRect);
    return POINT{outer.left + c.x, outer.top + c.y};
  }
  // Opens button `index`'s drop-down as a click on it does, and handles messages until `done`.
  void DropDown(int index, const std::function<bool()>& done) {
    skinner->DropDownMenu(&Button(index));
    PumpUntil(done, 5000);
  }

  std::unique_ptr<TForm> form;
  TMainMenu* mainMenu = nullptr;
  TPopupMenu* popup = nullptr;
  TWinSkinForm* skinner = nullptr;
  std::map<TMenuItem*, int> clicks;
};

}  // namespace

TEST_F(MenuInput, MouseMovedOntoAnotherCaptionSwitchesTheDropDown) {
  int ticksOnSecond = 0;
  MenuWatch watch([&](HWND window, HMENU) {
    if (watch.Seen.size() == 1) {
      MoveMouse(ButtonCentreOnScreen(1));
      return false;
    }
    if (ticksOnSecond++ == 0) {
      RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
      return false;
    }
    SaveWindowScreenshot(window, L"menu-drop-down");
    EndMenu();
    return true;
  });
  DropDown(0, [&] { return watch.Done(); });
  ASSERT_EQ(watch.Seen.size(), 2u) << "the drop-down did not follow the mouse";
  EXPECT_EQ(watch.Seen[0], Button(0).SubMenu);
  EXPECT_EQ(watch.Seen[1], Button(1).SubMenu);
}

TEST_F(MenuInput, RightToLeftMenuMirrorsTheArrowKeys) {
  mainMenu->SetBiDiMode(TBiDiMode::bdRightToLeft);
  struct Case {
    int first;
    WORD key;
    int expected;
  };
  for (const Case& c : {Case{1, VK_LEFT, 2}, Case{1, VK_RIGHT, 0}, Case{0, VK_RIGHT, 2}}) {
    bool pressed = false;
    MenuWatch watch([&](HWND window, HMENU) {
      if (watch.Seen.size() >= 2) {
        EndMenu();
        return true;
      }
      // Once the drop-down has its first item selected (the bar selects it), the key.
      if (!pressed) {
        pressed = true;
        PostMessageW(window, WM_KEYDOWN, c.key, 0);
      }
      return false;
    });
    DropDown(c.first, [&] { return watch.Done(); });
    ASSERT_EQ(watch.Seen.size(), 2u) << "from " << c.first << " key " << c.key;
    EXPECT_EQ(watch.Seen[1], Button(c.expected).SubMenu) << "from " << c.first << " key " << c.key;
    PumpFor(100);
  }
}

TEST_F(MenuInput, ArrowRightOnAnItemWithASubmenuOpensItInsteadOfTheNeighbour) {
  int step = 0;
  MenuWatch watch([&](HWND window, HMENU menu) {
    switch (step++) {
      case 0: PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0); return false;  // onto "更多"
      case 1: PostMessageW(window, WM_KEYDOWN, VK_RIGHT, 0); return false;
      default:
        if (menu == Button(0).SubMenu && step < 20) return false;
        EndMenu();
        return true;
    }
  });
  DropDown(0, [&] { return watch.Done(); });
  ASSERT_GE(watch.Seen.size(), 2u);
  EXPECT_EQ(watch.Seen[1], mainMenu->Items()->Items(0)->Items(1)->Handle()) << "the nested submenu did not open";
}

TEST_F(MenuInput, AltWithACaptionsLetterOpensThatDropDown) {
  struct Case {
    const char* how;
    std::function<void()> press;
    int expected;  // -1: nothing opens
  };
  const HWND window = form->Handle();
  auto dialogChar = [window](wchar_t letter) {
    return [window, letter] {
      BYTE keys[256] = {};
      GetKeyboardState(keys);
      keys[VK_MENU] = 0x80;
      SetKeyboardState(keys);
      SendMessageW(window, CM_DIALOGCHAR, letter, 0);
      keys[VK_MENU] = 0;
      SetKeyboardState(keys);
    };
  };
  auto realKeys = [](WORD letter) {
    return [letter] {
      INPUT inputs[] = {KeyInput(VK_MENU, false), KeyInput(letter, false), KeyInput(letter, true),
                        KeyInput(VK_MENU, true)};
      SendInput(4, inputs, sizeof inputs[0]);
    };
  };
  auto altAlone = [] {
    INPUT inputs[] = {KeyInput(VK_MENU, false), KeyInput(VK_MENU, true)};
    SendInput(2, inputs, sizeof inputs[0]);
  };
  for (const Case& c : {Case{"dialog char e", dialogChar(L'e'), 1}, Case{"dialog char H", dialogChar(L'H'), 2},
                        Case{"dialog char z", dialogChar(L'z'), -1}, Case{"keys Alt+E", realKeys('E'), 1},
                        Case{"keys Alt+H", realKeys('H'), 2}, Case{"keys Alt+Z", realKeys('Z'), -1},
                        Case{"keys Alt alone", altAlone, -1}}) {
    ShowAndActivate(window);
    MenuWatch watch([](HWND, HMENU) {
      EndMenu();
      return true;
    });
    c.press();
    PumpUntil([&] { return watch.Done(); }, c.expected < 0 ? 500 : 5000);
    if (c.expected < 0) {
      EXPECT_TRUE(watch.Seen.empty()) << c.how;
      GUITHREADINFO info{sizeof info};
      ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
      EXPECT_FALSE(info.flags & GUI_INMENUMODE) << c.how;
    } else {
      ASSERT_EQ(watch.Seen.size(), 1u) << c.how << ": no drop-down";
      EXPECT_EQ(watch.Seen[0], Button(c.expected).SubMenu) << c.how;
    }
    PumpFor(150);
  }
}

TEST_F(MenuInput, ACommandChosenWithTheMouseOrTheKeyboardRunsOnce) {
  struct Case {
    const char* how;
    bool fromBar;
    bool mouse;
  };
  for (const Case& c : {Case{"bar, mouse", true, true}, Case{"bar, keys", true, false},
                        Case{"popup, mouse", false, true}, Case{"popup, keys", false, false}}) {
    clicks.clear();
    // The first item of the bar's first drop-down; the popup's last item ("关闭").
    TMenuItem* target = c.fromBar ? mainMenu->Items()->Items(0)->Items(0) : popup->Items()->Items(3);
    const int position = c.fromBar ? 0 : 3;
    int step = 0;
    MenuWatch watch([&](HWND window, HMENU menu) {
      if (step++ > 0) return false;
      if (c.mouse) {
        ClickAt(ItemCentreOnScreen(menu, position));
      } else {
        // The first or the last item, then Enter.
        PostMessageW(window, WM_KEYDOWN, position == 0 ? VK_HOME : VK_END, 0);
        PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
      }
      return true;
    });
    if (c.fromBar) {
      DropDown(0, [&] { return watch.Done() && !VisibleMenuWindow(); });
    } else {
      popup->Popup(300, 260);
    }
    PumpFor(300);
    EXPECT_TRUE(watch.Done()) << c.how;
    EXPECT_EQ(Clicks(target), 1) << c.how;
    // The bar's drop-down also tells its top-level item it was pressed; nothing else runs.
    const int top = c.fromBar ? Clicks(mainMenu->Items()->Items(0)) : 0;
    EXPECT_EQ(AllClicks() - top, 1) << c.how;
    EXPECT_LE(top, 1) << c.how;
  }
}

TEST_F(MenuInput, SystemMenuFollowsTheWindowsStateAndActsOnIt) {
  SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  PumpFor(100);
  ASSERT_TRUE(IsZoomed(form->Handle()));
  ASSERT_NE(skinner->SystemPopupMenu, nullptr);
  TMenuItem& items = *skinner->SystemPopupMenu->Items();
  auto find = [&](const wchar_t* caption) -> int {
    for (int i = 0; i < items.Count(); ++i)
      if (items.Items(i)->Caption() == caption) return i;
    return -1;
  };
  const int restore = find(L" Restore "), maximize = find(L" Maximize "), minimize = find(L" Minimize "),
            close = find(L" Close ");
  ASSERT_GE(restore, 0);
  ASSERT_GE(maximize, 0);
  ASSERT_GE(minimize, 0);
  ASSERT_GE(close, 0);
  RECT outer{};
  GetWindowRect(form->Handle(), &outer);
  const POINT at{outer.left + 40, outer.top + 40};

  // Looked at, not chosen.
  UINT restoreState = 0xFFFF, maximizeState = 0xFFFF;
  TColor corner[3]{}, cornerLater[3]{};
  LRESULT skipAnswer = 0;
  {
    int step = 0;
    MenuWatch watch([&](HWND window, HMENU menu) {
      if (step++ > 0) {
        // A tick later, once the display has caught up with the painting.
        {
          TWindowFrameDC dc(window);
          for (int i = 0; i < 3; ++i) cornerLater[i] = GetPixel(dc, i, i);
        }
        SaveWindowScreenshot(window, L"system-menu");
        EndMenu();
        return true;
      }
      restoreState = GetMenuState(menu, static_cast<UINT>(restore), MF_BYPOSITION);
      maximizeState = GetMenuState(menu, static_cast<UINT>(maximize), MF_BYPOSITION);
      RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
      {
        TWindowFrameDC dc(window);
        for (int i = 0; i < 3; ++i) corner[i] = GetPixel(dc, i, i);
      }
      skipAnswer = SendMessageW(window, SkipQueryMessage, 0, 0);
      return false;
    });
    skinner->LastClickTime = 0;
    skinner->ShowSystemMenu(at);
    ASSERT_TRUE(watch.Done()) << "the system menu never showed";
  }
  EXPECT_FALSE(restoreState & MF_GRAYED) << "Restore disabled on a maximised window";
  EXPECT_TRUE(maximizeState & MF_GRAYED) << "Maximize enabled on a maximised window";
  // The menu window wears the skin's frame: MenuBackground's corner pixels.
  EXPECT_EQ(skipAnswer, 1) << "the system menu's window has no popup skinner";
  TBitmap frame;
  LoadMember(L"menuframe.bmp", frame);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(corner[i], frame.PixelColor(i, i)) << "corner pixel " << i;
    EXPECT_EQ(cornerLater[i], frame.PixelColor(i, i)) << "corner pixel " << i << ", a tick later";
  }

  struct Case {
    int position;
    std::function<bool()> happened;
  };
  const HWND window = form->Handle();
  for (const Case& c : {Case{minimize, [window] { return IsIconic(window) != FALSE; }},
                        Case{close, [window] { return !IsWindowVisible(window); }}}) {
    if (IsIconic(window)) {
      ShowWindow(window, SW_RESTORE);
      ShowAndActivate(window);
    }
    MenuWatch watch([&](HWND, HMENU menu) {
      ClickAt(ItemCentreOnScreen(menu, c.position));
      return true;
    });
    skinner->LastClickTime = 0;
    skinner->ShowSystemMenu(at);
    EXPECT_TRUE(PumpUntil(c.happened, 3000)) << "item " << c.position;
  }
}

// Alt+Space opens the skinned system menu under the title bar, and opening it twice in quick
// succession from the keyboard is no double click: the window stays.
TEST_F(MenuInput, AltSpaceOpensTheSkinnedSystemMenu) {
  ASSERT_NE(skinner->SystemPopupMenu, nullptr);
  const HWND window = form->Handle();
  RECT outer{};
  GetWindowRect(window, &outer);
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time == 0 ? "first" : "again at once");
    ShowAndActivate(window);
    HMENU shown = nullptr;
    RECT menuRect{};
    LRESULT skipAnswer = 0;
    MenuWatch watch([&](HWND menuWindow, HMENU menu) {
      shown = menu;
      GetWindowRect(menuWindow, &menuRect);
      skipAnswer = SendMessageW(menuWindow, SkipQueryMessage, 0, 0);
      EndMenu();
      return true;
    });
    INPUT inputs[] = {KeyInput(VK_MENU, false), KeyInput(VK_SPACE, false), KeyInput(VK_SPACE, true),
                      KeyInput(VK_MENU, true)};
    SendInput(4, inputs, sizeof inputs[0]);
    ASSERT_TRUE(PumpUntil([&] { return watch.Done(); }, 5000)) << "no menu opened";
    EXPECT_EQ(shown, skinner->SystemPopupMenu->Items()->Handle()) << "not the skinned system menu";
    EXPECT_EQ(skipAnswer, 1) << "the menu window has no popup skinner";
    EXPECT_EQ(menuRect.left, outer.left + skinner->FrameLeft);
    EXPECT_EQ(menuRect.top, outer.top + skinner->FrameTop);
    PumpFor(50);
    EXPECT_TRUE(IsWindowVisible(window)) << "the window closed";
  }
}

// Popups opened and closed many times: nothing left behind, and quickly.
TEST_F(MenuInput, ThousandPopupsLeaveNoHandleOrSkinnerBehind) {
  constexpr int kCycles = 1000;
  int shown = 0;
  auto cycle = [&] {
    MenuWatch watch(
        [&](HWND, HMENU) {
          ++shown;
          EndMenu();
          return true;
        },
        USER_TIMER_MINIMUM);
    popup->Popup(300, 260);
  };
  cycle();
  ASSERT_TRUE(PumpUntil([] { return SkinManager->PopupSkinners.empty(); }));
  const int gdiBefore = GdiRoom();
  const int userBefore = UserRoom();
  const DWORD start = GetTickCount();
  for (int i = 0; i < kCycles; ++i) cycle();
  const DWORD elapsed = GetTickCount() - start;
  std::printf("%d popups in %lu ms\n", kCycles, elapsed);
  EXPECT_EQ(shown, kCycles + 1);
  EXPECT_TRUE(PumpUntil([] { return SkinManager->PopupSkinners.empty(); }))
      << SkinManager->PopupSkinners.size() << " popup skinners left";
  EXPECT_EQ(GdiRoom(), gdiBefore) << "GDI objects left behind";
  EXPECT_GE(UserRoom(), userBefore - kCycles / 10) << "USER objects left behind";
  EXPECT_LT(elapsed, 90000u);
}

// The open popup's pixels: a selected item on frame 4 of MenuItem, the separator's frame 2 at the
// bottom, the check mark (no image list) or the image on a sunken checkerboard (with one).
TEST_F(MenuInput, OpenPopupShowsTheSkinsItemFrames) {
  TBitmap image;
  LoadMember(L"menuitem.bmp", image);
  const int fw = image.Width() / 5;
  const TColor selectedMiddle = image.PixelColor(3 * fw + fw / 2, image.Height() / 2);
  const TColor separatorBottom = image.PixelColor(fw + fw / 2, image.Height() - 1);
  const int m = MainSkinData().MenuItem->LeftWidth;
  TBitmap frame;
  LoadMember(L"menuframe.bmp", frame);

  // A 16 x 16 image, magenta but for a 4 x 4 red square in its middle.
  TImageList images(nullptr);
  images.SetWidth(16);
  images.SetHeight(16);
  TBitmap glyph(16, 16);
  glyph.Canvas()->Brush()->SetColor(static_cast<TColor>(0xFF00FF));
  glyph.Canvas()->FillRect(TRect{0, 0, 16, 16});
  glyph.Canvas()->Brush()->SetColor(static_cast<TColor>(0x0000FF));
  glyph.Canvas()->FillRect(TRect{6, 6, 10, 10});
  images.AddMasked(glyph, static_cast<TColor>(0xFF00FF));
  popup->Items()->Items(2)->SetImageIndex(0);

  for (TImageList* list : {static_cast<TImageList*>(nullptr), &images}) {
    popup->SetImages(list);
    int step = 0;
    TColor hot = 0, bottom = 0, markBox[16][16]{}, plainBox[16][16]{}, ring[3]{}, ringLater[3]{};
    MenuWatch watch([&](HWND window, HMENU menu) {
      if (step++ == 0) {
        PostMessageW(window, WM_KEYDOWN, VK_HOME, 0);  // the first item selected
        return false;
      }
      TWindowFrameDC dc(window);
      if (step > 2) {
        for (int i = 0; i < 3; ++i) ringLater[i] = GetPixel(dc, i, i);
        if (list) SaveWindowScreenshot(window, L"popup-menu-images");
        EndMenu();
        return true;
      }
      RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
      const RECT first = ItemRect(window, menu, 0), line = ItemRect(window, menu, 1), checked = ItemRect(window, menu, 2),
                 plain = ItemRect(window, menu, 3);
      hot = GetPixel(dc, first.right - 12, (first.top + first.bottom) / 2);
      bottom = GetPixel(dc, (line.left + line.right) / 2, line.bottom - 1);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          markBox[y][x] = GetPixel(dc, checked.left + 1 + m + x, checked.top + 1 + y);
          plainBox[y][x] = GetPixel(dc, plain.left + 1 + m + x, plain.top + 1 + y);
        }
      for (int i = 0; i < 3; ++i) ring[i] = GetPixel(dc, i, i);
      return false;  // a tick later, unpainted by the test, the ring is looked at again
    });
    popup->Popup(300, 260);
    ASSERT_TRUE(watch.Done());
    const char* which = list ? "with images" : "without images";
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ring[i], frame.PixelColor(i, i)) << which << ": ring pixel " << i;
      EXPECT_EQ(ringLater[i], frame.PixelColor(i, i)) << which << ": ring pixel " << i << ", a tick later";
    }
    EXPECT_EQ(hot, selectedMiddle) << which << ": the selected item is not on frame 4";
    if ((separatorBottom & 0xFFFFFF) != kSkinTransparentColor) {
      EXPECT_EQ(bottom, separatorBottom) << which << ": the separator's bottom row is not frame 2's";
    }
    int dark = 0, red = 0, changed = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const TColor c = markBox[y][x];
        dark += (c & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80;
        red += c == static_cast<TColor>(0x0000FF);
        changed += c != plainBox[y][x];
      }
    if (!list) {
      EXPECT_GT(dark, 4) << "no check mark";
      EXPECT_EQ(red, 0);
    } else {
      EXPECT_EQ(red, 16) << "the image is not in the glyph box";
      // Around the image: the sunken edge and the checkerboard, not the item's background.
      const TColor face = static_cast<TColor>(GetSysColor(COLOR_BTNFACE)),
                   light = static_cast<TColor>(GetSysColor(COLOR_BTNHIGHLIGHT));
      int board = 0;
      for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
          if (x < 6 || x >= 10 || y < 6 || y >= 10) board += markBox[y][x] == face || markBox[y][x] == light;
      EXPECT_GT(board, 60) << "no checkerboard behind the checked item's image";
      EXPECT_GT(changed, 100);
    }
  }
  popup->SetImages(nullptr);
}

// An MDI frame whose active child is maximised shows the child's skinned buttons at the right end
// of its menu bar.
TEST(MenuBarMdi, MaximisedChildsButtonsShowInTheFramesBar) {
  MainForm();
  // Everything the skin draws only for an MDI frame: caption buttons marked for the bar.
  bool skinHasBarButtons = false;
  for (const auto& button : MainSkinData().SysButtons)
    skinHasBarButtons |= button->Visibility == 100 && !button->Bitmap.Empty();
  if (!skinHasBarButtons) GTEST_SKIP() << "the skin has no buttons for a maximised MDI child";
  auto frame = std::make_unique<TForm>(nullptr);
  frame->SetFormStyle(TFormStyle::fsMDIForm);
  frame->SetBounds(120, 120, 480, 340);
  auto* menu = new TMainMenu(frame.get());
  auto* top = new TMenuItem(frame.get());
  top->SetCaption(L"窗口(&W)");
  menu->Items()->Add(top);
  frame->SetMenu(menu);
  frame->Show();
  ShowAndActivate(frame->Handle());
  TWinSkinForm* skinner = WaitSkinned(frame->Handle());
  ASSERT_NE(skinner, nullptr);
  ASSERT_NE(skinner->MenuBarSkinner, nullptr);
  auto child = std::make_unique<TForm>(nullptr);
  child->SetFormStyle(TFormStyle::fsMDIChild);
  child->Show();
  SendMessageW(child->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  PumpFor(300);
  ASSERT_TRUE(skinner->ActiveMdiChildMaximized());
  RedrawWindow(frame->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  SaveWindowScreenshot(frame->Handle(), L"mdi-menu-bar");
  EXPECT_TRUE(SkinManager->MdiMaximized);
  // The bar's right half is not only the bar's own background any more.
  const TRect bar = skinner->MenuBarSkinner->BarRect;
  TBitmap& background = skinner->MenuBarSkinner->Background;
  int differs = 0;
  {
    TWindowFrameDC dc(frame->Handle());
    for (int x = bar.left + RectWidth(bar) / 2; x < bar.right; ++x)
      differs += GetPixel(dc, x, (bar.top + bar.bottom) / 2) != background.PixelColor(x - bar.left, RectHeight(bar) / 2);
  }
  EXPECT_GT(differs, 10) << "no MDI buttons at the right end of the bar";
  child.reset();
  frame.reset();
  PumpFor(2 * TSkinManage::kActionInterval);
}
