#pragma once
// The progress of the viri-sheet and layout steps' linear animations.

#include <algorithm>

namespace Vesko::Feedback {

// elapsed / duration within [0, 1]; a duration of zero or less is complete.
inline float ClampedProgress(float elapsed, float duration) {
  return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}
// elapsed / duration as it is (the views clamp it); a duration of zero or
// less is complete.
inline float UnclampedProgress(float elapsed, float duration) { return duration > 0.0f ? elapsed / duration : 1.0f; }

}  // namespace Vesko::Feedback
