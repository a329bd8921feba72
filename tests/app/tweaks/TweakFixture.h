#pragma once
// The main window created in-process, tweaks run by id the way a double-click on their item runs
// them, and guards that give back every registry value and key security a test changed.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "app/Unit1.h"
#include "framework/core/Types.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/RegistryRead.h"
#include "tests/support/RegistryRestore.h"

class TweakTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Puts one item carrying `id` in the list, selects it and double-clicks it: the list's
  // notification goes through the main window, so an error the tweak lets rise reaches the
  // top-level error box as it would in the program.
  void RunTweak(int id);

  TForm1* form = nullptr;
};

// Takes write access to an existing key for the life of the guard (Wine enforces key DACLs, so
// opening it with KEY_ALL_ACCESS fails with access denied) and gives its own DACL back afterwards.
class WriteLock {
 public:
  WriteLock(HKEY root, const String& path);
  ~WriteLock();
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

 private:
  HKEY root_;
  String path_;
  std::vector<BYTE> descriptor_;
};

// A directory of its own under the temporary folder, with a blank in its name, removed afterwards
// with everything in it. File names stay ASCII: the host may lack a locale that Wine can map other
// characters of a file name to.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const String& Path() const { return path_; }
  String File(const String& name) const { return path_ + L"\\" + name; }
  void Write(const String& name, const std::string& bytes) const;

 private:
  String path_;
};

// Expectations on one box the watcher saw.
void ExpectOutcomeBox(const TSeenDialog& box, const String& text);  // "提示", one OK, no icon
void ExpectErrorBox(const TSeenDialog& box, const String& text);    // the top-level error box

// Types a name into the file-name field of an explorer-style file dialog.
void TypeFileName(HWND dialog, const String& name);

// Keys are opened in the 64-bit view unless `view` says KEY_WOW64_32KEY (where the 32-bit shell
// of the prefix looks for file associations).
void SetString(HKEY root, const String& path, const String& name, const String& text, REGSAM view = KEY_WOW64_64KEY);
void CreateKey(HKEY root, const String& path, DWORD options = REG_OPTION_NON_VOLATILE);

std::string Narrow(const String& text);
// A whole file's bytes (empty when it cannot be read).
std::string ReadBytes(const String& path);
