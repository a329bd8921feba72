#pragma once
// The program's main window, created as the program creates it (its SkinData1 carries the shipped
// skin and switches the skin manager on), shown and activated once for the whole test binary.
// Helpers to wait for what the skin manager does on its timer.
#include <windows.h>

#include <functional>

#include "app/Unit1.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"

// Handles messages until `done` holds or `timeoutMs` passed; the final value of `done`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
// Handles the messages now waiting, and those posted meanwhile, for at least `ms`.
void PumpFor(DWORD ms);

// The skinner of a window once its frame is applied (phase 1), or null.
TWinSkinForm* ActiveSkinner(HWND window);
// Waits until the window has a skinner in phase 1.
TWinSkinForm* WaitSkinned(HWND window);
// Shows a form, brings it to the foreground and waits until it is activated.
void ShowAndActivate(HWND window);

// The main window of the binary (created on first use, freed with the application).
TForm1& MainForm();
TSkinData& MainSkinData();
// A bitmap member of the shipped skin's container, read without the engine (a test failure when it
// is missing or unreadable).
void LoadMember(const String& name, TBitmap& bitmap);

// The main window as the system framed it, measured before its skinned frame was applied.
struct TSystemFrame {
  RECT Window{}, Client{};
  DWORD Style = 0;  // before it was shown (WS_VISIBLE left out), caption-button bits included
};
const TSystemFrame& MainFormSystemFrame();
