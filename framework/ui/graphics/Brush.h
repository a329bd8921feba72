#pragma once
// A brush: colour and style; the HBRUSH is made on first use and again after a change.
#include <windows.h>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/GraphicsObject.h"

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
const TEnumInfo& EnumInfoOf(TBrushStyle);

class TBrush : public TGraphicsObject {
  KORVEL_CLASS(TBrush)
 public:
  TBrush();
  ~TBrush() override;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);

  // Owned by this object; bsClear gives the stock hollow brush.
  HBRUSH Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  void Assign(const TPersistent& source) override;

 protected:
  void FreeHandle() override { handle_.Reset(); }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = TBrushStyle::bsSolid;
  TOwnedBrush handle_;
};
