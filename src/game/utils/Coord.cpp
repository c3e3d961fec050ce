/*
 * Gives Coord its checked component access, its division by a float with a defined result for
 * every quotient, and its printed square name.
 */
#include "game/utils/Coord.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Vesko::Utils {

namespace {

std::int32_t TruncateToInt(float v) {
  // Casting NaN or an out-of-range float to an integer is undefined behaviour, so these cases are
  // settled before the cast.
  if (std::isnan(v)) return 0;
  // 2^31 is exactly representable as a float; anything at or beyond it saturates.
  if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (v < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::int32_t Coord::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Coord index " + std::to_string(index) + " is out of range");
  }
}

Coord operator/(const Coord& c, float d) {
  return {TruncateToInt(static_cast<float>(c.x) / d), TruncateToInt(static_cast<float>(c.y) / d)};
}

std::string Coord::ToString() const {
  if (x < 0 || x >= LIMIT || y < 0 || y >= LIMIT) {
    // Widened to 64 bits so that adding 1 to the largest y cannot overflow.
    return "(" + std::to_string(x) + "," + std::to_string(static_cast<std::int64_t>(y) + 1) + ")";
  }
  // Spreadsheet column names: A..Z, AA..ZZ, AAA...
  std::string letters;
  std::int32_t column = x;
  while (column >= 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + column % 26));
    // The - 1 is there because no letter stands for zero: column 26 writes A, becomes 0, and ends
    // as AA.
    column = column / 26 - 1;
  }
  letters.insert(letters.begin(), static_cast<char>('A' + column));
  return letters + std::to_string(y + 1);
}

}  // namespace Vesko::Utils
