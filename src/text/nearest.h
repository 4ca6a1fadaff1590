#pragma once
// Nearest integer with halves going to the even neighbour (banker's rounding), as the window
// geometry is computed: Nearest(2.5) == 2, Nearest(3.5) == 4, Nearest(-2.5) == -2.
#include <cmath>

namespace qlx::text {

inline int Nearest(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return static_cast<int>(floor) + 1;
  if (fraction < 0.5) return static_cast<int>(floor);
  const auto lower = static_cast<long long>(floor);
  return static_cast<int>(lower % 2 == 0 ? lower : lower + 1);
}

}  // namespace qlx::text
