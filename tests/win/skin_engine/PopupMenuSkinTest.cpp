// Popup menus in the skin: a skinned form's popup-menu components draw their items from the skin's
// MenuItem image on the menu window's skinned background; the menu window's frame is the skin's
// MenuBackground; a menu tagged with the skin's DisableTag keeps the system's look.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Streams.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/menus/MenuItem.h"
#include "framework/ui/menus/PopupMenu.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinReader.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

TMenuItem* AddItem(TPopupMenu& menu, const wchar_t* caption, bool checked = false) {
  auto* item = new TMenuItem(&menu);
  item->SetCaption(caption);
  item->SetChecked(checked);
  menu.Items()->Add(item);
  return item;
}

// A shown, skinned form owning two popup menus: one plain, one tagged to keep the system's look.
class PopupMenuSkin : public testing::Test {
 protected:
  void SetUp() override {
    MainForm();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(200, 200, 320, 240);
    menu = new TPopupMenu(form.get());
    AddItem(*menu, L"打开文件");
    AddItem(*menu, L"-");
    AddItem(*menu, L"自动保存", true);
    tagged = new TPopupMenu(form.get());
    tagged->SetTag(199);
    AddItem(*tagged, L"系统外观");
    form->Show();
    ShowAndActivate(form->Handle());
    skinner = WaitSkinned(form->Handle());
    ASSERT_NE(skinner, nullptr);
  }
  void TearDown() override {
    form.reset();
    PumpFor(2 * TSkinManage::kActionInterval);
  }

  // The item drawn by its own handlers into a bitmap of the given size.
  std::unique_ptr<TBitmap> Drawn(TMenuItem& item, int width, int height, bool selected) {
    auto bitmap = std::make_unique<TBitmap>(width, height);
    TOwnerDrawState state;
    if (selected) state.Include(TOwnerDrawStateItem::odSelected);
    item.AdvancedDrawItem(*bitmap->Canvas(), TRect{0, 0, width, height}, state);
    return bitmap;
  }

  std::unique_ptr<TForm> form;
  TPopupMenu* menu = nullptr;
  TPopupMenu* tagged = nullptr;
  TWinSkinForm* skinner = nullptr;
};

}  // namespace

TEST_F(PopupMenuSkin, FormsPopupMenusAreOwnerDrawnUnlessTaggedOff) {
  EXPECT_TRUE(menu->OwnerDraw());
  EXPECT_TRUE(static_cast<bool>(menu->Items()->Items(0)->OnAdvancedDrawItem));
  EXPECT_FALSE(tagged->OwnerDraw());
  EXPECT_FALSE(static_cast<bool>(tagged->Items()->Items(0)->OnAdvancedDrawItem));
  // Unskinned, the form's menu draws as the framework does again.
  skinner->Unskin();
  EXPECT_FALSE(menu->OwnerDraw());
  EXPECT_FALSE(static_cast<bool>(menu->Items()->Items(0)->OnAdvancedDrawItem));
}

TEST_F(PopupMenuSkin, ItemsAskForRoomForTheGlyphAndTheSkinsMargin) {
  TBitmap scratch(8, 8);
  TFont font;
  AssignMenuFont(font);
  scratch.Canvas()->SetFont(font);
  const int margin = MainSkinData().MenuItem->LeftWidth;
  TImageList images(nullptr);
  struct Case {
    TImageList* list;
    int extra;
  };
  for (const Case& c : {Case{nullptr, 35}, Case{&images, 12}}) {
    menu->SetImages(c.list);
    TMenuItem& item = *menu->Items()->Items(0);
    int skinnedWidth = 0, skinnedHeight = 0, plainWidth = 0, plainHeight = 0;
    item.MeasureItem(*scratch.Canvas(), skinnedWidth, skinnedHeight);
    TMenuMeasureItemEvent handler = std::exchange(item.OnMeasureItem, nullptr);
    item.MeasureItem(*scratch.Canvas(), plainWidth, plainHeight);
    item.OnMeasureItem = handler;
    EXPECT_EQ(skinnedWidth - plainWidth, c.extra + margin) << (c.list ? "with images" : "without images");
    EXPECT_EQ(skinnedHeight, plainHeight);
  }
  menu->SetImages(nullptr);
}

TEST_F(PopupMenuSkin, ItemsShowTheSkinsFramesAndTheSystemCheckMark) {
  TBitmap image;
  LoadMember(L"menuitem.bmp", image);
  const int fw = image.Width() / 5;
  auto frameMiddle = [&](int frame) { return image.PixelColor((frame - 1) * fw + fw / 2, image.Height() / 2); };
  ASSERT_NE(frameMiddle(4) & 0xFFFFFF, kSkinTransparentColor);
  ASSERT_NE(frameMiddle(4), frameMiddle(1)) << "the skin should show a selected item differently";
  constexpr int w = 160, h = 22;
  TMenuItem& open = *menu->Items()->Items(0);
  // Away from the glyph and the text: the stretched middle of the MenuItem frame.
  EXPECT_EQ(Drawn(open, w, h, true)->PixelColor(w - 12, h / 2), frameMiddle(4));
  // The normal frame's middle may be transparent: then the menu's background shows (here, with no
  // menu window, the skin's Menu colour).
  const bool clearMiddle = (frameMiddle(1) & 0xFFFFFF) == kSkinTransparentColor;
  EXPECT_EQ(Drawn(open, w, h, false)->PixelColor(w - 12, h / 2),
            clearMiddle ? static_cast<TColor>(ColorToRGB(MainSkinData().Menu)) : frameMiddle(1));

  // The separator: frame 2, bottom-aligned in a short item.
  TMenuItem& line = *menu->Items()->Items(1);
  constexpr int sh = 6;
  std::unique_ptr<TBitmap> separator = Drawn(line, w, sh, false);
  const TColor bottom = image.PixelColor(fw + fw / 2, image.Height() - 1);
  if ((bottom & 0xFFFFFF) != kSkinTransparentColor) EXPECT_EQ(separator->PixelColor(w / 2, sh - 1), bottom);

  // A checked item without an image: the system's check mark, dark in the glyph box.
  TMenuItem& checked = *menu->Items()->Items(2);
  std::unique_ptr<TBitmap> withMark = Drawn(checked, w, h, false);
  std::unique_ptr<TBitmap> withoutMark = Drawn(open, w, h, false);
  const int m = MainSkinData().MenuItem->LeftWidth;
  int dark = 0;
  for (int y = 1; y < 17; ++y)
    for (int x = 1 + m; x < 17 + m; ++x) {
      const TColor c = withMark->PixelColor(x, y);
      dark += (c & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80 && c != withoutMark->PixelColor(x, y);
    }
  EXPECT_GT(dark, 4) << "no check mark in the glyph box";
}

namespace {

// What the open menu window showed, seen from inside the menu's own loop.
struct OpenMenuSeen {
  bool found = false;
  LRESULT skipAnswer = 0;
  size_t popupSkinners = 0;
  TColor corner[3]{}, cornerBottomRight = 0;
} seen;

void CALLBACK LookAtOpenMenu(HWND, UINT, UINT_PTR id, DWORD) {
  HWND window = FindWindowW(L"#32768", nullptr);
  if (!window || !IsWindowVisible(window)) return;
  if (seen.found) {
    // A tick after the painting: the screen shows what the window painted by now.
    KillTimer(nullptr, id);
    SaveWindowScreenshot(window, L"popup-menu");
    EndMenu();
    return;
  }
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  seen.found = true;
  seen.skipAnswer = SendMessageW(window, SkipQueryMessage, 0, 0);
  seen.popupSkinners = SkinManager->PopupSkinners.size();
  RECT r{};
  GetWindowRect(window, &r);
  {
    TWindowFrameDC dc(window);
    for (int i = 0; i < 3; ++i) seen.corner[i] = GetPixel(dc, i, i);
    seen.cornerBottomRight = GetPixel(dc, r.right - r.left - 1, r.bottom - r.top - 1);
  }
}

}  // namespace

TEST_F(PopupMenuSkin, MenuWindowIsSkinnedWhileItIsOpen) {
  TBitmap frame;
  LoadMember(L"menuframe.bmp", frame);
  seen = OpenMenuSeen{};
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, &LookAtOpenMenu);
  menu->Popup(260, 260);
  KillTimer(nullptr, timer);
  ASSERT_TRUE(seen.found) << "the menu window never showed";
  EXPECT_EQ(seen.skipAnswer, 1);
  EXPECT_EQ(seen.popupSkinners, 1u);
  // The ring comes from the skin's MenuBackground: its 3-pixel corners are copied unscaled.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seen.corner[i], frame.PixelColor(i, i)) << "corner pixel " << i;
  EXPECT_EQ(seen.cornerBottomRight, frame.PixelColor(frame.Width() - 1, frame.Height() - 1));
  // Gone with its window.
  EXPECT_TRUE(PumpUntil([] { return SkinManager->PopupSkinners.empty(); }));
}
