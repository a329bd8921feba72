/*
 * Implements the base of controls: position, visibility, text, font, color and cursor, published
 * to stored descriptions through the class info. Perform and windowed messages go through the
 * replaceable WindowProc, which starts out as WndProc. WndProc turns mouse messages into
 * MouseDown, MouseUp, Click and DblClick, and tracks mouse enter and leave. A control paints into
 * its parent's window, so invalidation targets the parent's handle. Font and color follow the
 * parent while ParentFont or ParentColor is on, and setting either of them directly turns that
 * flag off.
 */
#include "framework/ui/base/Control.h"
#include "framework/ui/menus/PopupMenu.h"

#include "framework/ui/graphics/Font.h"
#include "framework/ui/base/MessageCrackers.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/WinControl.h"

const TEnumInfo& EnumInfoOf(TAlign) {
  static const TEnumInfo info{L"TAlign", {L"alNone", L"alTop", L"alBottom", L"alLeft", L"alRight", L"alClient"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TAlignment) {
  static const TEnumInfo info{L"TAlignment", {L"taLeftJustify", L"taRightJustify", L"taCenter"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TBiDiMode) {
  static const TEnumInfo info{
      L"TBiDiMode", {L"bdLeftToRight", L"bdRightToLeft", L"bdRightToLeftNoAlign", L"bdRightToLeftReadingOnly"}};
  return info;
}

namespace {
// Lets a description give a cursor by one of these names. An unknown name returns false and leaves
// value unchanged.
bool CursorIdent(const String& ident, int64_t& value) {
  static const struct {
    const wchar_t* name;
    TCursor cursor;
  } kCursors[] = {{L"crDefault", crDefault}, {L"crArrow", crArrow}, {L"crIBeam", crIBeam},
                  {L"crHandPoint", crHandPoint}};
  for (const auto& c : kCursors)
    if (SameIdent(c.name, ident)) {
      value = c.cursor;
      return true;
    }
  return false;
}

TPropInfo CursorProp() {
  TPropInfo p = rtti::Prop<TControl>(L"Cursor", &TControl::Cursor, &TControl::SetCursor);
  p.IdentToOrdinal = &CursorIdent;
  return p;
}
}  // namespace

// Only arrow, I-beam and hand map to system cursors; crDefault and any other value give null.
HCURSOR CursorHandle(TCursor cursor) {
  switch (cursor) {
    case crArrow: return LoadCursorW(nullptr, IDC_ARROW);
    case crIBeam: return LoadCursorW(nullptr, IDC_IBEAM);
    case crHandPoint: return LoadCursorW(nullptr, IDC_HAND);
    default: return nullptr;
  }
}

const TClassInfo& TControl::StaticClass() {
  // "Caption" and "Text" both read and write the same caption; "PopupMenu" has only a setter.
  static const TClassInfo info = rtti::Describe<TControl, TComponent>(
      L"TControl",
      {rtti::Prop<TControl>(L"Left", &TControl::Left, &TControl::SetLeft),
       rtti::Prop<TControl>(L"Top", &TControl::Top, &TControl::SetTop),
       rtti::Prop<TControl>(L"Width", &TControl::Width, &TControl::SetWidth),
       rtti::Prop<TControl>(L"Height", &TControl::Height, &TControl::SetHeight),
       rtti::Prop<TControl>(L"ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth),
       rtti::Prop<TControl>(L"ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight),
       rtti::Prop<TControl>(L"Visible", &TControl::Visible, &TControl::SetVisible),
       rtti::Prop<TControl>(L"Enabled", &TControl::Enabled, &TControl::SetEnabled),
       rtti::Prop<TControl>(L"Caption", &TControl::Text, &TControl::SetText),
       rtti::Prop<TControl>(L"Text", &TControl::Text, &TControl::SetText),
       rtti::Prop<TControl>(L"Hint", &TControl::Hint, &TControl::SetHint),
       rtti::Reference<TControl>(L"PopupMenu", &TControl::SetPopupMenu),
       rtti::Prop<TControl>(L"Align", &TControl::Align, &TControl::SetAlign),
       rtti::Object<TControl>(L"Font", [](TControl& c) -> TPersistent* { return c.Font(); }),
       rtti::Prop<TControl>(L"ParentFont", &TControl::ParentFont, &TControl::SetParentFont),
       rtti::Color<TControl>(L"Color", &TControl::Color, &TControl::SetColor),
       rtti::Prop<TControl>(L"ParentColor", &TControl::ParentColor, &TControl::SetParentColor),
       CursorProp(),
       rtti::Event<TControl>(L"OnClick", &TControl::OnClick),
       rtti::Event<TControl>(L"OnDblClick", &TControl::OnDblClick),
       rtti::Event<TControl>(L"OnMouseEnter", &TControl::OnMouseEnter),
       rtti::Event<TControl>(L"OnMouseLeave", &TControl::OnMouseLeave)});
  return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  // Perform sends every message through WindowProc, so replacing it intercepts all of them.
  WindowProc = [this](TMessage& message) { WndProc(message); };
  // Any change of the font counts as an explicit choice and turns ParentFont off.
  font_->OnChange = [this](TObject*) {
    parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  // Removal is announced while the control is still whole. Owned components are freed next, then
  // mouse tracking forgets the control and the control leaves its parent.
  NotifyRemoval();
  Destroying();
  ForgetMouseControl(this);
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Leaves the old parent before entering the new one; a null parent only detaches the control.
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Unchanged bounds return early. Otherwise the parent repaints entirely for the old place, and
  // Invalidate below repaints the new one.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  if (parent_ && visible_) parent_->Invalidate();  // the old place of a windowless control
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

int TControl::ClientWidth() const {
  RECT r = ClientRect();
  return r.right - r.left;
}
int TControl::ClientHeight() const {
  RECT r = ClientRect();
  return r.bottom - r.top;
}
void TControl::SetClientWidth(int v) { SetWidth(v); }
void TControl::SetClientHeight(int v) { SetHeight(v); }

POINT TControl::ClientOrigin() const {
  // Adds the control's offset to its parent's origin: left 10 and top 5 in a parent whose origin
  // is (100, 50) give (110, 55).
  POINT p{left_, top_};
  if (parent_) {
    POINT o = parent_->ClientOrigin();
    p.x += o.x;
    p.y += o.y;
  }
  return p;
}

POINT TControl::ClientToScreen(POINT p) const {
  POINT o = ClientOrigin();
  return POINT{p.x + o.x, p.y + o.y};
}

POINT TControl::ScreenToClient(POINT p) const {
  POINT o = ClientOrigin();
  return POINT{p.x - o.x, p.y - o.y};
}

void TControl::SetVisible(bool v) {
  if (visible_ == v) return;
  // VisibleChanging sees the old value. CM_VISIBLECHANGED carries the new one in wParam.
  VisibleChanging();
  visible_ = v;
  if (parent_) parent_->Invalidate();
  Perform(CM_VISIBLECHANGED, v);
}

void TControl::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  ApplyEnabledToWindow();  // a handler of the notice sees the state the window has
  Perform(CM_ENABLEDCHANGED);
  Invalidate();
}

// False as soon as the control or any ancestor is hidden.
bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetText(const String& text) {
  if (caption_ == text) return;
  caption_ = text;
  Perform(CM_TEXTCHANGED);
  Invalidate();
}

void TControl::SetParentFont(bool v) {
  parentFont_ = v;
  if (v) SyncParentFont();
}

void TControl::SyncParentFont() {
  if (!parentFont_ || !parent_) return;
  // The handler is set aside so that the copy from the parent does not turn parentFont_ off;
  // FontChanged is then called once by hand.
  auto keep = std::move(font_->OnChange);
  font_->Assign(*parent_->Font());
  font_->OnChange = std::move(keep);
  FontChanged();
}

void TControl::SetColor(TColor c) {
  // An equal color still goes on while ParentColor is on, so that an explicit set detaches the
  // control from its parent's color.
  if (color_ == c && !parentColor_) return;
  color_ = c;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
  Invalidate();
}

void TControl::SetParentColor(bool v) {
  parentColor_ = v;
  if (v) SyncParentColor();
}

void TControl::SyncParentColor() {
  if (!parentColor_ || !parent_) return;
  color_ = parent_->Color();
  Perform(CM_COLORCHANGED);
  Invalidate();
}

void TControl::FontChanged() {
  Perform(CM_FONTCHANGED);
  Invalidate();
}

// Parent font and color are copied only after the whole description was read, when parent and
// flags are both set.
void TControl::Loaded() {
  TComponent::Loaded();
  SyncParentFont();
  SyncParentColor();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Result starts at 0, so a message that no handler answers returns 0.
  TMessage message{msg, wParam, lParam, 0};
  WindowProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_MOUSEMOVE:
      HandleMouse(message);
      break;
    case CM_MOUSEENTER:
      mouseInControl_ = true;
      if (OnMouseEnter) OnMouseEnter(this);
      break;
    case CM_MOUSELEAVE:
      mouseInControl_ = false;
      if (OnMouseLeave) OnMouseLeave(this);
      break;
  }
  // Runs for every message, after the control's own cases.
  DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::HandleMouse(TMessage& message) {
  const TWMMouse mouse(message);
  const int x = mouse.Pos.x, y = mouse.Pos.y;
  TShiftState shift = KeysToShiftState(mouse.Keys);
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      MouseDown(TMouseButton::mbLeft, shift, x, y);
      break;
    case WM_LBUTTONDBLCLK:
      pressed_ = true;
      if (clickEvents_) DblClick();
      // DblClick fires first when clickEvents_ is set, then MouseDown gets ssDouble added.
      MouseDown(TMouseButton::mbLeft, shift.Include(TShiftStateItem::ssDouble), x, y);
      break;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      MouseUp(TMouseButton::mbLeft, shift, x, y);
      // A click needs a press on this control and a release inside it: releasing at x equal to
      // Width(), one past the right edge, gives none.
      if (wasPressed && clickEvents_ && x >= 0 && y >= 0 && x < Width() && y < Height()) Click();
      break;
    }
    case WM_RBUTTONDOWN: MouseDown(TMouseButton::mbRight, shift, x, y); break;
    case WM_RBUTTONUP: MouseUp(TMouseButton::mbRight, shift, x, y); break;
    case WM_MOUSEMOVE: MouseMove(shift, x, y); break;
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState, int, int) {}

void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Invalidate() {
  // Nothing happens without a parent window or while the control or an ancestor is hidden. The
  // area is invalidated in the parent's window without erasing.
  if (!parent_ || !parent_->HandleAllocated() || !Showing()) return;
  RECT r = BoundsRect();
  InvalidateRect(parent_->Handle(), &r, FALSE);
}

void TControl::Update() {
  // Painting pending parts of the parent's window also paints this control.
  if (parent_) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (parent_) parent_->MoveToFront(this);
}

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState s;
  if (keys & MK_SHIFT) s.Include(TShiftStateItem::ssShift);
  if (keys & MK_CONTROL) s.Include(TShiftStateItem::ssCtrl);
  if (keys & MK_LBUTTON) s.Include(TShiftStateItem::ssLeft);
  if (keys & MK_RBUTTON) s.Include(TShiftStateItem::ssRight);
  if (keys & MK_MBUTTON) s.Include(TShiftStateItem::ssMiddle);
  // Mouse key flags carry no Alt, so Alt is read from the keyboard state, which is negative while
  // the key is down.
  if (GetKeyState(VK_MENU) < 0) s.Include(TShiftStateItem::ssAlt);
  return s;
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  // Unlinks from the old menu and links to the new one, so that freeing the menu reaches
  // Notification.
  if (popupMenu_) RemoveFreeNotification(popupMenu_);
  popupMenu_ = menu;
  if (popupMenu_) FreeNotification(popupMenu_);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // A freed popup menu is forgotten here, so the control never keeps a pointer to it.
  if (operation == TOperation::opRemove && component == popupMenu_) popupMenu_ = nullptr;
}
