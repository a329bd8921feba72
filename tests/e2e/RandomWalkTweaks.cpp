/*
 * Lists each tweak of the program with its id, kind and registry spot, and answers from that table
 * what the walk needs: which spots to save, how to set them up beforehand, which box text reports
 * success, and whether a reported write is in the registry. PrepareSentinel puts each spot in a
 * known state, so CheckWritten can compare the registry with what the dialog showed at OK; a
 * FileDialog tweak never passes CheckWritten, since the walk cancels every file dialog.
 */
#include "tests/e2e/RandomWalkTweaks.h"

#include <cwctype>

#include "tests/support/RegistryRead.h"
#include "tests/support/RegistryRestore.h"

namespace {
using K = TTweakKind;
const HKEY HKCR = HKEY_CLASSES_ROOT;
const HKEY HKCU = HKEY_CURRENT_USER;
const HKEY HKLM = HKEY_LOCAL_MACHINE;
const HKEY HKU = HKEY_USERS;

constexpr wchar_t kAdvanced[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
constexpr wchar_t kPolicies[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
constexpr wchar_t kCrash[] = L"SYSTEM\\CurrentControlSet\\Control\\CrashControl";
constexpr wchar_t kMetrics[] = L"Control Panel\\Desktop\\WindowMetrics";
constexpr wchar_t kDefaultDesktop[] = L".DEFAULT\\Control Panel\\Desktop";
constexpr wchar_t kSession[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
constexpr wchar_t kUserInfo[] = L"Software\\Microsoft\\MS Setup (ACME)\\User Info";
constexpr wchar_t kBrowserMain[] = L"SOFTWARE\\Microsoft\\Internet Explorer\\Main";
constexpr wchar_t kBrowserSettings[] = L"Software\\Microsoft\\Internet Explorer\\Settings";

// Entries with a null root have no registry spot, so TouchedSpots and PrepareSentinel skip them;
// 205 has one, so its value is saved and cleared although its dialog is always cancelled.
const std::vector<TTweak> kTweaks = {
    {101, K::FileDialog, nullptr, nullptr, nullptr},
    {102, K::FileDialog, nullptr, nullptr, nullptr},
    {103, K::IntegerChoice, HKLM, kCrash, L"AutoReboot"},
    {104, K::IntegerChoice, HKCU, kAdvanced, L"Hidden", 1},
    {105, K::IntegerChoice, HKCU, kAdvanced, L"HideFileExt"},
    {106, K::IntegerChoice, HKCU, kAdvanced, L"ShowSuperHidden"},
    {107, K::KeyClearing, HKCU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs", nullptr},
    {108, K::KeyClearing, HKCU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU", nullptr},
    {109, K::IntegerChoice, HKCU, kPolicies, L"NoSetFolders"},
    {201, K::IntegerChoice, HKLM, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\Explorer", L"LockTaskbar"},
    {202, K::IntegerChoice, HKCU, kPolicies, L"NorecentDocsHistory"},
    {203, K::IntegerChoice, HKCU, kMetrics, L"MaxAnimate"},
    {204, K::IntegerChoice, HKCU, kMetrics, L"MinAnimate"},
    {205, K::FileDialog, HKU, kDefaultDesktop, L"Wallpaper"},
    {206, K::IntegerChoice, HKCU, kAdvanced, L"HideIcons"},
    {207, K::IntegerChoice, HKCU, kAdvanced, L"StartMenuRun"},
    {208, K::IntegerChoice, HKCU, kAdvanced, L"StartMenuLogoff"},
    {209, K::FontSmoothing, HKU, kDefaultDesktop, L"FontSmoothing"},
    {210, K::ClockText, HKCU, L"Control Panel\\International", L"S1159"},
    {211, K::ValueRemoval, HKCR, L"piffile", L"IsShortcut"},
    {301, K::IntegerChoice, HKLM, kSession, L"ProtectionMod"},
    {302, K::NumberInput, HKU, kDefaultDesktop, L"WaitToKillAppTimeout"},
    {303, K::IntegerChoice, HKLM, kSession, L"SafeDllSearchMode"},
    {304, K::NumberInput, HKCU, L"Control Panel\\Desktop", L"HungAppTimeout"},
    {305, K::TextInput, HKCU, kUserInfo, L"DefCompany"},
    {306, K::TextInput, HKCU, kUserInfo, L"DefName"},
    {307, K::DumpChoice, HKLM, kCrash, L"Overwrite"},
    {308, K::NumberInput, HKLM, L"SYSTEM\\CurrentControlSet\\Services\\lanmanserver\\parameters",
     L"DiskSpacethreshold"},
    {309, K::StringChoice, HKLM, L"SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction", L"Enable", 0, L"Y", L"N"},
    {401, K::TextInput, HKLM, kBrowserMain, L"Window Title"},
    {402, K::TextInput, HKLM, kBrowserMain, L"Start Page"},
    {403, K::Colour, HKCU, kBrowserSettings, L"Anchor Color"},
    {404, K::Colour, HKCU, kBrowserSettings, L"Anchor Color Visited"},
    {405, K::StringChoice, HKCU, kBrowserSettings, L"Use Anchor Hover Color", 0, L"YES", L"NO"},
    {406, K::Colour, HKCU, kBrowserSettings, L"Background Color"},
    {407, K::StringChoice, HKCU, L"Software\\Microsoft\\Internet Explorer\\Main", L"Show_URLinStatusBar", 0, L"NO",
     L"YES"},
    {408, K::KeyClearing, HKCU, L"Software\\Microsoft\\Internet Explorer\\TypedURLs", nullptr},
    {409, K::IntegerChoice, HKCU, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Cache",
     L"Persistent"},
};

// The values a tweak writes, for the kinds that write more than one.
std::vector<String> ValueNames(const TTweak& tweak) {
  // ClockText and FontSmoothing write several values, all of which are saved, cleared and checked;
  // KeyClearing names none because the whole key is saved instead; a null ValueName yields an
  // empty list.
  switch (tweak.Kind) {
    case K::ClockText: return {L"S1159", L"S2359", L"sTimeFormat"};
    case K::FontSmoothing: return {L"FontSmoothing", L"FontSmoothingType"};
    case K::KeyClearing: return {};
    default: return tweak.ValueName ? std::vector<String>{tweak.ValueName} : std::vector<String>{};
  }
}

// Creates the key when it is missing; the size counts the terminating null, as REG_SZ data carries
// it. A failure leaves the registry unchanged without telling the caller.
void SetString(HKEY root, const String& path, const String& name, const String& text) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

// A history as it builds up: a value in the key and a subkey with a value of its own.
void CreateHistory(HKEY root, const String& path) {
  SetString(root, path, L"a", L"C:\\walk.txt");
  SetString(root, path + L"\\.txt", L"0", L"walk.txt");
}

// Parses an optional sign and digits into an int64 and rejects what falls outside int32:
// "-2147483648" passes, while "2147483648", "", "+", "12a" and any run of more than 10 digits
// fail.
std::optional<int32_t> WholeNumber(const String& text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == L'-';
  if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) i = 1;
  // Ten digits at most keep the int64 from overflowing, as 9999999999 is far below its limit.
  if (i == text.size() || text.size() - i > 10) return std::nullopt;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!std::iswdigit(text[i])) return std::nullopt;
    magnitude = magnitude * 10 + (text[i] - L'0');
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Counts bytes, not characters: in a double-byte ANSI code page each Chinese character takes 2.
size_t AnsiBytes(const String& text) {
  if (text.empty()) return 0;
  return static_cast<size_t>(WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                                 nullptr, nullptr));
}

String Quoted(const std::optional<String>& text) { return text ? L"\"" + *text + L"\"" : String(L"(absent)"); }

// Empty on a match; otherwise a fragment ending in "; " so that several checks can be joined into
// one message.
String ExpectString(HKEY root, const String& path, const String& name, const String& expected) {
  const auto seen = ReadString(root, path, name);
  if (seen == expected) return L"";
  return name + L" is " + Quoted(seen) + L", expected \"" + expected + L"\"; ";
}

// A missing value, or one of another type, reads as empty and so never matches.
String ExpectDword(HKEY root, const String& path, const String& name, DWORD expected) {
  const auto seen = ReadDword(root, path, name);
  if (seen == expected) return L"";
  return name + L" is " + (seen ? std::to_wstring(*seen) : String(L"(absent or not a DWORD)")) + L", expected " +
         std::to_wstring(expected) + L"; ";
}
}  // namespace

const std::vector<TTweak>& AllTweaks() { return kTweaks; }

// Linear search; nullptr for an id not in the table.
const TTweak* FindTweak(int id) {
  for (const TTweak& tweak : kTweaks)
    if (tweak.Id == id) return &tweak;
  return nullptr;
}

// The text of the box that reports success for each kind; tweak 101 has a text of its own among
// the file dialogs.
String SuccessText(const TTweak& tweak) {
  switch (tweak.Kind) {
    case K::IntegerChoice:
    case K::StringChoice:
    case K::Colour:
    case K::TextInput: return L"修改完成";
    case K::KeyClearing: return L"清空完成";
    case K::FileDialog: return tweak.Id == 101 ? L"备份注册表完成" : L"设置完成";
    default: return L"设置完成";
  }
}

// A key-clearing tweak adds one spot with an empty value name, which WalkRegistryGuard saves as a
// whole tree; each value name adds one more spot.
std::vector<TRegistrySpot> TouchedSpots() {
  std::vector<TRegistrySpot> spots;
  for (const TTweak& tweak : kTweaks) {
    if (!tweak.Root) continue;
    if (tweak.Kind == K::KeyClearing) spots.push_back({tweak.Root, tweak.KeyPath, L""});
    for (const String& name : ValueNames(tweak)) spots.push_back({tweak.Root, tweak.KeyPath, name});
  }
  return spots;
}

// Puts each spot where a success shows: history keys are filled so clearing has something to
// remove, the value to remove is created, and every other value is deleted so one found later was
// written by the program.
void PrepareSentinel(const TTweak& tweak) {
  if (!tweak.Root) return;
  switch (tweak.Kind) {
    case K::KeyClearing: CreateHistory(tweak.Root, tweak.KeyPath); return;
    case K::ValueRemoval: SetString(tweak.Root, tweak.KeyPath, tweak.ValueName, L"walk"); return;
    default:
      for (const String& name : ValueNames(tweak)) DeleteValue(tweak.Root, tweak.KeyPath, name);
  }
}

// Returns an empty string when the registry holds what the dialog showed at OK, otherwise what
// differs.
String CheckWritten(const TTweak& tweak, const TDialogState& state) {
  const HKEY root = tweak.Root;
  const String path = tweak.KeyPath ? tweak.KeyPath : L"";
  switch (tweak.Kind) {
    case K::IntegerChoice:
      // Two radio items: the checked index plus the tweak's Base is the expected DWORD.
      if (state.CheckedIndex < 0 || state.CheckedIndex > 1) return L"no radio item was checked at OK";
      return ExpectDword(root, path, tweak.ValueName, static_cast<DWORD>(state.CheckedIndex + tweak.Base));
    case K::DumpChoice:
      // Four radio items, the index written as it is.
      if (state.CheckedIndex < 0 || state.CheckedIndex > 3) return L"no radio item was checked at OK";
      return ExpectDword(root, path, tweak.ValueName, static_cast<DWORD>(state.CheckedIndex));
    case K::StringChoice:
      if (state.CheckedIndex < 0 || state.CheckedIndex > 1) return L"no radio item was checked at OK";
      return ExpectString(root, path, tweak.ValueName, state.CheckedIndex == 0 ? tweak.First : tweak.Second);
    case K::Colour: {
      // The walk cancels every colour dialog, so what is written is the colour the panel shows.
      if (!state.PanelColour) return L"the panel's colour was not seen";
      const COLORREF shown = *state.PanelColour;
      // Written as decimal R,G,B: a panel showing RGB(255,0,128) expects "255,0,128".
      return ExpectString(root, path, tweak.ValueName,
                          std::to_wstring(GetRValue(shown)) + L"," + std::to_wstring(GetGValue(shown)) + L"," +
                              std::to_wstring(GetBValue(shown)));
    }
    case K::TextInput:
      if (!state.Text) return L"the entered text was not seen";
      return ExpectString(root, path, tweak.ValueName, *state.Text);
    case K::NumberInput: {
      if (!state.Text) return L"the entered text was not seen";
      const auto number = WholeNumber(*state.Text);
      if (!number) return L"success reported for \"" + *state.Text + L"\", which is no whole 32-bit number";
      // The cast keeps the bit pattern: "-1" is expected as 4294967295.
      return ExpectDword(root, path, tweak.ValueName, static_cast<DWORD>(*number));
    }
    case K::ClockText: {
      if (!state.Text) return L"the entered text was not seen";
      // Both AM and PM texts are the entered text, and the time format is H:mm:ss with one 't' per
      // ANSI byte of it plus one: "AM", 2 bytes, expects "H:mm:ssttt".
      const String format = L"H:mm:ss" + String(AnsiBytes(*state.Text) + 1, L't');
      return ExpectString(root, path, L"S1159", *state.Text) + ExpectString(root, path, L"S2359", *state.Text) +
             ExpectString(root, path, L"sTimeFormat", format);
    }
    case K::FontSmoothing:
      // Fixed values, whatever the dialog showed.
      return ExpectString(root, path, L"FontSmoothing", L"2") + ExpectString(root, path, L"FontSmoothingType", L"2");
    case K::ValueRemoval:
      // Success means the value is gone.
      return ReadValue(root, path, tweak.ValueName) ? String(tweak.ValueName) + L" is still there" : String();
    case K::KeyClearing:
      // The key itself must be gone, not only emptied.
      return KeyExists(root, path) ? path + L" is still there" : String();
    case K::FileDialog:
      return L"a file dialog's tweak reported success, yet the walk cancels every file dialog";
  }
  return L"";
}
