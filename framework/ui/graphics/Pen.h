#pragma once
// A pen: colour, width, style and mix mode; the HPEN is made on first use and again after a change.
#include <windows.h>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/GraphicsObject.h"

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
const TEnumInfo& EnumInfoOf(TPenStyle);

// Mix modes, in the order of the R2_ codes minus one (pmBlack = R2_BLACK ... pmWhite = R2_WHITE).
enum class TPenMode {
  pmBlack, pmNotMerge, pmMaskNotPen, pmNotCopy, pmMaskPenNot, pmNot, pmXor, pmNotMask,
  pmMask, pmNotXor, pmNop, pmMergeNotPen, pmCopy, pmMergePenNot, pmMerge, pmWhite
};
const TEnumInfo& EnumInfoOf(TPenMode);

class TPen : public TGraphicsObject {
  KORVEL_CLASS(TPen)
 public:
  TPen();
  ~TPen() override;

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode mode);
  // The R2_ code of Mode, for SetROP2.
  int Rop2() const { return static_cast<int>(mode_) + 1; }

  HPEN Handle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  void Assign(const TPersistent& source) override;

 protected:
  void FreeHandle() override { handle_.Reset(); }

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = TPenStyle::psSolid;
  TPenMode mode_ = TPenMode::pmCopy;
  TOwnedPen handle_;
};
