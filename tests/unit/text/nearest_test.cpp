/*
 * Checks that Nearest rounds to the closest int and sends exact halves to the even neighbour,
 * negative values included.
 */
#include <gtest/gtest.h>

#include "text/nearest.h"

namespace qlx::text {
namespace {

TEST(Nearest, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {
      {0.5, 0},   {1.5, 2},   {2.5, 2},     {3.5, 4},    {-0.5, 0},  {-1.5, -2},
      {-2.5, -2}, {2.49, 2},  {2.51, 3},    {-2.51, -3}, {7.0, 7},   {0.0, 0},
      // Screen-derived sizes: 768 / 2.3063 - 768 / 5.647 = 196.99..., 1080 / 2 = 540.
      {768 / 2.3063 - 768 / 5.647, 197}, {1080 / 2.0, 540},
  };
  for (auto [value, expected] : cases) EXPECT_EQ(Nearest(value), expected) << value;
}

}  // namespace
}  // namespace qlx::text
