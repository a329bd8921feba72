// The button children of a system dialog ("#32770") under a skin: which skinner each button
// style gets, the push button's hover hand-over and its click (WM_COMMAND posted to the dialog
// once), and the check box's marks.
#include <gtest/gtest.h>

#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinCheckBox.h"
#include "skin/controls/SkinManager.h"
#include "tests/win/skin_engine/ButtonSkinFixture.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

// Each test looks its buttons up by these ids; the screenshot test reuses kThreeState for a radio
// button.
constexpr WORD kPush = 100, kOtherPush = 101, kCheck = 102, kThreeState = 103;

// Settling the dialog first lets pending paints finish, so the pixel at (3, 3) is the skinned face
// and not a stale one.
TColor Face(HWND window) {
  Settle(GetParent(window));
  return PixelAt(window, 3, 3);
}

// Client coordinates: a client of 90 × 24 gives (45, 12).
POINT CentreOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return POINT{r.right / 2, r.bottom / 2};
}

TEST(DialogButtons, EachButtonStyleGetsItsSkinnerWhateverSkinControlsHolds) {
  struct Case {
    DWORD style;
    const wchar_t* skinner;  // null: none
  };
  const Case cases[] = {
      {BS_AUTOCHECKBOX, L"TSkinCheckBox"},   {BS_AUTORADIOBUTTON, L"TSkinRadioButton"},
      {BS_PUSHBUTTON, L"TSkinButton"},       {BS_GROUPBOX, nullptr},
      {BS_DEFPUSHBUTTON, L"TSkinButton"},    {BS_CHECKBOX, L"TSkinCheckBox"},
      {BS_RADIOBUTTON, L"TSkinRadioButton"}, {BS_3STATE, L"TSkinCheckBox"},
      {BS_AUTO3STATE, L"TSkinCheckBox"},
  };
  // Both passes expect the same skinners, so for a dialog's children the choice must not depend on
  // the SkinControls gates, whether they hold the defaults or nothing.
  for (TSkinControlTypes gates : {TSkinData::DefaultSkinControls, TSkinControlTypes()}) {
    TTestSkin skin;
    skin.Data().SkinControls = gates;
    std::vector<TDialogItem> items;
    for (const Case& c : cases) {
      // Each item goes on its own row 12 dialog units lower, with id 200 + row, so index i of
      // cases is found again as id 200 + i.
      const short row = static_cast<short>(items.size());
      items.push_back({c.style, 10, static_cast<short>(4 + 12 * row), 100, 11, static_cast<WORD>(200 + row), L"按钮"});
    }
    TTestDialog dialog(items);
    ASSERT_NE(dialog.Handle(), nullptr);
    // Attached at the activation; without xcMainMenu the frame is never taken over, so the
    // skinner stays in its first phase.
    TWinSkinForm* skinner = SkinManager->FindFormSkinner(dialog.Handle());
    ASSERT_NE(skinner, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
      TSkinControl* s = SkinnerOfWindow(*skinner, dialog.Item(static_cast<WORD>(200 + i)));
      if (!cases[i].skinner) {
        EXPECT_EQ(s, nullptr) << "style " << cases[i].style;
        continue;
      }
      ASSERT_NE(s, nullptr) << "style " << cases[i].style;
      EXPECT_EQ(s->ClassName(), cases[i].skinner) << "style " << cases[i].style;
      // A dialog child is a bare window, so its skinner is expected to have no framework control
      // behind it.
      EXPECT_EQ(s->Control, nullptr);
      EXPECT_TRUE(s->Skinned);
    }
  }
}

struct DialogButtonTest : ::testing::Test {
  void SetUp() override {
    dialog = std::make_unique<TTestDialog>(std::vector<TDialogItem>{
        {BS_AUTOCHECKBOX | WS_TABSTOP, 10, 8, 90, 12, kCheck, L"复选框"},
        {BS_AUTO3STATE, 10, 24, 90, 12, kThreeState, L"三态"},
        {BS_PUSHBUTTON, 10, 60, 60, 16, kPush, L"确定"},
        {BS_PUSHBUTTON, 90, 60, 60, 16, kOtherPush, L"取消"},
    });
    ASSERT_NE(dialog->Handle(), nullptr);
    skinner = WaitSkinned(dialog->Handle());
    ASSERT_NE(skinner, nullptr);
    push = dialog->Item(kPush);
    otherPush = dialog->Item(kOtherPush);
    ASSERT_NE(dynamic_cast<TSkinButton*>(SkinnerOfWindow(*skinner, push)), nullptr);
    // With the focus on the check box, neither push button starts out focused, and the first face
    // read is the normal frame.
    SetFocus(dialog->Item(kCheck));
    ParkMouse();
  }
  // Moving the mouse away keeps a hover from this test out of the next one.
  void TearDown() override { ParkMouse(); }

  TTestSkin skin;
  std::unique_ptr<TTestDialog> dialog;
  TWinSkinForm* skinner = nullptr;
  HWND push = nullptr, otherPush = nullptr;
};

TEST_F(DialogButtonTest, HoverPassesFromButtonToButton) {
  EXPECT_EQ(Face(push), kButtonFrameColour[kButtonNormal]);
  MoveMouse(push, CentreOf(push));
  EXPECT_EQ(Face(push), kButtonFrameColour[kButtonHot]);
  EXPECT_EQ(skinner->HotControl, SkinnerOfWindow(*skinner, push));
  // A bare window hears no leave of its own: the button that becomes hot ends the other's hover.
  MoveMouse(otherPush, CentreOf(otherPush));
  EXPECT_EQ(Face(otherPush), kButtonFrameColour[kButtonHot]);
  EXPECT_EQ(Face(push), kButtonFrameColour[kButtonNormal]);
  EXPECT_EQ(skinner->HotControl, SkinnerOfWindow(*skinner, otherPush));
  // Off every button: the form skinner's hover timer ends it.
  MoveMouse(dialog->Handle(), POINT{5, 5});
  // The hover timer ends it some time later, so the test pumps for up to 3000 ms instead of
  // reading the face once.
  EXPECT_TRUE(PumpUntil([&] { return Face(otherPush) == kButtonFrameColour[kButtonNormal]; }, 3000));
  EXPECT_EQ(skinner->HotControl, nullptr);
}

TEST_F(DialogButtonTest, ClickPostsOneCommandWithTheControlIdToTheDialog) {
  MoveMouse(push, CentreOf(push));
  MouseLeft(true);
  EXPECT_EQ(Face(push), kButtonFrameColour[kButtonPressed]);
  // Pressing the button also moves the focus to it.
  EXPECT_EQ(GetFocus(), push);
  MouseLeft(false);
  // The command is posted, so it arrives only once messages are pumped. The extra Settle gives a
  // second command time to arrive, and the exact count of 1 then catches it.
  ASSERT_TRUE(PumpUntil([&] { return dialog->CommandsFrom(kPush) > 0; }));
  Settle(dialog->Handle());
  ASSERT_EQ(dialog->CommandsFrom(kPush), 1);
  const TDialogCommand& command = dialog->Commands.back();
  EXPECT_EQ(command.Code, BN_CLICKED);
  EXPECT_EQ(command.From, push);
  // After the release the cursor is still over the button, so it shows the hot frame rather than
  // the normal one.
  EXPECT_EQ(Face(push), kButtonFrameColour[kButtonHot]);

  // Pressed, left for the other button, released there: no command from either.
  MouseLeft(true);
  MoveMouse(otherPush, CentreOf(otherPush));
  // Once the cursor leaves the button during the press, the button stops showing the pressed
  // frame.
  EXPECT_NE(Face(push), kButtonFrameColour[kButtonPressed]);
  MouseLeft(false);
  Settle(dialog->Handle());
  EXPECT_EQ(dialog->CommandsFrom(kPush), 1);
  EXPECT_EQ(dialog->CommandsFrom(kOtherPush), 0);
}

TEST_F(DialogButtonTest, CheckBoxMarksFollowClicksAndTheEnabledState) {
  const HWND check = dialog->Item(kCheck), threeState = dialog->Item(kThreeState);
  auto* checkSkinner = dynamic_cast<TSkinCheckBox*>(SkinnerOfWindow(*skinner, check));
  auto* threeSkinner = dynamic_cast<TSkinCheckBox*>(SkinnerOfWindow(*skinner, threeState));
  ASSERT_NE(checkSkinner, nullptr);
  ASSERT_NE(threeSkinner, nullptr);
  auto markColour = [](HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    // Samples column 1 at the mark's vertical middle. If the client were 20 high and kMarkHeight
    // 13, the row would be (20 - 13) / 2 + 13 / 2 = 3 + 6 = 9.
    return PixelAt(window, 1, (r.bottom - kMarkHeight) / 2 + kMarkHeight / 2);
  };
  Settle(dialog->Handle());
  // An unchecked, enabled box shows frame 1.
  EXPECT_EQ(markColour(check), kMarkFrameColour[1]);
  // The system's automatic boxes change their own state; the skin's mark follows each click.
  const int threeStateFrames[] = {2, 4, 1};
  for (int frame : threeStateFrames) {
    MoveMouse(threeState, POINT{5, 8});
    MouseLeft(true);
    MouseLeft(false);
    EXPECT_EQ(markColour(threeState), kMarkFrameColour[frame]);
    EXPECT_EQ(threeSkinner->MarkFrame, frame);
  }
  // Setting the state with BM_SETCHECK, without any click, must update the mark too.
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(markColour(check), kMarkFrameColour[2]);
  // When disabled, a checked box shows frame 4 and an unchecked one frame 3.
  EnableWindow(check, FALSE);
  EXPECT_EQ(markColour(check), kMarkFrameColour[4]);
  SendMessageW(check, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(markColour(check), kMarkFrameColour[3]);
}

TEST(DialogButtons, ShippedSkinScreenshot) {
  MainForm();
  // The main form is skinned before the dialog is created.
  ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr);
  TTestDialog dialog({
      {BS_AUTOCHECKBOX, 10, 8, 90, 12, kCheck, L"复选框"},
      {BS_AUTORADIOBUTTON, 110, 8, 90, 12, kThreeState, L"单选按钮"},
      {BS_GROUPBOX, 6, 24, 200, 30, 104, L"分组框"},
      {BS_DEFPUSHBUTTON, 10, 60, 60, 16, kPush, L"确定"},
      {BS_PUSHBUTTON, 90, 60, 60, 16, kOtherPush, L"取消"},
  });
  ASSERT_NE(WaitSkinned(dialog.Handle()), nullptr);
  // Both boxes are checked so that the saved shot shows their marks.
  SendMessageW(dialog.Item(kCheck), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(dialog.Item(kThreeState), BM_SETCHECK, BST_CHECKED, 0);
  SaveShot(dialog.Handle(), L"dialog-buttons");
}

}  // namespace
