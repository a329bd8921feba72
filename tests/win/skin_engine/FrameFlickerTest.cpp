// No system caption ever shows over the skin: over fifty activations and fifty title changes of a
// framework form and of a system dialog, neither the screen after each step nor the window's own
// surface right after any message its previous procedure handled holds a pixel of the system's
// caption colours. (Only a look inside the previous procedure catches a caption that the system
// paints and the skin paints over a moment later.)
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/base/Application.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/FrameFixture.h"

namespace {

std::vector<TColor> SystemCaptionColours() {
  return {GetSysColor(COLOR_ACTIVECAPTION), GetSysColor(COLOR_INACTIVECAPTION), GetSysColor(COLOR_GRADIENTACTIVECAPTION),
          GetSysColor(COLOR_GRADIENTINACTIVECAPTION)};
}

RECT TitleStrip(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return RECT{0, 0, r.right - r.left, MainSkinData().BorderTop->Bitmap.Height() / 2};
}

// What a window's previous procedure left on its title strip, looked at after each message.
struct TCaptionWatch {
  HWND window = nullptr;
  int messages = 0;
  int systemPixels = 0;
  UINT firstCulprit = 0;
  void Look(const TMessage& m) {
    if (!IsWindow(window)) return;
    ++messages;
    const RECT strip = TitleStrip(window);
    std::unique_ptr<TBitmap> shot = CaptureWindowSurface(window, strip);
    const int found = CountColours(*shot, RECT{0, 0, shot->Width(), shot->Height()}, SystemCaptionColours());
    if (found && !systemPixels) firstCulprit = m.Msg;
    systemPixels += found;
  }
};

int CountSystemCaptionOnScreen(HWND window) {
  std::unique_ptr<TBitmap> shot = CaptureScreen(window);
  return CountColours(*shot, TitleStrip(window), SystemCaptionColours());
}

}  // namespace

TEST(FrameFlicker, NoSystemCaptionOverFiftyActivationsAndTitleChanges) {
  MainForm();
  // The skin's own title pictures and text colours hold none of the system's caption colours:
  // otherwise finding one would prove nothing.
  for (const wchar_t* name : {L"top.bmp", L"left.bmp", L"right.bmp", L"textback.bmp", L"close.bmp", L"maximize.bmp",
                              L"restore.bmp", L"minimize.bmp", L"maximize_disabled.bmp", L"minimize_disabled.bmp"}) {
    TBitmap image;
    LoadMember(name, image);
    EXPECT_EQ(CountColours(image, RECT{0, 0, image.Width(), image.Height()}, SystemCaptionColours()), 0)
        << std::string(name, name + wcslen(name));
  }
  for (TColor text : {MainSkinData().TitleTextActive, MainSkinData().TitleTextNoActive})
    for (TColor system : SystemCaptionColours()) ASSERT_NE(Rgb(ColorToRGB(text)), Rgb(system));

  // A framework form and a system dialog side by side, each watched beneath the skin.
  TTestWindow form = MakeSkinnedWindow(TWindowKind::SizableForm, RECT{40, 60, 440, 300});
  ASSERT_NE(ActiveSkinner(form.Handle()), nullptr);
  TCaptionWatch formWatch{form.Handle()};
  InnerFormSpy formInner(form.Form.get());
  formInner.After = [&](TMessage& m) { formWatch.Look(m); };
  OuterSpy formOuter(form.Handle());

  TTestWindow dialogWindow;
  dialogWindow.Dialog = CreateForeignDialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, L"系统对话框",
                                            RECT{480, 60, 820, 260});
  const HWND dialog = dialogWindow.Dialog;
  ASSERT_NE(dialog, nullptr);
  TCaptionWatch dialogWatch{dialog};
  InnerWindowSpy dialogInner(dialog);  // beneath the skin's subclass, which comes at activation
  dialogInner.After = [&](TMessage& m) { dialogWatch.Look(m); };
  TWinSkinForm* dialogSkinner = ShowSkinned(dialog);
  ASSERT_NE(dialogSkinner, nullptr);
  TWinSkinForm* formSkinner = ActiveSkinner(form.Handle());
  OuterSpy dialogOuter(dialog);
  // Before its skinner took over, the system framed the dialog itself.
  formWatch.systemPixels = dialogWatch.systemPixels = 0;
  dialogInner.Seen.clear();

  int onScreen = 0;
  for (int i = 0; i < 50; ++i) {
    const std::wstring formTitle = L"窗体标题 " + std::to_wstring(i), dialogTitle = L"对话框标题 " + std::to_wstring(i);
    SetWindowTextW(form.Handle(), formTitle.c_str());
    SetWindowTextW(dialog, dialogTitle.c_str());
    onScreen += CountSystemCaptionOnScreen(form.Handle()) + CountSystemCaptionOnScreen(dialog);
    EXPECT_EQ(formSkinner->CaptionText, formTitle);
    EXPECT_EQ(dialogSkinner->CaptionText, dialogTitle) << "a system dialog's caption follows its text";
  }
  SaveWindowScreenshot(dialog, L"frame-flicker-dialog-titled");
  for (int i = 0; i < 50; ++i) {
    const HWND next = i % 2 ? dialog : form.Handle();
    SetForegroundWindow(next);
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == next; }));
    onScreen += CountSystemCaptionOnScreen(form.Handle()) + CountSystemCaptionOnScreen(dialog);
    EXPECT_EQ(formSkinner->Active, next == form.Handle());
  }
  // A new window icon is no occasion for the system's caption either.
  SendMessageW(form.Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIconW(nullptr, IDI_QUESTION)));
  onScreen += CountSystemCaptionOnScreen(form.Handle());

  EXPECT_EQ(onScreen, 0) << "system caption pixels on the screen";
  EXPECT_GT(formWatch.messages, 100);
  EXPECT_GT(dialogWatch.messages, 100);
  EXPECT_EQ(formWatch.systemPixels, 0) << "painted by the form's procedure on message " << std::hex
                                       << formWatch.firstCulprit;
  EXPECT_EQ(dialogWatch.systemPixels, 0) << "painted by the dialog's procedure on message " << std::hex
                                         << dialogWatch.firstCulprit;
  // The activation's frame paint is the skin's alone.
  EXPECT_GE(formOuter.Count(WM_NCACTIVATE), 50);
  EXPECT_GE(dialogOuter.Count(WM_NCACTIVATE), 50);
  EXPECT_EQ(formInner.Count(WM_NCACTIVATE), 0);
  EXPECT_EQ(dialogInner.Count(WM_NCACTIVATE), 0);
}
