#pragma once
// A sample window painted from a skin the way the form and control skinners paint one: borders,
// title with caption text and buttons, menu bar, and a client area holding one of each skinned
// control. The window's see-through corners are left out, as its window region would cut them.
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"

struct TPreviewWindow {
  int Width = 420, Height = 320;
  String Caption;
  bool Active = true;
  bool HasMaximize = true, HasMinimize = true, Maximized = false;
  int HotCaptionButton = -1;  // index into SysButtons drawn hot, -1 for none
  bool WithMenu = true;
  bool WithControls = true;
};

class TSkinPreview {
public:
  explicit TSkinPreview(TSkinData& skin) : skin_(skin) {}
  void Paint(TCanvas& target, int x, int y, const TPreviewWindow& window);
  // A popup menu as the popup-menu skinner and the owner-drawn items make it: background with its
  // ring, a selected item, a separator, a shortcut.
  void PaintPopupMenu(TCanvas& target, int x, int y);

private:
  void PaintBorder(TCanvas& canvas, const TRect& rect, TDataSkinObject& border, bool vertical, int frameIndex);
  TRect PaintCaption(TCanvas& canvas, const TRect& title, const TPreviewWindow& window, int frameIndex);
  void PaintCaptionButtons(TCanvas& canvas, const TRect& captionText, const TPreviewWindow& window);
  void PaintMenuBar(TCanvas& canvas, const TRect& bar, int frameIndex);
  void PaintClient(TCanvas& canvas, const TRect& client);
  void PaintButtons(TCanvas& canvas, int x, int y);
  void PaintChecks(TCanvas& canvas, int x, int y);
  void PaintProgress(TCanvas& canvas, const TRect& rect, int percent);
  void PaintCombo(TCanvas& canvas, const TRect& rect);
  void PaintTabs(TCanvas& canvas, const TRect& rect);
  void PaintList(TCanvas& canvas, const TRect& rect);
  void PaintVerticalScrollBar(TCanvas& canvas, const TRect& rect);
  void PaintTrackBar(TCanvas& canvas, const TRect& rect);
  void PaintUpDown(TCanvas& canvas, const TRect& rect);
  void PaintStatusBar(TCanvas& canvas, const TRect& rect);
  void PaintMenuSeparator(TCanvas& canvas, const TRect& rect);

  TSkinData& skin_;
};
