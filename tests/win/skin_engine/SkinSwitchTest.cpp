// Switching between the shipped skin and the copper skin at run time, through SkinFile, while the
// main window, a choice dialog and the gallery are open: every window shows the skin just loaded
// (probed midway and after the last switch), and two hundred switches leave no skinner, GDI or USER
// object behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/core/Text.h"
#include "skin/controls/SkinManager.h"
#include "tests/support/GdiRoom.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/MainFormFixture.h"
#include "tests/win/skin_engine/RunTimeSkinFixture.h"

namespace {

std::string Narrow(const String& text) { return StringToUtf8(text); }

// Each window shows `now`'s frame and not `before`'s.
void ExpectFramesOf(const std::vector<HWND>& windows, const TFramePictures& now, const TFramePictures& before,
                    const char* skin, int switchNumber) {
  for (size_t i = 0; i < windows.size(); ++i) {
    String mismatch;
    EXPECT_NE(FrameShown(windows[i], now, &mismatch), 0)
        << TOpenWindows::NameOf(i) << " does not show the " << skin << " frame after switch " << switchNumber
        << ": " << Narrow(mismatch);
    EXPECT_EQ(FrameShown(windows[i], before), 0)
        << TOpenWindows::NameOf(i) << " still shows the previous frame after switch " << switchNumber;
  }
}

}  // namespace

TEST(SkinSwitch, TwoHundredSwitchesWithDialogsOpenRepaintEveryWindowAndLeaveNothing) {
  TFramePictures shipped, copper;
  ASSERT_TRUE(ReadFramePictures(ShippedSkinPath(), shipped)) << Narrow(ShippedSkinPath());
  ASSERT_TRUE(ReadFramePictures(CopperSkinPath(), copper)) << Narrow(CopperSkinPath());
  ASSERT_NE(WaitSkinned(MainForm().Handle()), nullptr);
  TOpenWindows open;
  const std::vector<HWND> windows = open.Handles();
  for (size_t i = 0; i < windows.size(); ++i) ASSERT_NE(ActiveSkinner(windows[i]), nullptr) << TOpenWindows::NameOf(i);
  ExpectFramesOf(windows, shipped, copper, "shipped", 0);

  // One switch there and back first, so that what lives as long as the program (shared bitmaps,
  // caches) exists before the count.
  ASSERT_TRUE(LoadSkinFileAndWait(CopperSkinPath()));
  ASSERT_TRUE(LoadSkinFileAndWait(ShippedSkinPath()));
  const size_t skinners = SkinManager->FormSkinners.size();
  const int gdiBefore = GdiRoom();
  const int userBefore = UserRoom();

  constexpr int kSwitches = 200;
  for (int n = 1; n <= kSwitches; ++n) {
    const bool toCopper = n % 2 == 1;
    ASSERT_TRUE(LoadSkinFileAndWait(toCopper ? CopperSkinPath() : ShippedSkinPath())) << "switch " << n;
    if (n == kSwitches / 2 + 1) {
      ExpectFramesOf(windows, copper, shipped, "copper", n);
      for (size_t i = 0; i < windows.size(); ++i)
        SaveWindowScreenshot(windows[i], L"skin-switch-copper-" + std::to_wstring(i));
    }
  }
  ExpectFramesOf(windows, shipped, copper, "shipped", kSwitches);
  String failed;
  EXPECT_TRUE(AllRespondAndRepaint(windows, &failed)) << Narrow(failed);
  for (size_t i = 0; i < windows.size(); ++i) EXPECT_NE(ActiveSkinner(windows[i]), nullptr) << TOpenWindows::NameOf(i);
  EXPECT_EQ(SkinManager->FormSkinners.size(), skinners);
  const int gdiAfter = GdiRoom(), userAfter = UserRoom();
  RecordProperty("gdi_room_change", gdiAfter - gdiBefore);
  RecordProperty("user_room_change", userAfter - userBefore);
  EXPECT_EQ(gdiAfter, gdiBefore) << "GDI objects left behind by the switches";
  // The USER table is shared with the desktop process: a few entries either way are its own.
  EXPECT_GE(userAfter, userBefore - 10) << "USER objects left behind by the switches";
}
