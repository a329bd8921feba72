#pragma once
// TWinSkinForm: takes over the non-client area of one top-level window (a framework form, a
// system dialog, a message box, an MDI frame or child) and draws it from the skin. It subclasses
// the window, answers the non-client messages itself, keeps the client area at the size it had
// under the system frame, shapes the window with a region where the border images have
// transparent parts, and owns the control skinners of the window.
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/ui/base/Component.h"
#include "framework/ui/base/WindowProcHook.h"
#include "framework/ui/base/WindowSubclass.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/graphics/GraphicsTypes.h"
#include "framework/ui/menus/MenuItem.h"

class TCustomForm;
class TMenuBtn;
class TNCObject;
class TPopupMenu;
class TSkinControl;
class TSkinData;
class TTimer;
class TWinSkinMenu;
class TWinSysButton;
enum class TSkinnerKind;

class TWinSkinForm : public TComponent {
  KORVEL_CLASS(TWinSkinForm)
 public:
  // SkinPhase.
  static constexpr int kPhaseAttached = 0, kPhaseActive = 1, kPhaseRefreshing = 3, kPhaseReleasing = 4,
                       kPhaseApplyingFrame = 5, kPhaseDestroyed = 6;
  // WindowKind, FrameKind, ShowState.
  static constexpr uint8_t kPlainWindow = 0, kMdiFrame = 1, kMdiChild = 2;
  static constexpr uint8_t kFrameSizable = 0, kFrameUnskinned = 2, kFrameFixed = 3;
  static constexpr uint8_t kShowNormal = 0, kShowMaximized = 1, kShowMinimized = 2;
  // CaptionStyles bits.
  static constexpr uint8_t kHasMaximizeBox = 1, kHasMinimizeBox = 2, kHasSystemMenu = 8;
  static constexpr unsigned kHoverInterval = 250;

  // The owner is the framework form, or null for a foreign window.
  explicit TWinSkinForm(TComponent* owner);
  ~TWinSkinForm() override;

  int32_t DisableTag = 0;  // published; stored only

  // Attaching and detaching.
  void AttachForm(TSkinData* skinData, TCustomForm* form);
  void AttachWindow(TSkinData* skinData);
  void Unskin();
  void ReleaseDestroyed();
  void UnskinPlain();

  // Frame geometry and shape.
  void ReadFrameMetrics();
  void FreeCaptionButtons();
  void ApplyFrameSize(bool rereadClient);
  void UpdateRegion();
  void DropRegion();
  void SetCaptionStyles(bool show);
  void ApplyMdiMaximized(bool value);
  void RefreshSkin();

  // Painting (frame coordinates). Border parts: 1 left, 2 right, 3 top, 4 bottom.
  void PaintFrame(HDC dc = nullptr);
  void PaintBorderPart(int part, const TRect& rect, HDC dc);
  // The part's border image at the given size, in the window's active or inactive state.
  std::unique_ptr<TBitmap> RenderBorderPart(int part, int width, int height);
  void PaintTitleBar(HDC dc);
  void PaintCaptionText(TCanvas& canvas, const TRect& titleRect);
  void LayoutCaptionButtons();
  bool IsCaptionButtonVisible(int index);
  void PaintCaptionButtons(TCanvas& canvas);
  void PaintCaptionButton(TWinSysButton& button, int state);
  void CaptureWindowIcon();

  // Caption actions and the system menu.
  void BuildSystemMenu();
  void ShowSystemMenu(POINT screenPoint);
  // Alt+Space: the skinned system menu without the double-click rule; false when the window has none.
  bool ShowSystemMenuFromKeyboard();
  void PopupSystemMenu(POINT screenPoint);
  void ExecuteCaptionAction(POINT screenPoint);
  void ToggleMaximize();
  void ToggleMinimize();
  void RestoreWindow();
  void SendToActiveMdiChild(UINT command);
  bool ActiveMdiChildMaximized() const;
  POINT ScreenToFrame(POINT screenPoint) const;

  // The skinned menu bar's drop-downs.
  bool DropDownMenu(TMenuBtn* button);
  void PostMenuClick(TMenuBtn& button);
  TMenuBtn* FindMenuAccelerator(wchar_t character) const;
  void EndMenuTracking();

  // Owner-drawn menu items (framework item events, and native items by message).
  void MeasureMenuItem(TObject* sender, TCanvas& canvas, int& width, int& height);
  void DrawSkinMenuItem(TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state);
  void DrawNativeMenuItem(HMENU menu, TMenuItem& item, bool selected, const TRect& rect, TCanvas& canvas);
  void DrawPlainMenuItem(TMenuItem& item, TCanvas& canvas, bool selected, const TRect& rect);
  void DrawMenuSeparator(TCanvas& canvas, const TRect& rect);
  void PaintMenuItemContent(TMenuItem& item, TCanvas& canvas, bool selected, const TRect& rect);
  static std::unique_ptr<TMenuItem> MakeTemporaryItem(HMENU menu, UINT command);
  // Switches the form's popup-menu components to skinned owner drawing, or back.
  void SkinPopupMenus(bool value);
  TNCObject* FindCaptionButton(POINT framePoint) const;

  // Control discovery: one skinner per control the skin can draw.
  void DiscoverControls(TComponent* container);
  void DiscoverChildWindows();
  void SkinChildWindow(HWND window);
  bool MapSkin3rd(const String& className, TComponent* component);
  bool IsControlSkinned(TComponent* component) const;
  bool HasScrollBars(TComponent* component) const;
  TSkinControl* FindChildSkinner(HWND window) const;
  // True when the skinner was in ControlSkinners already; otherwise it is appended.
  bool RegisterSkinner(TSkinControl* skinner);
  void Notification(TComponent* component, TOperation operation) override;

  bool Subclassed() const { return windowHook_.Attached(); }
  bool HasRegion() const { return regionOwned_; }
  bool IsForeign() const { return OwnerForm == nullptr; }
  bool XcMainMenu() const;

  // Fields read by the skin manager, the frame painting and the control skinners.
  String CaptionPrefix = L"  ";
  String CaptionText;
  String WindowClassName;
  bool SavedMenuUpdate = false;
  TRect SavedClientRect{};
  DWORD LastClickTime = 0, DoubleClickTime = 0;
  int32_t FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0;
  TRect WindowRect{};
  TRect CaptionTextRect{};
  TRect SystemFrameSize{};
  int32_t MenuBarHeight = 0;
  int32_t CaptionButtonCount = 0;
  bool TrackingMenu = false;
  bool RightToLeft = false;
  HWND MdiClient = nullptr;
  HWND NewMdiChild = nullptr;
  HMENU NativeMenu = nullptr;
  HMENU SystemMenu = nullptr;
  HMENU TrackedPopup = nullptr;
  TColor SavedColor = 0;
  DWORD WindowStyle = 0;
  int32_t RightButtonsLeft = 0;
  TNCObject* HotObject = nullptr;
  TCustomForm* OwnerForm = nullptr;
  HWND WindowHandle = nullptr;
  TCanvas WindowCanvas, ControlCanvas;
  TSkinData* SkinData = nullptr;
  std::vector<std::unique_ptr<TWinSysButton>> CaptionButtons;
  TBitmap IconBitmap, TitleCache;
  std::vector<TSkinControl*> ControlSkinners;  // owned, as components
  int32_t WindowWidth = 0, WindowHeight = 0;
  int32_t RegionWidth = 0, RegionHeight = 0;
  bool Active = true;
  uint8_t WindowKind = kPlainWindow;
  uint8_t FrameKind = kFrameSizable;
  uint8_t CaptionStyles = 0;
  uint8_t ShowState = kShowNormal;
  int SkinPhase = kPhaseAttached;
  TSkinControl* HotControl = nullptr;
  TWinSkinMenu* MenuBarSkinner = nullptr;  // owned; null without a skinned menu bar
  std::unique_ptr<TTimer> HoverTimer;
  std::unique_ptr<TFont> CaptionFont;
  std::unique_ptr<TPopupMenu> SystemPopupMenu;

 private:
  // The native window procedure and the form's framework procedure while skinned.
  void SkinWindowProc(TMessage& message);
  void FormWindowProcHook(TMessage& message);
  void MdiClientWindowProc(TMessage& message);
  void CallOld(TMessage& message) { windowHook_.CallPrevious(message); }
  void CallOldMdiClient(TMessage& message) { mdiClientHook_.CallPrevious(message); }
  bool SkinWindowStage1(TMessage& message);
  bool SkinWindowStage2(TMessage& message);
  void SkinWindowStage3(TMessage& message);
  void OnSkinnedNotify();
  void OnNcCalcSize(TMessage& message);
  void OnNcPaint(TMessage& message);
  void OnSize(TMessage& message);
  void OnGetMinMaxInfo(TMessage& message);
  void OnSysCommand(TMessage& message);
  void OnHoverTimer(TObject* sender);
  bool FramePaintable() const;
  // Stage 3 of the window procedure is live: the skin draws the non-client area now.
  bool NonClientSkinned() const;
  void OnNcMouse(TMessage& message);
  void OnNcActivate(TMessage& message);
  void CloseWindow();
  bool OnMeasureItem(TMessage& message);
  bool OnDrawItem(TMessage& message);
  void PaintItemBackground(TBitmap& bitmap, HMENU menu, const TRect& rect);
  void PaintSkinnedItem(TMenuItem& item, TBitmap& bitmap, bool selected);
  void SkinMenuItems(TMenuItem& parent, bool value);
  bool OfferToOnSkinControl(TComponent* container, TComponent* component);
  void DiscoverControl(TComponent* component);
  // A new skinner of the kind attached to a framework control or a bare window; false when the
  // kind has no skinner yet or the control could not be taken over.
  bool AttachSkinner(TSkinnerKind kind, TControl* control, bool changeColor);
  bool AttachWindowSkinner(TSkinnerKind kind, HWND window);
  void CallOldUndrawn(TMessage& message);
  void SkinNewMdiChild();
  void ReadCaptionText();
  void ReadShowState();
  void ReadFrameKind();
  void BuildCaptionButtons();
  void FreeControlSkinners();
  void FreeMenuBar();
  void RemoveWindowSubclasses();
  void GiveBackSystemFrame();
  void SetRegion(HRGN region);
  // The region of one border part: a rectangle, or the part's non-magenta pixels.
  HRGN BorderPartRegion(int part, const TRect& rect, bool shaped);
  TWindowSubclass windowHook_;
  TWindowProcHook formHook_;
  TWindowSubclass mdiClientHook_;
  // The title strip as painted before the caption buttons: what a button's frame is drawn over
  // when its state changes (most of a button image is see-through).
  TBitmap captionBackground_;
  // The previous procedure is running with the window marked hidden; the skinned frame is
  // painted when it returns.
  bool undrawnCall_ = false;
  bool regionOwned_ = false;  // the window holds a region we gave it (the system owns the handle)
  // Handlers given to the form's menu items outlive this skinner when the form keeps its menus;
  // they reach it through this, cleared when the skinner goes.
  std::shared_ptr<TWinSkinForm*> self_ = std::make_shared<TWinSkinForm*>(this);
};
