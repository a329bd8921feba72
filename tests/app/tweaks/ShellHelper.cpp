// A stand-in program for the tweak tests, started by the shell or by the tests themselves:
//   korvel_shell_helper record <file> <argument>   writes <argument> (UTF-8) into <file>
//   korvel_shell_helper hang                        never ends on its own
//   korvel_shell_helper exit <code>                 ends with that code
#include <windows.h>

#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc >= 4 && wcscmp(argv[1], L"record") == 0) {
    const std::wstring text = argv[3];
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    // Written under another name first, so that a reader never sees half a file.
    const std::wstring partial = std::wstring(argv[2]) + L".part";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(partial.c_str(), argv[2], MOVEFILE_REPLACE_EXISTING) ? 0 : 3;
  }
  if (argc >= 2 && wcscmp(argv[1], L"hang") == 0) {
    Sleep(INFINITE);
    return 0;
  }
  if (argc >= 3 && wcscmp(argv[1], L"exit") == 0) return _wtoi(argv[2]);
  return 1;
}
