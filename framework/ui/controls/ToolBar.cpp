/*
 * Wraps the system tool bar window around a list of TToolButton objects held in buttons_. The list
 * is the source of truth. UpdateButtons deletes every native button and adds one per entry
 * whenever a button joins, leaves or changes, and again when the window is made. A click comes
 * back as CN_COMMAND with an id that maps to the button's place in the list, and goes to that
 * button's Click.
 */
#include "framework/ui/controls/ToolBar.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/controls/ToolButton.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TToolBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TToolBar, TWinControl>(
      L"TToolBar", {rtti::Prop<TToolBar>(L"Flat", &TToolBar::Flat, &TToolBar::SetFlat),
                    rtti::Prop<TToolBar>(L"ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions),
                    rtti::Reference<TToolBar>(L"Images", &TToolBar::SetImages)});
  return info;
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 150, 29);
  SetAlign(TAlign::alTop);
  clickEvents_ = false;
}

TToolBar::~TToolBar() {
  // Clearing each button's back pointer keeps its destructor and SetParent from calling into this
  // bar once it is gone.
  for (TToolButton* button : buttons_) button->toolBar_ = nullptr;
  buttons_.clear();
  Destroying();
}

void TToolBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = TOOLBARCLASSNAMEW;
  // The bar keeps the place its description gave it; the parent does not move it.
  params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_TOOLTIPS;
  if (flat_) params.Style |= TBSTYLE_FLAT;
  if (!showCaptions_) params.Style |= TBSTYLE_LIST;
}

void TToolBar::CreateHandleDone() {
  // The struct size is sent before any buttons are added. This whole method reruns when the image
  // list changes, which also rebuilds the buttons.
  SendMessageW(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_ ? images_->Handle() : nullptr));
  UpdateButtons();
}

void TToolBar::AddButton(TToolButton* button) {
  buttons_.push_back(button);
  button->toolBar_ = this;
  UpdateButtons();
}

void TToolBar::RemoveButton(TToolButton* button) {
  buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), button), buttons_.end());
  button->toolBar_ = nullptr;
  // While the bar is being destroyed the native row is not rebuilt.
  if (!IsDestroying()) UpdateButtons();
}

void TToolBar::UpdateButtons() {
  if (!HandleAllocated()) return;
  // TB_DELETEBUTTON returns nonzero while it removed a button, so the loop empties the native row.
  while (SendMessageW(Handle(), TB_DELETEBUTTON, 0, 0)) {
  }
  std::vector<TBBUTTON> native(buttons_.size());
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const TToolButton* b = buttons_[i];
    TBBUTTON& t = native[i];
    // Command ids follow the order of the row; the click comes back with the id.
    t.idCommand = static_cast<int>(i) + 1;
    // An image index is used only when there is an image list; otherwise the button gets no image.
    t.iBitmap = b->ImageIndex() >= 0 && images_ ? b->ImageIndex() : I_IMAGENONE;
    // Indexed by the style's enum value: tbsButton, tbsCheck and tbsSeparator, in that order.
    static constexpr BYTE kStyles[] = {BTNS_BUTTON, BTNS_CHECK, BTNS_SEP};
    t.fsStyle = kStyles[static_cast<int>(b->Style())];
    t.fsState = static_cast<BYTE>((b->Enabled() ? TBSTATE_ENABLED : 0) | (b->Down() ? TBSTATE_CHECKED : 0));
    // Without an image list the caption is always passed, so the button is not blank. The value -1
    // means no text.
    t.iString = showCaptions_ || !images_ ? reinterpret_cast<INT_PTR>(b->Caption().c_str()) : -1;
  }
  if (!native.empty()) SendMessageW(Handle(), TB_ADDBUTTONSW, native.size(), reinterpret_cast<LPARAM>(native.data()));
}

void TToolBar::SetFlat(bool v) {
  if (flat_ == v) return;
  flat_ = v;
  RecreateWnd();
}

void TToolBar::SetShowCaptions(bool v) {
  if (showCaptions_ == v) return;
  showCaptions_ = v;
  RecreateWnd();
}

void TToolBar::SetImages(TImageList* images) {
  images_ = images;
  if (images) images->FreeNotification(this);
  // Sending the new list and rebuilding the buttons is the same work as after creation, so it is
  // reused.
  if (HandleAllocated()) CreateHandleDone();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == images_) {
    images_ = nullptr;
    if (HandleAllocated() && !IsDestroying()) CreateHandleDone();
  }
}

void TToolBar::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    // Ids start at 1, so id 3 is the button at index 2. Ids outside the list are ignored but still
    // not passed on.
    const int index = LOWORD(message.WParam) - 1;
    if (index >= 0 && index < ButtonCount()) {
      TToolButton* b = Buttons(index);
      if (b->Style() == TToolButtonStyle::tbsCheck)
        b->down_ = SendMessageW(Handle(), TB_ISBUTTONCHECKED, LOWORD(message.WParam), 0) != 0;
      b->Click();
    }
    return;
  }
  if (message.Msg == WM_ERASEBKGND) {
    // The bar shows its Color (a skin sets it to its button face).
    RECT r;
    GetClientRect(Handle(), &r);
    FillRect(reinterpret_cast<HDC>(message.WParam), &r, ColorBrush());
    message.Result = 1;
    return;
  }
  TWinControl::WndProc(message);
}
