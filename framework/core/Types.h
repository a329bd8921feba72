#pragma once
// Basic types shared by the whole program.
#include <cstdint>
#include <string>
#include <vector>

// Text is UTF-16 on Windows; on the host wchar_t is 32-bit and holds code points.
using String = std::wstring;

// Raw bytes (file images, ANSI text, stream contents).
using TBytes = std::vector<uint8_t>;
