/*
 * Creates the program's main form once for the test binary, measures its system-drawn frame before
 * the skin replaces it, and gives message-pumping waits for what the skin manager does later.
 * MainForm has to run before the frame or the skin data is read, so both accessors call it first.
 * The pump helpers alternate ProcessMessages with a 10 ms wait for new input, so a waiting test
 * sleeps instead of spinning.
 */
#include "tests/win/skin_engine/MainFormFixture.h"

#include <gtest/gtest.h>

#include "app/AppRegistration.h"
#include "framework/core/Streams.h"
#include "framework/ui/graphics/Bitmap.h"
#include "skin/data/SkinReader.h"
#include "framework/ui/base/Application.h"

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (!done()) {
    // On timeout `done` is asked once more, so a condition met by the last pump still counts; the
    // unsigned tick difference stays right across the counter's wrap.
    if (GetTickCount() - start > timeoutMs) return done();
    Application->ProcessMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void PumpFor(DWORD ms) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    Application->ProcessMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

TWinSkinForm* ActiveSkinner(HWND window) {
  TWinSkinForm* skinner = SkinManager ? SkinManager->FindFormSkinner(window) : nullptr;
  // A skinner that exists but has not reached the active phase counts as none.
  return skinner && skinner->SkinPhase == TWinSkinForm::kPhaseActive ? skinner : nullptr;
}

TWinSkinForm* WaitSkinned(HWND window) {
  PumpUntil([&] { return ActiveSkinner(window) != nullptr; });
  return ActiveSkinner(window);
}

void ShowAndActivate(HWND window) {
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  PumpUntil([&] { return GetActiveWindow() == window; });
}

namespace {
TSystemFrame systemFrame;
}

TForm1& MainForm() {
  static TForm1* form = [] {
    RegisterAppClasses();
    auto* created = new TForm1(Application);
    // The style is read before Show, with WS_VISIBLE masked out, so it is the style the form was
    // created with.
    systemFrame.Style = static_cast<DWORD>(GetWindowLongW(created->Handle(), GWL_STYLE)) & ~WS_VISIBLE;
    created->Show();
    // Showing activated it: its skinner is attached, but the skinned frame is applied only when
    // the notice posted meanwhile is handled, so the system's frame is still there to measure.
    GetWindowRect(created->Handle(), &systemFrame.Window);
    GetClientRect(created->Handle(), &systemFrame.Client);
    ShowAndActivate(created->Handle());
    return created;
  }();
  return *form;
}

const TSystemFrame& MainFormSystemFrame() {
  MainForm();
  return systemFrame;
}

TSkinData& MainSkinData() { return *FindComponentAs<TSkinData>(MainForm(), L"SkinData1"); }

void LoadMember(const String& name, TBitmap& bitmap) {
  TSkinReader reader;
  ASSERT_TRUE(reader.ReadSkin(MainSkinData().ContainerStream));
  TMemoryStream member;
  String found;
  reader.ExtractMemberLike(name, member, found);
  ASSERT_FALSE(found.empty()) << "no member " << std::string(name.begin(), name.end());
  // The member stream is rewound so that loading reads from its first byte.
  member.SetPosition(0);
  ASSERT_TRUE(bitmap.LoadFromStream(member));
}
