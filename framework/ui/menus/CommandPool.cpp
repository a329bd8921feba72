#include "framework/ui/menus/CommandPool.h"

#include <vector>

#include "framework/core/Exceptions.h"

namespace {
constexpr UINT kFirstCommand = 1;
constexpr UINT kLastCommand = 0xEFFF;

std::vector<bool>& InUse() {
  static std::vector<bool> used(kLastCommand + 1, false);
  return used;
}
UINT nextHint = kFirstCommand;
}  // namespace

UINT AllocateMenuCommand() {
  auto& used = InUse();
  // Search from the last one given out, so a freed identifier is not handed out again at once
  // (a WM_COMMAND of the old item may still be waiting in the queue).
  for (UINT n = 0; n < kLastCommand; ++n) {
    UINT id = kFirstCommand + (nextHint - kFirstCommand + n) % (kLastCommand - kFirstCommand + 1);
    if (!used[id]) {
      used[id] = true;
      nextHint = id + 1 > kLastCommand ? kFirstCommand : id + 1;
      return id;
    }
  }
  throw Exception(L"菜单命令标识已用完");
}

void ReleaseMenuCommand(UINT command) {
  if (command >= kFirstCommand && command <= kLastCommand) InUse()[command] = false;
}
