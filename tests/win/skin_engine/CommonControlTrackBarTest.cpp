// The track-bar skinner replaces only the thumb: frame 2 of ThumbVert (vertical bars) or ThumbHorz
// over the thumb's rectangle, or an outline in ButtonShadow when the skin has no thumb image;
// everything else is the system's own painting, pixel for pixel.
#include <windows.h>
#include <commctrl.h>

#include "framework/ui/controls/TrackBar.h"
#include "skin/controls/SkinTrackBar.h"
#include "tests/win/skin_engine/CommonControlFixture.h"

namespace {

// The ButtonShadow colour the skinner must outline the thumb with when neither thumb image is
// present.
constexpr TColor kShadow = RGBColor(200, 30, 160);
// Frame 2 is the one drawn; the others are there to be told apart.
const std::vector<TColor> kHorzFrames = {RGBColor(10, 10, 10), RGBColor(30, 90, 220), RGBColor(50, 50, 50),
                                         RGBColor(70, 70, 70), RGBColor(90, 90, 90)};
// Each frame is a distinct solid colour, so a probe can tell which frame was drawn.
const std::vector<TColor> kVertFrames = {RGBColor(10, 10, 10), RGBColor(220, 120, 20), RGBColor(50, 50, 50),
                                         RGBColor(70, 70, 70), RGBColor(90, 90, 90)};

// Each thumb section is included only on request, so a case can leave out one or both images.
std::string ThumbSkin(bool horz, bool vert) {
  std::string text = "[Colours]\nButtonShadow=" + SkinColour(kShadow) + "\n";
  if (horz) text += "[Trackbar.ThumbHorz]\nImage=thumbh.bmp\nTrans=1\n";
  if (vert) text += "[Trackbar.ThumbVert]\nImage=thumbv.bmp\nTrans=1\n";
  return text;
}

std::vector<TSkinMember> ThumbImages() {
  return {SolidFramesMember("thumbh.bmp", 10, 20, kHorzFrames), SolidFramesMember("thumbv.bmp", 20, 10, kVertFrames)};
}

}  // namespace

TEST_F(CommonControlTest, TrackBarThumbComesFromTheSkinAndTheChannelAndTicsStayTheSystems) {
  enum class Thumb { Horz, Vert, Outline };
  struct Case {
    const char* name;
    TTrackBarOrientation orientation;
    bool horz, vert;
    Thumb thumb;
  };
  // The third case checks that a vertical bar without ThumbVert falls back to ThumbHorz's frame 2.
  const Case cases[] = {
      {"horizontal", TTrackBarOrientation::trHorizontal, true, true, Thumb::Horz},
      {"vertical", TTrackBarOrientation::trVertical, true, true, Thumb::Vert},
      {"vertical without ThumbVert", TTrackBarOrientation::trVertical, true, false, Thumb::Horz},
      {"no thumb images", TTrackBarOrientation::trHorizontal, false, false, Thumb::Outline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new form and bar, and the old skinner is released before skinning so
    // nothing carries over between cases.
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(560, 60, 520, 420);
    auto* track = Add<TTrackBar>(20, 20, 200, 45);
    track->SetOrientation(c.orientation);
    track->SetMax(10);
    track->SetPosition(3);
    form->Show();
    SetForegroundWindow(form->Handle());
    Settle();
    // Captured before skinning as the system's own painting, the reference for every pixel outside
    // the thumb.
    const TScreenPixels system(track->Handle());

    formSkinner.reset();
    SkinForm(ThumbSkin(c.horz, c.vert), ThumbImages());
    ASSERT_NE(SkinnerOf<TSkinTrackBar>(track->Handle()), nullptr);
    const wchar_t* thumbName = c.thumb == Thumb::Outline ? L"outline" : c.thumb == Thumb::Horz ? L"horz" : L"vert";
    Screenshot(std::wstring(L"trackbar-") + thumbName +
               (c.orientation == TTrackBarOrientation::trVertical ? L"-vertical" : L""));
    const TScreenPixels skinned(track->Handle());
    RECT thumb{};
    SendMessageW(track->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // A thumb wider than 4 pixels keeps the corner and centre probes on different pixels.
    ASSERT_GT(thumb.right - thumb.left, 4);

    const int midX = (thumb.left + thumb.right) / 2, midY = (thumb.top + thumb.bottom) / 2;
    if (c.thumb == Thumb::Outline) {
      EXPECT_TRUE(SameColour(skinned.At(thumb.left, midY), kShadow));
      EXPECT_TRUE(SameColour(skinned.At(thumb.right - 1, midY), kShadow));
      EXPECT_TRUE(SameColour(skinned.At(midX, thumb.top), kShadow));
      EXPECT_TRUE(SameColour(skinned.At(midX, thumb.bottom - 1), kShadow));
    } else {
      const TColor frame2 = (c.thumb == Thumb::Horz ? kHorzFrames : kVertFrames)[1];
      // Both corners and the centre show frame 2, so the image covers the thumb's whole rectangle.
      for (const POINT p : {POINT{thumb.left, thumb.top}, POINT{midX, midY}, POINT{thumb.right - 1, thumb.bottom - 1}})
        EXPECT_TRUE(SameColour(skinned.At(p.x, p.y), frame2)) << p.x << "," << p.y;
    }
    // Outside the thumb nothing changed: the channel and the tics are the system's.
    RECT around = thumb;
    // Grown by one pixel so pixels right at the thumb's border are not compared.
    InflateRect(&around, 1, 1);
    int changed = 0, compared = 0;
    for (int y = 0; y < skinned.Height(); ++y) {
      for (int x = 0; x < skinned.Width(); ++x) {
        if (PtInRect(&around, POINT{x, y})) continue;
        ++compared;
        changed += (skinned.At(x, y) & 0xFFFFFF) != (system.At(x, y) & 0xFFFFFF);
      }
    }
    // Ensures the comparison covered a real part of the channel and tics, not an almost empty
    // area.
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(changed, 0);
  }
}
