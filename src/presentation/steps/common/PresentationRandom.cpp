/*
 * Keeps one process-wide generator in an optional, seeded from the steady clock on first use
 * unless a seed was given earlier.
 */
#include "presentation/steps/common/PresentationRandom.h"

#include <chrono>
#include <optional>

namespace Vesko::Feedback {

namespace {

std::optional<Utils::SeededRandom>& Generator() {
  static std::optional<Utils::SeededRandom> generator;
  return generator;
}

}  // namespace

Utils::SeededRandom& PresentationRandom() {
  auto& generator = Generator();
  if (!generator) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The mask keeps the low 31 bits, so the seed is never negative.
    generator.emplace(static_cast<std::int32_t>(ticks & 0x7FFFFFFF));
  }
  return *generator;
}

void SeedPresentationRandom(std::int32_t seed) { Generator().emplace(seed); }

}  // namespace Vesko::Feedback
