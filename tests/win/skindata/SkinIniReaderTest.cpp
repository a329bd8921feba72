// The description reader on small skins made here: caption buttons and their frame counts, the
// MDI split, tiling limits, colours, title keys, bitmap names, and what every load rebuilds.
#include <gtest/gtest.h>

#include <map>

#include "framework/core/Text.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

// One caption-button scenario: Keys is appended after the ButtonImage line, a Width of 0 means no
// close.bmp member is packed at all, Frames is the FrameCount expected after loading and
// KeepsBitmap says whether the button's bitmap survives the load.
struct CaptionButtonCase {
  const char* Name;
  const char* Keys;  // lines of the [Button1] section besides ButtonImage
  int Width, Height;
  int Frames;
  bool KeepsBitmap;
};

class CaptionButtonFrames : public testing::TestWithParam<CaptionButtonCase> {};

// The ButtonImage value carries a folder prefix, but the member is packed as plain close.bmp, so
// the lookup has to find it by its last name part. The width is compared only when the bitmap is
// kept, since an emptied bitmap has no width to check.
TEST_P(CaptionButtonFrames, FrameCountAndBitmap) {
  const CaptionButtonCase& c = GetParam();
  const std::string ini = std::string("[Button1]\r\nButtonImage=skin\\close.bmp\r\n") + c.Keys;
  std::vector<TSkinMember> members;
  if (c.Width > 0) members.push_back({"close.bmp", BmpBytes(c.Width, c.Height)});
  auto data = LoadedSkin(ini, members);
  ASSERT_FALSE(data->NoSkin);
  ASSERT_EQ(data->SysButtonCount, 1);
  const TDataSkinSysButton& button = *data->SysButtons[0];
  EXPECT_EQ(button.FrameCount, c.Frames);
  EXPECT_EQ(!button.Bitmap.Empty(), c.KeepsBitmap);
  if (c.KeepsBitmap) {
    EXPECT_EQ(button.Bitmap.Width(), c.Width);
  }
}

// Without a frame key, a 126 × 21 image gives six frames and a 63 × 21 image three. An explicit
// frame=4 wins over both widths, even together with Action=11. Action=-1 turns a 63-wide image
// into six frames. Action=11 and Action=3 empty the bitmap but keep the counts the width gave. A
// missing image still yields six. Each case's Name becomes the test name, so names must stay
// unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Skin, CaptionButtonFrames,
    testing::Values(CaptionButtonCase{"Wide126x21", "Action=0\r\n", 126, 21, 6, true},
                    CaptionButtonCase{"Narrow63x21", "Action=0\r\n", 63, 21, 3, true},
                    // 3.8 heights of 21 pixels are 79.8 pixels: 79 wide is three frames, 80 six.
                    CaptionButtonCase{"JustBelowRatio", "", 79, 21, 3, true},
                    CaptionButtonCase{"JustAboveRatio", "", 80, 21, 6, true},
                    CaptionButtonCase{"ExplicitFourKeptWide", "frame=4\r\n", 126, 21, 4, true},
                    CaptionButtonCase{"ExplicitFourKeptNarrow", "frame=4\r\nAction=11\r\n", 63, 21, 4, true},
                    CaptionButtonCase{"NegativeActionSix", "Action=-1\r\n", 63, 21, 6, true},
                    CaptionButtonCase{"NoImageSix", "Action=1\r\n", 0, 0, 6, false},
                    CaptionButtonCase{"Action11Emptied", "Action=11\r\n", 63, 21, 3, false},
                    CaptionButtonCase{"Action3Emptied", "Action=3\r\n", 126, 21, 6, false}),
    [](const testing::TestParamInfo<CaptionButtonCase>& info) { return std::string(info.param.Name); });

// Section names decide which sections are caption buttons. [Buttons], [Button.Radio],
// [BUTTON.CHECKBOX] and [Personality] are not, while [Button16], [buttonHelp] and [ButtonsExtra]
// are, whatever their case. Fields are read from the section body in the order they are written.
TEST(SkinIniReader, CaptionButtonSectionsAndFieldsInFileOrder) {
  const std::string ini =
      "[Buttons]\r\nBitmap=b.bmp\r\n"
      "[Button.Radio]\r\nAction=1\r\n"
      "[BUTTON.CHECKBOX]\r\nAction=1\r\n"
      "[Button16]\r\nAction=2\r\nAlign=1\r\nXcoord=20\r\nYcoord=4\r\nVisibility=5\r\nVisibility1=6\r\n"
      "CombineOp=1\r\nframe=4\r\n"
      "[Personality]\r\nLeft=l.bmp\r\n"
      "[buttonHelp]\r\nAction=5\r\n"
      "[ButtonsExtra]\r\nAction=6\r\n";
  auto data = LoadedSkin(ini);
  ASSERT_EQ(data->SysButtonCount, 3);
  // Six entries: the three described buttons first, then three MDI buttons that are always
  // appended after them, even with no [MDICONTROLS] section.
  ASSERT_EQ(data->SysButtons.size(), 6u);
  // Names come back upper-cased and in file order, whatever case the section header used.
  EXPECT_EQ(data->SysButtons[0]->Name, L"BUTTON16");
  EXPECT_EQ(data->SysButtons[1]->Name, L"BUTTONHELP");
  EXPECT_EQ(data->SysButtons[2]->Name, L"BUTTONSEXTRA");
  const TDataSkinSysButton& b = *data->SysButtons[0];
  EXPECT_EQ(b.Action, 2);
  EXPECT_EQ(b.Align, 1);
  EXPECT_EQ(b.Xcoord, 20);
  EXPECT_EQ(b.Ycoord, 4);
  EXPECT_EQ(b.Visibility, 5);
  EXPECT_EQ(b.Visibility1, 6);
  EXPECT_EQ(b.CombineOp, 1);
  // A section without a CombineOp key, like [buttonHelp], leaves it at -1.
  EXPECT_EQ(data->SysButtons[1]->CombineOp, -1);
  // MdiButtonBase is the index of the first appended MDI button, which here equals SysButtonCount,
  // 3.
  EXPECT_EQ(data->MdiButtonBase, 3);
  // The three MDI buttons get Actions 7, 8 and 9 in index order, 100 for Align and both
  // visibilities, and four frames.
  for (int k = 0; k < 3; ++k) {
    const TDataSkinSysButton& mdi = *data->SysButtons[static_cast<size_t>(3 + k)];
    EXPECT_EQ(mdi.Action, 7 + k);
    EXPECT_EQ(mdi.Align, 100);
    EXPECT_EQ(mdi.Visibility, 100);
    EXPECT_EQ(mdi.Visibility1, 100);
    EXPECT_EQ(mdi.FrameCount, 4);
    EXPECT_TRUE(mdi.Bitmap.Empty());  // no [MDICONTROLS]
  }
}

// A 180 × 14 MDI image is cut into three 60 × 14 slices, one per MDI button, in source order.
TEST(SkinIniReader, MdiImageSplitIntoThreeButtons) {
  // Each column's red is its x, so every split bitmap shows which source columns it holds.
  const TBytes image = BmpBytes(180, 14, [](int x, int y) { return RGBColor(x, 7, y); });
  // The Image value has a folder and mixed case, but the member is packed as lower-case
  // mdibuttons.bmp, so the lookup ignores both.
  auto data = LoadedSkin("[MDICONTROLS]\r\nImage=Mdi\\MdiButtons.bmp\r\n", {{"mdibuttons.bmp", image}});
  ASSERT_EQ(data->SysButtons.size(), 3u);
  // Xcoord falls by 19 per button: 57, 38, 19 for buttons 0 to 2.
  const int expectedX[3] = {57, 38, 19};
  for (int k = 0; k < 3; ++k) {
    TDataSkinSysButton& mdi = *data->SysButtons[static_cast<size_t>(k)];
    SCOPED_TRACE(k);
    ASSERT_EQ(mdi.Bitmap.Width(), 60);
    ASSERT_EQ(mdi.Bitmap.Height(), 14);
    EXPECT_EQ(mdi.Xcoord, expectedX[k]);
    // Slice k starts at source column 60k, so button 1's first pixel has red 60 and its last pixel
    // (59, 13) has red 119 and blue 13. This shows that each slice keeps whole columns and the
    // full height.
    EXPECT_EQ(mdi.Bitmap.PixelColor(0, 0), RGBColor(60 * k, 7, 0));
    EXPECT_EQ(mdi.Bitmap.PixelColor(59, 13), RGBColor(60 * k + 59, 7, 13));
  }
}

// An image 11 wide (below 12) gives no slices: all three MDI buttons keep empty bitmaps, but they
// still exist and still get positions.
TEST(SkinIniReader, MdiImageNarrowerThanTwelveGivesNoButtonImages) {
  auto data = LoadedSkin("[MDICONTROLS]\r\nImage=m.bmp\r\n", {{"m.bmp", BmpBytes(11, 9)}});
  ASSERT_EQ(data->SysButtons.size(), 3u);
  for (const auto& mdi : data->SysButtons) {
    EXPECT_TRUE(mdi->Bitmap.Empty());
    // Action - 7 recovers the button's index, so the expected Xcoord is 12, 8 and 4 for Actions 7,
    // 8 and 9.
    EXPECT_EQ(mdi->Xcoord, 4 * (3 - (mdi->Action - 7)));
  }
}

// One Tile=2 scenario: the section to write, the key that names its image in that section, and the
// Tile value expected afterwards.
struct TileCase {
  const char* Name;
  const char* Section;
  const char* ImageKey;
  int Expected;
};

class TileLimit : public testing::TestWithParam<TileCase> {};

// The map turns a section name into the object the load built for it. objects.at throws for a
// Section not listed, so a new case needs an entry here too.
TEST_P(TileLimit, TileTwo) {
  const TileCase& c = GetParam();
  const std::string ini = std::string("[") + c.Section + "]\r\n" + c.ImageKey + "=x.bmp\r\nTile=2\r\n";
  auto data = LoadedSkin(ini, {{"x.bmp", BmpBytes(20, 10)}});
  const std::map<std::string, TDataSkinObject*> objects = {
      {"Progress", data->Progress.get()}, {"Buttons", data->Buttons.get()},
      {"Headerbar", data->Headerbar.get()}, {"Tabs", data->Tabs.get()},
      {"ComboButton", data->ComboButton.get()}, {"Trackbar.ThumbUp", data->ThumbUp.get()}};
  TDataSkinObject* object = objects.at(c.Section);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Tile, c.Expected);
}

// Tile=2 is kept for Progress and Buttons, whose image key is Bitmap, but comes out 0 for
// Headerbar, Tabs, ComboButton and Trackbar.ThumbUp.
INSTANTIATE_TEST_SUITE_P(Skin, TileLimit,
                         testing::Values(TileCase{"Progress", "Progress", "Bitmap", 2},
                                         TileCase{"Buttons", "Buttons", "Bitmap", 2},
                                         TileCase{"Headerbar", "Headerbar", "Image", 0},
                                         TileCase{"TabsBorder", "Tabs", "Image", 0},
                                         TileCase{"ComboButton", "ComboButton", "Image", 0},
                                         TileCase{"TrackbarThumb", "Trackbar.ThumbUp", "Image", 0}),
                         [](const testing::TestParamInfo<TileCase>& info) { return std::string(info.param.Name); });

TEST(SkinIniReader, NoColoursSectionGivesSystemColours) {
  // The description has content, just no colour section, so every colour below must come from the
  // system defaults.
  auto data = LoadedSkin("[Personality]\r\nTextShift=3\r\n");
  EXPECT_EQ(data->WindowText, SystemColor(8));
  EXPECT_EQ(data->ButtonFace, SystemColor(15));
  EXPECT_EQ(data->ScrollbarColour, SystemColor(0));
  EXPECT_EQ(data->HilightText, SystemColor(14));
  EXPECT_EQ(data->Hilight, SystemColor(13));
  // The menu bar colour is not read separately: it copies the button face.
  EXPECT_EQ(data->MenubarColour, data->ButtonFace);
  EXPECT_EQ(data->Menu, SystemColor(4));
  EXPECT_EQ(data->MenuText, SystemColor(7));
  EXPECT_EQ(data->ButtonText, SystemColor(18));
  EXPECT_EQ(data->ButtonHilight, SystemColor(20));
  EXPECT_EQ(data->Buttonlight, SystemColor(20));
  EXPECT_EQ(data->ButtonShadow, SystemColor(16));
  EXPECT_EQ(data->ButtonDkShadow, SystemColor(16));
  EXPECT_EQ(data->MenuBarText, SystemColor(7));
  EXPECT_EQ(data->TitleTextActive, SystemColor(9));
  EXPECT_EQ(data->TitleTextNoActive, SystemColor(19));
  // The brush is remade from the button face at the end of the load.
  LOGBRUSH brush{};
  ASSERT_TRUE(data->ButtonFaceBrush);
  // GetObjectW returns the number of bytes it filled, which is the full LOGBRUSH only for a live
  // brush handle.
  ASSERT_EQ(GetObjectW(data->ButtonFaceBrush, sizeof brush, &brush), static_cast<int>(sizeof brush));
  EXPECT_EQ(brush.lbColor, GetSysColor(COLOR_BTNFACE));
}

// Section and key names match in any case, spaces around '=' and between numbers are allowed, and
// a value in single quotes still parses.
TEST(SkinIniReader, ColoursFollowTheDescription) {
  auto data = LoadedSkin(
      "[colours]\r\nbuttonface = 236 233 216\r\nButtonText=300 0 0\r\nHilight=100 200\r\nMenu=\r\n"
      "TitleTextActive='1 2 3'\r\n[Buttons]\r\nBitmap=b.bmp\r\n[Headerbar]\r\nImage=h.bmp\r\nNormalColour2=5 6 7\r\n",
      {{"h.bmp", BmpBytes(10, 10)}});
  // 236 233 216 packs red in the low byte: 236 + 233·256 + 216·65536 = 0xD8E9EC.
  EXPECT_EQ(data->ButtonFace, 0xD8E9ECu);
  EXPECT_EQ(data->MenubarColour, 0xD8E9ECu);  // follows the button face read just before
  // A component of 300 comes out as 44, that is 300 − 256, so only its low byte survives.
  EXPECT_EQ(data->ButtonText, 44u);
  // Hilight=100 200 has only two numbers and gives 100, red alone, with green and blue zero. Menu=
  // is empty and keeps its system colour.
  EXPECT_EQ(data->Hilight, 100u);
  EXPECT_EQ(data->Menu, SystemColor(4));
  EXPECT_EQ(data->TitleTextActive, RGBColor(1, 2, 3));
  // Text colours of skin objects default to the description's button text.
  EXPECT_EQ(data->Buttons->NormalColour2, 44u);
  EXPECT_EQ(data->Headerbar->MouseOverColour2, 44u);
  EXPECT_EQ(data->Headerbar->NormalColour2, RGBColor(5, 6, 7));
  LOGBRUSH brush{};
  ASSERT_EQ(GetObjectW(data->ButtonFaceBrush, sizeof brush, &brush), static_cast<int>(sizeof brush));
  EXPECT_EQ(brush.lbColor, 0xD8E9ECu);
}

// Each case adds title keys to the same [Personality] lines. The first case gives R and G without
// B, so ActiveText stays clNone. In the second, InActiveTextB=-1 leaves InActiveText clNone. In
// the third, components 256 and 513 wrap to 0 and 1 (513 − 512).
TEST(SkinIniReader, TitleKeys) {
  struct {
    const char* Keys;
    TColor Active, InActive;
  } cases[] = {
      {"ActiveTextR=255\r\nActiveTextG=255\r\n", clNone, clNone},
      {"ActiveTextR=255\r\nActiveTextG=128\r\nActiveTextB=1\r\nInActiveTextR=1\r\nInActiveTextG=2\r\n"
       "InActiveTextB=-1\r\n",
       RGBColor(255, 128, 1), clNone},
      {"ActiveTextR=256\r\nActiveTextG=0\r\nActiveTextB=513\r\nInActiveTextR=9\r\nInActiveTextG=8\r\n"
       "InActiveTextB=7\r\n",
       RGBColor(0, 0, 1), RGBColor(9, 8, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Keys);
    auto data = LoadedSkin(std::string("[Personality]\r\nTextShift=4\r\nTextShiftVert=5\r\nTextRightClip=6\r\n"
                                       "TextAlignment=1\r\nTextbackground=2\r\nTXTBackleft=7\r\nTXTBackRight=8\r\n") +
                           c.Keys);
    const TDataSkinTitle& t = *data->Title;
    EXPECT_EQ(t.ActiveText, c.Active);
    EXPECT_EQ(t.InActiveText, c.InActive);
    // TextShift, TextShiftVert and TextRightClip are stored as LeftWidth, TopHeight and
    // RightWidth. BottomHeight has no key and stays 0.
    EXPECT_EQ(t.LeftWidth, 4);
    EXPECT_EQ(t.TopHeight, 5);
    EXPECT_EQ(t.RightWidth, 6);
    EXPECT_EQ(t.BottomHeight, 0);
    EXPECT_EQ(t.TextAlignment, 1);
    EXPECT_EQ(t.Textbackground, 2);
    EXPECT_EQ(t.TXTBackleft, 7);
    EXPECT_EQ(t.TXTBackRight, 8);
    // FontHeight defaults to 14 and the title to two frames. The [Fonts] load below shows that
    // FontHeight=17 overrides the default.
    EXPECT_EQ(t.FontHeight, 14);
    EXPECT_EQ(t.FrameCount, 2);
  }
  auto fonts = LoadedSkin("[Fonts]\r\nFontHeight=17\r\n");
  EXPECT_EQ(fonts->Title->FontHeight, 17);
}

// Only the part after the last '\' or ':' is matched. Its stem matches in any case, but the
// extension must be exactly lower-case .bmp. Names with no extension, an empty last part, another
// stem or a trailing extension find nothing.
TEST(SkinIniReader, BitmapNames) {
  struct {
    const char* Value;
    bool Found;
  } cases[] = {
      {"ZEDede\\MenuFrame.bmp", true}, {"c:MENUFRAME.bmp", true}, {"d:\\skins\\a\\menuframe.bmp", true},
      {"menuframe.BMP", false},        {"menuframe.png", false},  {"menuframe", false},
      {"skin\\", false},               {"other.bmp", false},      {"menuframe.bmp.bak", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    auto data = LoadedSkin(std::string("[MenuBackground]\r\nImage=") + c.Value + "\r\n",
                           {{"menuframe.bmp", BmpBytes(7, 5)}});
    // A miss is not an error: the object is built with an empty bitmap.
    ASSERT_NE(data->MenuBackground, nullptr);  // the slot exists as soon as Image is given
    EXPECT_EQ(data->MenuBackground->Bitmap.Width(), c.Found ? 7 : 0);
    EXPECT_EQ(data->MenuBackground->Bitmap.Empty(), !c.Found);
  }
  // A member that is not a valid BMP image gives an empty bitmap, not an error.
  auto broken = LoadedSkin("[MenuBackground]\r\nImage=bad.bmp\r\n", {{"bad.bmp", TBytes{'B', 'M', 1, 2, 3}}});
  ASSERT_NE(broken->MenuBackground, nullptr);
  EXPECT_TRUE(broken->MenuBackground->Bitmap.Empty());
}

// For Top and Bottom, the TopHeight and BotHeight keys go to LeftWidth and RightWidth. For Left
// they go to TopHeight and BottomHeight.
TEST(SkinIniReader, FrameBorders) {
  auto data = LoadedSkin(
      "[Personality]\r\nTop=t.bmp\r\nTopTopHeight=25\r\nTopBotHeight=32\r\nTopFrame=2\r\n"
      "Left=l.bmp\r\nLeftTopHeight=30\r\nLeftBotHeight=3\r\nLeftStretch=0\r\nLeftTrans=0\r\n"
      "Bottom=b.bmp\r\nBottomTopHeight=4\r\nBottomBotHeight=5\r\n",
      {{"t.bmp", BmpBytes(89, 58)}, {"l.bmp", BmpBytes(6, 64)}, {"b.bmp", BmpBytes(30, 4)}});
  const TDataSkinBorder& top = *data->BorderTop;
  EXPECT_EQ(top.Name, L"Top");
  EXPECT_EQ(top.LeftWidth, 25);
  EXPECT_EQ(top.RightWidth, 32);
  EXPECT_EQ(top.TopHeight, 0);
  EXPECT_EQ(top.BottomHeight, 0);
  EXPECT_EQ(top.FrameCount, 2);
  // Top has no Stretch or Trans key and gets 1 for both Tile and Trans, while Left's explicit
  // LeftStretch=0 and LeftTrans=0 give 0 for both.
  EXPECT_EQ(top.Tile, 1);
  EXPECT_EQ(top.Trans, 1);
  EXPECT_EQ(top.Bitmap.Width(), 89);
  const TDataSkinBorder& left = *data->BorderLeft;
  EXPECT_EQ(left.TopHeight, 30);
  EXPECT_EQ(left.BottomHeight, 3);
  EXPECT_EQ(left.LeftWidth, 0);
  EXPECT_EQ(left.RightWidth, 0);
  EXPECT_EQ(left.FrameCount, 1);
  EXPECT_EQ(left.Tile, 0);
  EXPECT_EQ(left.Trans, 0);
  EXPECT_EQ(data->BorderBottom->LeftWidth, 4);
  EXPECT_EQ(data->BorderBottom->RightWidth, 5);
  // BorderRight exists with no keys at all: empty bitmap and one frame.
  EXPECT_TRUE(data->BorderRight->Bitmap.Empty());
  EXPECT_EQ(data->BorderRight->FrameCount, 1);
}

// Each object kind reads its own subset of keys and finds its second image in its own way.
TEST(SkinIniReader, SkinObjectKeysAndSecondImages) {
  auto data = LoadedSkin(
      "[Headerbar]\r\nImage=h.bmp\r\nStyle=3\r\nLeftWidth=1\r\nRightWidth=2\r\nTopHeight=3\r\nBottomHeight=4\r\n"
      "Trans=1\r\nTile=1\r\nNormalColour=11\r\nMouseOverColour=12\r\nPressedColour=abc\r\n"
      "[Tabs]\r\nImage=t.bmp\r\nBorder=tb.bmp\r\nStyle=9\r\n"
      "[Progress]\r\nBitmap=p.bmp\r\nChunk=c.bmp\r\nStyle=2\r\nNormalColour=5\r\n"
      "[UpDown.Vert]\r\nImage=u.bmp\r\nGlyphImage=g.bmp\r\n"
      "[ComboButton]\r\nImage=cb.bmp\r\nBorder=tb.bmp\r\n"
      "[Personality]\r\nmenuBar=m.bmp\r\n",
      {{"h.bmp", BmpBytes(50, 10)},
       {"t.bmp", BmpBytes(40, 8)},
       {"tb.bmp", BmpBytes(9, 9)},
       {"p.bmp", BmpBytes(30, 6)},
       {"c.bmp", BmpBytes(3, 6)},
       {"u.bmp", BmpBytes(64, 8)},
       {"g.bmp", BmpBytes(32, 4)},
       {"cb.bmp", BmpBytes(4, 2, [](int x, int) { return RGBColor(x * 50, 0, 0); })},
       {"m.bmp", BmpBytes(12, 20)}});
  const TDataSkinObject& h = *data->Headerbar;
  EXPECT_EQ(h.Name, L"Headerbar");
  EXPECT_EQ(h.Style, 3);
  EXPECT_EQ(h.LeftWidth, 1);
  EXPECT_EQ(h.RightWidth, 2);
  EXPECT_EQ(h.TopHeight, 3);
  EXPECT_EQ(h.BottomHeight, 4);
  EXPECT_EQ(h.Trans, 1);
  EXPECT_EQ(h.Tile, 1);
  EXPECT_EQ(h.NormalColour, 11);
  EXPECT_EQ(h.MouseOverColour, 12);
  // A value that is not a number, such as PressedColour=abc, leaves the colour at -1.
  EXPECT_EQ(h.PressedColour, -1);  // not a number
  // The 50 × 10 header bar comes out with five frames, with no frame key given.
  EXPECT_EQ(h.FrameCount, 5);
  // Borders read no style; their second image comes from the second key.
  EXPECT_EQ(data->Tabs->Style, 0);
  EXPECT_EQ(data->Tabs->Bitmap2.Width(), 9);
  EXPECT_EQ(data->UpDownVert->Bitmap2.Width(), 32);
  EXPECT_EQ(data->UpDownVert->FrameCount, 8);
  // An object whose section is absent, like UpDown.Vert's horizontal twin, stays null.
  EXPECT_EQ(data->UpDownHorz, nullptr);
  // The progress bar reads its style and chunk but no colours.
  EXPECT_EQ(data->Progress->Style, 2);
  EXPECT_EQ(data->Progress->Bitmap2.Width(), 3);
  // NormalColour=5 is given for Progress but ignored, so the colour stays -1.
  EXPECT_EQ(data->Progress->NormalColour, -1);
  // The combo button has no second key: its second image is its first, mirrored.
  const TDataSkinBorder& combo = *data->ComboButton;
  ASSERT_EQ(combo.Bitmap2.Width(), 4);
  EXPECT_EQ(combo.Bitmap2.PixelFormat(), TPixelFormat::pf24bit);
  // cb.bmp has red 50x in column x (0, 50, 100, 150). Mirrored, column 0 holds 150 and column 3
  // holds 0, while the original keeps 0 in column 0.
  EXPECT_EQ(combo.Bitmap2.PixelColor(0, 0), RGBColor(150, 0, 0));
  EXPECT_EQ(combo.Bitmap2.PixelColor(3, 1), RGBColor(0, 0, 0));
  EXPECT_EQ(combo.Bitmap.PixelColor(0, 0), RGBColor(0, 0, 0));
  // The menu bar: named after its section, fixed margins from TileLeftMenu / TileRightMenu.
  const TDataSkinObject& bar = *data->MenuBar;
  EXPECT_EQ(bar.Name, L"Personality");
  // Without TileLeftMenu or TileRightMenu keys, both margins come out 1.
  EXPECT_EQ(bar.LeftWidth, 1);
  EXPECT_EQ(bar.RightWidth, 1);
  EXPECT_EQ(bar.Tile, 0);
  EXPECT_EQ(bar.FrameCount, 2);
}

// Frame counts come from three sources: fixed counts per object, explicit keys, or the mark
// image's shape.
TEST(SkinIniReader, FrameCounts) {
  auto data = LoadedSkin(
      "[Buttons]\r\nCheckButton=c.bmp\r\nRadioButton=r.bmp\r\n"
      "[HorzScrollThumb]\r\nImage=x.bmp\r\nFrameCount=7\r\n[VertScrollThumb]\r\nImage=x.bmp\r\n"
      "[Scrollbar]\r\nImage=x.bmp\r\n[StatusBarEdges]\r\nImage=x.bmp\r\n[MenuBackground]\r\nImage=x.bmp\r\n",
      // x.bmp wide enough for the scroll bar's 23 frames: a count is never above the image's side.
      {{"c.bmp", BmpBytes(13 * 6, 13)}, {"r.bmp", BmpBytes(16 * 8, 16)}, {"x.bmp", BmpBytes(46, 10)}});
  // The mark counts equal width over height: 78/13 = 6 and 128/16 = 8. [Buttons] itself gets five
  // frames.
  EXPECT_EQ(data->Buttons->FrameCount, 5);
  EXPECT_EQ(data->Buttons->CheckButtonFrame, 6);
  EXPECT_EQ(data->Buttons->RadioButtonFrame, 8);
  EXPECT_EQ(data->HorzScrollThumb->FrameCount, 7);
  // VertScrollThumb has no FrameCount key and gets 3. HorzScrollThumb keeps its explicit 7.
  EXPECT_EQ(data->VertScrollThumb->FrameCount, 3);
  EXPECT_EQ(data->Scrollbar->FrameCount, 23);
  EXPECT_EQ(data->StatusBarEdges->FrameCount, 3);
  EXPECT_EQ(data->MenuBackground->FrameCount, 1);

  // Small or missing mark images still give at least four frames; explicit counts are kept.
  auto small = LoadedSkin("[Buttons]\r\nCheckButton=c.bmp\r\nRadioButtonFrame=2\r\n", {{"c.bmp", BmpBytes(20, 13)}});
  EXPECT_EQ(small->Buttons->CheckButtonFrame, 4);
  EXPECT_EQ(small->Buttons->RadioButtonFrame, 2);
}

// A second LoadSkin on the same object must drop everything from the first load, not merge with
// it.
TEST(SkinIniReader, EveryLoadRebuildsTheSkin) {
  auto data = LoadedSkin("[Headerbar]\r\nImage=x.bmp\r\n[Button1]\r\nAction=1\r\n[Button2]\r\nAction=2\r\n",
                         {{"x.bmp", BmpBytes(10, 10)}});
  ASSERT_NE(data->Headerbar, nullptr);
  ASSERT_EQ(data->SysButtonCount, 2);
  const TBytes next = SkinContainer("[Colours]\r\nButtonFace=1 2 3\r\n");
  // The new container goes into the same ContainerStream and LoadSkin is called again on the same
  // data object.
  data->ContainerStream.LoadFromBuffer(next.data(), next.size());
  ASSERT_TRUE(data->LoadSkin());
  // The old Headerbar and both caption buttons are gone, but the three MDI buttons are rebuilt.
  // Buttons exists even though the new description has no [Buttons] section.
  EXPECT_EQ(data->Headerbar, nullptr);
  EXPECT_EQ(data->SysButtonCount, 0);
  EXPECT_EQ(data->SysButtons.size(), 3u);
  EXPECT_EQ(data->ButtonFace, RGBColor(1, 2, 3));
  EXPECT_NE(data->Buttons, nullptr);
}

}  // namespace
