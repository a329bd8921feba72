// Check boxes and radio buttons under a skin: the frame of the check or radio image drawn over the
// control's own painting for each state, where the mark sits, and the repaint after a click; radio
// groups found by discovery; boxes recoloured and given their colour back.
#include <gtest/gtest.h>

#include <iterator>

#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/GroupBox.h"
#include "framework/ui/controls/Panel.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/RadioGroup.h"
#include "skin/controls/SkinBox.h"
#include "skin/controls/SkinCheckBox.h"
#include "skin/controls/SkinRadioButton.h"
#include "tests/win/skin_engine/ButtonSkinFixture.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

constexpr int kBoxWidth = 120, kBoxHeight = 21;
// The mark's top in a 21-pixel-high control: (21 - 13) div 2.
constexpr int kMarkTop = 4;

// The mark frame a control shows: the colour of the mark's middle row at its two outer columns,
// and the magenta hole in its top row showing the skin's face. 0 when the mark is not there. The
// mark is centred vertically.
int MarkFrameAt(HWND window, int left, int markWidth) {
  RECT client{};
  GetClientRect(window, &client);
  const int top = (client.bottom - kMarkHeight) / 2, row = top + kMarkHeight / 2;
  const TColor first = PixelAt(window, left, row), last = PixelAt(window, left + markWidth - 1, row);
  if (first != last || PixelAt(window, left + markWidth / 2, top) != kTestFace) return 0;
  for (int frame = 1; frame <= 4; ++frame)
    if (first == kMarkFrameColour[frame]) return frame;
  return 0;
}

struct MarkCase {
  const char* name;
  TCheckBoxState state;
  bool enabled;
  bool leftText;
  int frame;
};

TEST(CheckBoxSkinner, MarkFrameAndPlaceFollowTheBoxState) {
  TTestSkin skin;
  const MarkCase cases[] = {
      {"unchecked", TCheckBoxState::cbUnchecked, true, false, 1},
      {"checked", TCheckBoxState::cbChecked, true, false, 2},
      {"indeterminate", TCheckBoxState::cbGrayed, true, false, 4},
      {"disabled unchecked", TCheckBoxState::cbUnchecked, false, false, 3},
      {"disabled checked", TCheckBoxState::cbChecked, false, false, 4},
      {"disabled indeterminate", TCheckBoxState::cbGrayed, false, false, 4},
      {"text left, checked", TCheckBoxState::cbChecked, true, true, 2},
      {"text left, unchecked", TCheckBoxState::cbUnchecked, true, true, 1},
  };
  std::unique_ptr<TForm> form = NewForm(300, 30 * static_cast<int>(std::size(cases)) + 10);
  std::vector<TCheckBox*> boxes;
  for (const MarkCase& c : cases) {
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(20, 10 + 30 * static_cast<int>(boxes.size()), kBoxWidth, kBoxHeight);
    box->SetCaption(L"复选框");
    box->SetAllowGrayed(true);
    box->SetState(c.state);
    box->SetEnabled(c.enabled);
    if (c.leftText) box->SetAlignment(TAlignment::taLeftJustify);
    boxes.push_back(box);
  }
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);
  SaveShot(form->Handle(), L"check-boxes");
  for (size_t i = 0; i < boxes.size(); ++i) {
    const MarkCase& c = cases[i];
    const HWND window = boxes[i]->Handle();
    auto* checkSkinner = dynamic_cast<TSkinCheckBox*>(SkinnerOfControl(*skinner, boxes[i]));
    ASSERT_NE(checkSkinner, nullptr) << c.name;
    // A 13-pixel mark is centred in a 14-pixel column: 0 in from the left, or from the right edge.
    const int left = c.leftText ? kBoxWidth - 13 : 0;
    EXPECT_EQ(MarkFrameAt(window, left, 13), c.frame) << c.name;
    EXPECT_EQ(PixelAt(window, left, kMarkTop), kMarkFrameColour[c.frame]) << c.name << ": top row";
    EXPECT_NE(PixelAt(window, left, kMarkTop - 1), kMarkFrameColour[c.frame]) << c.name << ": above the mark";
    EXPECT_EQ(checkSkinner->MarkFrame, c.frame) << c.name;
    if (c.leftText) {
      EXPECT_EQ(MarkFrameAt(window, 0, 13), 0) << c.name << ": nothing of the mark at the left";
    }
    // The control paints its text itself, on the skin's face.
    EXPECT_EQ(boxes[i]->Color(), kTestFace) << c.name;
  }
}

TEST(CheckBoxSkinner, NarrowMarkIsCentredInTheColumn) {
  TTestSkin skin(11);
  std::unique_ptr<TForm> form = NewForm(200, 60);
  auto* box = new TCheckBox(form.get());
  box->SetParent(form.get());
  box->SetBounds(20, 20, kBoxWidth, kBoxHeight);
  box->SetChecked(true);
  ASSERT_NE(ShowSkinned(*form), nullptr);
  Settle(form->Handle());
  // (14 - 11) div 2 = 1 pixel in.
  EXPECT_EQ(MarkFrameAt(box->Handle(), 1, 11), 2);
  EXPECT_NE(PixelAt(box->Handle(), 0, kMarkTop + 6), kMarkFrameColour[2]);
  EXPECT_NE(PixelAt(box->Handle(), 12, kMarkTop + 6), kMarkFrameColour[2]);
}

TEST(CheckBoxSkinner, ClickShowsTheNewMarkRightAfterTheRelease) {
  TTestSkin skin;
  std::unique_ptr<TForm> form = NewForm(200, 60);
  auto* box = new TCheckBox(form.get());
  box->SetParent(form.get());
  box->SetBounds(20, 20, kBoxWidth, kBoxHeight);
  ASSERT_NE(ShowSkinned(*form), nullptr);
  ASSERT_EQ(MarkFrameAt(box->Handle(), 0, 13), 1);
  for (int expected : {2, 1}) {
    MoveMouse(box->Handle(), POINT{6, kBoxHeight / 2});
    MouseLeft(true);
    MouseLeft(false);
    // Read without another paint request: the skinner repainted when the state changed.
    EXPECT_EQ(MarkFrameAt(box->Handle(), 0, 13), expected);
  }
  EXPECT_FALSE(box->Checked());
  ParkMouse();
}

TEST(RadioButtonSkinner, MarkFramesOfCheckedUncheckedAndDisabled) {
  TTestSkin skin;
  struct Case {
    bool checked, enabled;
    int frame;
  };
  const Case cases[] = {{false, true, 1}, {true, true, 2}, {false, false, 3}, {true, false, 4}};
  std::unique_ptr<TForm> form = NewForm(300, 180);
  std::vector<TRadioButton*> buttons;
  for (const Case& c : cases) {
    // Each on a panel of its own: checking one unchecks its siblings.
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(10, 10 + 40 * static_cast<int>(buttons.size()), 200, 34);
    auto* radio = new TRadioButton(form.get());
    radio->SetParent(panel);
    radio->SetBounds(8, 6, kBoxWidth, kBoxHeight);
    radio->SetCaption(L"单选");
    radio->SetChecked(c.checked);
    radio->SetEnabled(c.enabled);
    buttons.push_back(radio);
  }
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);
  SaveShot(form->Handle(), L"radio-buttons");
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_NE(dynamic_cast<TSkinRadioButton*>(SkinnerOfControl(*skinner, buttons[i])), nullptr) << i;
    EXPECT_EQ(MarkFrameAt(buttons[i]->Handle(), 0, 13), cases[i].frame) << "case " << i;
  }
}

TEST(RadioButtonSkinner, RadioGroupGivesEachButtonAMarkAndTheGroupABox) {
  TTestSkin skin;
  std::unique_ptr<TForm> form = NewForm(320, 140);
  auto* group = new TRadioGroup(form.get());
  group->SetParent(form.get());
  group->SetBounds(10, 10, 280, 110);
  group->SetItems({L"选项一", L"选项二", L"选项三"});
  group->SetItemIndex(1);
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);
  // Three buttons and one box: four skinners.
  ASSERT_EQ(skinner->ControlSkinners.size(), 4u);
  EXPECT_NE(dynamic_cast<TSkinBox*>(SkinnerOfControl(*skinner, group)), nullptr);
  EXPECT_EQ(group->Color(), kTestFace);
  auto markOf = [&](int item) { return MarkFrameAt(group->Buttons(item)->Handle(), 0, 13); };
  for (int i = 0; i < 3; ++i) {
    TRadioButton* button = group->Buttons(i);
    EXPECT_NE(dynamic_cast<TSkinRadioButton*>(SkinnerOfControl(*skinner, button)), nullptr) << i;
    EXPECT_FALSE(button->ParentColor()) << i;
    EXPECT_EQ(button->Color(), kTestFace) << i;
    EXPECT_EQ(markOf(i), i == 1 ? 2 : 1) << i;
  }
  ASSERT_GE(group->Buttons(2)->Height(), kBoxHeight);
  MoveMouse(group->Buttons(2)->Handle(), POINT{6, group->Buttons(2)->Height() / 2});
  MouseLeft(true);
  MouseLeft(false);
  Settle(form->Handle());
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(markOf(1), 1);
  EXPECT_EQ(markOf(2), 2);
  SaveShot(form->Handle(), L"radio-group");
  ParkMouse();
}

TEST(BoxSkinner, RecoloursPanelsAndGroupBoxesAndGivesTheColourBack) {
  TTestSkin skin;
  constexpr TColor kPanelOwn = RGBColor(250, 230, 120), kGroupOwn = RGBColor(120, 230, 250);
  std::unique_ptr<TForm> form = NewForm(320, 200);
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(10, 10, 140, 80);
  panel->SetColor(kPanelOwn);
  auto* group = new TGroupBox(form.get());
  group->SetParent(form.get());
  group->SetBounds(160, 10, 140, 80);
  group->SetColor(kGroupOwn);
  auto* kept = new TPanel(form.get());
  kept->SetParent(form.get());
  kept->SetBounds(10, 100, 140, 80);
  kept->SetColor(kPanelOwn);
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);

  // Their own painting, in the skin's colour: the panel's face inside its bevel.
  EXPECT_EQ(panel->Color(), kTestFace);
  EXPECT_EQ(group->Color(), kTestFace);
  EXPECT_EQ(PixelAt(panel->Handle(), 10, 10), kTestFace);
  auto* box = dynamic_cast<TSkinBox*>(SkinnerOfControl(*skinner, panel));
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->Skinned) << "a box only recolours";

  // A detach gives the old colour back.
  for (TControl* control : {static_cast<TControl*>(panel), static_cast<TControl*>(group)}) {
    TSkinControl* s = SkinnerOfControl(*skinner, control);
    ASSERT_NE(s, nullptr);
    s->Detach();
    delete s;
  }
  EXPECT_EQ(panel->Color(), kPanelOwn);
  EXPECT_EQ(group->Color(), kGroupOwn);
  Settle(form->Handle());
  EXPECT_EQ(PixelAt(panel->Handle(), 10, 10), kPanelOwn);

  // Not while the skinners are being released.
  TSkinControl* keptBox = SkinnerOfControl(*skinner, kept);
  ASSERT_NE(keptBox, nullptr);
  const int phase = skinner->SkinPhase;
  skinner->SkinPhase = TWinSkinForm::kPhaseReleasing;
  keptBox->Detach();
  delete keptBox;
  skinner->SkinPhase = phase;
  EXPECT_EQ(kept->Color(), kTestFace);
}

TEST(BoxSkinner, PanelFreedBeforeItsSkinnerIsForgotten) {
  TTestSkin skin;
  std::unique_ptr<TForm> form = NewForm(200, 100);
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(10, 10, 140, 60);
  TWinSkinForm* skinner = ShowSkinned(*form);
  ASSERT_NE(skinner, nullptr);
  TSkinControl* box = SkinnerOfControl(*skinner, panel);
  ASSERT_NE(box, nullptr);
  delete panel;
  EXPECT_EQ(box->Control, nullptr);
  EXPECT_EQ(box->Handle, nullptr);
  // Detaching now touches nothing.
  box->Detach();
}

}  // namespace
