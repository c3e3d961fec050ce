// FeedbackUtils::CreateFadeBetween, defined with the steps it is made of
// (the timed wait is the presentation's).

#include "engine/math/Color.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/FeedbackUtils.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/common/FeedbackWait.h"

namespace Vesko::Feedback {

// Only builds the steps; nothing is dispatched until the returned sequence is run. The order is
// the first step, the fade-in event, then the fade-out and the second step side by side.
std::shared_ptr<SequentialFeedback> FeedbackUtils::CreateFadeBetween(Events::EventDispatcherRegistry& dispatcherRegistry,
                                                                     std::shared_ptr<IFeedback> first,
                                                                     std::shared_ptr<IFeedback> second,
                                                                     float fadeInDuration, float fadeOutDuration,
                                                                     float fadeOutDelay) {
  auto& views = dispatcherRegistry.ViewFeedbackDispatchers;
  auto sequence = std::make_shared<SequentialFeedback>();
  sequence->Add(std::move(first));
  sequence->Add(MakeFeedbackDispatchEvent(views.EnableFadeScreenDispatcher, Engine::Color{0.0f, 0.0f, 0.0f, 1.0f},
                                          fadeInDuration));
  std::shared_ptr<IFeedback> fadeOut = MakeFeedbackDispatchEvent(views.DisableFadeScreenDispatcher, fadeOutDuration);
  // The wait goes into a sequence of its own so that it holds back the fade-out but not the second
  // step: with a delay of 0.5, the second step need not wait for that 0.5. A delay of zero or less
  // adds no wait at all.
  if (fadeOutDelay > 0.0f) {
    auto delayed = std::make_shared<SequentialFeedback>();
    delayed->Add(std::make_shared<FeedbackWait>(fadeOutDelay));
    delayed->Add(std::move(fadeOut));
    // The pointer was emptied by the move above and now holds the wrapping sequence, so the code
    // below adds either form alike.
    fadeOut = std::move(delayed);
  }
  auto together = std::make_shared<ParallelFeedback>();
  together->Add(std::move(fadeOut));
  together->Add(std::move(second));
  sequence->Add(std::move(together));
  return sequence;
}

}  // namespace Vesko::Feedback
