// The skin manager: which windows it skins, which skin data a window takes, the size grips it
// refuses, its deferred actions, and a skin loaded at run time (accepted or refused).
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "skin/controls/SkinMessages.h"
#include "tests/win/skin_engine/MainFormFixture.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

// A plain form of the program, shown and activated.
std::unique_ptr<TForm> ShownForm(int tag) {
  // The form has no owner, so the returned pointer alone decides when its window goes. It is shown
  // and activated before the caller looks for a skinner.
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(120, 120, 300, 200);
  form->SetTag(tag);
  form->SetCaption(L"测试窗口");
  form->Show();
  ShowAndActivate(form->Handle());
  return form;
}

// A captioned popup at 50,50. A 0 by 0 size gives the empty window that SkinWindow refuses. The
// caller destroys the window.
HWND PopupWindow(const wchar_t* className, int width, int height, HWND owner = nullptr) {
  return CreateWindowExW(0, className, L"", WS_POPUP | WS_CAPTION, 50, 50, width, height, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// A small skin of another form type, known to the manager while it lives.
struct ExtraSkinData {
  // The description is loaded before the form type is set and the data is registered. The
  // destructor removes it again, so a scope bounds how long FindSkinData can pick it.
  explicit ExtraSkinData(TSkinFormType type) : data(LoadedSkin("[Personality]\n[Colours]\nButtonFace=1 2 3\n")) {
    data->SkinFormtype = type;
    GetSkinManager().AddSkinData(data.get());
  }
  ~ExtraSkinData() { SkinManager->RemoveSkinData(data.get()); }
  std::unique_ptr<TSkinData> data;
};

}  // namespace

TEST(SkinManager, SkinsFormsButNeverTheHiddenOrEmptyOrTaggedOnes) {
  // The main form is created and skinned first, before any of the tagged forms exist.
  MainForm();
  ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr);
  struct Case {
    int tag;
    bool skinned;
  };
  // The whole Tag counts: 199 is not 99.
  for (const Case& c : {Case{0, true}, Case{99, false}, Case{199, true}}) {
    // Each form is destroyed at the end of its pass, so only one test form is open at a time.
    std::unique_ptr<TForm> form = ShownForm(c.tag);
    if (c.skinned)
      EXPECT_NE(WaitSkinned(form->Handle()), nullptr) << "Tag " << c.tag;
    else
      EXPECT_EQ(SkinManager->FindFormSkinner(form->Handle()), nullptr) << "Tag " << c.tag;
    form.reset();
  }
  // The application window is refused by a direct SkinWindow call and has no skinner afterwards.
  EXPECT_FALSE(SkinManager->SkinWindow(Application->Handle()));
  EXPECT_EQ(SkinManager->FindFormSkinner(Application->Handle()), nullptr);
  // A window with zero width and height is refused as well.
  const HWND empty = PopupWindow(L"STATIC", 0, 0);
  EXPECT_FALSE(SkinManager->SkinWindow(empty));
  DestroyWindow(empty);
}

TEST(SkinManager, DialogsTakeTheLastDialogSkinElseTheLastMainSkin) {
  MainForm();
  // #32770 is the standard dialog class, so FindSkinData treats this popup as a dialog.
  const HWND dialog = PopupWindow(L"#32770", 200, 100);
  const HWND form = MainForm().Handle();
  ASSERT_NE(dialog, nullptr);
  // With no dialog skin registered, the dialog falls back to the main skin.
  EXPECT_EQ(SkinManager->FindSkinData(dialog), &MainSkinData());
  {
    // Two dialog skins added in order: the later one is chosen.
    ExtraSkinData first(TSkinFormType::sfDialog), last(TSkinFormType::sfDialog);
    EXPECT_EQ(SkinManager->FindSkinData(dialog), last.data.get());
    // A form is no dialog: it keeps the main skin.
    EXPECT_EQ(SkinManager->FindSkinData(form), &MainSkinData());
    // A main-form skin added later takes the form but leaves the dialog on the last dialog skin.
    ExtraSkinData laterMain(TSkinFormType::sfMainform);
    EXPECT_EQ(SkinManager->FindSkinData(form), laterMain.data.get());
    EXPECT_EQ(SkinManager->FindSkinData(dialog), last.data.get());
  }
  // Leaving the scope removes all three extra skins, so the dialog is back on the main skin.
  EXPECT_EQ(SkinManager->FindSkinData(dialog), &MainSkinData());
  DestroyWindow(dialog);
}

TEST(SkinManager, RefusesTheSystemSizeGripUnderASkinnedWindowOnly) {
  const HWND skinned = MainForm().Handle();
  ASSERT_NE(WaitSkinned(skinned), nullptr);
  const HWND unskinned = PopupWindow(L"STATIC", 100, 100);
  // A 16 by 16 scroll-bar child. With SBS_SIZEGRIP it is the system size grip.
  auto scrollBar = [](HWND parent, DWORD style) {
    return CreateWindowExW(0, L"ScrollBar", L"", WS_CHILD | style, 0, 0, 16, 16, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  };
  // Under the skinned main form, creation yields null: the window is refused.
  EXPECT_EQ(scrollBar(skinned, SBS_SIZEGRIP), nullptr);
  // The same grip under an unskinned window, and a plain vertical bar under the skinned one, are
  // both created.
  for (HWND created : {scrollBar(unskinned, SBS_SIZEGRIP), scrollBar(skinned, SBS_VERT)}) {
    EXPECT_NE(created, nullptr);
    DestroyWindow(created);
  }
  DestroyWindow(unskinned);
}

TEST(SkinManager, OnlyTheLastOfTwoQuickSwitchesRuns) {
  const HWND window = MainForm().Handle();
  TWinSkinForm* skinner = WaitSkinned(window);
  ASSERT_NE(skinner, nullptr);
  TSkinData& data = MainSkinData();
  int changes = 0;
  data.OnSkinChanged = [&](TObject*) { ++changes; };
  // Off and on back to back, with no pumping in between, so both are queued before either can run.
  data.SetActive(false);
  data.SetActive(true);
  ASSERT_TRUE(PumpUntil([&] { return changes > 0; }));
  // Two more action intervals give any second queued action time to fire, so a count of exactly 1
  // means one ran.
  PumpFor(2 * TSkinManage::kActionInterval);
  // The handler captures locals by reference, so it is cleared before they go out of scope.
  data.OnSkinChanged = nullptr;
  EXPECT_EQ(changes, 1);
  // The deactivation never ran: the same skinner still serves the window.
  EXPECT_EQ(ActiveSkinner(window), skinner);
}

TEST(SkinManager, MdiChildIsNotSkinnedByItsOwnActivation) {
  MainForm();
  TForm frame(nullptr);
  // The MDI frame is what hosts the child below.
  frame.SetFormStyle(TFormStyle::fsMDIForm);
  frame.SetBounds(60, 60, 400, 300);
  frame.Show();
  ShowAndActivate(frame.Handle());
  ASSERT_NE(WaitSkinned(frame.Handle()), nullptr);
  {
    TForm child(nullptr);
    child.SetFormStyle(TFormStyle::fsMDIChild);
    child.SetBounds(0, 0, 200, 120);
    child.Show();
    // Pumps briefly so the child's own activation has been processed before the checks.
    PumpFor(50);
    EXPECT_TRUE(IsMdiChild(child.Handle()));
    EXPECT_FALSE(SkinManager->SkinWindow(child.Handle()));
    EXPECT_EQ(SkinManager->FindFormSkinner(child.Handle()), nullptr);
    // An activate action walking every form does skin it.
    SkinManager->ActivatingAll = true;
    EXPECT_TRUE(SkinManager->SkinWindow(child.Handle()));
    SkinManager->ActivatingAll = false;
    EXPECT_NE(SkinManager->FindFormSkinner(child.Handle()), nullptr);
  }
  // Lets queued actions run after the child is gone, while the frame still exists.
  PumpFor(2 * TSkinManage::kActionInterval);
}

TEST(SkinManager, RunTimeSkinReloadsSkinnedWindowsAndARefusedOneChangesNothing) {
  const HWND window = MainForm().Handle();
  TWinSkinForm* skinner = WaitSkinned(window);
  ASSERT_NE(skinner, nullptr);
  TSkinData& data = MainSkinData();
  String messages;
  // Collects the load messages, so a refused skin shows up as non-empty text.
  data.OnLoadMessage = [&](const String& text) { messages += text; };
  // A copy of the container now loaded, written back at the end to restore the shipped skin.
  const std::vector<uint8_t> shipped(static_cast<const uint8_t*>(data.ContainerStream.Memory()),
                                     static_cast<const uint8_t*>(data.ContainerStream.Memory()) +
                                         data.ContainerStream.Size());
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  // Writes the bytes to the temp folder, replacing any earlier file, and returns the path.
  auto writeSkin = [&](const wchar_t* name, const std::vector<uint8_t>& bytes) {
    const String path = String(dir) + name;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return path;
  };
  // Button count and left frame width before any load; the refused load must leave both unchanged.
  const size_t buttons = skinner->CaptionButtons.size();
  const int frameLeft = skinner->FrameLeft;
  ASSERT_GT(buttons, 0u);

  // Another version of the container is refused: the windows keep the skin they had.
  const String refused = writeSkin(L"korvel-refused.skn", SkinContainer("[Personality]\n", {}, 1));
  data.SetSkinFile(refused);
  EXPECT_FALSE(messages.empty());
  PumpFor(2 * TSkinManage::kActionInterval);
  EXPECT_EQ(ActiveSkinner(window), skinner);
  EXPECT_EQ(skinner->CaptionButtons.size(), buttons);
  EXPECT_EQ(skinner->FrameLeft, frameLeft);

  // An accepted skin with wider side borders reaches the skinned window.
  const std::string wide =
      "[Personality]\nLeft=l.bmp\nLeftFrame=2\nRight=r.bmp\nRightFrame=2\nTop=t.bmp\nTopFrame=2\n"
      "Bottom=b.bmp\nBottomFrame=2\n";
  // Side images are 18 wide with 2 frames, so each frame is 9. The top is 60 high over 2 frames
  // (30) and the bottom 14 over 2 (7).
  const String accepted = writeSkin(
      L"korvel-wide.skn", SkinContainer(wide, {{"l.bmp", BmpBytes(2 * 9, 40)}, {"r.bmp", BmpBytes(2 * 9, 40)},
                                               {"t.bmp", BmpBytes(40, 2 * 30)}, {"b.bmp", BmpBytes(40, 2 * 7)}}));
  RECT client{};
  // The client size is taken before the load so the new frame can be checked against it.
  GetClientRect(window, &client);
  data.SetSkinFile(accepted);
  ASSERT_TRUE(PumpUntil([&] { return skinner->FrameLeft == 9; }));
  PumpFor(50);
  RECT outer{}, clientAfter{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &clientAfter);
  // The client area keeps its size and the window grows around it: 9 + 9 wider, 30 + 7 taller.
  EXPECT_EQ(clientAfter.right, client.right);
  EXPECT_EQ(clientAfter.bottom, client.bottom);
  EXPECT_EQ(outer.right - outer.left, client.right + 9 + 9);
  EXPECT_EQ(outer.bottom - outer.top, client.bottom + 30 + 7);

  // And the shipped skin back.
  data.SetSkinFile(writeSkin(L"korvel-shipped.skn", shipped));
  // The saved bytes restore the original left frame and the same number of caption buttons.
  EXPECT_TRUE(PumpUntil([&] { return skinner->FrameLeft == frameLeft; }));
  EXPECT_EQ(skinner->CaptionButtons.size(), buttons);
  data.OnLoadMessage = nullptr;
}
