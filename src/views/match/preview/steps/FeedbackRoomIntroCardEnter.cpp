/*
 * Works out the whole entrance in the constructor and adds three animations of equal length to a
 * parallel step. The move's start and end and the final scale are fixed there, so a card or
 * locator that moves before the step starts is not followed.
 */
#include "views/match/preview/steps/FeedbackRoomIntroCardEnter.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::View {

using Engine::Tween::EGlidexEase;
using Engine::Tween::Glidex;

FeedbackRoomIntroCardEnter::FeedbackRoomIntroCardEnter(SuggestionCardView* card,
                                                       Engine::Transform* cardTargetLocator) {
  Engine::SceneObject* object = card ? card->sceneObject() : nullptr;
  if (!object || !cardTargetLocator) {
    QztLogger::M::LogError(kLogChannel, object ? "No locator to bring the room's intro card to"
                                               : "No room intro card to bring in");
    return;
  }
  Engine::Transform* transform = object->transform();
  Engine::Transform* parent = transform->parent();
  // The move runs in local coordinates, so the locator's world position is brought into the space
  // of the card's parent. Without a parent, local and world position are the same.
  const Engine::Vector3 target =
      parent ? parent->InverseTransformPoint(cardTargetLocator->position()) : cardTargetLocator->position();
  Add(std::make_shared<Vesko::Feedback::Common::FeedbackTranslate>(transform, transform->localPosition(), target, kDuration,
                                                            Vesko::Feedback::Common::ECoordinates::Local,
                                                            Vesko::Feedback::EEasing::EaseOut));
  Add(std::make_shared<Vesko::Feedback::FeedbackLT>(
      Glidex::RotateAround(object, Engine::Vector3(0.0f, 1.0f, 0.0f), kTurnDegrees, kDuration)
          .SetEase(EGlidexEase::EaseOutCubic),
      true));
  // Ease-out-back overshoots before it settles, so the card is briefly larger than its final size.
  // A card at scale 0.8 ends at 1.2.
  Add(std::make_shared<Vesko::Feedback::FeedbackLT>(
      Glidex::Scale(object, transform->localScale() * kScaleFactor, kDuration).SetEase(EGlidexEase::EaseOutBack),
      true));
}

}  // namespace Vesko::View
