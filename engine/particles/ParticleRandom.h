#pragma once
// ParticleRandom: the small generator each particle system owns (a PCG32),
// so a seed always gives the same particles whatever else draws from the
// engine's shared generator.

#include <cstdint>

namespace Engine {

class ParticleRandom {
public:
  explicit ParticleRandom(std::uint32_t seed = 1) { Seed(seed); }

  void Seed(std::uint32_t seed) {
    m_State = 0;
    Next();
    m_State += seed;
    Next();
  }
  std::uint32_t Next() {
    const std::uint64_t old = m_State;
    m_State = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  // [0, 1]
  float Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF); }
  // [min, max]
  float Range(float min, float max) { return min + (max - min) * Value(); }

private:
  std::uint64_t m_State = 0;
};

}  // namespace Engine
