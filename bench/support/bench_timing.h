#pragma once
// Timing helpers of the Windows benchmarks: a millisecond clock with the performance counter's
// resolution, and the median that the benchmarks report (steadier than the mean under Wine's noise).
#include <windows.h>

#include <algorithm>
#include <vector>

namespace qlx::bench {

inline double NowMs() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace qlx::bench
