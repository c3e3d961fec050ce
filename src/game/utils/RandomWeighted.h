#pragma once
// Picks an index with probability proportional to its weight, from the
// caller's generator, so a seeded generator reproduces the pick.

#include <concepts>
#include <cstdint>
#include <span>

namespace Vesko::Utils {

template <class G>
concept DoubleGenerator = requires(G& g) {
  { g.NextDouble() } -> std::convertible_to<double>;
};

class RandomWeighted {
public:
  RandomWeighted() = default;

  // The draw spans the positive weights added in order in single precision:
  // weights that own nothing must not shrink the range the others share.
  template <DoubleGenerator G>
  static std::int32_t Next(G& rng, std::span<const float> weights) {
    return Next(rng, weights, PositiveSum(weights));
  }

  // Item i owns the stretch above the sum of the weights before it, up to and
  // including its own end; a draw of exactly 0 goes to the first item with a
  // positive weight, and items of weight 0 or less are never picked. When no
  // item holds the draw (a sum above the weights' total, rounding) the last
  // item with a positive weight is the pick; with none, -1.
  template <DoubleGenerator G>
  static std::int32_t Next(G& rng, std::span<const float> weights, float sum) {
    const float r = static_cast<float>(rng.NextDouble()) * sum;
    return IndexAt(weights, r);
  }

  // The index whose stretch holds r, by the rule above.
  static std::int32_t IndexAt(std::span<const float> weights, float r);
  // Every weight added in order in single precision.
  static float Sum(std::span<const float> weights);
  // The same over the weights above 0 only (not zero, negative or NaN).
  static float PositiveSum(std::span<const float> weights);
};

}  // namespace Vesko::Utils
