#pragma once
// Skins loaded into the running program: the main window (carrying the shipped skin), a choice
// dialog and the gallery (every control kind) shown side by side without overlapping, skins loaded
// through SkinFile as a user's choice of file would load them, and each window's frame probed
// against a skin's own pictures, read from its container by the test itself.
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/core/Types.h"
#include "framework/ui/graphics/Bitmap.h"

class TForm2;
class TGalleryForm;

// The two skins the build packs (build/win/skins/).
String ShippedSkinPath();
String CopperSkinPath();
// Writes the bytes to a file of that name in the temporary folder; its path.
String WriteTempSkin(const String& fileName, const TBytes& bytes);
TBytes ReadFileBytes(const String& path);

// The frame pictures of a skin (top, left and right borders, two frames each).
struct TFramePictures {
  TBitmap Top, Left, Right;
};
// Read from a container file without the engine; false when the container or a picture is unusable.
bool ReadFramePictures(const String& skinPath, TFramePictures& pictures);

// Which frame of the pictures the window's frame shows on screen (1 active, 2 inactive), or 0 when
// it shows neither; then `mismatch` says where the closer one first differs. Probed: every column of
// both side borders at a third, half and two thirds of the height, and the title strip's rows in
// the column beside the left border.
int FrameShown(HWND window, const TFramePictures& pictures, String* mismatch = nullptr);

// The main window, a TForm2 and a gallery shown modeless beside each other and skinned.
class TOpenWindows {
 public:
  TOpenWindows();
  ~TOpenWindows();
  TOpenWindows(const TOpenWindows&) = delete;
  TOpenWindows& operator=(const TOpenWindows&) = delete;
  std::vector<HWND> Handles() const;
  static const char* NameOf(size_t index);

 private:
  std::unique_ptr<TForm2> choice_;
  std::unique_ptr<TGalleryForm> gallery_;
};

// Every window answers a message round trip and repaints (frame and children) within the deadline.
bool AllRespondAndRepaint(const std::vector<HWND>& windows, String* failed = nullptr);

// Loads the file through the main window's SkinFile and waits until the skin manager ran the
// action that followed it (the reload, after an accepted skin); false when none ran in time.
bool LoadSkinFileAndWait(const String& path, DWORD timeoutMs = 5000);
