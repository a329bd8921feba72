#pragma once
// TControl: anything visible on a form, windowed or not. Every message a control handles goes
// through its replaceable WindowProc, so that other code (the skin engine) can watch or take over.
#include <windows.h>

#include <functional>
#include <memory>

#include "framework/ui/graphics/Color.h"
#include "framework/ui/base/Component.h"
#include "framework/ui/base/Messages.h"

class TWinControl;
class TFont;
class TCanvas;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TWndMethod = std::function<void(TMessage& message)>;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
const TEnumInfo& EnumInfoOf(TAlign);
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
const TEnumInfo& EnumInfoOf(TAlignment);
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
const TEnumInfo& EnumInfoOf(TBiDiMode);

// Cursor identifiers as descriptions spell them (crHandPoint = -21).
using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crIBeam = -4, crHandPoint = -21;
HCURSOR CursorHandle(TCursor cursor);

class TPopupMenu;

class TControl : public TComponent {
  KORVEL_CLASS(TControl)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  RECT BoundsRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }
  virtual RECT ClientRect() const { return RECT{0, 0, width_, height_}; }
  int ClientWidth() const;
  int ClientHeight() const;
  virtual void SetClientWidth(int v);
  virtual void SetClientHeight(int v);
  POINT ClientToScreen(POINT p) const;
  POINT ScreenToClient(POINT p) const;
  // The position of this control's client origin in its parent window's client coordinates.
  virtual POINT ClientOrigin() const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);
  // Visible here and in every parent.
  bool Showing() const;

  const String& Caption() const { return caption_; }
  void SetCaption(const String& text) { SetText(text); }
  virtual String Text() const { return caption_; }
  virtual void SetText(const String& text);

  TFont* Font() const { return font_.get(); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  TColor Color() const { return color_; }
  virtual void SetColor(TColor c);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c) { cursor_ = c; }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a) { align_ = a; }
  const String& Hint() const { return hint_; }
  void SetHint(const String& h) { hint_ = h; }
  // The menu a right click (or the menu key) over the control shows; forgotten when it is freed.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // The replaceable message method; initially it calls WndProc.
  TWndMethod WindowProc;
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual void WndProc(TMessage& message);
  // Messages nobody handled (windowed controls pass them to their window class).
  virtual void DefaultHandler(TMessage& message);

  virtual void Invalidate();
  virtual void Update();
  void Repaint();
  virtual void BringToFront();

  virtual void Click();
  virtual void DblClick();
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // True between CM_MOUSEENTER and CM_MOUSELEAVE.
  bool MouseInControl() const { return mouseInControl_; }
  // Windowless controls are painted by their parent; windowed ones paint themselves.
  virtual bool IsWindowed() const { return false; }

  void Loaded() override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void FontChanged();
  virtual void VisibleChanging() {}
  // Windowed controls give their window the new enabled state here.
  virtual void ApplyEnabledToWindow() {}
  // Takes the parent's font or colour where ParentFont/ParentColor ask for it.
  void SyncParentFont();
  void SyncParentColor();
  // Whether the framework turns the control's mouse presses into Click and DblClick. Controls that
  // click themselves (buttons) or that report clicks through notifications (common controls)
  // turn it off, so that no click is reported twice.
  bool clickEvents_ = true;
  bool mouseInControl_ = false;
  bool pressed_ = false;  // left button went down over the control
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

 private:
  void HandleMouse(TMessage& message);
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  String caption_;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TCursor cursor_ = crDefault;
  TAlign align_ = TAlign::alNone;
  String hint_;
  TPopupMenu* popupMenu_ = nullptr;
};

TShiftState KeysToShiftState(WPARAM keys);
