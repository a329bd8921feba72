#pragma once
// Builds skin containers: the body (version, names length, two zero words, the names one per line
// with CR LF, the sizes, the members' bytes) compressed with the LZHUF encoder.
#include <string>
#include <vector>

#include "framework/core/Types.h"

struct TSkinMember {
  std::string Name;  // bytes as stored (ANSI code page)
  TBytes Data;
};

TBytes BuildSkinBody(const std::vector<TSkinMember>& members, int32_t version = 20000);
TBytes PackSkin(const std::vector<TSkinMember>& members, int32_t version = 20000);
TBytes LzhEncode(const TBytes& data);
