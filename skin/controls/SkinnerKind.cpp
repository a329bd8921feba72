#include "skin/controls/SkinnerKind.h"

#include "skin/forms/WinSkinForm.h"

TSkinControl* CreateSkinner(TSkinnerKind kind, TWinSkinForm* owner) {
  (void)owner;
  switch (kind) {
    default:
      return nullptr;
  }
}
