#pragma once
// Forms: top-level windows read from stored descriptions, shown modeless or modal, with default
// and cancel keys and Tab navigation.
#include "framework/ui/base/WinControl.h"

class TMainMenu;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
const TEnumInfo& EnumInfoOf(TFormBorderStyle);
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
const TEnumInfo& EnumInfoOf(TBorderIcon);
using TBorderIcons = TSet<TBorderIcon>;
enum class TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
const TEnumInfo& EnumInfoOf(TPosition);
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
const TEnumInfo& EnumInfoOf(TFormStyle);

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                       mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO;

class TCustomForm : public TWinControl {
  KORVEL_CLASS(TCustomForm)
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v) { borderStyle_ = v; }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons v) { borderIcons_ = v; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition v) { position_ = v; }
  TFormStyle FormStyle() const { return formStyle_; }
  // Switching into or out of an MDI style once the window exists is refused with an exception:
  // the window would have to change parent and procedure under its children.
  void SetFormStyle(TFormStyle v);
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v) { modalResult_ = v; }
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }

  void SetClientWidth(int v) override;
  void SetClientHeight(int v) override;
  RECT ClientRect() const override;

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // Moves the focus to the next (or previous) control in tab order.
  void SelectNext(TWinControl* current, bool forward);
  bool Active() const;

  // MDI. A form with fsMDIForm owns an MDI client window that holds its fsMDIChild forms; an
  // MDI child lives in the client of the main form when that is an MDI form, else of the first
  // MDI form of the screen, and refuses to be created without one.
  HWND ClientHandle() const { return clientHandle_; }
  TCustomForm* ActiveMDIChild() const;
  int MDIChildCount() const;
  TCustomForm* MDIChildren(int index) const;  // in the screen's order of forms

  void Show();
  int ShowModal();
  bool IsModal() const { return modal_; }
  void Close();
  // Frees the form once the messages now waiting have been handled.
  void Release();

  // The menu bar. Every change of it reaches the window as CM_MENUCHANGED (sent, so that a native
  // subclass of the window sees it too); the form then shows the menu's native handle again.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  // Runs the enabled, visible menu item whose ShortCut is `shortCut` (scShift | scCtrl | scAlt
  // with the virtual key); false when no item has it.
  bool IsShortCut(uint16_t shortCut);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnDestroy;

  void Loaded() override;
  void WndProc(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void DestroyWnd() override;
  void DefaultHandler(TMessage& message) override;
  // Reads the stored description named after the form's class (the root of the description is the form).
  void InitInheritedComponent();
  // Enter, Esc, Tab and arrows that no control wanted.
  virtual bool DialogKey(WPARAM key);
  void SaveWindowState() override;

 private:
  void CMDialogKey(TMessage& message);
  void CMRelease(TMessage& message);
  void WMClose(TMessage& message);
  void WMActivate(TMessage& message);
  void WMSizeOrMove(TMessage& message);
  void RememberFocus(TWinControl*& slot, TWinControl* control);
  // Gives the focus back to the control that had it when the form was last deactivated.
  void RestoreFocus();
  void ApplyPosition();
  void FixClientSize();
  // Menu commands, popup opening, menu characters and owner-drawn menu items go to the menu's items.
  bool DispatchMenuMessage(TMessage& message);
  void AttachMenu();
  void ShowApplicationIcon();
  void DetachMenu();
  TMainMenu* menu_ = nullptr;
  void CreateMDIClient();
  HWND MDIClientForChild() const;
  std::vector<TCustomForm*> MDIChildList() const;
  HWND clientHandle_ = nullptr;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
  TPosition position_ = TPosition::poDesigned;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  TModalResult modalResult_ = mrNone;
  bool keyPreview_ = false;
  bool modal_ = false;
  int clientWidth_ = -1, clientHeight_ = -1;
  TWinControl* activeControl_ = nullptr;
  TWinControl* lastFocused_ = nullptr;
};

class TForm : public TCustomForm {
  KORVEL_CLASS(TForm)
 public:
  using TCustomForm::TCustomForm;
};

// Keys offered to the form of the control they go to, before they are dispatched: a key down that
// is a menu item's shortcut runs the item; a character key (WM_CHAR the focused control does not
// take, or any WM_SYSCHAR) goes to the form as CM_DIALOGCHAR. True when the form used the key.
bool OfferKeyToForm(const MSG& msg);

// The form that holds a control, or null.
TCustomForm* GetParentForm(const TControl* control);

// Every form of the program, in creation order, found by window handle.
class TScreen {
 public:
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
  TCustomForm* FindForm(HWND window) const;
  TCustomForm* ActiveForm() const;
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);

 private:
  std::vector<TCustomForm*> forms_;
};

extern TScreen Screen;
