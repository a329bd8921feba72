// The tab skinners. A tab control's strip is drawn from the Tabs image on every side: the tip of
// each tab (the image's top rows) away from the page, the focused tab in frame 2, and the page's
// border from Tabs' second image turned so that its top edge lies along the tabs. Its scroll
// arrows get an up-down skinner. A tab set lays its tabs out from the start margin, skipping a
// tab too wide for the room left and trying the next one in its place.
#include <windows.h>
#include <commctrl.h>

#include "framework/ui/controls/TabControl.h"
#include "framework/ui/controls/TabSet.h"
#include "skin/controls/SkinTab.h"
#include "skin/controls/SkinTab31.h"
#include "skin/controls/SkinUpDown.h"
#include "tests/win/skin_engine/CommonControlFixture.h"

namespace {

constexpr TColor kFace = RGBColor(40, 150, 60);
// Per Tabs frame (1 normal, 2 focused): the 4 tip rows at the image's top, and the rest.
constexpr TColor kTip[] = {RGBColor(200, 40, 40), RGBColor(40, 40, 200)};
constexpr TColor kBody[] = {RGBColor(240, 200, 200), RGBColor(200, 200, 240)};
constexpr TColor kOtherFrames = RGBColor(90, 90, 90);
// The page border image's sides: 5 rows at the top, 4 at the bottom, 4 columns left and right.
constexpr TColor kBorderTop = RGBColor(250, 200, 0), kBorderBottom = RGBColor(0, 120, 120),
                 kBorderLeft = RGBColor(120, 0, 120), kBorderRight = RGBColor(0, 0, 0),
                 kBorderMiddle = RGBColor(255, 255, 255);
constexpr int kTabSide = 20, kTipRows = 4;
// The up-down's frames 1 and 5, for the scroll arrows.
constexpr TColor kArrowLeft = RGBColor(10, 100, 200), kArrowRight = RGBColor(200, 100, 10);

std::string TabsSkin() {
  return "[Colours]\nButtonFace=" + SkinColour(kFace) +
         "\n[Tabs]\nImage=tab.bmp\nBorder=tabpanel.bmp\nLeftWidth=4\nRightWidth=4\nTopHeight=4\nBottomHeight=4\n"
         "Trans=0\nTile=0\nNormalColour2=0 0 0\nMouseOverColour2=255 255 255\n"
         "[UpDown.Horz]\nImage=updownh.bmp\nGlyphImage=glyphh.bmp\nTrans=1\n";
}

std::vector<TSkinMember> TabImages() {
  std::vector<TColor> arrows(8, kOtherFrames), glyphs(8, kOtherFrames);
  arrows[0] = glyphs[0] = kArrowLeft;
  arrows[4] = glyphs[4] = kArrowRight;
  return {FramesMember("tab.bmp", 5, kTabSide, kTabSide,
                       [](int frame, int, int y) {
                         if (frame > 2) return kOtherFrames;
                         return (y < kTipRows ? kTip : kBody)[frame - 1];
                       }),
          TSkinMember{"tabpanel.bmp", BmpBytes(20, 20,
                                               [](int x, int y) {
                                                 if (y < 5) return kBorderTop;
                                                 if (y >= 16) return kBorderBottom;
                                                 if (x < 4) return kBorderLeft;
                                                 if (x >= 16) return kBorderRight;
                                                 return kBorderMiddle;
                                               })},
          SolidFramesMember("updownh.bmp", 8, 8, arrows), SolidFramesMember("glyphh.bmp", 3, 3, glyphs)};
}

RECT ItemRect(HWND tabs, int index) {
  RECT r{};
  EXPECT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
  return r;
}

}  // namespace

TEST_F(CommonControlTest, TabControlDrawsItsTabsAndPageBorderTurnedForEverySide) {
  // Where each side puts a tab's tip and body (relative to the system's item rectangle) and which
  // side of the border image lies along each edge of the page (left, top, right, bottom).
  struct Case {
    const wchar_t* name;
    TTabPosition position;
    POINT (*tip)(const RECT&);
    POINT (*body)(const RECT&);
    TColor edges[4];
  };
  const Case cases[] = {
      {L"top", TTabPosition::tpTop, [](const RECT& t) { return POINT{t.left + 2, t.top + 2}; },
       [](const RECT& t) { return POINT{t.left + 2, t.top + kTipRows + 4}; },
       {kBorderLeft, kBorderTop, kBorderRight, kBorderBottom}},
      {L"bottom", TTabPosition::tpBottom, [](const RECT& t) { return POINT{t.left + 2, t.bottom - 3}; },
       [](const RECT& t) { return POINT{t.left + 2, (t.top + t.bottom) / 2 - 2}; },
       {kBorderLeft, kBorderBottom, kBorderRight, kBorderTop}},
      {L"left", TTabPosition::tpLeft, [](const RECT& t) { return POINT{t.left + 2, t.top + 3}; },
       [](const RECT& t) { return POINT{t.left + kTipRows + 4, t.top + 3}; },
       {kBorderTop, kBorderRight, kBorderBottom, kBorderLeft}},
      {L"right", TTabPosition::tpRight, [](const RECT& t) { return POINT{t.right - 3, t.top + 3}; },
       [](const RECT& t) { return POINT{t.right - kTipRows - 5, t.top + 3}; },
       {kBorderBottom, kBorderLeft, kBorderTop, kBorderRight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(560, 60, 520, 420);
    auto* tabs = Add<TTabControl>(20, 20, 300, 220);
    tabs->SetTabPosition(c.position);
    tabs->SetTabs({L"甲", L"乙乙", L"丙"});
    tabs->SetTabIndex(1);
    formSkinner.reset();
    SkinForm(TabsSkin(), TabImages());
    auto* skinner = SkinnerOf<TSkinTab>(tabs->Handle());
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->TabSide, static_cast<uint8_t>(c.position));
    Screenshot(std::wstring(L"tabs-") + c.name);

    const TScreenPixels pixels(tabs->Handle());
    ASSERT_EQ(SendMessageW(tabs->Handle(), TCM_GETCURFOCUS, 0, 0), 1);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const RECT t = ItemRect(tabs->Handle(), i);
      const int frame = i == 1 ? 2 : 1;
      const POINT tip = c.tip(t), body = c.body(t);
      EXPECT_TRUE(SameColour(pixels.At(tip.x, tip.y), kTip[frame - 1])) << "tip at " << tip.x << "," << tip.y;
      EXPECT_TRUE(SameColour(pixels.At(body.x, body.y), kBody[frame - 1])) << "body at " << body.x << "," << body.y;
    }

    // The page: the system's display rectangle grown by 4 (its tab-side edge one pixel less); the
    // probes sit in the middle of each edge, clear of that pixel.
    RECT page{0, 0, pixels.Width(), pixels.Height()};
    SendMessageW(tabs->Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    InflateRect(&page, 4, 4);
    const int midX = (page.left + page.right) / 2, midY = (page.top + page.bottom) / 2;
    const POINT edges[4] = {
        {page.left + 1, midY}, {midX, page.top + 2}, {page.right - 2, midY}, {midX, page.bottom - 2}};
    for (int e = 0; e < 4; ++e)
      EXPECT_TRUE(SameColour(pixels.At(edges[e].x, edges[e].y), c.edges[e])) << "page edge " << e;
  }
}

TEST_F(CommonControlTest, TabControlScrollArrowsGetAnUpDownSkinnerAndStayUncovered) {
  auto* tabs = Add<TTabControl>(20, 20, 160, 120);
  tabs->SetTabs({L"第一页", L"第二页", L"第三页", L"第四页", L"第五页", L"第六页"});
  tabs->SetTabIndex(0);
  SkinForm(TabsSkin(), TabImages());
  auto* skinner = SkinnerOf<TSkinTab>(tabs->Handle());
  ASSERT_NE(skinner, nullptr);
  const HWND arrows = FindWindowExW(tabs->Handle(), nullptr, UPDOWN_CLASSW, nullptr);
  ASSERT_NE(arrows, nullptr) << "six tabs in 160 pixels scroll";
  ASSERT_NE(skinner->UpDownSkinner, nullptr);
  EXPECT_EQ(skinner->UpDownSkinner->Handle, arrows);
  EXPECT_EQ(formSkinner->FindChildSkinner(arrows), skinner->UpDownSkinner) << "released with the form's skinners";
  Screenshot(L"tabs-scrolling");

  const TScreenPixels pixels(arrows);
  const int w = pixels.Width(), h = pixels.Height();
  EXPECT_TRUE(SameColour(pixels.At(1, 1), kArrowLeft));
  EXPECT_TRUE(SameColour(pixels.At(w - 2, h - 2), kArrowRight));
}

TEST_F(CommonControlTest, TabSetSkipsATabTooWideForTheRoomLeftAndFitsTheNextOne) {
  auto* tabSet = Add<TTabSet>(20, 20, 100, 24);
  const std::vector<String> texts = {L"甲甲", L"很长很长很长很长很长很长的标签", L"乙"};
  tabSet->SetTabs(texts);
  tabSet->SetTabIndex(2);
  // Measured with the tab set's font, the way the tab set itself lays out.
  int widths[3];
  {
    TWindowDC screen(nullptr);
    TSelectObject font(screen, tabSet->Font()->Handle());
    for (int i = 0; i < 3; ++i) {
      SIZE size{};
      GetTextExtentPoint32W(screen, texts[i].c_str(), static_cast<int>(texts[i].size()), &size);
      widths[i] = size.cx + TSkinTab31::kTabPadding;
    }
  }
  const int start = tabSet->StartMargin();
  const int room = start + widths[0] + widths[2] + tabSet->EndMargin() + 10;
  ASSERT_LT(room, start + widths[0] + widths[1] + tabSet->EndMargin());
  tabSet->SetBounds(20, 20, room, 24);
  SkinForm(TabsSkin(), TabImages());
  ASSERT_NE(SkinnerOf<TSkinTab31>(tabSet->Handle()), nullptr);
  Screenshot(L"tabset");

  // The image is turned upside down: tips at the bottom of the hanging tabs.
  const TScreenPixels pixels(tabSet->Handle());
  const int h = pixels.Height();
  const int third = start + widths[0];
  struct Probe {
    int x;
    TColor tip, body;
  };
  const Probe probes[] = {{start + 2, kTip[0], kBody[0]}, {third + 2, kTip[1], kBody[1]}};
  for (const Probe& p : probes) {
    EXPECT_TRUE(SameColour(pixels.At(p.x, h - 2), p.tip)) << p.x;
    EXPECT_TRUE(SameColour(pixels.At(p.x, 2), p.body)) << p.x;
  }
  // Past the third tab the room is empty.
  EXPECT_TRUE(SameColour(pixels.At(third + widths[2] + 3, h / 2), kFace));
}
