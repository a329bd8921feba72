// Skins with absurd numbers, image bombs and refused containers, as a careless author or an
// attacker would make them: every size, count and position comes out bounded, the decoded images
// of one skin are bounded together, and a refusal can be heard without a message box.
#include <gtest/gtest.h>

#include <climits>

#include "skin/data/SkinIniReader.h"
#include "skin/data/SkinReader.h"
#include "tests/support/DialogWatcher.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

// Every number is pushed to an extreme: ±2^31 limits, 10^9 frame counts, negatives and 99999.
// Right names none.bmp, which is never packed. Button2 has a frame key but no image, and Button3
// has neither.
const char* const kAbsurdSkin =
    "[Personality]\r\n"
    "menuBar=menu.bmp\r\nTileLeftMenu=-2147483648\r\nTileRightMenu=2147483647\r\n"
    "Top=top.bmp\r\nTopFrame=1000000000\r\nTopTopHeight=-7\r\nTopBotHeight=99999\r\n"
    "Left=left.bmp\r\nLeftFrame=-3\r\nLeftTopHeight=2147483647\r\nLeftBotHeight=-2147483648\r\n"
    "Right=none.bmp\r\nRightFrame=1000000000\r\n"
    "TextBack=back.bmp\r\nTextShift=-2147483648\r\nTextShiftVert=2147483647\r\nTextRightClip=99999\r\n"
    "TXTBackleft=-1\r\nTXTBackRight=99999\r\n"
    "[Fonts]\r\nFontHeight=2147483647\r\n"
    "[Button1]\r\nButtonImage=close.bmp\r\nframe=1000000000\r\nXcoord=2147483647\r\nYcoord=-2147483648\r\n"
    "[Button2]\r\nframe=1000000000\r\n"
    "[Button3]\r\nAction=1\r\n"
    "[Buttons]\r\nCheckButton=check.bmp\r\nCheckButtonFrame=1000000000\r\n"
    "RadioButton=check.bmp\r\nRadioButtonFrame=-7\r\n"
    "[Headerbar]\r\nImage=head.bmp\r\nLeftWidth=-5\r\nRightWidth=99999\r\nTopHeight=2147483647\r\n"
    "BottomHeight=-2147483648\r\n"
    "[HorzScrollThumb]\r\nImage=head.bmp\r\nFrameCount=1000000000\r\n"
    "[VertScrollThumb]\r\nImage=head.bmp\r\nFrameCount=-1\r\n"
    "[Scrollbar]\r\nImage=head.bmp\r\n";

// The image sizes are chosen so each clamp lands on a known side, e.g. 126 for close.bmp's width
// and 64 for left.bmp's height.
std::vector<TSkinMember> AbsurdSkinMembers() {
  return {{"menu.bmp", BmpBytes(30, 8)},  {"top.bmp", BmpBytes(89, 58)},   {"left.bmp", BmpBytes(6, 64)},
          {"back.bmp", BmpBytes(40, 20)}, {"close.bmp", BmpBytes(126, 21)}, {"check.bmp", BmpBytes(52, 13)},
          {"head.bmp", BmpBytes(20, 10)}};
}

TEST(SkinValues, EveryNumberOfTheDescriptionIsBounded) {
  auto data = LoadedSkin(kAbsurdSkin, AbsurdSkinMembers());
  ASSERT_FALSE(data->NoSkin);
  const TSkinData& d = *data;
  ASSERT_NE(d.MenuBar, nullptr);
  ASSERT_NE(d.Headerbar, nullptr);
  ASSERT_EQ(d.SysButtonCount, 3);
  // SysButtons[0] is [Button1], the only caption button with an image.
  const TDataSkinSysButton& close = *d.SysButtons[0];
  const struct {
    const char* Value;
    int64_t Actual, Expected;
  } cases[] = {
      // Margins: within 0 and the image's side.
      {"TileLeftMenu -2^31 on a 30-pixel menu bar", d.MenuBar->LeftWidth, 0},
      {"TileRightMenu 2^31-1", d.MenuBar->RightWidth, 30},
      {"Headerbar LeftWidth -5", d.Headerbar->LeftWidth, 0},
      {"Headerbar RightWidth 99999 on 20 × 10", d.Headerbar->RightWidth, 20},
      {"Headerbar TopHeight 2^31-1", d.Headerbar->TopHeight, 10},
      {"Headerbar BottomHeight -2^31", d.Headerbar->BottomHeight, 0},
      {"TopTopHeight -7", d.BorderTop->LeftWidth, 0},
      {"TopBotHeight 99999 on 89 × 58", d.BorderTop->RightWidth, 89},
      {"LeftTopHeight 2^31-1 on 6 × 64", d.BorderLeft->TopHeight, 64},
      {"LeftBotHeight -2^31", d.BorderLeft->BottomHeight, 0},
      // Frame counts of images: within 1 and the image's longer side.
      {"TopFrame 10^9 on 89 × 58", d.BorderTop->FrameCount, 89},
      {"LeftFrame -3", d.BorderLeft->FrameCount, 1},
      {"caption button frame 10^9 on 126 × 21", close.FrameCount, 126},
      {"CheckButtonFrame 10^9 on 52 × 13", d.Buttons->CheckButtonFrame, 52},
      {"RadioButtonFrame -7", d.Buttons->RadioButtonFrame, 1},
      {"HorzScrollThumb FrameCount 10^9 on 20 × 10", d.HorzScrollThumb->FrameCount, 20},
      {"VertScrollThumb FrameCount -1", d.VertScrollThumb->FrameCount, 1},
      {"the scroll bar's 23 frames on a 20-pixel image", d.Scrollbar->FrameCount, 20},
      // Without an image: given counts only kept sane, the skin data's own counts kept.
      {"RightFrame 10^9 without an image", d.BorderRight->FrameCount, kSkinMaxExtent},
      {"caption button frame 10^9 without an image", d.SysButtons[1]->FrameCount, kSkinMaxExtent},
      {"caption button without an image or a frame key", d.SysButtons[2]->FrameCount, 6},
      {"MDI button", d.SysButtons[3]->FrameCount, TDataSkinSysButton::MdiFrames},
      // Positions, shifts and clips on the window.
      {"Xcoord 2^31-1", close.Xcoord, kSkinMaxExtent},
      {"Ycoord -2^31", close.Ycoord, -kSkinMaxExtent},
      {"TextShift -2^31", d.Title->LeftWidth, -kSkinMaxExtent},
      {"TextShiftVert 2^31-1", d.Title->TopHeight, kSkinMaxExtent},
      {"TextRightClip 99999", d.Title->RightWidth, kSkinMaxExtent},
      {"FontHeight 2^31-1", d.Title->FontHeight, kSkinMaxFontHeight},
      {"TXTBackleft -1", d.Title->TXTBackleft, 0},
      {"TXTBackRight 99999 on a 40-pixel text back", d.Title->TXTBackRight, 40},
  };
  // Each failure is labelled with the case's Value text, so one table stands in for many tests.
  for (const auto& c : cases) EXPECT_EQ(c.Actual, c.Expected) << c.Value;
}

// In-range values pass through untouched, negative ones included: TextShift -12 and Xcoord -20.
TEST(SkinValues, SaneValuesAreKeptAsGiven) {
  auto data = LoadedSkin(
      "[Personality]\r\nmenuBar=menu.bmp\r\nTileLeftMenu=4\r\nTileRightMenu=30\r\nTop=top.bmp\r\nTopFrame=2\r\n"
      "TextShift=-12\r\n[Button1]\r\nButtonImage=close.bmp\r\nframe=4\r\nXcoord=-20\r\n",
      AbsurdSkinMembers());
  EXPECT_EQ(data->MenuBar->LeftWidth, 4);
  EXPECT_EQ(data->MenuBar->RightWidth, 30);  // the whole width is still a margin
  EXPECT_EQ(data->BorderTop->FrameCount, 2);
  EXPECT_EQ(data->Title->LeftWidth, -12);
  EXPECT_EQ(data->SysButtons[0]->FrameCount, 4);
  EXPECT_EQ(data->SysButtons[0]->Xcoord, -20);
}

// Images of a few bytes each that declare 16384 × 1024 pixels: two of them take exactly the
// budget, so a third image, however small, is refused, by name, before it is decoded.
TEST(SkinValues, DecodedImagesOfOneSkinAreBoundedTogether) {
  const std::vector<TSkinMember> members = {
      {"big1.bmp", RleBmpBytes(16384, 1024)}, {"big2.bmp", RleBmpBytes(16384, 1024)}, {"dot.bmp", BmpBytes(1, 1)}};
  // Ties the budget to exactly two of these images at four bytes per pixel: 2 × 16384 × 1024 × 4 =
  // 134217728.
  static_assert(int64_t{2} * 16384 * 1024 * 4 == TSkinImageBudget::DefaultLimit);
  const char* const within = "[Headerbar]\r\nImage=big1.bmp\r\n[MenuItem]\r\nImage=big2.bmp\r\n";
  // Two bombs fill the budget exactly and still load, fully sized.
  auto data = LoadedSkin(within, members);
  ASSERT_FALSE(data->NoSkin);
  EXPECT_EQ(data->Headerbar->Bitmap.Width(), 16384);
  EXPECT_EQ(data->MenuItem->Bitmap.Height(), 1024);

  const TBytes over = SkinContainer(std::string(within) + "[MenuBackground]\r\nImage=dot.bmp\r\n", members);
  // The data is loaded here directly, not through LoadedSkin, so the EInvalidSkin thrown by
  // LoadSkin can be caught and its message checked.
  TSkinData refused(nullptr);
  refused.ContainerStream.LoadFromBuffer(over.data(), over.size());
  try {
    refused.LoadSkin();
    ADD_FAILURE() << "a third image past the budget was accepted";
  } catch (const EInvalidSkin& e) {
    // The refusal names the member that crossed the budget, dot.bmp, even though that image is
    // only 1 × 1.
    EXPECT_NE(e.Message.find(L"dot.bmp"), String::npos) << testing::PrintToString(e.Message);
  }
  // After a refusal the skin is marked NoSkin, and the MenuBackground slot, whose image was
  // refused, is never created.
  EXPECT_TRUE(refused.NoSkin);
  EXPECT_EQ(refused.MenuBackground, nullptr);
}

TEST(SkinValues, RefusalGoesToTheLoadMessageHandlerWithoutABox) {
  // The third argument, 19999, makes a container that the reader refuses as an older skin.
  const TBytes older = SkinContainer("[Colours]\r\nButtonFace=1 2 3\r\n", {}, 19999);
  TSkinData data(nullptr);
  std::vector<String> heard;
  data.OnLoadMessage = [&](const String& message) { heard.push_back(message); };
  data.ContainerStream.LoadFromBuffer(older.data(), older.size());
  DialogWatcher watcher(IDOK);
  // The refusal returns false instead of throwing. Its text reaches OnLoadMessage exactly once,
  // and the watcher sees no dialog during the load.
  EXPECT_FALSE(data.LoadSkin());
  EXPECT_TRUE(data.NoSkin);
  EXPECT_TRUE(watcher.Dialogs().empty());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], TSkinReader::OlderSkinMessage);
}

}  // namespace
