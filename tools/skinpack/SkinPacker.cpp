/*
 * Lays out a skin body in memory and compresses it. BuildSkinBody writes four little-endian words
 * (version, the byte length of the name block, two zeros), then the names, each ending in CR LF,
 * then every member's size, then the members' bytes in the same order. PackSkin passes that body
 * to the LZHUF encoder.
 */
#include "tools/skinpack/SkinPacker.h"

#include "tools/skinpack/LzhEncoder.h"

namespace {
void PutInt32(TBytes& out, int32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}
}  // namespace

TBytes BuildSkinBody(const std::vector<TSkinMember>& members, int32_t version) {
  std::string names;
  for (const TSkinMember& m : members) names += m.Name + "\r\n";
  TBytes body;
  PutInt32(body, version);
  // Counts the CR LF bytes too: members "a" and "bc" give 3 + 4 = 7.
  PutInt32(body, static_cast<int32_t>(names.size()));
  PutInt32(body, 0);
  PutInt32(body, 0);
  body.insert(body.end(), names.begin(), names.end());
  for (const TSkinMember& m : members) PutInt32(body, static_cast<int32_t>(m.Data.size()));
  for (const TSkinMember& m : members) body.insert(body.end(), m.Data.begin(), m.Data.end());
  return body;
}

// Each call builds its own encoder, whose tree and bit buffer are members.
TBytes LzhEncode(const TBytes& data) { return TLzhEncoder().Encode(data.data(), data.size()); }

TBytes PackSkin(const std::vector<TSkinMember>& members, int32_t version) {
  return LzhEncode(BuildSkinBody(members, version));
}
