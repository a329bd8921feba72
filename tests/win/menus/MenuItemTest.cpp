// Menu items as the system sees them: every property that shows is in the native menu at once,
// invisible items leave it, sub-items make a submenu; shortcut texts, the "&" accelerator test,
// action update and standalone items.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <memory>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/menus/Action.h"
#include "framework/ui/menus/Hotkey.h"
#include "framework/ui/menus/PopupMenu.h"

namespace {

// Reads the type, state, ID and submenu of the native item at a position. The caption is read only
// when a buffer is given, with size counted in characters. A failed read fails the test through
// EXPECT_TRUE.
MENUITEMINFOW NativeItem(HMENU menu, int position, wchar_t* text = nullptr, UINT size = 0) {
  MENUITEMINFOW info{sizeof(info)};
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | (text ? MIIM_STRING : 0);
  info.dwTypeData = text;
  info.cch = size;
  EXPECT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info));
  return info;
}

// A popup menu with three captioned items. The menu is held in a unique_ptr, so each test frees it
// on exit.
struct MenuFixture {
  MenuFixture() : menu(new TPopupMenu(nullptr)) {
    for (const wchar_t* caption : {L"&First", L"&Second", L"&Third"}) {
      auto* item = new TMenuItem(nullptr);
      item->SetCaption(caption);
      menu->Items()->Add(item);
    }
  }
  TMenuItem* Item(int i) const { return menu->Items()->Items(i); }
  std::unique_ptr<TPopupMenu> menu;
};

TEST(MenuItemTest, StateShowsInTheNativeMenu) {
  struct Case {
    const char* name;
    std::function<void(TMenuItem&)> change;
    UINT stateBits;  // expected in fState
    UINT typeBits;   // expected in fType
  };
  // Each case changes item 1 only. stateBits and typeBits are the flags the native item must gain,
  // and 0 leaves that word unchecked.
  const Case cases[] = {
      {"Checked", [](TMenuItem& i) { i.SetChecked(true); }, MFS_CHECKED, 0},
      {"Enabled off", [](TMenuItem& i) { i.SetEnabled(false); }, MFS_GRAYED, 0},
      {"Default", [](TMenuItem& i) { i.SetDefault(true); }, MFS_DEFAULT, 0},
      {"RadioItem", [](TMenuItem& i) { i.SetRadioItem(true); }, 0, MFT_RADIOCHECK},
      {"separator", [](TMenuItem& i) { i.SetCaption(L"-"); }, 0, MFT_SEPARATOR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture f;
    HMENU native = f.menu->Handle();
    // Before the change, none of the expected state bits is set.
    EXPECT_EQ(NativeItem(native, 1).fState & c.stateBits, 0u);
    c.change(*f.Item(1));
    MENUITEMINFOW info = NativeItem(native, 1);
    EXPECT_EQ(info.fState & c.stateBits, c.stateBits);
    EXPECT_EQ(info.fType & c.typeBits, c.typeBits);
    EXPECT_EQ(info.wID, f.Item(1)->Command());
    EXPECT_EQ(NativeItem(native, 0).fState & (MFS_CHECKED | MFS_GRAYED | MFS_DEFAULT), 0u);  // neighbours untouched
  }
}

TEST(MenuItemTest, InvisibleItemsLeaveTheNativeMenuAndComeBack) {
  MenuFixture f;
  HMENU native = f.menu->Handle();
  // Hiding an item removes its native entry, so later positions shift: item 2 moves to position 1.
  // Showing it again puts it back at position 1.
  f.Item(1)->SetVisible(false);
  ASSERT_EQ(GetMenuItemCount(native), 2);
  EXPECT_EQ(NativeItem(native, 1).wID, f.Item(2)->Command());
  f.Item(1)->SetVisible(true);
  ASSERT_EQ(GetMenuItemCount(native), 3);
  EXPECT_EQ(NativeItem(native, 1).wID, f.Item(1)->Command());
}

TEST(MenuItemTest, RightToLeftMenusAreMirroredNatively) {
  MenuFixture f;
  HMENU native = f.menu->Handle();
  EXPECT_EQ(NativeItem(native, 0).fType & MFT_RIGHTORDER, 0u);
  // Right-to-left mode puts MFT_RIGHTORDER on the items, and the last item also gets
  // MFT_RIGHTJUSTIFY.
  f.menu->SetBiDiMode(TBiDiMode::bdRightToLeft);
  EXPECT_TRUE(f.menu->IsRightToLeft());
  EXPECT_TRUE(NativeItem(native, 0).fType & MFT_RIGHTORDER);
  EXPECT_TRUE(NativeItem(native, 2).fType & MFT_RIGHTJUSTIFY);
}

TEST(MenuItemTest, CaptionAndShortCutAreTheNativeText) {
  MenuFixture f;
  f.Item(0)->SetShortCut(ShortCut('O', scCtrl));
  wchar_t text[80];
  NativeItem(f.menu->Handle(), 0, text, 80);
  // The native text is the caption, a tab, then the shortcut text; changing the caption keeps the
  // shortcut part.
  EXPECT_STREQ(text, L"&First\tCtrl+O");
  f.Item(0)->SetCaption(L"&Open");
  NativeItem(f.menu->Handle(), 0, text, 80);
  EXPECT_STREQ(text, L"&Open\tCtrl+O");
}

TEST(MenuItemTest, SubItemsMakeASubmenuThatGoesWithThem) {
  MenuFixture f;
  HMENU native = f.menu->Handle();
  auto* child = new TMenuItem(nullptr);
  child->SetCaption(L"Child");
  f.Item(2)->Add(child);
  EXPECT_EQ(child->Parent(), f.Item(2));
  // The first child gives Item(2) its own HMENU, attached as the submenu of native item 2.
  // FindItemByHandle and FindItem search the whole tree from the root.
  HMENU sub = NativeItem(native, 2).hSubMenu;
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub, f.Item(2)->Handle());
  EXPECT_EQ(f.menu->Items()->FindItemByHandle(sub), f.Item(2));
  EXPECT_EQ(f.menu->FindItem(child->Command()), child);
  EXPECT_EQ(NativeItem(sub, 0).wID, child->Command());
  // Deleting the child takes it out of its parent. With no sub-items left, the submenu is detached
  // and destroyed.
  delete child;
  EXPECT_EQ(f.Item(2)->Count(), 0);
  EXPECT_EQ(NativeItem(native, 2).hSubMenu, nullptr);
  EXPECT_FALSE(IsMenu(sub));  // the item's own menu went when its last sub-item did
}

TEST(MenuItemTest, CommandsAreUniqueAndFoundAnywhereInTheTree) {
  MenuFixture f;
  auto* child = new TMenuItem(nullptr);
  f.Item(0)->Add(child);
  // The set drops duplicates, so a size of 4 means all four commands are distinct.
  std::set<UINT> commands{f.Item(0)->Command(), f.Item(1)->Command(), f.Item(2)->Command(), child->Command()};
  EXPECT_EQ(commands.size(), 4u);
  EXPECT_EQ(f.menu->FindItem(child->Command()), child);
  EXPECT_EQ(f.menu->FindItem(0xEFFF + 1), nullptr);
  EXPECT_LT(*commands.rbegin(), 0xF000u);  // never in the system-command range
}

TEST(MenuItemTest, AnItemCannotJoinTwoMenusOrItsOwnSubmenu) {
  MenuFixture f, other;
  // An item already in f's menu cannot be added to another menu.
  EXPECT_ANY_THROW(other.menu->Items()->Add(f.Item(0)));
  auto* child = new TMenuItem(nullptr);
  f.Item(0)->Add(child);
  auto* parent = f.Item(0);
  // The parent leaves its menu first, so the throw comes from the cycle check alone. Afterwards no
  // menu holds it, so the test deletes it.
  f.menu->Items()->Remove(parent);
  EXPECT_ANY_THROW(child->Add(parent));
  delete parent;
}

TEST(MenuItemTest, AcceleratorTest) {
  struct Case {
    const wchar_t* caption;
    wchar_t key;
    bool accel;
  };
  // "&&" is a literal ampersand, not an accelerator, and a trailing "&" marks nothing. Key
  // comparison ignores case, and an empty caption matches no key.
  const Case cases[] = {
      {L"&File", L'f', true},  {L"&File", L'F', true},  {L"&File", L'i', false},
      {L"Save &As", L'a', true}, {L"Fish && &Chips", L'c', true}, {L"Fish && Chips", L'c', false},
      {L"A&&B", L'b', false},  {L"End&", L'd', false},  {L"文件(&F)", L'f', true},
      {L"", L'a', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "caption " << static_cast<int>(wcslen(c.caption)) << " chars, key " << static_cast<int>(c.key));
    EXPECT_EQ(IsAccel(c.key, c.caption), c.accel);
  }
  // StripHotkey turns "&&" into "&" and drops the single "&" before C.
  EXPECT_EQ(StripHotkey(L"Fish && &Chips"), L"Fish & Chips");
  EXPECT_EQ(GetHotkey(L"文件(&F)"), L'F');
}

TEST(MenuItemTest, ShortCutTexts) {
  struct Case {
    TShortCut shortCut;
    const wchar_t* text;
  };
  // Modifiers are written Shift before Ctrl. scNone gives empty text and is left out of the round
  // trip.
  const Case cases[] = {
      {ShortCut('S', scCtrl), L"Ctrl+S"},        {ShortCut(VK_F4, scShift), L"Shift+F4"},
      {ShortCut(VK_RETURN, scAlt), L"Alt+Enter"}, {ShortCut(VK_DELETE), L"Del"},
      {ShortCut('1', scCtrl | scShift), L"Shift+Ctrl+1"}, {scNone, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
    if (c.shortCut != scNone) {
      EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
    }
  }
  // Parsing ignores case, and a modifier with no key gives scNone.
  EXPECT_EQ(TextToShortCut(L"ctrl+s"), ShortCut('S', scCtrl));
  EXPECT_EQ(TextToShortCut(L"Ctrl+"), scNone);
}

TEST(MenuItemTest, ActionUpdateSetsTheItemAndClickExecutesIt) {
  MenuFixture f;
  TAction action(nullptr);
  int executed = 0;
  bool enable = false;
  action.SetCaption(L"&Run");
  // OnUpdate copies `enable` into the action's Enabled and Checked. The item follows the action
  // when an update runs, so the native state changes too.
  action.OnUpdate = [&](TObject*) {
    action.SetEnabled(enable);
    action.SetChecked(enable);
  };
  action.OnExecute = [&](TObject*) { ++executed; };
  f.Item(0)->SetAction(&action);
  EXPECT_EQ(f.Item(0)->Caption(), L"&Run");
  EXPECT_FALSE(f.Item(0)->Enabled());
  EXPECT_TRUE(NativeItem(f.menu->Handle(), 0).fState & MFS_GRAYED);
  enable = true;
  f.Item(0)->InitiateAction();
  EXPECT_TRUE(f.Item(0)->Enabled());
  EXPECT_TRUE(NativeItem(f.menu->Handle(), 0).fState & MFS_CHECKED);
  f.Item(0)->Click();
  EXPECT_EQ(executed, 1);
  int clicked = 0;
  // With its own OnClick set, Click runs that handler and not the action's OnExecute, so executed
  // stays 1.
  f.Item(0)->OnClick = [&](TObject*) { ++clicked; };  // an item's own handler comes first
  f.Item(0)->Click();
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(executed, 1);
}

// Freeing the action must clear the item's reference. InitiateAction and Click then run with no
// action.
TEST(MenuItemTest, AFreedActionLeavesTheItem) {
  MenuFixture f;
  auto* action = new TAction(nullptr);
  f.Item(0)->SetAction(action);
  delete action;
  EXPECT_EQ(f.Item(0)->Action(), nullptr);
  f.Item(0)->InitiateAction();
  f.Item(0)->Click();
}

// The temporary item a skin makes from a native one: measured and drawn with the defaults, with
// no menu behind it (a checked item without image shows the check mark in the glyph column).
TEST(MenuItemTest, AStandaloneItemMeasuresAndDrawsWithoutAMenu) {
  TMenuItem item(nullptr);
  item.SetCaption(L"临时项");
  item.SetChecked(true);
  EXPECT_EQ(item.GetParentMenu(), nullptr);
  EXPECT_FALSE(item.IsTopLevel());

  // Draws into a 120 by 24 bitmap compatible with the screen. The canvas handle is released before
  // pixels are read.
  TWindowDC screen;
  TMemoryDC memory(screen);
  TOwnedBitmap bitmap(CreateCompatibleBitmap(screen, 120, 24));
  TSelectObject use(memory, bitmap);
  TCanvas canvas;
  canvas.SetHandle(memory);
  int width = 0, height = 0;
  item.MeasureItem(canvas, width, height);
  // The width must exceed a 16-pixel glyph column plus the caption's text width.
  EXPECT_GT(width, 16 + canvas.TextWidth(L"临时"));
  EXPECT_GE(height, 16);
  item.AdvancedDrawItem(canvas, TRect{0, 0, 120, 24}, TOwnerDrawState{});
  canvas.SetHandle(nullptr);
  // A pixel near the right edge, beyond the text, is the menu background colour.
  EXPECT_EQ(GetPixel(memory, 118, 1), GetSysColor(COLOR_MENU));
  int markPixels = 0;
  // Counts menu-text-coloured pixels in the 16 by 16 glyph area at (3,4), where the check mark is
  // drawn.
  for (int x = 3; x < 19; ++x)
    for (int y = 4; y < 20; ++y) markPixels += GetPixel(memory, x, y) == GetSysColor(COLOR_MENUTEXT);
  EXPECT_GT(markPixels, 3);
}

// The image of the item's index from its menu's image list stands in the glyph column; without
// one the column stays the menu colour.
TEST(MenuItemTest, TheDefaultDrawingShowsTheItemsImage) {
  TImageList images(nullptr);
  TBitmap green(16, 16);
  green.Canvas()->Brush()->SetColor(0x00C000);
  green.Canvas()->FillRect(TRect{0, 0, 16, 16});
  // The first image added gets index 0, the index given to item 0.
  ASSERT_EQ(images.AddMasked(green, clFuchsia), 0);
  MenuFixture f;
  f.menu->SetImages(&images);
  f.Item(0)->SetImageIndex(0);

  TWindowDC screen;
  TMemoryDC memory(screen);
  TOwnedBitmap bitmap(CreateCompatibleBitmap(screen, 120, 24));
  TSelectObject use(memory, bitmap);
  for (int index : {0, 1}) {
    TCanvas canvas;
    canvas.SetHandle(memory);
    f.Item(index)->AdvancedDrawItem(canvas, TRect{0, 0, 120, 24}, TOwnerDrawState{});
    canvas.SetHandle(nullptr);
    // The glyph column's centre is at x 3+8, y 12. It is green for item 0, which has image 0, and
    // the menu colour for item 1, which has none.
    EXPECT_EQ(GetPixel(memory, 3 + 8, 12), index == 0 ? RGB(0, 0xC0, 0) : GetSysColor(COLOR_MENU));
  }
}

}  // namespace
