#pragma once
// Hot areas of a skinned window's non-client region: caption buttons and menu-bar buttons. One
// object of a window is hot or pressed at a time: the form skinner's HotObject.
#include "framework/ui/base/Object.h"
#include "framework/ui/graphics/GraphicsTypes.h"

class TDataSkinSysButton;
class TWinSkinForm;

class TNCObject : public TObject {
  KORVEL_CLASS(TNCObject)
 public:
  static constexpr int kNormal = 1, kPressed = 2, kHot = 3;

  explicit TNCObject(TWinSkinForm* owner) : Owner(owner) {}

  TWinSkinForm* Owner;
  TRect BoundsRect{};  // frame coordinates
  bool Visible = false;
  int State = 0;

  virtual void MouseDown();
  virtual void MouseUp();
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Paint() {}
};

// One caption button of the skin.
class TWinSysButton : public TNCObject {
  KORVEL_CLASS(TWinSysButton)
 public:
  TWinSysButton(TWinSkinForm* owner, TDataSkinSysButton* skinButton) : TNCObject(owner), SkinButton(skinButton) {}
  TDataSkinSysButton* SkinButton;
  void Paint() override;
};
