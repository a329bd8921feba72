#pragma once
// Base of the fonts, brushes and pens: a persistent object owning one lazily created GDI handle,
// which tells its canvas and its user when it changes.
#include <windows.h>

#include <functional>

#include "framework/ui/base/Persistent.h"

class TCanvas;

class TGraphicsObject : public TPersistent {
  KORVEL_CLASS(TGraphicsObject)
 public:
  TGraphicsObject() = default;
  TGraphicsObject(const TGraphicsObject&) = delete;
  TGraphicsObject& operator=(const TGraphicsObject&) = delete;

  // Called after every change of a property (a set to the value it already had is no change).
  TNotifyEvent OnChange;

 protected:
  // Tells the canvas first (it deselects the old handle), then frees that handle, then the user.
  void Changed();
  virtual void FreeHandle() = 0;

 private:
  friend class TCanvas;
  // The canvas that selects this object; kept apart from OnChange so users may set OnChange freely.
  std::function<void()> canvasNotify_;
};
