#pragma once
// Seeded 3-D simplex noise with a bit-manipulation hash: the lattice is
// skewed into tetrahedra, each of the four corners of the one holding the
// point adds 8 t^4 times a gradient picked by an 8-bit hash of the corner,
// where t = 0.6 - the squared distance to it. The hash reads an eight-entry
// table filled from the seed, so equal seeds give equal noise. Values lie
// roughly in -1..1.

#include <array>
#include <cstdint>

#include "engine/math/MathTypes.h"

namespace Vesko::Utils {
class SeededRandom;
}

namespace Vesko::UI::Motion {

class SimplexNoise {
public:
  static constexpr float onethird = 0.33333334f;
  static constexpr float onesixth = 0.16666667f;

  // The table from the generator's next eight draws.
  explicit SimplexNoise(Utils::SeededRandom& random);
  explicit SimplexNoise(std::int32_t seed);

  float noise(float x, float y, float z);
  // octaves terms of amplitude x noise over the coordinates divided by
  // multiplier; after each term the amplitude is multiplied by persistence
  // and the coordinates by lacunarity.
  float coherentNoise(float x, float y, float z, int octaves, int multiplier, float amplitude,
                      float lacunarity, float persistence);
  // The noise at loc / 25 as a byte: noise x 0.5, clamped to 0..1, x 255.
  int getDensity(const Engine::Vector3& loc);

  // The integer part, one less when n is not positive: whole non-positive
  // numbers step down too (fastfloor(0) is -1, fastfloor(-1) is -2).
  static int fastfloor(float n);

  const std::array<int, 8>& table() const { return T; }

private:
  float k(int a);
  int shuffle(int i, int j, int k) const;
  int b(int i, int j, int k, int bit) const;
  static int b(int n, int bit) { return (n >> bit) & 1; }

  std::array<int, 3> A{0, 0, 0};
  float s = 0.0f, u = 0.0f, v = 0.0f, w = 0.0f;
  int i = 0, j = 0, k_ = 0;
  std::array<int, 8> T{};
};

}  // namespace Vesko::UI::Motion
