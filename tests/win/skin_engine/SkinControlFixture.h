#pragma once
// A shown form with one framework button and one bare system button, a skin data whose button
// face is a colour no system paint uses, a form skinner to own the control skinners, and a
// control skinner that records what reaches it and paints the skin's face over the whole control.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"

constexpr TColor kSkinFace = RGBColor(10, 200, 30);
constexpr TColor kOwnColour = RGBColor(200, 100, 50);

class TRecordingSkinner : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  using TSkinControl::DrawCaption;
  using TSkinControl::DrawImageCaption;
  using TSkinControl::DrawSkinObject;
  using TSkinControl::DrawStateImage;
  using TSkinControl::DrawStateImageOnCanvas;

  int seen = 0;   // messages offered to the skinner
  int draws = 0;  // DrawControl calls
  DWORD lastDCType = 0;  // GetObjectType of the last paint's DC, read while it lived
  std::vector<String> captionsDrawn;  // Caption at each paint
  bool throwInNextDraw = false;
  // Answers false to keep a message from the control.
  std::function<bool(TMessage&)> filter;
  // Runs after the base reaction, still inside the control's message handling.
  std::function<void(TMessage&)> after;

  bool BeforeMessage(TMessage& message) override {
    ++seen;
    return filter ? filter(message) : TSkinControl::BeforeMessage(message);
  }
  void AfterMessage(TMessage& message) override {
    TSkinControl::AfterMessage(message);
    if (after) after(message);
  }
  void DrawControl(HDC dc, const TRect& rect) override {
    ++draws;
    lastDCType = GetObjectType(dc);
    captionsDrawn.push_back(Caption);
    if (throwInNextDraw) {
      throwInNextDraw = false;
      throw Exception(L"skin image missing");
    }
    FillBackground(dc, rect);
    TCanvas canvas;
    canvas.SetHandle(dc);
    DrawCaption(canvas, rect, DT_CENTER, Enabled, Caption);
    canvas.SetHandle(nullptr);
  }
};

// Every pending paint done and a round trip through the window's queue.
inline void Settle(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  DWORD_PTR ignored;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
}

inline COLORREF ScreenPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return c;
}

// A point of the control's face as the screen shows it, left of its centred caption.
inline COLORREF FacePixel(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return ScreenPixel(window, 6, r.bottom / 2);
}

// The window as its own DC shows it (what the pixel probes read), saved under the test run's
// screenshots.
inline void SaveScreenshot(HWND window, const String& name) {
  RECT r;
  GetWindowRect(window, &r);
  TBitmap shot(r.right - r.left, r.bottom - r.top);
  TWindowFrameDC source(window);
  BitBlt(shot.Canvas()->Handle(), 0, 0, shot.Width(), shot.Height(), source, 0, 0, SRCCOPY);
  CreateDirectoryW(KORVEL_SCREENSHOT_DIR, nullptr);
  shot.SaveToFile(String(KORVEL_SCREENSHOT_DIR) + L"\\" + name);
}

struct SkinControlTest : ::testing::Test {
  enum class Kind { FrameworkControl, BareWindow };

  void SetUp() override {
    savedHandler = Application->OnException;
    Application->OnException = [this](const String& message) { errors.push_back(message); };
    skinData = std::make_unique<TSkinData>(nullptr);
    skinData->ButtonFace = kSkinFace;
    formSkinner = std::make_unique<TWinSkinForm>(nullptr);
    formSkinner->SkinPhase = TWinSkinForm::kPhaseActive;
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(80, 80, 300, 140);
    button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(10, 10, 120, 30);
    button->SetCaption(L"确定");
    button->SetColor(kOwnColour);
    form->Show();
    SetForegroundWindow(form->Handle());
    bare = CreateWindowExW(0, L"BUTTON", L"系统按钮", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 150, 10, 120, 30,
                           form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(bare, nullptr);
    skinner = new TRecordingSkinner(formSkinner.get());
  }

  void TearDown() override {
    if (IsWindow(bare)) DestroyWindow(bare);
    form.reset();
    formSkinner.reset();  // frees the skinners it owns
    skinData.reset();
    Application->OnException = savedHandler;
  }

  // Attaches the skinner to the framework button (recoloured) or to the bare window.
  HWND Attach(Kind kind) {
    if (kind == Kind::FrameworkControl) {
      skinner->AttachControl(button, skinData.get(), true, &formSkinner->ControlCanvas);
      return button->Handle();
    }
    skinner->AttachWindow(bare, skinData.get(), &formSkinner->ControlCanvas);
    formSkinner->ControlSkinners.push_back(skinner);  // AttachWindow leaves that to its caller
    return bare;
  }

  std::function<void(const String&)> savedHandler;
  std::vector<String> errors;  // exceptions that reached the error box
  std::unique_ptr<TSkinData> skinData;
  std::unique_ptr<TWinSkinForm> formSkinner;
  std::unique_ptr<TForm> form;
  TButton* button = nullptr;
  HWND bare = nullptr;
  TRecordingSkinner* skinner = nullptr;  // owned by the form skinner
};

inline const char* KindName(SkinControlTest::Kind kind) {
  return kind == SkinControlTest::Kind::FrameworkControl ? "framework control" : "bare window";
}
