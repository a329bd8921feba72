// The scroll-bar skinners on real windows: the non-client bars of a bare pane, a list box, a memo
// and a list view, and a scroll-bar control, as the screen shows them, against the skin's own arrow
// strip, track and thumb images. Thumb size and place for several ranges, pages and positions;
// arrows held down and let go; the corner square; a bar too short for its arrows; the skinner's own
// thumb drag, the system's drag and the wheel, probed while they run.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <map>
#include <string>

#include "framework/ui/base/Application.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/ListBox.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/controls/Memo.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/SkinHeader.h"
#include "skin/controls/SkinListView.h"
#include "skin/controls/SkinScControl.h"
#include "skin/controls/SkinScrollBar.h"
#include "skin/data/SkinData.h"
#include "tests/support/GdiRoom.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/EditScrollFixture.h"

namespace {

using Bar = TSkinScrollBar;
constexpr int kArrowStrip = Bar::kArrowFrames;
// The column of the track and thumb images that they fill along their whole length.
constexpr int kThumbColumn = 7;

// The system's bar thickness: the skin's 16-pixel design is scaled to it.
int BarSize() { return GetSystemMetrics(SM_CXHSCROLL); }

// The skin's bar pictures, read from the container.
struct TBarImages {
  std::unique_ptr<TBitmap> Arrows = LoadSkinImage(L"scrollarrows.bmp");
  std::unique_ptr<TBitmap> VTrack = LoadSkinImage(L"vscrollshaft.bmp");
  std::unique_ptr<TBitmap> VThumb = LoadSkinImage(L"vscrollthumb.bmp");
  std::unique_ptr<TBitmap> HTrack = LoadSkinImage(L"hscrollshaft.bmp");
  std::unique_ptr<TBitmap> HThumb = LoadSkinImage(L"hscrollthumb.bmp");
  TColor Background = ColorToRGB(MainSkinData().ScrollbarColour);

  // The arrow strip's pixel as the bar shows it: the frame scaled to the bar's thickness, its
  // magenta letting the bar's ground through.
  TColor ArrowPixel(int frame, int x, int y) const {
    std::unique_ptr<TBitmap>& scaled = scaledArrows_[frame];
    if (!scaled) scaled = ScaledFrame(*Arrows, kArrowStrip, frame, BarSize(), BarSize());
    const TColor c = scaled->PixelColor(x, y);
    return IsMagenta(c) ? Background : c & 0xFFFFFF;
  }
  TColor Track(bool vertical) const {
    return FramePixel(vertical ? *VTrack : *HTrack, 4, 1, kThumbColumn, kThumbColumn) & 0xFFFFFF;
  }
  TColor Thumb(bool vertical, int frame) const {
    return FramePixel(vertical ? *VThumb : *HThumb, 3, frame, kThumbColumn, kThumbColumn) & 0xFFFFFF;
  }

 private:
  mutable std::map<int, std::unique_ptr<TBitmap>> scaledArrows_;
};

const TBarImages& Images() {
  static const TBarImages images;
  return images;
}

// A picture of the whole window as the screen shows it now.
std::unique_ptr<TBitmap> Capture(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  auto shot = std::make_unique<TBitmap>(r.right - r.left, r.bottom - r.top);
  TWindowFrameDC source(window);
  BitBlt(shot->Canvas()->Handle(), 0, 0, shot->Width(), shot->Height(), source, 0, 0, SRCCOPY);
  return shot;
}

// A bar of a window in window coordinates: where it starts, how long it is, which way it runs.
struct TBarPlace {
  int Left, Top, Length;
  bool Vertical;
  POINT At(int along, int across) const {
    return Vertical ? POINT{Left + across, Top + along} : POINT{Left + along, Top + across};
  }
};

// The vertical bar of a scrolling control with a border on every side (a sunken edge), in window
// coordinates: inside the border, down the right.
TBarPlace VerticalBarOf(HWND window) {
  const int kS = BarSize();
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  const int w = outer.right - outer.left, h = outer.bottom - outer.top;
  const int e = (w - client.right - kS) / 2;
  return TBarPlace{w - e - kS, e, h - 2 * e, true};
}

// The bar's middle line read back: where the thumb is on the track, and whether every pixel of the
// line is one the skin paints there (arrows as the strip's frames, track, thumb).
struct TBarScan {
  int ThumbStart = -1;  // from the track's start
  int ThumbLength = 0;
  TColor ThumbColour = 0;
  int Foreign = 0;  // pixels of the track that are neither track nor thumb
  int ArrowMismatches = 0;
};

TBarScan ScanBar(const TBitmap& shot, const TBarPlace& bar, int firstFrame, int secondFrame) {
  const TBarImages& images = Images();
  const int kS = BarSize();
  TBarScan scan;
  for (int k = 0; k < kS; ++k) {
    for (int across = 0; across < kS; ++across) {
      // The arrow frames are drawn for a vertical bar as they are, for a horizontal one too: the
      // strip holds each direction's own picture.
      const int fx = bar.Vertical ? across : k, fy = bar.Vertical ? k : across;
      POINT first = bar.At(k, across), second = bar.At(bar.Length - kS + k, across);
      if ((shot.PixelColor(first.x, first.y) & 0xFFFFFF) != images.ArrowPixel(firstFrame, fx, fy)) ++scan.ArrowMismatches;
      if ((shot.PixelColor(second.x, second.y) & 0xFFFFFF) != images.ArrowPixel(secondFrame, fx, fy))
        ++scan.ArrowMismatches;
    }
  }
  const TColor track = images.Track(bar.Vertical);
  const TColor thumbs[] = {images.Thumb(bar.Vertical, Bar::kThumbNormal), images.Thumb(bar.Vertical, Bar::kThumbPressed)};
  for (int along = kS; along < bar.Length - kS; ++along) {
    const POINT p = bar.At(along, kS / 2);
    const TColor c = shot.PixelColor(p.x, p.y) & 0xFFFFFF;
    if (c == thumbs[0] || c == thumbs[1]) {
      if (scan.ThumbStart < 0) {
        scan.ThumbStart = along - kS;
        scan.ThumbColour = c;
      }
      scan.ThumbLength = along - kS - scan.ThumbStart + 1;
    } else if (c != track) {
      ++scan.Foreign;
    }
  }
  return scan;
}

// A bare window with the system's scroll bars and nothing else: the tests set its scroll
// information themselves. Discovery gives it the scroll-bar skinner for its WS_VSCROLL/WS_HSCROLL.
TWinControl* AddPane(TForm& form, int width, int height, int bars) {
  auto* pane = new TWinControl(&form);
  pane->SetParent(&form);
  pane->SetBounds(10, 10, width, height);
  ShowScrollBar(pane->Handle(), bars, TRUE);
  return pane;
}

void SetBar(HWND window, int bar, int min, int max, UINT page, int pos) {
  SCROLLINFO si{sizeof si, SIF_ALL | SIF_DISABLENOSCROLL, min, max, page, pos, 0};
  // No redraw: code outside the control's messages is not watched; the frame is repainted below.
  SetScrollInfo(window, bar, &si, FALSE);
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void RequireSkinnedMainWindow() { ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr); }

}  // namespace

TEST(ScrollBarSkinner, ThumbSizeAndPlaceFollowRangePageAndPosition) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  auto form = NewForm(300, 200);
  // Only the vertical bar, no border: the bar is the pane's right kS pixels over its whole height,
  // its track 100 pixels long.
  TWinControl* pane = AddPane(*form, 100, 100 + 2 * kS, SB_VERT);
  TWinSkinForm* skinned = ShowSkinned(*form);
  ASSERT_NE(skinned, nullptr);
  auto* skinner = SkinnerAs<Bar>(skinned, pane->Handle());
  ASSERT_NE(skinner, nullptr);
  EXPECT_TRUE(skinner->OwnThumbTracking);

  struct Case {
    int min, max;
    UINT page;
    int pos;
    int offset, length;
    const char* why;
  };
  const int systemThumb = GetSystemMetrics(SM_CXHTHUMB);
  const Case cases[] = {
      {0, 99, 10, 0, 0, 10, "a page of a tenth at the start"},
      {0, 99, 10, 45, 46, 10, "halfway: 45 of 89 positions over 90 free pixels, rounded"},
      {0, 99, 10, 90, 90, 10, "the last position puts the thumb at the track's end"},
      // 50 of 99 positions over what the thumb leaves free.
      {0, 99, 0, 50, MulDiv(50, 100 - systemThumb, 99), systemThumb, "no page: the system's thumb length"},
      {0, 99, 99, 0, 0, 99, "a page as long as the range: the whole track less one pixel"},
      {0, 999, 5, 500, 46, 8, "a tiny page: the shortest thumb"},
      {10, 30, 5, 20, 50, 25, "a range that does not start at 0"},
      {0, 0, 0, 0, 50, 25, "no range: the thumb stays as it was"},
  };
  for (const Case& c : cases) {
    SetBar(pane->Handle(), SB_VERT, c.min, c.max, c.page, c.pos);
    const TBarScan scan = ScanBar(*Capture(pane->Handle()), TBarPlace{100 - kS, 0, 100 + 2 * kS, true}, 9, 13);
    EXPECT_EQ(scan.ThumbStart, c.offset) << c.why;
    EXPECT_EQ(scan.ThumbLength, c.length) << c.why;
    EXPECT_EQ(scan.ThumbColour, Images().Thumb(true, Bar::kThumbNormal)) << c.why;
    EXPECT_EQ(scan.Foreign, 0) << c.why;
    EXPECT_EQ(scan.ArrowMismatches, 0) << c.why;
  }
  SaveWindowScreenshot(form->Handle(), L"scrollbar-pane");
}

TEST(ScrollBarSkinner, ArrowHeldDownShowsItsPressedFrameUntilLetGo) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  auto form = NewForm(300, 200);
  // Both bars: the vertical one down the right, the horizontal one along the bottom.
  const int w = 100, h = 100 + 2 * kS;
  TWinControl* pane = AddPane(*form, w, h, SB_BOTH);
  TWinSkinForm* skinned = ShowSkinned(*form);
  auto* skinner = SkinnerAs<Bar>(skinned, pane->Handle());
  ASSERT_NE(skinner, nullptr);
  SetBar(pane->Handle(), SB_VERT, 0, 99, 10, 40);
  SetBar(pane->Handle(), SB_HORZ, 0, 99, 10, 40);

  struct Case {
    const char* name;
    TBarPlace bar;
    bool second;  // the arrow at the bar's end
    int normal, pressed, part;
  };
  const Case cases[] = {
      {"up", {w - kS, 0, h - kS, true}, false, 9, 10, Bar::kUpArrow},
      {"down", {w - kS, 0, h - kS, true}, true, 13, 14, Bar::kDownArrow},
      {"left", {0, h - kS, w - kS, false}, false, 1, 2, Bar::kLeftArrow},
      {"right", {0, h - kS, w - kS, false}, true, 5, 6, Bar::kRightArrow},
  };
  for (const Case& c : cases) {
    // A pixel where the two frames differ, so that the probe tells them apart.
    POINT probe{-1, -1};
    for (int y = 0; y < kS && probe.x < 0; ++y)
      for (int x = 0; x < kS && probe.x < 0; ++x)
        if (Images().ArrowPixel(c.normal, x, y) != Images().ArrowPixel(c.pressed, x, y)) probe = POINT{x, y};
    ASSERT_GE(probe.x, 0) << c.name;
    const int along0 = c.second ? c.bar.Length - kS : 0;
    const POINT at = c.bar.At(along0 + (c.bar.Vertical ? probe.y : probe.x), c.bar.Vertical ? probe.x : probe.y);
    const POINT centre = c.bar.At(along0 + kS / 2, kS / 2);

    TColor held = 0;
    int partWhileHeld = -1;
    TTimerScript script({
        MoveTo([&] { return ScreenPoint(pane->Handle(), centre.x, centre.y); }),
        Do([&] { MouseDown(); }),
        Until([&] { return skinner->PressedPart == c.part; }),
        // A hand on the mouse moves it a little: the system redraws its arrow for that move.
        MoveTo([&] { return ScreenPoint(pane->Handle(), centre.x + 1, centre.y + 1); }),
        // Inside the system's tracking loop, between its repeats.
        Do([&] {
          held = WindowPixel(pane->Handle(), at.x, at.y) & 0xFFFFFF;
          partWhileHeld = skinner->PressedPart;
        }),
        Do([&] { MouseUp(); }),
        Until([&] { return skinner->PressedPart == Bar::kPressedNone; }),
    });
    ASSERT_TRUE(script.Run()) << c.name << " " << script.Diagnosis();
    EXPECT_EQ(partWhileHeld, c.part) << c.name;
    EXPECT_EQ(held, Images().ArrowPixel(c.pressed, probe.x, probe.y)) << c.name << " while held";
    // Let go: no repaint asked for, the screen as the release left it.
    DWORD_PTR ignored;
    SendMessageTimeoutW(pane->Handle(), WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
    EXPECT_EQ(WindowPixel(pane->Handle(), at.x, at.y) & 0xFFFFFF, Images().ArrowPixel(c.normal, probe.x, probe.y))
        << c.name << " after release";
  }
}

TEST(ScrollBarSkinner, HoveringTheBarsLeavesTheSkinOnThem) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  auto form = NewForm(300, 200);
  TWinControl* pane = AddPane(*form, 100, 100 + 2 * kS, SB_VERT);
  ShowSkinned(*form);
  SetBar(pane->Handle(), SB_VERT, 0, 99, 10, 45);
  const TBarPlace bar{100 - kS, 0, 100 + 2 * kS, true};
  const int x = 100 - kS / 2;
  TBarScan scan;
  TTimerScript script({
      MoveTo([&] { return ScreenPoint(pane->Handle(), x, 4); }),             // up arrow
      MoveTo([&] { return ScreenPoint(pane->Handle(), x, kS + 50); }),       // thumb
      MoveTo([&] { return ScreenPoint(pane->Handle(), x, kS + 90); }),       // track
      MoveTo([&] { return ScreenPoint(pane->Handle(), x, 100 + kS + 4); }),  // down arrow
      Do([&] { scan = ScanBar(*Capture(pane->Handle()), bar, 9, 13); }),
  });
  ASSERT_TRUE(script.Run()) << script.Diagnosis();
  EXPECT_EQ(scan.ThumbStart, 46);
  EXPECT_EQ(scan.Foreign, 0);
  EXPECT_EQ(scan.ArrowMismatches, 0);
}

TEST(ScrollBarSkinner, CornerBetweenTheBarsIsButtonFace) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  auto form = NewForm(420, 220);
  TWinControl* pane = AddPane(*form, 100, 100 + 2 * kS, SB_BOTH);
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->SetBounds(130, 10, 200, 150);
  memo->SetScrollBars(TScrollStyle::ssBoth);
  memo->SetWordWrap(false);
  std::vector<String> lines;
  for (int i = 0; i < 60; ++i) lines.push_back(L"第" + std::to_wstring(i) + L"行 一段很长很长的文字，比备忘框宽得多得多得多得多");
  memo->SetLines(lines);
  TWinSkinForm* skinned = ShowSkinned(*form);
  ASSERT_NE(SkinnerAs<Bar>(skinned, pane->Handle()), nullptr);
  auto* memoSkinner = SkinnerAs<Bar>(skinned, memo->Handle());
  ASSERT_NE(memoSkinner, nullptr);
  SetBar(pane->Handle(), SB_VERT, 0, 99, 10, 0);
  SetBar(pane->Handle(), SB_HORZ, 0, 99, 10, 0);
  Settle(form->Handle());
  const TColor face = ColorToRGB(MainSkinData().ButtonFace);
  // The pane has no border: the corner is its bottom-right square.
  EXPECT_EQ(WindowPixel(pane->Handle(), 100 - kS / 2, 100 + 2 * kS - kS / 2) & 0xFFFFFF, face);
  // The memo's corner, inside its sunken border.
  ASSERT_FALSE(IsRectEmpty(&memoSkinner->CornerRect));
  const RECT corner = memoSkinner->CornerRect;
  RECT outer{};
  GetWindowRect(memo->Handle(), &outer);
  RECT client{};
  GetClientRect(memo->Handle(), &client);
  const int border = (outer.right - outer.left - client.right - kS) / 2;
  EXPECT_EQ(corner.left, outer.right - outer.left - border - kS);
  EXPECT_EQ(corner.top, outer.bottom - outer.top - border - kS);
  EXPECT_EQ(WindowPixel(memo->Handle(), corner.left + 8, corner.top + 8) & 0xFFFFFF, face);
  SaveWindowScreenshot(form->Handle(), L"scrollbar-corners");
}

TEST(ScrollBarSkinner, BarShorterThanTwoArrowsHasHalfArrowsAndNoThumb) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  auto form = NewForm(300, 200);
  TWinControl* pane = AddPane(*form, 60, 24, SB_VERT);
  ShowSkinned(*form);
  SetBar(pane->Handle(), SB_VERT, 0, 99, 10, 0);
  const std::unique_ptr<TBitmap> shot = Capture(pane->Handle());
  // Each arrow is squeezed into 12 pixels: the up arrow's chevron in the upper half, the down
  // arrow's in the lower; there is no room for a thumb.
  const TColor ink = FramePixel(*Images().Arrows, kArrowStrip, 9, 7, 6) & 0xFFFFFF;
  ASSERT_FALSE(IsMagenta(ink));
  ASSERT_NE(ink, Images().Background);
  int upperInk = 0, lowerInk = 0, thumb = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 60 - kS; x < 60; ++x) {
      const TColor c = shot->PixelColor(x, y) & 0xFFFFFF;
      if (c == ink) ++(y < 12 ? upperInk : lowerInk);
      if (c == Images().Thumb(true, 1)) ++thumb;
    }
  }
  EXPECT_GT(upperInk, 0);
  EXPECT_GT(lowerInk, 0);
  EXPECT_EQ(thumb, 0);
}

namespace {

// A list box long enough for a vertical bar, in a shown, skinned form.
struct ListBoxForm {
  std::unique_ptr<TForm> form = NewForm(300, 240);
  TListBox* list = nullptr;
  Bar* skinner = nullptr;
  ListBoxForm() {
    list = new TListBox(form.get());
    list->SetParent(form.get());
    list->SetBounds(10, 10, 180, 200);
    std::vector<String> items;
    for (int i = 0; i < 200; ++i) items.push_back(L"项目 " + std::to_wstring(i));
    list->SetItems(items);
    skinner = SkinnerAs<Bar>(ShowSkinned(*form), list->Handle());
  }
  HWND Handle() const { return list->Handle(); }
  TBarPlace VerticalBar() const { return VerticalBarOf(Handle()); }
  int TopIndex() const { return static_cast<int>(SendMessageW(Handle(), LB_GETTOPINDEX, 0, 0)); }
};

}  // namespace

TEST(ScrollBarSkinner, OwnThumbDragScrollsTheListBoxAndTheSkinStaysOnTheBar) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  ListBoxForm lb;
  ASSERT_NE(lb.skinner, nullptr);
  ASSERT_TRUE(lb.skinner->OwnThumbTracking);
  const TBarPlace bar = lb.VerticalBar();
  const TBarScan before = ScanBar(*Capture(lb.Handle()), bar, 9, 13);
  ASSERT_EQ(before.ThumbStart, 0);
  ASSERT_GT(before.ThumbLength, 0);
  const int grab = kS + before.ThumbLength / 2;
  constexpr int kDrag = 40;

  TBarScan during;
  bool trackingDuringDrag = false;
  int topDuringDrag = -1;
  SCROLLINFO posDuringDrag{sizeof posDuringDrag, SIF_POS};
  POINT pressedAt{}, draggedTo{};
  TTimerScript script({
      MoveTo([&] { return ScreenPoint(lb.Handle(), bar.Left + kS / 2, bar.Top + grab); }),
      Do([&] { MouseDown(); }),
      Until([&] { return lb.skinner->Tracking; }),
      Do([&] { GetCursorPos(&pressedAt); }),
      MoveTo([&] { return ScreenPoint(lb.Handle(), bar.Left + kS / 2, bar.Top + grab + kDrag / 2); }),
      MoveTo([&] { return ScreenPoint(lb.Handle(), bar.Left + kS / 2, bar.Top + grab + kDrag); }),
      Until([&] { return lb.TopIndex() > 0; }),
      // Still inside the skinner's drag loop.
      Do([&] {
        GetCursorPos(&draggedTo);
        trackingDuringDrag = lb.skinner->Tracking;
        topDuringDrag = lb.TopIndex();
        GetScrollInfo(lb.Handle(), SB_VERT, &posDuringDrag);
        during = ScanBar(*Capture(lb.Handle()), bar, 9, 13);
        SaveWindowScreenshot(lb.form->Handle(), L"scrollbar-listbox-drag");
      }),
      Do([&] { MouseUp(); }),
      Until([&] { return !lb.skinner->Tracking && lb.skinner->PressedPart == Bar::kPressedNone; }),
  });
  ASSERT_TRUE(script.Run()) << script.Diagnosis();
  EXPECT_TRUE(trackingDuringDrag);
  // The thumb follows the mouse, in its pressed frame, on the skin's track, between the skin's arrows.
  EXPECT_GE(draggedTo.y - pressedAt.y, kDrag - 1);
  EXPECT_EQ(during.ThumbStart, draggedTo.y - pressedAt.y);
  EXPECT_EQ(during.ThumbLength, before.ThumbLength);
  EXPECT_EQ(during.ThumbColour, Images().Thumb(true, Bar::kThumbPressed));
  EXPECT_EQ(during.Foreign, 0);
  EXPECT_EQ(during.ArrowMismatches, 0);
  // The list scrolled to the position the drag asked for.
  EXPECT_GT(topDuringDrag, 0);
  EXPECT_EQ(topDuringDrag, posDuringDrag.nPos);
  // Let go: the thumb is laid out from the list's position again, in its normal frame.
  Settle(lb.Handle());
  const TBarScan after = ScanBar(*Capture(lb.Handle()), bar, 9, 13);
  EXPECT_GT(lb.TopIndex(), 0);
  EXPECT_GT(after.ThumbStart, 0);
  EXPECT_EQ(after.ThumbColour, Images().Thumb(true, Bar::kThumbNormal));
  EXPECT_EQ(after.Foreign, 0);
}

TEST(ScrollBarSkinner, WheelScrollsTheListAndTheSkinnedThumbFollowsAtOnce) {
  RequireSkinnedMainWindow();
  ListBoxForm lb;
  ASSERT_NE(lb.skinner, nullptr);
  const TBarPlace bar = lb.VerticalBar();
  lb.list->SetFocus();
  const int thumbBefore = ScanBar(*Capture(lb.Handle()), bar, 9, 13).ThumbStart;
  TBarScan scan;
  TTimerScript script({
      MoveTo([&] { return ScreenPoint(lb.Handle(), 40, 40); }),
      Do([&] { MouseWheel(-WHEEL_DELTA * 10); }),
      Until([&] { return lb.TopIndex() > 0; }),
      // No repaint asked for: what the wheel left on the screen.
      Do([&] { scan = ScanBar(*Capture(lb.Handle()), bar, 9, 13); }),
  });
  ASSERT_TRUE(script.Run()) << script.Diagnosis();
  EXPECT_GT(scan.ThumbStart, thumbBefore);
  EXPECT_EQ(scan.ThumbStart, lb.skinner->Vert.ThumbOffset);
  EXPECT_EQ(scan.Foreign, 0);
  EXPECT_EQ(scan.ArrowMismatches, 0);
}

namespace {

// A report-view list view with more rows than fit, in a shown, skinned form.
struct ListViewForm {
  std::unique_ptr<TForm> form = NewForm(360, 260);
  TListView* view = nullptr;
  TWinSkinForm* skinned = nullptr;
  TSkinListView* skinner = nullptr;
  ListViewForm() {
    view = new TListView(form.get());
    view->SetParent(form.get());
    view->SetBounds(10, 10, 300, 220);
    view->SetViewStyle(TViewStyle::vsReport);
    for (const wchar_t* caption : {L"名称", L"说明"}) {
      auto* column = static_cast<TListColumn*>(view->Columns()->Add());
      column->SetCaption(caption);
      column->SetWidth(110);
    }
    for (int i = 0; i < 120; ++i) {
      TListItem* item = view->Items().Add();
      item->SetCaption(L"条目 " + std::to_wstring(i));
      item->SetSubItems({L"说明文字"});
    }
    skinned = ShowSkinned(*form);
    skinner = SkinnerAs<TSkinListView>(skinned, view->Handle());
  }
  HWND Handle() const { return view->Handle(); }
  TBarPlace VerticalBar() const { return VerticalBarOf(Handle()); }
  int TopIndex() const { return static_cast<int>(SendMessageW(Handle(), LVM_GETTOPINDEX, 0, 0)); }
};

}  // namespace

TEST(ListViewSkinner, SystemThumbDragKeepsTheSkinnedBarWhileItRuns) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  ListViewForm lv;
  ASSERT_NE(lv.skinner, nullptr);
  EXPECT_FALSE(lv.skinner->OwnThumbTracking);  // the system drags a list view's thumb
  ASSERT_NE(lv.skinner->HeaderSkinner, nullptr);
  const TBarPlace bar = lv.VerticalBar();
  const TBarScan before = ScanBar(*Capture(lv.Handle()), bar, 9, 13);
  ASSERT_EQ(before.Foreign, 0);
  ASSERT_EQ(before.ThumbStart, 0);
  const int grab = kS + before.ThumbLength / 2;

  TBarScan during;
  int partDuringDrag = -1, offsetDuringDrag = -1;
  TTimerScript script({
      MoveTo([&] { return ScreenPoint(lv.Handle(), bar.Left + kS / 2, bar.Top + grab); }),
      Do([&] { MouseDown(); }),
      MoveTo([&] { return ScreenPoint(lv.Handle(), bar.Left + kS / 2, bar.Top + grab + 20); }),
      MoveTo([&] { return ScreenPoint(lv.Handle(), bar.Left + kS / 2, bar.Top + grab + 50); }),
      Until([&] { return lv.TopIndex() > 0 && lv.skinner->PressedPart == Bar::kVertThumb; }),
      // Inside the system's tracking loop.
      Do([&] {
        partDuringDrag = lv.skinner->PressedPart;
        offsetDuringDrag = lv.skinner->Vert.ThumbOffset;
        during = ScanBar(*Capture(lv.Handle()), bar, 9, 13);
        SaveWindowScreenshot(lv.form->Handle(), L"scrollbar-listview-drag");
      }),
      Do([&] { MouseUp(); }),
      Until([&] { return lv.skinner->PressedPart == Bar::kPressedNone; }),
  });
  ASSERT_TRUE(script.Run()) << script.Diagnosis();
  EXPECT_EQ(partDuringDrag, Bar::kVertThumb);
  EXPECT_GT(offsetDuringDrag, 0);
  EXPECT_EQ(during.ThumbStart, offsetDuringDrag);
  EXPECT_EQ(during.ThumbColour, Images().Thumb(true, Bar::kThumbPressed));
  EXPECT_EQ(during.Foreign, 0);
  EXPECT_EQ(during.ArrowMismatches, 0);
  DWORD_PTR ignored;
  SendMessageTimeoutW(lv.Handle(), WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
  const TBarScan after = ScanBar(*Capture(lv.Handle()), bar, 9, 13);
  EXPECT_GT(lv.TopIndex(), 0);
  EXPECT_EQ(after.ThumbColour, Images().Thumb(true, Bar::kThumbNormal));
  EXPECT_EQ(after.Foreign, 0);
  EXPECT_EQ(after.ArrowMismatches, 0);
}

TEST(ScrollBarControlSkinner, DrawsTheControlAndFollowsItsArrowsAndPosition) {
  RequireSkinnedMainWindow();
  const int kS = BarSize();
  auto form = NewForm(300, 200);
  auto* scroll = new TScrollBar(form.get());
  scroll->SetParent(form.get());
  scroll->SetKind(TScrollBarKind::sbVertical);
  const int length = 100 + 2 * kS;
  scroll->SetBounds(20, 10, kS, length);
  scroll->SetPageSize(10);
  scroll->SetParams(45, 0, 99);
  TWinSkinForm* skinned = ShowSkinned(*form);
  auto* skinner = SkinnerAs<TSkinScControl>(skinned, scroll->Handle());
  ASSERT_NE(skinner, nullptr);
  const TBarPlace bar{0, 0, length, true};
  TBarScan scan = ScanBar(*Capture(scroll->Handle()), bar, 9, 13);
  EXPECT_EQ(scan.ThumbStart, 46);  // as a control's own bar with the same range, page and position
  EXPECT_EQ(scan.ThumbLength, 10);
  EXPECT_EQ(scan.Foreign, 0);
  EXPECT_EQ(scan.ArrowMismatches, 0);

  // Focused, the system would blink a caret over its own thumb; hovered, it would redraw parts
  // of its bar. Sampled over more than one blink, the bar keeps the skin.
  scroll->SetFocus();
  const DWORD blink = GetCaretBlinkTime();
  int blemished = 0, samples = 0;
  DWORD start = 0;
  TTimerScript watch({
      Do([&] { start = GetTickCount(); }),
      MoveTo([&] { return ScreenPoint(scroll->Handle(), kS / 2, kS / 2); }),
      MoveTo([&] { return ScreenPoint(scroll->Handle(), kS / 2, kS + 50); }),
      MoveTo([&] { return ScreenPoint(scroll->Handle(), kS / 2, length - kS / 2); }),
      Until([&] {
        const TBarScan sample = ScanBar(*Capture(scroll->Handle()), bar, 9, 13);
        ++samples;
        blemished += sample.Foreign + sample.ArrowMismatches + (sample.ThumbStart != 46);
        return GetTickCount() - start > blink * 3;
      }),
  });
  ASSERT_TRUE(watch.Run()) << watch.Diagnosis();
  EXPECT_GT(samples, 3);
  EXPECT_EQ(blemished, 0);

  // A new position from the program shows at once.
  scroll->SetPosition(90);
  scan = ScanBar(*Capture(scroll->Handle()), bar, 9, 13);
  EXPECT_EQ(scan.ThumbStart, 90);

  // The down arrow held: the control steps down, the arrow shows its pressed frame until let go.
  scroll->SetPosition(0);
  TBarScan held;
  TTimerScript script({
      MoveTo([&] { return ScreenPoint(scroll->Handle(), kS / 2, length - kS / 2); }),
      Do([&] { MouseDown(); }),
      Until([&] { return skinner->PressedPart == Bar::kDownArrow && scroll->Position() > 0; }),
      MoveTo([&] { return ScreenPoint(scroll->Handle(), kS / 2 + 1, length - kS / 2 + 1); }),
      Do([&] { held = ScanBar(*Capture(scroll->Handle()), bar, 9, 14); }),
      Do([&] { MouseUp(); }),
      Until([&] { return skinner->PressedPart == Bar::kPressedNone; }),
  });
  ASSERT_TRUE(script.Run()) << script.Diagnosis();
  EXPECT_EQ(held.ArrowMismatches, 0);
  EXPECT_EQ(held.Foreign, 0);
  DWORD_PTR ignored;
  SendMessageTimeoutW(scroll->Handle(), WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
  scan = ScanBar(*Capture(scroll->Handle()), bar, 9, 13);
  EXPECT_EQ(scan.ArrowMismatches, 0);
  EXPECT_EQ(scan.Foreign, 0);
  EXPECT_EQ(scan.ThumbStart, MulDiv(scroll->Position(), 90, 89));
  SaveWindowScreenshot(form->Handle(), L"scrollbar-control");
}

TEST(ListViewSkinner, MainWindowListViewWearsTheSkinAndStillTakesClicks) {
  TForm1& main = MainForm();
  TWinSkinForm* skinned = WaitSkinned(main.Handle());
  ASSERT_NE(skinned, nullptr);
  TListView& view = *main.ListView1;
  auto* skinner = SkinnerAs<TSkinListView>(skinned, view.Handle());
  ASSERT_NE(skinner, nullptr);
  EXPECT_FALSE(skinner->OwnThumbTracking);
  // More items than the list shows, as a long category would give: a vertical bar in the skin.
  for (int i = 0; i < 60; ++i) view.Items().Add()->SetCaption(L"调整 " + std::to_wstring(i));
  Settle(main.Handle());
  ASSERT_TRUE(GetWindowLongW(view.Handle(), GWL_STYLE) & WS_VSCROLL);
  const int kS = BarSize();
  const TBarPlace bar = VerticalBarOf(view.Handle());
  const TBarScan scan = ScanBar(*Capture(view.Handle()), bar, 9, 13);
  EXPECT_EQ(scan.ThumbStart, 0);
  EXPECT_GT(scan.ThumbLength, 0);
  EXPECT_EQ(scan.Foreign, 0);
  EXPECT_EQ(scan.ArrowMismatches, 0);
  SaveWindowScreenshot(main.Handle(), L"main-window-listview");

  // The wheel scrolls the list; the skinned thumb moves with it and nothing of the system's bar shows.
  TBarScan scrolled;
  TTimerScript wheel({
      MoveTo([&] { return ScreenPoint(view.Handle(), 40, 40); }),
      Do([&] { MouseWheel(-WHEEL_DELTA * 3); }),
      Until([&] { return GetScrollPos(view.Handle(), SB_VERT) > 0; }),
      Do([&] { scrolled = ScanBar(*Capture(view.Handle()), bar, 9, 13); }),
  });
  ASSERT_TRUE(wheel.Run()) << wheel.Diagnosis();
  EXPECT_GT(scrolled.ThumbStart, scan.ThumbStart);
  EXPECT_EQ(scrolled.ThumbStart, skinner->Vert.ThumbOffset);
  EXPECT_EQ(scrolled.Foreign, 0);
  EXPECT_EQ(scrolled.ArrowMismatches, 0);
  // A click on the skinned down arrow scrolls one step further.
  const POINT downArrow = bar.At(bar.Length - kS / 2, kS / 2);
  const int before = GetScrollPos(view.Handle(), SB_VERT);
  TTimerScript arrow({
      MoveTo([&] { return ScreenPoint(view.Handle(), downArrow.x, downArrow.y); }),
      Do([&] { MouseDown(); }),
      Do([&] { MouseUp(); }),
      Until([&] { return GetScrollPos(view.Handle(), SB_VERT) > before; }),
      Do([&] { scrolled = ScanBar(*Capture(view.Handle()), bar, 9, 13); }),
  });
  ASSERT_TRUE(arrow.Run()) << arrow.Diagnosis();
  EXPECT_EQ(scrolled.ThumbStart, skinner->Vert.ThumbOffset);
  EXPECT_EQ(scrolled.Foreign, 0);

  // And back to the top, so that the items are where the click below expects them.
  TTimerScript back({
      MoveTo([&] { return ScreenPoint(view.Handle(), 40, 40); }),
      Until([&] {
        if (GetScrollPos(view.Handle(), SB_VERT) == 0) return true;
        MouseWheel(WHEEL_DELTA);
        return false;
      }),
  });
  ASSERT_TRUE(back.Run()) << back.Diagnosis();
  Settle(main.Handle());

  // A click on an item selects it: the skinner leaves the list's own mouse handling alone.
  RECT item{LVIR_BOUNDS};
  ASSERT_TRUE(ListView_GetItemRect(view.Handle(), 2, &item, LVIR_ICON));
  POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(view.Handle(), &at);
  TTimerScript script({
      MoveTo([&] { return at; }),
      Do([&] { MouseDown(); }),
      Do([&] { MouseUp(); }),
      Until([&] { return view.ItemIndex() == 2; }),
  });
  EXPECT_TRUE(script.Run()) << "the clicked item was not selected";
  view.Items().Clear();
  Settle(main.Handle());
}

TEST(ScrollBarSkinner, RepaintingEverySkinnedControlLeavesNoGdiObjectBehind) {
  RequireSkinnedMainWindow();
  // One of each kind: list view (bars and header), list box, memo with both bars, combo box,
  // edit, scroll-bar control.
  auto form = NewForm(520, 300);
  auto place = [&](TWinControl* control, int x, int y, int w, int h) {
    control->SetParent(form.get());
    control->SetBounds(x, y, w, h);
  };
  auto* view = new TListView(form.get());
  place(view, 10, 10, 220, 150);
  view->SetViewStyle(TViewStyle::vsReport);
  static_cast<TListColumn*>(view->Columns()->Add())->SetCaption(L"名称");
  for (int i = 0; i < 40; ++i) view->Items().Add()->SetCaption(L"条目 " + std::to_wstring(i));
  auto* list = new TListBox(form.get());
  place(list, 240, 10, 120, 80);
  list->SetItems({L"一", L"二", L"三", L"四", L"五", L"六", L"七", L"八", L"九", L"十"});
  auto* memo = new TMemo(form.get());
  place(memo, 370, 10, 140, 80);
  memo->SetScrollBars(TScrollStyle::ssBoth);
  memo->SetWordWrap(false);
  memo->SetLines({L"一行很长很长很长很长很长很长的文字", L"2", L"3", L"4", L"5", L"6", L"7", L"8"});
  auto* combo = new TComboBox(form.get());
  place(combo, 240, 110, 150, 24);
  combo->SetItems({L"甲", L"乙"});
  auto* edit = new TEdit(form.get());
  place(edit, 240, 150, 150, 24);
  auto* scroll = new TScrollBar(form.get());
  place(scroll, 10, 200, 220, BarSize());
  TWinSkinForm* skinned = ShowSkinned(*form);
  ASSERT_NE(skinned, nullptr);
  for (HWND w : {view->Handle(), list->Handle(), memo->Handle(), combo->Handle(), edit->Handle(), scroll->Handle()})
    ASSERT_NE(SkinnerOf(skinned, w), nullptr);
  const HWND window = form->Handle();
  auto repaintAll = [&](int times) {
    for (int i = 0; i < times; ++i) {
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
      SendMessageW(view->Handle(), WM_VSCROLL, i % 2 ? SB_LINEUP : SB_LINEDOWN, 0);
      SendMessageW(view->Handle(), WM_VSCROLL, SB_ENDSCROLL, 0);
      scroll->SetPosition(i % 100);
      Application->ProcessMessages();
    }
  };
  repaintAll(5);  // whatever is made once on first use is made now
  const int before = GdiRoom();
  repaintAll(300);
  EXPECT_EQ(GdiRoom(), before) << "GDI objects left behind by 300 skinned repaints";
}
