// The edit, combo-box and size-grip skinners on the child windows of a foreign dialog ("#32770"),
// which the skin manager skins with a small skin of its own made here: a drop button whose halves
// and frames all differ, so that the screen tells which frame of which image was drawn, and
// which way round.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>

#include "skin/controls/SkinComBox.h"
#include "skin/controls/SkinEdit.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinSizer.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/EditScrollFixture.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

constexpr int kButtonWidth = 18, kButtonHeight = 20, kFrames = 4;
// Per state frame: the drop button's left and right halves, and the border.
constexpr std::array<TColor, kFrames> kLeftHalf = {RGBColor(250, 10, 10), RGBColor(10, 250, 10),
                                                   RGBColor(10, 10, 250), RGBColor(250, 250, 10)};
constexpr std::array<TColor, kFrames> kRightHalf = {RGBColor(120, 0, 0), RGBColor(0, 120, 0), RGBColor(0, 0, 120),
                                                    RGBColor(120, 120, 0)};
constexpr std::array<TColor, kFrames> kEdge = {RGBColor(30, 200, 200), RGBColor(200, 30, 200),
                                               RGBColor(100, 100, 100), RGBColor(200, 200, 30)};
constexpr TColor kFace = RGBColor(200, 210, 220), kShadow = RGBColor(90, 40, 30);

// The small skin, known to the manager as the skin of dialogs while it lives.
struct DialogSkin {
  DialogSkin() {
    const std::string description =
        "[Personality]\n"
        "[Colours]\nButtonFace=200 210 220\nButtonShadow=90 40 30\n"
        "[ComboButton]\nImage=cb.bmp\nTrans=0\n"
        "[SunkEdge]\nImage=edge.bmp\nLeftWidth=2\nRightWidth=2\nTopHeight=2\nBottomHeight=2\n";
    data = LoadedSkin(description,
                      {{"cb.bmp", BmpBytes(kButtonWidth * kFrames, kButtonHeight,
                                           [](int x, int) {
                                             const int frame = x / kButtonWidth, local = x % kButtonWidth;
                                             return local < kButtonWidth / 2 ? kLeftHalf[frame] : kRightHalf[frame];
                                           })},
                       {"edge.bmp", BmpBytes(16 * kFrames, 16, [](int x, int) { return kEdge[x / 16]; })}});
    data->SkinFormtype = TSkinFormType::sfDialog;
    GetSkinManager().AddSkinData(data.get());
  }
  ~DialogSkin() { SkinManager->RemoveSkinData(data.get()); }
  std::unique_ptr<TSkinData> data;
};

HWND Child(HWND parent, DWORD exStyle, const wchar_t* className, DWORD style, int x, int y, int w, int h) {
  return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void FillCombo(HWND combo) {
  for (const wchar_t* item : {L"甲", L"乙", L"丙"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
}

TColor At(HWND window, int x, int y) { return WindowPixel(window, x, y) & 0xFFFFFF; }

}  // namespace

TEST(ForeignDialogSkinners, EditsCombosAndTheSizeGripOfASystemDialog) {
  ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr);
  DialogSkin skin;
  ASSERT_FALSE(skin.data->NoSkin);
  const HWND dialog = CreateWindowExW(0, L"#32770", L"外来对话框", WS_POPUP | WS_CAPTION | WS_SYSMENU, 160, 140,
                                      380, 220, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(dialog, nullptr);
  const HWND bordered = Child(dialog, WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP, 10, 10, 150, 24);
  const HWND borderless = Child(dialog, 0, L"EDIT", 0, 10, 44, 150, 24);
  const HWND right = Child(dialog, 0, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 180, 10, 170, 200);
  const HWND left = Child(dialog, WS_EX_LEFTSCROLLBAR, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 180, 50, 170, 200);
  RECT client{};
  GetClientRect(dialog, &client);
  const HWND grip = Child(dialog, 0, L"SCROLLBAR", SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN, client.right - 16,
                          client.bottom - 16, 16, 16);
  for (HWND w : {bordered, borderless, right, left, grip}) ASSERT_NE(w, nullptr);
  FillCombo(right);
  FillCombo(left);
  ShowAndActivate(dialog);
  TWinSkinForm* skinned = WaitSkinned(dialog);
  ASSERT_NE(skinned, nullptr);
  EXPECT_EQ(skinned->SkinData, skin.data.get());
  SetFocus(bordered);
  Settle(dialog);
  ASSERT_NE(SkinnerAs<TSkinEdit>(skinned, bordered), nullptr);
  ASSERT_NE(SkinnerAs<TSkinEdit>(skinned, borderless), nullptr);
  ASSERT_NE(SkinnerAs<TSkinComBox>(skinned, right), nullptr);
  auto* leftSkinner = SkinnerAs<TSkinComBox>(skinned, left);
  ASSERT_NE(leftSkinner, nullptr);
  ASSERT_NE(SkinnerAs<TSkinSizer>(skinned, grip), nullptr);

  // Edits: two flat lines on the bordered one only.
  EXPECT_EQ(At(bordered, 0, 12), kShadow);
  EXPECT_EQ(At(bordered, 1, 12), 0xFFFFFFu);
  EXPECT_NE(At(borderless, 0, 12), kShadow);

  // The size grip (the system sizes it to the bars' thickness): the face framed in the shadow
  // colour, no system grip.
  RECT g{};
  GetWindowRect(grip, &g);
  const int gw = g.right - g.left, gh = g.bottom - g.top;
  EXPECT_EQ(At(grip, 0, 0), kShadow);
  EXPECT_EQ(At(grip, gw - 1, gh - 1), kShadow);
  for (int k = 1; k < gw - 1; ++k) EXPECT_EQ(At(grip, k, k), kFace) << k;

  // Combos in the normal frame: the border all round, the button at the right as drawn...
  // The button image is scaled to the button (s + 2 wide): its halves stay halves.
  const int s = GetSystemMetrics(SM_CXHSCROLL);
  RECT r{};
  GetWindowRect(right, &r);
  const int w = r.right - r.left, mid = (r.bottom - r.top) / 2;
  EXPECT_EQ(At(right, 0, mid), kEdge[0]);
  EXPECT_EQ(At(right, w / 2, 0), kEdge[0]);
  EXPECT_EQ(At(right, w - s - 2 + 2, mid), kLeftHalf[0]);
  EXPECT_EQ(At(right, w - 3, mid), kRightHalf[0]);
  // ...and at the left, mirrored, with the text area at the right left to the control.
  EXPECT_EQ(At(left, 2, mid), kRightHalf[0]);
  EXPECT_EQ(At(left, s + 2 - 3, mid), kLeftHalf[0]);
  EXPECT_EQ(At(left, w - 1, mid), kEdge[0]);
  EXPECT_NE(At(left, w - 20, mid), kEdge[0]);
  SaveWindowScreenshot(dialog, L"foreign-dialog-skinners");

  // Pressed, the left button and the border show frame 2; let go, the focused frame 4.
  TColor pressedButton = 0, pressedEdge = 0, releasedButton = 0, releasedEdge = 0;
  TTimerScript script({
      MoveTo([&] { return ScreenPoint(left, 9, mid); }),
      Do([&] { MouseDown(); }),
      Until([&] { return (leftSkinner->MouseState & TSkinControl::kMouseDown) != 0; }),
      Do([&] {
        pressedButton = At(left, 2, mid);
        pressedEdge = At(left, w - 1, mid);
      }),
      Do([&] { MouseUp(); }),
      Until([&] { return (leftSkinner->MouseState & TSkinControl::kMouseDown) == 0; }),
      Do([&] {
        releasedButton = At(left, 2, mid);
        releasedEdge = At(left, w - 1, mid);
      }),
  });
  const bool ran = script.Run();
  SendMessageW(left, CB_SHOWDROPDOWN, FALSE, 0);
  ASSERT_TRUE(ran) << script.Diagnosis();
  EXPECT_EQ(pressedButton, kRightHalf[TSkinComBox::kFramePressed - 1]);
  EXPECT_EQ(pressedEdge, kEdge[TSkinComBox::kFramePressed - 1]);
  EXPECT_EQ(releasedButton, kRightHalf[TSkinComBox::kFrameHot - 1]);
  EXPECT_EQ(releasedEdge, kEdge[TSkinComBox::kFrameHot - 1]);
  DestroyWindow(dialog);
}

TEST(ForeignDialogSkinners, SimpleStyleComboIsAFramedFieldWithTheButtonStretchedAtItsRight) {
  ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr);
  DialogSkin skin;
  skin.data->ComboButton->Style = TSkinComBox::kSimpleStyle;
  const HWND dialog = CreateWindowExW(0, L"#32770", L"简单组合框", WS_POPUP | WS_CAPTION | WS_SYSMENU, 160, 140, 300,
                                      120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(dialog, nullptr);
  const HWND combo = Child(dialog, 0, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 200, 200);
  FillCombo(combo);
  ShowAndActivate(dialog);
  TWinSkinForm* skinned = WaitSkinned(dialog);
  ASSERT_NE(skinned, nullptr);
  ASSERT_NE(SkinnerAs<TSkinComBox>(skinned, combo), nullptr);
  SetFocus(nullptr);
  Settle(dialog);
  RECT r{};
  GetWindowRect(combo, &r);
  const int w = r.right - r.left, h = r.bottom - r.top, mid = h / 2;
  const int button = GetSystemMetrics(SM_CYVTHUMB);
  // The outer line in the shadow colour, the inner one in the window DC's own brush (white).
  EXPECT_EQ(At(combo, 0, mid), kShadow);
  EXPECT_EQ(At(combo, w / 2, h - 1), kShadow);
  EXPECT_EQ(At(combo, 1, mid), 0xFFFFFFu);
  // The button image's normal frame stretched over the right-hand part inside both lines.
  EXPECT_EQ(At(combo, w - 2 - button + 2, mid), kLeftHalf[0]);
  EXPECT_EQ(At(combo, w - 4, mid), kRightHalf[0]);
  SaveWindowScreenshot(dialog, L"foreign-dialog-simple-combo");
  DestroyWindow(dialog);
}
