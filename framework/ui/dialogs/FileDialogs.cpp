/*
 * Maps the file dialog components onto GetOpenFileNameW and GetSaveFileNameW. Run turns the stored
 * properties into an OPENFILENAMEW: the filter becomes a NUL-separated list and the options become
 * OFN_ flags. It hands that structure to RunCommonDialog, and only on confirm copies the chosen
 * path and filter index back. TSaveDialog reuses Run with save set, and TOpenPictureDialog only
 * presets a filter.
 */
#include "framework/ui/dialogs/FileDialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/dialogs/CommonDialogError.h"

namespace {

struct TOptionFlag {
  TOpenOption Option;
  DWORD Flag;
};
// Each option pairs with exactly one flag; OpenOptionsToFlags ORs in the flag of every option the
// set contains.
constexpr TOptionFlag kOptionFlags[] = {
    {TOpenOption::ofReadOnly, OFN_READONLY},
    {TOpenOption::ofOverwritePrompt, OFN_OVERWRITEPROMPT},
    {TOpenOption::ofHideReadOnly, OFN_HIDEREADONLY},
    {TOpenOption::ofNoChangeDir, OFN_NOCHANGEDIR},
    {TOpenOption::ofPathMustExist, OFN_PATHMUSTEXIST},
    {TOpenOption::ofFileMustExist, OFN_FILEMUSTEXIST},
    {TOpenOption::ofCreatePrompt, OFN_CREATEPROMPT},
    {TOpenOption::ofNoReadOnlyReturn, OFN_NOREADONLYRETURN},
    {TOpenOption::ofNoDereferenceLinks, OFN_NODEREFERENCELINKS},
    {TOpenOption::ofEnableSizing, OFN_ENABLESIZING},
    {TOpenOption::ofDontAddToRecent, OFN_DONTADDTORECENT},
    {TOpenOption::ofForceShowHidden, OFN_FORCESHOWHIDDEN},
};

// Long paths are allowed up to 32767 characters.
constexpr size_t kFileBufferLength = 32768;

}  // namespace

// The names are listed in TOpenOption's declaration order.
const TEnumInfo& EnumInfoOf(TOpenOption) {
  static const TEnumInfo info{L"TOpenOption",
                              {L"ofReadOnly", L"ofOverwritePrompt", L"ofHideReadOnly", L"ofNoChangeDir",
                               L"ofPathMustExist", L"ofFileMustExist", L"ofCreatePrompt", L"ofNoReadOnlyReturn",
                               L"ofNoDereferenceLinks", L"ofEnableSizing", L"ofDontAddToRecent",
                               L"ofForceShowHidden"}};
  return info;
}

// For example, "文本|*.txt" becomes "文本", NUL, "*.txt", NUL, NUL. The string's own terminator adds
// one more NUL, which the system ignores.
String FilterToSystemList(const String& filter) {
  String list = filter;
  for (wchar_t& c : list)
    if (c == L'|') c = L'\0';
  list.push_back(L'\0');
  list.push_back(L'\0');
  return list;
}

// An empty set yields OFN_EXPLORER alone.
DWORD OpenOptionsToFlags(TOpenOptions options) {
  DWORD flags = OFN_EXPLORER;
  for (const TOptionFlag& entry : kOptionFlags)
    if (options.Contains(entry.Option)) flags |= entry.Flag;
  return flags;
}

const TClassInfo& TOpenDialog::StaticClass() {
  static const TClassInfo info = rtti::Describe<TOpenDialog, TComponent>(
      L"TOpenDialog", {
                          rtti::Prop<TOpenDialog>(L"DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt),
                          rtti::Prop<TOpenDialog>(L"FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName),
                          rtti::Prop<TOpenDialog>(L"Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter),
                          rtti::Prop<TOpenDialog>(L"FilterIndex", &TOpenDialog::FilterIndex,
                                                  &TOpenDialog::SetFilterIndex),
                          rtti::Prop<TOpenDialog>(L"InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir),
                          rtti::Prop<TOpenDialog>(L"Options", &TOpenDialog::Options, &TOpenDialog::SetOptions),
                          rtti::Prop<TOpenDialog>(L"Title", &TOpenDialog::Title, &TOpenDialog::SetTitle),
                      });
  return info;
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

bool TOpenDialog::Execute() { return Run(false); }

bool TOpenDialog::Run(bool save) {
  // An empty filter stays empty, so lpstrFilter is null instead of pointing at a list of bare
  // NULs.
  const String filter = filter_.empty() ? String() : FilterToSystemList(filter_);
  String defaultExt = defaultExt_;
  // Only one leading dot is removed: ".reg" becomes "reg", while "..reg" becomes ".reg".
  if (!defaultExt.empty() && defaultExt.front() == L'.') defaultExt.erase(0, 1);

  // The buffer starts zero-filled and the initial name is cut to 32767 characters, so at least one
  // terminating NUL always remains.
  std::vector<wchar_t> file(kFileBufferLength, L'\0');
  fileName_.copy(file.data(), std::min(fileName_.size(), file.size() - 1));

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = DialogOwnerWindow();
  ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  // Zero or negative indexes are passed as 1, the first filter.
  ofn.nFilterIndex = static_cast<DWORD>(filterIndex_ > 0 ? filterIndex_ : 1);
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = initialDir_.empty() ? nullptr : initialDir_.c_str();
  ofn.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
  ofn.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
  ofn.Flags = OpenOptionsToFlags(options_);

  // The lambda captures ofn by reference, so the system writes its results into the same structure
  // that is read after it returns.
  if (!RunCommonDialog(save ? L"保存文件对话框" : L"打开文件对话框", [&] { return ShowSystemDialog(ofn, save); }))
    return false;
  // On cancel this is skipped, so FileName and FilterIndex keep their previous values; on confirm
  // the path is read up to the first NUL in the buffer.
  fileName_ = file.data();
  filterIndex_ = static_cast<int>(ofn.nFilterIndex);
  return true;
}

BOOL TOpenDialog::ShowSystemDialog(OPENFILENAMEW& ofn, bool save) {
  return save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
}

const TClassInfo& TSaveDialog::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSaveDialog, TOpenDialog>(L"TSaveDialog");
  return info;
}

TSaveDialog::TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

bool TSaveDialog::Execute() { return Run(true); }

const TClassInfo& TOpenPictureDialog::StaticClass() {
  static const TClassInfo info = rtti::Describe<TOpenPictureDialog, TOpenDialog>(L"TOpenPictureDialog");
  return info;
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* owner) : TOpenDialog(owner) {
  // The preset goes through SetFilter, so any Filter assigned afterwards replaces it.
  SetFilter(L"图片 (*.bmp;*.ico)|*.bmp;*.ico|位图 (*.bmp)|*.bmp|图标 (*.ico)|*.ico");
}
