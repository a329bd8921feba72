// The input box: a framework form with the prompt, the default text selected, and OK/Cancel by
// click, Enter, Esc or the close box; what InputQuery returns for each.
#include <gtest/gtest.h>

#include <optional>

#include "framework/core/Text.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/dialogs/InputQuery.h"
#include "framework/ui/controls/Label.h"
#include "tests/support/ModalDriver.h"

namespace {

// The window of a named child of the input box, for posting clicks to it or setting its text.
HWND Part(TCustomForm& f, const wchar_t* name) { return FindComponentAs<TWinControl>(f, name)->Handle(); }

// One scenario: the steps ModalDriver runs in turn against the open input box, and the text
// InputQuery should hand back.
struct QueryCase {
  const char* what;
  std::vector<ModalDriver::Step> steps;
  std::optional<String> result;  // nullopt: InputQuery returns false
};

TEST(InputQueryTest, ReturnsTheEditedTextOnlyWhenConfirmed) {
  // Makes a step that sets the edit's text directly through its window.
  const auto type = [](const wchar_t* text) {
    return [text](TCustomForm& f) { SetWindowTextW(Part(f, L"Edit"), text); };
  };
  // OK keeps the default; Enter confirms the typed text, an empty one included; Cancel, Esc and
  // the close box all refuse.
  const QueryCase cases[] = {
      {"确定 keeps the default", {[](TCustomForm& f) { PostClick(Part(f, L"OKButton")); }}, L"默认　值"},
      {"Enter after typing", {type(L"新的 文字"), [](TCustomForm&) { PostKeyToFocus(VK_RETURN); }}, L"新的 文字"},
      {"empty text", {type(L""), [](TCustomForm&) { PostKeyToFocus(VK_RETURN); }}, L""},
      {"取消", {type(L"x"), [](TCustomForm& f) { PostClick(Part(f, L"CancelButton")); }}, std::nullopt},
      {"Esc", {type(L"x"), [](TCustomForm&) { PostKeyToFocus(VK_ESCAPE); }}, std::nullopt},
      {"close box", {type(L"x"), [](TCustomForm& f) { PostCloseBox(f.Handle()); }}, std::nullopt},
  };
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.what);
    ModalDriver driver(c.steps);
    // The value starts as the default in each case, since InputQuery writes into it.
    String value = L"默认　值";
    const bool ok = InputQuery(L"标题", L"提示文字        ：", value);
    EXPECT_EQ(ok, c.result.has_value());
    // A refused query must leave the value as the default, whatever was typed into the edit.
    EXPECT_EQ(StringToUtf8(value), StringToUtf8(c.result.value_or(L"默认　值")));
    // Every step ran, and the driver did not have to close the form itself.
    EXPECT_EQ(driver.StepsRun(), c.steps.size());
    EXPECT_FALSE(driver.ClosedByForce());
  }
}

TEST(InputQueryTest, ShowsCaptionPromptAndTheDefaultTextAllSelected) {
  bool looked = false;
  // The first step inspects the box once it is open; the second closes it through its close box.
  ModalDriver driver({[&](TCustomForm& f) {
                        looked = true;
                        wchar_t cls[32] = {};
                        GetClassNameW(f.Handle(), cls, 32);
                        EXPECT_EQ(String(cls), L"TForm");
                        EXPECT_EQ(f.Caption(), L"标题");
                        EXPECT_EQ(FindComponentAs<TLabel>(f, L"Prompt")->Caption(), L"请输入：");
                        auto* edit = FindComponentAs<TEdit>(f, L"Edit");
                        EXPECT_EQ(GetFocus(), edit->Handle());
                        EXPECT_EQ(edit->Text(), L"abc");
                        // SelStart 0 and SelLength 3 select all of "abc".
                        EXPECT_EQ(edit->SelStart(), 0);
                        EXPECT_EQ(edit->SelLength(), 3);
                        EXPECT_EQ(GetDlgCtrlID(Part(f, L"OKButton")), IDOK);
                        EXPECT_EQ(GetDlgCtrlID(Part(f, L"CancelButton")), IDCANCEL);
                      },
                      [](TCustomForm& f) { PostCloseBox(f.Handle()); }});
  // Closed without OK, InputBox returns the default text it was given.
  EXPECT_EQ(InputBox(L"标题", L"请输入：", L"abc"), L"abc");
  EXPECT_TRUE(looked);
  EXPECT_EQ(Screen.FormCount(), 0) << "the input box is freed when it closes";
}

}  // namespace
