#pragma once
// The engine's shared random generator: one per process, seedable, used for
// decisions that the originating device records (and for presentation).
// Int ranges exclude the upper bound; float ranges include it. Until
// InitState is called the generator starts from an unpredictable seed. The
// sequence of a seed is fixed in every build (the draw rules are in Random.cpp).
// Safe to call from any thread.

#include <cstdint>

namespace Engine {

class Random {
public:
  static void InitState(std::int32_t seed);
  // [minInclusive, maxExclusive); returns minInclusive when max <= min
  // (without drawing). Any pair of ints works, INT_MIN..INT_MAX included.
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  // [minInclusive, maxInclusive]
  static float Range(float minInclusive, float maxInclusive);
  // [0, 1] inclusive
  static float Value();
  // Any 32-bit value, uniformly.
  static std::int32_t NextInt();
  // A seed for a generator of its own, drawn from this one.
  static std::int32_t NextSeed();
};

}  // namespace Engine
