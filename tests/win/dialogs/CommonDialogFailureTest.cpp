// A common dialog that fails is an error that names the failure, never a Cancel; a dialog the
// user cancels is still a plain false, also right after a failure. The failures are real ones of
// the system's dialog library, asked for a structure of a wrong size or a template that does not exist.
#include <gtest/gtest.h>

#include "framework/ui/dialogs/ColorDialog.h"
#include "framework/ui/dialogs/CommonDialogError.h"
#include "framework/ui/dialogs/FileDialogs.h"
#include "tests/support/DialogWatcher.h"

namespace {

constexpr wchar_t kMissingTemplate[] = L"KORVEL_NO_SUCH_TEMPLATE";

class TOpenDialogWithBadStructure : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  BOOL ShowSystemDialog(OPENFILENAMEW& ofn, bool save) override {
    ofn.lStructSize = 1;
    return TOpenDialog::ShowSystemDialog(ofn, save);
  }
};

class TColorDialogWithMissingTemplate : public TColorDialog {
 public:
  using TColorDialog::TColorDialog;

 protected:
  BOOL ShowSystemDialog(CHOOSECOLORW& cc) override {
    cc.Flags |= CC_ENABLETEMPLATE;
    cc.hInstance = reinterpret_cast<HWND>(GetModuleHandleW(nullptr));
    cc.lpTemplateName = kMissingTemplate;
    return TColorDialog::ShowSystemDialog(cc);
  }
};

template <class Dialog>
void ExpectNamedFailure(const char* which) {
  SCOPED_TRACE(which);
  DialogWatcher watcher(IDCANCEL);  // should a dialog open after all, the test ends instead of hanging
  Dialog dialog(nullptr);
  try {
    dialog.Execute();
    ADD_FAILURE() << "a failed dialog was reported as Cancel";
  } catch (const ECommonDialogError& e) {
    EXPECT_NE(e.Code, 0u);
    EXPECT_NE(e.Message.find(L"CDERR_"), String::npos) << "the failure is not named";
  }
  EXPECT_TRUE(watcher.Dialogs().empty());
}

TEST(CommonDialogFailureTest, AFailedDialogRaisesAnErrorNamingTheFailure) {
  ExpectNamedFailure<TOpenDialogWithBadStructure>("open");
  ExpectNamedFailure<TColorDialogWithMissingTemplate>("colour");
}

TEST(CommonDialogFailureTest, ACancelledDialogIsFalseWithoutAnError) {
  // A failure first: the library's error code is still set when the cancel comes.
  EXPECT_THROW(TColorDialogWithMissingTemplate(nullptr).Execute(), ECommonDialogError);
  DialogWatcher watcher(IDCANCEL);
  TColorDialog colour(nullptr);
  EXPECT_FALSE(colour.Execute());
  TOpenDialog open(nullptr);
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(watcher.Dialogs().size(), 2u);
}

}  // namespace
