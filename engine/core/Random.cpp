#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

// The generator is xoshiro128** (Blackman and Vigna), its four 32-bit words
// filled from the seed through splitmix64, so a seed gives the same sequence
// in every build and on every machine.
//
// Draw rules (every result below depends only on the seed and the calls made):
// - NextInt / NextSeed: one draw, reinterpreted as signed.
// - Range(int min, int max): span = max - min computed in 64 bits (so the full
//   range INT_MIN..INT_MAX works). Multiply a draw by span and keep the high
//   32 bits; when the low 32 bits fall below (2^32 - span) mod span, the draw
//   would bias the result and is replaced by another one (Lemire's method).
//   Usually exactly one draw.
// - Value(): one draw; its top 24 bits divided by 2^24 - 1, so 0 and 1 both occur.
// - Range(float min, float max): t = Value(); min + (max - min) * t in double,
//   each step rounded on its own (the build forbids contraction into fused
//   multiply-adds), rounded to float and kept inside [min, max].

namespace Engine {

namespace {

struct Generator {
  std::uint32_t s[4];

  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }

  void Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    auto splitmix = [&x] {
      std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      return z ^ (z >> 31);
    };
    std::uint64_t a = splitmix();
    std::uint64_t b = splitmix();
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
    // The all-zero state would stay zero forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
  }
};

struct RandomState {
  std::mutex mutex;
  Generator generator;
  RandomState() {
    std::random_device device;
    generator.Seed((static_cast<std::uint64_t>(device()) << 32) | device());
  }
};

RandomState& State() {
  static RandomState state;
  return state;
}

std::uint32_t Draw() {
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  return s.generator.Next();
}

float ValueLocked(Generator& g) {
  return static_cast<float>(g.Next() >> 8) / 16777215.0f;
}

}  // namespace

void Random::InitState(std::int32_t seed) {
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  s.generator.Seed(static_cast<std::uint32_t>(seed));
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  std::uint64_t m = static_cast<std::uint64_t>(s.generator.Next()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(s.generator.Next()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t;
  {
    RandomState& s = State();
    std::lock_guard lock(s.mutex);
    t = ValueLocked(s.generator);
  }
  const double lo = minInclusive;
  const double hi = maxInclusive;
  const double width = hi - lo;
  const double scaled = width * static_cast<double>(t);
  const double sum = lo + scaled;
  float result = static_cast<float>(sum);
  // Rounding may step just outside the bounds; callers rely on them.
  const float low = std::min(minInclusive, maxInclusive);
  const float high = std::max(minInclusive, maxInclusive);
  if (result < low) result = low;
  if (result > high) result = high;
  return result;
}

float Random::Value() {
  RandomState& s = State();
  std::lock_guard lock(s.mutex);
  return ValueLocked(s.generator);
}

std::int32_t Random::NextInt() { return static_cast<std::int32_t>(Draw()); }

std::int32_t Random::NextSeed() { return static_cast<std::int32_t>(Draw()); }

}  // namespace Engine
