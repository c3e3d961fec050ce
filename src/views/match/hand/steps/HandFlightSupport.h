#pragma once
// What the hand view's show and hide steps share: the point a card flies
// from or to, and the card's clickability as the hand view decides it.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class Transform;
}
namespace Vesko::View {
class PlayerHandView;
class SuggestionCardView;
class ViriSheetOwnerHandIndicator;
}  // namespace Vesko::View

namespace Vesko::Feedback::HandFlight {

// The icon's position in the card's parent space; the origin without an
// icon or a parent.
Engine::Vector3 IndicatorInCardSpace(const View::ViriSheetOwnerHandIndicator* indicator,
                                     const Engine::Transform& card);

// Sets the card's clickability to the hand view's answer when it starts.
class FeedbackHandCardInteractable final : public Feedback {
public:
  FeedbackHandCardInteractable(View::PlayerHandView* playerHandView, View::SuggestionCardView* card);
  void OnStart() override;

private:
  Engine::Ref<View::PlayerHandView> m_PlayerHandView;
  Engine::Ref<View::SuggestionCardView> m_Card;
};

}  // namespace Vesko::Feedback::HandFlight
