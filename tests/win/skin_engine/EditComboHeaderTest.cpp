// The edit, combo-box and header skinners on a framework form skinned with the shipped skin, as the
// screen shows them, against the skin's own images: an edit's two flat lines (none on a borderless
// edit), a combo box's border and drop button in each state as the mouse hovers, presses and lets
// go, and a list view's header: every item in the header bar's first frame, an item without text
// plain, the rest of the header after the last column; and typing and choosing under real input.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/SkinComBox.h"
#include "skin/controls/SkinEdit.h"
#include "skin/controls/SkinHeader.h"
#include "skin/controls/SkinListView.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/data/SkinData.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/EditScrollFixture.h"

namespace {

TColor Rgb(TColor c) { return ColorToRGB(c) & 0xFFFFFF; }

void PressKeys(std::initializer_list<WORD> keys, bool alt = false) {
  std::vector<INPUT> inputs;
  auto key = [&](WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  if (alt) key(VK_MENU, false);
  for (WORD vk : keys) key(vk, false), key(vk, true);
  if (alt) key(VK_MENU, true);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEdit* AddEdit(TForm& form, int top) {
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(10, top, 160, 24);
  edit->SetText(L"文字");
  return edit;
}

}  // namespace

TEST(EditSkinner, FramesABorderedEditWithTwoFlatLinesAndLeavesABorderlessOneAlone) {
  auto form = NewForm(300, 160);
  TEdit* bordered = AddEdit(*form, 10);
  TEdit* borderless = AddEdit(*form, 50);
  const HWND plain = borderless->Handle();
  SetWindowLongW(plain, GWL_EXSTYLE, GetWindowLongW(plain, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
  SetWindowPos(plain, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  TWinSkinForm* skinned = ShowSkinned(*form);
  ASSERT_NE(SkinnerAs<TSkinEdit>(skinned, bordered->Handle()), nullptr);
  ASSERT_NE(SkinnerAs<TSkinEdit>(skinned, plain), nullptr);
  const TColor shadow = Rgb(MainSkinData().ButtonShadow), white = 0xFFFFFF;
  const int mid = 12;

  auto expectFramed = [&](const char* when) {
    EXPECT_EQ(WindowPixel(bordered->Handle(), 0, mid) & 0xFFFFFF, shadow) << when;
    EXPECT_EQ(WindowPixel(bordered->Handle(), 159, mid) & 0xFFFFFF, shadow) << when;
    EXPECT_EQ(WindowPixel(bordered->Handle(), 80, 0) & 0xFFFFFF, shadow) << when;
    EXPECT_EQ(WindowPixel(bordered->Handle(), 80, 23) & 0xFFFFFF, shadow) << when;
    EXPECT_EQ(WindowPixel(bordered->Handle(), 1, mid) & 0xFFFFFF, white) << when;
    EXPECT_EQ(WindowPixel(bordered->Handle(), 80, 1) & 0xFFFFFF, white) << when;
  };
  expectFramed("after skinning");
  // The borderless edit's own pixels: its background, no line.
  EXPECT_NE(WindowPixel(plain, 0, mid) & 0xFFFFFF, shadow);
  EXPECT_NE(WindowPixel(plain, 80, 0) & 0xFFFFFF, shadow);

  // The system repaints the sunken edge with the frame, and a focus change repaints the edit.
  bordered->SetFocus();
  RedrawWindow(bordered->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  expectFramed("after a frame repaint with the focus");
  borderless->SetFocus();
  expectFramed("after losing the focus");
  SaveWindowScreenshot(form->Handle(), L"edit-skinner");
}

TEST(EditSkinner, SpinButtonInsideAnEditGetsOneUpDownSkinner) {
  auto form = NewForm(300, 100);
  TEdit* edit = AddEdit(*form, 10);
  const HWND spin = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, 136, 0, 18, 20,
                                    edit->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(spin, nullptr);
  TWinSkinForm* skinned = ShowSkinned(*form);
  auto* skinner = SkinnerAs<TSkinEdit>(skinned, edit->Handle());
  ASSERT_NE(skinner, nullptr);
  auto* spinSkinner = dynamic_cast<TSkinUpDown*>(skinner->UpDownSkinner);
  ASSERT_NE(spinSkinner, nullptr);
  EXPECT_EQ(spinSkinner->Handle, spin);
  EXPECT_TRUE(spinSkinner->Inset) << "an edit's spin button is drawn inside the edit's frame";
  // Later paints find it skinned and make no second one.
  TSkinControl* first = skinner->UpDownSkinner;
  for (int i = 0; i < 3; ++i) Settle(edit->Handle());
  EXPECT_EQ(skinner->UpDownSkinner, first);
  int skinnersOfSpin = 0;
  for (TSkinControl* s : skinned->ControlSkinners) skinnersOfSpin += s->Handle == spin;
  EXPECT_EQ(skinnersOfSpin, 1);
}

TEST(ComboBoxSkinner, BorderAndButtonShowNormalHotPressedAndFocusedFrames) {
  auto form = NewForm(300, 160);
  TEdit* edit = AddEdit(*form, 10);
  auto* combo = new TComboBox(form.get());
  combo->SetParent(form.get());
  combo->SetBounds(10, 60, 180, 24);
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  combo->SetItems({L"第一项", L"第二项", L"第三项"});
  combo->SetItemIndex(0);
  TWinSkinForm* skinned = ShowSkinned(*form);
  auto* skinner = SkinnerAs<TSkinComBox>(skinned, combo->Handle());
  ASSERT_NE(skinner, nullptr);
  edit->SetFocus();

  const std::unique_ptr<TBitmap> edgeImage = LoadSkinImage(L"combobox.bmp");
  const std::unique_ptr<TBitmap> buttonImage = LoadSkinImage(L"combobutton.bmp");
  ASSERT_FALSE(edgeImage->Empty());
  ASSERT_FALSE(buttonImage->Empty());
  RECT r{};
  GetWindowRect(combo->Handle(), &r);
  const int w = r.right - r.left, h = r.bottom - r.top, s = GetSystemMetrics(SM_CXHSCROLL);
  const int buttonLeft = w - s - 2;
  // What each state frame puts at the border's left edge and inside the button's left side.
  auto edgeOf = [&](int frame) { return FramePixel(*edgeImage, 4, frame, 0, 8) & 0xFFFFFF; };
  auto buttonOf = [&](int frame) {
    return ScaledFrame(*buttonImage, 4, frame, s + 2, h)->PixelColor(1, h / 2) & 0xFFFFFF;
  };
  using C = TSkinComBox;
  ASSERT_NE(edgeOf(C::kFrameNormal), edgeOf(C::kFramePressed));
  ASSERT_NE(edgeOf(C::kFrameNormal), edgeOf(C::kFrameHot));
  ASSERT_NE(buttonOf(C::kFrameNormal), buttonOf(C::kFramePressed));
  ASSERT_FALSE(IsMagenta(buttonOf(C::kFrameNormal)));
  struct Seen {
    TColor edge = 0, button = 0;
  };
  auto look = [&] {
    return Seen{WindowPixel(combo->Handle(), 0, h / 2) & 0xFFFFFF,
                WindowPixel(combo->Handle(), buttonLeft + 1, h / 2) & 0xFFFFFF};
  };

  Seen normal, hot, pressed, released;
  const POINT away = ScreenPoint(form->Handle(), 5, 5);
  TTimerScript script({
      MoveTo([&] { return away; }),
      Do([&] { normal = look(); }),
      MoveTo([&] { return ScreenPoint(combo->Handle(), buttonLeft + s / 2, h / 2); }),
      Until([&] { return (skinner->MouseState & TSkinControl::kMouseHot) != 0; }),
      Do([&] { hot = look(); }),
      Do([&] { MouseDown(); }),
      Until([&] { return (skinner->MouseState & TSkinControl::kMouseDown) != 0; }),
      Do([&] { pressed = look(); }),
      Do([&] { MouseUp(); }),
      Until([&] { return (skinner->MouseState & TSkinControl::kMouseDown) == 0; }),
      Do([&] { released = look(); }),
  });
  const bool ran = script.Run();
  SendMessageW(combo->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
  ASSERT_TRUE(ran) << script.Diagnosis();
  EXPECT_EQ(normal.edge, edgeOf(C::kFrameNormal));
  EXPECT_EQ(normal.button, buttonOf(C::kFrameNormal));
  EXPECT_EQ(hot.edge, edgeOf(C::kFrameHot));
  EXPECT_EQ(hot.button, buttonOf(C::kFrameHot));
  EXPECT_EQ(pressed.edge, edgeOf(C::kFramePressed));
  EXPECT_EQ(pressed.button, buttonOf(C::kFramePressed));
  // Let go over the control, which now has the focus.
  EXPECT_EQ(released.edge, edgeOf(C::kFrameHot));
  EXPECT_EQ(released.button, buttonOf(C::kFrameHot));
  SaveWindowScreenshot(form->Handle(), L"combobox-skinner");
}

namespace {

// A report-view list view whose columns end before its right edge.
struct HeaderForm {
  std::unique_ptr<TForm> form = NewForm(360, 200);
  TListView* view = nullptr;
  HWND header = nullptr;
  TSkinHeader* skinner = nullptr;
  HIMAGELIST images = nullptr;

  HeaderForm() {
    view = new TListView(form.get());
    view->SetParent(form.get());
    view->SetBounds(10, 10, 320, 160);
    view->SetViewStyle(TViewStyle::vsReport);
    const struct {
      const wchar_t* caption;
      int width;
    } columns[] = {{L"名称", 110}, {L"", 80}};
    for (const auto& c : columns) {
      auto* column = static_cast<TListColumn*>(view->Columns()->Add());
      column->SetCaption(c.caption);
      column->SetWidth(c.width);
    }
    TListItem* item = view->Items().Add();
    item->SetCaption(L"条目");
    header = reinterpret_cast<HWND>(SendMessageW(view->Handle(), LVM_GETHEADER, 0, 0));
    // Both items show the same solid red image: the one with a caption draws it, the empty one not.
    images = ImageList_Create(16, 16, ILC_COLOR24, 1, 0);
    HDC screen = GetDC(nullptr);
    HBITMAP red = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    {
      TMemoryDC dc;
      HGDIOBJ old = SelectObject(dc, red);
      TOwnedBrush brush(CreateSolidBrush(RGB(255, 0, 0)));
      const RECT all{0, 0, 16, 16};
      FillRect(dc, &all, brush);
      SelectObject(dc, old);
    }
    ImageList_Add(images, red, nullptr);
    DeleteObject(red);
    SendMessageW(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    for (int i = 0; i < 2; ++i) {
      HDITEMW hd{};
      hd.mask = HDI_FORMAT;
      SendMessageW(header, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&hd));
      hd.mask = HDI_FORMAT | HDI_IMAGE;
      hd.fmt |= HDF_IMAGE;
      hd.iImage = 0;
      SendMessageW(header, HDM_SETITEMW, i, reinterpret_cast<LPARAM>(&hd));
    }
    TWinSkinForm* skinned = ShowSkinned(*form);
    auto* viewSkinner = SkinnerAs<TSkinListView>(skinned, view->Handle());
    skinner = viewSkinner ? viewSkinner->HeaderSkinner : nullptr;
  }
  ~HeaderForm() {
    form.reset();
    ImageList_Destroy(images);
  }
  RECT Item(int i) const {
    RECT r{};
    SendMessageW(header, HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    return r;
  }
};

}  // namespace

TEST(HeaderSkinner, ItemsAndTheRestOfTheHeaderWearTheHeaderBarsFirstFrame) {
  HeaderForm f;
  ASSERT_NE(f.header, nullptr);
  ASSERT_NE(f.skinner, nullptr);
  EXPECT_EQ(f.skinner->Handle, f.header);
  const std::unique_ptr<TBitmap> bar = LoadSkinImage(L"header.bmp");
  ASSERT_FALSE(bar->Empty());
  RECT headerRect{};
  GetClientRect(f.header, &headerRect);
  const int h = headerRect.bottom;
  // The bottom two rows are the frame's own bottom margin, copied as they are.
  const int frames = 5, imageH = bar->Height();
  auto frameRow = [&](int frame, int row) { return FramePixel(*bar, frames, frame, 8, row) & 0xFFFFFF; };
  ASSERT_NE(frameRow(1, imageH - 2), frameRow(2, imageH - 2)) << "frame 1 and the pressed frame must differ";
  const RECT first = f.Item(0), empty = f.Item(1);
  ASSERT_LT(empty.right, headerRect.right) << "the columns must end before the header does";
  const RECT rest{empty.right, 0, headerRect.right, h};
  // Probed at each part's right, clear of images and text.
  for (const RECT& part : {first, empty, rest}) {
    EXPECT_EQ(WindowPixel(f.header, part.right - 6, h - 1) & 0xFFFFFF, frameRow(1, imageH - 1));
    EXPECT_EQ(WindowPixel(f.header, part.right - 6, h - 2) & 0xFFFFFF, frameRow(1, imageH - 2));
  }
  // The item without text is the plain bar, as the rest is: row by row the same colours, no image.
  const TColor red = RGB(255, 0, 0);
  int redInFirst = 0, differentInEmpty = 0;
  for (int y = 2; y < h - 2; ++y) {
    const TColor plain = WindowPixel(f.header, rest.left + 8, y) & 0xFFFFFF;
    for (int x = empty.left + 3; x < empty.right - 4; ++x)
      differentInEmpty += (WindowPixel(f.header, x, y) & 0xFFFFFF) != plain;
    for (int x = first.left; x < first.right; ++x) redInFirst += (WindowPixel(f.header, x, y) & 0xFFFFFF) == red;
  }
  EXPECT_EQ(differentInEmpty, 0);
  EXPECT_GT(redInFirst, 0) << "an item with a caption shows its image";
  SaveWindowScreenshot(f.form->Handle(), L"header-skinner");

  // Pressed, an item keeps frame 1.
  TColor pressedBottom = 0;
  TTimerScript script({
      MoveTo([&] { return ScreenPoint(f.header, first.left + 20, h / 2); }),
      Do([&] { MouseDown(); }),
      Until([&] { return GetCapture() == f.header; }),
      Do([&] { pressedBottom = WindowPixel(f.header, first.right - 6, h - 2) & 0xFFFFFF; }),
      Do([&] { MouseUp(); }),
  });
  ASSERT_TRUE(script.Run()) << script.Diagnosis();
  EXPECT_EQ(pressedBottom, frameRow(1, imageH - 2));
}

// The skinned controls still do their work under real input: typing into an edit shows the text
// inside the skinned frame; the combo box drops down from its skinned button and takes an item from
// the mouse, and from the keyboard.
TEST(EditAndComboSkinners, TypingAndChoosingWorkUnderTheSkin) {
  auto form = NewForm(300, 200);
  TEdit* edit = AddEdit(*form, 10);
  edit->SetText(L"");
  auto* combo = new TComboBox(form.get());
  combo->SetParent(form.get());
  combo->SetBounds(10, 60, 180, 24);
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  combo->SetItems({L"第一项", L"第二项", L"第三项"});
  combo->SetItemIndex(0);
  TWinSkinForm* skinned = ShowSkinned(*form);
  ASSERT_NE(SkinnerAs<TSkinEdit>(skinned, edit->Handle()), nullptr);
  ASSERT_NE(SkinnerAs<TSkinComBox>(skinned, combo->Handle()), nullptr);
  const TColor shadow = Rgb(MainSkinData().ButtonShadow);
  const HWND comboWindow = combo->Handle();
  auto dropped = [&] { return SendMessageW(comboWindow, CB_GETDROPPEDSTATE, 0, 0) != 0; };

  TTimerScript typing({
      MoveTo([&] { return ScreenPoint(edit->Handle(), 80, 12); }),
      Do([&] { MouseDown(); }),
      Do([&] { MouseUp(); }),
      Until([&] { return GetFocus() == edit->Handle(); }),
      Do([&] { PressKeys({'K', 'O', 'R'}); }),
      Until([&] { return edit->Text() == L"kor"; }),
  });
  ASSERT_TRUE(typing.Run()) << typing.Diagnosis();
  Settle(form->Handle());
  // The frame stays, and the text is on the screen: dark pixels inside the white field.
  EXPECT_EQ(WindowPixel(edit->Handle(), 0, 12) & 0xFFFFFF, shadow);
  int inked = 0;
  for (int x = 2; x < 60; ++x)
    for (int y = 4; y < 20; ++y) inked += (WindowPixel(edit->Handle(), x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(inked, 10) << "the typed text does not show";

  COMBOBOXINFO info{sizeof info};
  ASSERT_TRUE(GetComboBoxInfo(comboWindow, &info));
  RECT item{};
  TTimerScript mouse({
      MoveTo([&] { return ScreenPoint(comboWindow, info.rcButton.right - 4, (info.rcButton.top + info.rcButton.bottom) / 2); }),
      Do([&] { MouseDown(); }),
      Do([&] { MouseUp(); }),
      Until(dropped),
      Do([&] { SendMessageW(info.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item)); }),
      MoveTo([&] {
        POINT p{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ClientToScreen(info.hwndList, &p);
        return p;
      }),
      Do([&] { MouseDown(); }),
      Do([&] { MouseUp(); }),
      Until([&] { return !dropped() && combo->ItemIndex() == 2; }),
  });
  ASSERT_TRUE(mouse.Run()) << mouse.Diagnosis() << " item " << combo->ItemIndex();

  TTimerScript keys({
      Do([&] { combo->SetFocus(); }),
      Do([&] { PressKeys({VK_UP}); }),
      Until([&] { return combo->ItemIndex() == 1; }),
      Do([&] { PressKeys({VK_DOWN}, true); }),
      Until(dropped),
      Do([&] { PressKeys({VK_DOWN, VK_RETURN}); }),
      Until([&] { return !dropped() && combo->ItemIndex() == 2; }),
  });
  ASSERT_TRUE(keys.Run()) << keys.Diagnosis() << " item " << combo->ItemIndex();
  SaveWindowScreenshot(form->Handle(), L"edit-and-combo-in-use");
}
