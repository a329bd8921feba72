// Painting the skinned frame: borders, the title strip with its caption text and caption buttons.
// The whole frame is composed off screen and reaches the window in one block transfer, the client
// area clipped out.
#include <windows.h>

#include <algorithm>

#include "skin/controls/SkinManager.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/NCObject.h"
#include "skin/forms/WinSkinMenu.h"
#include "skin/forms/WinSkinForm.h"

namespace {

// Buttons with action 3 or 11 are drawn with the window's icon (IconBitmap) instead of their skin
// bitmap.
bool IsIconButton(const TDataSkinSysButton& b) { return b.Action == 3 || b.Action == 11; }

// The off-screen surface a whole frame is composed in: the window's size, in the window surface's
// own 32-bit format (a copy that needs no conversion costs a twentieth of one that does), and not
// cleared first, since the frame's parts cover all of it that reaches the window.
class FrameSurface {
 public:
  // The memory DC is compatible with the given DC. A positive height gives a bottom-up DIB. If the
  // DIB cannot be created or selected, selected_ stays null and the surface tests false.
  FrameSurface(HDC compatible, int width, int height) : dc_(compatible) {
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (bitmap_ && dc_) selected_ = SelectObject(dc_, bitmap_.Get());
  }
  // The DC's own bitmap goes back in before either handle is freed.
  ~FrameSurface() {
    if (selected_) SelectObject(dc_, selected_);
  }
  FrameSurface(const FrameSurface&) = delete;
  FrameSurface& operator=(const FrameSurface&) = delete;
  // True only once the DIB has been selected into the memory DC.
  explicit operator bool() const { return selected_ != nullptr; }
  HDC Get() const { return dc_; }

 private:
  TMemoryDC dc_;
  TOwnedBitmap bitmap_;
  HGDIOBJ selected_ = nullptr;
};

}  // namespace

// Parts 1 to 4 are the left, right, top and bottom borders; any other value yields null. An active
// window, or a border with a single frame, uses frame 1; an inactive window with a two-frame
// border uses frame 2.
std::unique_ptr<TBitmap> TWinSkinForm::RenderBorderPart(int part, int width, int height) {
  TDataSkinBorder* border = nullptr;
  switch (part) {
    case 1: border = SkinData->BorderLeft.get(); break;
    case 2: border = SkinData->BorderRight.get(); break;
    case 3: border = SkinData->BorderTop.get(); break;
    case 4: border = SkinData->BorderBottom.get(); break;
    default: return nullptr;
  }
  // The border object for parts 1 to 4 is dereferenced unchecked, so SkinData must hold all four
  // borders. A negative size or an empty skin bitmap yields null.
  if (width < 0 || height < 0 || border->Bitmap.Empty()) return nullptr;
  // Top and bottom hold their state frames stacked, the sides side by side; the middle is
  // stretched only for Stretch = 1.
  const bool vertical = part == 3 || part == 4;
  const bool tile = border->Tile != 1;
  const int frame = Active || border->FrameCount == 1 ? 1 : 2;
  return BuildNineSlice(TRect{0, 0, width, height}, border->Bitmap, border->LeftWidth, border->TopHeight,
                        border->RightWidth, border->BottomHeight, vertical, tile, border->FrameCount, frame);
}

// Renders a new bitmap at the rectangle's size on every call and copies it to the rectangle's
// origin in dc. Nothing is drawn when rendering yields nothing.
void TWinSkinForm::PaintBorderPart(int part, const TRect& rect, HDC dc) {
  if (RectWidth(rect) < 0 || RectHeight(rect) < 0) return;
  std::unique_ptr<TBitmap> rendered = RenderBorderPart(part, RectWidth(rect), RectHeight(rect));
  if (!rendered || rendered->Empty()) return;
  BitBlt(dc, rect.left, rect.top, RectWidth(rect), RectHeight(rect), rendered->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// The frame is painted only while the skin is active or refreshing, only for a skinned frame kind,
// and never for an MDI child that is minimized or maximized.
bool TWinSkinForm::FramePaintable() const {
  if (SkinPhase != kPhaseActive && SkinPhase != kPhaseRefreshing) return false;
  if (FrameKind == kFrameUnskinned) return false;
  return !(WindowKind == kMdiChild && ShowState != kShowNormal);
}

// With a null dc, the window's own frame DC is taken and released here. WindowRect, WindowWidth
// and WindowHeight are refreshed before anything is drawn, because PaintTitleBar and
// LayoutCaptionButtons read them. Any exception abandons the paint. The early returns inside the
// try also skip clearing HotObject.
void TWinSkinForm::PaintFrame(HDC dc) {
  if (!FramePaintable() || !SkinData) return;
  TWindowFrameDC ownDc(dc ? nullptr : WindowHandle);
  HDC target = dc ? dc : ownDc.Get();
  if (!target) return;
  try {
    RECT window{};
    GetWindowRect(WindowHandle, &window);
    WindowRect = window;
    const int width = RectWidth(window), height = RectHeight(window);
    WindowWidth = width;
    WindowHeight = height;
    if (width <= 0 || height <= 0) return;
    FrameSurface surface(target, width, height);
    if (!surface) return;
    HDC composed = surface.Get();
    // The side and bottom borders go down first, because PaintTitleBar starts from the surface's
    // top rows as they stand.
    PaintBorderPart(1, TRect{0, 0, FrameLeft, height}, composed);
    PaintBorderPart(2, TRect{width - FrameRight, 0, width, height}, composed);
    PaintBorderPart(4, TRect{FrameLeft, height - FrameBottom, width - FrameRight, height}, composed);
    PaintTitleBar(composed);
    if (MenuBarSkinner)
      MenuBarSkinner->PaintMenuBar(composed, TRect{FrameLeft, FrameTop, width - FrameRight, FrameTop + MenuBarHeight});
    // The saved DC state removes the client-area exclusion again, so the caller's DC keeps its
    // clip region. Example: an 800x600 window with frame widths 4 on the left, right and bottom,
    // FrameTop 30 and MenuBarHeight 20 excludes (4,50)-(796,596).
    TSavedDCState saved(target);
    ExcludeClipRect(target, FrameLeft, FrameTop + MenuBarHeight, width - FrameRight, height - FrameBottom);
    BitBlt(target, 0, 0, width, height, composed, 0, 0, SRCCOPY);
  } catch (...) {
    // A frame that cannot be painted now is painted at the next WM_NCPAINT.
  }
  HotObject = nullptr;
}

// The strip starts as a copy of the composed surface's top FrameTop rows. The top border then goes
// over the span between the side frames, followed by the caption text. The strip is saved as
// captionBackground_ before any button is drawn, because PaintCaptionButton later uses that copy
// as the clean ground for one button. Layout, the buttons and the copy back to dc follow.
void TWinSkinForm::PaintTitleBar(HDC dc) {
  const int width = WindowWidth;
  if (width <= 0 || FrameTop <= 0) return;
  TitleCache.SetSize(width, FrameTop);
  TCanvas& strip = *TitleCache.Canvas();
  BitBlt(strip.Handle(), 0, 0, width, FrameTop, dc, 0, 0, SRCCOPY);
  const TRect title{FrameLeft, 0, width - FrameRight, FrameTop};
  PaintBorderPart(3, title, strip.Handle());
  PaintCaptionText(strip, title);
  captionBackground_.SetSize(width, FrameTop);
  BitBlt(captionBackground_.Canvas()->Handle(), 0, 0, width, FrameTop, strip.Handle(), 0, 0, SRCCOPY);
  LayoutCaptionButtons();
  PaintCaptionButtons(strip);
  BitBlt(dc, 0, 0, width, FrameTop, strip.Handle(), 0, 0, SRCCOPY);
  SetBkMode(dc, OPAQUE);
}

// The rectangle is measured from t's top-left corner, so dx and dy are offsets from t. Example: t
// is 700x30, the measured width with the text-back ends is 200 and the text height is 16. Centred,
// dx = (700-200)/2 = 250. With TextShiftVert 4, dy = (30-16)/2 + 2 = 9.
void TWinSkinForm::PaintCaptionText(TCanvas& canvas, const TRect& t) {
  const TDataSkinTitle& skin = *SkinData->Title;
  HDC dc = canvas.Handle();
  TSavedDCState saved(dc);
  canvas.SetFont(*CaptionFont);
  HDC fontDc = canvas.Handle();  // selects the font
  SetTextColor(fontDc, ColorToRGB(Active ? SkinData->TitleTextActive : SkinData->TitleTextNoActive));
  SetBkMode(fontDc, TRANSPARENT);
  // 1-2. Measure the prefix, a blank and the caption; room for the text-back ends.
  const String measured = CaptionPrefix + L" " + CaptionText;
  TRect r = t;
  DrawTextW(fontDc, measured.c_str(), static_cast<int>(measured.size()), &r, DT_CALCRECT | DT_NOCLIP);
  r.right += skin.TXTBackleft + skin.TXTBackRight;
  // 3. Alignment: the margins of the title object hold TextShift, TextShiftVert, TextRightClip.
  const int textShift = skin.LeftWidth, textShiftVert = skin.TopHeight, textRightClip = skin.RightWidth;
  int dx = 0;
  switch (skin.TextAlignment) {
    case 0: dx = textShift; break;
    case 1: dx = (RectWidth(t) - RectWidth(r)) / 2; break;
    case 2: dx = RectWidth(t) - textRightClip - RectWidth(r); break;
    default: dx = 0;
  }
  // Right-to-left captions ignore TextAlignment and are placed as if right-aligned.
  if (RightToLeft) dx = RectWidth(t) - textRightClip - RectWidth(r);
  const int dy = (RectHeight(t) - RectHeight(r)) / 2 + textShiftVert / 2;
  OffsetRect(&r, dx, dy);
  // 4. Keep clear of the caption buttons.
  if (WindowStyle & WS_POPUP)
    r.right = std::max<LONG>(r.right, RightButtonsLeft - 5);
  else
    r.right = std::min<LONG>(r.right, t.right - textRightClip);
  // LayoutCaptionButtons places the buttons with Align 2, 3, 8 and 9 beside this rectangle.
  CaptionTextRect = r;
  // 6. The text-back image, two frames stacked: active above inactive.
  if (!skin.Bitmap.Empty())
    DrawThreeSlice(canvas, TRect{r.left, t.top, r.right, t.bottom}, const_cast<TBitmap&>(skin.Bitmap), true, true,
                   2, Active ? 1 : 2, skin.TXTBackleft, 0, skin.TXTBackRight, 0);
  // 7.
  r.left += skin.TXTBackleft;
  r.right -= skin.TXTBackRight;
  // The drawn text has no blank between the prefix and the caption, unlike the measured text.
  // DT_END_ELLIPSIS shortens it to fit r after the text-back ends are taken off.
  const String shown = CaptionPrefix + CaptionText;
  HDC textDc = canvas.Handle();
  SetBkMode(textDc, TRANSPARENT);
  SetTextColor(textDc, ColorToRGB(Active ? SkinData->TitleTextActive : SkinData->TitleTextNoActive));
  UINT format = DT_SINGLELINE | DT_END_ELLIPSIS;
  if (RightToLeft) format |= DT_RIGHT;
  DrawTextW(textDc, shown.c_str(), static_cast<int>(shown.size()), &r, format);
}

// Both visibility codes are passed through rule. Codes 0, 6 and 8 read differently in the first
// slot. A Visibility1 of 100 makes the second slot repeat the first. Example: Visibility 1 with
// Visibility1 3 shows the button only while the window is maximized and active. A maximize or
// minimize action without its box is always hidden. The result is stored in button.Visible, which
// PaintCaptionButtons reads. A bad index throws from at().
bool TWinSkinForm::IsCaptionButtonVisible(int index) {
  TWinSysButton& button = *CaptionButtons.at(static_cast<size_t>(index));
  const TDataSkinSysButton& skin = *button.SkinButton;
  const bool maximized = ShowState == kShowMaximized;
  const bool hasMax = CaptionStyles & kHasMaximizeBox, hasMin = CaptionStyles & kHasMinimizeBox,
             hasSysMenu = CaptionStyles & kHasSystemMenu;
  auto rule = [&](int value, bool first) {
    switch (value) {
      case 0: return first ? FrameKind != kFrameFixed && !(skin.Action == 0 && !hasSysMenu) : true;
      case 1: return maximized;
      case 2: return !maximized;
      case 3: return Active;
      case 4: return !Active;
      case 6: return first ? hasMax && hasSysMenu : hasMax;
      case 7: return !hasMax;
      case 8: return first ? hasMin && hasSysMenu : hasMin;
      case 9: return !hasMin;
      case 100: return ActiveMdiChildMaximized() && MenuBarHeight > 0;
      default: return value >= 200 && value <= 2000;
    }
  };
  const bool a = rule(skin.Visibility, true);
  const bool b = skin.Visibility1 == 100 ? a : rule(skin.Visibility1, false);
  bool visible = a && b;
  if (skin.Action == 1 && !hasMax) visible = false;
  if (skin.Action == 2 && !hasMin) visible = false;
  button.Visible = visible;
  return visible;
}

// Buttons that are hidden or have no bitmap are skipped and keep their previous BoundsRect. A
// button's size is one frame of its bitmap; a FrameCount below 1 counts as 1. For Align 1, Xcoord
// is measured from the window's right edge: WindowWidth 800 with Xcoord 30 gives left 770.
// RightButtonsLeft ends as the largest left edge among the right-aligned buttons, or 0 if there
// are none.
void TWinSkinForm::LayoutCaptionButtons() {
  RightButtonsLeft = 0;
  const int menuMargin = SkinData->MenuBar ? SkinData->MenuBar->LeftWidth : 0;
  for (int i = 0; i < static_cast<int>(CaptionButtons.size()); ++i) {
    TWinSysButton& button = *CaptionButtons[static_cast<size_t>(i)];
    const TDataSkinSysButton& skin = *button.SkinButton;
    if (!IsCaptionButtonVisible(i) || skin.Bitmap.Empty()) continue;
    const int fw = skin.Bitmap.Width() / std::max(1, skin.FrameCount);
    const int fh = skin.Bitmap.Height();
    TRect r{0, 0, fw, fh};
    switch (skin.Align) {
      case 0: OffsetRect(&r, skin.Xcoord, skin.Ycoord); break;
      case 1:
        OffsetRect(&r, WindowWidth - skin.Xcoord, skin.Ycoord);
        RightButtonsLeft = std::max<int32_t>(RightButtonsLeft, r.left);
        break;
      case 2:
      case 8: OffsetRect(&r, CaptionTextRect.left - fw - skin.Xcoord, skin.Ycoord); break;
      case 3:
      case 9: OffsetRect(&r, skin.Xcoord + CaptionTextRect.right, skin.Ycoord); break;
      case 100: {
        // Centred in the menu bar. Example: MenuBarHeight 20, a 14-pixel-high bitmap and FrameTop
        // 30 give y = 3 + 30 = 33.
        const int y = (MenuBarHeight - fh) / 2 + FrameTop;
        const int x = RightToLeft ? skin.Xcoord + menuMargin + FrameLeft
                                  : WindowWidth - skin.Xcoord - FrameRight - menuMargin;
        OffsetRect(&r, x, y);
        break;
      }
      default: break;
    }
    button.BoundsRect = r;
  }
}

// Only visible buttons with a bitmap and a Visibility other than 100 are drawn here. An active
// window, or a bitmap with fewer than four frames, uses frame 1; otherwise frame 4 is used.
void TWinSkinForm::PaintCaptionButtons(TCanvas& canvas) {
  for (auto& owned : CaptionButtons) {
    TWinSysButton& button = *owned;
    TDataSkinSysButton& skin = *button.SkinButton;
    if (!button.Visible || skin.Bitmap.Empty() || skin.Visibility == 100) continue;
    const int frame = Active || skin.FrameCount < 4 ? 1 : 4;
    if (IsIconButton(skin))
      DrawFrame(canvas.Handle(), button.BoundsRect, IconBitmap, true, 1, 1);
    else
      DrawFrame(canvas.Handle(), button.BoundsRect, skin.Bitmap, true, skin.FrameCount, frame);
  }
}

// Redraws one button straight to the window in the frame given by state, without repainting the
// whole frame. The ground beneath it is captionBackground_ when that copy holds the whole button.
// Failing that, the menu bar's background is used, shifted by the bar's origin. Failing both, the
// ground is taken from what the window currently shows. A hot Visibility-100 button uses frame 4.
void TWinSkinForm::PaintCaptionButton(TWinSysButton& button, int state) {
  TDataSkinSysButton& skin = *button.SkinButton;
  if (skin.Bitmap.Empty() || !FramePaintable()) return;
  const TRect& r = button.BoundsRect;
  if (RectWidth(r) <= 0 || RectHeight(r) <= 0) return;
  TWindowFrameDC dc(WindowHandle);
  if (!dc) return;
  // Composed over what lies beneath the buttons (the see-through parts of the new frame must not
  // show the old one): the title strip as it was before any button was drawn, or the menu bar
  // without its captions for an MDI button; then one copy to the window.
  TBitmap composed(RectWidth(r), RectHeight(r));
  HDC target = composed.Canvas()->Handle();
  auto holds = [&r](const TBitmap& beneath, int left, int top) {
    return !beneath.Empty() && r.left >= left && r.top >= top && r.right <= left + beneath.Width() &&
           r.bottom <= top + beneath.Height();
  };
  TWinSkinMenu* bar = MenuBarSkinner;
  if (holds(captionBackground_, 0, 0))
    BitBlt(target, 0, 0, RectWidth(r), RectHeight(r), captionBackground_.Canvas()->Handle(), r.left, r.top, SRCCOPY);
  else if (bar && holds(bar->Background, bar->BarRect.left, bar->BarRect.top))
    BitBlt(target, 0, 0, RectWidth(r), RectHeight(r), bar->Background.Canvas()->Handle(), r.left - bar->BarRect.left,
           r.top - bar->BarRect.top, SRCCOPY);
  else
    BitBlt(target, 0, 0, RectWidth(r), RectHeight(r), dc, r.left, r.top, SRCCOPY);
  const int frame = skin.Visibility == 100 && state == TNCObject::kHot ? 4 : state;
  const TRect local{0, 0, RectWidth(r), RectHeight(r)};
  if (IsIconButton(skin))
    DrawFrame(target, local, IconBitmap, true, 1, 1);
  else
    DrawFrame(target, local, skin.Bitmap, true, skin.FrameCount, frame);
  BitBlt(dc, r.left, r.top, RectWidth(r), RectHeight(r), target, 0, 0, SRCCOPY);
}

// The small-icon bitmap is filled with the skin's transparent colour first. WM_GETICON is asked
// for the small icon, then the big one, each with a one-second timeout that gives up on a hung
// window. An icon is copied at small-icon size, from its resource if possible, else by scaling;
// only that copy is destroyed. Without an icon, a main form's cached icon is borrowed, the last
// match in the list winning. The blank bitmap is the final fallback.
void TWinSkinForm::CaptureWindowIcon() {
  const int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
  TBitmap icon(cx, cy);
  icon.Canvas()->Brush()->SetColor(kSkinTransparentColor);
  icon.Canvas()->FillRect(TRect{0, 0, cx, cy});
  auto windowIcon = [this](WPARAM which) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(WindowHandle, WM_GETICON, which, 0, SMTO_ABORTIFHUNG, 1000, &result);
    return reinterpret_cast<HICON>(result);
  };
  HICON source = windowIcon(ICON_SMALL);
  if (!source) source = windowIcon(ICON_BIG);
  if (source) {
    HICON small = static_cast<HICON>(CopyImage(source, IMAGE_ICON, cx, cy, LR_COPYFROMRESOURCE));
    if (!small) small = static_cast<HICON>(CopyImage(source, IMAGE_ICON, cx, cy, 0));
    DrawIconEx(icon.Canvas()->Handle(), 0, 0, small ? small : source, cx, cy, 0, nullptr, DI_NORMAL);
    if (small) DestroyIcon(small);
    IconBitmap.Assign(icon);
    return;
  }
  // Without an icon of its own the window borrows the one the skin data remembers.
  if (SkinData->IconCache.Empty() && SkinManager) {
    for (TSkinData* data : SkinManager->SkinDataList)
      if (data->SkinFormtype == TSkinFormType::sfMainform && !data->IconCache.Empty())
        SkinData->IconCache.Assign(data->IconCache);
  }
  if (!SkinData->IconCache.Empty())
    IconBitmap.Assign(SkinData->IconCache);
  else
    IconBitmap.Assign(icon);
}

// The WM_MDIGETACTIVE call writes the active child's maximized flag into maximized through lParam.
bool TWinSkinForm::ActiveMdiChildMaximized() const {
  if (WindowKind != kMdiFrame || !MdiClient) return false;
  BOOL maximized = FALSE;
  HWND child = reinterpret_cast<HWND>(SendMessageW(MdiClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
  return child && maximized;
}
