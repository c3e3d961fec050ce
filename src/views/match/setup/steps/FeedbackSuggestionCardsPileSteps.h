#pragma once
// The deck's handling on the table before the deal: the category piles
// slide in, three cards fly into the envelope, the rest merge into one pile,
// and the cards left on the table shrink away. The steps move the card
// widgets' transforms in world coordinates; cards gone by the time a step
// starts are skipped.

#include <functional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"

namespace Engine {
class Transform;
}

namespace Vesko::View {
class SuggestionCardView;
}

namespace Vesko::Feedback {

using CardViews = std::vector<View::SuggestionCardView*>;
using CardViewsCallback = std::function<CardViews()>;

// The transforms of the cards (null for a missing card).
std::vector<Engine::Transform*> CardTransforms(const CardViews& cards);

// Built at construction (positions read then). Card j of pile i: its
// rotation reset at once; then placed on fromTargets[i], shown, after
// i x pileDelay + j x cardDelay "SFX_CardsDeal", and moved to toTargets[i]
// + up x (j x cardSeparation) over cardTravelDuration, easing out.
class FeedbackSuggestionCardsSlideIn : public ParallelFeedback {
public:
  static constexpr const char* kDealSound = "SFX_CardsDeal";

  FeedbackSuggestionCardsSlideIn(const std::vector<CardViews>& cardViewPiles,
                                 const std::vector<Engine::Transform*>& fromTargets,
                                 const std::vector<Engine::Transform*>& toTargets, float cardTravelDuration,
                                 float pileDelay, float cardDelay, float cardSeparation);
};

// Built and started at its start (so a skipped choice still disposes of
// the cards). Card a waits a x pileDelay, flies to the envelope - card 1
// straight, card 0 on a curve pulled 20 to the right, every other card 20
// to the left - and is disposed of; "SFX_CardsEnvelope" beside.
class FeedbackSuggestionCardsChooseSolution : public ParallelFeedback {
public:
  static constexpr const char* kEnvelopeSound = "SFX_CardsEnvelope";
  static constexpr float kCurveOffset = 20.0f;

  FeedbackSuggestionCardsChooseSolution(const CardViews& solutionCards, Engine::Transform* targetTransform,
                                        float travelDuration, float pileDelay);
  void OnStart() override;

private:
  std::vector<Engine::Ref<View::SuggestionCardView>> m_Cards;
  Engine::Ref<Engine::Transform> m_Target;
  float m_TravelDuration;
  float m_PileDelay;
};

// At its start: every card moves (no easing) to targetPositionToCenter +
// up x (its sibling index x 0.5), keeping the stacking order in the merged
// pile, beside "SFX_CardsShuffle".
class FeedbackSuggestionCardsMergePiles : public ParallelFeedback {
public:
  static constexpr const char* kShuffleSound = "SFX_CardsShuffle";
  static constexpr float kHeightPerCard = 0.5f;

  FeedbackSuggestionCardsMergePiles(const CardViews& cardViews, const Engine::Vector3& targetPositionToCenter,
                                    float duration);
  void OnStart() override;

private:
  std::vector<Engine::Ref<View::SuggestionCardView>> m_Cards;
  Engine::Vector3 m_Target;
  float m_Duration;
};

// At its start: every card the callback returns scales from its scale to
// zero over the duration, EaseInBack.
class FeedbackSuggestionCardsDismissRemainingCards : public ParallelFeedback {
public:
  FeedbackSuggestionCardsDismissRemainingCards(CardViewsCallback getRemainingCardsCallback, float duration);
  void OnStart() override;

private:
  CardViewsCallback m_Callback;
  float m_Duration;
};

}  // namespace Vesko::Feedback
