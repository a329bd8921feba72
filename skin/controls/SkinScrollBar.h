#pragma once
// TSkinScrollBar: paints the non-client scroll bars of a windowed control (list box, memo, tree
// view, rich edit, any control with WS_HSCROLL or WS_VSCROLL) from the skin's arrow strip, tracks
// and thumbs, over the bars the system draws: the system paints its frame first, the skin then
// covers the bars. With its own thumb tracking on, a press on a thumb runs the skinner's drag loop
// instead of the system's.
#include "skin/controls/SkinControl.h"

class TSkinScrollBar : public TSkinControl {
  KORVEL_CLASS(TSkinScrollBar)
 public:
  using TSkinControl::TSkinControl;

  // PressedPart.
  enum : int32_t {
    kPressedNone = 0, kLeftArrow = 1, kRightArrow = 2, kUpArrow = 3, kDownArrow = 4, kHorzThumb = 5, kVertThumb = 6
  };
  // The arrow strip's frames: left, right, up, down; each normal, then pressed.
  static constexpr int kArrowFrames = 23;
  struct TArrowFrames {
    int Normal, Pressed, PressedPart;
  };
  static constexpr TArrowFrames kArrows[4] = {
      {1, 2, kLeftArrow}, {5, 6, kRightArrow}, {9, 10, kUpArrow}, {13, 14, kDownArrow}};
  // Thumb frames.
  static constexpr int kThumbNormal = 1, kThumbPressed = 2;
  // The bar is designed this thick and scaled to the real thickness.
  static constexpr int kDesignThickness = 16;
  // Larger rectangles are not drawn.
  static constexpr int kMaxExtent = 10000;

  // One bar's geometry along its length.
  struct TBarMetrics {
    int32_t ArrowSize = 0;    // SM_CXHSCROLL
    int32_t TrackLength = 0;  // bar length minus both arrows
    int32_t ThumbLength = 0;
    int32_t ThumbOffset = 0;  // thumb start after the first arrow
    DWORD StyleBit = 0;       // WS_HSCROLL or WS_VSCROLL
  };

  int32_t PressedPart = kPressedNone;
  DWORD Style = 0, ExStyle = 0;  // re-read at each paint
  TRect CornerRect{};
  bool Tracking = false;          // the skinner's own thumb drag is running
  bool OwnThumbTracking = false;  // a press on a thumb starts the skinner's own drag
  bool InVScroll = false, InHScroll = false;
  SCROLLINFO HorzInfo{sizeof(SCROLLINFO)}, VertInfo{sizeof(SCROLLINFO)};
  TRect HorzBarRect{}, VertBarRect{};
  TBarMetrics Horz{0, 0, 0, 0, WS_HSCROLL}, Vert{0, 0, 0, 0, WS_VSCROLL};

  // The scroll-bar attach: the flag switches the skinner's own thumb dragging on.
  void AttachControl(TControl* control, TSkinData* skinData, bool ownThumbTracking, TCanvas* canvas) override;
  void AttachScrollBars(TControl* control, TSkinData* skinData, bool ownThumbTracking, TCanvas* canvas);
  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

  // Bar rectangles and the corner, from the window rectangle at the origin.
  void LayoutScrollBars(const TRect& rect);
  void DrawScrollBar(HDC dc, const TRect& bar, bool horizontal);
  // Thumb length and offset from the bar's scroll information; kept while tracking or when the
  // bar has no range.
  void UpdateThumb(const TRect& bar, bool horizontal);
  // The part under a point p along the bar: SB_LINEUP, SB_PAGEUP, SB_THUMBTRACK, SB_PAGEDOWN,
  // SB_LINEDOWN, or -1 past the bar.
  int ScrollHitTest(int p, bool horizontal) const;
  bool HandleNcButtonDown(TMessage& message);
  void TrackThumb(bool horizontal, UINT scrollMessage);
  // Asks for a repaint once the system's drawing for the current message is done.
  void PostRepaint();

 protected:
  // The bar's min, max, page, pos and track pos (GetScrollInfo of SB_HORZ or SB_VERT here).
  virtual bool ReadScrollInfo(bool horizontal, SCROLLINFO& info) const;
  // Which PressedPart a scroll code of a bar's message stands for.
  static int32_t PressedPartFor(UINT scrollMessage, int code);
  TBarMetrics& Metrics(bool horizontal) { return horizontal ? Horz : Vert; }
  SCROLLINFO& Info(bool horizontal) { return horizontal ? HorzInfo : VertInfo; }
  // Hands a button press on a bar to the system, whose tracking loop draws the system's bar as it
  // takes each message: each of those messages asks for a repaint that comes after that drawing.
  void LetSystemTrack(TMessage& message);
  // The posted repaint arrived.
  void RepaintPosted();
  bool repaintPosted_ = false;

 private:
  // One message of the thumb drag; false once the drag has ended.
  bool TrackMessage(const MSG& msg, bool horizontal, UINT scrollMessage);
  struct TDrag {
    POINT Start{};
    int32_t StartOffset = 0;
    int32_t LastPos = 0;
  } drag_;
};
