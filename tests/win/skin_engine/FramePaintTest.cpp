// The skinned frame on the screen, probed against the skin's own pictures read from the container:
// borders, title strip, caption text and caption buttons of the main window, active and inactive;
// and the caption rules a skin can ask for (a close button only with a system menu, centred text
// moved by half its vertical shift, right-to-left captions, button strips of fewer frames).
#include <gtest/gtest.h>

#include <utility>

#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/FrameFixture.h"

namespace {

int Width(const RECT& r) { return r.right - r.left; }

// The shipped skin's description: [ButtonN] is SysButtons[N]; the title's margins.
constexpr int kClose = 0, kMaximize = 1, kMinimize = 3, kMaximizeDisabled = 4;

// The frame the skin gives every window: borders 5 wide, a title 28 high (both from the pictures).
struct TFrameImages {
  TBitmap top, bottom, left, right;
  TFrameImages() {
    LoadMember(L"top.bmp", top);
    LoadMember(L"bottom.bmp", bottom);
    LoadMember(L"left.bmp", left);
    LoadMember(L"right.bmp", right);
  }
  int FrameTop() const { return top.Height() / 2; }
  int FrameSide() const { return left.Width() / 2; }
  int FrameBottom() const { return bottom.Height() / 2; }
};

// Borders of a window in the active (frame 1) or inactive (frame 2) state: each side border
// column by column (its top part and bottom part unscaled, its middle stretched from uniform rows),
// the bottom border and two columns of the title strip clear of text and buttons.
void ExpectBorders(const TBitmap& shot, const TFrameImages& images, int frame, int titleFreeX, const char* what) {
  const int w = shot.Width(), h = shot.Height();
  const int side = images.FrameSide(), top = images.FrameTop(), bottom = images.FrameBottom();
  const int sideRows = images.left.Height();
  const int topMargin = MainSkinData().BorderLeft->TopHeight, bottomMargin = MainSkinData().BorderLeft->BottomHeight;
  int compared = 0, mismatched = 0;
  auto expect = [&](int x, int y, TColor want, const char* part) {
    if (IsMagentaPixel(want)) return;  // cut out of the window: the screen shows what is behind
    ++compared;
    const TColor got = Rgb(shot.PixelColor(x, y));
    if (got == Rgb(want)) return;
    if (mismatched++ < 5)
      ADD_FAILURE() << what << ": " << part << " at (" << x << ", " << y << ") want " << std::hex << Rgb(want)
                    << " got " << got;
  };
  for (int x = 0; x < side; ++x) {
    const int sx = (frame - 1) * side + x;
    for (int y = 0; y < h; ++y) {
      const int sy = y < topMargin ? y : y >= h - bottomMargin ? sideRows - (h - y) : topMargin + 1;
      expect(x, y, images.left.PixelColor(sx, sy), "left border");
      expect(w - side + x, y, images.right.PixelColor(sx, sy), "right border");
    }
  }
  for (int y = 0; y < bottom; ++y)
    for (int x : {side, w / 2, w - side - 1})
      expect(x, h - bottom + y, images.bottom.PixelColor(0, (frame - 1) * bottom + y), "bottom border");
  for (int y = 0; y < top; ++y)
    for (int x : {side + 1, titleFreeX})
      expect(x, y, images.top.PixelColor(images.top.Width() / 2, (frame - 1) * top + y), "title strip");
  EXPECT_EQ(mismatched, 0) << what << ": " << mismatched << " of " << compared << " border pixels differ";
  EXPECT_GT(compared, 4 * h) << what;
}

// A caption button's picture (frames side by side) at its place on the screen.
void ExpectButton(const TBitmap& shot, int index, const char* image, int frameCount, int frame, const char* what,
                  const std::function<TColor(int)>& beneath = nullptr) {
  const TDataSkinSysButton& button = *MainSkinData().SysButtons.at(index);
  ASSERT_EQ(button.Align, 1) << "placed from the right edge";
  TBitmap picture;
  LoadMember(String(image, image + strlen(image)), picture);
  const TProbeResult probe =
      ProbeFrame(shot, shot.Width() - button.Xcoord, button.Ycoord, picture, frameCount, frame, beneath);
  EXPECT_GE(probe.compared, 10) << what << " " << image;
  EXPECT_EQ(probe.mismatched, 0) << what << " " << image << " frame " << frame << ": " << probe.mismatched << " of "
                                 << probe.compared << " differ, first "
                                 << std::string(probe.firstMismatch.begin(), probe.firstMismatch.end());
}

// Nothing of a button's picture: the title strip's own rows across its place.
void ExpectNoButton(const TBitmap& shot, int index, const TFrameImages& images, const char* what) {
  const TDataSkinSysButton& button = *MainSkinData().SysButtons.at(index);
  int differing = 0;
  for (int y = button.Ycoord; y < button.Ycoord + 18; ++y)
    for (int x = shot.Width() - button.Xcoord; x < shot.Width() - button.Xcoord + 22; ++x)
      differing += Rgb(shot.PixelColor(x, y)) != Rgb(images.top.PixelColor(0, y));
  EXPECT_EQ(differing, 0) << what;
}

// The extent of the pixels of one colour in a part of the shot.
struct TExtent {
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  int count = 0;
};
TExtent ExtentOf(const TBitmap& shot, const RECT& part, TColor colour) {
  TExtent e;
  for (int y = part.top; y < part.bottom; ++y)
    for (int x = part.left; x < part.right; ++x) {
      if (Rgb(shot.PixelColor(x, y)) != Rgb(colour)) continue;
      ++e.count;
      e.box.left = std::min<LONG>(e.box.left, x);
      e.box.top = std::min<LONG>(e.box.top, y);
      e.box.right = std::max<LONG>(e.box.right, x + 1);
      e.box.bottom = std::max<LONG>(e.box.bottom, y + 1);
    }
  return e;
}

// Restores a value of the shared skin when the test ends.
template <class T>
class TKeep {
 public:
  explicit TKeep(T& value) : value_(value), saved_(value) {}
  ~TKeep() { value_ = saved_; }

 private:
  T& value_;
  T saved_;
};

void Repaint(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW); }

// A place beside the main window where another window covers none of it.
RECT BesideMainWindow(int width, int height) {
  RECT main{};
  GetWindowRect(MainForm().Handle(), &main);
  const int x = main.right + 20 + width < GetSystemMetrics(SM_CXSCREEN) ? main.right + 20 : 10;
  return RECT{x, 20, x + width, 20 + height};
}

}  // namespace

TEST(FramePaint, MainWindowShowsTheSkinsBordersTitleAndButtonsActiveAndInactive) {
  const HWND window = MainForm().Handle();
  TWinSkinForm* skinner = WaitSkinned(window);
  ASSERT_NE(skinner, nullptr);
  const DWORD style = MainFormSystemFrame().Style;
  ASSERT_TRUE(style & WS_MINIMIZEBOX);
  ASSERT_FALSE(style & WS_MAXIMIZEBOX);
  TFrameImages images;
  ASSERT_EQ(skinner->FrameTop, images.FrameTop());
  const TDataSkinTitle& title = *MainSkinData().Title;
  // Between the caption's right limit and the leftmost caption button.
  RECT outer{};
  GetWindowRect(window, &outer);
  const int w = Width(outer);
  const int titleFreeX = w - images.FrameSide() - title.RightWidth + 3;
  ASSERT_LT(titleFreeX, w - MainSkinData().SysButtons[kMinimize]->Xcoord);
  const RECT textArea{images.FrameSide() + title.LeftWidth, 0, w - images.FrameSide() - title.RightWidth,
                      images.FrameTop()};

  ShowAndActivate(window);
  std::unique_ptr<TBitmap> active = CaptureScreen(window);
  SaveWindowScreenshot(window, L"frame-main-active");
  ExpectBorders(*active, images, 1, titleFreeX, "active");
  ExpectButton(*active, kClose, "close.bmp", 4, 1, "active", TitleRowColour(true));
  ExpectButton(*active, kMinimize, "minimize.bmp", 4, 1, "active", TitleRowColour(true));
  ExpectButton(*active, kMaximizeDisabled, "maximize_disabled.bmp", 4, 1, "active", TitleRowColour(true));
  // The caption in TitleTextActive, and nothing in the inactive colour.
  EXPECT_GE(CountColours(*active, textArea, {MainSkinData().TitleTextActive}), 20);
  EXPECT_EQ(CountColours(*active, textArea, {MainSkinData().TitleTextNoActive}), 0);

  // Another window takes the activation, away from the main window.
  std::unique_ptr<TForm> other =
      ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"另一个窗口", TBorderIcons{TBorderIcon::biSystemMenu},
                      BesideMainWindow(300, 200));
  ASSERT_NE(GetActiveWindow(), window);
  std::unique_ptr<TBitmap> inactive = CaptureScreen(window);
  SaveWindowScreenshot(window, L"frame-main-inactive");
  ExpectBorders(*inactive, images, 2, titleFreeX, "inactive");
  ExpectButton(*inactive, kClose, "close.bmp", 4, 4, "inactive", TitleRowColour(false));
  ExpectButton(*inactive, kMinimize, "minimize.bmp", 4, 4, "inactive", TitleRowColour(false));
  ExpectButton(*inactive, kMaximizeDisabled, "maximize_disabled.bmp", 4, 4, "inactive", TitleRowColour(false));
  EXPECT_GE(CountColours(*inactive, textArea, {MainSkinData().TitleTextNoActive}), 20);
  EXPECT_EQ(CountColours(*inactive, textArea, {MainSkinData().TitleTextActive}), 0);
  other.reset();
  ShowAndActivate(window);
}

TEST(FramePaint, InactiveButtonStripOfFewerThanFourFramesShowsItsFirstFrame) {
  TDataSkinSysButton& minimize = *MainSkinData().SysButtons.at(kMinimize);
  TKeep<int32_t> keep(minimize.FrameCount);
  std::unique_ptr<TForm> form = ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"两帧按钮");
  ASSERT_NE(ActiveSkinner(form->Handle()), nullptr);
  // The four pictures read as two frames, each twice as wide.
  minimize.FrameCount = 2;
  std::unique_ptr<TForm> other = ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"另一个窗口",
                                                 TBorderIcons{TBorderIcon::biSystemMenu}, RECT{700, 600, 1000, 800});
  Repaint(form->Handle());
  std::unique_ptr<TBitmap> shot = CaptureScreen(form->Handle());
  ExpectButton(*shot, kMinimize, "minimize.bmp", 2, 1, "inactive, two frames");
}

TEST(FramePaint, CloseButtonOfVisibilityZeroNeedsASystemMenu) {
  TFrameImages images;
  const TDataSkinSysButton& close = *MainSkinData().SysButtons.at(kClose);
  ASSERT_EQ(close.Visibility, 0);
  ASSERT_EQ(close.Action, 0);
  struct Case {
    TBorderIcons icons;
    bool shown;
  };
  for (const Case& c : {Case{TBorderIcons{TBorderIcon::biSystemMenu}, true}, Case{TBorderIcons{}, false}}) {
    std::unique_ptr<TForm> form = ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"关闭按钮", c.icons);
    ASSERT_NE(ActiveSkinner(form->Handle()), nullptr);
    std::unique_ptr<TBitmap> shot = CaptureScreen(form->Handle());
    SaveWindowScreenshot(form->Handle(), c.shown ? L"frame-close-with-system-menu" : L"frame-close-without-system-menu");
    if (c.shown)
      ExpectButton(*shot, kClose, "close.bmp", 4, 1, "with a system menu");
    else
      ExpectNoButton(*shot, kClose, images, "without a system menu");
  }
}

TEST(FramePaint, CentredCaptionMovesDownByHalfItsVerticalShiftTruncated) {
  TDataSkinTitle& title = *MainSkinData().Title;
  TKeep<int32_t> keepAlignment(title.TextAlignment), keepShift(title.TopHeight);
  title.TextAlignment = 1;
  title.TopHeight = 0;
  std::unique_ptr<TForm> form = ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"居中标题");
  ASSERT_NE(ActiveSkinner(form->Handle()), nullptr);
  const RECT textArea{5, 0, 300, 28};
  auto textExtent = [&] {
    Repaint(form->Handle());
    return ExtentOf(*CaptureScreen(form->Handle()), textArea, MainSkinData().TitleTextActive);
  };
  const TExtent unshifted = textExtent();
  ASSERT_GE(unshifted.count, 20);
  // Centred: as far from the title's left end as from its right end (within the text-back ends
  // and the prefix the caption is drawn with, which the measure includes).
  struct Case {
    int shiftVert, dy;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{-1, 0}, Case{-3, -1}}) {
    title.TopHeight = c.shiftVert;
    const TExtent shifted = textExtent();
    SCOPED_TRACE(testing::Message() << "TextShiftVert " << c.shiftVert);
    EXPECT_EQ(shifted.count, unshifted.count);
    EXPECT_EQ(shifted.box.left, unshifted.box.left);
    EXPECT_EQ(shifted.box.top - unshifted.box.top, c.dy);
    EXPECT_EQ(shifted.box.bottom - unshifted.box.bottom, c.dy);
  }
  title.TopHeight = 3;
  SaveWindowScreenshot(form->Handle(), L"frame-caption-centred-shift3");
}

TEST(FramePaint, RightToLeftCaptionEndsAtTheRightClipWhateverTheAlignment) {
  const TDataSkinTitle& title = *MainSkinData().Title;
  ASSERT_EQ(title.TextAlignment, 0);
  struct Case {
    bool rightToLeft;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.rightToLeft ? "right to left" : "left to right");
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(140, 120, 420, 260);
    form->SetCaption(L"从右到左");
    form->HandleNeeded();
    if (c.rightToLeft)
      SetWindowLongW(form->Handle(), GWL_EXSTYLE, GetWindowLongW(form->Handle(), GWL_EXSTYLE) | WS_EX_LEFTSCROLLBAR);
    form->Show();
    TWinSkinForm* skinner = ShowSkinned(form->Handle());
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->RightToLeft, c.rightToLeft);
    std::unique_ptr<TBitmap> shot = CaptureScreen(form->Handle());
    SaveWindowScreenshot(form->Handle(), c.rightToLeft ? L"frame-caption-rtl" : L"frame-caption-ltr");
    const int w = shot->Width();
    const TExtent text = ExtentOf(*shot, RECT{5, 0, w - 5 - title.RightWidth + 2, 28}, MainSkinData().TitleTextActive);
    ASSERT_GE(text.count, 20);
    // The text's cell ends where the text back's right end begins, left of the clip (the ink a
    // few pixels before: the last glyph's right bearing).
    const int rightLimit = w - 5 - title.RightWidth - title.TXTBackRight;
    if (c.rightToLeft) {
      EXPECT_LE(text.box.right, rightLimit);
      EXPECT_GE(text.box.right, rightLimit - 6);
    } else {
      EXPECT_LT(text.box.right, rightLimit - 40);
      // Left to right it starts after the shift, the text back's left end and the blank prefix.
      EXPECT_GE(text.box.left, 5 + title.LeftWidth + title.TXTBackleft);
      EXPECT_LE(text.box.left, 5 + title.LeftWidth + title.TXTBackleft + 16);
    }
  }
}

TEST(FramePaint, ClientAreaIsPaintedWhollyUnderTheNewFrame) {
  // A form without controls: its client shows nothing but its colour, the skin's button face.
  std::unique_ptr<TForm> form = ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"客户区");
  const HWND window = form->Handle();
  TWinSkinForm* skinner = ActiveSkinner(window);
  ASSERT_NE(skinner, nullptr);
  const TColor face = ColorToRGB(MainSkinData().ButtonFace);
  struct Case {
    const char* state;
    UINT command;
  };
  for (const Case& c : {Case{"skinned", 0}, Case{"maximized", SC_MAXIMIZE}, Case{"restored", SC_RESTORE}}) {
    SCOPED_TRACE(c.state);
    if (c.command) SendMessageW(window, WM_SYSCOMMAND, c.command, 0);
    std::unique_ptr<TBitmap> shot = CaptureScreen(window);
    RECT client{};
    GetClientRect(window, &client);
    ASSERT_EQ(client.right, shot->Width() - skinner->FrameLeft - skinner->FrameRight);
    ASSERT_EQ(client.bottom, shot->Height() - skinner->FrameTop - skinner->FrameBottom);
    // The part of the client on the screen (a maximized window reaches past its edges).
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT part{skinner->FrameLeft, skinner->FrameTop, skinner->FrameLeft + client.right,
              skinner->FrameTop + client.bottom};
    part.left = std::max<LONG>(part.left, -outer.left);
    part.top = std::max<LONG>(part.top, -outer.top);
    part.right = std::min<LONG>(part.right, GetSystemMetrics(SM_CXSCREEN) - outer.left);
    part.bottom = std::min<LONG>(part.bottom, GetSystemMetrics(SM_CYSCREEN) - outer.top);
    const int area = Width(part) * (part.bottom - part.top);
    EXPECT_EQ(CountColours(*shot, part, {face}), area) << "pixels of the client not in the form's colour";
  }
}

TEST(FramePaint, SystemMenuButtonShowsTheWindowsIconAndFollowsANewOne) {
  const TDataSkinSysButton& iconButton = *MainSkinData().SysButtons.at(6);
  ASSERT_EQ(iconButton.Action, 3);
  std::unique_ptr<TForm> form = ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"图标");
  ASSERT_NE(ActiveSkinner(form->Handle()), nullptr);
  // The icon as the system draws it at the small-icon size onto the one transparent colour.
  const HICON icon = LoadIconW(nullptr, IDI_QUESTION);
  const int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
  TBitmap expected(cx, cy);
  expected.Canvas()->Brush()->SetColor(kSkinTransparentColor);
  expected.Canvas()->FillRect(TRect{0, 0, cx, cy});
  HICON small = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, cx, cy, LR_COPYFROMRESOURCE));
  if (!small) small = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, cx, cy, 0));
  ASSERT_NE(small, nullptr);
  DrawIconEx(expected.Canvas()->Handle(), 0, 0, small, cx, cy, 0, nullptr, DI_NORMAL);
  DestroyIcon(small);

  SendMessageW(form->Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  std::unique_ptr<TBitmap> shot = CaptureScreen(form->Handle());
  SaveWindowScreenshot(form->Handle(), L"frame-window-icon");
  const TProbeResult probe = ProbeFrame(*shot, iconButton.Xcoord, iconButton.Ycoord, expected, 1, 1);
  EXPECT_GT(probe.compared, 20);
  EXPECT_EQ(probe.mismatched, 0) << probe.mismatched << " of " << probe.compared << " differ, first "
                                 << std::string(probe.firstMismatch.begin(), probe.firstMismatch.end());
}
