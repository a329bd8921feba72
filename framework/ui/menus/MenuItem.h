#pragma once
// A menu item: a component with a caption, state, shortcut, image and click handler, and the items
// of its submenu. Each item with sub-items owns the native menu (HMENU) that holds them; the item
// is rebuilt into its parent's native menu whenever something it shows changes, and its menu
// component is told so (a form's main menu then tells the form).
#include <windows.h>

#include <functional>
#include <vector>

#include "framework/ui/base/Component.h"
#include "framework/ui/base/Set.h"
#include "framework/ui/graphics/GraphicsTypes.h"
#include "framework/ui/menus/ShortCut.h"

class TCanvas;
class TMenu;
class TAction;
class TImageList;

// Bit n is the ODS_* flag with value 1 << n, so a DRAWITEMSTRUCT's itemState converts directly.
enum class TOwnerDrawStateItem {
  odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive, odNoAccel, odNoFocusRect
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;

// Adjusts the size the item asks for; called after the default measure has filled in its values.
using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas& canvas, int& width, int& height)>;
// Draws the whole item in place of the default drawing.
using TAdvancedMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state)>;

class TMenuItem : public TComponent {
  KORVEL_CLASS(TMenuItem)
 public:
  // An item without owner and parent is a standalone item, for temporary use (drawing a native
  // item through the same code as a framework one).
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const String& Caption() const { return caption_; }
  void SetCaption(const String& v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v);
  String ShortCutText() const { return ShortCutToText(shortCut_); }
  const String& Hint() const { return hint_; }
  void SetHint(const String& v) { hint_ = v; }
  TAction* Action() const { return action_; }
  void SetAction(TAction* action);
  bool IsLine() const { return caption_ == L"-"; }

  TNotifyEvent OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

  // The submenu.
  TMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  int IndexOf(const TMenuItem* item) const;
  int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  // Frees every sub-item.
  void Clear();

  // The menu component at the root of this item's tree, or null.
  TMenu* GetParentMenu() const;
  // The images of the item's menu, or null.
  TImageList* GetImageList() const;
  // An item of a main menu's bar (drawn and measured as a bar item).
  bool IsTopLevel() const;

  // The native menu that holds the sub-items; created (and filled) on first use.
  HMENU Handle();
  bool HandleAllocated() const { return handle_ != nullptr; }
  // The command identifier the item reports in WM_COMMAND, WM_MEASUREITEM and WM_DRAWITEM.
  UINT Command() const { return command_; }
  // This item or a sub-item at any depth with that command, or null.
  TMenuItem* FindItem(UINT command);
  // This item or a sub-item at any depth whose native submenu is `menu`, or null.
  TMenuItem* FindItemByHandle(HMENU menu);
  // Whether `item` is this item or one of its sub-items at any depth.
  bool Contains(const TMenuItem* item) const;

  // Runs OnClick, or the action's execution when the item has an action and no handler.
  virtual void Click();
  // Lets the item's action update itself and copies its state into the item.
  void InitiateAction();
  // The size the item asks for: the default measure, then OnMeasureItem.
  void MeasureItem(TCanvas& canvas, int& width, int& height);
  // OnAdvancedDrawItem when assigned, the default drawing otherwise.
  void AdvancedDrawItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state);

  void SetParentComponent(TComponent* parent) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

 private:
  friend class TMenu;
  // Something the item shows changed: its parent's native menu is rebuilt, the menu told.
  void Changed();
  // The sub-items changed: this item's native menu and its entry in its parent are rebuilt.
  void SubItemsChanged();
  void RebuildHandle();
  void AppendNative(HMENU menu, bool ownerDraw, bool rightToLeft);
  void DestroyHandle();
  bool Updating() const;

  String caption_;
  bool enabled_ = true, visible_ = true, checked_ = false, default_ = false, radioItem_ = false;
  int imageIndex_ = -1;
  TShortCut shortCut_ = scNone;
  String hint_;
  TAction* action_ = nullptr;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  TMenu* menu_ = nullptr;  // set on the root item of a menu component only
  HMENU handle_ = nullptr;
  UINT command_ = 0;
};
