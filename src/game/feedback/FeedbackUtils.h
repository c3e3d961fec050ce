#pragma once
// Helpers shared by the presentation steps.

#include "game/feedback/EEasing.h"

namespace Vesko::Feedback {

class FeedbackUtils {
public:
  // Maps progress to eased progress.
  using EasingFunction = float (*)(float);

  // The curve of an easing kind; None, and any value that is no kind (a
  // damaged settings file), give the identity. Every curve is exactly 0 at
  // 0 and 1 at 1.
  static EasingFunction GetEasingFunction(EEasing easing);
};

}  // namespace Vesko::Feedback
