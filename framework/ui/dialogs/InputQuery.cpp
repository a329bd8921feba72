/*
 * Builds the input box in code. UnitsOf measures the form's font to get dialog units, and the
 * label, edit and two buttons are placed in those units. The client size then follows from the
 * widest and the lowest control, and the form is shown modally. Every control is created with the
 * form as owner, and the form is destroyed when the function returns.
 */
#include "framework/ui/dialogs/InputQuery.h"

#include <algorithm>
#include <memory>

#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/controls/Label.h"

namespace {
// Dialog units of the form's font: a quarter of the average character width, an eighth of its height.
struct DialogUnits {
  int x, y;
  // MulDiv rounds, so X(4) is one average character width and Y(8) one character height.
  int X(int units) const { return MulDiv(units, x, 4); }
  int Y(int units) const { return MulDiv(units, y, 8); }
};

DialogUnits UnitsOf(TFont& font) {
  TWindowDC screen;
  TSelectObject useFont(screen, font.Handle());
  static const wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE size{};
  GetTextExtentPoint32W(screen, kAlphabet, 52, &size);
  TEXTMETRICW tm{};
  GetTextMetricsW(screen, &tm);
  // The extent of 52 letters divided by 26 is twice the average width; adding 1 and halving rounds
  // it. For example, cx 364 gives 14, then (14+1)/2 = 7. Both units are at least 1.
  return DialogUnits{std::max<int>((size.cx / 26 + 1) / 2, 1), std::max<int>(tm.tmHeight, 1)};
}
}  // namespace

bool InputQuery(const String& caption, const String& prompt, String& value) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBorderStyle(TFormBorderStyle::bsDialog);
  form->SetBorderIcons(TBorderIcons{TBorderIcon::biSystemMenu});
  form->SetPosition(TPosition::poScreenCenter);
  form->SetCaption(caption);
  const DialogUnits du = UnitsOf(*form->Font());

  auto* label = new TLabel(form.get());
  label->SetName(L"Prompt");
  label->SetParent(form.get());
  label->SetCaption(prompt);
  label->SetBounds(du.X(8), du.Y(8), label->Width(), label->Height());

  // The client area is at least 180 units wide, and wider when the prompt plus its right margin
  // needs more.
  const int clientWidth = std::max(du.X(180), label->Left() + label->Width() + du.X(8));
  auto* edit = new TEdit(form.get());
  edit->SetName(L"Edit");
  edit->SetParent(form.get());
  edit->SetMaxLength(255);
  edit->SetText(value);
  // The edit's height is the font height plus 8 pixels, not dialog units.
  edit->SetBounds(du.X(8), label->Top() + label->Height() + du.Y(4), clientWidth - 2 * du.X(8), du.y + 8);

  const int buttonTop = edit->Top() + edit->Height() + du.Y(12);
  const int buttonWidth = du.X(50), buttonHeight = du.Y(14);
  auto* ok = new TButton(form.get());
  ok->SetName(L"OKButton");
  ok->SetParent(form.get());
  ok->SetCaption(L"确定");
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  // The buttons sit centred: OK ends 2 units left of the centre line, and Cancel starts 2 units
  // right of it.
  ok->SetBounds(clientWidth / 2 - buttonWidth - du.X(2), buttonTop, buttonWidth, buttonHeight);
  auto* cancel = new TButton(form.get());
  cancel->SetName(L"CancelButton");
  cancel->SetParent(form.get());
  cancel->SetCaption(L"取消");
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetBounds(clientWidth / 2 + du.X(2), buttonTop, buttonWidth, buttonHeight);

  form->SetClientWidth(clientWidth);
  form->SetClientHeight(buttonTop + buttonHeight + du.Y(8));
  form->SetActiveControl(edit);
  // Any result other than mrOk, including closing from the system menu, leaves value unchanged.
  if (form->ShowModal() != mrOk) return false;
  value = edit->Text();
  return true;
}

String InputBox(const String& caption, const String& prompt, const String& defaultValue) {
  String value = defaultValue;
  // The result is ignored because value only changes when the user confirmed.
  InputQuery(caption, prompt, value);
  return value;
}
