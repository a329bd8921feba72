// The skinned frame under the mouse, driven with SendInput as a user would: each caption button
// hot, pressed and released into its action; a press taken off the button; double clicks on the
// title; moving by the title (not while maximized) and sizing by the border, the frame staying
// skinned throughout; an inactive title that the mouse passes over.
#include <gtest/gtest.h>

#include "framework/ui/base/Application.h"
#include "skin/forms/NCObject.h"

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

// [ButtonN] of the shipped skin is SysButtons[N].
constexpr int kClose = 0, kMaximize = 1, kRestore = 2, kMinimize = 3;

struct TButtonPlace {
  RECT frame{};  // frame coordinates
  POINT centre{};  // screen
};
// Where a right-aligned caption button of the shipped skin sits on the window now.
TButtonPlace PlaceOf(HWND window, int index) {
  const TDataSkinSysButton& button = *MainSkinData().SysButtons.at(index);
  const int w = Width(WindowRectOf(window));
  TButtonPlace place;
  const int fw = button.Bitmap.Width() / button.FrameCount, fh = button.Bitmap.Height();
  place.frame = RECT{w - button.Xcoord, button.Ycoord, w - button.Xcoord + fw, button.Ycoord + fh};
  place.centre = FrameToScreen(window, POINT{place.frame.left + fw / 2, place.frame.top + fh / 2});
  return place;
}

// The button's picture in one frame at its place on the screen, with the cursor at `cursorAt` and
// the button in the state `state` says: the screen is read again when the cursor was taken away
// meanwhile (see HoverUntil).
void ExpectButtonFrame(HWND window, int index, const char* image, int frame, const char* what, POINT cursorAt,
                       const std::function<bool()>& state) {
  TBitmap picture;
  LoadMember(String(image, image + strlen(image)), picture);
  const TButtonPlace place = PlaceOf(window, index);
  std::unique_ptr<TBitmap> shot;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!HoverUntil(cursorAt, state)) continue;
    shot = CaptureScreen(window);
    if (state()) break;
  }
  ASSERT_NE(shot, nullptr) << what << ": the button never was in its state";
  // Through its see-through parts the title strip shows, unless a popup window's caption text back
  // runs on beneath the buttons.
  const bool popup = GetWindowLongW(window, GWL_STYLE) & WS_POPUP;
  const TProbeResult probe = ProbeFrame(*shot, place.frame.left, place.frame.top, picture, 4, frame,
                                        popup ? nullptr : TitleRowColour(GetActiveWindow() == window));
  EXPECT_GE(probe.compared, 10) << what;
  EXPECT_EQ(probe.mismatched, 0) << what << ": " << image << " frame " << frame << ", " << probe.mismatched
                                 << " of " << probe.compared << " differ, first "
                                 << std::string(probe.firstMismatch.begin(), probe.firstMismatch.end());
}

int HotState(TWinSkinForm* skinner) { return skinner->HotObject ? skinner->HotObject->State : 0; }

bool Maximize(HWND window) {
  SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  return PumpUntil([&] { return IsZoomed(window) != 0; });
}

// A point of the title strip away from text and buttons.
POINT TitlePoint(HWND window) {
  const int w = Width(WindowRectOf(window));
  return FrameToScreen(window, POINT{w - 5 - MainSkinData().Title->RightWidth + 3, 14});
}

// Handles what the input queue holds now, and what that brings.
void Settle(HWND window) {
  PumpUntil([] { return !GetInputState(); }, 2000);
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &answer);
  Application->ProcessMessages();
}

}  // namespace

TEST(FrameMouse, EachCaptionButtonGoesHotThenPressedThenRunsItsAction) {
  struct Case {
    TWindowKind kind;
    int button;
    const char* image;
    bool maximizedFirst;
    const char* effect;
    std::function<bool(const TTestWindow&)> done;
  };
  const auto zoomed = [](const TTestWindow& w) { return IsZoomed(w.Handle()) != 0; };
  const auto iconic = [](const TTestWindow& w) { return IsIconic(w.Handle()) != 0; };
  const auto normal = [](const TTestWindow& w) { return !IsZoomed(w.Handle()) && !IsIconic(w.Handle()); };
  const auto closed = [](const TTestWindow& w) { return w.Closed(); };
  const Case cases[] = {
      {TWindowKind::SizableForm, kClose, "close.bmp", false, "closes", closed},
      {TWindowKind::SizableForm, kMinimize, "minimize.bmp", false, "minimizes", iconic},
      {TWindowKind::SizableForm, kMaximize, "maximize.bmp", false, "maximizes", zoomed},
      {TWindowKind::SizableForm, kRestore, "restore.bmp", true, "restores", normal},
      {TWindowKind::SizableSystemDialog, kClose, "close.bmp", false, "closes", closed},
      {TWindowKind::SizableSystemDialog, kMinimize, "minimize.bmp", false, "minimizes", iconic},
      {TWindowKind::SizableSystemDialog, kMaximize, "maximize.bmp", false, "maximizes", zoomed},
      {TWindowKind::SizableSystemDialog, kRestore, "restore.bmp", true, "restores", normal},
      {TWindowKind::FormDialog, kClose, "close.bmp", false, "closes", closed},
  };
  for (const Case& c : cases) {
    TTestWindow window = MakeSkinnedWindow(c.kind);
    SCOPED_TRACE(testing::Message() << window.Name << ", " << c.image << " " << c.effect);
    const HWND handle = window.Handle();
    TWinSkinForm* skinner = ActiveSkinner(handle);
    ASSERT_NE(skinner, nullptr);
    if (c.maximizedFirst) {
      ASSERT_TRUE(Maximize(handle));
    }
    const TButtonPlace place = PlaceOf(handle, c.button);
    if (c.maximizedFirst && c.kind == TWindowKind::SizableForm) {
      CaptureScreen(handle);
      SaveWindowScreenshot(handle, L"frame-maximized");
    }

    const auto hot = [&] { return HotState(skinner) == TNCObject::kHot; };
    const auto pressed = [&] { return HotState(skinner) == TNCObject::kPressed; };
    ASSERT_TRUE(HoverUntil(place.centre, hot)) << "never hot";
    ExpectButtonFrame(handle, c.button, c.image, 3, "hot", place.centre, hot);
    MouseButton(true, place.centre);
    ASSERT_TRUE(PumpUntil(pressed)) << "never pressed";
    ExpectButtonFrame(handle, c.button, c.image, 2, "pressed", place.centre, pressed);
    if (c.button == kMaximize && c.kind == TWindowKind::SizableForm)
      SaveWindowScreenshot(handle, L"frame-maximize-pressed");  // after the capture above
    EXPECT_FALSE(c.done(window)) << "acted on the press already";
    MouseButton(false, place.centre);
    EXPECT_TRUE(PumpUntil([&] { return c.done(window); })) << "the release did not act";
    ParkCursor();
  }
}

TEST(FrameMouse, APressTakenOffItsButtonBeforeTheReleaseDoesNothing) {
  struct Case {
    int button;
    const char* image;
    bool leaveWindow;  // else only the button, for the title
  };
  for (const Case& c : {Case{kClose, "close.bmp", false}, Case{kMaximize, "maximize.bmp", false},
                        Case{kClose, "close.bmp", true}}) {
    TTestWindow window = MakeSkinnedWindow(TWindowKind::SizableForm);
    SCOPED_TRACE(testing::Message() << c.image << (c.leaveWindow ? ", leaving the window" : ", leaving the button"));
    const HWND handle = window.Handle();
    TWinSkinForm* skinner = ActiveSkinner(handle);
    ASSERT_NE(skinner, nullptr);
    const RECT before = WindowRectOf(handle);
    const POINT centre = PlaceOf(handle, c.button).centre;
    ASSERT_TRUE(HoverUntil(centre, [&] { return HotState(skinner) == TNCObject::kHot; }));
    MouseButton(true, centre);
    ASSERT_TRUE(PumpUntil([&] { return HotState(skinner) == TNCObject::kPressed; }));
    // Off the button: over the title, or out of the window altogether, above it (the hover timer
    // notices).
    const RECT r = WindowRectOf(handle);
    const POINT away = c.leaveWindow ? POINT{r.right + 40, r.top - 40} : TitlePoint(handle);
    const auto left = [&] { return skinner->HotObject == nullptr; };
    ASSERT_TRUE(HoverUntil(away, left)) << "still pressed";
    // Back to its normal frame, none of the pressed one showing through.
    ExpectButtonFrame(handle, c.button, c.image, 1, "left", away, left);
    MouseButton(false, away);
    Settle(handle);
    EXPECT_FALSE(window.Closed());
    EXPECT_FALSE(IsZoomed(handle));
    EXPECT_FALSE(IsIconic(handle));
    const RECT after = WindowRectOf(handle);
    EXPECT_TRUE(EqualRect(&before, &after)) << "the window moved";
    ParkCursor();
  }
}

TEST(FrameMouse, DoubleClickOnTheTitleMaximizesOrRestores) {
  struct Case {
    TWindowKind kind;
    bool maximizedFirst;
  };
  for (const Case& c : {Case{TWindowKind::SizableForm, false}, Case{TWindowKind::SizableForm, true},
                        Case{TWindowKind::SizableSystemDialog, false}, Case{TWindowKind::SizableSystemDialog, true}}) {
    TTestWindow window = MakeSkinnedWindow(c.kind);
    SCOPED_TRACE(testing::Message() << window.Name << (c.maximizedFirst ? ", maximized" : ", normal"));
    const HWND handle = window.Handle();
    TWinSkinForm* skinner = ActiveSkinner(handle);
    ASSERT_NE(skinner, nullptr);
    const RECT normal = WindowRectOf(handle);
    if (c.maximizedFirst) {
      ASSERT_TRUE(Maximize(handle));
    }
    MouseClicks(TitlePoint(handle), 2);
    EXPECT_TRUE(PumpUntil([&] { return (IsZoomed(handle) != 0) != c.maximizedFirst; }));
    Settle(handle);
    EXPECT_EQ(skinner->ShowState, c.maximizedFirst ? TWinSkinForm::kShowNormal : TWinSkinForm::kShowMaximized);
    if (c.maximizedFirst) {
      const RECT restored = WindowRectOf(handle);
      EXPECT_TRUE(EqualRect(&normal, &restored));
      ExpectSkinnedFrame(*CaptureScreen(handle), true, "restored by a double click");
    }
    ParkCursor();
  }
}

TEST(FrameMouse, TheTitleMovesANormalWindowButNotAMaximizedOne) {
  for (TWindowKind kind : {TWindowKind::SizableForm, TWindowKind::SizableSystemDialog, TWindowKind::FormDialog}) {
    TTestWindow window = MakeSkinnedWindow(kind);
    SCOPED_TRACE(window.Name);
    const HWND handle = window.Handle();
    ASSERT_NE(ActiveSkinner(handle), nullptr);
    const RECT before = WindowRectOf(handle);
    const POINT grab = TitlePoint(handle);
    MouseDrag(grab, POINT{grab.x + 60, grab.y + 40}, 4);
    EXPECT_TRUE(PumpUntil([&] { return WindowRectOf(handle).left == before.left + 60; }));
    Settle(handle);
    const RECT moved = WindowRectOf(handle);
    EXPECT_EQ(moved.left - before.left, 60);
    EXPECT_EQ(moved.top - before.top, 40);
    EXPECT_EQ(Width(moved), Width(before));
    EXPECT_EQ(Height(moved), Height(before));
    ExpectSkinnedFrame(*CaptureScreen(handle), true, "moved");
    ParkCursor();
  }
  // Maximized: the press on the title goes on as a press on a menu bar, which moves nothing.
  TTestWindow window = MakeSkinnedWindow(TWindowKind::SizableForm);
  const HWND handle = window.Handle();
  InnerFormSpy inner(window.Form.get());
  ASSERT_TRUE(Maximize(handle));
  Settle(handle);
  const RECT before = WindowRectOf(handle);
  const POINT grab = TitlePoint(handle);
  MouseDrag(grab, POINT{grab.x - 120, grab.y + 90}, 4);
  Settle(handle);
  const RECT after = WindowRectOf(handle);
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_TRUE(IsZoomed(handle));
  int passedOn = 0;
  for (const TSeenMessage& m : inner.Seen)
    if (m.Msg == WM_NCLBUTTONDOWN) {
      ++passedOn;
      EXPECT_EQ(m.WParam, static_cast<WPARAM>(HTMENU));
    }
  EXPECT_EQ(passedOn, 1);
  ParkCursor();
}

TEST(FrameMouse, SizingByTheBorderKeepsTheSkinnedFrame) {
  // Sizing by an outline (the system's default here), and with full-window dragging, where the
  // window grows while the button is held and is looked at grown; the setting is the session's
  // only and goes back afterwards.
  struct TDragSetting {
    BOOL saved = FALSE;
    TDragSetting() { SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &saved, 0); }
    ~TDragSetting() { SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, saved, nullptr, 0); }
  } dragSetting;
  struct Case {
    TWindowKind kind;
    bool fullDrag;
  };
  for (const Case& c : {Case{TWindowKind::SizableForm, false}, Case{TWindowKind::SizableForm, true},
                        Case{TWindowKind::SizableSystemDialog, true}}) {
    const TWindowKind kind = c.kind;
    const bool fullDrag = c.fullDrag;
    SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, fullDrag, nullptr, 0);
    TTestWindow window = MakeSkinnedWindow(kind);
    SCOPED_TRACE(testing::Message() << window.Name << (fullDrag ? ", full-window dragging" : ", outline"));
    const HWND handle = window.Handle();
    TWinSkinForm* skinner = ActiveSkinner(handle);
    ASSERT_NE(skinner, nullptr);
    const RECT before = WindowRectOf(handle);
    RECT clientBefore{};
    GetClientRect(handle, &clientBefore);
    const POINT edge{before.right - 2, before.top + Height(before) / 2};
    ASSERT_EQ(SendMessageW(handle, WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)), HTRIGHT);
    constexpr int kGrow = 40;

    // The system's sizing loop runs the steps: grow, look at the frame, let go.
    int step = 0;
    std::unique_ptr<TBitmap> during;
    LoopStepper stepper(
        [&] {
          switch (step) {
            case 0:
              if (GetCapture() != handle) return false;
              MouseMoveTo(POINT{edge.x + kGrow, edge.y});
              ++step;
              return false;
            case 1:
              if (fullDrag && Width(WindowRectOf(handle)) != Width(before) + kGrow) return false;
              during = CaptureScreen(handle);
              MouseButton(false, POINT{edge.x + kGrow, edge.y});
              return true;
            default:
              return true;
          }
        },
        8000, [&] { MouseButton(false, POINT{edge.x + kGrow, edge.y}); });
    MouseButton(true, edge);
    ASSERT_TRUE(PumpUntil([&] { return stepper.Done() || stepper.GaveUp(); }, 10000));
    ASSERT_TRUE(stepper.Done()) << "the sizing loop did not run the steps";
    ASSERT_TRUE(PumpUntil([&] { return Width(WindowRectOf(handle)) == Width(before) + kGrow; }));
    Settle(handle);
    ASSERT_NE(during, nullptr);
    ExpectSkinnedFrame(*during, true, fullDrag ? "during sizing, the window grown" : "during sizing");

    const RECT after = WindowRectOf(handle);
    RECT clientAfter{};
    GetClientRect(handle, &clientAfter);
    EXPECT_EQ(Width(clientAfter), Width(clientBefore) + kGrow);
    EXPECT_EQ(Height(clientAfter), Height(clientBefore));
    ExpectSkinnedFrame(*CaptureScreen(handle), true, "after sizing");
    // The window's shape follows its new size.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(handle, region), ERROR);
    RECT box{};
    GetRgnBox(region, &box);
    DeleteObject(region);
    EXPECT_EQ(box.right, Width(after));
    EXPECT_EQ(box.bottom, Height(after));
    if (kind == TWindowKind::SizableForm && fullDrag) SaveWindowScreenshot(handle, L"frame-sized");
    ParkCursor();
  }
}

TEST(FrameMouse, TheMouseOverAnInactiveTitleChangesNoButton) {
  TTestWindow window = MakeSkinnedWindow(TWindowKind::SizableForm);
  const HWND handle = window.Handle();
  TWinSkinForm* skinner = ActiveSkinner(handle);
  ASSERT_NE(skinner, nullptr);
  TTestWindow other = MakeSkinnedWindow(TWindowKind::SizableForm, RECT{700, 560, 1000, 760});
  ASSERT_NE(GetActiveWindow(), handle);
  OuterSpy spy(handle);
  const TButtonPlace close = PlaceOf(handle, kClose);
  const auto passedOver = [&] { return spy.Count(WM_NCMOUSEMOVE) > 0; };
  ASSERT_TRUE(HoverUntil(close.centre, passedOver));
  Settle(handle);
  EXPECT_EQ(skinner->HotObject, nullptr);
  ExpectButtonFrame(handle, kClose, "close.bmp", 4, "inactive, under the mouse", close.centre, passedOver);
  EXPECT_EQ(skinner->HotObject, nullptr);
  // Active again, the same place makes the button hot.
  SetForegroundWindow(handle);
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == handle; }));
  EXPECT_TRUE(HoverUntil(POINT{close.centre.x + 1, close.centre.y}, [&] { return HotState(skinner) == TNCObject::kHot; }));
  ParkCursor();
}
