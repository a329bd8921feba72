// The program's main window with the shipped skin: its status bar is skinned by discovery and
// shows the skin's own status-bar image, read here from the skin's container without the engine.
#include <windows.h>
#include <commctrl.h>

#include "framework/core/Streams.h"
#include "skin/controls/SkinStatusBar.h"
#include "skin/data/SkinReader.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/CommonControlFixture.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

}  // namespace

TEST(MainWindowStatusBar, PanelsShowTheSkinsStatusBarImage) {
  const HWND window = MainForm().Handle();
  // The other tests' forms are skinned by their own form skinners, not by the program's manager.
  MainSkinData().OnFormSkin = [](TSkinData*, const String& name, bool& doSkin) {
    if (name != L"TForm1") doSkin = false;
  };
  TWinSkinForm* formSkinner = WaitSkinned(window);
  ASSERT_NE(formSkinner, nullptr);
  TStatusBar* bar = MainForm().StatusBar1;
  ASSERT_NE(dynamic_cast<TSkinStatusBar*>(formSkinner->FindChildSkinner(bar->Handle())), nullptr);
  ShowAndActivate(window);
  SettleWindow(window);
  SaveWindowScreenshot(window, L"common-main-window-statusbar");

  TBitmap status;
  LoadMember(L"status.bmp", status);
  const int frameWidth = status.Width() / 3, frameHeight = status.Height();
  const TDataSkinObject& edges = *MainSkinData().StatusBarEdges;
  ASSERT_GE(edges.LeftWidth, 2);
  ASSERT_GE(edges.BottomHeight, 2);
  const TScreenPixels pixels(bar->Handle());
  const int count = bar->Panels()->Count();
  ASSERT_EQ(count, 3);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    RECT r{};
    ASSERT_TRUE(SendMessageW(bar->Handle(), SB_GETRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)));
    if (i == count - 1) r.right = pixels.Width();
    // Every panel is lowered: frame 1, whose corners are copied unscaled.
    EXPECT_TRUE(SameColour(pixels.At(r.left + 1, r.top + 1), status.PixelColor(1, 1)));
    EXPECT_TRUE(SameColour(pixels.At(r.right - 2, r.bottom - 2), status.PixelColor(frameWidth - 2, frameHeight - 2)));
  }
  // The first panel's centred text is there, in the skin's text colour or blended towards it.
  RECT first{};
  SendMessageW(bar->Handle(), SB_GETRECT, 0, reinterpret_cast<LPARAM>(&first));
  const int midY = (first.top + first.bottom) / 2;
  const TColor inside = pixels.At(first.left + edges.LeftWidth, midY);  // left of the centred text
  int ink = 0;
  for (int x = first.left + edges.LeftWidth; x < first.right - edges.RightWidth; ++x)
    ink += (pixels.At(x, midY) & 0xFFFFFF) != (inside & 0xFFFFFF);
  EXPECT_GT(ink, 10) << "no text in the first panel";
}
