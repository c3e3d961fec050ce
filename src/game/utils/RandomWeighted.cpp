#include "game/utils/RandomWeighted.h"

namespace Vesko::Utils {

std::int32_t RandomWeighted::IndexAt(std::span<const float> weights, float r) {
  std::int32_t lastPositive = -1;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const float w = weights[i];
    // Zero, negative and not-a-number weights own nothing; subtracting a
    // negative one would push the draw past the items that follow.
    if (!(w > 0.0f)) continue;
    lastPositive = static_cast<std::int32_t>(i);
    r -= w;
    if (r <= 0.0f) return lastPositive;
  }
  return lastPositive;
}

float RandomWeighted::Sum(std::span<const float> weights) {
  float sum = 0.0f;
  for (float w : weights) sum += w;
  return sum;
}

float RandomWeighted::PositiveSum(std::span<const float> weights) {
  float sum = 0.0f;
  for (float w : weights)
    if (w > 0.0f) sum += w;
  return sum;
}

}  // namespace Vesko::Utils
