/*
 * A page window for a TTabbedNotebook that clips its child controls and makes the notebook refresh
 * its pages when the caption changes.
 */
#include "framework/ui/controls/TabPage.h"

#include "framework/ui/controls/TabbedNotebook.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TTabPage::StaticClass() {
  static const TClassInfo info = rtti::Describe<TTabPage, TWinControl>(L"TTabPage");
  return info;
}

TTabPage::TTabPage(TComponent* owner) : TWinControl(owner) {}

void TTabPage::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
}

void TTabPage::SetText(const String& text) {
  TWinControl::SetText(text);
  // Skipped while loading and for any other parent.
  if (Parent() && Parent()->Is<TTabbedNotebook>() && !IsLoading())
    static_cast<TTabbedNotebook*>(Parent())->UpdatePages();
}
