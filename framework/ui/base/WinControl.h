#pragma once
// TWinControl: a control with its own window. Its native window procedure routes every message
// through WindowProc inside an exception barrier; it paints and feeds its windowless children,
// reflects notifications to the child that caused them and tracks which control the mouse is over.
#include <vector>

#include "framework/ui/base/Control.h"
#include "framework/ui/graphics/GdiHandles.h"

struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  String WinClassName;     // the registered class: the framework class's own name
  String BaseClassName;    // system class it is built on ("SysListView32"), empty for our own
  // The window is of the system class itself, subclassed, for code that finds it by that class name.
  bool KeepBaseClass = false;
  UINT ClassStyle = CS_DBLCLKS;
  HBRUSH Background = nullptr;
};

class TWinControl : public TControl {
  KORVEL_CLASS(TWinControl)
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  HWND Handle();  // creates the window when needed
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();
  // The control whose window this is, or null (also for windows of other code).
  static TWinControl* FindControl(HWND window);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The windowless child under a client point, or null.
  TControl* ControlAtPos(POINT p, bool allowDisabled = false) const;

  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  // Windowed children in tab order (recursively when `deep`), for keyboard navigation.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop, bool checkParent) const;

  bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  bool ContainsControl(const TControl* control) const;

  void SetBounds(int left, int top, int width, int height) override;
  RECT ClientRect() const override;
  void SetVisible(bool v) override;
  void SetText(const String& text) override;
  String Text() const override;
  void SetColor(TColor c) override;
  void Invalidate() override;
  void Update() override;
  bool IsWindowed() const override { return true; }
  POINT ClientOrigin() const override;

  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  // Destroys the window and creates it again, keeping the control's state. The control and
  // every windowed control beneath it get CM_RECREATEWND before and after, and Recreating() is
  // true in between, so a hook that sees WM_NCDESTROY can tell recreation from the end.
  void RecreateWnd();
  bool Recreating() const;
  // Paint through an off-screen buffer: WM_PAINT reaches WindowProc with the memory DC in
  // WParam, the system class (for controls built on one) paints into it with WM_PRINTCLIENT,
  // whatever comes after in WindowProc paints over that, and one copy goes to the screen.
  // Controls the framework paints itself are always buffered.
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool v);
  // The brush that erases the background in the control's colour.
  HBRUSH ColorBrush();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& params);
  virtual void DestroyWnd();
  // Called once the window exists, for controls that must send it their state.
  virtual void CreateHandleDone() {}
  // Called before the window goes away (recreation included), to keep state the window held.
  virtual void SaveWindowState() {}
  // Paints the windowless children into a DC whose origin is this control's client origin.
  void PaintControls(HDC dc, const RECT& updateRect);
  // The WM_PAINT of controls that paint themselves: composes into `dc`.
  virtual void PaintWindow(HDC dc);
  bool ownerPaints_ = false;  // the control draws itself in PaintWindow instead of its class
  // Inside a dispatch of this control's window: marks the control to be freed once the outermost
  // dispatch has returned, and answers true. Outside one, answers false and does nothing.
  bool FreeAfterDispatch();
  void FontChanged() override;
  void ApplyEnabledToWindow() override;

 private:
  friend class TControl;
  static LRESULT CALLBACK StdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  // The message handlers of WndProc, one per message; each passes on what it leaves to Inherited.
  void WMPaint(TMessage& message);
  void WMEraseBkgnd(TMessage& message);
  void WMMouse(TMessage& message);
  void WMMouseLeave(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMCaptureChanged(TMessage& message);
  void WMCancelMode(TMessage& message);
  void WMSetFocus(TMessage& message);
  void WMKillFocus(TMessage& message);
  void WMGetFont(TMessage& message);
  void WMDrawItem(TMessage& message);
  void WMMeasureItem(TMessage& message);
  void WMContextMenu(TMessage& message);
  // Sends a notification back to the child control that caused it, as CN_BASE + message.
  void ReflectToChild(TMessage& message, HWND child);
  void Inherited(TMessage& message);
  bool SelfPainted() const;
  void UpdateMouseControl(TControl* control);
  void UpdateZOrder();
  // Puts a child last in the z-order (above its siblings), for TControl::BringToFront.
  void MoveToFront(TControl* control);
  void SaveSubtreeState();
  void NotifyRecreation(WPARAM stage);
  void PrintSystemClass(HDC dc);
  void DestroyHandle();
  HFONT FontHandle();

  HWND handle_ = nullptr;
  WNDPROC defWndProc_ = nullptr;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  TControl* captureControl_ = nullptr;  // windowless child between its button down and up
  TControl* mouseControl_ = nullptr;    // control the cursor is over (this, or a windowless child)
  bool trackingLeave_ = false;
  TOwnedBrush colorBrush_;
  TColor colorBrushColor_ = 0;
  bool destroyingHandle_ = false;
  int dispatchDepth_ = 0;  // dispatches of this control's window now on the stack
  bool freeAfterDispatch_ = false;
  bool recreating_ = false;
  bool doubleBuffered_ = false;
};

// The control (windowed or not) under the mouse for the whole thread: hover tracking across windows.
TControl* CurrentMouseControl();
// Drops a control that goes away from the hover tracking, without telling it.
void ForgetMouseControl(TControl* control);
