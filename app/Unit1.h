#pragma once
// The main window: four category buttons, the tweak list filled from the catalogue files, and the
// dispatch of a double-clicked item to the tweak its id names.
#include <windows.h>

#include "framework/ui/dialogs/FileDialogs.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/controls/Panel.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/controls/StatusBar.h"

class TForm1 : public TForm {
  KORVEL_CLASS(TForm1)
 public:
  explicit TForm1(TComponent* owner);

  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton4;
  TListView* ListView1;
  TStatusBar* StatusBar1;
  TPanel* Panel1;
  TImageList* ImageList1;
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;
  TOpenPictureDialog* OpenPictureDialog1;

  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void ListView1DblClick(TObject* Sender);

  // Fills the list from the catalogue file of a category (100, 200, 300 or 400).
  void LoadCatalogue(int base, TListView* list);
  // Runs the tweak whose id the first selected item carries; an id without a tweak does nothing.
  void RunTweak(TListView* list);
  // The catalogue file of a category: <folder of the executable>\view\<base>.txt.
  static String CataloguePath(int base);

  // The registry operations every tweak uses.
  void WriteStringValue(HKEY root, const String& keyPath, const String& valueName, const String& text);
  void WriteIntegerValue(HKEY root, const String& keyPath, const String& valueName, int32_t value);
  void ClearHistoryKey(HKEY root, const String& keyPath);

  // Dialog launchers: each creates a new dialog owned by this window and shows it modally.
  void ShowIntegerChoice(HKEY root, const String& keyPath, const String& firstCaption, const String& secondCaption,
                         const String& valueName, int32_t baseValue);
  void ShowStringChoice(HKEY root, const String& keyPath, const String& firstCaption, const String& secondCaption,
                        const String& firstValue, const String& secondValue, const String& valueName);
  void ShowDumpSetting();
  void ShowColorSetting(HKEY root, const String& keyPath, const String& valueName, const String& labelText);

  // Tweaks with a handler of their own, by id; the two-choice tweaks are rows of a table
  // (TweakChoice.cpp).
  void BackupRegistry();             // 101
  void RestoreRegistry();            // 102
  void ClearRecentDocuments();       // 107
  void ClearRunHistory();            // 108
  void SetWallpaper();               // 205
  void SetFontSmoothing();           // 209
  void SetClockText();               // 210
  void RemoveShortcutMarker();       // 211
  void SetWaitToKillTimeout();       // 302
  void SetHungAppTimeout();          // 304
  void SetCompanyName();             // 305
  void SetUserName();                // 306
  void ChooseDumpSetting();          // 307
  void SetDiskSpaceThreshold();      // 308
  void SetBrowserTitle();            // 401
  void SetStartPage();               // 402
  void SetLinkColor();               // 403
  void SetVisitedLinkColor();        // 404
  void SetBackgroundColor();         // 406
  void ClearTypedUrls();             // 408
};
