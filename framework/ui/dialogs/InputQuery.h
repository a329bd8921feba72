#pragma once
// The input box: a modal framework form (window class "TForm") with the caption, a prompt label,
// an edit holding the given text (all of it selected), and the buttons 确定 (default, Enter, id
// IDOK) and 取消 (cancel, Esc, id IDCANCEL). Its components are named Prompt, Edit, OKButton and
// CancelButton, so that code driving the box can find them through Screen.FindForm.
#include "framework/core/Types.h"

// True with the edited text in `value` when the user confirmed; false (value untouched) when the
// box was cancelled or closed.
bool InputQuery(const String& caption, const String& prompt, String& value);
// The edited text, or `defaultValue` when the box was cancelled or closed.
String InputBox(const String& caption, const String& prompt, const String& defaultValue);
