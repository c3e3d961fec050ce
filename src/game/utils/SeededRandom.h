#pragma once
// The game's seeded generator. Every device rebuilds the deal and the seeded
// picks from a recorded seed, so the sequence must match bit for bit on every
// machine: a subtractive generator over 32-bit signed integers that wrap.

#include <array>
#include <cstdint>

namespace Vesko::Utils {

class SeededRandom {
public:
  explicit SeededRandom(std::int32_t seed);

  // The raw sample: an integer in [0, 2147483647).
  std::int32_t Next();
  // An integer in [0, maxExclusive). A negative bound is a caller error: it is
  // logged, 0 comes back and the sequence does not advance.
  std::int32_t Next(std::int32_t maxExclusive);
  // An integer in [minInclusive, maxExclusive); ranges wider than INT32_MAX
  // take two samples. min above max is logged and gives min without a draw.
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
  // A double in [0, 1).
  double NextDouble();

private:
  std::int32_t InternalSample();
  double Sample();
  double SampleForLargeRange();

  std::array<std::int32_t, 56> m_SeedArray{};
  int m_Next = 0;
  int m_NextP = 21;
};

}  // namespace Vesko::Utils
