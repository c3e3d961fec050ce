/*
 * Adds one sequence per card to this parallel step, so the cards run side by side and only the
 * wait inside each sequence staggers them. Placing, showing, sound and travel happen when the
 * steps run, from positions captured here.
 */
#include "views/match/setup/steps/FeedbackViriCardsSlideIn.h"

#include <memory>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/base/BaseView.h"
#include "views/match/viricard/IViriCardView.h"

namespace Vesko::Feedback {

FeedbackViriCardsSlideIn::FeedbackViriCardsSlideIn(const std::vector<View::IViriCardView*>& viriCardViews,
                                                   Engine::Transform* fromTarget, Engine::Transform* toTarget,
                                                   float cardTravelDuration) {
  // With either target missing no child step is added, so the feedback stays empty and no card is
  // touched.
  if (!fromTarget || !toTarget) return;
  const Engine::Vector3 from = fromTarget->position();
  const Engine::Vector3 to = toTarget->position();
  const Engine::Vector3 up(0.0f, 1.0f, 0.0f);
  for (std::size_t i = 0; i < viriCardViews.size(); ++i) {
    // A missing card still uses up its index: card 2 waits 0.2 s and rests 3.0 up even when card 1
    // is null.
    View::BaseView* view = viriCardViews[i] ? viriCardViews[i]->AsView() : nullptr;
    if (!view) continue;
    Engine::Transform* transform = view->sceneObject()->transform();
    transform->SetLocalRotation(Engine::Quat::Identity());
    auto sequence = std::make_shared<SequentialFeedback>();
    // Placed before it is shown, so the card does not appear at its old position while it waits
    // for its turn.
    sequence->Add(std::make_shared<Common::FeedbackTranslate>(transform, from, Common::ECoordinates::World));
    sequence->Add(std::make_shared<Common::FeedbackViewSetVisible>(view, true));
    sequence->Add(std::make_shared<FeedbackWait>(static_cast<float>(i) * kCardDelay));
    sequence->Add(std::make_shared<FeedbackAudio>(kDealSound));
    sequence->Add(std::make_shared<Common::FeedbackTranslate>(transform, from,
                                                              to + up * (static_cast<float>(i) * kCardSeparation),
                                                              cardTravelDuration, Common::ECoordinates::World,
                                                              EEasing::EaseOut));
    Add(sequence);
  }
}

}  // namespace Vesko::Feedback
