/*
 * Declares the status bar and its panel items. Each panel setter stores the value and calls
 * Changed(); the bar reads the panels in order, laying them out left to right by Width.
 * SimplePanel replaces all panels with a single text, and SizeGrip applies only on a sizeable
 * parent form.
 */
#pragma once
// The status bar (msctls_statusbar32) with its panels.
#include <memory>

#include "framework/ui/base/Collection.h"
#include "framework/ui/base/WinControl.h"

enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
const TEnumInfo& EnumInfoOf(TStatusPanelBevel);
enum class TStatusPanelStyle { psText, psOwnerDraw };
const TEnumInfo& EnumInfoOf(TStatusPanelStyle);

class TStatusPanel : public TCollectionItem {
  KORVEL_CLASS(TStatusPanel)
 public:
  using TCollectionItem::TCollectionItem;
  int Width() const { return width_; }
  // Width is in pixels and adds up into the parts' right edges; the last panel always runs to the
  // right edge.
  void SetWidth(int v) { width_ = v; Changed(); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; Changed(); }
  const String& Text() const { return text_; }
  void SetText(const String& v) { text_ = v; Changed(); }
  TStatusPanelBevel Bevel() const { return bevel_; }
  void SetBevel(TStatusPanelBevel v) { bevel_ = v; Changed(); }
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode v) { biDiMode_ = v; Changed(); }
  TStatusPanelStyle Style() const { return style_; }
  void SetStyle(TStatusPanelStyle v) { style_ = v; Changed(); }

 private:
  int width_ = 50;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  String text_;
  TStatusPanelBevel bevel_ = TStatusPanelBevel::pbLowered;
  TBiDiMode biDiMode_ = TBiDiMode::bdLeftToRight;
  TStatusPanelStyle style_ = TStatusPanelStyle::psText;
};

class TStatusBar : public TWinControl {
  KORVEL_CLASS(TStatusBar)
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  TCollection* Panels() const { return panels_.get(); }
  // Index must be within the collection's Count.
  TStatusPanel* Panel(int index) const { return static_cast<TStatusPanel*>(panels_->Items(index)); }
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool v);
  const String& SimpleText() const { return simpleText_; }
  void SetSimpleText(const String& v);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool v);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  void UpdatePanels();
  std::unique_ptr<TCollection> panels_;
  // When set, the panels are hidden and SimpleText is shown across the bar.
  bool simplePanel_ = false;
  String simpleText_;
  // On by default, but shown only when the parent form is sizeable.
  bool sizeGrip_ = true;
};
