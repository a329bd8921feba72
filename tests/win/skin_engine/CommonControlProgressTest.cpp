// The progress skinner: the track (frame 1) with the bar (frame 2) laid over it as far as the
// position is of the upper limit of the control's whole width, magenta left out; with Style 1 the
// chunk image repeated from Progress.LeftWidth on, the last chunk cut where the bar ends.
#include "framework/ui/controls/ProgressBar.h"
#include "skin/controls/SkinProgress.h"
#include "tests/win/skin_engine/CommonControlFixture.h"

namespace {

constexpr TColor kFace = RGBColor(40, 150, 60);
constexpr TColor kTrack = RGBColor(220, 220, 120);
constexpr TColor kBar = RGBColor(30, 60, 200);
constexpr TColor kChunk = RGBColor(200, 60, 30);
constexpr int kChunkWidth = 6, kChunkInk = 4, kChunkHeight = 6, kLeftWidth = 3;

std::string ProgressSkin(int style) {
  return "[Colours]\nButtonFace=" + SkinColour(kFace) +
         "\n[Progress]\nBitmap=progress.bmp\nChunk=chunk.bmp\nStyle=" + std::to_string(style) +
         "\nLeftWidth=3\nRightWidth=3\nTopHeight=3\nBottomHeight=3\nTrans=1\nTile=0\n";
}

// Two frames, the track's top-left corner pixel magenta; for the chunk style one track frame.
std::vector<TSkinMember> ProgressImages(int style) {
  TSkinMember track =
      style == 1 ? SolidFramesMember("progress.bmp", 12, 10, {kTrack})
                 : FramesMember("progress.bmp", 2, 12, 10, [](int frame, int x, int y) {
                     if (frame == 1 && x == 0 && y == 0) return kMagenta;
                     return frame == 1 ? kTrack : kBar;
                   });
  TSkinMember chunk{"chunk.bmp", BmpBytes(kChunkWidth, kChunkHeight,
                                          [](int x, int) { return x < kChunkInk ? kChunk : kMagenta; })};
  return {track, chunk};
}

struct ProgressTest : CommonControlTest {
  TProgressBar* bar = nullptr;
  void SetUp() override {
    CommonControlTest::SetUp();
    bar = Add<TProgressBar>(20, 40, 203, 20);
  }
  // The control's whole width, over which the skinner measures the bar.
  int WindowWidth() const {
    RECT r{};
    GetWindowRect(bar->Handle(), &r);
    return r.right - r.left;
  }
  int WindowHeight() const {
    RECT r{};
    GetWindowRect(bar->Handle(), &r);
    return r.bottom - r.top;
  }
};

}  // namespace

TEST_F(ProgressTest, BarCoversThePositionsShareOfTheTrack) {
  struct Case {
    int max, position;
  };
  const Case cases[] = {{100, 0}, {100, 50}, {100, 100}, {0, 0}, {7, 3}};
  SkinForm(ProgressSkin(0), ProgressImages(0));
  ASSERT_NE(SkinnerOf<TSkinProgress>(bar->Handle()), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " of " << c.max);
    bar->SetMax(c.max);
    bar->SetPosition(c.position);
    Settle();
    if (c.position == 50) Screenshot(L"progress-half");
    const TScreenPixels pixels(bar->Handle());
    const int barWidth = c.max > 0 ? c.position * WindowWidth() / c.max : 0;
    const int midY = pixels.Height() / 2;
    EXPECT_TRUE(SameColour(pixels.At(0, 0), barWidth > 0 ? kBar : kFace)) << "magenta shows the face";
    for (int x = 1; x < pixels.Width(); ++x) {
      const TColor expected = x < barWidth ? kBar : kTrack;
      ASSERT_TRUE(SameColour(pixels.At(x, midY), expected)) << "x " << x << " of bar " << barWidth;
    }
  }
}

TEST_F(ProgressTest, ChunksStartAtLeftWidthAndTheLastIsCutWhereTheBarEnds) {
  SkinForm(ProgressSkin(1), ProgressImages(1));
  // A client area whose last two columns show the first two ink columns of a chunk at 100 %.
  RECT client{};
  GetClientRect(bar->Handle(), &client);
  const int edge = WindowWidth() - client.right, clientWidth = 6 * 33 + 5;
  bar->SetBounds(bar->Left(), bar->Top(), clientWidth + edge, bar->Height());
  for (const int position : {100, 50}) {
    SCOPED_TRACE(position);
    bar->SetPosition(position);
    Settle();
    Screenshot(L"progress-chunks-" + std::to_wstring(position));
    const TScreenPixels pixels(bar->Handle());
    ASSERT_EQ(pixels.Width(), clientWidth);
    const int barWidth = position * WindowWidth() / 100;
    const int chunkTop = (WindowHeight() - kChunkHeight) / 2;
    for (int y : {chunkTop, chunkTop + kChunkHeight - 1}) {
      for (int x = 0; x < pixels.Width(); ++x) {
        const int inStrip = x - kLeftWidth;
        const bool chunk = inStrip >= 0 && inStrip < barWidth && inStrip % kChunkWidth < kChunkInk;
        ASSERT_TRUE(SameColour(pixels.At(x, y), chunk ? kChunk : kTrack)) << "x " << x << " y " << y;
      }
    }
    EXPECT_TRUE(SameColour(pixels.At(kLeftWidth - 1, chunkTop + 1), kTrack));
    if (position == 100) {
      EXPECT_TRUE(SameColour(pixels.At(clientWidth - 1, chunkTop + 1), kChunk)) << "the cut chunk";
      EXPECT_TRUE(SameColour(pixels.At(clientWidth - 3, chunkTop + 1), kTrack)) << "the gap before it";
    }
  }
}
