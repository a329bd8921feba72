/*
 * Helpers for the run-time skin tests: paths of the two packed skins, writing and reading whole
 * files, reading a skin's border pictures straight from its container with TSkinReader, and
 * checking which frame of those pictures a window shows on screen. TOpenWindows places a choice
 * dialog and the gallery beside the main window, each shown skinned, and its destructor closes
 * them and reactivates the main window. AllRespondAndRepaint and LoadSkinFileAndWait give up after
 * a timeout instead of hanging.
 */
#include "tests/win/skin_engine/RunTimeSkinFixture.h"

#include <sstream>

#include "app/dialogs/Unit2.h"
#include "framework/core/Streams.h"
#include "framework/ui/base/Application.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinReader.h"
#include "tests/win/skin_engine/FrameFixture.h"
#include "tools/skinpreview/GalleryForm.h"

// Each path joins the KORVEL_SKINS_DIR literal with the file name at compile time.
String ShippedSkinPath() { return KORVEL_SKINS_DIR L"/default.skn"; }
String CopperSkinPath() { return KORVEL_SKINS_DIR L"/copper.skn"; }

String WriteTempSkin(const String& fileName, const TBytes& bytes) {
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  const String path = String(dir) + fileName;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // An empty path means the file could not be created; a short or failed write also ends in an
  // empty path.
  if (file == INVALID_HANDLE_VALUE) return L"";
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  CloseHandle(file);
  return ok ? path : L"";
}

TBytes ReadFileBytes(const String& path) {
  TMemoryStream stream;
  stream.LoadFromFile(path);
  return stream.Bytes();
}

bool ReadFramePictures(const String& skinPath, TFramePictures& pictures) {
  TMemoryStream container;
  container.LoadFromFile(skinPath);
  TSkinReader reader;
  if (!reader.ReadSkin(container)) return false;
  for (auto [name, bitmap] : {std::pair{L"top.bmp", &pictures.Top}, std::pair{L"left.bmp", &pictures.Left},
                              std::pair{L"right.bmp", &pictures.Right}}) {
    TMemoryStream member;
    reader.ExtractMember(String(name), member);
    // A member missing from the container extracts as an empty stream, so a missing, unloadable or
    // empty picture fails the whole read.
    if (member.Size() == 0 || !bitmap->LoadFromStream(member) || bitmap->Empty()) return false;
  }
  return true;
}

int FrameShown(HWND window, const TFramePictures& pictures, String* mismatch) {
  const std::unique_ptr<TBitmap> shot = CaptureScreen(window);
  if (!shot) {
    if (mismatch) *mismatch = L"no capture";
    return 0;
  }
  // Each picture holds two frames: side by side in Left and Right, stacked in Top. For example, a
  // Left picture 8 pixels wide gives side 4, so frame 1 is columns 0 to 3 and frame 2 is columns 4
  // to 7.
  const int side = pictures.Left.Width() / 2, title = pictures.Top.Height() / 2;
  const int w = shot->Width(), h = shot->Height();
  int fewest = -1;
  String first;
  for (int frame = 0; frame < 2; ++frame) {
    int mismatched = 0;
    String where;
    auto expect = [&](int x, int y, TColor want) {
      const TColor got = Rgb(shot->PixelColor(x, y));
      if (got == Rgb(want)) return;
      // Only the first differing point of each frame is described; later ones are only counted.
      if (mismatched++ == 0) {
        std::wostringstream text;
        text << L"frame " << frame + 1 << L" at (" << x << L", " << y << L") want " << std::hex << Rgb(want)
             << L" got " << got;
        where = text.str();
      }
    };
    for (int x = 0; x < side; ++x)
      for (int y : {h / 3, h / 2, 2 * h / 3}) {
        expect(x, y, pictures.Left.PixelColor(frame * side + x, pictures.Left.Height() / 2));
        expect(w - side + x, y, pictures.Right.PixelColor(frame * side + x, pictures.Right.Height() / 2));
      }
    // The title rows are probed one column past the left border and compared with the middle
    // column of Top.
    for (int y = 0; y < title; ++y) expect(side + 1, y, pictures.Top.PixelColor(pictures.Top.Width() / 2, frame * title + y));
    // The first frame with no differing point wins, so frame 1 is tried first.
    if (mismatched == 0) return frame + 1;
    // Across frames, the one with fewer differences keeps its first mismatch; on a tie, frame 1's
    // mismatch is kept.
    if (fewest < 0 || mismatched < fewest) fewest = mismatched, first = where;
  }
  if (mismatch) *mismatch = first;
  return 0;
}

TOpenWindows::TOpenWindows() {
  // The static initializer runs RegisterGalleryClasses only once per process, however many
  // TOpenWindows are built.
  static const bool registered = [] {
    RegisterGalleryClasses();
    return true;
  }();
  (void)registered;
  SetWindowPos(MainForm().Handle(), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  choice_ = std::make_unique<TForm2>(nullptr);
  choice_->FirstCaption = L"显示";
  choice_->SecondCaption = L"隐藏";
  choice_->Show();
  ShowSkinned(choice_->Handle());
  gallery_ = std::make_unique<TGalleryForm>(nullptr);
  gallery_->Show();
  ShowSkinned(gallery_->Handle());
  // Both centre themselves when shown: moved apart afterwards, so that none covers another.
  SetWindowPos(choice_->Handle(), nullptr, 470, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(gallery_->Handle(), nullptr, 10, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TOpenWindows::~TOpenWindows() {
  // Both dialogs are destroyed before the main window is reactivated.
  gallery_.reset();
  choice_.reset();
  ShowAndActivate(MainForm().Handle());
}

std::vector<HWND> TOpenWindows::Handles() const { return {MainForm().Handle(), choice_->Handle(), gallery_->Handle()}; }

const char* TOpenWindows::NameOf(size_t index) {
  static const char* const names[] = {"main window", "choice dialog", "gallery"};
  return index < 3 ? names[index] : "?";
}

bool AllRespondAndRepaint(const std::vector<HWND>& windows, String* failed) {
  for (HWND window : windows) {
    DWORD_PTR answer = 0;
    // WM_NULL is sent before and after the redraw, each with a 5-second timeout, so a hung window
    // fails the check instead of blocking it.
    const bool responded = IsWindow(window) &&
                           SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer) &&
                           RedrawWindow(window, nullptr, nullptr,
                                        RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW) &&
                           SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
    if (!responded) {
      if (failed) *failed = WindowClassName(window);
      return false;
    }
  }
  return true;
}

bool LoadSkinFileAndWait(const String& path, DWORD timeoutMs) {
  TSkinData& data = MainSkinData();
  int actions = 0;
  // The handler captures the local counter by reference; TUnhook clears it on every exit path, so
  // the skin data is never left holding a handler after this function returns.
  data.OnSkinChanged = [&](TObject*) { ++actions; };
  struct TUnhook {
    TSkinData& Data;
    ~TUnhook() { Data.OnSkinChanged = nullptr; }
  } unhook{data};
  data.SetSkinFile(path);
  return PumpUntil([&] { return actions > 0; }, timeoutMs);
}
