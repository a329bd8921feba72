/*
 * Copies registry keys into memory and puts them back later. ReadTree records a key's values and,
 * recursively, its subkeys; WriteTree recreates such a tree under a parent. SavedTree reads when
 * built and writes back when destroyed; WalkRegistryGuard keeps one SavedTree for each whole-key
 * spot and one SavedValue for each value spot that TouchedSpots lists.
 */
#include "tests/e2e/RandomWalkRegistry.h"

#include "tests/e2e/RandomWalkTweaks.h"

namespace {
// Every access uses the 64-bit view, so a path names the same key whatever the test's bitness.
constexpr REGSAM kView = KEY_WOW64_64KEY;

std::optional<SavedTree::TNode> ReadTree(HKEY parent, const String& path, const String& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ | kView, &key) != ERROR_SUCCESS) return std::nullopt;
  SavedTree::TNode node;
  node.Name = name;
  std::vector<wchar_t> valueName(16384);
  for (DWORD i = 0;; ++i) {
    DWORD nameLength = static_cast<DWORD>(valueName.size());
    DWORD type = 0;
    DWORD size = 0;
    // The first call, with no data buffer, only reports the data size; it also overwrites
    // nameLength, which is reset before the second call fills the data.
    if (RegEnumValueW(key, i, valueName.data(), &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    TValue value;
    value.Type = type;
    value.Data.resize(size);
    nameLength = static_cast<DWORD>(valueName.size());
    if (RegEnumValueW(key, i, valueName.data(), &nameLength, nullptr, &type, value.Data.data(), &size) != ERROR_SUCCESS)
      break;
    value.Data.resize(size);
    node.Values.emplace_back(String(valueName.data(), nameLength), std::move(value));
  }
  wchar_t childName[256];
  for (DWORD i = 0;; ++i) {
    DWORD length = 256;
    if (RegEnumKeyExW(key, i, childName, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    const String child(childName, length);
    // Subkeys open relative to key and carry only their own name; only the root node holds the
    // full path. A subkey that cannot be opened is left out.
    if (auto tree = ReadTree(key, child, child)) node.Children.push_back(std::move(*tree));
  }
  RegCloseKey(key);
  return node;
}

void WriteTree(HKEY parent, const String& path, const SavedTree::TNode& node) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(parent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | kView, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  for (const auto& [name, value] : node.Values)
    RegSetValueExW(key, name.c_str(), 0, value.Type, value.Data.data(), static_cast<DWORD>(value.Data.size()));
  for (const SavedTree::TNode& child : node.Children) WriteTree(key, child.Name, child);
  RegCloseKey(key);
}
}  // namespace

SavedTree::SavedTree(HKEY root, const String& path) : root_(root), path_(path), saved_(ReadTree(root, path, path)) {}

// DeleteTree runs first; the copy is written back only when the key existed at construction.
SavedTree::~SavedTree() {
  DeleteTree(root_, path_);
  if (saved_) WriteTree(root_, path_, *saved_);
}

WalkRegistryGuard::WalkRegistryGuard() {
  for (const TRegistrySpot& spot : TouchedSpots()) {
    if (spot.ValueName.empty())
      trees_.push_back(std::make_unique<SavedTree>(spot.Root, spot.KeyPath));
    else
      values_.push_back(std::make_unique<SavedValue>(spot.Root, spot.KeyPath, spot.ValueName));
  }
}
