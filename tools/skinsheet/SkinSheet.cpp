/*
 * Renders a whole skin into one tall reference bitmap: a title with any empty skin slots, sample
 * windows drawn by TSkinPreview, a grid of the skin's colours, and then every skin object frame by
 * frame at several sizes. Each section draws on sheet_ at the vertical cursor y_ and advances it,
 * so sections stack in call order. Paint must run first, because it creates sheet_ and resets y_.
 * FrameRows lays out numbered cells that wrap across the sheet. Object, StretchedFrames and Border
 * each work out one frame's size and pass FrameRows a draw callback.
 */
#include "tools/skinsheet/SkinSheet.h"

#include <algorithm>
#include <cstdio>

#include "skin/data/SkinDraw.h"
#include "tools/skinsheet/SheetDrawing.h"
#include "tools/skinsheet/SkinPreview.h"
#include "tools/skinsheet/SkinSlots.h"

namespace {
// Every section lays out against SheetWidth - Margin on the right, and FrameRows wraps cells at
// that edge.
constexpr int SheetWidth = 1360;
constexpr int SheetLimit = 12000;  // cropped to what was drawn, and never taller
// Enough to show every state of any real skin object (the scroll-bar arrows have 23); a skin that
// declares thousands of frames shows its first ones, so the sheet stays small and quick.
constexpr int MaxSheetFrames = 32;
constexpr int Margin = 16;
// These are colours of the sheet itself, not of the skin: the background, the cell rings and
// heading rules, the labels, and the smaller notes.
constexpr TColor SheetBackground = RGBColor(250, 250, 250);
constexpr TColor CellLine = RGBColor(200, 200, 200);
constexpr TColor LabelColour = RGBColor(40, 40, 40);
constexpr TColor NoteColour = RGBColor(110, 110, 110);

// Builds a one-line summary of an object's image and layout fields for a Note. A single frame
// reads "1 frame", and vertical adds "stacked" to show that the frames run down the image.
String Describe(const TDataSkinObject& o, bool vertical) {
  wchar_t text[300];
  swprintf(text, 300, L"%ls  %d x %d, %d frame%ls%ls, margins %d %d %d %d, Trans %d, Tile %d, Style %d",
           o.Name.c_str(), o.Bitmap.Width(), o.Bitmap.Height(), int(o.FrameCount), o.FrameCount == 1 ? L"" : L"s",
           vertical ? L" stacked" : L"", int(o.LeftWidth), int(o.TopHeight), int(o.RightWidth), int(o.BottomHeight),
           int(o.Trans), int(o.Tile), int(o.Style));
  return text;
}
}  // namespace

std::unique_ptr<TBitmap> TSkinSheet::Paint() {
  // The working canvas is allocated at the full SheetLimit height, because the total height of the
  // sections is known only after they have drawn.
  sheet_ = std::make_unique<TBitmap>(SheetWidth, SheetLimit);
  TCanvas& c = *sheet_->Canvas();
  FillColour(c, Rect(0, 0, SheetWidth, SheetLimit), SheetBackground);
  y_ = Margin;
  c.Font()->SetName(L"Tahoma");
  c.Font()->SetHeight(-16);
  c.Font()->SetStyle({TFontStyle::fsBold});
  DrawLabel(c, Margin, y_, L"Skin sheet: " + title_, LabelColour);
  y_ += 24;
  // EmptySkinSlots names each slot without an image. An empty list gives the all-filled sentence
  // instead; otherwise each name is appended after a space.
  const std::vector<String> empty = EmptySkinSlots(skin_);
  String slots = empty.empty() ? String(L"Every skin-object slot holds an image.") : String(L"Empty slots:");
  for (const String& slot : empty) slots += L" " + slot;
  Note(slots);
  PaintPreviews();
  PaintColours();
  PaintObjects();
  // The result is cropped to the cursor plus a bottom margin and capped at SheetLimit. For
  // example, y_ = 3000 gives a result 3016 high.
  const int height = std::min(y_ + Margin, SheetLimit);
  auto result = std::make_unique<TBitmap>(SheetWidth, height);
  // sheet_ keeps the full working bitmap; the caller gets a copy of only the used rows.
  BitBlt(result->Canvas()->Handle(), 0, 0, SheetWidth, height, c.Handle(), 0, 0, SRCCOPY);
  return result;
}

// Advances y_ by 37 in all: 10 above, 20 for the bold label, a one-pixel rule across the sheet,
// and 6 below.
void TSkinSheet::Heading(const String& text) {
  TCanvas& c = *sheet_->Canvas();
  y_ += 10;
  c.Font()->SetName(L"Tahoma");
  c.Font()->SetHeight(-14);
  c.Font()->SetStyle({TFontStyle::fsBold});
  DrawLabel(c, Margin, y_, text, LabelColour);
  y_ += 20;
  FillColour(c, Rect(Margin, y_, SheetWidth - Margin, y_ + 1), CellLine);
  y_ += 6;
}

// Each call takes one 16-pixel line, whatever the text is.
void TSkinSheet::Note(const String& text) {
  TCanvas& c = *sheet_->Canvas();
  c.Font()->SetName(L"Tahoma");
  c.Font()->SetHeight(-11);
  c.Font()->SetStyle({});
  DrawLabel(c, Margin, y_, text, NoteColour);
  y_ += 16;
}

void TSkinSheet::PaintPreviews() {
  Heading(L"Windows: active, inactive, a dialog (close only, hot), a window with only a minimise box, a popup menu");
  TCanvas& c = *sheet_->Canvas();
  // A desktop-like backdrop, so that the cut-out corners show.
  FillColour(c, Rect(Margin, y_, SheetWidth - Margin, y_ + 456), RGBColor(96, 112, 128));
  TSkinPreview preview(skin_);
  TPreviewWindow active;
  active.Caption = L"Korvel \u7cfb\u7edf\u4f18\u5316 (active)";
  // The columns start 12, 448 and 884 past the margin. The 420-wide windows end at 432 and 868,
  // leaving a 16-pixel gap, and the 380-wide dialog ends at 1264, inside SheetWidth - Margin.
  preview.Paint(c, Margin + 12, y_ + 12, active);
  TPreviewWindow inactive = active;
  inactive.Caption = L"Inactive window";
  inactive.Active = false;
  preview.Paint(c, Margin + 448, y_ + 12, inactive);
  TPreviewWindow dialog;
  dialog.Width = 380;
  dialog.Height = 130;
  dialog.Caption = L"\u63d0\u793a";
  dialog.HasMaximize = dialog.HasMinimize = false;
  dialog.WithMenu = dialog.WithControls = false;
  // The first entry of skin_.SysButtons is drawn hot.
  dialog.HotCaptionButton = 0;
  preview.Paint(c, Margin + 884, y_ + 12, dialog);
  // Copies the dialog's size and its lack of a menu, controls and a maximise box, then turns the
  // minimise box back on and clears the hot button.
  TPreviewWindow minimiseOnly = dialog;
  minimiseOnly.Caption = L"Minimise box only";
  minimiseOnly.HasMinimize = true;
  minimiseOnly.HotCaptionButton = -1;
  // This window is stacked in the dialog's column: the dialog spans 12 to 142 below the backdrop
  // top, this window spans 160 to 290, and the popup menu starts at 306.
  preview.Paint(c, Margin + 884, y_ + 160, minimiseOnly);
  preview.PaintPopupMenu(c, Margin + 884, y_ + 306);
  // The step is 456 for the backdrop plus 8 below it; the 320-high windows end at 332, inside the
  // backdrop.
  y_ += 464;
}

void TSkinSheet::PaintColours() {
  Heading(L"Colours");
  TCanvas& c = *sheet_->Canvas();
  struct TNamed { const wchar_t* Name; TColor Colour; };
  const TNamed colours[] = {
      {L"WindowText", skin_.WindowText}, {L"ButtonFace", skin_.ButtonFace}, {L"Scrollbar", skin_.ScrollbarColour},
      {L"HilightText", skin_.HilightText}, {L"Hilight", skin_.Hilight}, {L"Menubar", skin_.MenubarColour},
      {L"Menu", skin_.Menu}, {L"MenuText", skin_.MenuText}, {L"ButtonText", skin_.ButtonText},
      {L"ButtonHilight", skin_.ButtonHilight}, {L"Buttonlight", skin_.Buttonlight},
      {L"ButtonShadow", skin_.ButtonShadow}, {L"ButtonDkShadow", skin_.ButtonDkShadow},
      {L"MenuBarText", skin_.MenuBarText}, {L"TitleTextActive", skin_.TitleTextActive},
      {L"TitleTextNoActive", skin_.TitleTextNoActive}};
  // Only the height and style are set here, so the face stays the Tahoma that Heading chose.
  c.Font()->SetHeight(-11);
  c.Font()->SetStyle({});
  int i = 0;
  for (const TNamed& n : colours) {
    // Swatches sit eight to a row, 166 apart and 30 down. The ninth colour (i = 8) starts the
    // second row at x = Margin.
    const int x = Margin + (i % 8) * 166, y = y_ + (i / 8) * 30;
    FillColour(c, Bounds(x, y, 24, 24), CellLine);
    // The colour fills one pixel inside a CellLine square, so a colour close to the background
    // still shows an edge.
    FillColour(c, Bounds(x + 1, y + 1, 22, 22), n.Colour);
    DrawLabel(c, x + 30, y + 5, n.Name, LabelColour);
    ++i;
  }
  // There are two rows of swatches; the second ends 54 below the first row's top, and 64 leaves a
  // gap below it.
  y_ += 64;
}

void TSkinSheet::FrameRows(int frames, std::initializer_list<TSize> sizes, const TDrawFrame& draw) {
  TCanvas& c = *sheet_->Canvas();
  // Only the first MaxSheetFrames frames are drawn, and a note says how many the object has.
  if (frames > MaxSheetFrames) {
    Note(L"(the first " + std::to_wstring(MaxSheetFrames) + L" of " + std::to_wstring(frames) + L" frames)");
    frames = MaxSheetFrames;
  }
  c.Font()->SetHeight(-10);
  c.Font()->SetStyle({});
  for (const TSize& size : sizes) {
    // rowHeight is the cell height plus 16, which leaves room for the number drawn 13 above the
    // cell and for the cell's one-pixel ring.
    int x = Margin + 8, rowHeight = size.Height + 16;
    for (int f = 1; f <= frames; ++f) {
      // With a 96-wide cell, x runs 24, 130 and so on in steps of 106. The thirteenth cell (x =
      // 1296) would end past 1344, so 32 frames take rows of 12, 12 and 8.
      if (x + size.Width > SheetWidth - Margin) {
        x = Margin + 8;
        y_ += rowHeight;
      }
      DrawLabel(c, x, y_, std::to_wstring(f), NoteColour);
      const TRect cell = Bounds(x, y_ + 13, size.Width, size.Height);
      // The ring is drawn first and then the ButtonFace fill, so parts the callback leaves
      // unpainted show the skin's own face colour.
      FillColour(c, Rect(cell.left - 1, cell.top - 1, cell.right + 1, cell.bottom + 1), CellLine);
      FillColour(c, cell, skin_.ButtonFace);
      // Frame numbers passed to draw are 1-based, matching the labels.
      draw(c, cell, f);
      x += size.Width + 10;
    }
    // Each size gets its own block of rows, with 4 pixels between blocks.
    y_ += rowHeight + 4;
  }
}

void TSkinSheet::Object(const String& label, TDataSkinObject* object, bool vertical) {
  // A null object and an object with an empty bitmap both give a "none" note and no cells.
  if (!object || object->Bitmap.Empty()) {
    Note(label + L": none");
    return;
  }
  Note(label + L": " + Describe(*object, vertical));
  const int frames = FramesOf(*object, vertical);
  // Horizontal strips divide the width among the frames; stacked strips divide the height. A 120 x
  // 20 strip of 4 frames gives 30 x 20 frames.
  const int fw = vertical ? object->Bitmap.Width() : object->Bitmap.Width() / frames;
  const int fh = vertical ? object->Bitmap.Height() / frames : object->Bitmap.Height();
  // Each frame is drawn at three sizes: its own, wider and taller, and at least 96 x 28. For 30 x
  // 20 these are 30 x 20, 80 x 30 and 120 x 40.
  FrameRows(frames, {{fw, fh}, {fw * 2 + 20, fh + fh / 2}, {std::max(fw * 4, 96), std::max(fh * 2, 28)}},
            [&](TCanvas& c, const TRect& r, int f) { DrawObjectFrame(c, r, *object, f, vertical); });
}

// Stretches one stacked frame of BorderTop, with all four margins zero, over the cell, so caption
// buttons are seen on a title. Nothing is drawn if BorderTop has no image or the build gives
// nothing.
void TSkinSheet::TitleBackground(TCanvas& canvas, const TRect& rect, int frameIndex) {
  TDataSkinObject& top = *skin_.BorderTop;
  if (top.Bitmap.Empty()) return;
  auto strip = BuildNineSlice(Rect(0, 0, RectWidth(rect), RectHeight(rect)), top.Bitmap, 0, 0, 0, 0, true, false,
                              FramesOf(top, true), frameIndex);
  if (strip && !strip->Empty())
    BitBlt(canvas.Handle(), rect.left, rect.top, RectWidth(rect), RectHeight(rect), strip->Canvas()->Handle(), 0, 0,
           SRCCOPY);
}

void TSkinSheet::Zoomed(const String& label, TBitmap& image, int factor) {
  if (image.Empty()) return;
  Note(label + L": the image itself, " + std::to_wstring(factor) + L" times");
  TCanvas& c = *sheet_->Canvas();
  const int w = image.Width() * factor, h = image.Height() * factor;
  // COLORONCOLOR copies pixels without blending, so at an integer factor each source pixel becomes
  // a solid block. A 4-pixel-wide border at factor 6 shows 24 wide.
  SetStretchBltMode(c.Handle(), COLORONCOLOR);
  StretchBlt(c.Handle(), Margin + 8, y_, w, h, image.Canvas()->Handle(), 0, 0, image.Width(), image.Height(), SRCCOPY);
  y_ += h + 8;
}

void TSkinSheet::StretchedFrames(const String& label, TBitmap& image, int frames, bool onTitle) {
  if (image.Empty()) {
    Note(label + L": none");
    return;
  }
  // FramesOf turns the declared count into the count used to split the image, and the note reports
  // that result.
  frames = FramesOf(image, frames);
  Note(label + L": " + std::to_wstring(image.Width()) + L" x " + std::to_wstring(image.Height()) + L", " +
       std::to_wstring(frames) + L" frames, each stretched whole, magenta left out");
  // Frames lie side by side. A 96 x 16 image of 4 frames gives 24 x 16 frames, drawn at 24 x 16
  // and at 48 x 32.
  const int fw = image.Width() / frames, fh = image.Height();
  FrameRows(frames, {{fw, fh}, {fw * 2, fh * 2}}, [&](TCanvas& c, const TRect& r, int f) {
    // Caption buttons sit on the title: the inactive window's frame (4) on its inactive title.
    if (onTitle) TitleBackground(c, r, f == 4 ? 2 : 1);
    DrawImageFrame(c, r, image, frames, f);
  });
}

void TSkinSheet::Border(const String& label, TDataSkinObject& border, bool vertical) {
  Note(label + L": " + Describe(border, vertical) + L" (Tile holds Stretch; drawn opaque, magenta shows the cut)");
  const int frames = FramesOf(border, vertical);
  const int fw = vertical ? border.Bitmap.Width() : border.Bitmap.Width() / frames;
  const int fh = vertical ? border.Bitmap.Height() / frames : border.Bitmap.Height();
  // The second size stretches each strip along its length: top and bottom borders, whose frames
  // are stacked, become five times wider, and left and right borders become twice as tall.
  const std::initializer_list<TSize> sizes = {{fw, fh}, vertical ? TSize{fw * 5, fh} : TSize{fw, fh * 2}};
  FrameRows(frames, sizes, [&](TCanvas& c, const TRect& r, int f) {
    auto part = BuildNineSlice(Rect(0, 0, RectWidth(r), RectHeight(r)), border.Bitmap, border.LeftWidth,
                               border.TopHeight, border.RightWidth, border.BottomHeight, vertical, border.Tile != 1,
                               frames, f);
    // The part is copied with SRCCOPY, so no colour is keyed out.
    if (part && !part->Empty())
      BitBlt(c.Handle(), r.left, r.top, RectWidth(r), RectHeight(r), part->Canvas()->Handle(), 0, 0, SRCCOPY);
  });
}

void TSkinSheet::PaintObjects() {
  Heading(L"Frame");
  Border(L"BorderTop", *skin_.BorderTop, true);
  Border(L"BorderBottom", *skin_.BorderBottom, true);
  Border(L"BorderLeft", *skin_.BorderLeft, false);
  Border(L"BorderRight", *skin_.BorderRight, false);
  // The side borders are usually narrow, so they are also drawn magnified to show single pixels.
  Zoomed(L"BorderLeft", skin_.BorderLeft->Bitmap, 6);
  Zoomed(L"BorderRight", skin_.BorderRight->Bitmap, 6);
  if (!skin_.Title->Bitmap.Empty()) {
    TDataSkinTitle& t = *skin_.Title;
    Note(L"Title text back: 2 frames stacked, three-slice with TXTBackleft " + std::to_wstring(t.TXTBackleft) +
         L", TXTBackRight " + std::to_wstring(t.TXTBackRight) + L"; TextShift " + std::to_wstring(t.LeftWidth) +
         L", TextRightClip " + std::to_wstring(t.RightWidth));
    // The title image holds two stacked frames, each half the image height. Each is drawn at the
    // image's own width and at 160 wide.
    const int fh = t.Bitmap.Height() / 2;
    FrameRows(2, {{t.Bitmap.Width(), fh}, {160, fh}}, [&](TCanvas& c, const TRect& r, int f) {
      DrawThreeSlice(c, r, t.Bitmap, true, true, 2, f, t.TXTBackleft, 0, t.TXTBackRight, 0);
    });
  }
  Heading(L"Caption buttons (frames: normal, pressed, hot, inactive window)");
  // Each caption button gets one block, in SysButtons order, with its placement fields in the
  // label.
  for (size_t i = 0; i < skin_.SysButtons.size(); ++i) {
    TDataSkinSysButton& b = *skin_.SysButtons[i];
    wchar_t text[200];
    swprintf(text, 200, L"%ls  Action %d, Align %d, at %d,%d, Visibility %d/%d", b.Name.c_str(), int(b.Action),
             int(b.Align), int(b.Xcoord), int(b.Ycoord), int(b.Visibility), int(b.Visibility1));
    if (b.Bitmap.Empty())
      Note(String(text) + L": no image (takes the window icon or stays hidden)");
    else
      StretchedFrames(text, b.Bitmap, b.FrameCount, b.Visibility != 100);  // MDI buttons sit in the menu bar
  }
  Heading(L"Buttons and boxes");
  Object(L"Buttons", skin_.Buttons.get());
  StretchedFrames(L"Buttons check mark", skin_.Buttons->CheckBitmap, skin_.Buttons->CheckButtonFrame);
  StretchedFrames(L"Buttons radio mark", skin_.Buttons->RadioBitmap, skin_.Buttons->RadioButtonFrame);
  Zoomed(L"Buttons", skin_.Buttons->Bitmap, 3);
  Object(L"GroupBoxEdge", skin_.GroupBoxEdge.get());
  Object(L"Toolbars", skin_.Toolbars.get());
  Heading(L"Tabs, status bar, header, progress");
  Object(L"Tabs", skin_.Tabs.get());
  // Bitmap2 is drawn only when Tabs exists and has one. It is shown as a single frame, at its
  // natural size and at 220 x 90.
  if (skin_.Tabs && !skin_.Tabs->Bitmap2.Empty()) {
    Note(L"Tabs page border (Bitmap2): corners and edges only, edge widths 4 5 4 4");
    FrameRows(1, {{skin_.Tabs->Bitmap2.Width(), skin_.Tabs->Bitmap2.Height()}, {220, 90}},
              [&](TCanvas& c, const TRect& r, int) {
                DrawNineSliceEdges(c.Handle(), r, skin_.Tabs->Bitmap2, false, 1, 1, 4, 5, 4, 4);
              });
  }
  Object(L"StatusBarEdges", skin_.StatusBarEdges.get());
  Object(L"Headerbar", skin_.Headerbar.get());
  Object(L"Progress", skin_.Progress.get());
  // The chunk image is treated as a single frame.
  if (skin_.Progress) StretchedFrames(L"Progress chunk (Bitmap2)", skin_.Progress->Bitmap2, 1);
  Heading(L"Combo box, track bar, up-down");
  Object(L"SunkEdge", skin_.SunkEdge.get());
  // Both ComboButton images are split by the same FrameCount.
  if (skin_.ComboButton) {
    StretchedFrames(L"ComboButton", skin_.ComboButton->Bitmap, skin_.ComboButton->FrameCount);
    StretchedFrames(L"ComboButton mirrored (Bitmap2)", skin_.ComboButton->Bitmap2, skin_.ComboButton->FrameCount);
  }
  if (skin_.ExtraImages) StretchedFrames(L"ExtraImages (combo arrow 1-4, size grip 5)", skin_.ExtraImages->Bitmap, skin_.ExtraImages->FrameCount);
  // Null entries among these six thumb objects are skipped without a note, unlike Object, which
  // notes "none".
  TDataSkinObject* thumbs[] = {skin_.ThumbHorz.get(), skin_.ThumbVert.get(), skin_.ThumbLeft.get(),
                               skin_.ThumbRight.get(), skin_.ThumbUp.get(), skin_.ThumbDown.get()};
  for (TDataSkinObject* thumb : thumbs)
    if (thumb) StretchedFrames(thumb->Name, thumb->Bitmap, thumb->FrameCount);
  // Each up-down object shows its button frames and then its Bitmap2 glyph frames, both split by
  // the same frame count.
  for (TDataSkinBorder* updown : {skin_.UpDownHorz.get(), skin_.UpDownVert.get()}) {
    if (!updown) continue;
    StretchedFrames(updown->Name + L" (up or left 1-4, down or right 5-8)", updown->Bitmap, updown->FrameCount);
    StretchedFrames(updown->Name + L" glyphs (Bitmap2)", updown->Bitmap2, updown->FrameCount);
  }
  Heading(L"Menus");
  // Only the menu bar among the menu objects is read as stacked frames.
  Object(L"MenuBar", skin_.MenuBar.get(), true);
  Object(L"MenuItem (1 normal, 2 separator, 4 selected)", skin_.MenuItem.get());
  Object(L"MenuBackground", skin_.MenuBackground.get());
  Heading(L"Scroll bars");
  // The arrow image is shown only when the Scrollbar object exists.
  if (skin_.Scrollbar) StretchedFrames(L"Scrollbar arrows (left 1, right 5, up 9, down 13)", skin_.Scrollbar->Bitmap, skin_.Scrollbar->FrameCount);
  Object(L"HorzScroll", skin_.HorzScroll.get());
  Object(L"VertScroll", skin_.VertScroll.get());
  Object(L"HorzScrollThumb", skin_.HorzScrollThumb.get());
  Object(L"VertScrollThumb", skin_.VertScrollThumb.get());
}
