// The control skinner base on real windows: taking over a framework control's WindowProc or a bare
// window's procedure, giving it back (with the control's colour) on detach and at the window's
// end, surviving a recreated window, repainting at once on text and enabled changes, filtering,
// swallowing paint failures; and its drawing helpers probed on bitmap pixels.
#include <gtest/gtest.h>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/ImageList.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinObjects.h"
#include "tests/win/skin_drawing/SkinImages.h"
#include "tests/win/skin_engine/SkinControlFixture.h"

namespace {

using Kind = SkinControlTest::Kind;
// Each test that loops over these kinds calls TearDown and SetUp at the start of every round, so
// both the framework control and the bare system button start from a fresh form, skin and skinner.
constexpr Kind kKinds[] = {Kind::FrameworkControl, Kind::BareWindow};
// A private message that no control reacts to; it only serves to count whether a message still
// passes the skinner's BeforeMessage, which adds one to seen for each message offered.
constexpr UINT kProbe = WM_USER + 77;

TEST_F(SkinControlTest, AttachTakesTheControlOverRecoloursItAndPaintsTheSkinOverIt) {
  // The button is disabled before the attach, so the expected false Enabled shows the skinner
  // reads the state from the control when it attaches.
  button->SetEnabled(false);
  skinner->AttachControl(button, skinData.get(), true, &formSkinner->ControlCanvas);
  EXPECT_EQ(skinner->Handle, button->Handle());
  EXPECT_EQ(skinner->Caption, L"确定");
  EXPECT_FALSE(skinner->Enabled);
  // OldColor keeps the control's own colour for the detach, while the control itself now carries
  // the skin's face colour and is double buffered.
  EXPECT_EQ(skinner->OldColor, kOwnColour);
  EXPECT_EQ(button->Color(), kSkinFace);
  EXPECT_TRUE(button->DoubleBuffered());
  EXPECT_EQ(formSkinner->ControlSkinners, std::vector<TSkinControl*>{skinner});

  // A second attach is ignored: same control, registered once.
  auto* other = new TButton(form.get());
  other->SetParent(form.get());
  other->SetBounds(10, 50, 80, 30);
  skinner->AttachControl(other, skinData.get(), false, nullptr);
  EXPECT_EQ(skinner->Control, button);
  EXPECT_EQ(formSkinner->ControlSkinners.size(), 1u);

  // One Perform must raise seen by exactly one, which shows the control's message method now runs
  // through the skinner.
  const int seen = skinner->seen;
  button->Perform(kProbe);
  EXPECT_EQ(skinner->seen, seen + 1);
  Settle(form->Handle());
  // kSkinFace is a colour no system paint uses, so finding it left of the caption proves the
  // skin's paint reached the screen.
  EXPECT_EQ(FacePixel(button->Handle()), ColorToRGB(kSkinFace));
  EXPECT_TRUE(errors.empty());

  // AttachWindow does not register the skinner, so it is pushed onto ControlSkinners by hand and
  // the form skinner frees it with the first one.
  auto* second = new TRecordingSkinner(formSkinner.get());  // the system button's skinner
  second->AttachWindow(bare, skinData.get(), &formSkinner->ControlCanvas);
  formSkinner->ControlSkinners.push_back(second);
  Settle(form->Handle());
  EXPECT_GT(second->draws, 0);
  EXPECT_EQ(FacePixel(bare), ColorToRGB(kSkinFace));
  SaveScreenshot(form->Handle(), L"skin_control.bmp");
}

// The double-buffered control's paint is composed once, in the buffer, and copied to the screen.
TEST_F(SkinControlTest, AFrameworkControlIsPaintedOncePerPaintInItsBuffer) {
  // The settle finishes the attach's first paints, so the counts below see only the forced
  // repaints.
  Attach(Kind::FrameworkControl);
  Settle(form->Handle());
  for (int paint = 1; paint <= 2; ++paint) {
    SCOPED_TRACE(paint);
    const int before = skinner->draws;
    // RDW_UPDATENOW paints before RedrawWindow returns, so draws can be read straight after it
    // without a settle.
    RedrawWindow(button->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(skinner->draws, before + 1);
    EXPECT_EQ(skinner->lastDCType, static_cast<DWORD>(OBJ_MEMDC));  // the buffer, not the screen
    EXPECT_EQ(FacePixel(button->Handle()), ColorToRGB(kSkinFace));
  }
}

// One detach path and the skin phase in force when it runs, with the colour the button must show
// afterwards.
struct DetachCase {
  const char* name;
  bool destroyWindow;  // else Detach
  int phase;
  TColor colourAfter;
};

TEST_F(SkinControlTest, DetachAndTheWindowsEndGiveBackTheMessageMethodAndTheColourUnlessReleasing) {
  // In the releasing phase the skin's face colour stays on the control; in the active phase the
  // control's own colour comes back.
  const DetachCase cases[] = {
      {"detach", false, TWinSkinForm::kPhaseActive, kOwnColour},
      {"detach while releasing", false, TWinSkinForm::kPhaseReleasing, kSkinFace},
      {"window destroyed", true, TWinSkinForm::kPhaseActive, kOwnColour},
      {"window destroyed while releasing", true, TWinSkinForm::kPhaseReleasing, kSkinFace},
  };
  for (const DetachCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is rebuilt for every case; the framework's TearDown after the test runs once
    // more on the last case's state.
    TearDown();
    SetUp();
    Attach(Kind::FrameworkControl);
    Settle(form->Handle());
    ASSERT_EQ(button->Color(), kSkinFace);
    // The phase changes only after the attach and the settle, so only the detach or the window's
    // end sees it.
    formSkinner->SkinPhase = c.phase;
    if (c.destroyWindow)
      DestroyWindow(button->Handle());  // the control stays, without a window
    else
      skinner->Detach();
    EXPECT_EQ(button->Color(), c.colourAfter);

    // The control's messages no longer pass the skinner, and it paints no more.
    const int seen = skinner->seen, draws = skinner->draws;
    button->Perform(kProbe);
    Settle(form->Handle());
    EXPECT_EQ(skinner->seen, seen);
    EXPECT_EQ(skinner->draws, draws);
    // After DestroyWindow the pixel is not read, so the screen check is made only on the detach
    // path.
    if (!c.destroyWindow) {
      EXPECT_NE(FacePixel(button->Handle()), ColorToRGB(kSkinFace));
    }

    skinner->Detach();  // harmless a second time; the colour is not given again
    // Giving the button another colour and detaching again shows that a repeated detach does not
    // write OldColor back a second time.
    button->SetColor(kOwnColour + 1);
    skinner->Detach();
    EXPECT_EQ(button->Color(), kOwnColour + 1);
  }
}

TEST_F(SkinControlTest, FreeingTheFormDetachesBeforeTheControlGoes) {
  Attach(Kind::FrameworkControl);
  // Starts true so that the test also fails if the WM_NCDESTROY hook never runs.
  bool attachedAtItsEnd = true;
  skinner->after = [&](TMessage& m) {
    if (m.Msg != WM_NCDESTROY) return;
    // Still inside the control's last message: a probe no longer reaches the skinner.
    const int seen = skinner->seen;
    button->Perform(kProbe);
    // If the probe still raised seen, the skinner was still attached during the control's last
    // message.
    attachedAtItsEnd = skinner->seen != seen;
  };
  form.reset();
  EXPECT_FALSE(attachedAtItsEnd);
}

TEST_F(SkinControlTest, ARecreatedControlStaysSkinnedOnItsNewWindow) {
  Attach(Kind::FrameworkControl);
  const HWND before = button->Handle();
  // RecreateWnd gives the button a new window handle; the skinner must follow it, keeping Handle
  // and the skin colour on the new window.
  button->RecreateWnd();
  const HWND after = button->Handle();
  ASSERT_NE(after, before);
  EXPECT_EQ(skinner->Handle, after);
  EXPECT_EQ(button->Color(), kSkinFace);

  const int draws = skinner->draws;
  // The text goes straight to the new HWND, so the caption and the extra paint prove the new
  // window's messages pass the skinner.
  SetWindowTextW(after, L"重建之后");
  EXPECT_EQ(skinner->Caption, L"重建之后");
  EXPECT_GT(skinner->draws, draws);
  Settle(form->Handle());
  EXPECT_EQ(FacePixel(after), ColorToRGB(kSkinFace));

  form.reset();  // the real end still detaches and gives the colour back
  // An empty error list shows the detach at the form's end raised nothing that reached
  // Application->OnException.
  EXPECT_TRUE(errors.empty());
}

TEST_F(SkinControlTest, ABareWindowGetsItsProcedureBackOnDetachAndAtItsEnd) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "window destroyed" : "detach");
    TearDown();
    SetUp();
    // The system button's own window procedure, taken before the attach replaces it.
    const LONG_PTR original = GetWindowLongPtrW(bare, GWLP_WNDPROC);
    Attach(Kind::BareWindow);
    ASSERT_NE(GetWindowLongPtrW(bare, GWLP_WNDPROC), original);
    Settle(form->Handle());
    EXPECT_EQ(FacePixel(bare), ColorToRGB(kSkinFace));

    if (!destroy) {
      skinner->Detach();
      EXPECT_EQ(GetWindowLongPtrW(bare, GWLP_WNDPROC), original);
      const int seen = skinner->seen;
      SendMessageW(bare, kProbe, 0, 0);
      EXPECT_EQ(skinner->seen, seen);
      // A second detach must leave the original procedure in place rather than write anything else
      // over it.
      skinner->Detach();
      EXPECT_EQ(GetWindowLongPtrW(bare, GWLP_WNDPROC), original);
      continue;
    }
    // Read inside the window's last message, right after the base reaction.
    LONG_PTR atItsEnd = 0;
    skinner->after = [&](TMessage& m) {
      // Read in the last message after the base AfterMessage, so it shows the procedure was
      // already given back by then.
      if (m.Msg == WM_NCDESTROY) atItsEnd = GetWindowLongPtrW(bare, GWLP_WNDPROC);
    };
    DestroyWindow(bare);
    EXPECT_EQ(atItsEnd, original);
    // Detaching a skinner whose window is already gone must not fail.
    skinner->Detach();
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(SkinControlTest, NewTextShowsAtOnce) {
  for (const Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    TearDown();
    SetUp();
    const HWND window = Attach(kind);
    Settle(form->Handle());
    const int draws = skinner->draws;
    // SetWindowTextW sends WM_SETTEXT synchronously, so the checks below, made without a settle,
    // show the caption update and the repaint happened inside the call.
    SetWindowTextW(window, L"新的标题");
    // Before SetWindowText returned: the caption was taken and a paint showed it.
    EXPECT_EQ(skinner->Caption, L"新的标题");
    ASSERT_GT(skinner->draws, draws);
    // captionsDrawn.back() is the caption seen by the latest paint, so it proves that paint used
    // the new text and not a stale one.
    EXPECT_EQ(skinner->captionsDrawn.back(), L"新的标题");
  }
}

TEST_F(SkinControlTest, DisablingAndEnablingRepaintEachTime) {
  for (const Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    TearDown();
    SetUp();
    const HWND window = Attach(kind);
    Settle(form->Handle());
    for (const bool enable : {false, true}) {
      SCOPED_TRACE(enable ? "enable" : "disable");
      const int draws = skinner->draws;
      if (kind == Kind::FrameworkControl)
        button->SetEnabled(enable);
      else
        EnableWindow(window, enable);
      // Confirms the state change really reached the window before the paint count and the face
      // are checked.
      EXPECT_EQ(IsWindowEnabled(window) != FALSE, enable);
      EXPECT_GT(skinner->draws, draws);
      // What the system painted for the new state is covered by the skin.
      EXPECT_EQ(FacePixel(window), ColorToRGB(kSkinFace));
    }
  }
}

TEST_F(SkinControlTest, AMessageTheSkinnerKeepsNeverReachesTheControl) {
  for (const Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    TearDown();
    SetUp();
    const HWND window = Attach(kind);
    const String before = skinner->Caption;
    // This filter replaces the base BeforeMessage: WM_SETTEXT is kept with a result of 42,
    // WM_GETTEXTLENGTH is kept with no result set, and every other message returns true without
    // the base call.
    skinner->filter = [](TMessage& m) {
      if (m.Msg == WM_SETTEXT) {
        m.Result = 42;
        return false;
      }
      return m.Msg != WM_GETTEXTLENGTH;  // kept without an answer of its own: 0
    };
    // The value SendMessageW returns is the Result the filter set, so a kept message's answer goes
    // back to the sender.
    EXPECT_EQ(SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"被拦下")), 42);
    EXPECT_EQ(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), 0);
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    // Unchanged text shows the kept WM_SETTEXT never reached the control's own handling.
    EXPECT_EQ(String(text), before);
    EXPECT_EQ(skinner->Caption, before);  // no reaction afterwards either
  }
}

TEST_F(SkinControlTest, AFailingPaintStaysInsideAndTheNextPaintWorks) {
  for (const Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    TearDown();
    SetUp();
    const HWND window = Attach(kind);
    Settle(form->Handle());
    // The next DrawControl throws an Exception once, after counting the draw and recording the
    // caption.
    skinner->throwInNextDraw = true;
    const int draws = skinner->draws;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Exactly one more draw, the one that threw; the cleared flag below confirms the throwing
    // branch ran.
    EXPECT_EQ(skinner->draws, draws + 1);
    EXPECT_FALSE(skinner->throwInNextDraw);
    // Application->OnException is captured by the fixture, so an empty list means the paint's
    // exception was caught before the application's error handling.
    EXPECT_TRUE(errors.empty());  // nothing reached the error box

    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(skinner->draws, draws + 1);
    EXPECT_EQ(FacePixel(window), ColorToRGB(kSkinFace));
    EXPECT_TRUE(errors.empty());
  }
}

// ---- Drawing helpers, on bitmaps ----

struct InkBox {
  // Inverted bounds: right stays -1 until a pixel is found, which is what Empty tests; right and
  // bottom end up one past the last ink pixel.
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

// The box of every pixel that is not the background.
InkBox FindInk(TBitmap& bitmap, TColor background) {
  // Makes sure batched GDI drawing is finished before the bitmap's pixels are read.
  GdiFlush();
  InkBox ink;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.PixelColor(x, y) != background) {
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        // The +1 keeps right exclusive, so a single ink pixel at x = 5 gives left 5, right 6 and a
        // width of 1.
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
  return ink;
}

// The same font on the reference and on each target makes the ink offsets found in one valid for
// the others.
void UseCaptionFont(TCanvas& canvas) {
  canvas.Font()->SetName(L"MS Sans Serif");
  canvas.Font()->SetHeight(13);  // a 13-pixel cell
  canvas.Font()->SetColor(clBlack);
}

struct CaptionCase {
  const char* name;
  int height;
  int alignment;
  int dy;  // where the text's box starts below the rectangle's top
};

TEST(SkinControlDrawingTest, CaptionBoxSitsOneAboveTheMiddleAndKeepsItsAlignment) {
  const String text = L"Ag确";
  // Where the ink of the text lies inside its own box, drawn plainly at (0, 0).
  auto reference = MakeTarget(200, 40, clWhite);
  TCanvas& plain = *reference->Canvas();
  UseCaptionFont(plain);
  plain.TextExtent(text);  // selects the font
  RECT measured{0, 0, 200, 40};
  SetBkMode(plain.Handle(), TRANSPARENT);
  DrawTextW(plain.Handle(), text.c_str(), -1, &measured, DT_LEFT | DT_EXPANDTABS | DT_CALCRECT | DT_NOCLIP);
  ASSERT_EQ(RectHeight(measured), 13) << "the font under test is not 13 pixels high";
  RECT at{0, 0, 200, 40};
  DrawTextW(plain.Handle(), text.c_str(), -1, &at, DT_LEFT | DT_EXPANDTABS);
  const InkBox own = FindInk(*reference, clWhite);
  ASSERT_FALSE(own.Empty());
  // The box width from DT_CALCRECT gives the expected horizontal placement for centred and right
  // alignment.
  const int textWidth = RectWidth(measured);

  // With 13-pixel text the top is (height - 13) / 2 - 1: 21 gives 4 - 1 = 3, 22 gives 4 (from 4.5)
  // - 1 = 3, 10 gives -1 (from -1.5) - 1 = -2, and 13 gives 0 - 1 = -1.
  const CaptionCase cases[] = {
      {"21 high, centred", 21, DT_CENTER, 3},
      {"22 high, centred", 22, DT_CENTER, 3},
      {"21 high, left", 21, DT_LEFT, 3},
      {"21 high, right", 21, DT_RIGHT, 3},
      // Taller text than the rectangle: the halving truncates toward zero.
      {"10 high, centred", 10, DT_CENTER, -2},
      {"13 high, left", 13, DT_LEFT, -1},
  };
  // A skinner with no owner and no window, used only for its drawing helpers.
  TRecordingSkinner skinner(nullptr);
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = MakeTarget(200, 60, clWhite);
    UseCaptionFont(*target->Canvas());
    const TRect rect = Rect(20, 20, 160, 20 + c.height);
    skinner.DrawCaption(*target->Canvas(), rect, c.alignment, true, text);
    const InkBox ink = FindInk(*target, clWhite);
    ASSERT_FALSE(ink.Empty());
    EXPECT_EQ(ink.top, rect.top + c.dy + own.top);
    int boxLeft = rect.left;
    // For example, with the 140-wide rectangle and a text box w wide, centring puts the box at 20
    // + (140 - w) / 2.
    if (c.alignment == DT_CENTER) boxLeft = rect.left + (RectWidth(rect) - textWidth) / 2;
    if (c.alignment == DT_RIGHT) boxLeft = rect.right - textWidth;
    EXPECT_EQ(ink.left, boxLeft + own.left);
  }
}

TEST(SkinControlDrawingTest, DisabledCaptionIsInTheButtonShadowColour) {
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  TRecordingSkinner skinner(nullptr);
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    auto target = MakeTarget(120, 30, clWhite);
    TCanvas& canvas = *target->Canvas();
    UseCaptionFont(canvas);
    // The font is red, so red pixels can only come from a caption drawn in the canvas's own font
    // colour.
    canvas.Font()->SetColor(clRed);
    skinner.DrawCaption(canvas, Rect(0, 0, 120, 21), DT_CENTER, enabled, L"IHM");
    GdiFlush();
    int red = 0, shadowed = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x) {
        // ColorToRGB turns the bitmap's TColor into a plain RGB value comparable with RGB() and
        // GetSysColor.
        const COLORREF c = ColorToRGB(target->PixelColor(x, y));
        red += c == RGB(255, 0, 0);
        shadowed += c == shadow;
      }
    // Enabled text must show red and no shadow colour; disabled text must show the shadow colour
    // and no red.
    EXPECT_EQ(red > 0, enabled);
    EXPECT_EQ(shadowed > 0, !enabled);
  }
}

TEST(SkinControlDrawingTest, ImageCaptionPlacesTheImageByAlignment) {
  TImageList images(nullptr);
  images.SetWidth(16);
  images.SetHeight(16);
  const TColor glyph = Distinct(5);
  auto strip = MakeImage(16, 16, [&](int, int) { return glyph; });
  // The strip holds no transparent-colour pixels, so the whole 16 × 16 glyph is opaque; being the
  // first image, it gets index 0.
  ASSERT_EQ(images.AddMasked(*strip, kSkinTransparentColor), 0);
  TRecordingSkinner skinner(nullptr);
  const TRect rect = Rect(10, 10, 110, 40);  // 100 × 30: the image's top at 10 + 7
  // Alignments 0, 1 and 2 put the image 2 pixels in from the left, centred, or 2 pixels in from
  // the right: 12, 52 and 92 for this rectangle.
  const struct {
    int alignment;
    int imageLeft;
  } cases[] = {{0, 10 + 2}, {1, 10 + (100 - 16) / 2}, {2, 10 + 100 - 16 - 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    auto target = MakeTarget(130, 50, clWhite);
    skinner.DrawImageCaption(*target->Canvas(), rect, c.alignment, L"", 0, &images);
    const InkBox ink = FindInk(*target, clWhite);
    EXPECT_EQ(ink.left, c.imageLeft);
    // 17 = 10 + (30 - 16) / 2, the image centred vertically in the 30-pixel-high rectangle.
    EXPECT_EQ(ink.top, 17);
    EXPECT_EQ(ink.right - ink.left, 16);
    // A pixel near the image's middle must have the glyph's own colour.
    EXPECT_EQ(target->PixelColor(c.imageLeft + 8, 25), glyph);
  }

  // Text follows the image one pixel after it; without an image it starts 2 in.
  auto target = MakeTarget(130, 50, clWhite);
  UseCaptionFont(*target->Canvas());
  // Image index -1 draws the text with no image, giving the reference position of the text's ink.
  skinner.DrawImageCaption(*target->Canvas(), rect, 0, L"I", -1, &images);
  const InkBox textOnly = FindInk(*target, clWhite);
  auto withImage = MakeTarget(130, 50, clWhite);
  UseCaptionFont(*withImage->Canvas());
  skinner.DrawImageCaption(*withImage->Canvas(), rect, 0, L"I", 0, &images);
  GdiFlush();
  int textLeft = -1;
  // The scan starts at 28, the image's right edge (12 + 16), so the first ink column found belongs
  // to the text.
  for (int x = 10 + 2 + 16; x < 130 && textLeft < 0; ++x)
    for (int y = 0; y < 50; ++y)
      if (withImage->PixelColor(x, y) != clWhite) {
        textLeft = x;
        break;
      }
  // With the image in place the text's ink sits 16 pixels, the image's width, further right than
  // without it.
  EXPECT_EQ(textLeft - textOnly.left, 16);
}

// Two 6 × 6 frames: a 2-pixel border in the frame's colour around a magenta middle.
std::unique_ptr<TBitmap> FramedImage() {
  // A 12 × 6 strip: frame 1 in Distinct(1) and frame 2 in Distinct(2), each with a 2 × 2
  // transparent-colour middle at columns 2–3 and rows 2–3.
  return MakeImage(12, 6, [](int x, int y) {
    const int fx = x % 6;
    const bool middle = fx >= 2 && fx < 4 && y >= 2 && y < 4;
    return middle ? kSkinTransparentColor : Distinct(1 + x / 6);
  });
}

TEST(SkinControlDrawingTest, SkinObjectLeavesMagentaOutOnlyWhenTransIsOne) {
  const TColor background = RGBColor(1, 2, 3);
  const struct {
    const char* name;
    int trans;
    TColor middle;
  } cases[] = {
      {"Trans 1", 1, background},
      {"Trans 0", 0, kSkinTransparentColor},
      {"Trans 2", 2, kSkinTransparentColor},
  };
  TRecordingSkinner skinner(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDataSkinObject object(L"Buttons");
    object.Bitmap.Assign(*FramedImage());
    // Border widths of 2 match the image, so corners and edges come from the frame's border and
    // the 2 × 2 middle fills the 16 × 16 inside of the rectangle.
    object.LeftWidth = object.TopHeight = object.RightWidth = object.BottomHeight = 2;
    object.FrameCount = 2;
    object.Trans = c.trans;
    auto target = MakeTarget(30, 30, background);
    skinner.DrawSkinObject(target->Canvas()->Handle(), Rect(4, 4, 24, 24), 2, 2, object);
    GdiFlush();
    // (5, 5) lies in the rectangle's top-left 2 × 2 corner, (22, 13) in its right edge at columns
    // 22–23, and (14, 14) in its stretched middle; their Distinct(2) colour shows the second frame
    // was drawn.
    EXPECT_EQ(target->PixelColor(5, 5), Distinct(2));    // frame 2's corner
    EXPECT_EQ(target->PixelColor(22, 13), Distinct(2));  // its right edge
    // Only Trans 1 leaves the transparent colour out, so the background shows; Trans 0 and 2 copy
    // it.
    EXPECT_EQ(target->PixelColor(14, 14), c.middle);
    EXPECT_EQ(target->PixelColor(2, 2), background);  // outside the rectangle
  }
}

TEST(SkinControlDrawingTest, SkinObjectWithoutImageOrRoomDrawsNothing) {
  const TColor background = RGBColor(1, 2, 3);
  TRecordingSkinner skinner(nullptr);
  TDataSkinObject empty(L"SunkEdge");
  TDataSkinObject object(L"Buttons");
  object.Bitmap.Assign(*FramedImage());
  const struct {
    const char* name;
    TDataSkinObject* object;
    TRect rect;
  } cases[] = {{"no image", &empty, Rect(4, 4, 24, 24)}, {"inverted", &object, Rect(24, 4, 4, 24)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = MakeTarget(30, 30, background);
    skinner.DrawSkinObject(target->Canvas()->Handle(), c.rect, 2, 1, *c.object);
    EXPECT_TRUE(FindInk(*target, background).Empty());
  }
}

TEST(SkinControlDrawingTest, StateImageDrawsTheChosenFrameStretchedWithMagentaLeftOut) {
  // Three 4 × 4 frames: the left half magenta, the right half in the frame's colour.
  auto strip = MakeImage(12, 4, [](int x, int) { return x % 4 < 2 ? kSkinTransparentColor : Distinct(1 + x / 4); });
  const TColor background = RGBColor(1, 2, 3);
  TCanvas lent;
  TRecordingSkinner skinner(nullptr);
  // A canvas the test lends to the skinner, for the variant that draws through the skinner's own
  // canvas.
  skinner.Canvas = &lent;
  enum class Target { DC, Canvas, SkinnerCanvas };
  for (const Target to : {Target::DC, Target::Canvas, Target::SkinnerCanvas}) {
    SCOPED_TRACE(static_cast<int>(to));
    auto target = MakeTarget(20, 20, background);
    // The second frame stretched to 8 × 8 puts its transparent columns at x 3–6, which are left
    // out, and its Distinct(2) columns at x 7–10; the probes at 4, 6, 7 and 10 check both sides of
    // that split.
    const TRect rect = Rect(3, 3, 11, 11);  // 8 × 8: each source pixel twice as wide
    HDC dc = target->Canvas()->Handle();
    if (to == Target::DC) skinner.DrawStateImage(dc, rect, 3, 2, *strip);
    if (to == Target::Canvas) skinner.DrawStateImage(*target->Canvas(), rect, 3, 2, *strip);
    if (to == Target::SkinnerCanvas) skinner.DrawStateImageOnCanvas(dc, rect, 3, 2, *strip);
    GdiFlush();
    EXPECT_EQ(target->PixelColor(4, 5), background);  // magenta half left out
    EXPECT_EQ(target->PixelColor(6, 5), background);
    EXPECT_EQ(target->PixelColor(7, 5), Distinct(2));
    EXPECT_EQ(target->PixelColor(10, 10), Distinct(2));
    EXPECT_EQ(target->PixelColor(11, 5), background);  // right of the rectangle
    EXPECT_EQ(target->PixelColor(7, 11), background);  // below it
    // Clears the lent canvas's handle before the target bitmap is freed at the end of the round.
    lent.SetHandle(nullptr);

    // An inverted rectangle draws nothing.
    auto untouched = MakeTarget(20, 20, background);
    // The left edge (11) lies to the right of the right edge (3), so nothing may be drawn.
    skinner.DrawStateImage(untouched->Canvas()->Handle(), Rect(11, 3, 3, 11), 3, 2, *strip);
    EXPECT_TRUE(FindInk(*untouched, background).Empty());
  }
}

}  // namespace
