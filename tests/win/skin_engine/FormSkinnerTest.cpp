// The form skinner on the program's main window: skinned at its first activation with the skin's
// frame around the client area it had, shaped by the magenta pixels of the border images, and
// given back its system frame when the skin goes off.
#include <gtest/gtest.h>

#include "framework/core/Streams.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinReader.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

bool IsMagenta(TColor c) { return (c & 0xFFFFFF) == kSkinTransparentColor; }

constexpr DWORD kCaptionBits = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

}  // namespace

TEST(FormSkinner, MainWindowGetsTheSkinsFrameAroundItsOwnClientArea) {
  const HWND window = MainForm().Handle();
  TWinSkinForm* skinner = WaitSkinned(window);
  ASSERT_NE(skinner, nullptr);
  SaveWindowScreenshot(window, L"main-window");
  const TSystemFrame& system = MainFormSystemFrame();
  RECT client{}, outer{};
  GetClientRect(window, &client);
  GetWindowRect(window, &outer);
  EXPECT_EQ(Width(client), Width(system.Client));
  EXPECT_EQ(Height(client), Height(system.Client));
  // The frame sizes are the border images' sizes over their frame counts (two frames each).
  TSkinData& data = MainSkinData();
  EXPECT_EQ(skinner->FrameLeft, data.BorderLeft->Bitmap.Width() / 2);
  EXPECT_EQ(skinner->FrameTop, data.BorderTop->Bitmap.Height() / 2);
  EXPECT_EQ(Width(outer), Width(client) + skinner->FrameLeft + skinner->FrameRight);
  EXPECT_EQ(Height(outer), Height(client) + skinner->FrameTop + skinner->FrameBottom);
  // The system draws no caption buttons of its own while the skin does.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & kCaptionBits, 0u);
}

TEST(FormSkinner, SkinOffGivesBackTheSystemFrameAndOnSkinsAgain) {
  const HWND window = MainForm().Handle();
  ASSERT_NE(WaitSkinned(window), nullptr);
  const TSystemFrame& system = MainFormSystemFrame();
  TSkinData& data = MainSkinData();

  data.SetActive(false);
  ASSERT_TRUE(PumpUntil([&] { return SkinManager->FindFormSkinner(window) == nullptr; }));
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  EXPECT_EQ(Width(outer), Width(system.Window));
  EXPECT_EQ(Height(outer), Height(system.Window));
  EXPECT_EQ(Width(client), Width(system.Client));
  EXPECT_EQ(Height(client), Height(system.Client));
  // Exactly the caption buttons it had: a window without a maximize box does not gain one.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & kCaptionBits, system.Style & kCaptionBits);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(window, region), ERROR) << "the skin's region stayed on the window";
  DeleteObject(region);

  data.SetActive(true);
  ShowAndActivate(window);
  TWinSkinForm* again = WaitSkinned(window);
  ASSERT_NE(again, nullptr);
  GetClientRect(window, &client);
  EXPECT_EQ(Width(client), Width(system.Client));
  EXPECT_EQ(Height(client), Height(system.Client));
}

TEST(FormSkinner, RegionLeavesOutExactlyTheMagentaOfTheSideBorders) {
  const HWND window = MainForm().Handle();
  TWinSkinForm* skinner = WaitSkinned(window);
  ASSERT_NE(skinner, nullptr);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME | RDW_INVALIDATE);
  TBitmap left, right;
  LoadMember(L"left.bmp", left);
  LoadMember(L"right.bmp", right);
  RECT outer{};
  GetWindowRect(window, &outer);
  const int width = Width(outer), height = Height(outer);
  TOwnedRegion region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(window, region), ERROR);

  // The top and bottom margins of a side border are drawn unscaled at the window's corners; the
  // active frame is the left half of each image.
  TSkinData& data = MainSkinData();
  struct Side {
    const TBitmap& image;
    int windowX;
  };
  const Side sides[] = {{left, 0}, {right, width - skinner->FrameRight}};
  int magenta = 0;
  for (const Side& side : sides) {
    const int frameWidth = side.image.Width() / 2;
    const int top = data.BorderLeft->TopHeight, bottom = data.BorderLeft->BottomHeight;
    for (int x = 0; x < frameWidth; ++x) {
      for (int y = 0; y < top; ++y) {
        const bool transparent = IsMagenta(side.image.PixelColor(x, y));
        magenta += transparent;
        EXPECT_EQ(PtInRegion(region, side.windowX + x, y) != 0, !transparent) << "x " << x << " y " << y;
      }
      for (int k = 0; k < bottom; ++k) {
        const bool transparent = IsMagenta(side.image.PixelColor(x, side.image.Height() - bottom + k));
        magenta += transparent;
        EXPECT_EQ(PtInRegion(region, side.windowX + x, height - bottom + k) != 0, !transparent);
      }
    }
  }
  EXPECT_GT(magenta, 0) << "the shipped borders carry rounded corners";
  // The client area is all in.
  EXPECT_TRUE(PtInRegion(region, width / 2, height / 2));
}

TEST(FormSkinner, BordersWithoutTransparencyGiveARectangle) {
  const HWND window = MainForm().Handle();
  TWinSkinForm* skinner = WaitSkinned(window);
  ASSERT_NE(skinner, nullptr);
  TSkinData& data = MainSkinData();
  TDataSkinBorder* borders[] = {data.BorderLeft.get(), data.BorderRight.get(), data.BorderTop.get(),
                                data.BorderBottom.get()};
  int saved[4];
  for (int i = 0; i < 4; ++i) saved[i] = std::exchange(borders[i]->Trans, 0);
  skinner->RefreshSkin();
  RECT outer{}, box{};
  GetWindowRect(window, &outer);
  TOwnedRegion region(CreateRectRgn(0, 0, 0, 0));
  EXPECT_EQ(GetWindowRgn(window, region), SIMPLEREGION);
  GetRgnBox(region, &box);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, Width(outer));
  EXPECT_EQ(box.bottom, Height(outer));
  for (int i = 0; i < 4; ++i) borders[i]->Trans = saved[i];
  skinner->RefreshSkin();
  EXPECT_EQ(GetWindowRgn(window, region), COMPLEXREGION);
}
