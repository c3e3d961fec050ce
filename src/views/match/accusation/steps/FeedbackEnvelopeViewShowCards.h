#pragma once
// Lays the solution cards out of the envelope: when it starts, card i of
// the comparison view waits i x CardDelay, shows, and rises straight up
// before it travels sideways to its place (a quadratic curve in local
// coordinates whose control point is (start x, target y, start z)) over
// CardShowDuration with CardShowEasing, each with its own "SFX_CardsDeal".
// All cards start together; the step is finished when the last has landed.

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::View {
class AccusationComparisonView;
}

namespace Vesko::Feedback {

class FeedbackEnvelopeViewShowCards : public ParallelFeedback {
public:
  static constexpr const char* kDealSound = "SFX_CardsDeal";

  explicit FeedbackEnvelopeViewShowCards(View::AccusationComparisonView* accusationComparisonView);

  void OnStart() override;

private:
  Engine::Ref<View::AccusationComparisonView> m_AccusationComparisonView;
};

}  // namespace Vesko::Feedback
