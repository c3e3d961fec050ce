#pragma once
// Helpers shared by the presentation steps.

#include <memory>

#include "game/feedback/EEasing.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::Feedback {

class IFeedback;
class SequentialFeedback;

class FeedbackUtils {
public:
  // Maps progress to eased progress.
  using EasingFunction = float (*)(float);

  // The curve of an easing kind; None, and any value that is no kind (a
  // damaged settings file), give the identity. Every curve is exactly 0 at
  // 0 and 1 at 1.
  static EasingFunction GetEasingFunction(EEasing easing);

  // A cross-fade behind the fade screen: first plays, the screen fades to
  // opaque black over fadeInDuration, then second plays while the screen
  // clears over fadeOutDuration (after fadeOutDelay seconds when above 0).
  // Built from the presentation's steps, it is defined with them (the
  // presentation library); the rules never call it.
  static std::shared_ptr<SequentialFeedback> CreateFadeBetween(Events::EventDispatcherRegistry& dispatcherRegistry,
                                                               std::shared_ptr<IFeedback> first,
                                                               std::shared_ptr<IFeedback> second,
                                                               float fadeInDuration, float fadeOutDuration,
                                                               float fadeOutDelay);
};

}  // namespace Vesko::Feedback
