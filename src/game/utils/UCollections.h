#pragma once
// Collection helpers of the game's static helper U: random selection and
// shuffling.

#include <concepts>
#include <cstdint>
#include <iterator>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vesko::U {

template <class G>
concept IntRangeGenerator = requires(G& g, std::int32_t a, std::int32_t b) {
  { g.Next(a, b) } -> std::convertible_to<std::int32_t>;
};

// The element at an index drawn from the engine's shared random generator.
// An empty range has nothing to select: that is logged and a default value
// comes back.
template <std::ranges::random_access_range R>
  requires std::ranges::sized_range<R>
std::ranges::range_value_t<R> SelectRandom(const R& items) {
  const auto count = static_cast<std::int32_t>(std::ranges::size(items));
  if (count == 0) {
    Engine::Log::Error("U.SelectRandom: nothing to select from an empty collection");
    return std::ranges::range_value_t<R>{};
  }
  return std::ranges::begin(items)[Engine::Random::Range(0, count)];
}

// In place: for each position i, first to last, draw j from [i, count) and
// swap i and j. One draw per position, the last included, so the generator
// advances by exactly count draws.
template <std::ranges::random_access_range R, IntRangeGenerator G>
  requires std::ranges::sized_range<R>
void Shuffle(R&& list, G& rng) {
  const auto count = static_cast<std::int32_t>(std::ranges::size(list));
  auto first = std::ranges::begin(list);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t j = rng.Next(i, count);
    std::ranges::iter_swap(first + i, first + j);
  }
}

// The same with the engine's shared generator.
template <std::ranges::random_access_range R>
  requires std::ranges::sized_range<R>
void Shuffle(R&& list, const Engine::Random&) {
  const auto count = static_cast<std::int32_t>(std::ranges::size(list));
  auto first = std::ranges::begin(list);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t j = Engine::Random::Range(i, count);
    std::ranges::iter_swap(first + i, first + j);
  }
}

}  // namespace Vesko::U
