#pragma once
// The gallery: one form with one of every control the skin engine skins, read from its own
// stored description (TGALLERYFORM). The engine's tests and skinpreview.exe show it.
#include "framework/ui/base/Form.h"

class TListView;
class TStatusBar;

class TGalleryForm : public TForm {
  KORVEL_CLASS(TGalleryForm)
 public:
  explicit TGalleryForm(TComponent* owner);

  // Rows for the list view: enough that it scrolls both ways.
  static constexpr int kListRows = 20;

  void Exit1Click(TObject* sender);

 private:
  void FillListView();
};

// The classes a gallery description creates (the framework's and the form's own).
void RegisterGalleryClasses();
