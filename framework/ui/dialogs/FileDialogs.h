#pragma once
// The system's file dialogs as components, so that a form's stored description can hold them with
// their filters. Filter is "text|pattern|text|pattern..." ("注册表恢复文件|*.reg").
#include <windows.h>
#include <commdlg.h>

#include "framework/ui/base/Component.h"
#include "framework/ui/base/Set.h"

enum class TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofNoReadOnlyReturn,
  ofNoDereferenceLinks,
  ofEnableSizing,
  ofDontAddToRecent,
  ofForceShowHidden,
};
using TOpenOptions = TSet<TOpenOption>;
const TEnumInfo& EnumInfoOf(TOpenOption);

class TOpenDialog : public TComponent {
  KORVEL_CLASS(TOpenDialog)
 public:
  explicit TOpenDialog(TComponent* owner);

  // Shows the dialog, owned by the active window of the program (or the application window);
  // true when the user chose a file, which FileName then holds as a full path; false when the
  // user cancelled. ECommonDialogError when the dialog failed.
  virtual bool Execute();

  const String& Filter() const { return filter_; }
  void SetFilter(const String& value) { filter_ = value; }
  int FilterIndex() const { return filterIndex_; }  // 1-based, as the system counts
  void SetFilterIndex(int value) { filterIndex_ = value; }
  const String& FileName() const { return fileName_; }
  void SetFileName(const String& value) { fileName_ = value; }
  const String& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const String& value) { defaultExt_ = value; }
  const String& InitialDir() const { return initialDir_; }
  void SetInitialDir(const String& value) { initialDir_ = value; }
  const String& Title() const { return title_; }
  void SetTitle(const String& value) { title_ = value; }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }

 protected:
  bool Run(bool save);
  // The system's dialog function; the one place a test can make the system's dialog fail.
  virtual BOOL ShowSystemDialog(OPENFILENAMEW& ofn, bool save);

 private:
  String filter_;
  int filterIndex_ = 1;
  String fileName_;
  String defaultExt_;
  String initialDir_;
  String title_;
  TOpenOptions options_{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
  KORVEL_CLASS(TSaveDialog)
 public:
  explicit TSaveDialog(TComponent* owner);
  bool Execute() override;
};

// An open dialog for pictures; without a Filter of its own it offers bitmaps and icons.
class TOpenPictureDialog : public TOpenDialog {
  KORVEL_CLASS(TOpenPictureDialog)
 public:
  explicit TOpenPictureDialog(TComponent* owner);
};

// The system's filter list: every '|' becomes a NUL, and the list ends in two NULs.
String FilterToSystemList(const String& filter);
// The OFN_ flags of a set of options (OFN_EXPLORER always).
DWORD OpenOptionsToFlags(TOpenOptions options);
