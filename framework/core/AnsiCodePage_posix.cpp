// The host has no ANSI code page; its text files are UTF-8.
#include "framework/core/Text.h"

String AnsiToString(std::string_view bytes) { return Utf8ToString(bytes); }

std::string StringToAnsi(const String& text) { return StringToUtf8(text); }
