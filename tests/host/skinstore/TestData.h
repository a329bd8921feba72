#pragma once
// Reference files for the skin-store tests: tests/host/data/lzhuf holds inputs X and the streams
// X.lzh that the published 1988 LZHUF encoder made from them.
#include <fstream>
#include <iterator>
#include <string>

#include "framework/core/Types.h"

#ifndef KORVEL_TEST_DATA
#error KORVEL_TEST_DATA must name tests/host/data
#endif

inline TBytes ReadTestFile(const std::string& relative) {
  std::ifstream in(std::string(KORVEL_TEST_DATA) + "/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error("missing test file " + relative);
  return TBytes(std::istreambuf_iterator<char>(in), {});
}

inline const char* const LzhufFiles[] = {"empty.bin", "one.bin",    "runs.bin",  "text.txt",
                                         "gradient.bmp", "random.bin", "skewed.bin"};
