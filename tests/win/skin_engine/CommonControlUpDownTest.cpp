// The up-down skinner: frames 1 to 4 of UpDownVert (UpDownHorz) for the up (left) button and 5 to
// 8 for the down (right) one, in the order normal, pressed, disabled, hot; the same frame of the
// glyph image centred on each button. A press is real mouse input. The skinner itself never sets
// its hot bit (hover tracking belongs to whoever owns it), so the test sets it directly.
#include <optional>

#include "framework/ui/controls/UpDown.h"
#include "skin/controls/SkinUpDown.h"
#include "tests/win/skin_engine/CommonControlFixture.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

constexpr TColor kFace = RGBColor(40, 150, 60);
constexpr TColor kShadow = RGBColor(120, 120, 200), kDkShadow = RGBColor(10, 10, 90);

// Frame k of the buttons and of the glyphs, told apart by their colours.
TColor ButtonColour(bool horizontal, int frame) {
  return RGBColor(horizontal ? 200 : 100, 20 * frame, 0);
}
TColor GlyphColour(bool horizontal, int frame) {
  return RGBColor(0, 20 * frame, horizontal ? 200 : 100);
}

std::string UpDownSkin(bool glyphs) {
  std::string text = "[Colours]\nButtonFace=" + SkinColour(kFace) + "\nButtonShadow=" + SkinColour(kShadow) +
                     "\nButtonDkShadow=" + SkinColour(kDkShadow) + "\n";
  if (glyphs) {
    text += "[UpDown.Vert]\nImage=updownv.bmp\nGlyphImage=glyphv.bmp\nTrans=1\n";
    text += "[UpDown.Horz]\nImage=updownh.bmp\nGlyphImage=glyphh.bmp\nTrans=1\n";
  }
  return text;
}

std::vector<TSkinMember> UpDownImages() {
  std::vector<TSkinMember> members;
  for (const bool horizontal : {false, true}) {
    const std::string suffix = horizontal ? "h.bmp" : "v.bmp";
    members.push_back(FramesMember("updown" + suffix, 8, 8, 8,
                                   [=](int frame, int, int) { return ButtonColour(horizontal, frame); }));
    members.push_back(FramesMember("glyph" + suffix, 8, 4, 4,
                                   [=](int frame, int, int) { return GlyphColour(horizontal, frame); }));
  }
  return members;
}

struct UpDownTest : CommonControlTest {
  TUpDown* vertical = nullptr;
  TUpDown* horizontal = nullptr;
  void SetUp() override {
    CommonControlTest::SetUp();
    vertical = Add<TUpDown>(20, 20, 20, 40);
    horizontal = Add<TUpDown>(80, 20, 40, 20);
    horizontal->SetOrientation(TUDOrientation::udHorizontal);
  }
  // Screen point in a button's half: first (up, left) or second (down, right).
  static POINT PointIn(TUpDown* control, bool second) {
    RECT r{};
    GetClientRect(control->Handle(), &r);
    const bool across = control->Orientation() == TUDOrientation::udHorizontal;
    POINT p{across ? (second ? r.right * 3 / 4 : r.right / 4) : r.right / 2,
            across ? r.bottom / 2 : (second ? r.bottom * 3 / 4 : r.bottom / 4)};
    ClientToScreen(control->Handle(), &p);
    return p;
  }
  // The two buttons' halves of the client area.
  static RECT Half(const TScreenPixels& pixels, bool across, bool second) {
    const int w = pixels.Width(), h = pixels.Height();
    if (across) return second ? RECT{w / 2, 0, w, h} : RECT{0, 0, w / 2, h};
    return second ? RECT{0, h / 2, w, h} : RECT{0, 0, w, h / 2};
  }
};

}  // namespace

TEST_F(UpDownTest, EachButtonShowsTheFrameOfItsState) {
  enum class Act { None, PressFirst, PressSecond, HotFirst, HotSecond, Disable };
  struct Case {
    const char* name;
    Act act;
    int first, second;  // frames of the up (left) and down (right) buttons
  };
  const Case cases[] = {
      {"normal", Act::None, 1, 5},
      {"pressed on the lower (right) half", Act::PressSecond, 1, 6},
      {"pressed on the upper (left) half", Act::PressFirst, 2, 5},
      {"hot over the lower (right) half", Act::HotSecond, 1, 8},
      {"hot over the upper (left) half", Act::HotFirst, 4, 5},
      {"disabled", Act::Disable, 3, 7},
  };
  SkinForm(UpDownSkin(true), UpDownImages());
  for (TUpDown* control : {vertical, horizontal}) {
    const bool across = control == horizontal;
    auto* skinner = SkinnerOf<TSkinUpDown>(control->Handle());
    ASSERT_NE(skinner, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (across ? "horizontal, " : "vertical, ") << c.name);
      ParkCursor();
      skinner->MouseState = 0;
      const bool second = c.act == Act::PressSecond || c.act == Act::HotSecond;
      if (c.act == Act::PressFirst || c.act == Act::PressSecond) {
        SetForegroundWindow(form->Handle());
        // The skinner reads the cursor to tell the halves apart: it must rest over the pressed one.
        MoveMouse(PointIn(control, second));
        MouseButton(PointIn(control, second), true);
        ASSERT_TRUE(PumpUntil([&] { return (skinner->MouseState & TSkinControl::kMouseDown) != 0; }));
      } else if (c.act == Act::HotFirst || c.act == Act::HotSecond) {
        MoveMouse(PointIn(control, second));
        skinner->MouseState = TSkinControl::kMouseHot;
      } else if (c.act == Act::Disable) {
        control->SetEnabled(false);
      }
      // The skinner reads the cursor when it paints; a late replay of an earlier move can take the
      // cursor away meanwhile, so the picture counts only if the cursor was in place on both sides of
      // the paint.
      const bool pointed = c.act != Act::None && c.act != Act::Disable;
      std::optional<TScreenPixels> shot;
      for (int attempt = 0; attempt < 10; ++attempt) {
        if (pointed) MoveMouse(PointIn(control, second));
        InvalidateRect(control->Handle(), nullptr, FALSE);
        Settle();
        shot.emplace(control->Handle());
        POINT cursor{};
        GetCursorPos(&cursor);
        const POINT wanted = PointIn(control, second);
        if (!pointed || (std::abs(cursor.x - wanted.x) <= 1 && std::abs(cursor.y - wanted.y) <= 1)) break;
      }
      const TScreenPixels& pixels = *shot;
      if (c.act == Act::PressSecond) Screenshot(across ? L"updown-pressed-right" : L"updown-pressed-down");
      if (c.act == Act::Disable) Screenshot(L"updown-disabled");
      for (const bool half : {false, true}) {
        const RECT r = Half(pixels, across, half);
        const int frame = half ? c.second : c.first;
        // The button's corner, away from its glyph, and the glyph at its centre.
        EXPECT_TRUE(SameColour(pixels.At(r.left + 1, r.top + 1), ButtonColour(across, frame))) << "button " << half;
        EXPECT_TRUE(SameColour(pixels.At((r.left + r.right) / 2, (r.top + r.bottom) / 2), GlyphColour(across, frame)))
            << "glyph " << half;
      }
      if (c.act == Act::PressFirst || c.act == Act::PressSecond) {
        MouseButton(PointIn(control, second), false);
        ASSERT_TRUE(PumpUntil([&] { return (skinner->MouseState & TSkinControl::kMouseDown) == 0; }));
      }
      control->SetEnabled(true);
    }
  }
}

TEST_F(UpDownTest, WithoutGlyphImagesTheButtonsArePlainInTheSkinsColours) {
  SkinForm(UpDownSkin(false), {});
  auto* skinner = SkinnerOf<TSkinUpDown>(vertical->Handle());
  ASSERT_NE(skinner, nullptr);
  SetForegroundWindow(form->Handle());
  MouseButton(PointIn(vertical, true), true);
  ASSERT_TRUE(PumpUntil([&] { return (skinner->MouseState & TSkinControl::kMouseDown) != 0; }));
  Settle();
  Screenshot(L"updown-plain-pressed");
  const TScreenPixels pixels(vertical->Handle());
  MouseButton(PointIn(vertical, true), false);
  ASSERT_TRUE(PumpUntil([&] { return (skinner->MouseState & TSkinControl::kMouseDown) == 0; }));

  const int w = pixels.Width(), h = pixels.Height();
  // Outlined in ButtonDkShadow; the normal up button filled with ButtonFace, the pressed down
  // button with ButtonShadow; each with its arrow in the middle.
  EXPECT_TRUE(SameColour(pixels.At(0, 0), kDkShadow));
  EXPECT_TRUE(SameColour(pixels.At(w - 1, h / 2 - 1), kDkShadow));
  EXPECT_TRUE(SameColour(pixels.At(2, 2), kFace));
  EXPECT_TRUE(SameColour(pixels.At(2, h / 2 + 2), kShadow));
  // Up arrow point (centre, 2 above the middle) and down arrow's lowest stroke (3 below it).
  EXPECT_TRUE(SameColour(pixels.At(w / 2, h / 4 - 2), kDkShadow));
  EXPECT_TRUE(SameColour(pixels.At(w / 2, h / 2 + (h - h / 2) / 2 - 2 + 3), kDkShadow));
}
