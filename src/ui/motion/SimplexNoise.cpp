/*
 * Sums the contributions of four lattice corners around a point. noise() leaves the cell and the
 * offsets within it in members that k() reads, while k() also advances the corner counter A, so
 * one object cannot serve two threads at once. coherentNoise and getDensity build on noise().
 */
#include "ui/motion/SimplexNoise.h"

#include <algorithm>
#include <cmath>

#include "game/utils/SeededRandom.h"

namespace Vesko::UI::Motion {

SimplexNoise::SimplexNoise(Utils::SeededRandom& random) {
  for (int& entry : T) entry = random.Next();
}

SimplexNoise::SimplexNoise(std::int32_t seed) {
  Utils::SeededRandom random(seed);
  for (int& entry : T) entry = random.Next();
}

int SimplexNoise::fastfloor(float n) { return n > 0.0f ? static_cast<int>(n) : static_cast<int>(n) - 1; }

float SimplexNoise::noise(float x, float y, float z) {
  s = (x + y + z) * onethird;
  // Skews the point to find its cell, then unskews to get the offsets. For (1.2, 0.3, 0) s is 0.5,
  // the cell is (1, 0, 0), and u, v, w are about 0.37, 0.47, 0.17.
  i = static_cast<int>(std::floor(x + s));
  j = static_cast<int>(std::floor(y + s));
  k_ = static_cast<int>(std::floor(z + s));
  s = static_cast<float>(i + j + k_) * onesixth;
  u = x - static_cast<float>(i) + s;
  v = y - static_cast<float>(j) + s;
  w = z - static_cast<float>(k_) + s;
  A = {0, 0, 0};
  // The axes of the largest and the smallest offset; 3 - hi - lo is the remaining one. The offsets
  // above give hi 1, lo 2 and 0 between. Ties favour the lower axis for hi and the higher for lo,
  // so the two never coincide.
  const int hi = u >= w ? (u >= v ? 0 : 1) : (v >= w ? 1 : 2);
  const int lo = u < w ? (u < v ? 0 : 1) : (v < w ? 1 : 2);
  return k(hi) + k(3 - hi - lo) + k(lo) + k(0);
}

float SimplexNoise::k(int a) {
  const float offset = static_cast<float>(A[0] + A[1] + A[2]) * onesixth;
  const float x = u - static_cast<float>(A[0]) + offset;
  const float y = v - static_cast<float>(A[1]) + offset;
  const float z = w - static_cast<float>(A[2]) + offset;
  float t = 0.6f - x * x - y * y - z * z;
  const int h = shuffle(i + A[0], j + A[1], k_ + A[2]);
  // Advanced before the early return, so a corner out of reach still counts.
  A[a]++;
  // Without this, the squaring below would turn a negative t into a positive weight.
  if (t < 0.0f) return 0.0f;
  const int b5 = (h >> 5) & 1, b4 = (h >> 4) & 1, b3 = (h >> 3) & 1, b2 = (h >> 2) & 1, axis = h & 3;
  // Axis values 0 and 3 share the last rotation; only 0 uses both q and r in the sum.
  float p = axis == 1 ? x : axis == 2 ? y : z;
  float q = axis == 1 ? y : axis == 2 ? z : x;
  float r = axis == 1 ? z : axis == 2 ? x : y;
  p = b5 == b3 ? -p : p;
  q = b5 == b4 ? -q : q;
  r = b5 != (b4 ^ b3) ? -r : r;
  t *= t;
  return 8.0f * t * t * (p + (axis == 0 ? q + r : b2 == 0 ? q : r));
}

int SimplexNoise::shuffle(int i0, int j0, int k0) const {
  // The table holds any non-negative integers: summed as they wrap, of
  // which only the low 8 bits make the hash.
  const std::uint32_t sum = static_cast<std::uint32_t>(b(i0, j0, k0, 0)) + static_cast<std::uint32_t>(b(j0, k0, i0, 1)) +
                            static_cast<std::uint32_t>(b(k0, i0, j0, 2)) + static_cast<std::uint32_t>(b(i0, j0, k0, 3)) +
                            static_cast<std::uint32_t>(b(j0, k0, i0, 4)) + static_cast<std::uint32_t>(b(k0, i0, j0, 5)) +
                            static_cast<std::uint32_t>(b(i0, j0, k0, 6)) + static_cast<std::uint32_t>(b(j0, k0, i0, 7));
  return static_cast<int>(sum & 0xFFu);
}

int SimplexNoise::b(int i0, int j0, int k0, int bit) const {
  // One bit of each coordinate forms an index from 0 to 7: bits 1, 0, 1 read T[5].
  return T[static_cast<std::size_t>(b(i0, bit) << 2 | b(j0, bit) << 1 | b(k0, bit))];
}

float SimplexNoise::coherentNoise(float x, float y, float z, int octaves, int multiplier, float amplitude,
                                  float lacunarity, float persistence) {
  const float m = static_cast<float>(multiplier);
  Engine::Vector3 v3(x / m, y / m, z / m);
  float value = 0.0f;
  for (int octave = 0; octave < octaves; ++octave) {
    value += amplitude * noise(v3.x, v3.y, v3.z);
    amplitude *= persistence;
    v3 *= lacunarity;
  }
  return value;
}

int SimplexNoise::getDensity(const Engine::Vector3& loc) {
  const float n = noise(loc.x / 25.0f, loc.y / 25.0f, loc.z / 25.0f);
  // Negative noise gives 0, and noise of 1 gives 127; 255 would take a noise of 2.
  return static_cast<int>(std::clamp(n * 0.5f, 0.0f, 1.0f) * 255.0f);
}

}  // namespace Vesko::UI::Motion
