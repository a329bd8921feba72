#pragma once
// TSkinEdit: redraws the sunken border of an edit control as two flat lines (the skin's shadow
// colour outside, white inside) after the edit has painted, leaves a borderless edit alone, and
// gives a spin button inside the edit an up-down skinner of its own.
#include "skin/controls/SkinControl.h"

class TSkinEdit : public TSkinControl {
  KORVEL_CLASS(TSkinEdit)
 public:
  using TSkinControl::TSkinControl;

  // Window classes of a spin button inside an edit.
  static constexpr const wchar_t* kSpinClasses[] = {L"msctls_updown32", L"TSpinButton"};

  TSkinControl* UpDownSkinner = nullptr;

  void AfterMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;
  void Notification(TComponent* component, TOperation operation) override;

  // PaintWindow with DrawBorder in place of DrawControl, for WM_PRINT.
  void PaintBorder(HDC dc);
  void DrawBorder(HDC dc, const TRect& rect);
  // Looks for a spin button among the edit's children and skins the first one found.
  void FindUpDown();
};
