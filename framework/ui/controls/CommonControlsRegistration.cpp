/*
 * Adds the class descriptions of fifteen common controls to the component class registry, so that
 * stored descriptions can create those controls by class name.
 */
#include "framework/ui/controls/CommonControlsRegistration.h"

#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/ListBox.h"
#include "framework/ui/controls/Memo.h"
#include "framework/ui/controls/ProgressBar.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/controls/TabControl.h"
#include "framework/ui/controls/TabPage.h"
#include "framework/ui/controls/TabSet.h"
#include "framework/ui/controls/TabbedNotebook.h"
#include "framework/ui/controls/ToolBar.h"
#include "framework/ui/controls/ToolButton.h"
#include "framework/ui/controls/TrackBar.h"
#include "framework/ui/controls/TreeView.h"
#include "framework/ui/controls/UpDown.h"

void RegisterCommonControlClasses() {
  // Each StaticClass builds its description in a function-local static on first call, so this loop
  // also creates them.
  for (const TClassInfo* info :
       {&TCheckBox::StaticClass(), &TComboBox::StaticClass(), &TListBox::StaticClass(), &TMemo::StaticClass(),
        &TScrollBar::StaticClass(), &TTrackBar::StaticClass(), &TUpDown::StaticClass(),
        &TProgressBar::StaticClass(), &TTabControl::StaticClass(), &TTabPage::StaticClass(),
        &TTabbedNotebook::StaticClass(), &TTabSet::StaticClass(), &TToolBar::StaticClass(),
        &TToolButton::StaticClass(), &TTreeView::StaticClass()})
    RegisterComponentClass(*info);
}
