// The status-bar skinner: every panel from its StatusBarEdges frame (lowered 1, raised 2, none 3),
// its text placed by its alignment (right-to-left panels mirror it) in the skin's text colour;
// the simple panel over the whole bar; plain bevels in the system's colours when the skin has no
// StatusBarEdges.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "framework/ui/controls/StatusBar.h"
#include "skin/controls/SkinStatusBar.h"
#include "tests/win/skin_engine/CommonControlFixture.h"

namespace {

// kFace is the skin's ButtonFace, which the plain-bevel test expects as the bar's face; kText is
// the StatusBarEdges NormalColour2 that FindInk measures glyph pixels against.
constexpr TColor kFace = RGBColor(40, 150, 60);
constexpr TColor kText = RGBColor(200, 0, 0);
// Per StatusBarEdges frame: the 3-pixel ring and the inside.
constexpr TColor kEdge[] = {RGBColor(20, 40, 160), RGBColor(160, 40, 20), RGBColor(90, 90, 90)};
// Indexed by frame - 1 like kEdge; FindInk is given the entry for a panel's frame and skips pixels
// of that colour.
constexpr TColor kInner[] = {RGBColor(230, 230, 200), RGBColor(200, 230, 230), RGBColor(230, 200, 230)};
// Each frame is a 12 by 12 square whose outer 3 pixels are the ring; the margin matches the
// 3-pixel LeftWidth, RightWidth, TopHeight and BottomHeight in the skin, so the ring keeps its
// width on any panel size.
constexpr int kFrameSide = 12, kMargin = 3;

// Builds a skin with a ButtonFace colour and a StatusBarEdges section pointing at status.bmp with
// 3-pixel margins; the text colour goes in as NormalColour2.
std::string SkinWithEdges() {
  return "[Colours]\nButtonFace=" + SkinColour(kFace) +
         "\n[StatusBarEdges]\nImage=status.bmp\nLeftWidth=3\nRightWidth=3\nTopHeight=3\nBottomHeight=3\n"
         "Trans=0\nTile=0\nNormalColour2=" +
         SkinColour(kText) + "\n";
}

std::vector<TSkinMember> EdgeImages() {
  // The generator receives a 1-based frame number, hence the frame - 1 index below.
  return {FramesMember("status.bmp", 3, kFrameSide, kFrameSide, [](int frame, int x, int y) {
    // With kFrameSide 12 and kMargin 3, columns 0-2 and 9-11 (and the same rows) are ring; 3-8 is
    // the inside.
    const bool ring = x < kMargin || y < kMargin || x >= kFrameSide - kMargin || y >= kFrameSide - kMargin;
    return (ring ? kEdge : kInner)[frame - 1];
  })};
}

// The horizontal extent of everything that is not the panel's inside colour within its inside.
struct TInk {
  // Sentinels so the first ink pixel sets both bounds; they mean nothing while found is false.
  int left = INT_MAX, right = INT_MIN;
  bool found = false;
  bool nearText = false;  // some pixel within a few steps of the skin's text colour
};

// Scans the panel less kMargin on every side, so the frame's ring is never counted; any pixel
// whose low 24 bits differ from the inside colour is ink.
TInk FindInk(const TScreenPixels& pixels, const RECT& panel, TColor inside) {
  TInk ink;
  for (int y = panel.top + kMargin; y < panel.bottom - kMargin; ++y) {
    for (int x = panel.left + kMargin; x < panel.right - kMargin; ++x) {
      const TColor c = pixels.At(x, y);
      if ((c & 0xFFFFFF) == inside) continue;
      ink.found = true;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      // TColor holds red in the low byte, green in bits 8-15 and blue in bits 16-23; kText's green
      // and blue are 0, so those channels compare against 0 directly.
      const int dr = std::abs(int(c & 0xFF) - int(kText & 0xFF)), dg = std::abs(int((c >> 8) & 0xFF) - 0),
                db = std::abs(int((c >> 16) & 0xFF) - 0);
      // A summed channel difference under 60 lets blended glyph pixels count, as long as one pixel
      // is near the text colour.
      if (dr + dg + db < 60) ink.nearText = true;
    }
  }
  return ink;
}

struct StatusBarTest : CommonControlTest {
  TStatusBar* bar = nullptr;
  void SetUp() override {
    CommonControlTest::SetUp();
    // Every test starts with an empty bar at these bounds; panels are added before the form is
    // skinned.
    bar = Add<TStatusBar>(0, 300, 500, 24);
  }
  void AddPanel(const String& text, TAlignment alignment, TStatusPanelBevel bevel,
                TBiDiMode biDi = TBiDiMode::bdLeftToRight) {
    // Every panel is 90 wide; right-to-left mode is per panel.
    auto* panel = static_cast<TStatusPanel*>(bar->Panels()->Add());
    panel->SetWidth(90);
    panel->SetText(text);
    panel->SetAlignment(alignment);
    panel->SetBevel(bevel);
    panel->SetBiDiMode(biDi);
  }
  RECT PanelRect(int index) const {
    RECT r{};
    // The rectangle comes from the control itself; a failed send records a test failure and leaves
    // the rectangle empty.
    EXPECT_TRUE(SendMessageW(bar->Handle(), SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
    return r;
  }
};

// Frame index (1-based) the panel's edge shows, or 0.
int EdgeFrameAt(const TScreenPixels& pixels, int x, int y) {
  // Exact match on the low 24 bits, so inside, text or system pixels all give 0.
  for (int f = 0; f < 3; ++f)
    if ((pixels.At(x, y) & 0xFFFFFF) == kEdge[f]) return f + 1;
  return 0;
}

}  // namespace

TEST_F(StatusBarTest, PanelsTakeTheirBevelsFrameAndPlaceTheirTextByAlignment) {
  enum class Place { Left, Right, Centre };
  struct Case {
    const wchar_t* text;
    TAlignment alignment;
    TStatusPanelBevel bevel;
    TBiDiMode biDi;
    int frame;
    Place place;
  };
  // Panels are added in this order, so case i is panel i.
  const Case cases[] = {
      {L"文字", TAlignment::taLeftJustify, TStatusPanelBevel::pbLowered, TBiDiMode::bdLeftToRight, 1, Place::Left},
      {L"文字", TAlignment::taRightJustify, TStatusPanelBevel::pbRaised, TBiDiMode::bdLeftToRight, 2, Place::Right},
      {L"文字", TAlignment::taCenter, TStatusPanelBevel::pbNone, TBiDiMode::bdLeftToRight, 3, Place::Centre},
      {L"", TAlignment::taLeftJustify, TStatusPanelBevel::pbRaised, TBiDiMode::bdLeftToRight, 2, Place::Left},
      // Right to left: left alignment is drawn on the right. The last panel runs to the bar's end.
      {L"文字", TAlignment::taLeftJustify, TStatusPanelBevel::pbLowered, TBiDiMode::bdRightToLeft, 1, Place::Right},
  };
  for (const Case& c : cases) AddPanel(c.text, c.alignment, c.bevel, c.biDi);
  SkinForm(SkinWithEdges(), EdgeImages());
  ASSERT_NE(SkinnerOf<TSkinStatusBar>(bar->Handle()), nullptr);
  EXPECT_FALSE(bar->SizeGrip()) << "discovery takes the grip away";
  Screenshot(L"statusbar-panels");

  const TScreenPixels pixels(bar->Handle());
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    RECT r = PanelRect(i);
    // The last panel is drawn to the bar's end, so its right side is taken from the captured
    // width, not from SB_GETRECT.
    if (i == static_cast<int>(std::size(cases)) - 1) r.right = pixels.Width();
    const int midY = (r.top + r.bottom) / 2;
    // The frame's ring at the panel's four sides, corners kept unscaled.
    EXPECT_EQ(EdgeFrameAt(pixels, r.left + 1, r.top + 1), c.frame);
    EXPECT_EQ(EdgeFrameAt(pixels, r.right - 2, r.bottom - 2), c.frame);
    EXPECT_EQ(EdgeFrameAt(pixels, r.left + 1, midY), c.frame);
    EXPECT_EQ(EdgeFrameAt(pixels, r.right - 2, midY), c.frame);
    // The inside colour of the frame this panel should show, so a wrong frame would make its whole
    // inside count as ink.
    const TInk ink = FindInk(pixels, r, kInner[c.frame - 1]);
    if (!*c.text) {
      EXPECT_FALSE(ink.found) << "a panel without text is its frame only";
      continue;
    }
    ASSERT_TRUE(ink.found);
    EXPECT_TRUE(ink.nearText) << "the text takes StatusBarEdges' NormalColour2";
    // The text box is the panel less 2 pixels each side; glyphs start a little inside it.
    switch (c.place) {
      case Place::Left:
        // For a panel spanning 0 to 90 the ink must start by x 6 and end before x 49.
        EXPECT_LE(ink.left, r.left + 2 + 4);
        EXPECT_LT(ink.right, (r.left + r.right) / 2 + 4);
        break;
      case Place::Right:
        // Mirror of the left case: for a panel spanning 90 to 180 the ink must reach x 174 and
        // start after x 131.
        EXPECT_GE(ink.right, r.right - 2 - 4);
        EXPECT_GT(ink.left, (r.left + r.right) / 2 - 4);
        break;
      case Place::Centre:
        // Compares twice the ink's centre with twice the panel's, so 4 allows the centre to be off
        // by 2 pixels.
        EXPECT_LE(std::abs((ink.left + ink.right) - (r.left + r.right)), 4);
        break;
    }
  }
}

TEST_F(StatusBarTest, SimplePanelShowsItsTextLeftAlignedInFrameOneOverTheWholeBar) {
  struct Case {
    const char* name;
    bool simple;
    const wchar_t* simpleText;
    bool panels;
  };
  const Case cases[] = {
      {"simple panel with text", true, L"简单文字", true},
      {"no panels, no text: one blank panel", false, L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from no panels; the first adds one raised panel whose text must not show
    // under the simple panel.
    bar->Panels()->Clear();
    if (c.panels) AddPanel(L"不显示", TAlignment::taRightJustify, TStatusPanelBevel::pbRaised);
    bar->SetSimplePanel(c.simple);
    bar->SetSimpleText(c.simpleText);
    // The form is skinned only on the first pass, while skinData is unset; later passes repaint
    // with the same skinner.
    if (!skinData) SkinForm(SkinWithEdges(), EdgeImages());
    Settle();
    const TScreenPixels pixels(bar->Handle());
    const RECT all{0, 0, pixels.Width(), pixels.Height()};
    const int midY = pixels.Height() / 2;
    EXPECT_EQ(EdgeFrameAt(pixels, 1, 1), 1);
    EXPECT_EQ(EdgeFrameAt(pixels, 1, midY), 1);
    EXPECT_EQ(EdgeFrameAt(pixels, all.right - 2, midY), 1);
    EXPECT_EQ(EdgeFrameAt(pixels, all.right - 2, all.bottom - 2), 1);
    // x 200 is well away from either end of the bar; frame 1 there in the top ring means the
    // simple panel spans it.
    EXPECT_EQ(EdgeFrameAt(pixels, 200, 1), 1) << "one panel, no others";
    const TInk ink = FindInk(pixels, all, kInner[0]);
    EXPECT_EQ(ink.found, *c.simpleText != 0);
    if (ink.found) {
      EXPECT_LE(ink.left, 2 + 4);
      // Left-aligned simple text stays within the first 120 pixels of the 500-pixel bar.
      EXPECT_LT(ink.right, 120);
    }
  }
  Screenshot(L"statusbar-simple");
}

TEST_F(StatusBarTest, WithoutStatusBarEdgesPanelsGetAPlainBevelInTheSystemColours) {
  AddPanel(L"凹", TAlignment::taLeftJustify, TStatusPanelBevel::pbLowered);
  AddPanel(L"凸", TAlignment::taLeftJustify, TStatusPanelBevel::pbRaised);
  AddPanel(L"平", TAlignment::taLeftJustify, TStatusPanelBevel::pbNone);
  // The skin has no StatusBarEdges section, only a ButtonFace colour.
  SkinForm("[Colours]\nButtonFace=" + SkinColour(kFace) + "\n", {});
  ASSERT_NE(SkinnerOf<TSkinStatusBar>(bar->Handle()), nullptr);
  Screenshot(L"statusbar-plain");

  const TScreenPixels pixels(bar->Handle());
  const TColor shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  struct Expect {
    TColor topLeft, bottomRight;
  };
  // Lowered is shadow at top-left and highlight at bottom-right, raised the reverse, and pbNone
  // shows the skin's face on every side.
  const Expect expects[] = {{shadow, light}, {light, shadow}, {kFace, kFace}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    RECT r = PanelRect(i);
    if (i == 2) r.right = pixels.Width();
    const int midY = (r.top + r.bottom) / 2;
    // Probes sit on the panel's outermost pixels: left column, top row, and the last column and
    // row before the exclusive right and bottom.
    EXPECT_TRUE(SameColour(pixels.At(r.left, midY), expects[i].topLeft));
    EXPECT_TRUE(SameColour(pixels.At((r.left + r.right) / 2, r.top), expects[i].topLeft));
    EXPECT_TRUE(SameColour(pixels.At(r.right - 1, midY), expects[i].bottomRight));
    EXPECT_TRUE(SameColour(pixels.At((r.left + r.right) / 2, r.bottom - 1), expects[i].bottomRight));
    EXPECT_TRUE(SameColour(pixels.At(r.right - 4, r.top + 2), kFace)) << "the bar's face is the skin's";
  }
}
