// The test helper that answers dialogs: what it records, and that it gives up instead of hanging.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/DialogWatcher.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The watcher presses the button from outside, so MessageBoxW returns the id of the button it
// chose.
TEST(DialogWatcherTest, RecordsAQuestionBoxAndPressesTheChosenButton) {
  DialogWatcher watcher(IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, L"确定要继续吗？", L"问题", MB_YESNO | MB_ICONQUESTION), IDNO);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  const TSeenDialog& box = watcher.Dialogs()[0];
  // "#32770" is the system's dialog class, which message boxes use.
  EXPECT_EQ(box.ClassName, L"#32770");
  EXPECT_EQ(box.Caption, L"问题");
  EXPECT_EQ(box.Text, L"确定要继续吗？");
  // The buttons are recorded in the order the box has them.
  EXPECT_THAT(box.Buttons, ElementsAre(Field(&TSeenButton::Id, IDYES), Field(&TSeenButton::Id, IDNO)));
  EXPECT_TRUE(box.HasIcon);
  EXPECT_EQ(box.Answer, IDNO);
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

TEST(DialogWatcherTest, PlainBoxHasNoIcon) {
  DialogWatcher watcher;
  EXPECT_EQ(MessageBoxW(nullptr, L"修改完成", L"提示", MB_OK), IDOK);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_FALSE(watcher.Dialogs()[0].HasIcon);
  EXPECT_THAT(watcher.Dialogs()[0].Buttons, ElementsAre(Field(&TSeenButton::Id, IDOK)));
}

TEST(DialogWatcherTest, AnswersSuccessiveDialogsInTurn) {
  DialogWatcher watcher;
  // One answer per dialog, in the order the dialogs appear.
  watcher.SetAnswers({IDRETRY, IDCANCEL, IDOK});
  EXPECT_EQ(MessageBoxW(nullptr, L"一", L"1", MB_RETRYCANCEL), IDRETRY);
  EXPECT_EQ(MessageBoxW(nullptr, L"二", L"2", MB_RETRYCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBoxW(nullptr, L"三", L"3", MB_OK), IDOK);
  EXPECT_EQ(MessageBoxW(nullptr, L"四", L"4", MB_OK), IDOK);  // the last answer repeats
  EXPECT_THAT(watcher.Dialogs(), SizeIs(4));
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

TEST(DialogWatcherTest, BoxWithoutTheWantedButtonIsClosedAndReported) {
  DialogWatcher watcher(IDYES);
  // An MB_OK box has no Yes button: the watcher still closes it, and records the failure.
  MessageBoxW(nullptr, L"只有确定", L"提示", MB_OK);
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_THAT(watcher.Failures(), SizeIs(1));
}

// A dialog whose OK button does nothing: the watcher must close it by force after its timeout.
INT_PTR CALLBACK StubbornProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

std::vector<WORD> StubbornTemplate() {
  // 64 zeroed words leave room for the whole template, and the zeros already serve as the menu,
  // class and title fields skipped below.
  std::vector<WORD> t(64, 0);
  auto* dlg = reinterpret_cast<DLGTEMPLATE*>(t.data());
  dlg->style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME;
  dlg->cdit = 1;
  dlg->cx = 100;
  dlg->cy = 40;
  size_t i = sizeof(DLGTEMPLATE) / sizeof(WORD);
  i += 3;      // no menu, default class, empty title
  i = (i + 1) & ~size_t{1};  // items are DWORD-aligned
  auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(t.data() + i);
  item->style = WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON;
  item->x = 10;
  item->y = 10;
  item->cx = 40;
  item->cy = 14;
  item->id = IDOK;
  i += sizeof(DLGITEMTEMPLATE) / sizeof(WORD);
  // 0xFFFF says that a class atom follows rather than a class name.
  t[i++] = 0xFFFF;
  t[i++] = 0x0080;  // the Button class
  t[i++] = L'O';
  t[i++] = L'K';
  t[i++] = 0;  // title
  t[i++] = 0;  // no creation data
  return t;
}

TEST(DialogWatcherTest, DialogThatIgnoresThePressIsClosedByForce) {
  const std::vector<WORD> templ = StubbornTemplate();
  // The second argument gives the watcher 500 ms before it closes the dialog by force.
  DialogWatcher watcher(IDOK, 500);
  // StubbornProc answers TRUE only to WM_INITDIALOG and never calls EndDialog, so pressing OK
  // leaves the dialog open.
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                                 reinterpret_cast<const DLGTEMPLATE*>(templ.data()), nullptr,
                                                 &StubbornProc, 0);
  // A dialog closed by force ends with IDCANCEL, not the IDOK that was pressed.
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_THAT(watcher.Failures(), SizeIs(1));
}

}  // namespace
