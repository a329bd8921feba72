// What the form skinner does with the messages of a skinned window: Alt alone kept from the
// system's menu mode, the skinned system menu (its items enabled by the window's state, twice on
// its button closing the window), hit tests the previous procedure leaves empty, a system
// dialog's background and static texts, and with frame skinning switched off, everything passed on.
#include <gtest/gtest.h>

#include <map>

#include "framework/ui/base/Application.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/menus/MenuItem.h"
#include "framework/ui/menus/PopupMenu.h"
#include "skin/controls/SkinMessages.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/FrameFixture.h"

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

RECT WindowRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// Waits up to two seconds until no mouse or key input is pending, then makes a WM_NULL round trip
// bounded at two seconds, then handles whatever was posted meanwhile, so the checks that follow
// see the window after it has handled the input.
void Settle(HWND window) {
  PumpUntil([] { return !GetInputState(); }, 2000);
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &answer);
  Application->ProcessMessages();
}

// Masks off the low four bits of wParam, which the system uses internally in WM_SYSCOMMAND, so a
// wParam of 0xF101 still counts as SC_KEYMENU (0xF100).
int CountSysCommand(const std::vector<TSeenMessage>& seen, UINT command) {
  int n = 0;
  for (const TSeenMessage& m : seen) n += m.Msg == WM_SYSCOMMAND && (m.WParam & 0xFFF0) == command;
  return n;
}

// A point 14 pixels down the title, at width − RightWidth − 2 in frame coordinates; for a
// 380-pixel-wide window and a RightWidth of 60 that is (318, 14), turned into screen coordinates.
POINT TitlePoint(HWND window) {
  return FrameToScreen(window, POINT{Width(WindowRectOf(window)) - 5 - MainSkinData().Title->RightWidth + 3, 14});
}

}  // namespace

TEST(FrameMessages, AltAloneDoesNotEnterTheSystemsMenuMode) {
  TTestWindow window = MakeSkinnedWindow(TWindowKind::SizableForm);
  const HWND handle = window.Handle();
  ASSERT_NE(ActiveSkinner(handle), nullptr);
  // The inner spy sees only what the skin passes on; the outer one sees what arrives before the
  // skin.
  InnerFormSpy inner(window.Form.get());
  OuterSpy outer(handle);
  // With its system-menu style the system would track the window's system menu from the keyboard.
  SetWindowLongW(handle, GWL_STYLE, GetWindowLongW(handle, GWL_STYLE) | WS_SYSMENU);
  // If the system enters its menu mode anyway, this ends it from inside the modal loop so the test
  // cannot hang there; returning true stops the stepper, and Done() then reports it.
  LoopStepper guard([&] {
    if (!inner.Count(WM_ENTERMENULOOP)) return false;
    EndMenu();
    return true;
  });
  KeyTap(VK_MENU);
  // Waits until the keystroke has arrived as SC_KEYMENU, so the checks below do not run before Alt
  // was handled at all.
  ASSERT_TRUE(PumpUntil([&] { return CountSysCommand(outer.Seen, SC_KEYMENU) > 0; })) << "no SC_KEYMENU arrived";
  Settle(handle);
  // Every SC_KEYMENU the window got must carry lParam 0, which the system sends for Alt pressed
  // alone, without a character key.
  for (const TSeenMessage& m : outer.Seen)
    if (m.Msg == WM_SYSCOMMAND && (m.WParam & 0xFFF0) == SC_KEYMENU) {
      EXPECT_EQ(m.LParam, 0) << "Alt alone";
    }
  EXPECT_EQ(CountSysCommand(inner.Seen, SC_KEYMENU), 0) << "passed on to the system";
  EXPECT_EQ(inner.Count(WM_ENTERMENULOOP), 0) << "the system entered its menu mode";
  EXPECT_FALSE(guard.Done());
}

TEST(FrameMessages, SkinnedSystemMenuEnablesItsItemsByTheWindowsState) {
  struct Case {
    bool maximized;
    bool restore, maximize, minimize, close;  // enabled
  };
  // Normal state: only Restore is disabled; maximized: only Maximize is.
  for (const Case& c : {Case{false, false, true, true, true}, Case{true, true, false, true, true}}) {
    SCOPED_TRACE(c.maximized ? "maximized" : "normal");
    TTestWindow window = MakeSkinnedWindow(TWindowKind::SizableForm);
    const HWND handle = window.Handle();
    TWinSkinForm* skinner = ActiveSkinner(handle);
    ASSERT_NE(skinner, nullptr);
    if (c.maximized) {
      SendMessageW(handle, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
      ASSERT_TRUE(IsZoomed(handle));
    }
    HMENU shown = nullptr;
    std::map<String, bool> enabled;
    // TrackPopupMenu blocks in its own loop, so the menu is read from the timer that loop
    // dispatches; items are read by position, on the premise that the shown menu's positions match
    // the skinned popup's item indices.
    LoopStepper reader([&] {
      HWND menuWindow = VisibleMenuWindow();
      if (!menuWindow) return false;
      shown = reinterpret_cast<HMENU>(SendMessageW(menuWindow, 0x01E1 /* MN_GETHMENU */, 0, 0));
      TMenuItem& items = *skinner->SystemPopupMenu->Items();
      for (int i = 0; i < items.Count(); ++i)
        enabled[items.Items(i)->Caption()] = !(GetMenuState(shown, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
      EndMenu();
      return true;
    });
    // A right click on the title.
    MouseButton(true, TitlePoint(handle), true);
    MouseButton(false, TitlePoint(handle), true);
    // The stepper gives up after its default eight seconds, so one of the two outcomes comes well
    // within ten; a menu that never showed fails at the next line instead of here.
    ASSERT_TRUE(PumpUntil([&] { return reader.Done() || reader.GaveUp(); }, 10000));
    ASSERT_TRUE(reader.Done()) << "no menu showed";
    EXPECT_EQ(shown, skinner->SystemPopupMenu->Items()->Handle()) << "not the skinned system menu";
    // Captions are the skinned items' own, spaces included; map operator[] makes a caption that
    // was never read count as disabled.
    EXPECT_EQ(enabled[L" Restore "], c.restore);
    EXPECT_EQ(enabled[L" Maximize "], c.maximize);
    EXPECT_EQ(enabled[L" Minimize "], c.minimize);
    EXPECT_EQ(enabled[L" Close "], c.close);
    // The release ends there: no system menu follows the skinned one.
    int later = 0;
    // This stepper never finishes: it counts and closes any menu seen while Settle pumps messages,
    // and stops when it leaves the loop's scope.
    LoopStepper watch([&] {
      if (VisibleMenuWindow()) {
        ++later;
        EndMenu();
      }
      return false;
    });
    Settle(handle);
    EXPECT_EQ(later, 0);
    // Keeps the cursor off the next iteration's window as it shows.
    ParkCursor();
  }
}

TEST(FrameMessages, TwoClicksOnTheSystemMenuButtonCloseTheWindow) {
  // The shipped skin's window-icon button opens the system menu.
  const TDataSkinSysButton& iconButton = *MainSkinData().SysButtons.at(6);
  // Only the values are checked here; the test depends on this entry of the shipped skin.
  ASSERT_EQ(iconButton.Action, 3);
  ASSERT_EQ(iconButton.Align, 0);
  for (TWindowKind kind : {TWindowKind::SizableForm, TWindowKind::SizableSystemDialog}) {
    TTestWindow window = MakeSkinnedWindow(kind);
    SCOPED_TRACE(window.Name);
    const HWND handle = window.Handle();
    TWinSkinForm* skinner = ActiveSkinner(handle);
    ASSERT_NE(skinner, nullptr);
    int popups = 0;
    skinner->SystemPopupMenu->OnPopup = [&](TObject*) { ++popups; };
    // Its step never succeeds, so after four seconds it gives up and closes any menu still open;
    // GaveUp() then shows that the second click did not close the window.
    LoopStepper guard([] { return false; }, 4000, [] { EndMenu(); });
    const int size = GetSystemMetrics(SM_CXSMICON);
    // The centre of an icon-sized square at the button's position; with SM_CXSMICON 16, that is
    // (Xcoord + 8, Ycoord + 8). Both clicks are queued at once, so the second arrives while the
    // menu from the first is tracked.
    MouseClicks(FrameToScreen(handle, POINT{iconButton.Xcoord + size / 2, iconButton.Ycoord + size / 2}), 2);
    EXPECT_TRUE(PumpUntil([&] { return window.Closed(); }, 6000));
    EXPECT_EQ(popups, 1) << "the first click opens the menu, the second closes the window";
    EXPECT_FALSE(guard.GaveUp()) << "the menu stayed open";
    ParkCursor();
  }
}

TEST(FrameMessages, AHitTestLeftEmptyBecomesTitleOrMenuBar) {
  TTestWindow window = MakeSkinnedWindow(TWindowKind::SizableForm);
  const HWND handle = window.Handle();
  TWinSkinForm* skinner = ActiveSkinner(handle);
  ASSERT_NE(skinner, nullptr);
  // The previous procedure finds nothing at any point (as a program's own one may).
  InnerFormSpy inner(window.Form.get());
  // Lets the hook force an empty answer for the first checks only.
  bool answerNowhere = true;
  inner.After = [&](TMessage& m) {
    if (m.Msg == WM_NCHITTEST && answerNowhere) m.Result = HTNOWHERE;
  };
  const int w = Width(WindowRectOf(handle)), h = Height(WindowRectOf(handle));
  struct Case {
    int y;
    LRESULT expected;
  };
  // At the middle column, rows 0 and 3 stay HTNOWHERE, rows 4 and FrameTop become HTCAPTION, and
  // rows below FrameTop become HTMENU, even at half height.
  const Case cases[] = {{0, HTNOWHERE},
                        {3, HTNOWHERE},
                        {4, HTCAPTION},
                        {skinner->FrameTop, HTCAPTION},
                        {skinner->FrameTop + 1, HTMENU},
                        {h / 2, HTMENU}};
  for (const Case& c : cases) {
    const POINT p = FrameToScreen(handle, POINT{w / 2, c.y});
    EXPECT_EQ(SendMessageW(handle, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), c.expected) << "y " << c.y;
  }
  // An answer of the previous procedure stands.
  answerNowhere = false;
  const POINT inside = FrameToScreen(handle, POINT{w / 2, h / 2});
  // With the hook passing answers through, the middle of the window keeps the previous procedure's
  // HTCLIENT.
  EXPECT_EQ(SendMessageW(handle, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCLIENT);
}

TEST(FrameMessages, SystemDialogHasTheSkinsFaceBehindItsStaticTexts) {
  const TColor face = ColorToRGB(MainSkinData().ButtonFace);
  const TColor systemFace = GetSysColor(COLOR_3DFACE);
  ASSERT_NE(face, systemFace) << "the test needs a face the system does not paint";
  TTestWindow window;
  window.Dialog =
      CreateForeignDialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, L"系统对话框", RECT{140, 120, 460, 300});
  const HWND dialog = window.Dialog;
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(ShowSkinned(dialog), nullptr);
  // The shot covers the window rectangle, so the client-relative places below are shifted by the
  // client origin minus the window's top-left.
  std::unique_ptr<TBitmap> shot = CaptureScreen(dialog);
  SaveWindowScreenshot(dialog, L"frame-system-dialog");
  const RECT outer = WindowRectOf(dialog);
  RECT client{};
  GetClientRect(dialog, &client);
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  // The background, away from the controls.
  const RECT corner{origin.x - outer.left + client.right - 30, origin.y - outer.top + client.bottom - 20,
                    origin.x - outer.left + client.right - 5, origin.y - outer.top + client.bottom - 5};
  EXPECT_EQ(CountColours(*shot, corner, {face}), Width(corner) * Height(corner));
  // The static text: its text on the skin's face, no box of the system's face around it.
  RECT text{};
  // The static's screen rectangle, moved into the shot's coordinates.
  GetWindowRect(GetDlgItem(dialog, kDialogStatic), &text);
  OffsetRect(&text, -outer.left, -outer.top);
  const int all = Width(text) * Height(text);
  const int onFace = CountColours(*shot, text, {face});
  EXPECT_EQ(CountColours(*shot, text, {systemFace}), 0);
  // More than half of the static's box shows the skin's face, and over 20 of its pixels show other
  // colours, the drawn text.
  EXPECT_GT(onFace, all / 2);
  EXPECT_GT(all - onFace, 20) << "no text drawn";
}

namespace {

// The parameters are built per window at send time, since each pass of the loop makes a new form;
// reachesOldWhenSkinned says whether the inner spy should see the message while the frame is
// skinned, and with skinning off every case must reach it.
struct TMessageCase {
  const char* name;
  UINT msg;
  std::function<WPARAM(HWND)> wParam;
  std::function<LPARAM(HWND)> lParam;
  bool reachesOldWhenSkinned;
};

LPARAM ScreenParam(HWND window, POINT framePoint) {
  const POINT p = FrameToScreen(window, framePoint);
  return MAKELPARAM(p.x, p.y);
}

}  // namespace

TEST(FrameMessages, WithFrameSkinningOffEveryMessageReachesTheWindowsOwnProcedure) {
  MainForm();
  // The structures and the scratch DC that pointer parameters refer to; the lambdas capture them
  // by reference, so they outlive every send.
  STYLESTRUCT styles{};
  MINMAXINFO minMax{};
  RECT proposed{};
  TBitmap scratch(8, 8);
  const HDC scratchDc = scratch.Canvas()->Handle();
  const auto none = [](HWND) -> LPARAM { return 0; };
  const auto closeButton = [](HWND w) {
    // Measured from the right edge by the first system button's Xcoord plus 11, 14 pixels down;
    // for a width of 380 and an Xcoord of 30, that is x 361.
    return ScreenParam(w, POINT{Width(WindowRectOf(w)) - MainSkinData().SysButtons[0]->Xcoord + 11, 14});
  };
  const std::vector<TMessageCase> cases = {
      {"WM_NCHITTEST", WM_NCHITTEST, [](HWND) { return WPARAM{0}; }, closeButton, true},
      {"WM_NCPAINT", WM_NCPAINT, [](HWND) { return WPARAM{1}; }, none, false},
      {"WM_NCACTIVATE", WM_NCACTIVATE, [](HWND) { return WPARAM{TRUE}; }, none, false},
      {"WM_NCCALCSIZE", WM_NCCALCSIZE, [](HWND) { return WPARAM{FALSE}; },
       [&](HWND w) {
         // Refilled before each send, since WM_NCCALCSIZE with FALSE rewrites the rectangle into
         // the client area.
         proposed = WindowRectOf(w);
         return reinterpret_cast<LPARAM>(&proposed);
       },
       true},
      {"WM_NCMOUSEMOVE over the close button", WM_NCMOUSEMOVE, [](HWND) { return WPARAM{HTCAPTION}; }, closeButton,
       false},
      {"WM_GETMINMAXINFO", WM_GETMINMAXINFO, [](HWND) { return WPARAM{0}; },
       [&](HWND) { return reinterpret_cast<LPARAM>(&minMax); }, true},
      {"WM_ERASEBKGND", WM_ERASEBKGND, [&](HWND) { return reinterpret_cast<WPARAM>(scratchDc); }, none, true},
      {"WM_CTLCOLORSTATIC", WM_CTLCOLORSTATIC, [&](HWND) { return reinterpret_cast<WPARAM>(scratchDc); },
       [](HWND w) { return reinterpret_cast<LPARAM>(w); }, true},
      {"WM_STYLECHANGED", WM_STYLECHANGED, [](HWND) { return static_cast<WPARAM>(GWL_STYLE); },
       [&](HWND w) {
         // Old and new styles are equal: a style change that changes nothing.
         styles.styleOld = styles.styleNew = static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE));
         return reinterpret_cast<LPARAM>(&styles);
       },
       true},
      {"WM_SETTEXT", WM_SETTEXT, [](HWND) { return WPARAM{0}; },
       [](HWND) { return reinterpret_cast<LPARAM>(L"新标题"); }, true},
      {"FramePaintMessage", FramePaintMessage, [](HWND) { return WPARAM{0}; }, none, false},
      {"SkinnedNotifyMessage", SkinnedNotifyMessage, [](HWND) { return WPARAM{0}; },
       [](HWND) { return SkinnedNotifyParam; }, false},
  };

  // Frame skinning on: the shipped skin. Off: the same skin without xcMainMenu, for this form only.
  for (bool frameSkinning : {true, false}) {
    SCOPED_TRACE(frameSkinning ? "frame skinned" : "frame not skinned");
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(140, 120, 380, 260);
    form->SetCaption(L"消息");
    form->HandleNeeded();
    const HWND handle = form->Handle();
    RECT systemWindow{}, systemClient{};
    TSkinData* ownSkin = nullptr;
    if (!frameSkinning) {
      ownSkin = new TSkinData(form.get());
      ownSkin->SkinFormtype = TSkinFormType::sfOnlyThisForm;
      const TMemoryStream& shipped = MainSkinData().ContainerStream;
      // The new skin reads the shipped container's bytes from the start, so the position is reset
      // before LoadSkin; xcMainMenu is dropped only after loading.
      ownSkin->ContainerStream.Write(shipped.Memory(), static_cast<size_t>(shipped.Size()));
      ownSkin->ContainerStream.SetPosition(0);
      ASSERT_TRUE(ownSkin->LoadSkin());
      ownSkin->SkinControls.Exclude(TSkinControlType::xcMainMenu);
    }
    GetWindowRect(handle, &systemWindow);
    GetClientRect(handle, &systemClient);
    TWinSkinForm* skinner = nullptr;
    if (frameSkinning) {
      form->Show();
      skinner = ShowSkinned(handle);
    } else {
      // A skin of this form only skins it as it finishes loading, before the form shows.
      ownSkin->Loaded();
      skinner = SkinManager->FindFormSkinner(handle);
      form->Show();
      ShowAndActivate(handle);
      // The notice that ends attaching goes to the window's own procedure too: nothing changes.
      Settle(handle);
    }
    ASSERT_NE(skinner, nullptr);
    ASSERT_EQ(skinner->SkinData, frameSkinning ? &MainSkinData() : ownSkin);
    if (!frameSkinning) {
      // No skinned frame: the system's frame sizes, no region, no caption buttons taken away.
      RECT window{}, client{};
      GetWindowRect(handle, &window);
      GetClientRect(handle, &client);
      // The frame's width and height, window minus client, must match what the system gave before
      // skinning.
      EXPECT_EQ(Width(window) - client.right, Width(systemWindow) - systemClient.right);
      EXPECT_EQ(Height(window) - client.bottom, Height(systemWindow) - systemClient.bottom);
      HRGN region = CreateRectRgn(0, 0, 0, 0);
      // ERROR from GetWindowRgn means the window has no region set.
      EXPECT_EQ(GetWindowRgn(handle, region), ERROR);
      DeleteObject(region);
      EXPECT_TRUE(GetWindowLongW(handle, GWL_STYLE) & WS_SYSMENU);
      // Attached but never active: the skinner took no part in the frame.
      EXPECT_EQ(skinner->SkinPhase, TWinSkinForm::kPhaseAttached);
    }
    {
      // The block removes the spy's hook before the form is destroyed.
      InnerFormSpy inner(form.get());
      for (const TMessageCase& c : cases) {
        // Cleared for each case, so Count sees only what this one send caused.
        inner.Seen.clear();
        SendMessageW(handle, c.msg, c.wParam(handle), c.lParam(handle));
        const bool reached = inner.Count(c.msg) > 0;
        EXPECT_EQ(reached, frameSkinning ? c.reachesOldWhenSkinned : true) << c.name;
      }
      // Asked whether it is skinned, the window answers itself either way.
      inner.Seen.clear();
      EXPECT_EQ(SendMessageW(handle, SkipQueryMessage, 0, 0), 1);
      EXPECT_EQ(inner.Count(SkipQueryMessage), 0);
    }
    form.reset();
    // Lets the skin manager's timed actions for the destroyed window run out before the next pass.
    PumpFor(2 * TSkinManage::kActionInterval);
  }
}
