#pragma once
// The clocks and statistics the Windows benchmarks share.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/ui/base/Application.h"

// The performance counter in seconds.
inline double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

inline double MillisecondsSince(double startSeconds) { return (Seconds() - startSeconds) * 1000.0; }
inline double MillisecondsSince(const LARGE_INTEGER& startCount) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return (Seconds() - static_cast<double>(startCount.QuadPart) / static_cast<double>(frequency.QuadPart)) * 1000.0;
}

// Microseconds per call, the best of five rounds of `calls` calls (drawing flushed in each).
inline double Measure(int calls, const std::function<void()>& call) {
  double best = 1e30;
  for (int round = 0; round < 5; ++round) {
    const double start = Seconds();
    for (int i = 0; i < calls; ++i) call();
    GdiFlush();
    best = std::min(best, (Seconds() - start) * 1e6 / calls);
  }
  return best;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the thread's messages until `done` holds; false when the time ran out first.
template <class Done>
bool PumpUntil(Done done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    Application->ProcessMessages();
    if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  return true;
}
