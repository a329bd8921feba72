// The main window as the program creates it: SkinData1 from its stored description, carrying the
// shipped skin, loaded at start-up with every skin-object slot filled and the frame metrics its
// own description asks for.
#include <gtest/gtest.h>

#include <memory>

#include "app/AppRegistration.h"
#include "app/Unit1.h"
#include "framework/core/IniReader.h"
#include "framework/ui/base/Application.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinReader.h"

namespace {

class MainWindowSkin : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterAppClasses();
    form_ = new TForm1(Application);
    data_ = FindComponentAs<TSkinData>(*form_, L"SkinData1");
    // The description the skin was built from, read straight out of its container.
    TSkinReader reader;
    ASSERT_TRUE(reader.ReadSkin(data_->ContainerStream));
    TMemoryStream member;
    String name;
    reader.ExtractMemberLike(L".ini", member, name);
    ASSERT_FALSE(name.empty());
    ini_ = std::make_unique<TIniReader>();
    ini_->LoadFromStream(member);
  }
  static void TearDownTestSuite() {
    delete form_;
    form_ = nullptr;
    ini_.reset();
  }

  static TForm1* form_;
  static TSkinData* data_;
  static std::unique_ptr<TIniReader> ini_;
};

TForm1* MainWindowSkin::form_ = nullptr;
TSkinData* MainWindowSkin::data_ = nullptr;
std::unique_ptr<TIniReader> MainWindowSkin::ini_;

TEST_F(MainWindowSkin, StartsWithTheSkinLoaded) {
  EXPECT_FALSE(data_->NoSkin);
  EXPECT_TRUE(data_->Active());
  EXPECT_FALSE(data_->IsLoading());
  EXPECT_EQ(data_->DisableTag, 99);
  EXPECT_EQ(data_->SkinControls, TSkinData::DefaultSkinControls);
  EXPECT_EQ(data_->SkinFormtype, TSkinFormType::sfMainform);
  EXPECT_TRUE(data_->MenuUpdate);
  // The class-mapping list the description stores: 95 lines, duplicates kept in place.
  const TStringList& skin3rd = data_->Skin3rd();
  ASSERT_EQ(skin3rd.Count(), 95);
  const std::pair<int, const wchar_t*> lines[] = {
      {0, L"TTBDock=Panel"},           {2, L"TImageEnMView=scrollbar"},         {13, L"TDBCheckboxEh=Checkbox"},
      {14, L"TDBCheckboxEh=Checkbox"}, {33, L"TLMDFontSizeCombobox=combobox"}, {34, L"TLMDFontSizeCombobox=combobox"},
      {59, L"TWWDBCombobox=Combobox"}, {61, L"TWWDBCombobox=Combobox"},        {94, L"TOVCDBNUMERICFIELD=Edit"},
  };
  for (const auto& [index, line] : lines) EXPECT_EQ(skin3rd[index], line) << index;
  EXPECT_EQ(data_->SystemMenuImages->Count(), 4);
}

TEST_F(MainWindowSkin, ContainerLaidOutAsTheUsualSkin) {
  TSkinReader reader;
  ASSERT_TRUE(reader.ReadSkin(data_->ContainerStream));
  ASSERT_GE(reader.MemberCount, 45);
  EXPECT_NE(reader.MemberName(0).find(L".ini"), String::npos);
  // The four frame borders come first; the help pictures are listed twice among the caption buttons.
  int help = 0;
  for (int i = 0; i < reader.MemberCount; ++i) {
    const String name = reader.MemberName(i);
    if (i >= 1 && i <= 44) {
      EXPECT_NE(name.find(L".bmp"), String::npos) << i;
    }
    if (name.find(L"help") != String::npos) ++help;
  }
  EXPECT_EQ(help, 4);
}

TEST_F(MainWindowSkin, EverySlotFilled) {
  const TSkinData& d = *data_;
  const struct {
    const wchar_t* Name;
    const TDataSkinObject* Object;
    int Frames;
  } slots[] = {
      {L"Buttons", d.Buttons.get(), 5},         {L"Title", d.Title.get(), 2},
      {L"Tabs", d.Tabs.get(), 5},               {L"Progress", d.Progress.get(), 2},
      {L"UpDownHorz", d.UpDownHorz.get(), 8},   {L"UpDownVert", d.UpDownVert.get(), 8},
      {L"ComboButton", d.ComboButton.get(), 4}, {L"SunkEdge", d.SunkEdge.get(), 4},
      {L"ExtraImages", d.ExtraImages.get(), 5}, {L"GroupBoxEdge", d.GroupBoxEdge.get(), 2},
      {L"Toolbars", d.Toolbars.get(), 5},       {L"StatusBarEdges", d.StatusBarEdges.get(), 3},
      {L"Headerbar", d.Headerbar.get(), 5},     {L"MenuBar", d.MenuBar.get(), 2},
      {L"MenuItem", d.MenuItem.get(), 5},       {L"MenuBackground", d.MenuBackground.get(), 1},
      {L"Scrollbar", d.Scrollbar.get(), 23},    {L"HorzScroll", d.HorzScroll.get(), 4},
      {L"VertScroll", d.VertScroll.get(), 4},   {L"HorzScrollThumb", d.HorzScrollThumb.get(), 0},
      {L"VertScrollThumb", d.VertScrollThumb.get(), 0}, {L"ThumbHorz", d.ThumbHorz.get(), 5},
      {L"ThumbVert", d.ThumbVert.get(), 5},     {L"ThumbLeft", d.ThumbLeft.get(), 5},
      {L"ThumbRight", d.ThumbRight.get(), 5},   {L"ThumbUp", d.ThumbUp.get(), 5},
      {L"ThumbDown", d.ThumbDown.get(), 5},     {L"BorderLeft", d.BorderLeft.get(), 0},
      {L"BorderRight", d.BorderRight.get(), 0}, {L"BorderTop", d.BorderTop.get(), 0},
      {L"BorderBottom", d.BorderBottom.get(), 0},
  };
  for (const auto& s : slots) {
    SCOPED_TRACE(testing::PrintToString(String(s.Name)));
    ASSERT_NE(s.Object, nullptr);
    EXPECT_FALSE(s.Object->Bitmap.Empty());
    if (s.Frames > 0) {
      EXPECT_EQ(s.Object->FrameCount, s.Frames);
    }
    // Every frame is whole: the image divides into its frames one way or the other.
    const TBitmap& b = s.Object->Bitmap;
    EXPECT_TRUE(b.Width() % s.Object->FrameCount == 0 || b.Height() % s.Object->FrameCount == 0)
        << b.Width() << " x " << b.Height() << " / " << s.Object->FrameCount;
  }
  EXPECT_FALSE(d.Buttons->CheckBitmap.Empty());
  EXPECT_FALSE(d.Buttons->RadioBitmap.Empty());
  for (const TDataSkinBorder* second : {d.Tabs.get(), d.Progress.get(), d.UpDownHorz.get(), d.UpDownVert.get(),
                                        d.ComboButton.get()})
    EXPECT_FALSE(second->Bitmap2.Empty()) << testing::PrintToString(second->Name);
}

TEST_F(MainWindowSkin, FrameMetricsAsTheDescriptionIntends) {
  const TSkinData& d = *data_;
  const TIniReader& ini = *ini_;
  const String p = L"Personality";
  // The side borders carry the rounded corners: magenta is cut out of them.
  for (const auto& [border, name] : {std::pair{d.BorderLeft.get(), L"Left"}, std::pair{d.BorderRight.get(), L"Right"}}) {
    SCOPED_TRACE(testing::PrintToString(String(name)));
    EXPECT_EQ(border->TopHeight, ini.ReadInteger(p, String(name) + L"TopHeight", -1));
    EXPECT_EQ(border->BottomHeight, ini.ReadInteger(p, String(name) + L"BotHeight", -1));
    EXPECT_EQ(border->FrameCount, ini.ReadInteger(p, String(name) + L"Frame", -1));
    EXPECT_EQ(border->Trans, 1);
    // Frames side by side; the fixed top and bottom fit in the image.
    EXPECT_EQ(border->Bitmap.Width() % border->FrameCount, 0);
    EXPECT_LE(border->TopHeight + border->BottomHeight, border->Bitmap.Height());
  }
  for (const auto& [border, name] : {std::pair{d.BorderTop.get(), L"Top"}, std::pair{d.BorderBottom.get(), L"Bottom"}}) {
    SCOPED_TRACE(testing::PrintToString(String(name)));
    EXPECT_EQ(border->LeftWidth, ini.ReadInteger(p, String(name) + L"TopHeight", -1));
    EXPECT_EQ(border->RightWidth, ini.ReadInteger(p, String(name) + L"BotHeight", -1));
    EXPECT_EQ(border->FrameCount, ini.ReadInteger(p, String(name) + L"Frame", -1));
    // Frames stacked (active above inactive).
    EXPECT_EQ(border->Bitmap.Height() % border->FrameCount, 0);
    EXPECT_LE(border->LeftWidth + border->RightWidth, border->Bitmap.Width());
  }
  // The title strip, the side borders' fixed tops and the caption buttons belong together.
  EXPECT_EQ(d.BorderTop->Bitmap.Height() / d.BorderTop->FrameCount, d.BorderLeft->TopHeight);
  EXPECT_EQ(d.Title->FontHeight, ini.ReadInteger(L"Fonts", L"FontHeight", -1));
  EXPECT_NE(d.Title->ActiveText, clNone);
  EXPECT_NE(d.Title->InActiveText, clNone);
}

TEST_F(MainWindowSkin, CaptionButtonsAreFourFrameStrips) {
  const TSkinData& d = *data_;
  ASSERT_GE(d.SysButtonCount, 4);  // at least close, maximise, restore, minimise
  ASSERT_EQ(static_cast<int>(d.SysButtons.size()), d.SysButtonCount + 3);
  int withImage = 0;
  for (int i = 0; i < d.SysButtonCount; ++i) {
    const TDataSkinSysButton& b = *d.SysButtons[static_cast<size_t>(i)];
    SCOPED_TRACE(testing::PrintToString(b.Name));
    if (b.Bitmap.Empty()) continue;
    ++withImage;
    EXPECT_EQ(b.FrameCount, 4);
    EXPECT_EQ(b.Bitmap.Width() % 4, 0);
    // Fits in the title strip at its place.
    EXPECT_LE(b.Ycoord + b.Bitmap.Height(), d.BorderTop->Bitmap.Height() / d.BorderTop->FrameCount);
  }
  EXPECT_GE(withImage, 4);
  for (int k = 0; k < 3; ++k) {
    const TDataSkinSysButton& mdi = *d.SysButtons[static_cast<size_t>(d.MdiButtonBase + k)];
    EXPECT_EQ(mdi.Action, 7 + k);
    EXPECT_FALSE(mdi.Bitmap.Empty()) << k;
    EXPECT_EQ(mdi.Bitmap.Width() % 4, 0);
  }
}

}  // namespace
