/*
 * Paints the non-client scroll bars of a windowed control from skin images after the system's own
 * painting, and can replace the system's thumb drag with a local modal loop. AttachScrollBars
 * takes over the window procedure and forces a frame recalculation. BeforeMessage sends a press on
 * a bar either to HandleNcButtonDown and TrackThumb, or to the system through LetSystemTrack,
 * whose message-filter hook posts a repaint after each system draw. DrawControl re-reads the
 * styles, LayoutScrollBars places the bars and the corner, and DrawScrollBar composes each bar in
 * a work bitmap before stretching it onto the DC. UpdateThumb caches scroll info and thumb
 * geometry in HorzInfo/VertInfo and Horz/Vert, and ScrollHitTest and TrackMessage read what the
 * last paint left there.
 */
#include "skin/controls/SkinScrollBar.h"

#include <algorithm>
#include <utility>

#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/base/WinControl.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinScrollBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinScrollBar, TSkinControl>(L"TSkinScrollBar");
  return info;
}

namespace {

// The tracks hold four frames; the first is drawn.
constexpr int kTrackFrames = 4, kTrackFrame = 1;
// The shortest thumb of a bar with a page, on the Windows 95 family a fraction of the arrow.
constexpr int kMinThumb = 8;
// Tested against WindowsVersion in UpdateThumb to choose the shortest thumb.
constexpr DWORD kWindows95Family = 0x80000000;

// Which pressed part a scroll code of a bar stands for; other codes release every part.
struct TScrollCodePart {
  UINT Message;
  int Code;
  int32_t Part;
};
// Searched in order by PressedPartFor. SB_LINELEFT and SB_LINEUP share a value, so the message
// tells them apart. Page codes, SB_THUMBPOSITION and SB_ENDSCROLL are absent, so they map to
// kPressedNone and every part draws normal.
constexpr TScrollCodePart kScrollCodeParts[] = {
    {WM_HSCROLL, SB_LINELEFT, TSkinScrollBar::kLeftArrow},  {WM_HSCROLL, SB_LINERIGHT, TSkinScrollBar::kRightArrow},
    {WM_HSCROLL, SB_THUMBTRACK, TSkinScrollBar::kHorzThumb}, {WM_VSCROLL, SB_LINEUP, TSkinScrollBar::kUpArrow},
    {WM_VSCROLL, SB_LINEDOWN, TSkinScrollBar::kDownArrow},  {WM_VSCROLL, SB_THUMBTRACK, TSkinScrollBar::kVertThumb},
};

// A skin object counts only if it exists and its bitmap has pixels; without one, the track, thumb
// or whole drawing is skipped.
bool Usable(const std::unique_ptr<TDataSkinObject>& object) { return object && !object->Bitmap.Empty(); }

// Clears a flag when the scope ends, also when the control's handling throws.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

// The skinner whose bar the system is tracking in its modal loop, while it does.
TSkinScrollBar* systemTracked = nullptr;

// Called by the system's tracking loop before it takes each message.
LRESULT CALLBACK SystemTrackingFilter(int code, WPARAM wParam, LPARAM lParam) {
  CallbackBarrier(nullptr, [&] {
    // Only the scroll-bar tracking loop's calls ask for a repaint, and PostRepaint keeps at most
    // one repaint message queued.
    if (code == MSGF_SCROLLBAR && systemTracked) systemTracked->PostRepaint();
  });
  // The chain is continued for every code, so other filters on the thread still see each message.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A message filter for the life of the system's tracking of one bar.
class TSystemTrackingScope {
 public:
  // The previous skinner is kept, so nested scopes restore it. The hook covers the current thread
  // only. If installing it fails, hook_ is null and the system tracks without the extra repaints.
  explicit TSystemTrackingScope(TSkinScrollBar* skinner)
      : previous_(std::exchange(systemTracked, skinner)),
        hook_(SetWindowsHookExW(WH_MSGFILTER, SystemTrackingFilter, nullptr, GetCurrentThreadId())) {}
  // Undone in reverse order: the hook goes first, so no filter call sees the restored pointer.
  ~TSystemTrackingScope() {
    if (hook_) UnhookWindowsHookEx(hook_);
    systemTracked = previous_;
  }
  TSystemTrackingScope(const TSystemTrackingScope&) = delete;
  TSystemTrackingScope& operator=(const TSystemTrackingScope&) = delete;

 private:
  TSkinScrollBar* previous_;
  HHOOK hook_;
};

}  // namespace

// Example: WM_VSCROLL with SB_LINEDOWN gives kDownArrow, and WM_HSCROLL with SB_PAGELEFT gives
// kPressedNone.
int32_t TSkinScrollBar::PressedPartFor(UINT scrollMessage, int code) {
  for (const TScrollCodePart& rule : kScrollCodeParts)
    if (rule.Message == scrollMessage && rule.Code == code) return rule.Part;
  return kPressedNone;
}

void TSkinScrollBar::AttachControl(TControl* control, TSkinData* skinData, bool ownThumbTracking, TCanvas* canvas) {
  AttachScrollBars(control, skinData, ownThumbTracking, canvas);
}

void TSkinScrollBar::AttachScrollBars(TControl* control, TSkinData* skinData, bool ownThumbTracking,
                                      TCanvas* canvas) {
  // Attaching twice, a null control or a windowless one does nothing; the cast to TWinControl
  // below relies on IsWindowed.
  if (Control || !control || !control->IsWindowed()) return;
  SkinData = skinData;
  Canvas = canvas;
  Control = control;
  Handle = static_cast<TWinControl*>(control)->Handle();
  TakeOverWindowProc(control);
  if (TWinSkinForm* form = FormSkinner()) form->RegisterSkinner(this);
  Tracking = InVScroll = InHScroll = false;
  HorzInfo.cbSize = VertInfo.cbSize = sizeof(SCROLLINFO);
  Horz.StyleBit = WS_HSCROLL;
  Vert.StyleBit = WS_VSCROLL;
  OwnThumbTracking = ownThumbTracking;
  // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again, now through the taken-over
  // procedure.
  SetWindowPos(Handle, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // The frame is recalculated without a redraw; the bars of a shown control wear the skin at once.
  if (IsWindowVisible(Handle)) SendMessageW(Handle, WM_NCPAINT, 1, 0);
}

bool TSkinScrollBar::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      // The control's own frame calculation stands, so the space of the system bars is kept for
      // the skin to paint over.
      CallOldProc(message);
      return false;
    case WM_NCMOUSEMOVE:
      // Hovering a bar would make the system redraw its own bar over the skin.
      return message.WParam != HTHSCROLL && message.WParam != HTVSCROLL;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (message.WParam != HTHSCROLL && message.WParam != HTVSCROLL) return true;
      // Only a single press can start the skinner's own drag, and only if it lands on the thumb. A
      // double click, or a press on an arrow or the track, goes to the system's loop.
      if (message.Msg == WM_NCLBUTTONDOWN && OwnThumbTracking && HandleNcButtonDown(message)) return false;
      LetSystemTrack(message);
      return false;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      // A child scroll-bar control's notice is the control's business, not this frame's bars.
      if (message.LParam) return true;
      // During the system's tracking, the pressed look follows the scroll code it sends; any code
      // that is not in the table clears it.
      PressedPart = PressedPartFor(message.Msg, LOWORD(message.WParam));
      {
        // While the control handles the notice, DrawControl keeps this bar's style bit and
        // DrawScrollBar skips the bar, so a paint from inside the handler keeps the layout and
        // does not draw a half-updated bar.
        TFlagScope handling(message.Msg == WM_HSCROLL ? InHScroll : InVScroll);
        CallOldProc(message);
      }
      // Painted after the flag is cleared, so the bar shows the new position.
      PaintWindow(nullptr);
      return false;
    }
    // The repaint queued by PostRepaint during the system's tracking.
    case ScrollBarRepaintMessage:
      RepaintPosted();
      return false;
  }
  return true;
}

void TSkinScrollBar::PostRepaint() {
  // If posting fails, repaintPosted_ stays false, so the next filter call tries again.
  if (repaintPosted_ || !Handle) return;
  repaintPosted_ = PostMessageW(Handle, ScrollBarRepaintMessage, 0, 0) != 0;
}

void TSkinScrollBar::LetSystemTrack(TMessage& message) {
  // The scope spans exactly the system's modal tracking inside CallOldProc.
  TSystemTrackingScope filter(this);
  CallOldProc(message);
}

void TSkinScrollBar::RepaintPosted() {
  // Cleared before painting, so a filter call during the paint can queue the next repaint.
  repaintPosted_ = false;
  PaintWindow(nullptr);
}

void TSkinScrollBar::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCPAINT:
      PaintWindow(nullptr);
      return;
    case WM_PRINT:
      // WM_PRINT carries its target DC in wParam, so the bars are drawn onto that DC.
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_PAINT:
      // A paint DC in wParam covers the client area only, where no bar is.
      if (!message.WParam) PaintWindow(nullptr);
      return;
  }
  TSkinControl::AfterMessage(message);
}

bool TSkinScrollBar::ReadScrollInfo(bool horizontal, SCROLLINFO& info) const {
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_ALL;
  // Returns false if the control reports no information for that bar.
  return GetScrollInfo(Handle, horizontal ? SB_HORZ : SB_VERT, &info) != 0;
}

void TSkinScrollBar::DrawControl(HDC dc, const TRect& rect) {
  if (!SkinData || !Usable(SkinData->Scrollbar)) return;
  Style = static_cast<DWORD>(GetWindowLongW(Handle, GWL_STYLE));
  ExStyle = static_cast<DWORD>(GetWindowLongW(Handle, GWL_EXSTYLE));
  // Keeps a bar laid out while its notice is handled, so the other bar and the corner stay where
  // they were.
  if (InVScroll) Style |= WS_VSCROLL;
  if (InHScroll) Style |= WS_HSCROLL;
  const bool horizontal = Style & WS_HSCROLL, vertical = Style & WS_VSCROLL;
  if (!horizontal && !vertical) return;
  if (rect.top > kMaxExtent || rect.left > kMaxExtent) return;
  LayoutScrollBars(rect);
  if (horizontal && !IsRectEmpty(&HorzBarRect)) DrawScrollBar(dc, HorzBarRect, true);
  if (vertical && !IsRectEmpty(&VertBarRect)) DrawScrollBar(dc, VertBarRect, false);
  if (horizontal && vertical && !IsRectEmpty(&CornerRect)) FillBackground(dc, CornerRect);
}

// The inset e is half of what remains of the window size once the client size and one bar
// thickness are taken off. Example: w=120, client.right=100, s=16 gives e=2. The height is used
// when there is only a horizontal bar.
void TSkinScrollBar::LayoutScrollBars(const TRect& rect) {
  const int w = RectWidth(rect), h = RectHeight(rect);
  const int s = GetSystemMetrics(SM_CXHSCROLL);
  RECT client{};
  GetClientRect(Handle, &client);
  const bool horizontal = Style & WS_HSCROLL, vertical = Style & WS_VSCROLL;
  const bool left = ExStyle & WS_EX_LEFTSCROLLBAR;
  const int e = vertical ? (w - client.right - s) / 2 : (h - client.bottom - s) / 2;
  Horz.ArrowSize = Vert.ArrowSize = s;
  HorzBarRect = VertBarRect = CornerRect = TRect{};
  if (horizontal && vertical) {
    if (left) {
      // With WS_EX_LEFTSCROLLBAR, the vertical bar sits on the left and the horizontal bar starts
      // after it.
      HorzBarRect = TRect{e + s, h - e - s, w - e, h - e};
      VertBarRect = TRect{e, e, e + s, h - e - s};
    } else {
      HorzBarRect = TRect{e, h - e - s, w - e - s, h - e};
      VertBarRect = TRect{w - e - s, e, w - e, h - e - s};
    }
    // The corner spans the vertical bar's columns and the horizontal bar's rows.
    CornerRect = TRect{VertBarRect.left, HorzBarRect.top, VertBarRect.right, HorzBarRect.bottom};
  } else if (horizontal) {
    HorzBarRect = TRect{e, h - e - s, w - e, h - e};
  } else if (vertical) {
    VertBarRect = left ? TRect{e, e, e + s, h - e} : TRect{w - e - s, e, w - e, h - e};
  }
}

void TSkinScrollBar::DrawScrollBar(HDC dc, const TRect& bar, bool horizontal) {
  // Skipped while the control handles this bar's own scroll notice.
  if (horizontal ? InHScroll : InVScroll) return;
  const int length = horizontal ? RectWidth(bar) : RectHeight(bar);
  const int across = horizontal ? RectHeight(bar) : RectWidth(bar);
  if (length <= 0 || length > kMaxExtent || across <= 0 || across > kMaxExtent) return;
  // The bar is composed at full length but at the design thickness across. Example: a horizontal
  // bar of 200×17 is built at 200×16 and stretched by 17/16 on the last line.
  const int workWidth = horizontal ? length : kDesignThickness, workHeight = horizontal ? kDesignThickness : length;
  TBitmap work(workWidth, workHeight);
  if (work.Empty()) return;
  HDC to = work.Canvas()->Handle();
  TStretchModeScope mode(to, COLORONCOLOR);
  {
    TOwnedBrush background(CreateSolidBrush(ColorToRGB(SkinData->ScrollbarColour)));
    const RECT all{0, 0, workWidth, workHeight};
    ::FillRect(to, &all, background);
  }
  // The arrow size was set by LayoutScrollBars in the same paint.
  TBarMetrics& metrics = Metrics(horizontal);
  const int s = metrics.ArrowSize;
  auto along = [horizontal](int begin, int end) {
    return horizontal ? TRect{begin, 0, end, kDesignThickness} : TRect{0, begin, kDesignThickness, end};
  };

  // Track.
  const std::unique_ptr<TDataSkinObject>& track = horizontal ? SkinData->HorzScroll : SkinData->VertScroll;
  // The track spans the bar between the two arrows.
  if (Usable(track))
    DrawNineSlice(to, along(s, length - s), track->Bitmap, false, track->Tile != 0, track->Trans != 0, kTrackFrames,
                  kTrackFrame, track->LeftWidth, track->TopHeight, track->RightWidth, track->BottomHeight);

  // Arrows: half the bar each when it is shorter than two.
  const int a = length < 2 * s ? length / 2 : s;
  // kArrows is ordered left, right, up, down, so indices 0 and 1 serve a horizontal bar and 2 and
  // 3 a vertical one.
  const TArrowFrames& first = kArrows[horizontal ? 0 : 2];
  const TArrowFrames& second = kArrows[horizontal ? 1 : 3];
  auto frameOf = [this](const TArrowFrames& arrow) {
    return PressedPart == arrow.PressedPart ? arrow.Pressed : arrow.Normal;
  };
  TBitmap& arrows = SkinData->Scrollbar->Bitmap;
  DrawStateImage(*work.Canvas(), along(0, a), kArrowFrames, frameOf(first), arrows);
  DrawStateImage(*work.Canvas(), along(length - a, length), kArrowFrames, frameOf(second), arrows);

  // Thumb.
  UpdateThumb(bar, horizontal);
  const std::unique_ptr<TDataSkinObject>& thumb = horizontal ? SkinData->HorzScrollThumb : SkinData->VertScrollThumb;
  // A thumb longer than the track is not drawn. During the skinner's own drag, UpdateThumb keeps
  // the metrics, so the offset comes from TrackMessage.
  if (Usable(thumb) && metrics.ThumbLength <= metrics.TrackLength) {
    // The offset counts from the end of the first arrow.
    const int start = s + metrics.ThumbOffset;
    const bool pressed = PressedPart == (horizontal ? kHorzThumb : kVertThumb);
    DrawNineSlice(to, along(start, start + metrics.ThumbLength), thumb->Bitmap, false, false, thumb->Trans != 0,
                  thumb->FrameCount, pressed ? kThumbPressed : kThumbNormal, thumb->LeftWidth, thumb->TopHeight,
                  thumb->RightWidth, thumb->BottomHeight);
  }

  // The design thickness scaled to the bar's.
  TStretchModeScope screenMode(dc, COLORONCOLOR);
  // The stretch maps the design thickness onto the real one; the length is copied one to one.
  StretchBlt(dc, bar.left, bar.top, RectWidth(bar), RectHeight(bar), to, 0, 0, workWidth, workHeight, SRCCOPY);
}

void TSkinScrollBar::UpdateThumb(const TRect& bar, bool horizontal) {
  // During the skinner's drag, TrackMessage owns the thumb offset, and a refresh here would make
  // the thumb jump back.
  if (Tracking) return;
  TBarMetrics& metrics = Metrics(horizontal);
  const int s = metrics.ArrowSize;
  // The track length: the bar minus both arrows.
  const int length = (horizontal ? RectWidth(bar) : RectHeight(bar)) - 2 * s;
  SCROLLINFO si{};
  if (!ReadScrollInfo(horizontal, si)) return;
  const int range = si.nMax - si.nMin;
  // With no range, the previous metrics and cached info stay as they were.
  if (range <= 0) return;
  const int page = static_cast<int>(si.nPage);
  int thumb;
  if (page != 0) {
    const int shortest = (WindowsVersion & kWindows95Family) ? s / 2 : kMinThumb;
    // Example: page 10, track 100, range 50 gives MulDiv 20, which is kept as long as it is not
    // below the shortest thumb.
    thumb = std::max(MulDiv(page, length, range), shortest);
  } else {
    // Without a page, the thumb has the system's fixed thumb width.
    thumb = GetSystemMetrics(SM_CXHTHUMB);
  }
  if (thumb >= length) thumb = length;
  int offset;
  // If the page equals the range, the thumb starts at the track's start and is one pixel shorter
  // than computed.
  if (page == range) {
    offset = 0;
    thumb -= 1;
  } else {
    // Example: nPos-nMin=20, travel 100-20=80, range-page=40 gives offset 40.
    offset = MulDiv(si.nPos - si.nMin, length - thumb, range - page);
  }
  if (offset > length - thumb) offset = length - thumb;
  SCROLLINFO& info = Info(horizontal);
  // Cached for TrackMessage, which maps drag offsets back to positions with these values.
  info.nMin = si.nMin;
  info.nMax = si.nMax;
  info.nPage = si.nPage;
  info.nPos = si.nPos;
  info.nTrackPos = si.nTrackPos;
  metrics.ThumbLength = thumb;
  metrics.ThumbOffset = offset;
  metrics.TrackLength = length;
}

// Parts follow each other: arrow, track before the thumb, thumb, track after it, arrow. Example:
// s=16, offset 30, thumb 20, track 100: p=50 is SB_THUMBTRACK, p=70 SB_PAGEDOWN, p=120
// SB_LINEDOWN.
int TSkinScrollBar::ScrollHitTest(int p, bool horizontal) const {
  const TBarMetrics& m = horizontal ? Horz : Vert;
  const int s = m.ArrowSize;
  if (p < s) return SB_LINEUP;
  if (p < s + m.ThumbOffset) return SB_PAGEUP;
  if (p < s + m.ThumbOffset + m.ThumbLength) return SB_THUMBTRACK;
  if (p < s + m.TrackLength) return SB_PAGEDOWN;
  if (p < 2 * s + m.TrackLength) return SB_LINEDOWN;
  return -1;
}

bool TSkinScrollBar::HandleNcButtonDown(TMessage& message) {
  if (message.WParam != HTHSCROLL && message.WParam != HTVSCROLL) return false;
  // Screen coordinates are signed 16-bit, so the casts keep negative positions on monitors left of
  // or above the primary one.
  POINT p{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
  ScreenToClient(Handle, &p);
  const bool horizontal = message.WParam == HTHSCROLL;
  // Any other part returns false, and BeforeMessage then hands the press to the system.
  if (ScrollHitTest(horizontal ? p.x : p.y, horizontal) != SB_THUMBTRACK) return false;
  PressedPart = horizontal ? kHorzThumb : kVertThumb;
  // The pressed thumb is painted before the modal loop takes over.
  PaintWindow(nullptr);
  TrackThumb(horizontal, horizontal ? WM_HSCROLL : WM_VSCROLL);
  return true;
}

void TSkinScrollBar::TrackThumb(bool horizontal, UINT scrollMessage) {
  Tracking = true;
  // The drag is measured from the cursor, offset and position at the press.
  GetCursorPos(&drag_.Start);
  drag_.StartOffset = Metrics(horizontal).ThumbOffset;
  drag_.LastPos = Info(horizontal).nPos;
  // The button may come up over another window: the drag keeps the mouse until then.
  SetCapture(Handle);
  while (Tracking) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Capture taken away (another window, a system key) ends the drag where it is.
      if (!IsWindow(Handle) || GetCapture() != Handle) {
        // A synthesized button-up sends the last position, so the control ends where the thumb
        // was.
        TrackMessage(MSG{Handle, WM_LBUTTONUP}, horizontal, scrollMessage);
        break;
      }
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      // WM_QUIT is posted again, so the application's own loop also ends.
      PostQuitMessage(static_cast<int>(msg.wParam));
      Tracking = false;
      break;
    }
    if (!TrackMessage(msg, horizontal, scrollMessage)) break;
  }
  Tracking = false;
  // Capture is released only if this window still holds it.
  if (IsWindow(Handle) && GetCapture() == Handle) ReleaseCapture();
}

bool TSkinScrollBar::TrackMessage(const MSG& msg, bool horizontal, UINT scrollMessage) {
  switch (msg.message) {
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:
      // The final position is sent synchronously; SB_ENDSCROLL is posted, so it arrives after the
      // current message.
      Tracking = false;
      if (!IsWindow(Handle)) return false;
      SendMessageW(Handle, scrollMessage, MAKEWPARAM(SB_THUMBPOSITION, drag_.LastPos), 0);
      PostMessageW(Handle, scrollMessage, SB_ENDSCROLL, 0);
      return false;
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE:
      // A mouse move is dispatched and then falls through to reposition the thumb. Any other
      // message is only dispatched.
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      break;
    default:
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      return true;
  }
  TBarMetrics& metrics = Metrics(horizontal);
  SCROLLINFO& info = Info(horizontal);
  const int page = static_cast<int>(info.nPage), range = info.nMax - info.nMin;
  // With a page, the whole track maps to the range; without one, only the thumb's travel does.
  const int span = page != 0 ? metrics.TrackLength : metrics.TrackLength - metrics.ThumbLength;
  if (span <= 0) return true;
  const int moved = horizontal ? msg.pt.x - drag_.Start.x : msg.pt.y - drag_.Start.y;
  const int offset = std::min(std::max(0, drag_.StartOffset + moved), span);
  // Example: nMin 0, offset 40, range 100, span 80 gives position 50.
  int pos = info.nMin + MulDiv(offset, range, span);
  if (page != 0) {
    // Example: nMax 99, page 10: a position of 95 becomes 90, the last position at which a full
    // page fits.
    if (pos >= info.nMax - page) pos = info.nMax - page + 1;
  } else {
    pos = std::min(pos, info.nMax);
  }
  pos = std::max(pos, info.nMin);
  // An unchanged position sends nothing, so small mouse moves do not flood the control.
  if (pos == drag_.LastPos) return true;
  drag_.LastPos = pos;
  // Only the position is applied; the cached range and page stay untouched.
  info.fMask = SIF_POS;
  info.nPos = info.nTrackPos = pos;
  // The thumb follows the mouse, but stays on the track.
  metrics.ThumbOffset = std::min(offset, std::max(0, metrics.TrackLength - metrics.ThumbLength));
  // Set without a redraw, so the system does not draw its own bar; the control's handling of the
  // notice below shows the change.
  SetScrollInfo(Handle, horizontal ? SB_HORZ : SB_VERT, &info, FALSE);
  SendMessageW(Handle, scrollMessage, MAKEWPARAM(SB_THUMBTRACK, pos), 0);
  return true;
}
