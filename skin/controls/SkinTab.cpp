/*
 * Paints a tab control over its own painting. The page rectangle comes from TCM_ADJUSTRECT grown
 * by four pixels. The tab strip beside it is composed in StripBitmap: for left and right tabs it
 * is built lying down with each item's rectangle mapped by ItemInStrip, then turned. It is copied
 * to the DC, clipped around the scroll arrows when they show. PrepareTabImages runs on attach and
 * on each skin change so that TabSide, TabImage and PageBorderImage match the window style and the
 * skin. The scroll-arrow child gets its TSkinUpDown lazily, on any paint after it appears.
 */
#include "skin/controls/SkinTab.h"

#include <commctrl.h>

#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/controls/WindowFont.h"
#include "skin/data/BitmapUtils.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinTab::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinTab, TSkinControl>(L"TSkinTab");
  return info;
}

namespace {

// DrawStrip gives kFocusedFrame to the tab that TCM_GETCURFOCUS reports, which need not be the
// selected one.
constexpr int kNormalFrame = 1, kFocusedFrame = 2;
// The text buffer holds 80 characters plus the terminator, so longer captions are cut.
constexpr int kItemTextLength = 80;
constexpr int kCentred = 1;  // the caption's alignment
// The page's border is drawn from the border image with these edges whatever the skin gives.
constexpr int kBorderLeft = 4, kBorderTop = 5, kBorderRight = 4, kBorderBottom = 4;
// How far the page's edge grows beyond the system's display rectangle.
constexpr int kPageGrowth = 4;

// TabSide by style: [TCS_VERTICAL][TCS_BOTTOM, which is also TCS_RIGHT].
constexpr uint8_t kSideOfStyle[2][2] = {{TSkinTab::kSideTop, TSkinTab::kSideBottom},
                                        {TSkinTab::kSideLeft, TSkinTab::kSideRight}};

// Only the first image is checked here; PrepareTabImages fills its bitmaps only when Bitmap2 is
// present as well.
bool HasTabs(const TSkinData* data) { return data && data->Tabs && !data->Tabs->Bitmap.Empty(); }

// Tabs on these sides are composed with the strip's width and height swapped.
bool Lying(uint8_t side) { return side == TSkinTab::kSideLeft || side == TSkinTab::kSideRight; }

}  // namespace

void TSkinTab::AttachWindow(HWND handle, TSkinData* skinData, TCanvas* canvas) {
  TSkinControl::AttachWindow(handle, skinData, canvas);
  Focused = GetFocus() == Handle;
  Enabled = (GetWindowLongW(Handle, GWL_STYLE) & WS_DISABLED) == 0;
  PrepareTabImages();
  AttachTabUpDown();
}

void TSkinTab::SkinChanged() {
  TSkinControl::SkinChanged();
  PrepareTabImages();
}

void TSkinTab::Notification(TComponent* component, TOperation operation) {
  TSkinControl::Notification(component, operation);
  // Clearing the pointer keeps DrawStrip from using a freed skinner; AttachTabUpDown then creates
  // a new one on the next paint if the arrows still exist.
  if (operation == TOperation::opRemove && component == UpDownSkinner) UpDownSkinner = nullptr;
}

void TSkinTab::ReadTabSide() {
  const auto style = static_cast<DWORD>(GetWindowLongW(Handle, GWL_STYLE));
  // Example: TCS_VERTICAL with TCS_RIGHT picks [1][1], kSideRight; TCS_BOTTOM alone picks [0][1],
  // kSideBottom.
  TabSide = kSideOfStyle[(style & TCS_VERTICAL) ? 1 : 0][(style & TCS_BOTTOM) ? 1 : 0];
}

void TSkinTab::PrepareTabImages() {
  ReadTabSide();
  TabImage.Clear();
  PageBorderImage.Clear();
  // The side is read even when the images stay empty.
  if (!HasTabs(SkinData) || SkinData->Tabs->Bitmap2.Empty()) return;
  TabImage.Assign(SkinData->Tabs->Bitmap);
  // Both copies are converted to 24 bits before any flip or turn.
  TabImage.SetPixelFormat(TPixelFormat::pf24bit);
  PageBorderImage.Assign(SkinData->Tabs->Bitmap2);
  PageBorderImage.SetPixelFormat(TPixelFormat::pf24bit);
  // Tabs on the sides are drawn lying down and turned afterwards; only the border turns now.
  switch (TabSide) {
    case kSideBottom:
      FlipVertical(TabImage);
      FlipVertical(PageBorderImage);
      break;
    case kSideLeft:
      RotateLeft(PageBorderImage);
      break;
    case kSideRight:
      RotateRight(PageBorderImage);
      break;
  }
}

HWND TSkinTab::FindTabUpDown() const {
  // The arrows are the first child of the up-down window class; without a handle or such a child
  // the result is null.
  return Handle ? FindWindowExW(Handle, nullptr, UPDOWN_CLASSW, nullptr) : nullptr;
}

bool TSkinTab::AttachTabUpDown() {
  HWND arrows = FindTabUpDown();
  if (!arrows) return false;
  if (!UpDownSkinner) {
    // Owned and released like every skinner of the form; without a form skinner, by this one.
    auto* skinner = new TSkinUpDown(Owner() ? Owner() : this);
    try {
      // If attaching throws, the skinner is deleted and UpDownSkinner stays null, so the next call
      // tries again; the arrows' visibility is still reported.
      skinner->AttachWindow(arrows, SkinData, Canvas);
    } catch (...) {
      delete skinner;
      return (GetWindowLongW(arrows, GWL_STYLE) & WS_VISIBLE) != 0;
    }
    if (TWinSkinForm* form = FormSkinner()) form->RegisterSkinner(skinner);
    // This makes Notification clear UpDownSkinner when the skinner is freed.
    skinner->FreeNotification(this);
    UpDownSkinner = skinner;
  }
  return (GetWindowLongW(arrows, GWL_STYLE) & WS_VISIBLE) != 0;
}

void TSkinTab::DrawTab(HDC dc, const TRect& rect, int frame) {
  const TDataSkinBorder& tabs = *SkinData->Tabs;
  // frame is 1 or 2 from DrawStrip; the edge sizes here come from the skin, unlike the page
  // border's fixed ones.
  DrawNineSlice(dc, rect, TabImage, false, tabs.Tile != 0, tabs.Trans == 1, tabs.FrameCount, frame, tabs.LeftWidth,
                tabs.TopHeight, tabs.RightWidth, tabs.BottomHeight);
}

void TSkinTab::DrawControl(HDC dc, const TRect& rect) {
  if (!HasTabs(SkinData)) {
    // The arrows are still skinned when the tabs keep the system's painting.
    AttachTabUpDown();
    return;  // the system's painting stays
  }
  TRect page = rect;
  // FALSE turns the control's rectangle into its display rectangle; the four-pixel growth then
  // puts the page edge outside it.
  SendMessageW(Handle, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  InflateRect(&page, kPageGrowth, kPageGrowth);
  // On the tab side the strip takes one more pixel off the page.
  switch (TabSide) {
    // Example: a display top of 24 grows to 20 and becomes 21, so the strip covers rows rect.top
    // to 20.
    case kSideTop: ++page.top; break;
    case kSideBottom: --page.bottom; break;
    case kSideLeft: ++page.left; break;
    case kSideRight: --page.right; break;
  }
  DrawStrip(dc, rect, page);
  // The page border uses fixed edges of 4, 5, 4 and 4 pixels and is skipped without the second
  // image.
  if (!SkinData->Tabs->Bitmap2.Empty())
    DrawNineSliceEdges(dc, page, PageBorderImage, false, 1, 1, kBorderLeft, kBorderTop, kBorderRight, kBorderBottom);
}

// item is TCM_GETITEMRECT's rectangle; the result is in StripBitmap's coordinates before any turn.
TRect TSkinTab::ItemInStrip(TRect item, const TRect& rect, const TRect& page) const {
  switch (TabSide) {
    case kSideTop:
      OffsetRect(&item, 0, 1);
      return item;
    case kSideBottom:
      // Example: page.bottom 180 and item top 183 give row 2 of the strip.
      OffsetRect(&item, 0, -(page.bottom + 1));
      return item;
    case kSideLeft: {
      const int w = StripBitmap.Width();
      // w is the strip's height here. Example: w 100 and item (2,10,20,40) give (60,2,90,20),
      // which RotateLeft brings back to the tab's place.
      return Rect(w - item.bottom, item.left, w - item.top, item.right);
    }
    default:
      // kSideRight: positions along the strip are measured from rect.right, ready for RotateRight.
      return Rect(item.top - 1, rect.right - item.right, item.bottom - 1, rect.right - item.left);
  }
}

void TSkinTab::DrawStrip(HDC dc, const TRect& rect, const TRect& page) {
  TRect strip{};
  switch (TabSide) {
    case kSideTop: strip = Rect(rect.left, rect.top, rect.right, page.top); break;
    case kSideBottom: strip = Rect(rect.left, page.bottom, rect.right, rect.bottom); break;
    case kSideLeft: strip = Rect(rect.left, rect.top, page.left, rect.bottom); break;
    default: strip = Rect(page.right, rect.top, rect.right, rect.bottom); break;
  }
  const int width = RectWidth(strip), height = RectHeight(strip);
  // Nothing is drawn when the page leaves no room for a strip.
  if (width <= 0 || height <= 0) return;
  if (Lying(TabSide))
    StripBitmap.SetSize(height, width);
  else
    StripBitmap.SetSize(width, height);
  // A size that cannot be allocated leaves the strip undrawn.
  if (StripBitmap.Empty()) return;
  TCanvas& canvas = *StripBitmap.Canvas();
  // The whole strip is filled first, including room that no tab covers.
  FillBackground(canvas.Handle(), Rect(0, 0, StripBitmap.Width(), StripBitmap.Height()));
  // The window's font, or the system font a tab control uses without one.
  if (!TakeWindowFont(canvas, Handle)) {
    LOGFONTW system{};
    if (GetObjectW(GetStockObject(SYSTEM_FONT), sizeof(system), &system)) canvas.Font()->SetLogFont(system);
  }

  const TDataSkinBorder& tabs = *SkinData->Tabs;
  const int count = static_cast<int>(SendMessageW(Handle, TCM_GETITEMCOUNT, 0, 0));
  // Focus, not selection, decides which tab gets frame 2.
  const int focused = static_cast<int>(SendMessageW(Handle, TCM_GETCURFOCUS, 0, 0));
  const auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(Handle, TCM_GETIMAGELIST, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t text[kItemTextLength + 1] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_STATE;
    item.pszText = text;
    item.cchTextMax = kItemTextLength;
    // -1 means no image; it and the text are reset if the query fails, since the call may have
    // changed them.
    item.iImage = -1;
    if (!SendMessageW(Handle, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item))) {
      text[0] = 0;
      item.iImage = -1;
    }
    RECT r{};
    // A tab whose rectangle cannot be read is left out.
    if (!SendMessageW(Handle, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r))) continue;
    const TRect tab = ItemInStrip(r, rect, page);
    const int frame = i == focused ? kFocusedFrame : kNormalFrame;
    DrawTab(canvas.Handle(), tab, frame);
    canvas.Font()->SetColor(frame == kNormalFrame ? tabs.NormalColour2 : tabs.MouseOverColour2);
    // A null text pointer is drawn as an empty caption.
    DrawNativeImageCaption(canvas, tab, kCentred, item.pszText ? item.pszText : L"", item.iImage, images);
  }

  // Turning the swapped bitmap restores the strip's own width and height for the copy below.
  if (TabSide == kSideRight) RotateRight(StripBitmap);
  if (TabSide == kSideLeft) RotateLeft(StripBitmap);

  HDC from = StripBitmap.Canvas()->Handle();
  // AttachTabUpDown returns true only when the arrow child exists and is visible.
  if (AttachTabUpDown()) {
    // The scroll arrows paint themselves; the strip goes around them.
    RECT arrows{}, window{};
    GetWindowRect(FindTabUpDown(), &arrows);
    GetWindowRect(Handle, &window);
    // The arrows' rectangle is made relative to the tab control's window origin, the same origin
    // used for the strip.
    OffsetRect(&arrows, -window.left, -window.top);
    // keep holds the DC's state around the clip change.
    TSavedDCState keep(dc);
    ExcludeClipRect(dc, arrows.left, arrows.top, arrows.right, arrows.bottom);
    BitBlt(dc, strip.left, strip.top, width, height, from, 0, 0, SRCCOPY);
  } else {
    BitBlt(dc, strip.left, strip.top, width, height, from, 0, 0, SRCCOPY);
  }
}
