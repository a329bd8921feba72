// Which skinner discovery gives each button-like framework control: by class (a bit button before
// a push button, a radio group before a group box), gated by SkinControls (xcButton gating track
// bars and up-down controls too), overridden by Skin3rd lines, and never for a Tag whose remainder
// is DisableTag; and the Tag codes that force an edit, combo-box or scroll-bar skinner where the
// class rows would give another.
#include <gtest/gtest.h>

#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/GroupBox.h"
#include "framework/ui/controls/Panel.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/RadioGroup.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/controls/TrackBar.h"
#include "framework/ui/controls/UpDown.h"
#include "skin/controls/SkinButton.h"
#include "tests/win/skin_engine/ButtonSkinFixture.h"

namespace {

using X = TSkinControlType;

// The skinner class expected for each control of the form (null: none).
struct Expected {
  const wchar_t *button, *bitButton, *speedButton, *checkBox, *radioButton, *panel, *groupBox, *radioGroup,
      *groupRadio;
  // Track bars and up-down controls: their own skinners, under the xcButton gate.
  bool buttonGate = true;
};

struct GateCase {
  const char* name;
  std::vector<X> off;
  std::vector<String> skin3rd;
  Expected expected;
};

constexpr const wchar_t *kButton = L"TSkinButton", *kBit = L"TSkinBitButton", *kSpeed = L"TSkinSpeedButton",
                        *kCheck = L"TSkinCheckBox", *kRadio = L"TSkinRadioButton", *kBox = L"TSkinBox";

const GateCase kCases[] = {
    {"every kind on", {}, {}, {kButton, kBit, kSpeed, kCheck, kRadio, kBox, kBox, kBox, kRadio}},
    {"no xcButton", {X::xcButton}, {}, {nullptr, kBit, kSpeed, kCheck, kRadio, kBox, kBox, kBox, kRadio, false}},
    {"no xcBitBtn: the push-button row takes it", {X::xcBitBtn}, {},
     {kButton, kButton, kSpeed, kCheck, kRadio, kBox, kBox, kBox, kRadio}},
    {"no xcBitBtn, no xcButton", {X::xcBitBtn, X::xcButton}, {},
     {nullptr, nullptr, kSpeed, kCheck, kRadio, kBox, kBox, kBox, kRadio, false}},
    {"no xcSpeedButton", {X::xcSpeedButton}, {}, {kButton, kBit, nullptr, kCheck, kRadio, kBox, kBox, kBox, kRadio}},
    {"no xcCheckBox", {X::xcCheckBox}, {}, {kButton, kBit, kSpeed, nullptr, kRadio, kBox, kBox, kBox, kRadio}},
    {"no xcRadioButton: the radio group is a group box", {X::xcRadioButton}, {},
     {kButton, kBit, kSpeed, kCheck, nullptr, kBox, kBox, kBox, nullptr}},
    {"no xcPanel: the radio group still has its row", {X::xcPanel}, {},
     {kButton, kBit, kSpeed, kCheck, kRadio, nullptr, nullptr, kBox, kRadio}},
    {"Skin3rd TButton=none", {}, {L"TButton=none"}, {nullptr, kBit, kSpeed, kCheck, kRadio, kBox, kBox, kBox, kRadio}},
    {"Skin3rd tbutton=CheckBox, either case", {}, {L"tbutton=CheckBox"},
     {kCheck, kBit, kSpeed, kCheck, kRadio, kBox, kBox, kBox, kRadio}},
    {"Skin3rd TPanel=none", {}, {L"TPanel=none"}, {kButton, kBit, kSpeed, kCheck, kRadio, nullptr, kBox, kBox, kRadio}},
};

template <class T>
T* Add(TForm& form, int left, int top, int width, int height, int tag = 0) {
  auto* control = new T(&form);
  control->SetParent(&form);
  control->SetBounds(left, top, width, height);
  control->SetTag(tag);
  control->SetCaption(L"控件");
  return control;
}

std::string Name(const wchar_t* s) { return s ? std::string(s, s + wcslen(s)) : "none"; }

// The class of the control's skinner, "none" without one.
std::string SkinnerClassOf(TWinSkinForm& skinner, TControl* control) {
  TSkinControl* s = SkinnerOfControl(skinner, control);
  if (!s) return "none";
  const String name = s->ClassName();
  return std::string(name.begin(), name.end());
}

TEST(ButtonDiscovery, ClassGatesSkin3rdAndDisableTag) {
  for (const GateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TTestSkin skin;
    for (X off : c.off) skin.Data().SkinControls.Exclude(off);
    if (!c.skin3rd.empty()) skin.Data().SetSkin3rd(c.skin3rd);
    std::unique_ptr<TForm> form = NewForm(420, 260);
    auto* button = Add<TButton>(*form, 10, 10, 90, 28);
    auto* bitButton = Add<TBitBtn>(*form, 110, 10, 90, 28);
    auto* speedButton = Add<TSpeedButton>(*form, 210, 10, 90, 28);
    auto* checkBox = Add<TCheckBox>(*form, 10, 50, 90, 21);
    auto* radioButton = Add<TRadioButton>(*form, 110, 50, 90, 21);
    auto* panel = Add<TPanel>(*form, 210, 50, 90, 40);
    auto* groupBox = Add<TGroupBox>(*form, 10, 100, 120, 60);
    auto* radioGroup = Add<TRadioGroup>(*form, 140, 100, 160, 80);
    radioGroup->SetItems({L"一", L"二", L"三"});
    // Tag mod 100 = DisableTag (99) is left alone, whatever the hundreds; 100 is not.
    auto* tag99 = Add<TButton>(*form, 310, 10, 90, 28, 99);
    auto* tag199 = Add<TButton>(*form, 310, 50, 90, 28, 199);
    auto* tag100 = Add<TButton>(*form, 310, 90, 90, 28, 100);
    auto* trackBar = Add<TTrackBar>(*form, 10, 200, 150, 30);
    auto* upDown = Add<TUpDown>(*form, 170, 200, 20, 30);
    TWinSkinForm* skinner = ShowSkinned(*form);
    ASSERT_NE(skinner, nullptr);

    auto classOf = [&](TControl* control) { return SkinnerClassOf(*skinner, control); };
    const Expected& e = c.expected;
    EXPECT_EQ(classOf(button), Name(e.button));
    EXPECT_EQ(classOf(bitButton), Name(e.bitButton));
    EXPECT_EQ(classOf(speedButton), Name(e.speedButton));
    EXPECT_EQ(classOf(checkBox), Name(e.checkBox));
    EXPECT_EQ(classOf(radioButton), Name(e.radioButton));
    EXPECT_EQ(classOf(panel), Name(e.panel));
    EXPECT_EQ(classOf(groupBox), Name(e.groupBox));
    EXPECT_EQ(classOf(radioGroup), Name(e.radioGroup));
    for (int i = 0; i < radioGroup->ItemCount(); ++i) EXPECT_EQ(classOf(radioGroup->Buttons(i)), Name(e.groupRadio)) << i;
    EXPECT_EQ(classOf(tag99), "none");
    EXPECT_EQ(classOf(tag199), "none");
    EXPECT_EQ(classOf(tag100), Name(e.button));
    EXPECT_EQ(classOf(trackBar), e.buttonGate ? "TSkinTrackBar" : "none");
    EXPECT_EQ(classOf(upDown), e.buttonGate ? "TSkinUpDown" : "none");
    // What has no skinner keeps the system's look: a push button left alone paints no skin frame.
    if (!e.button) {
      Settle(form->Handle());
      EXPECT_NE(PixelAt(button->Handle(), 3, 3), kButtonFrameColour[kButtonNormal]);
    }
  }
}

// The Tag codes sit in the chain after the Skin3rd lines and the class rows before theirs: 95 makes
// a combo box (its row precedes the scroll-bar and edit rows), 96 a scrolling control, 97 an edit
// once the push-button row has not taken the control. The remainder of Tag mod 100 counts.
struct TagCase {
  const char* name;
  std::vector<X> off;
  std::vector<String> skin3rd;
  // TEdit, TComboBox, TEdit with Tag 95, 195 and 96, TButton with Tag 97.
  const wchar_t *edit, *comboBox, *edit95, *edit195, *edit96, *button97;
};

constexpr const wchar_t *kEdit = L"TSkinEdit", *kComBox = L"TSkinComBox", *kScroll = L"TSkinScrollBar";

const TagCase kTagCases[] = {
    {"every kind on", {}, {}, kEdit, kComBox, kComBox, kComBox, kScroll, kButton},
    {"no xcButton: a Tag 97 button reaches the edit row", {X::xcButton}, {}, kEdit, kComBox, kComBox, kComBox, kScroll,
     kEdit},
    {"no xcCombo: Tag 95 falls through to the edit row", {X::xcCombo}, {}, kEdit, nullptr, kEdit, kEdit, kScroll,
     kButton},
    {"no xcScrollbar: Tag 96 falls through to the edit row", {X::xcScrollbar}, {}, kEdit, kComBox, kComBox, kComBox,
     kEdit, kButton},
    {"no xcEdit", {X::xcEdit}, {}, nullptr, kComBox, kComBox, kComBox, kScroll, kButton},
    {"Skin3rd TEdit=none wins over every Tag", {}, {L"TEdit=none"}, nullptr, kComBox, nullptr, nullptr, nullptr,
     kButton},
    {"Skin3rd tedit=Edit, either case, wins over every Tag", {}, {L"tedit=Edit"}, kEdit, kComBox, kEdit, kEdit, kEdit,
     kButton},
};

TEST(ButtonDiscovery, TagCodesForceEditComboAndScrollSkinners) {
  for (const TagCase& c : kTagCases) {
    SCOPED_TRACE(c.name);
    TTestSkin skin;
    for (X off : c.off) skin.Data().SkinControls.Exclude(off);
    if (!c.skin3rd.empty()) skin.Data().SetSkin3rd(c.skin3rd);
    std::unique_ptr<TForm> form = NewForm(420, 160);
    auto* edit = Add<TEdit>(*form, 10, 10, 120, 24);
    auto* comboBox = Add<TComboBox>(*form, 140, 10, 120, 24);
    auto* edit95 = Add<TEdit>(*form, 10, 50, 120, 24, 95);
    auto* edit195 = Add<TEdit>(*form, 140, 50, 120, 24, 195);
    auto* edit96 = Add<TEdit>(*form, 270, 50, 120, 24, 96);
    auto* button97 = Add<TButton>(*form, 10, 90, 90, 28, 97);
    TWinSkinForm* skinner = ShowSkinned(*form);
    ASSERT_NE(skinner, nullptr);

    auto classOf = [&](TControl* control) { return SkinnerClassOf(*skinner, control); };
    EXPECT_EQ(classOf(edit), Name(c.edit));
    EXPECT_EQ(classOf(comboBox), Name(c.comboBox));
    EXPECT_EQ(classOf(edit95), Name(c.edit95));
    EXPECT_EQ(classOf(edit195), Name(c.edit195));
    EXPECT_EQ(classOf(edit96), Name(c.edit96));
    EXPECT_EQ(classOf(button97), Name(c.button97));
  }
}

}  // namespace
