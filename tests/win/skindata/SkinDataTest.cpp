// TSkinData as a component: its published properties, the stored SkinStream, refused and
// missing skins, Active, SkinFile, the system menu's glyphs and the form-skin veto.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "framework/core/Exceptions.h"
#include "framework/core/Text.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/base/StoredDescription.h"
#include "tests/support/DialogWatcher.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

// One header image and one colour; SmallSkinMembers supplies the h.bmp the description names.
const std::string kSmallSkin = "[Headerbar]\r\nImage=h.bmp\r\n[Colours]\r\nButtonFace=1 2 3\r\n";
std::vector<TSkinMember> SmallSkinMembers() { return {{"h.bmp", BmpBytes(10, 10)}}; }

// Two hex digits per byte, the form the braced binary value in the stored text below takes.
String Hex(const TBytes& bytes) {
  String out;
  for (uint8_t b : bytes) out += IntToHex(b, 2);
  return out;
}

// A root component holding one TSkinData read from a stored description.
struct StoredSkinData {
  // Classes are registered first so the text reader can create a TSkinData from its class name.
  explicit StoredSkinData(const String& properties) {
    RegisterSkinDataClasses();
    ReadComponentFromText(Root, L"object Root: TComponent\n  object SkinData1: TSkinData\n" + properties + L"  end\nend\n");
    Data = FindComponentAs<TSkinData>(Root, L"SkinData1");
  }
  TComponent Root{nullptr};
  TSkinData* Data = nullptr;
};

// The published properties in the order a stored description lists them.
TEST(SkinData, PublishedProperties) {
  std::vector<String> published;
  // Names in the class's declared order; the vector comparison checks order as well as content.
  for (const TPropInfo& p : TSkinData::StaticClass().Properties) published.push_back(p.Name);
  const std::vector<String> expected = {L"Active",       L"DisableTag", L"SkinControls", L"Skin3rd",
                                        L"SkinFile",     L"SkinStore",  L"SkinFormtype", L"MenuUpdate",
                                        L"OnSkinChanged"};
  EXPECT_EQ(published, expected);
}

TEST(SkinData, DefaultSkin3rdLines) {
  TSkinData data(nullptr);
  const TStringList& lines = data.Skin3rd();
  ASSERT_EQ(lines.Count(), 95);
  EXPECT_EQ(lines[0], L"TTBDock=Panel");
  EXPECT_EQ(lines[13], L"TDBCheckboxEh=Checkbox");
  EXPECT_EQ(lines[14], L"TDBCheckboxEh=Checkbox");
  EXPECT_EQ(lines[94], L"TOVCDBNUMERICFIELD=Edit");
  // Counts exact matches, so each duplicated line shows up as 2.
  auto count = [&](const wchar_t* line) { return std::count(lines.begin(), lines.end(), String(line)); };
  EXPECT_EQ(count(L"TLMDFontSizeCombobox=combobox"), 2);
  EXPECT_EQ(count(L"TWWDBCombobox=Combobox"), 2);
  EXPECT_EQ(count(L"TDXEDIT=Edit"), 1);
  // Every line is "class=kind".
  for (const String& line : lines) EXPECT_NE(line.find(L'='), String::npos) << testing::PrintToString(line);
}

TEST(SkinData, SystemMenuGlyphs) {
  TSkinData data(nullptr);
  ASSERT_EQ(data.SystemMenuImages->Count(), 4);
  EXPECT_EQ(data.SystemMenuImages->Width(), 16);
  EXPECT_EQ(data.SystemMenuImages->Height(), 16);
  struct {
    int Index;
    int InkX, InkY;
  } glyphs[] = {{0, 5, 2}, {1, 3, 2}, {2, 3, 10}, {3, 6, 5}};  // restore, maximise, minimise, close
  for (const auto& g : glyphs) {
    SCOPED_TRACE(g.Index);
    TBitmap target(16, 16);
    // A red background: any pixel the glyph leaves transparent stays red.
    target.Canvas()->Brush()->SetColor(clRed);
    target.Canvas()->FillRect(Rect(0, 0, 16, 16));
    data.SystemMenuImages->Draw(*target.Canvas(), 0, 0, g.Index);
    EXPECT_EQ(target.PixelColor(g.InkX, g.InkY), clBlack);
    EXPECT_EQ(target.PixelColor(0, 15), clRed);  // white is transparent
    EXPECT_EQ(target.PixelColor(15, 0), clRed);
  }
}

TEST(SkinData, SkinStreamRoundTrip) {
  const TBytes container = SkinContainer(kSmallSkin, SmallSkinMembers());
  TSkinData first(nullptr);
  first.ContainerStream.LoadFromBuffer(container.data(), container.size());
  const TBytes written = WrittenSkinStream(first);
  // The written property is a 4-byte size followed by the container bytes unchanged.
  ASSERT_EQ(written.size(), container.size() + 4);
  int32_t size = 0;
  std::memcpy(&size, written.data(), 4);
  EXPECT_EQ(size, static_cast<int32_t>(container.size()));
  EXPECT_TRUE(std::equal(container.begin(), container.end(), written.begin() + 4));

  TSkinData second(nullptr);
  ReadSkinStreamFrom(second, written);
  EXPECT_EQ(second.ContainerStream.Bytes(), container);
  EXPECT_FALSE(second.NoSkin);  // reading the property loads the skin
  EXPECT_EQ(second.ButtonFace, RGBColor(1, 2, 3));
  // Writing the second component again gives exactly the bytes it read.
  EXPECT_EQ(WrittenSkinStream(second), written);
}

TEST(SkinData, SkinStreamWithoutSkin) {
  TSkinData empty(nullptr);
  // With no container, only a zero size is written.
  EXPECT_EQ(WrittenSkinStream(empty), (TBytes{0, 0, 0, 0}));

  // A size of 0 or below leaves the container as it was.
  const TBytes container = SkinContainer(kSmallSkin, SmallSkinMembers());
  // FF FF FF FF read as a signed 32-bit size is -1, so both cases fall under size 0 or below.
  for (const TBytes& stored : {TBytes{0, 0, 0, 0}, TBytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
    TSkinData data(nullptr);
    data.ContainerStream.LoadFromBuffer(container.data(), container.size());
    ReadSkinStreamFrom(data, stored);
    EXPECT_EQ(data.ContainerStream.Bytes(), container);
    EXPECT_TRUE(data.NoSkin);
  }
}

TEST(SkinData, SkinStreamShorterThanItsSizeIsAReadError) {
  TSkinData data(nullptr);
  // Read little-endian, the first four bytes give 0x70000000, far beyond the three bytes that
  // follow.
  TBytes stored = {0x00, 0x00, 0x00, 0x70, 1, 2, 3};  // claims 1.8 GB
  EXPECT_THROW(ReadSkinStreamFrom(data, stored), EReadError);
  // A size of 10 with only 3 bytes present fails the same way.
  stored = {10, 0, 0, 0, 1, 2, 3};
  EXPECT_THROW(ReadSkinStreamFrom(data, stored), EReadError);
  EXPECT_TRUE(data.NoSkin);
}

TEST(SkinData, StoredDescriptionWithAGoodSkin) {
  const TBytes stream = [] {
    TSkinData source(nullptr);
    const TBytes container = SkinContainer(kSmallSkin, SmallSkinMembers());
    source.ContainerStream.LoadFromBuffer(container.data(), container.size());
    return WrittenSkinStream(source);
  }();
  StoredSkinData stored(L"    Active = True\n    DisableTag = 42\n    SkinControls = [xcMainMenu, xcTab]\n"
                        L"    SkinStore = '(Good)'\n    SkinFormtype = sfOnlyThisForm\n    MenuUpdate = False\n"
                        L"    Skin3rd = ('TFoo=Edit' 'TBar=Panel')\n    SkinStream = {" + Hex(stream) + L"}\n");
  TSkinData& data = *stored.Data;
  EXPECT_TRUE(data.Active());
  EXPECT_FALSE(data.NoSkin);
  EXPECT_EQ(data.DisableTag, 42);
  EXPECT_EQ(data.SkinControls, (TSkinControlTypes{TSkinControlType::xcMainMenu, TSkinControlType::xcTab}));
  EXPECT_EQ(data.SkinStore(), L"(none)");  // only the designer sees "(Good)"
  EXPECT_EQ(data.SkinFormtype, TSkinFormType::sfOnlyThisForm);
  EXPECT_FALSE(data.MenuUpdate);
  ASSERT_EQ(data.Skin3rd().Count(), 2);
  EXPECT_EQ(data.Skin3rd()[1], L"TBar=Panel");
  EXPECT_NE(data.Headerbar, nullptr);
  EXPECT_FALSE(data.IsLoading());
}

TEST(SkinData, RefusedContainerLeavesActiveFalse) {
  // Version 19999 is below the default 20000, so the container is refused.
  const TBytes refused = [] {
    TSkinData source(nullptr);
    const TBytes container = SkinContainer(kSmallSkin, SmallSkinMembers(), 19999);
    source.ContainerStream.LoadFromBuffer(container.data(), container.size());
    return WrittenSkinStream(source);
  }();
  // The watcher answers each message box with IDOK and records its text.
  DialogWatcher watcher(IDOK);
  StoredSkinData stored(L"    Active = True\n    SkinStream = {" + Hex(refused) + L"}\n");
  TSkinData& data = *stored.Data;
  EXPECT_FALSE(data.Active());
  EXPECT_TRUE(data.NoSkin);
  EXPECT_EQ(data.Headerbar, nullptr);
  // Switching Active on again fails while NoSkin holds, and shows no second box (the count below
  // stays 1).
  data.SetActive(true);
  EXPECT_FALSE(data.Active());
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_NE(watcher.Dialogs()[0].Text.find(L"This is Older Skin File"), String::npos);
  EXPECT_NE(watcher.Dialogs()[0].Text.find(L"Please update to new version !"), String::npos);
  EXPECT_TRUE(watcher.Failures().empty());
}

TEST(SkinData, RefusedContainerKeepsThePreviousSkin) {
  struct {
    const char* Name;
    TBytes Container;
    size_t Messages;
  } cases[] = {
      {"older version", SkinContainer(kSmallSkin, SmallSkinMembers(), 20001), 1},
      {"no description", PackSkin({{"h.bmp", BmpBytes(10, 10)}}), 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Starts from a loaded small skin and remembers its Headerbar object.
    auto data = LoadedSkin(kSmallSkin, SmallSkinMembers());
    ASSERT_FALSE(data->NoSkin);
    data->SetActive(true);
    ASSERT_TRUE(data->Active());
    data->SetActive(false);
    TDataSkinObject* header = data->Headerbar.get();

    DialogWatcher watcher(IDOK);
    data->ContainerStream.LoadFromBuffer(c.Container.data(), c.Container.size());
    EXPECT_FALSE(data->LoadSkin());
    EXPECT_EQ(watcher.Dialogs().size(), c.Messages);
    EXPECT_TRUE(data->NoSkin);
    // The refused load sets NoSkin but keeps the old objects and colours: the same Headerbar
    // pointer and ButtonFace 1 2 3.
    EXPECT_EQ(data->Headerbar.get(), header);
    EXPECT_EQ(data->ButtonFace, RGBColor(1, 2, 3));
    data->SetActive(true);
    EXPECT_FALSE(data->Active());
  }
}

// With a unique value of 0, GetTempFileNameW creates an empty file with a new name and returns
// that name.
String TempFileName() {
  wchar_t dir[MAX_PATH], name[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  GetTempFileNameW(dir, L"skn", 0, name);
  return name;
}

TEST(SkinData, SkinFileThatDoesNotExist) {
  auto data = LoadedSkin(kSmallSkin, SmallSkinMembers());
  TDataSkinObject* header = data->Headerbar.get();
  const TBytes before = data->ContainerStream.Bytes();
  // A path that does not exist is still stored and sets NoSkin; the container and objects are
  // kept.
  data->SetSkinFile(L"C:\\no such folder\\missing.skn");
  EXPECT_EQ(data->SkinFile(), L"C:\\no such folder\\missing.skn");
  EXPECT_TRUE(data->NoSkin);
  EXPECT_EQ(data->Headerbar.get(), header);
  EXPECT_EQ(data->ContainerStream.Bytes(), before);
  data->SetActive(true);
  EXPECT_FALSE(data->Active());
}

TEST(SkinData, SkinFileThatExistsIsLoaded) {
  const String path = TempFileName();
  // No images are needed: one button section gives SysButtonCount 1.
  const TBytes container = SkinContainer("[Colours]\r\nButtonFace=7 8 9\r\n[Button1]\r\nAction=1\r\n");
  TMemoryStream file;
  file.LoadFromBuffer(container.data(), container.size());
  file.SaveToFile(path);
  TSkinData data(nullptr);
  data.SetSkinFile(path);
  // The file is deleted straight after SetSkinFile, so the checks show it was read into
  // ContainerStream at once.
  DeleteFileW(path.c_str());
  EXPECT_FALSE(data.NoSkin);
  EXPECT_EQ(data.ContainerStream.Bytes(), container);
  EXPECT_EQ(data.ButtonFace, RGBColor(7, 8, 9));
  EXPECT_EQ(data.SysButtonCount, 1);
  data.SetActive(true);
  EXPECT_TRUE(data.Active());
}

TEST(SkinData, ActiveAtRunTime) {
  struct {
    TSkinFormType Type;
    bool Loaded;  // a skin was read
    bool ActiveAfterOn;
  } cases[] = {
      {TSkinFormType::sfMainform, true, true},      {TSkinFormType::sfMainform, false, false},
      {TSkinFormType::sfOnlyThisForm, true, true},  {TSkinFormType::sfOnlyThisForm, false, false},
      {TSkinFormType::sfDialog, true, true},        {TSkinFormType::sfDialog, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Type) << " loaded " << c.Loaded);
    // The loaded case uses kSmallSkin without its h.bmp member. Unloaded, only sfDialog can still
    // be switched on.
    auto data = c.Loaded ? LoadedSkin(kSmallSkin) : std::make_unique<TSkinData>(nullptr);
    data->SkinFormtype = c.Type;
    data->SetActive(true);
    EXPECT_EQ(data->Active(), c.ActiveAfterOn);
    data->SetActive(false);
    EXPECT_FALSE(data->Active());
  }
}

TEST(SkinData, DoFormSkin) {
  struct {
    const wchar_t* Class;
    bool FastReport;
    bool Expected;
  } cases[] = {
      {L"SysMonthCal32", false, false}, {L"sysmonthcal32", false, true}, {L"TfrDesigner", true, false},
      {L"TfrDesigner", false, true},    {L"TFRDesigner", true, true},    {L"#32770", true, true},
  };
  // The built-in rule is case-sensitive. SysMonthCal32 is refused but its lower-case form is not.
  // TfrDesigner is refused only when xcFastReport is in SkinControls. #32770 is accepted.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(String(c.Class)));
    TSkinData data(nullptr);
    if (c.FastReport) data.SkinControls.Include(TSkinControlType::xcFastReport);
    // doSkin starts true, so each case shows whether the rule turns it off.
    bool doSkin = true;
    data.DoFormSkin(c.Class, doSkin);
    EXPECT_EQ(doSkin, c.Expected);
  }
  // A handler decides alone, and sees the class name and this component.
  TSkinData data(nullptr);
  String seen;
  // While OnFormSkin is set, its answer stands alone: SysMonthCal32, refused by the built-in rule,
  // stays true.
  data.OnFormSkin = [&](TSkinData* sender, const String& name, bool& doSkin) {
    EXPECT_EQ(sender, &data);
    seen = name;
    doSkin = name != L"TForm2";
  };
  bool doSkin = true;
  data.DoFormSkin(L"SysMonthCal32", doSkin);
  EXPECT_TRUE(doSkin);
  data.DoFormSkin(L"TForm2", doSkin);
  EXPECT_FALSE(doSkin);
  EXPECT_EQ(seen, L"TForm2");
}

TEST(SkinData, DoSkinChanged) {
  TSkinData data(nullptr);
  data.DoSkinChanged();  // unassigned: nothing happens
  TObject* sender = nullptr;
  // The handler receives the component itself as the sender.
  data.OnSkinChanged = [&](TObject* s) { sender = s; };
  data.DoSkinChanged();
  EXPECT_EQ(sender, &data);
}

}  // namespace
