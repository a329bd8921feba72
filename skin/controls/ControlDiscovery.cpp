// Control discovery: the form skinner finds the controls of its window and gives each the
// skinner of its kind. Framework controls are mapped by a fixed chain of class names, class
// membership, Tag codes, the skin data's Skin3rd lines and its OnSkinControl event; the child
// windows of a foreign dialog by their window class and button style.
#include <algorithm>
#include <cwctype>

#include "framework/ui/base/EnumProperty.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/GroupBox.h"
#include "framework/ui/controls/ListBox.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/controls/Panel.h"
#include "framework/ui/controls/ProgressBar.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/RadioGroup.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/controls/StatusBar.h"
#include "framework/ui/controls/TabControl.h"
#include "framework/ui/controls/TabPage.h"
#include "framework/ui/controls/ToolBar.h"
#include "framework/ui/controls/TreeView.h"
#include "skin/controls/SkinControl.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinnerKind.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"

namespace {

using K = TSkinnerKind;
using X = TSkinControlType;

// Tag codes, on Tag mod 100 (a truncated remainder) and on the whole Tag.
constexpr int kTagCombo = 95, kTagScrollBar = 96, kTagEdit = 97, kTagHasScrollBars = 55;
// The longest Skin3rd kind that is compared.
constexpr size_t kMaxKindLength = 50;

// Upper-cases a copy taken by value, so the caller's string is untouched. Class names are compared
// this way and are also passed upper-cased to OnSkinControl.
String Upper(String s) {
  std::transform(s.begin(), s.end(), s.begin(), ::towupper);
  return s;
}

// Lower-cases a copy in the same way. Skin3rd lines, window class names and form names are all
// matched in lower case.
String Lower(String s) {
  std::transform(s.begin(), s.end(), s.begin(), ::towlower);
  return s;
}

// Sets an enumeration property where the component publishes one of that name.
void SetEnumPropWhereExists(TComponent& component, const wchar_t* name, const wchar_t* value) {
  // SetEnumProp raises EPropertyError when the property is missing or the value does not fit.
  // Swallowing the error lets one call serve controls both with and without a Transparent or Flat
  // property.
  try {
    SetEnumProp(component, name, value);
  } catch (const EPropertyError&) {
  }
}

// A skin made for the system dialogs of another vendor's report preview has no window yet when
// walked; such forms are taken as skinned.
bool IsPreviewForm(const String& formName) {
  // A form name containing "preview" in any case matches. The three exact class names are compared
  // case-sensitively.
  return Lower(formName).find(L"preview") != String::npos || formName == L"TQRStandardPreview" ||
         formName == L"TppPrintPreview" || formName == L"TdxfmStdPreview";
}

}  // namespace

// Returns true, without adding, when the skinner is already listed. OfferToOnSkinControl relies on
// this to attach an answered skinner only once.
bool TWinSkinForm::RegisterSkinner(TSkinControl* skinner) {
  if (std::find(ControlSkinners.begin(), ControlSkinners.end(), skinner) != ControlSkinners.end()) return true;
  ControlSkinners.push_back(skinner);
  return false;
}

TSkinControl* TWinSkinForm::FindChildSkinner(HWND window) const {
  for (TSkinControl* skinner : ControlSkinners)
    if (skinner->Handle == window) return skinner;
  return nullptr;
}

// Returns false when no skinner exists for the kind or when attaching throws. Unlike
// AttachWindowSkinner, it leaves registration to the skinner's own AttachControl.
bool TWinSkinForm::AttachSkinner(TSkinnerKind kind, TControl* control, bool changeColor) {
  TSkinControl* skinner = CreateSkinner(kind, this);
  if (!skinner) return false;
  try {
    skinner->AttachControl(control, SkinData, changeColor, &ControlCanvas);
  } catch (...) {
    // A control that cannot be taken over keeps the system's look.
    skinner->Detach();
    delete skinner;
    return false;
  }
  return true;
}

bool TWinSkinForm::AttachWindowSkinner(TSkinnerKind kind, HWND window) {
  TSkinControl* skinner = CreateSkinner(kind, this);
  if (!skinner) return false;
  try {
    skinner->AttachWindow(window, SkinData, &ControlCanvas);
  } catch (...) {
    skinner->Detach();
    delete skinner;
    return false;
  }
  // The skinner is registered only after AttachWindow succeeds, so a window that failed stays off
  // the list and can be tried again.
  RegisterSkinner(skinner);
  return true;
}

// Skinners bound to a framework control match by pointer; skinners bound only to a window match by
// the component's window handle.
bool TWinSkinForm::IsControlSkinned(TComponent* component) const {
  auto* windowed = dynamic_cast<TWinControl*>(component);
  for (TSkinControl* skinner : ControlSkinners) {
    if (skinner->Control) {
      if (skinner->Control == component) return true;
      continue;
    }
    if (!windowed) continue;
    // This is reached at the first window-only skinner when the component has no window yet. The
    // answer then rests on the owning form's name alone, so a preview form's controls count as
    // skinned and DiscoverControls skips them.
    if (!windowed->HandleAllocated()) return OwnerForm && IsPreviewForm(OwnerForm->Name());
    if (windowed->Handle() == skinner->Handle) return true;
  }
  return false;
}

bool TWinSkinForm::HasScrollBars(TComponent* component) const {
  // Tag 55 marks a control as scrolling without asking Windows. Otherwise the horizontal or
  // vertical scroll style bit decides.
  if (component->Tag() == kTagHasScrollBars) return true;
  auto* windowed = dynamic_cast<TWinControl*>(component);
  if (!windowed) return false;
  const LONG style = GetWindowLongW(windowed->Handle(), GWL_STYLE);
  return (style & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

// Looks up a "classname=kind" line in Skin3rd, case-insensitively, and attaches the skinner for
// that kind. It returns true whenever a non-empty kind is found, which ends DiscoverControl's
// chain. This holds even when the component is not a TControl, the kind's gate is off, or the kind
// matches none of the names below.
bool TWinSkinForm::MapSkin3rd(const String& className, TComponent* component) {
  const String prefix = Lower(className) + L"=";
  const TStringList& lines = SkinData->Skin3rd();
  String kind;
  bool found = false;
  // The first matching line wins; later lines for the same class are ignored.
  for (int i = 0; i < lines.Count() && !found; ++i) {
    const String line = Lower(lines[i]);
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    // Keeps at most 50 characters after '='. For example, the line "TMyGrid=ScrollBar" for class
    // TMyGrid gives the kind "scrollbar".
    kind = line.substr(prefix.size(), kMaxKindLength);
    found = true;
  }
  if (!found || kind.empty()) return false;
  auto* control = dynamic_cast<TControl*>(component);
  if (!control) return true;
  const TSkinControlTypes gates = SkinData->SkinControls;
  // Used for both radiogroup and checkgroup. Each child first loses its parent colour and gets the
  // child skinner, but only while the radio-button gate is on. The group itself then gets a Box
  // skinner.
  auto groupOf = [&](TSkinnerKind childKind) {
    if (auto* group = dynamic_cast<TWinControl*>(control); group && gates.Contains(X::xcRadioButton)) {
      for (int i = 0; i < group->ControlCount(); ++i) {
        group->Controls(i)->SetParentColor(false);
        AttachSkinner(childKind, group->Controls(i), true);
      }
    }
    AttachSkinner(K::Box, control, true);
  };
  if (kind == L"combobox" && gates.Contains(X::xcCombo)) {
    AttachSkinner(K::ComBox, control, false);
  } else if (kind == L"edit" && gates.Contains(X::xcEdit)) {
    // The edit and tab kinds are attached by window handle, so only windowed controls get them.
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) AttachWindowSkinner(K::Edit, windowed->Handle());
  } else if (kind == L"radiobutton" && gates.Contains(X::xcRadioButton)) {
    AttachSkinner(K::RadioButton, control, true);
  } else if (kind == L"panel" && gates.Contains(X::xcPanel)) {
    SetEnumPropWhereExists(*control, L"Transparent", L"True");
    AttachSkinner(K::Box, control, true);
  } else if (kind == L"trackbar" && gates.Contains(X::xcButton)) {
    SetEnumPropWhereExists(*control, L"Transparent", L"True");
    AttachSkinner(K::TrackBar, control, false);
  } else if (kind == L"button" && gates.Contains(X::xcButton)) {
    AttachSkinner(K::Button, control, false);
  } else if (kind == L"tab" && gates.Contains(X::xcTab) && SkinData->Tabs) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) AttachWindowSkinner(K::Tab, windowed->Handle());
  } else if (kind == L"progress" && gates.Contains(X::xcProgress)) {
    AttachSkinner(K::Progress, control, false);
  } else if (kind == L"scrollbar" && gates.Contains(X::xcScrollbar)) {
    AttachSkinner(K::ScrollBar, control, true);
  } else if (kind == L"radiogroup" && gates.Contains(X::xcPanel)) {
    groupOf(K::RadioButton);
  } else if (kind == L"checkgroup" && gates.Contains(X::xcPanel)) {
    groupOf(K::CheckBox);
  } else if (kind == L"checkbox" && gates.Contains(X::xcCheckBox)) {
    AttachSkinner(K::CheckBox, control, true);
  }
  return true;
}

// Walks the components that container owns, not its child controls. Panels, group boxes, pages and
// embedded forms come back here from DiscoverControl to walk their own components.
void TWinSkinForm::DiscoverControls(TComponent* container) {
  for (int i = 0; i < container->ComponentCount(); ++i) {
    TComponent* component = container->Components(i);
    // Example: with a DisableTag of 7, Tags 7, 107 and 1207 are all skipped.
    if (component->Tag() % 100 == SkinData->DisableTag) continue;
    if (IsControlSkinned(component)) continue;
    // The window is created before mapping, so the skinners find a handle. A control whose window
    // cannot be created is skipped.
    if (auto* windowed = dynamic_cast<TWinControl*>(component); windowed && !windowed->HandleAllocated()) {
      try {
        windowed->HandleNeeded();
      } catch (...) {
        continue;
      }
    }
    // The event gets the first say; the built-in chain runs only when it offers no skinner.
    if (OfferToOnSkinControl(container, component)) continue;
    DiscoverControl(component);
  }
}

// An answer that is not a TSkinControl, including no answer at all, leaves the control to the
// built-in chain.
bool TWinSkinForm::OfferToOnSkinControl(TComponent* container, TComponent* component) {
  if (!SkinData->OnSkinControl) return false;
  auto* control = dynamic_cast<TControl*>(component);
  TComponent* answer = nullptr;
  SkinData->OnSkinControl(this, SkinData, dynamic_cast<TControl*>(container), control, Upper(component->ClassName()),
                          answer);
  auto* skinner = dynamic_cast<TSkinControl*>(answer);
  if (!skinner) return false;
  // A skinner that is already registered counts the control as handled, without attaching again.
  if (RegisterSkinner(skinner)) return true;
  // Uses the skinner's own ChangeColor rather than a per-kind choice.
  skinner->AttachControl(control, SkinData, skinner->ChangeColor, &ControlCanvas);
  // A panel handled by the event still has its owned components discovered.
  if (dynamic_cast<TCustomPanel*>(component)) DiscoverControls(component);
  return true;
}

// The chain of rows, first match wins; a row whose gate is off does not match.
void TWinSkinForm::DiscoverControl(TComponent* component) {
  const String name = Upper(component->ClassName());
  // Example: a Tag of 195 acts like 95, the combo code.
  const int tag = component->Tag() % 100;
  const TSkinControlTypes gates = SkinData->SkinControls;
  auto gate = [&](TSkinControlType type) { return gates.Contains(type); };
  auto* control = dynamic_cast<TControl*>(component);
  const bool tabs = gate(X::xcTab) && SkinData->Tabs != nullptr;

  // These classes get no skinner at all, not even from a Skin3rd line.
  if (name == L"TDBCOMBOBOXEH" || name == L"TQRPREVIEW" || name == L"TFRDESIGNERPAGE" || name == L"TFRPBOX") return;
  // Toolbars get no skinner, so IsControlSkinned stays false for them and each later discovery
  // flattens and recolours them again.
  if (name == L"TTOOLBAR") {
    if (auto* toolBar = dynamic_cast<TToolBar*>(component)) {
      toolBar->SetFlat(true);
      toolBar->SetColor(SkinData->ButtonFace);
    }
    return;
  }
  // A Skin3rd line for the class overrides every row below.
  if (MapSkin3rd(component->ClassName(), component)) return;
  if (!control) return;
  auto* windowed = dynamic_cast<TWinControl*>(control);
  if (name == L"TTABSET" && tabs) { AttachSkinner(K::Tab31, control, false); return; }
  if (name == L"TTABBEDNOTEBOOK" && tabs) { AttachWindowSkinner(K::Tab, windowed->Handle()); return; }
  // Treated as a pure container: it gets no skinner, and only its owned components are discovered.
  if (name == L"TMVCPANEL") { DiscoverControls(component); return; }
  if (dynamic_cast<TTabControl*>(control) && tabs) { AttachWindowSkinner(K::Tab, windowed->Handle()); return; }
  if (dynamic_cast<TCheckBox*>(control) && gate(X::xcCheckBox)) { AttachSkinner(K::CheckBox, control, true); return; }
  if (name == L"TTRACKBAR" && gate(X::xcButton)) { AttachSkinner(K::TrackBar, control, false); return; }
  if (name == L"TUPDOWN" && gate(X::xcButton)) { AttachSkinner(K::UpDown, control, false); return; }
  // The radio group's children are recoloured and skinned first, and the group's Box skinner is
  // attached last.
  if (auto* group = dynamic_cast<TCustomRadioGroup*>(control); group && gate(X::xcRadioButton)) {
    for (int i = 0; i < group->ControlCount(); ++i) {
      group->Controls(i)->SetParentColor(false);
      AttachSkinner(K::RadioButton, group->Controls(i), true);
    }
    AttachSkinner(K::Box, control, true);
    return;
  }
  if (name == L"TDBNAVIGATOR" && gate(X::xcPanel)) {
    SetEnumPropWhereExists(*control, L"Flat", L"True");
    AttachSkinner(K::Box, control, true);
    return;
  }
  // The group box's children are not skinned here. They are reached through discovery of its owned
  // components, after the Box skinner.
  if (auto* group = dynamic_cast<TCustomGroupBox*>(control); group && gate(X::xcPanel)) {
    for (int i = 0; i < group->ControlCount(); ++i) group->Controls(i)->SetParentColor(false);
    AttachSkinner(K::Box, control, true);
    DiscoverControls(component);
    return;
  }
  if (dynamic_cast<TRadioButton*>(control) && gate(X::xcRadioButton)) {
    AttachSkinner(K::RadioButton, control, true);
    return;
  }
  if (auto* statusBar = dynamic_cast<TStatusBar*>(control); statusBar && gate(X::xcStatusBar)) {
    statusBar->SetSizeGrip(false);
    AttachSkinner(K::StatusBar, control, false);
    return;
  }
  if (dynamic_cast<TProgressBar*>(control) && gate(X::xcProgress)) { AttachSkinner(K::Progress, control, false); return; }
  if (dynamic_cast<TScrollBar*>(control) && gate(X::xcScrollbar)) { AttachSkinner(K::ScControl, control, false); return; }
  // Tag 95 (mod 100) forces the combo skinner onto any control, ahead of the edit and button rows.
  if ((tag == kTagCombo || dynamic_cast<TComboBox*>(control)) && gate(X::xcCombo)) {
    AttachSkinner(K::ComBox, control, false);
    return;
  }
  if (name == L"TDATETIMEPICKER" && gate(X::xcEdit)) {
    // No date-time picker of ours shows spin arrows: it is skinned as a drop-down.
    AttachSkinner(K::ComBox, control, false);
    return;
  }
  // These editors get only scroll-bar skinning, with the colour changed.
  if ((name == L"TRICHEDIT" || name == L"TWWDBRICHEDIT" || name == L"TDXDBMEMO") && gate(X::xcScrollbar)) {
    AttachSkinner(K::ScrollBar, control, true);
    return;
  }
  if (dynamic_cast<TBitBtn*>(control) && gate(X::xcBitBtn)) { AttachSkinner(K::BitButton, control, false); return; }
  if (dynamic_cast<TSpeedButton*>(control) && gate(X::xcSpeedButton)) {
    AttachSkinner(K::SpeedButton, control, false);
    return;
  }
  // A notebook's page is a plain container like a panel: left alone it would show the system's
  // face colour around controls that take the skin's.
  if ((dynamic_cast<TCustomPanel*>(control) || dynamic_cast<TTabPage*>(control)) && gate(X::xcPanel)) {
    AttachSkinner(K::Box, control, true);
    DiscoverControls(component);
    return;
  }
  if ((name == L"TDXTREELIST" || name == L"TDXDBTREELIST" || name == L"TDXDBGRID") && gate(X::xcScrollbar)) {
    AttachSkinner(K::ScrollBar, control, false);
    return;
  }
  if (dynamic_cast<TCustomListView*>(control) && gate(X::xcScrollbar)) { AttachSkinner(K::ListView, control, false); return; }
  if ((dynamic_cast<TListBox*>(control) || dynamic_cast<TTreeView*>(control)) && gate(X::xcScrollbar)) {
    AttachSkinner(K::ScrollBar, control, true);
    return;
  }
  // Any control with Tag 96 or a scroll style bit lands here, before the button and edit rows
  // below. An edit with a vertical scroll bar therefore gets scroll-bar skinning, not edit
  // skinning.
  if ((tag == kTagScrollBar || HasScrollBars(component)) && gate(X::xcScrollbar)) {
    AttachSkinner(K::ScrollBar, control, true);
    return;
  }
  if (dynamic_cast<TButton*>(control) && gate(X::xcButton)) { AttachSkinner(K::Button, control, false); return; }
  // Tag 97 makes any windowed control an edit, skinned by its handle.
  if ((dynamic_cast<TCustomEdit*>(control) || tag == kTagEdit) && gate(X::xcEdit) && windowed) {
    AttachWindowSkinner(K::Edit, windowed->Handle());
    return;
  }
  // The last row: an embedded form gets the face colour and its components discovered. Anything
  // else that matched nothing is left alone.
  if (auto* form = dynamic_cast<TCustomForm*>(control)) {
    form->SetColor(SkinData->ButtonFace);
    DiscoverControls(component);
  }
}

void TWinSkinForm::DiscoverChildWindows() {
  // Walks the direct children of the form's window from the top of the z-order. Only windows with
  // WS_CHILD are mapped.
  for (HWND child = GetTopWindow(WindowHandle); child; child = GetWindow(child, GW_HWNDNEXT))
    if (GetWindowLongW(child, GWL_STYLE) & WS_CHILD) SkinChildWindow(child);
}

void TWinSkinForm::SkinChildWindow(HWND window) {
  // Windows already skinned are skipped, so repeated walks add nothing.
  if (!window || FindChildSkinner(window)) return;
  const String className = Lower(::WindowClassName(window));
  const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  if (className == L"button") {
    if ((style & 7) == 7) return;  // group box
    // The order of the tests picks the kind. For example, low style bits of 6 have bit 2 set and
    // give a check box. A value of 9 fails all three check-box tests and gives a radio button. A
    // value of 0 falls through to a push button.
    if ((style & 3) == 3 || (style & 2) || (style & 5) == 5)
      AttachWindowSkinner(K::CheckBox, window);
    else if ((style & 9) == 9 || (style & 4))
      AttachWindowSkinner(K::RadioButton, window);
    else
      AttachWindowSkinner(K::Button, window);
  } else if (className == L"combobox") {
    // A combo box whose two low style bits equal 1 is left unskinned.
    if ((style & 3) != 1) AttachWindowSkinner(K::ComBox, window);
  } else if (className == L"comboboxex32") {
    // The skinner goes on the first child window, not on the outer window.
    if (HWND inner = GetWindow(window, GW_CHILD)) AttachWindowSkinner(K::ComBox, inner);
  } else if (className == L"scrollbar") {
    AttachWindowSkinner(K::Sizer, window);
  } else if (className == L"systabcontrol32") {
    // A tab control with style bit 0x2000 set is left alone.
    if (!(style & 0x2000)) AttachWindowSkinner(K::Tab, window);
  } else if (className == L"edit") {
    AttachWindowSkinner(K::Edit, window);
  }
}
