#pragma once
// The generator of the presentation's own draws (which of several sounds
// plays, later shuffles of what is only shown). It is never the engine's
// shared generator, which seeds matches: a draw here must not change what
// a match deals. Seeded from the clock at first use; main thread only.

#include <cstdint>

#include "game/utils/SeededRandom.h"

namespace Vesko::Feedback {

Utils::SeededRandom& PresentationRandom();
// Tests: a known sequence from here on.
void SeedPresentationRandom(std::int32_t seed);

}  // namespace Vesko::Feedback
