/*
 * Creates a new skinner object for a TSkinnerKind, with the given form skinner as its owner. Each
 * kind maps to one class, and EditUpDown reuses TSkinUpDown with Inset set; any other kind gives
 * null, which callers must check.
 */
#include "skin/controls/SkinnerKind.h"

#include "skin/controls/SkinBitButton.h"
#include "skin/controls/SkinBox.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinCheckBox.h"
#include "skin/controls/SkinComBox.h"
#include "skin/controls/SkinEdit.h"
#include "skin/controls/SkinHeader.h"
#include "skin/controls/SkinListView.h"
#include "skin/controls/SkinProgress.h"
#include "skin/controls/SkinRadioButton.h"
#include "skin/controls/SkinScControl.h"
#include "skin/controls/SkinScrollBar.h"
#include "skin/controls/SkinSizer.h"
#include "skin/controls/SkinSpeedButton.h"
#include "skin/controls/SkinStatusBar.h"
#include "skin/controls/SkinTab.h"
#include "skin/controls/SkinTab31.h"
#include "skin/controls/SkinTrackBar.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/forms/WinSkinForm.h"

TSkinControl* CreateSkinner(TSkinnerKind kind, TWinSkinForm* owner) {
  switch (kind) {
    case TSkinnerKind::Tab: return new TSkinTab(owner);
    case TSkinnerKind::Tab31: return new TSkinTab31(owner);
    case TSkinnerKind::StatusBar: return new TSkinStatusBar(owner);
    case TSkinnerKind::Progress: return new TSkinProgress(owner);
    case TSkinnerKind::TrackBar: return new TSkinTrackBar(owner);
    case TSkinnerKind::UpDown: return new TSkinUpDown(owner);
    case TSkinnerKind::Button: return new TSkinButton(owner);
    case TSkinnerKind::BitButton: return new TSkinBitButton(owner);
    case TSkinnerKind::SpeedButton: return new TSkinSpeedButton(owner);
    case TSkinnerKind::CheckBox: return new TSkinCheckBox(owner);
    case TSkinnerKind::RadioButton: return new TSkinRadioButton(owner);
    case TSkinnerKind::Box: return new TSkinBox(owner);
    case TSkinnerKind::Edit: return new TSkinEdit(owner);
    case TSkinnerKind::ComBox: return new TSkinComBox(owner);
    case TSkinnerKind::Header: return new TSkinHeader(owner);
    case TSkinnerKind::ScrollBar: return new TSkinScrollBar(owner);
    case TSkinnerKind::ListView: return new TSkinListView(owner);
    case TSkinnerKind::Sizer: return new TSkinSizer(owner);
    case TSkinnerKind::ScControl: return new TSkinScControl(owner);
    case TSkinnerKind::EditUpDown: {
      // An edit's spin button is an ordinary up-down skinner whose buttons are drawn one pixel
      // inside the client area.
      auto* spin = new TSkinUpDown(owner);
      spin->Inset = true;
      return spin;
    }
    default:
      // Kinds without a skinner class here give null instead of an object.
      return nullptr;
  }
}
