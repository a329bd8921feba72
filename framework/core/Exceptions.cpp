/*
 * Builds what()'s UTF-8 text from Message on each call, falling back to a fixed word if conversion
 * throws.
 */
#include "framework/core/Exceptions.h"

#include "framework/core/Text.h"

const char* Exception::what() const noexcept {
  try {
    Utf8 = StringToUtf8(Message);
  } catch (...) {
    return "Exception";
  }
  return Utf8.c_str();
}
