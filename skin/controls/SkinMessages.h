#pragma once
// Private window messages between the skin manager, the form skinners and the popup-menu skinner.
#include <windows.h>

// Re-apply the skin to a form (reaches the form's framework window procedure).
constexpr UINT SkinRefreshMessage = 0x3401;
// Repaint the skinned frame.
constexpr UINT FramePaintMessage = 0x3502;
// Posted right after a form skinner attached (wParam 0, lParam SkinnedNotifyParam): finish attaching.
constexpr UINT SkinnedNotifyMessage = 0x3503;
constexpr LPARAM SkinnedNotifyParam = 1000;
// Sent before a window is skinned: a window that answers 1 is skinned already. A caption button
// whose action has no built-in meaning posts it too, with the action in wParam.
constexpr UINT SkipQueryMessage = 0x3504;
// Posted by a scroll-bar skinner to itself after a scroll message of the system's tracking: the
// system draws its moving thumb or released arrow after the message returns, and the skin goes
// back over it when this arrives.
constexpr UINT ScrollBarRepaintMessage = 0x3505;
