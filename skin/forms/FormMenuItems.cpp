// Owner-drawn menu items in the skin: each item is painted on the part of its popup window's
// skinned background that it covers, with the skin's MenuItem image behind it, then its glyph,
// caption and shortcut. Framework items get the form skinner's measure and draw handlers; native
// items (a menu-bar drop-down, a foreign window's menu) arrive as WM_MEASUREITEM and WM_DRAWITEM.
#include <windows.h>

#include <memory>

#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/Brush.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/menus/MainMenu.h"
#include "framework/ui/menus/MenuItem.h"
#include "framework/ui/menus/PopupMenu.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/forms/WinSkinPopMenu.h"

namespace {

// The system's check-mark bitmap (OBM_CHECK).
constexpr int kSystemCheckBitmap = 32760;
// A menu string is read up to this many characters.
constexpr int kMenuTextLength = 80;
// MenuItem images hold five frames side by side: 1 normal, 2 separator, 4 selected.
constexpr int kMenuItemFrames = 5, kMenuItemNormal = 1, kMenuItemSeparator = 2, kMenuItemSelected = 4;

// Only a caption that is exactly "-" counts as a separator.
bool IsSeparator(const TMenuItem& item) { return item.Caption() == L"-"; }

// A bitmap the size of an item, with the system menu font on its canvas.
std::unique_ptr<TBitmap> ItemBitmap(const TRect& r) {
  auto bitmap = std::make_unique<TBitmap>(RectWidth(r), RectHeight(r));
  TFont font;
  AssignMenuFont(font);
  bitmap->Canvas()->SetFont(font);
  return bitmap;
}

// The checkerboard of the button face and highlight colours behind a checked item's image.
void FillCheckerboard(HDC dc, const TRect& box) {
  // Pixels where x + y is odd take the highlight colour and the rest the face colour. The pattern
  // brush tiles this 8x8 pattern over the box.
  TBitmap pattern(8, 8);
  const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ::SetPixel(pattern.Canvas()->Handle(), x, y, ((x + y) & 1) ? light : face);
  TOwnedBrush brush(CreatePatternBrush(pattern.Handle()));
  FillRect(dc, &box, brush);
}

// The system's check mark, black on white, drawn with its white left out.
void DrawSystemCheck(HDC dc, const TRect& box) {
  // The system bitmap is copied into a TBitmap through a temporary memory DC. The inner scope
  // deselects it before DeleteObject frees it. The mark is centred one pixel down and right: in a
  // 16x16 box, a 13x13 mark starts at (16-13)/2 + 1 = 2.
  HBITMAP check = LoadBitmapW(nullptr, MAKEINTRESOURCEW(kSystemCheckBitmap));
  if (!check) return;
  BITMAP info{};
  GetObjectW(check, sizeof info, &info);
  TBitmap mark(info.bmWidth, info.bmHeight);
  {
    TMemoryDC source(dc);
    TSelectObject selected(source, check);
    BitBlt(mark.Canvas()->Handle(), 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  }
  DeleteObject(check);
  const int x = box.left + (RectWidth(box) - info.bmWidth) / 2 + 1;
  const int y = box.top + (RectHeight(box) - info.bmHeight) / 2 + 1;
  DrawTransparent(dc, Bounds(x, y, info.bmWidth, info.bmHeight), mark, clWhite);
}

}  // namespace

// Only the width grows; the height is left as measured. It grows by 12 always, by 23 more when the
// item has no image list, and by the MenuItem skin's LeftWidth. With no images and LeftWidth 5,
// for example, it grows by 40.
void TWinSkinForm::MeasureMenuItem(TObject* sender, TCanvas&, int& width, int&) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  width += 12;
  if (!item || !item->GetImageList()) width += 23;
  if (SkinData->MenuItem) width += SkinData->MenuItem->LeftWidth;
}

// Without a MenuItem skin, the item is drawn plainly. The first item drawn while PendingPopup is
// set hands it the handle of its parent menu, and PendingPopup is then cleared, so only one item
// does this. The item is composed in its own bitmap and copied to r. A separator gets only the
// background copied, then the separator image drawn over it directly.
void TWinSkinForm::DrawSkinMenuItem(TObject* sender, TCanvas& canvas, const TRect& r, TOwnerDrawState state) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!item) return;
  const bool selected = state.Contains(TOwnerDrawStateItem::odSelected);
  if (!SkinData->MenuItem) {
    DrawPlainMenuItem(*item, canvas, selected, r);
    return;
  }
  HMENU parentMenu = item->Parent() ? item->Parent()->Handle() : nullptr;
  if (PendingPopup && parentMenu) {
    PendingPopup->MenuHandle = parentMenu;
    PendingPopup = nullptr;
  }
  std::unique_ptr<TBitmap> bitmap = ItemBitmap(r);
  PaintItemBackground(*bitmap, parentMenu, r);
  if (IsSeparator(*item)) {
    BitBlt(canvas.Handle(), r.left, r.top, RectWidth(r), RectHeight(r), bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
    DrawMenuSeparator(canvas, r);
    return;
  }
  PaintSkinnedItem(*item, *bitmap, selected);
  BitBlt(canvas.Handle(), r.left, r.top, RectWidth(r), RectHeight(r), bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// The part of the popup's skinned background the item covers (item rectangles are in the menu
// window's client coordinates), or the Menu colour.
void TWinSkinForm::PaintItemBackground(TBitmap& bitmap, HMENU menu, const TRect& r) {
  // The popup's skinner is looked up by menu handle. ItemOrigin shifts item coordinates into the
  // background bitmap: r at (3,20) with origin (2,2) copies from (5,22).
  TWinSkinPopMenu* popup = SkinManager ? SkinManager->FindPopupSkinner(menu) : nullptr;
  TCanvas& canvas = *bitmap.Canvas();
  if (popup && !popup->Background.Empty()) {
    const POINT origin = popup->ItemOrigin();
    BitBlt(canvas.Handle(), 0, 0, RectWidth(r), RectHeight(r), popup->Background.Canvas()->Handle(),
           r.left + origin.x, r.top + origin.y, SRCCOPY);
    return;
  }
  canvas.Brush()->SetColor(SkinData->Menu);
  canvas.FillRect(TRect{0, 0, RectWidth(r), RectHeight(r)});
}

// Needs SkinData->MenuItem. Frame 4 of the MenuItem image is nine-sliced over the whole bitmap
// when the item is selected, and frame 1 otherwise, before the glyph and text are painted on top.
void TWinSkinForm::PaintSkinnedItem(TMenuItem& item, TBitmap& bitmap, bool selected) {
  TDataSkinObject& skin = *SkinData->MenuItem;
  const TRect local{0, 0, bitmap.Width(), bitmap.Height()};
  DrawNineSlice(bitmap.Canvas()->Handle(), local, skin.Bitmap, false, skin.Tile != 0, skin.Trans != 0,
                kMenuItemFrames, selected ? kMenuItemSelected : kMenuItemNormal, skin.LeftWidth, skin.TopHeight,
                skin.RightWidth, skin.BottomHeight);
  PaintMenuItemContent(item, *bitmap.Canvas(), selected, local);
}

// Same composition as DrawSkinMenuItem, for items built from a native menu, but with no
// PendingPopup hand-over and no separator image. A separator here gets PaintMenuItemContent's
// etched line.
void TWinSkinForm::DrawNativeMenuItem(HMENU menu, TMenuItem& item, bool selected, const TRect& r, TCanvas& canvas) {
  if (!SkinData->MenuItem) {
    DrawPlainMenuItem(item, canvas, selected, r);
    return;
  }
  std::unique_ptr<TBitmap> bitmap = ItemBitmap(r);
  PaintItemBackground(*bitmap, menu, r);
  PaintSkinnedItem(item, *bitmap, selected);
  BitBlt(canvas.Handle(), r.left, r.top, RectWidth(r), RectHeight(r), bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// The fill is the skin's Hilight colour when the item is selected and its Menu colour otherwise,
// with the content drawn over it.
void TWinSkinForm::DrawPlainMenuItem(TMenuItem& item, TCanvas& canvas, bool selected, const TRect& r) {
  std::unique_ptr<TBitmap> bitmap = ItemBitmap(r);
  TCanvas& local = *bitmap->Canvas();
  local.Brush()->SetColor(selected ? SkinData->Hilight : SkinData->Menu);
  local.FillRect(TRect{0, 0, RectWidth(r), RectHeight(r)});
  PaintMenuItemContent(item, local, selected, TRect{0, 0, RectWidth(r), RectHeight(r)});
  BitBlt(canvas.Handle(), r.left, r.top, RectWidth(r), RectHeight(r), local.Handle(), 0, 0, SRCCOPY);
}

// Uses frame 2 of the five. The edge columns are copied at their own width and the middle is
// stretched. Example: frame width 20, LeftWidth 4, RightWidth 4 and a 200-pixel item stretch 12
// source columns to 192. A taller image gives its lowest rows: a 10-row image in a 6-row item
// starts at row 4. A shorter image leaves the rows below it in the transparent colour.
void TWinSkinForm::DrawMenuSeparator(TCanvas& canvas, const TRect& r) {
  TDataSkinObject& skin = *SkinData->MenuItem;
  TBitmap& image = skin.Bitmap;
  const int fw = image.Width() / kMenuItemFrames;
  const int w = RectWidth(r), h = RectHeight(r);
  if (fw <= 0 || w <= 0 || h <= 0) return;
  // Bottom-aligned: the lowest rows of a taller image.
  const int rows = std::min(h, image.Height());
  const int top = image.Height() > h ? image.Height() - h : 0;
  const int left = std::min<int>(skin.LeftWidth, fw), right = std::min<int>(skin.RightWidth, fw - left);
  TBitmap piece(w, h);
  TCanvas& target = *piece.Canvas();
  target.Brush()->SetColor(kSkinTransparentColor);
  target.FillRect(TRect{0, 0, w, h});
  HDC source = image.Canvas()->Handle();
  const int x0 = (kMenuItemSeparator - 1) * fw;
  TStretchModeScope mode(target.Handle(), COLORONCOLOR);
  if (left > 0) StretchBlt(target.Handle(), 0, 0, left, rows, source, x0, top, left, rows, SRCCOPY);
  if (right > 0) StretchBlt(target.Handle(), w - right, 0, right, rows, source, x0 + fw - right, top, right, rows, SRCCOPY);
  if (w - left - right > 0 && fw - left - right > 0)
    StretchBlt(target.Handle(), left, 0, w - left - right, rows, source, x0 + left, top, fw - left - right, rows,
               SRCCOPY);
  DrawTransparent(canvas.Handle(), r, piece, kSkinTransparentColor);
}

// InitiateAction runs before the checked, enabled and caption state is read. The glyph box is as
// wide as the image list, or 16 without one, and never under 16 for a checked item. Left to right,
// with r.left 0, LeftWidth 5 and g 16, the glyph spans 6 to 22 and the caption starts at 25.
void TWinSkinForm::PaintMenuItemContent(TMenuItem& item, TCanvas& canvas, bool selected, const TRect& r) {
  item.InitiateAction();
  TMenu* menu = item.GetParentMenu();
  if (!menu && OwnerForm) menu = OwnerForm->Menu();
  TImageList* images = item.GetImageList();
  const bool rightToLeft = menu && menu->IsRightToLeft();
  int g = images ? images->Width() : 16;
  if (item.Checked()) g = std::max(g, 16);
  const int m = SkinData->MenuItem ? SkinData->MenuItem->LeftWidth : 0;
  HDC dc = canvas.Handle();
  const bool separator = IsSeparator(item);

  // Glyph.
  TRect glyph = rightToLeft ? TRect{r.right - 1 - m - g, r.top + 1, r.right - 1 - m, r.top + 1 + g}
                            : TRect{r.left + 1 + m, r.top + 1, r.left + 1 + m + g, r.top + 1 + g};
  // A separator's glyph box has no width, so its line starts just after the margin.
  if (separator) glyph.right = glyph.left = rightToLeft ? r.right - 1 - m : r.left + 1 + m;
  if (!separator) {
    if (images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count()) {
      if (item.Checked()) {
        FillCheckerboard(dc, glyph);
        RECT edge = glyph;
        DrawEdge(dc, &edge, BDR_SUNKENINNER, BF_RECT);
      }
      // A checked item with an image gets a checkerboard and a sunken edge behind the image. A
      // checked item without one gets the system check mark. An unchecked item without one gets
      // nothing.
      images->Draw(canvas, glyph.left, glyph.top, item.ImageIndex(), item.Enabled());
    } else if (item.Checked()) {
      DrawSystemCheck(dc, glyph);
    }
  }

  // Caption.
  TRect text = rightToLeft ? TRect{r.left + 1, r.top, glyph.left - 3, r.bottom}
                           : TRect{glyph.right + 3, r.top, r.right - 1, r.bottom};
  // Only the native and plain paths reach this line for separators; DrawSkinMenuItem returns
  // before calling here. The etched line runs along the top of a rectangle starting 4 pixels down.
  if (separator) {
    RECT line{text.left, r.top + 4, text.right, r.bottom};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  COLORREF colour;
  // Disabled text uses ButtonShadow, unless that equals MenuText, in which case the system shadow
  // colour is used so disabled items still differ from enabled ones.
  if (item.Enabled())
    colour = ColorToRGB(selected ? SkinData->HilightText : SkinData->MenuText);
  else
    colour = SkinData->ButtonShadow == SkinData->MenuText ? GetSysColor(COLOR_BTNSHADOW)
                                                          : ColorToRGB(SkinData->ButtonShadow);
  if (item.Default()) {
    TFontStyles style = canvas.Font()->Style();
    style.Include(TFontStyle::fsBold);
    canvas.Font()->SetStyle(style);
  }
  dc = canvas.Handle();  // with the font as set
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  // An empty caption, or one that is only "&", is drawn as a single blank.
  const String caption = item.Caption().empty() || item.Caption() == L"&" ? String(L" ") : item.Caption();
  TRect measured = text;
  const UINT format = DT_SINGLELINE | DT_EXPANDTABS | (rightToLeft ? DT_RIGHT | DT_RTLREADING : DT_LEFT);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, format | DT_CALCRECT);
  // Centres the measured line vertically: a 22-pixel item with 16-pixel text gets dy 3.
  const int dy = (RectHeight(text) - RectHeight(measured)) / 2;
  TRect box{text.left, text.top + dy, text.right, text.top + dy + RectHeight(measured)};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box, format);

  // Shortcut, right-aligned (left-aligned in a right-to-left menu).
  const String shortcut = item.ShortCutText();
  if (shortcut.empty()) return;
  // Left to right, the shortcut area runs from the end of the caption to 11 pixels before the
  // item's right edge, and the text is right-aligned within it.
  TRect keys = rightToLeft ? TRect{r.left + 11, box.top, box.right, box.bottom}
                           : TRect{box.left + RectWidth(measured), box.top, r.right - 11, box.bottom};
  DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &keys,
            DT_SINGLELINE | (rightToLeft ? DT_LEFT : DT_RIGHT));
}

// Builds an unparented item from a native menu entry found by command id. An entry with no text
// becomes a "-" separator. The text is read up to kMenuTextLength characters. The caller owns the
// result.
std::unique_ptr<TMenuItem> TWinSkinForm::MakeTemporaryItem(HMENU menu, UINT command) {
  auto item = std::make_unique<TMenuItem>(nullptr);
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_STATE | MIIM_TYPE;
  GetMenuItemInfoW(menu, command, FALSE, &info);
  wchar_t text[kMenuTextLength + 1] = {};
  GetMenuStringW(menu, command, text, kMenuTextLength, MF_BYCOMMAND);
  item->SetCaption(text[0] ? String(text) : String(L"-"));
  item->SetEnabled(!(info.fState & (MFS_GRAYED | MFS_DISABLED)));
  item->SetChecked((info.fState & MFS_CHECKED) != 0);
  return item;
}

// Handles menu items only, and only while NativeMenu is set. Items the owner form's menu knows are
// measured by their own code, then widened by 10 plus the margin, and by 25 more without images.
// Other items are measured from their text in TrackedPopup: text items gain 4 pixels of height and
// empty ones get 8. Another 4 are added when WindowsVersion has its high bit set.
bool TWinSkinForm::OnMeasureItem(TMessage& message) {
  auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
  if (!measure || measure->CtlType != ODT_MENU || !NativeMenu) return false;
  const int m = SkinData->MenuItem ? SkinData->MenuItem->LeftWidth : 0;
  TFont menuFont;
  AssignMenuFont(menuFont);
  TWindowDC screen(WindowHandle);
  TCanvas canvas;
  canvas.SetHandle(screen);
  canvas.SetFont(menuFont);
  TMenuItem* item = OwnerForm && OwnerForm->Menu() ? OwnerForm->Menu()->FindItem(measure->itemID) : nullptr;
  if (item) {
    // The item's own measure, without the skin's handler (the skin adds its room here).
    TMenuMeasureItemEvent handler = std::exchange(item->OnMeasureItem, nullptr);
    int width = static_cast<int>(measure->itemWidth), height = static_cast<int>(measure->itemHeight);
    item->MeasureItem(canvas, width, height);
    item->OnMeasureItem = handler;
    width += 10 + m;
    if (!item->GetImageList()) width += 25;
    measure->itemWidth = static_cast<UINT>(width);
    measure->itemHeight = static_cast<UINT>(height);
  } else {
    wchar_t text[kMenuTextLength + 1] = {};
    // The string is read from TrackedPopup, not from the menu the message is about.
    GetMenuStringW(TrackedPopup, measure->itemID, text, kMenuTextLength, MF_BYCOMMAND);
    measure->itemWidth = static_cast<UINT>(canvas.TextWidth(text) + 26 + m);
    if (text[0])
      measure->itemHeight += 4;
    else
      measure->itemHeight = 8;
    if (WindowsVersion & 0x80000000u) measure->itemHeight += 4;
  }
  // Detaches the borrowed screen DC so the canvas does not keep it.
  canvas.SetHandle(nullptr);
  message.Result = TRUE;
  return true;
}

// Handles menu items only, and only while NativeMenu is set. For menus, hwndItem carries the
// HMENU. PendingPopup takes that handle just as DrawSkinMenuItem would. Items the owner form's
// menu knows go through the form's draw methods; others are drawn from a temporary item built from
// the native entry.
bool TWinSkinForm::OnDrawItem(TMessage& message) {
  auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
  if (!draw || draw->CtlType != ODT_MENU || !NativeMenu) return false;
  const HMENU menu = reinterpret_cast<HMENU>(draw->hwndItem);
  if (PendingPopup) {
    PendingPopup->MenuHandle = menu;
    PendingPopup = nullptr;
  }
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  TCanvas canvas;
  canvas.SetHandle(draw->hDC);
  TMenuItem* item = OwnerForm && OwnerForm->Menu() ? OwnerForm->Menu()->FindItem(draw->itemID) : nullptr;
  if (item) {
    const TOwnerDrawState state = TOwnerDrawState::FromBits(draw->itemState & 0x3FF);
    if (SkinData->MenuItem)
      DrawSkinMenuItem(item, canvas, draw->rcItem, state);
    else
      DrawPlainMenuItem(*item, canvas, selected, draw->rcItem);
  } else {
    std::unique_ptr<TMenuItem> temporary = MakeTemporaryItem(menu, draw->itemID);
    DrawNativeMenuItem(menu, *temporary, selected, draw->rcItem, canvas);
  }
  canvas.SetHandle(nullptr);
  message.Result = TRUE;
  return true;
}

// Only TPopupMenu components of the owner form are touched, and only when the skin covers popup
// menus. A menu whose Tag modulo 100 equals DisableTag is left alone: Tag 205 with DisableTag 5 is
// skipped.
void TWinSkinForm::SkinPopupMenus(bool value) {
  if (!OwnerForm || !SkinData->SkinControls.Contains(TSkinControlType::xcPopupMenu)) return;
  for (int i = 0; i < OwnerForm->ComponentCount(); ++i) {
    auto* popup = dynamic_cast<TPopupMenu*>(OwnerForm->Components(i));
    if (!popup || popup->Tag() % 100 == SkinData->DisableTag) continue;
    popup->SetOwnerDraw(value);
    SkinMenuItems(*popup->Items(), value);
  }
}

// Walks the whole item tree. Enabling attaches handlers only to items that have no
// OnAdvancedDrawItem yet, so existing drawing is kept and repeated calls add nothing. The handlers
// hold self_ weakly and do nothing once it has expired or points to null. Disabling clears only
// OnAdvancedDrawItem; OnMeasureItem stays.
void TWinSkinForm::SkinMenuItems(TMenuItem& parent, bool value) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    if (value) {
      if (!item.OnAdvancedDrawItem) {
        std::weak_ptr<TWinSkinForm*> skinner = self_;
        item.OnAdvancedDrawItem = [skinner](TObject* s, TCanvas& c, const TRect& r, TOwnerDrawState st) {
          if (auto self = skinner.lock(); self && *self) (*self)->DrawSkinMenuItem(s, c, r, st);
        };
        item.OnMeasureItem = [skinner](TObject* s, TCanvas& c, int& w, int& h) {
          if (auto self = skinner.lock(); self && *self) (*self)->MeasureMenuItem(s, c, w, h);
        };
      }
    } else {
      item.OnAdvancedDrawItem = nullptr;
    }
    SkinMenuItems(item, value);
  }
}
