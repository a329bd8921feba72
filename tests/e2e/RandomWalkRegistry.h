#pragma once
// Gives back, when the walk ends, every registry value and key that the program's tweaks can
// write or delete: values through SavedValue, the cleared history keys as whole trees.
#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/Types.h"
#include "tests/support/RegistryRead.h"
#include "tests/support/RegistryRestore.h"

// One key with its values and subkeys, read into memory and written back over whatever the key
// holds when it is destroyed (or removed, when it was absent).
class SavedTree {
 public:
  SavedTree(HKEY root, const String& path);
  ~SavedTree();
  SavedTree(const SavedTree&) = delete;
  SavedTree& operator=(const SavedTree&) = delete;

  struct TNode {
    String Name;
    std::vector<std::pair<String, TValue>> Values;
    std::vector<TNode> Children;
  };

 private:
  HKEY root_;
  String path_;
  std::optional<TNode> saved_;
};

class WalkRegistryGuard {
 public:
  WalkRegistryGuard();

 private:
  std::vector<std::unique_ptr<SavedValue>> values_;
  std::vector<std::unique_ptr<SavedTree>> trees_;
};
