/*
 * Paints a preview of a loaded skin into an offscreen bitmap. Paint fills the face colour, lays
 * out the four borders from their frame sizes and draws the caption back and text. It places the
 * caption buttons relative to that text, adds an optional menu bar and sample controls, and copies
 * the picture to the target with the skin's transparent colour left out. Each helper reads only
 * skin_ and draws one control kind; several return early when the skin lacks their object.
 * PaintPopupMenu stands apart: it builds its own nine-sliced background and copies it opaquely to
 * the target.
 */
#include "tools/skinsheet/SkinPreview.h"

#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "skin/data/SkinDraw.h"
#include "tools/skinsheet/SheetDrawing.h"

namespace {
int FrameSize(const TDataSkinObject* border, bool vertical) {
  // With no border object, or an empty bitmap, that side gets no room. Side borders divide their
  // width into frames and top and bottom borders their height; a 10-wide left border of two frames
  // gives 5.
  if (!border || border->Bitmap.Empty()) return 0;
  return vertical ? border->Bitmap.Height() / FramesOf(*border, true) : border->Bitmap.Width() / FramesOf(*border);
}

void UseSystemFont(TCanvas& canvas, bool caption) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // If the system metrics cannot be read, the canvas keeps the font it had.
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
  const LOGFONTW& font = caption ? metrics.lfCaptionFont : metrics.lfMenuFont;
  canvas.Font()->SetName(font.lfFaceName);
  canvas.Font()->SetHeight(font.lfHeight);
  // Only weight is carried over: bold at FW_BOLD or heavier, no style otherwise.
  canvas.Font()->SetStyle(font.lfWeight >= FW_BOLD ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
}

// The caption-button visibility rule for one of the two values (A from Visibility, B from
// Visibility1), for a sizable window with a system menu and no MDI.
bool VisibilityHolds(int value, const TPreviewWindow& w) {
  // Any value not listed, 5 included, is false unless it lies in 200..2000.
  switch (value) {
    case 0: return true;
    case 1: return w.Maximized;
    case 2: return !w.Maximized;
    case 3: return w.Active;
    case 4: return !w.Active;
    case 6: return w.HasMaximize;
    case 7: return !w.HasMaximize;
    case 8: return w.HasMinimize;
    case 9: return !w.HasMinimize;
    default: return value >= 200 && value <= 2000;
  }
}
}  // namespace

void TSkinPreview::Paint(TCanvas& target, int x, int y, const TPreviewWindow& window) {
  // Everything is drawn into this window-sized picture first, so the final copy can leave the
  // transparent colour out in one pass.
  TBitmap picture(window.Width, window.Height);
  TCanvas& canvas = *picture.Canvas();
  const int w = window.Width, h = window.Height;
  FillColour(canvas, Rect(0, 0, w, h), skin_.ButtonFace);
  const int left = FrameSize(skin_.BorderLeft.get(), false), right = FrameSize(skin_.BorderRight.get(), false);
  const int top = FrameSize(skin_.BorderTop.get(), true), bottom = FrameSize(skin_.BorderBottom.get(), true);
  // Frame 1 is used for an active window, or for any object with a single frame; frame 2 for an
  // inactive window otherwise.
  const auto frameOf = [&](const TDataSkinObject& o) { return window.Active || FramesOf(o) == 1 ? 1 : 2; };

  // The sides take the full window height, so the corners are theirs. The bottom and top span only
  // the gap between the sides.
  PaintBorder(canvas, Rect(0, 0, left, h), *skin_.BorderLeft, false, frameOf(*skin_.BorderLeft));
  PaintBorder(canvas, Rect(w - right, 0, w, h), *skin_.BorderRight, false, frameOf(*skin_.BorderRight));
  PaintBorder(canvas, Rect(left, h - bottom, w - right, h), *skin_.BorderBottom, true, frameOf(*skin_.BorderBottom));
  PaintBorder(canvas, Rect(left, 0, w - right, top), *skin_.BorderTop, true, frameOf(*skin_.BorderTop));
  // The caption goes over the top border. The rectangle it returns is the text back, which the
  // caption buttons are placed against.
  const TRect captionText = PaintCaption(canvas, Rect(left, 0, w - right, top), window, window.Active ? 1 : 2);
  PaintCaptionButtons(canvas, captionText, window);
  int clientTop = top;
  if (window.WithMenu) {
    // The menu bar is as tall as the system's menu metric and pushes the client area down by that
    // much.
    const int menuHeight = GetSystemMetrics(SM_CYMENU);
    PaintMenuBar(canvas, Rect(left, top, w - right, top + menuHeight), window.Active ? 1 : 2);
    clientTop += menuHeight;
  }
  if (window.WithControls) PaintClient(canvas, Rect(left, clientTop, w - right, h - bottom));
  // Pixels left in the skin's transparent colour, such as outside rounded corners, show the target
  // instead.
  DrawTransparent(target.Handle(), Rect(x, y, x + w, y + h), picture, kSkinTransparentColor);
}

void TSkinPreview::PaintBorder(TCanvas& canvas, const TRect& rect, TDataSkinObject& border, bool vertical,
                               int frameIndex) {
  if (border.Bitmap.Empty()) return;
  // The borders keep their Stretch key in Tile: 1 stretches the middle, anything else tiles it.
  auto part = BuildNineSlice(Rect(0, 0, RectWidth(rect), RectHeight(rect)), border.Bitmap, border.LeftWidth,
                             border.TopHeight, border.RightWidth, border.BottomHeight, vertical, border.Tile != 1,
                             FramesOf(border, vertical), frameIndex);
  // A failed or empty nine-slice draws nothing, and the face colour shows in that area.
  if (part && !part->Empty())
    BitBlt(canvas.Handle(), rect.left, rect.top, RectWidth(rect), RectHeight(rect), part->Canvas()->Handle(), 0, 0,
           SRCCOPY);
}

TRect TSkinPreview::PaintCaption(TCanvas& canvas, const TRect& title, const TPreviewWindow& window, int frameIndex) {
  const TDataSkinTitle& t = *skin_.Title;
  UseSystemFont(canvas, true);
  // The caption carries two leading blanks. The back's width also counts one trailing blank, plus
  // the TXTBackleft and TXTBackRight margins on either side.
  const String text = L"  " + window.Caption;
  const int textWidth = canvas.TextWidth(text + L" "), textHeight = canvas.TextHeight(text);
  const int width = textWidth + t.TXTBackleft + t.TXTBackRight;
  int dx = 0;
  // Any TextAlignment other than 0, 1 or 2 leaves the back at the title's left edge (dx = 0).
  switch (t.TextAlignment) {
    case 0: dx = t.LeftWidth; break;
    case 1: dx = (RectWidth(title) - width) / 2; break;
    case 2: dx = RectWidth(title) - t.RightWidth - width; break;
  }
  // The text is centred in the title and then moved down by half of TopHeight. For example, a
  // 28-high title, 13-high text and TopHeight 0 give dy = 7.
  const int dy = (RectHeight(title) - textHeight) / 2 + t.TopHeight / 2;
  TRect r = Rect(title.left + dx, title.top + dy, title.left + dx + width, title.top + dy + textHeight);
  // The back never reaches into the title's right margin, so a long caption is cut there.
  r.right = std::min<LONG>(r.right, title.right - t.RightWidth);
  // The back is drawn over the full title height even though r is only as tall as the text.
  if (!skin_.Title->Bitmap.Empty())
    DrawThreeSlice(canvas, Rect(r.left, title.top, r.right, title.bottom), skin_.Title->Bitmap, true, true, 2,
                   frameIndex, t.TXTBackleft, 0, t.TXTBackRight, 0);
  // The text is clipped to the back without its two margins, so it never covers the back's ends.
  const TRect clip = Rect(r.left + t.TXTBackleft, r.top, r.right - t.TXTBackRight, r.bottom);
  canvas.Brush()->SetStyle(TBrushStyle::bsClear);
  canvas.Font()->SetColor(window.Active ? skin_.TitleTextActive : skin_.TitleTextNoActive);
  canvas.TextRect(clip, clip.left, clip.top, text);
  // The returned rectangle includes the margins and is text-high, not title-high.
  return r;
}

void TSkinPreview::PaintCaptionButtons(TCanvas& canvas, const TRect& captionText, const TPreviewWindow& window) {
  for (size_t i = 0; i < skin_.SysButtons.size(); ++i) {
    TDataSkinSysButton& b = *skin_.SysButtons[i];
    // Both visibility values must hold, and maximise or minimise actions are dropped for a window
    // without that box.
    if (b.Visibility == 100) continue;  // MDI buttons belong in the menu bar
    if (!VisibilityHolds(b.Visibility, window) || !VisibilityHolds(b.Visibility1, window)) continue;
    if ((b.Action == 1 && !window.HasMaximize) || (b.Action == 2 && !window.HasMinimize)) continue;
    // Actions 3 and 11 draw the system's application icon at 16 × 16 in place of the button's
    // bitmap.
    const bool icon = b.Action == 3 || b.Action == 11;
    const int fw = icon ? 16 : b.Bitmap.Empty() ? 0 : b.Bitmap.Width() / FramesOf(b);
    const int fh = icon ? 16 : b.Bitmap.Height();
    // A non-icon button with an empty bitmap is skipped.
    if (fw == 0) continue;
    int x = b.Xcoord;
    switch (b.Align) {
      // Align 1 counts Xcoord back from the window's right edge: a 400-wide window and Xcoord 30
      // give x = 370. Align 2 and 8 go left of the caption back, 3 and 9 right of it; any other
      // Align uses Xcoord as it stands. Ycoord is used directly in every case.
      case 1: x = window.Width - b.Xcoord; break;
      case 2: case 8: x = captionText.left - fw - b.Xcoord; break;
      case 3: case 9: x = b.Xcoord + captionText.right; break;
    }
    const TRect rect = Bounds(x, b.Ycoord, fw, fh);
    if (icon) {
      DrawIconEx(canvas.Handle(), rect.left, rect.top, LoadIconW(nullptr, IDI_APPLICATION), 16, 16, 0, nullptr,
                 DI_NORMAL);
      continue;
    }
    // An inactive window shows frame 4 only when the button has four or more frames. The hot
    // button's frame 3 overrides both. HotCaptionButton is matched against the position in
    // SysButtons, skipped buttons included.
    int frame = window.Active || FramesOf(b) < 4 ? 1 : 4;
    if (int(i) == window.HotCaptionButton) frame = 3;
    DrawImageFrame(canvas, rect, b.Bitmap, FramesOf(b), frame);
  }
}

void TSkinPreview::PaintMenuBar(TCanvas& canvas, const TRect& bar, int frameIndex) {
  int x = 6;
  if (TDataSkinObject* m = skin_.MenuBar.get()) {
    // Tile 1 nine-slices the bar from its two frames; otherwise it is three-sliced. In either case
    // only the left and right widths serve as margins.
    if (m->Tile == 1)
      DrawNineSlice(canvas.Handle(), bar, m->Bitmap, true, false, false, 2, frameIndex, m->LeftWidth, 0,
                    m->RightWidth, 0);
    else
      DrawThreeSlice(canvas, bar, m->Bitmap, true, false, 2, frameIndex, m->LeftWidth, 0, m->RightWidth, 0);
    // Item captions start 4 pixels past the bar's left margin, or 6 pixels in when the skin has no
    // bar image and the plain colour is used.
    x = m->LeftWidth + 4;
  } else {
    FillColour(canvas, bar, skin_.MenubarColour);
  }
  UseSystemFont(canvas, false);
  const wchar_t* items[] = {L"File", L"Edit", L"View", L"Help"};
  x += bar.left;
  for (int i = 0; i < 4; ++i) {
    // Each item is its text width plus 10. Its button stops one pixel above the bar's bottom.
    const int bw = canvas.TextWidth(items[i]) + 10;
    const TRect button = Rect(x, bar.top, x + bw, bar.bottom - 1);
    if (i == 1) FrameColour(canvas, button, skin_.ButtonHilight);  // the hot look of a menu-bar button
    DrawCentred(canvas, button, items[i], skin_.MenuBarText);
    x += bw;
  }
}

void TSkinPreview::PaintClient(TCanvas& canvas, const TRect& client) {
  // The sample controls use a fixed font, unlike the caption and menu, which follow the system
  // metrics. Below, every sample sits at a fixed offset from (x, y) except the status bar, which
  // follows the client's bottom.
  canvas.Font()->SetName(L"Tahoma");
  canvas.Font()->SetHeight(-11);
  canvas.Font()->SetStyle({});
  const int x = client.left + 10, y = client.top + 10;
  PaintButtons(canvas, x, y);
  PaintChecks(canvas, x, y + 34);
  PaintProgress(canvas, Bounds(x, y + 62, 170, 16), 60);
  PaintCombo(canvas, Bounds(x + 190, y + 59, 140, 22));
  PaintTabs(canvas, Bounds(x, y + 92, 210, 100));
  PaintList(canvas, Bounds(x + 222, y + 92, 150, 100));
  PaintTrackBar(canvas, Bounds(x, y + 204, 170, 24));
  PaintUpDown(canvas, Bounds(x + 190, y + 204, 16, 22));
  PaintStatusBar(canvas, Rect(client.left, client.bottom - 20, client.right, client.bottom));
}

void TSkinPreview::PaintButtons(TCanvas& canvas, int x, int y) {
  TDataSkinButton& b = *skin_.Buttons;
  struct TSample { const wchar_t* Text; int Frame; TColor Colour; };
  // Frame order in the button image: 1 normal, 4 hover, 2 pressed, 3 disabled. The disabled text
  // uses ButtonShadow, not a colour of the button object.
  const TSample samples[] = {{L"OK", 1, b.NormalColour2}, {L"Hover", 4, b.MouseOverColour2},
                             {L"Pressed", 2, b.PressedColour2}, {L"Disabled", 3, skin_.ButtonShadow}};
  for (const TSample& s : samples) {
    const TRect rect = Bounds(x, y, 75, 24);
    DrawObjectFrame(canvas, rect, b, s.Frame);
    DrawCentred(canvas, rect, s.Text, s.Colour);
    // Buttons are 75 wide, and x steps by 83, leaving an 8-pixel gap.
    x += 83;
  }
}

void TSkinPreview::PaintChecks(TCanvas& canvas, int x, int y) {
  TDataSkinButton& b = *skin_.Buttons;
  const wchar_t* labels[] = {L"Check", L"Checked", L"Radio", L"Chosen"};
  for (int i = 0; i < 4; ++i) {
    // Samples 0 and 1 use the check image, 2 and 3 the radio one. Frame i % 2 + 1 gives frame 1
    // for the plain state and frame 2 for the marked one.
    TBitmap& image = i < 2 ? b.CheckBitmap : b.RadioBitmap;
    const int frames = i < 2 ? b.CheckButtonFrame : b.RadioButtonFrame;
    // The frame width is the image width divided by at least one frame. An empty image reserves 13
    // pixels but has height 0 and draws nothing.
    const int w = image.Empty() ? 13 : image.Width() / std::max(1, frames), h = image.Height();
    DrawImageFrame(canvas, Bounds(x, y, w, h), image, frames, i % 2 + 1);
    // The next sample starts after the image, a 4-pixel gap, the label and 16 more pixels.
    x += w + 4 + DrawLabel(canvas, x + w + 4, y, labels[i], skin_.ButtonText) + 16;
  }
}

void TSkinPreview::PaintProgress(TCanvas& canvas, const TRect& rect, int percent) {
  if (!skin_.Progress) return;
  DrawObjectFrame(canvas, rect, *skin_.Progress, 1);
  // Frame 2 covers the left percent of the track. A 170-wide bar at 60 fills 102 pixels.
  DrawObjectFrame(canvas, Rect(rect.left, rect.top, rect.left + RectWidth(rect) * percent / 100, rect.bottom),
                  *skin_.Progress, 2);
}

void TSkinPreview::PaintCombo(TCanvas& canvas, const TRect& rect) {
  if (!skin_.SunkEdge || !skin_.ComboButton) return;
  // The button is as wide as the system's horizontal scroll arrow plus 2. The white edit area
  // stops 2 pixels short of it and leaves 2 pixels of the sunken edge on the other sides.
  const int s = GetSystemMetrics(SM_CXHSCROLL), w = RectWidth(rect), h = RectHeight(rect);
  DrawObjectFrame(canvas, rect, *skin_.SunkEdge, 1);
  FillColour(canvas, Rect(rect.left + 2, rect.top + 2, rect.left + w - s - 4, rect.bottom - 2), clWhite);
  DrawLabel(canvas, rect.left + 5, rect.top + (h - canvas.TextHeight(L"Ag")) / 2, L"Item", skin_.WindowText);
  DrawImageFrame(canvas, Rect(rect.left + w - s - 2, rect.top, rect.right, rect.bottom), skin_.ComboButton->Bitmap,
                 FramesOf(*skin_.ComboButton), 1);
  // ExtraImages frame 1 is centred on the button as its glyph; PaintStatusBar uses frame 5 of the
  // same image as the size grip.
  if (TDataSkinObject* glyph = skin_.ExtraImages.get()) {
    const int gw = glyph->Bitmap.Width() / FramesOf(*glyph), gh = glyph->Bitmap.Height();
    const TRect area = Rect(rect.left + w - s - 2, rect.top, rect.right - 2, rect.bottom);
    DrawImageFrame(canvas, Bounds(area.left + (RectWidth(area) - gw) / 2, area.top + (RectHeight(area) - gh) / 2, gw, gh),
                   glyph->Bitmap, FramesOf(*glyph), 1);
  }
}

void TSkinPreview::PaintTabs(TCanvas& canvas, const TRect& rect) {
  TDataSkinBorder* tabs = skin_.Tabs.get();
  if (!tabs) return;
  const int tabHeight = 22;
  const TRect page = Rect(rect.left, rect.top + tabHeight, rect.right, rect.bottom);
  const wchar_t* names[] = {L"General", L"Advanced", L"About"};
  int x = rect.left + 2;
  for (int i = 0; i < 3; ++i) {
    const int w = canvas.TextWidth(names[i]) + 16;
    // Only the middle tab uses frame 2. It starts at the top, while the others start 2 pixels
    // lower.
    const int frame = i == 1 ? 2 : 1;
    // Every tab ends one pixel into the page, so it covers the page's top edge.
    const TRect tab = Rect(x, rect.top + (frame == 2 ? 0 : 2), x + w, page.top + 1);
    DrawObjectFrame(canvas, tab, *tabs, frame);
    DrawCentred(canvas, tab, names[i], frame == 2 ? tabs->MouseOverColour2 : tabs->NormalColour2);
    x += w;
  }
  // The page's edges come from Bitmap2; with none, only the face colour shows there.
  if (!tabs->Bitmap2.Empty())
    DrawNineSliceEdges(canvas.Handle(), page, tabs->Bitmap2, false, 1, 1, 4, 5, 4, 4);
  DrawLabel(canvas, page.left + 10, page.top + 12, L"Page text on the face colour", skin_.ButtonText);
}

void TSkinPreview::PaintList(TCanvas& canvas, const TRect& rect) {
  FillColour(canvas, rect, skin_.ButtonShadow);
  const TRect inside = Rect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
  FillColour(canvas, inside, clWhite);
  // The header's first column is 70 wide, and the rest stops short of the 16-wide scroll bar.
  const int bar = 16, headerHeight = 20;
  if (TDataSkinObject* header = skin_.Headerbar.get()) {
    const TRect first = Rect(inside.left, inside.top, inside.left + 70, inside.top + headerHeight);
    const TRect rest = Rect(first.right, inside.top, inside.right - bar, first.bottom);
    DrawObjectFrame(canvas, first, *header, 1);
    DrawObjectFrame(canvas, rest, *header, 1);
    DrawLabel(canvas, first.left + 4, first.top + 3, L"Name", skin_.ButtonText);
    DrawLabel(canvas, rest.left + 4, rest.top + 3, L"Value", skin_.ButtonText);
  }
  for (int i = 0; i < 4; ++i) {
    // Rows are 17 high and start 2 pixels below the header. The second row is drawn selected, in
    // highlight colours.
    const int rowTop = inside.top + headerHeight + 2 + i * 17;
    if (i == 1) FillColour(canvas, Rect(inside.left, rowTop, inside.right - bar, rowTop + 17), skin_.Hilight);
    DrawLabel(canvas, inside.left + 4, rowTop + 2, L"Setting " + std::to_wstring(i + 1),
              i == 1 ? skin_.HilightText : skin_.WindowText);
  }
  PaintVerticalScrollBar(canvas, Rect(inside.right - bar, inside.top, inside.right, inside.bottom));
}

// As the scroll-bar skinner composes a bar: the track, the two arrows, then the thumb.
void TSkinPreview::PaintVerticalScrollBar(TCanvas& canvas, const TRect& rect) {
  if (!skin_.Scrollbar) return;
  const int s = RectWidth(rect), length = RectHeight(rect);
  FillColour(canvas, rect, skin_.ScrollbarColour);
  if (skin_.VertScroll) DrawObjectFrame(canvas, Rect(rect.left, rect.top + s, rect.right, rect.bottom - s), *skin_.VertScroll, 1);
  TDataSkinObject& arrows = *skin_.Scrollbar;
  // In the arrow strip as skinpaint lays it out (four frames per direction: left, right, up,
  // down), frames 9 and 13 are the first, normal frame of the up and down groups.
  DrawImageFrame(canvas, Bounds(rect.left, rect.top, s, s), arrows.Bitmap, FramesOf(arrows), 9);
  DrawImageFrame(canvas, Bounds(rect.left, rect.bottom - s, s, s), arrows.Bitmap, FramesOf(arrows), 13);
  if (TDataSkinObject* thumb = skin_.VertScrollThumb.get()) {
    // The thumb is a third of the track between the arrows and starts 6 pixels below the top
    // arrow. The 98-high bar of PaintList with 16-pixel arrows gives (98 − 32) / 3 = 22.
    const int thumbLength = (length - 2 * s) / 3;
    DrawNineSlice(canvas.Handle(), Bounds(rect.left, rect.top + s + 6, s, thumbLength), thumb->Bitmap, false, false,
                  thumb->Trans != 0, FramesOf(*thumb), 1, thumb->LeftWidth, thumb->TopHeight, thumb->RightWidth,
                  thumb->BottomHeight);
  }
}

void TSkinPreview::PaintTrackBar(TCanvas& canvas, const TRect& rect) {
  // The channel and tics are the system's; only the thumb is the skin's (always its frame 2).
  const int mid = rect.top + RectHeight(rect) / 2;
  // A 4-pixel channel, inset 4 on each side and centred on the middle row.
  const TRect channel = Rect(rect.left + 4, mid - 2, rect.right - 4, mid + 2);
  FillColour(canvas, channel, clWhite);
  FrameColour(canvas, channel, skin_.ButtonShadow);
  if (TDataSkinObject* thumb = skin_.ThumbHorz.get()) {
    // The thumb is one frame wide and the image's full height. It stands a third of the way along
    // and is centred on the channel.
    const int w = thumb->Bitmap.Width() / FramesOf(*thumb), h = thumb->Bitmap.Height();
    DrawImageFrame(canvas, Bounds(rect.left + RectWidth(rect) / 3, mid - h / 2, w, h), thumb->Bitmap,
                   FramesOf(*thumb), 2);
  }
}

void TSkinPreview::PaintUpDown(TCanvas& canvas, const TRect& rect) {
  TDataSkinBorder* updown = skin_.UpDownVert.get();
  if (!updown) return;
  const int half = RectHeight(rect) / 2;
  const TRect buttons[2] = {Rect(rect.left, rect.top, rect.right, rect.top + half),
                            Rect(rect.left, rect.top + half, rect.right, rect.bottom)};
  for (int b = 0; b < 2; ++b) {
    // The upper button uses frame 1 and the lower frame 5; a 22-high control gives halves of 11.
    const int frame = 4 * b + 1;
    DrawImageFrame(canvas, buttons[b], updown->Bitmap, FramesOf(*updown), frame);
    if (updown->Bitmap2.Empty()) continue;
    // The arrow glyphs in Bitmap2 are cut with the button image's frame count and centred in each
    // half.
    const int gw = updown->Bitmap2.Width() / FramesOf(*updown), gh = updown->Bitmap2.Height();
    DrawImageFrame(canvas,
                   Bounds(buttons[b].left + (RectWidth(buttons[b]) - gw) / 2,
                          buttons[b].top + (RectHeight(buttons[b]) - gh) / 2, gw, gh),
                   updown->Bitmap2, FramesOf(*updown), frame);
  }
}

void TSkinPreview::PaintStatusBar(TCanvas& canvas, const TRect& rect) {
  FillColour(canvas, rect, skin_.ButtonFace);
  // Two 120-wide panels, and the rest of the width for the third: a 400-wide bar leaves 160.
  const int widths[] = {120, 120, RectWidth(rect) - 240};
  const wchar_t* texts[] = {L"Ready", L"3 settings", L""};
  int x = rect.left;
  for (int i = 0; i < 3; ++i) {
    const TRect panel = Rect(x, rect.top, x + widths[i], rect.bottom);
    if (skin_.StatusBarEdges) DrawObjectFrame(canvas, panel, *skin_.StatusBarEdges, 1);
    // With status-bar edges the text takes their NormalColour2; without them it takes ButtonText.
    DrawLabel(canvas, panel.left + 4, panel.top + (RectHeight(panel) - canvas.TextHeight(L"Ag")) / 2, texts[i],
              skin_.StatusBarEdges ? skin_.StatusBarEdges->NormalColour2 : skin_.ButtonText);
    x += widths[i];
  }
  if (TDataSkinObject* grip = skin_.ExtraImages.get()) {
    const int w = grip->Bitmap.Width() / FramesOf(*grip), h = grip->Bitmap.Height();
    // ExtraImages frame 5 is placed in the bottom-right corner, one pixel in from both edges.
    DrawImageFrame(canvas, Rect(rect.right - 1 - w, rect.bottom - 1 - h, rect.right - 1, rect.bottom - 1),
                   grip->Bitmap, FramesOf(*grip), 5);
  }
}

void TSkinPreview::PaintPopupMenu(TCanvas& target, int x, int y) {
  TDataSkinObject* background = skin_.MenuBackground.get();
  TDataSkinObject* item = skin_.MenuItem.get();
  if (!background || !item) return;
  struct TItem { const wchar_t* Caption; const wchar_t* Shortcut; bool Selected; };
  const TItem items[] = {{L"Open", L"", false}, {L"Save as...", L"Ctrl+S", true}, {L"-", L"", false},
                         {L"Export registry", L"", false}, {L"Exit", L"Alt+F4", false}};
  const int width = 180, itemHeight = 20, separatorHeight = 8;
  int height = 6;
  // A 3-pixel margin top and bottom, 20 per item and 8 per separator: four items and one separator
  // give 6 + 80 + 8 = 94.
  for (const TItem& i : items) height += i.Caption[0] == L'-' ? separatorHeight : itemHeight;
  auto menu = BuildNineSlice(Rect(0, 0, width, height), background->Bitmap, background->LeftWidth,
                             background->TopHeight, background->RightWidth, background->BottomHeight, false,
                             background->Tile != 0, 1, 1);
  if (!menu || menu->Empty()) return;
  TCanvas& canvas = *menu->Canvas();
  UseSystemFont(canvas, false);
  int top = 3;
  for (const TItem& i : items) {
    const bool separator = i.Caption[0] == L'-';
    // Items are inset 3 on the left and right and stacked with no gap; top moves to each item's
    // bottom.
    const TRect r = Rect(3, top, width - 3, top + (separator ? separatorHeight : itemHeight));
    top = r.bottom;
    if (separator) {
      PaintMenuSeparator(canvas, r);
      continue;
    }
    DrawObjectFrame(canvas, r, *item, i.Selected ? 4 : 1);
    const TColor colour = i.Selected ? skin_.HilightText : skin_.MenuText;
    // The text starts one pixel, the item's left margin, 16 pixels and 3 more from the item's left
    // edge.
    const int textX = r.left + 1 + item->LeftWidth + 16 + 3;
    const int textY = r.top + (RectHeight(r) - canvas.TextHeight(L"Ag")) / 2;
    DrawLabel(canvas, textX, textY, i.Caption, colour);
    // The shortcut is right-aligned 11 pixels in from the item's right edge.
    if (i.Shortcut[0]) DrawLabel(canvas, r.right - 11 - canvas.TextWidth(i.Shortcut), textY, i.Shortcut, colour);
  }
  // Copied opaquely: the menu's magenta, if any, is not left out here.
  BitBlt(target.Handle(), x, y, width, height, canvas.Handle(), 0, 0, SRCCOPY);
}

// Frame 2 of the item strip, its bottom rows when it is taller than the separator: the two margin
// pieces and the middle stretched between them, magenta left out.
void TSkinPreview::PaintMenuSeparator(TCanvas& canvas, const TRect& rect) {
  TDataSkinObject& item = *skin_.MenuItem;
  const int fw = item.Bitmap.Width() / FramesOf(item), h = RectHeight(rect), w = RectWidth(rect);
  // Only the bottom rows of frame 2 are used when the item image is taller than the separator. A
  // 20-high image and an 8-high separator give source rows 12..19, which take in the etched line
  // skinpaint puts on rows 15 and 16. A shorter image is stretched whole to the separator's
  // height.
  const int sourceTop = item.Bitmap.Height() > h ? item.Bitmap.Height() - h : 0;
  const int sourceHeight = std::min(h, item.Bitmap.Height());
  TBitmap piece(w, h);
  HDC dst = piece.Canvas()->Handle(), src = item.Bitmap.Canvas()->Handle();
  SetStretchBltMode(dst, COLORONCOLOR);
  const int l = item.LeftWidth, r = item.RightWidth;
  // Frame 2 starts at one frame width. The left margin, the right margin, then the middle
  // stretched across w − l − r are copied into the piece.
  StretchBlt(dst, 0, 0, l, h, src, fw, sourceTop, l, sourceHeight, SRCCOPY);
  StretchBlt(dst, w - r, 0, r, h, src, 2 * fw - r, sourceTop, r, sourceHeight, SRCCOPY);
  StretchBlt(dst, l, 0, w - l - r, h, src, fw + l, sourceTop, fw - l - r, sourceHeight, SRCCOPY);
  // The piece goes onto the menu with magenta left out, so the item background behind it shows
  // through.
  DrawTransparent(canvas.Handle(), rect, piece, kSkinTransparentColor);
}
