/*
 * Gives itself one child sequence for each solution card when it starts, then lets the parallel
 * base class run them together. Building them at the start and not in the constructor means the
 * card list, positions and timings are read at that moment.
 */
#include "views/match/accusation/steps/FeedbackEnvelopeViewShowCards.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/settings/EnvelopeFeedbackSettings.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackQuadBezier.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/match/SolutionCardView.h"
#include "views/match/accusation/AccusationComparisonView.h"

namespace Vesko::Feedback {

FeedbackEnvelopeViewShowCards::FeedbackEnvelopeViewShowCards(View::AccusationComparisonView* accusationComparisonView)
    : m_AccusationComparisonView(accusationComparisonView) {}

void FeedbackEnvelopeViewShowCards::OnStart() {
  if (auto* view = m_AccusationComparisonView.get()) {
    const auto settings =
        Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::EnvelopeFeedbackSettings>();
    const auto& cards = view->SolutionCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      View::SolutionCardView* card = cards[i].get();
      // A skipped card does not move the others up: if card 1 is gone, card 2 still waits 2 x
      // CardDelay.
      if (!card || !card->sceneObject()) continue;
      Engine::Transform* transform = card->sceneObject()->transform();
      const Engine::Vector3 from = transform->localPosition();
      const Engine::Vector3 to = view->GetTargetPositionForCard(card);
      // From (0, 0, 0) to (100, 50, 0) the control point is (0, 50, 0), and halfway along the
      // curve the card is at (25, 37.5, 0), high but not yet far across.
      const Engine::Vector3 control{from.x, to.y, from.z};

      auto sequence = std::make_shared<SequentialFeedback>();
      sequence->Add(std::make_shared<FeedbackWait>(settings->CardDelay * static_cast<float>(i)));
      sequence->Add(std::make_shared<Common::FeedbackViewSetVisible>(card, true));
      auto travel = std::make_shared<ParallelFeedback>();
      travel->Add(std::make_shared<FeedbackAudio>(kDealSound));
      travel->Add(std::make_shared<Common::FeedbackQuadBezier>(transform, from, to, control, settings->CardShowDuration,
                                                               Common::ECoordinates::Local, settings->CardShowEasing));
      sequence->Add(travel);
      Add(sequence);
    }
  }
  // Has to come after the loop, because the base class starts the children that were added there.
  ParallelFeedback::OnStart();
}

}  // namespace Vesko::Feedback
