#pragma once
// The system's colour-picking dialog as a component. It opens on its own Color (black until a
// pick was confirmed), never on the colour of whatever control it is used for.
#include <windows.h>
#include <commdlg.h>

#include <array>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/base/Component.h"

class TColorDialog : public TComponent {
  KORVEL_CLASS(TColorDialog)
 public:
  explicit TColorDialog(TComponent* owner);

  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }

  // Shows the dialog, owned by the active window of the program (or the application window);
  // true when the user confirmed a colour, which Color then holds (red, green, blue); false when
  // the user cancelled. ECommonDialogError when the dialog failed.
  virtual bool Execute();

 protected:
  // The system's dialog function; the one place a test can make the system's dialog fail.
  virtual BOOL ShowSystemDialog(CHOOSECOLORW& cc);

 private:
  TColor color_ = clBlack;
  std::array<COLORREF, 16> customColors_;
};
