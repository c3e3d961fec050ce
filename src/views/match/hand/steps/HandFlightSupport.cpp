/*
 * Works out where a card's flight begins or ends and, in a feedback step, sets the card's
 * clickability.
 */
#include "views/match/hand/steps/HandFlightSupport.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/hand/PlayerHandView.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace Vesko::Feedback::HandFlight {

Engine::Vector3 IndicatorInCardSpace(const View::ViriSheetOwnerHandIndicator* indicator,
                                     const Engine::Transform& card) {
  // The parent is the frame needed here, since a card's local position is measured from it.
  const Engine::Transform* parent = card.parent();
  if (!indicator || !parent) return Engine::Vector3(0.0f);
  return parent->InverseTransformPoint(indicator->sceneObject()->transform()->position());
}

FeedbackHandCardInteractable::FeedbackHandCardInteractable(View::PlayerHandView* playerHandView,
                                                           View::SuggestionCardView* card)
    : m_PlayerHandView(playerHandView), m_Card(card) {}

void FeedbackHandCardInteractable::OnStart() {
  View::PlayerHandView* view = m_PlayerHandView.get();
  View::SuggestionCardView* card = m_Card.get();
  // Asked when the step starts rather than when it is built, so the answer fits the hand at that
  // moment.
  if (view && card) card->SetInteractable(view->GetCardViewInteractableState(*card));
}

}  // namespace Vesko::Feedback::HandFlight
