#pragma once
// What the JSON readers make of a number's text that is not zero but reads
// as zero (1e-400: below the smallest double). No text of ours holds one;
// reading it as 0 would quietly turn a value into another, so the readers
// refuse it where a number is read.

#include <cmath>
#include <optional>
#include <string_view>

namespace Engine::Json {

// Whether the number's text has a digit other than 0 before its exponent
// while strtod made `read` of it zero.
inline bool UnderflowsToZero(std::string_view text, double read) {
  if (read != 0.0) return false;
  for (const char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// The texts the writers put in place of numbers JSON cannot hold ("NaN",
// "Infinity", "-Infinity") read back as those numbers; any other text is none.
inline std::optional<double> NonFiniteNumberOf(std::string_view text) {
  if (text == "NaN") return std::nan("");
  if (text == "Infinity") return INFINITY;
  if (text == "-Infinity") return -INFINITY;
  return std::nullopt;
}

}  // namespace Engine::Json
