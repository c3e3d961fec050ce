/*
 * Adds a facing update to each stage of the base rotation, so the visible side matches the card's
 * angle.
 */
#include "views/match/FeedbackFlipCard.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::View {

// The card must not be null, as its transform is read here.
FeedbackFlipCard::FeedbackFlipCard(SuggestionCardView* card, float duration)
    : FeedbackRotate(card->sceneObject()->transform(), Engine::Quat::Euler(0.0f, 180.0f, 0.0f),
                     Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), duration, true, Vesko::Feedback::EEasing::EaseOut),
      m_Card(card) {}

void FeedbackFlipCard::_ApplyStart() {
  // The base goes first in all three overrides, so that the facing is worked out from the new
  // rotation.
  FeedbackRotate::_ApplyStart();
  _Face();
}

void FeedbackFlipCard::_ApplyProgress(float progress) {
  FeedbackRotate::_ApplyProgress(progress);
  _Face();
}

void FeedbackFlipCard::_ApplyEnd() {
  FeedbackRotate::_ApplyEnd();
  _Face();
}

void FeedbackFlipCard::_Face() {
  if (auto* card = m_Card.get()) card->UpdateFacing();
}

}  // namespace Vesko::View
