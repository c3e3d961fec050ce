/*
 * Seeds a 55-entry table and draws by subtracting one entry from another, writing each result back
 * into the table. The public calls all draw through InternalSample, so the number and order of
 * calls decide what later calls return.
 */
#include "game/utils/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Vesko::Utils {

namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;

// The seeding can leave the signed range; the sequence relies on the values
// wrapping as 32-bit integers do on every machine, without undefined behaviour.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // The absolute value of the lowest int32 does not fit in an int32, so MBIG stands in. Seeds 5
  // and -5 give the same sequence.
  const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
  std::int32_t mj = WrapSub(MSEED, subtraction);
  m_SeedArray[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i = 1..54 fills slots 1..54 once each, in the order 21, 42, 8
    // and so on. Slot 0 stays unused.
    const int ii = (21 * i) % 55;
    m_SeedArray[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapAdd(mk, MBIG);
    mj = m_SeedArray[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      m_SeedArray[i] = WrapSub(m_SeedArray[i], m_SeedArray[1 + (i + 30) % 55]);
      if (m_SeedArray[i] < 0) m_SeedArray[i] = WrapAdd(m_SeedArray[i], MBIG);
    }
  }
  m_Next = 0;
  m_NextP = 21;
}

std::int32_t SeededRandom::InternalSample() {
  int next = m_Next + 1;
  if (next >= 56) next = 1;
  int nextP = m_NextP + 1;
  if (nextP >= 56) nextP = 1;
  std::int32_t r = WrapSub(m_SeedArray[next], m_SeedArray[nextP]);
  // MBIG itself would make Sample return 1.0, which its callers must not get.
  if (r == MBIG) r = MBIG - 1;
  if (r < 0) r = WrapAdd(r, MBIG);
  m_SeedArray[next] = r;
  m_Next = next;
  m_NextP = nextP;
  return r;
}

double SeededRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

// The first sample gives the size, the second the sign; their order is part of the sequence. The
// sum lies in 0..2 * MBIG - 2 and is divided by 2 * MBIG - 1, so the result stays below 1.
double SeededRandom::SampleForLargeRange() {
  std::int32_t result = InternalSample();
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += (MBIG - 1);
  d /= 2.0 * static_cast<std::uint32_t>(MBIG) - 1;
  return d;
}

std::int32_t SeededRandom::Next() { return InternalSample(); }

std::int32_t SeededRandom::Next(std::int32_t maxExclusive) {
  if (maxExclusive < 0) {
    Engine::Log::Error("SeededRandom.Next: negative bound " + std::to_string(maxExclusive));
    return 0;
  }
  return static_cast<std::int32_t>(Sample() * maxExclusive);
}

std::int32_t SeededRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (minInclusive > maxExclusive) {
    Engine::Log::Error("SeededRandom.Next: minimum " + std::to_string(minInclusive) + " above maximum " +
                       std::to_string(maxExclusive));
    return minInclusive;
  }
  // Needs 64 bits: -2000000000 to 2000000000 spans 4000000000. Equal bounds give a range of 0 and
  // return the minimum, yet still use up a sample.
  const std::int64_t range = static_cast<std::int64_t>(maxExclusive) - minInclusive;
  if (range <= MBIG) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minInclusive;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                                   minInclusive);
}

double SeededRandom::NextDouble() { return Sample(); }

}  // namespace Vesko::Utils
