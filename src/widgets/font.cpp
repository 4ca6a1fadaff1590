/*
 * Converts font sizes between points and pixels at 96 pixels per inch, rounding halves away from
 * zero.
 */
#include "widgets/font.h"

#include <cstdlib>

namespace qlx::widgets {
namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

int MulDivRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  // For 8 pt: 8*96 = 768, then (768+36)/72 = 11; -8 rounds on the magnitude and gives -11.
  const long long magnitude = (std::llabs(product) + half) / denominator;
  return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

}  // namespace

int PointsToPixels(int points) { return MulDivRounded(points, kPixelsPerInch, kPointsPerInch); }
int PixelsToPoints(int pixels) { return MulDivRounded(pixels, kPointsPerInch, kPixelsPerInch); }

}  // namespace qlx::widgets
