#pragma once
// The viri-card deck slides onto the table, built at construction
// (positions read then). Card i: its rotation reset at once; then placed on
// fromTarget, shown, after i x 0.1 s "SFX_CardsDeal", and moved to toTarget
// + up x (i x 1.5) over the travel duration, easing out.

#include <vector>

#include "game/feedback/ParallelFeedback.h"

namespace Engine {
class Transform;
}
namespace Vesko::View {
class IViriCardView;
}

namespace Vesko::Feedback {

class FeedbackViriCardsSlideIn : public ParallelFeedback {
public:
  static constexpr const char* kDealSound = "SFX_CardsDeal";
  static constexpr float kCardDelay = 0.1f;
  static constexpr float kCardSeparation = 1.5f;

  FeedbackViriCardsSlideIn(const std::vector<View::IViriCardView*>& viriCardViews, Engine::Transform* fromTarget,
                           Engine::Transform* toTarget, float cardTravelDuration);
};

}  // namespace Vesko::Feedback
