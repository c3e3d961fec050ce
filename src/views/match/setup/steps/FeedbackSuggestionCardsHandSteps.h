#pragma once
// The local player's hand after the deal: fanned out on a curve layout,
// marked as owned on the viri sheet, then put away into the viri sheet's
// hand indicator. The card lists come from callbacks read when each step
// starts, so the view can fill them after building the step tree.

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "views/match/setup/steps/FeedbackSuggestionCardsPileSteps.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class ICurveLayout;
class ViriSheetOwnerHandIndicator;
}  // namespace Vesko::View

namespace Vesko::Feedback {

// At its start: card view i shows hand card i (the hand of the first seat
// presented as a local human, ascending) with that player's card back, is
// switched on when inactive, and flies to slot i of the layout (position,
// rotation, unit scale) over the duration; "SFX_CardsTravel" beside. Cards
// beyond the hand or the layout's slots are left alone.
class FeedbackSuggestionCardsPresentPlayerHand : public ParallelFeedback {
public:
  static constexpr const char* kTravelSound = "SFX_CardsTravel";

  FeedbackSuggestionCardsPresentPlayerHand(Logic::GameContext& gameContext, CardViewsCallback cardViewsCallback,
                                           View::ICurveLayout* curveLayout, float duration);
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  CardViewsCallback m_Callback;
  Engine::Ref<View::ICurveLayout> m_CurveLayout;
  float m_Duration;
};

// At its start: card i of n raises ViriSheetShowCardOwned with (its card,
// 1 s, 2 / n x i), all together.
class FeedbackSuggestionCardsShowCardOwnedViriSheet : public ParallelFeedback {
public:
  static constexpr float kMarkDuration = 1.0f;
  static constexpr float kMarkSpread = 2.0f;

  FeedbackSuggestionCardsShowCardOwnedViriSheet(Logic::GameContext& gameContext, CardViewsCallback cardViewsCallback);
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
  CardViewsCallback m_Callback;
};

// At its start, a sequence: every card curves (control point pulled right
// by 2.5 % of the screen width) into the hand indicator, shrinking from
// CardShowScaleMultiplier to CardHideScaleMultiplier and turning to its
// back, with "SFX_CardsTurn"; then the indicator is switched on; then every
// card is hidden. Without an indicator the cards turn and shrink in place.
class FeedbackSuggestionCardsHidePlayerHand : public SequentialFeedback {
public:
  static constexpr const char* kCardsTurnSound = "SFX_CardsTurn";
  static constexpr float kControlPointScreenFraction = 0.025f;

  FeedbackSuggestionCardsHidePlayerHand(CardViewsCallback getPlayerHandCardsCallback,
                                        View::ViriSheetOwnerHandIndicator* viriSheetOwnerHandIndicator);
  void OnStart() override;

private:
  CardViewsCallback m_Callback;
  Engine::Ref<View::ViriSheetOwnerHandIndicator> m_Indicator;
};

}  // namespace Vesko::Feedback
