#pragma once
// TSkinTab: paints over a tab control's own painting: the tab strip composed off screen from the
// skin's Tabs image (tabs on the left or right drawn lying down and turned a quarter turn, tabs at
// the bottom from the image flipped), the focused tab in frame 2, and the border of the page from
// Tabs' second image. The control's scroll arrows get an up-down skinner of their own. Without a
// Tabs image the system's painting stays.
#include "framework/ui/graphics/Bitmap.h"
#include "skin/controls/SkinControl.h"

class TSkinUpDown;

class TSkinTab : public TSkinControl {
  KORVEL_CLASS(TSkinTab)
 public:
  using TSkinControl::TSkinControl;

  // TabSide.
  static constexpr uint8_t kSideTop = 0, kSideBottom = 1, kSideLeft = 2, kSideRight = 3;

  uint8_t TabSide = kSideTop;
  TBitmap TabImage;         // Tabs.Bitmap, 24 bits, flipped for tabs at the bottom
  TBitmap PageBorderImage;  // Tabs.Bitmap2, 24 bits, flipped or turned for the tab side
  TBitmap StripBitmap;      // the tab strip of the paint under way
  TSkinUpDown* UpDownSkinner = nullptr;  // owned by the form skinner, like this one

  void AttachWindow(HWND handle, TSkinData* skinData, TCanvas* canvas) override;
  void DrawControl(HDC dc, const TRect& rect) override;
  void SkinChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ReadTabSide();
  void PrepareTabImages();
  // Skins the scroll-arrow child once it exists; whether it is shown.
  bool AttachTabUpDown();
  HWND FindTabUpDown() const;
  void DrawTab(HDC dc, const TRect& rect, int frame);
  // The tab strip beside the page, drawn lying down, turned for the side and put on the DC.
  void DrawStrip(HDC dc, const TRect& rect, const TRect& page);
  // An item's rectangle in the lying-down strip, whose top-left is at the strip's window position.
  TRect ItemInStrip(TRect item, const TRect& rect, const TRect& page) const;
};
