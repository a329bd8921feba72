// The program's icon: the application loads the executable's "MAINICON" (this test binary carries
// the program's own) at the large and small icon sizes; forms with a full caption show it, dialog,
// tool-window and borderless frames do not.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"

namespace {

// Asks the window for its icon with WM_GETICON, where `which` picks ICON_BIG or ICON_SMALL; a
// window with no icon of that kind gives null.
HICON WindowIcon(HWND window, WPARAM which) {
  return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
}

}  // namespace

// Each case pairs one of the application's icons with its WM_GETICON kind and the system metric
// its size must match. The last check shows that two distinct handles were loaded, not one handle
// given for both sizes.
TEST(ApplicationIconTest, LoadsTheExecutablesIconAtBothSizes) {
  struct TCase {
    const char* Name;
    HICON Icon;
    WPARAM Which;
    int Size;
  };
  const TCase cases[] = {{"large", Application->Icon(), ICON_BIG, GetSystemMetrics(SM_CXICON)},
                         {"small", Application->SmallIcon(), ICON_SMALL, GetSystemMetrics(SM_CXSMICON)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_NE(c.Icon, nullptr);
    ICONINFO info{};
    // GetIconInfo gives the caller colour and mask bitmaps that it must delete. Both are freed
    // here before the size checks, which read only `colour`, already filled by GetObjectW.
    ASSERT_TRUE(GetIconInfo(c.Icon, &info));
    BITMAP colour{};
    EXPECT_TRUE(info.hbmColor && GetObjectW(info.hbmColor, sizeof(colour), &colour));
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    EXPECT_EQ(colour.bmWidth, c.Size);
    EXPECT_EQ(colour.bmHeight, c.Size);
    EXPECT_EQ(colour.bmBitsPixel, 32) << "the image with its alpha channel";
    // The application's hidden window must carry the very same handle, not just an icon of the
    // same size.
    EXPECT_EQ(WindowIcon(Application->Handle(), c.Which), c.Icon) << "the application window";
  }
  EXPECT_NE(Application->Icon(), Application->SmallIcon());
}

TEST(ApplicationIconTest, FormsWithAFullCaptionShowIt) {
  struct TCase {
    TFormBorderStyle Style;
    bool ShowsIcon;
  };
  // Only bsSingle and bsSizeable expect the application's icons; for the other four styles
  // WM_GETICON must return null, not merely some other icon.
  const TCase cases[] = {{TFormBorderStyle::bsSingle, true},     {TFormBorderStyle::bsSizeable, true},
                         {TFormBorderStyle::bsDialog, false},    {TFormBorderStyle::bsToolWindow, false},
                         {TFormBorderStyle::bsSizeToolWin, false}, {TFormBorderStyle::bsNone, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "border style " << static_cast<int>(c.Style));
    auto form = std::make_unique<TForm>(Application);
    // The style is set before Handle() is read, so the icons checked belong to the window under
    // that style.
    form->SetBorderStyle(c.Style);
    HWND window = form->Handle();
    EXPECT_EQ(WindowIcon(window, ICON_BIG), c.ShowsIcon ? Application->Icon() : nullptr);
    EXPECT_EQ(WindowIcon(window, ICON_SMALL), c.ShowsIcon ? Application->SmallIcon() : nullptr);
  }
}
