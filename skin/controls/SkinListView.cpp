/*
 * Skins a list view's scroll bars and gives its column header one header skinner, made on the
 * first attach and cleared when that skinner is freed.
 */
#include "skin/controls/SkinListView.h"

#include <commctrl.h>

#include "skin/controls/SkinHeader.h"
#include "skin/controls/SkinnerKind.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinListView::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinListView, TSkinScrollBar>(L"TSkinListView");
  return info;
}

void TSkinListView::AttachControl(TControl* control, TSkinData* skinData, bool ownThumbTracking, TCanvas* canvas) {
  AttachScrollBars(control, skinData, ownThumbTracking, canvas);
  // A later attach keeps the existing header skinner, and without a window handle there is no
  // header to ask for.
  if (HeaderSkinner || !Handle) return;
  auto header = reinterpret_cast<HWND>(SendMessageW(Handle, LVM_GETHEADER, 0, 0));
  if (!header) return;
  TWinSkinForm* form = FormSkinner();
  auto* skinner = dynamic_cast<TSkinHeader*>(CreateSkinner(TSkinnerKind::Header, form));
  if (!skinner) return;
  // Without a form skinner the header's skinner lives as long as this one.
  if (!form) InsertComponent(skinner);
  skinner->AttachWindow(header, SkinData, Canvas);
  HeaderSkinner = skinner;
}

void TSkinListView::Notification(TComponent* component, TOperation operation) {
  TSkinScrollBar::Notification(component, operation);
  // Cleared as soon as the header skinner is freed, so the list view never holds a pointer to a
  // freed object.
  if (operation == TOperation::opRemove && component == HeaderSkinner) HeaderSkinner = nullptr;
}
