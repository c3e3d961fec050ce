/*
 * Runs the local player's hand through three steps: fanning it out, marking its cards on the sheet
 * and putting it away. Each step calls its card callback in OnStart and works on that snapshot, so
 * the list has to be filled before the step starts, not before it is built. Children are added
 * from the current transforms, and the base OnStart comes last to run them. The fan-out gives the
 * views their hand cards, and the marking step then reads the card ids back from those views.
 */
#include "views/match/setup/steps/FeedbackSuggestionCardsHandSteps.h"

#include <memory>

#include "engine/math/Quat.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/PlayerHandFeedbackSettings.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackQuadBezier.h"
#include "presentation/steps/common/FeedbackRotate.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/SuggestionCardView.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace Vesko::Feedback {

using Common::ECoordinates;

FeedbackSuggestionCardsPresentPlayerHand::FeedbackSuggestionCardsPresentPlayerHand(Logic::GameContext& gameContext,
                                                                                   CardViewsCallback cardViewsCallback,
                                                                                   View::ICurveLayout* curveLayout,
                                                                                   float duration)
    : m_GameContext(&gameContext),
      m_Callback(std::move(cardViewsCallback)),
      m_CurveLayout(curveLayout),
      m_Duration(duration) {}

// Pairs views and hand cards purely by index, so a view may show a different card from the one it
// stood for in the deal. Without an owner, data store or deck no card is set up or moved, and only
// the sound plays.
void FeedbackSuggestionCardsPresentPlayerHand::OnStart() {
  const CardViews cards = m_Callback ? m_Callback() : CardViews();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  const Logic::GameLogic* logic = m_GameContext->GetGameLogic();
  const auto ownerId = logic ? logic->GetFirstHumanFeedbackPlayerId(*m_GameContext) : std::nullopt;
  const auto owner = gameData && ownerId ? gameData->GetPlayerById(*ownerId) : nullptr;
  View::ICurveLayout* layout = m_CurveLayout.get();
  // owner can only be set when gameData is, so checking it first makes the gameData access here
  // valid.
  if (owner && dataStore && gameData->CardDeck()) {
    const std::vector<std::int64_t> hand = owner->CardHand().Unpack();
    const std::string cardBack = U::GetCardBackId(*m_GameContext, owner->PlayerId());
    // The shorter list sets the limit: with 5 views and 4 hand cards the fifth view is not
    // touched. A null view still uses up its index, so the views after it keep their own card and
    // slot.
    for (std::size_t i = 0; i < cards.size() && i < hand.size(); ++i) {
      View::SuggestionCardView* card = cards[i];
      if (!card) continue;
      // Done directly at the start, ahead of the slot check: a card without a slot still gets its
      // new content but does not move.
      card->Setup(*dataStore, *gameData->CardDeck(), Data::GameCardId(hand[i]), cardBack);
      Engine::UI::RectTransform* slot = layout ? layout->GetTransformAt(static_cast<int>(i)) : nullptr;
      if (!slot) continue;
      Engine::Transform* transform = card->sceneObject()->transform();
      Engine::Transform* target = slot->sceneObject()->transform();
      auto sequence = std::make_shared<SequentialFeedback>();
      // Put first in the sequence so that the card is already on when its flight begins.
      if (!card->sceneObject()->activeSelf())
        sequence->Add(std::make_shared<FeedbackScenodeChangeState>(card->sceneObject(), true));
      // Groups move, turn and scale so that they run together as the one step after the switch-on.
      auto flight = std::make_shared<ParallelFeedback>();
      flight->Add(std::make_shared<Common::FeedbackTranslate>(transform, transform->position(), target->position(),
                                                              m_Duration, ECoordinates::World, EEasing::EaseOut));
      flight->Add(std::make_shared<Common::FeedbackRotate>(transform, transform->rotation(), target->rotation(),
                                                           m_Duration, false, EEasing::EaseOut));
      // Brings the card back to full size, since the deal leaves it at a third of its scale.
      flight->Add(std::make_shared<Common::FeedbackScale>(transform, transform->localScale(), Engine::Vector3(1.0f),
                                                          m_Duration, EEasing::EaseOut));
      sequence->Add(flight);
      Add(sequence);
    }
  }
  Add(std::make_shared<FeedbackAudio>(kTravelSound));
  ParallelFeedback::OnStart();
}

FeedbackSuggestionCardsShowCardOwnedViriSheet::FeedbackSuggestionCardsShowCardOwnedViriSheet(
    Logic::GameContext& gameContext, CardViewsCallback cardViewsCallback)
    : m_GameContext(&gameContext), m_Callback(std::move(cardViewsCallback)) {}

// Spreads the marks evenly over kMarkSpread. For 4 cards the delays are 0, 0.5, 1 and 1.5 s, so
// the last one starts one interval short of 2 s.
void FeedbackSuggestionCardsShowCardOwnedViriSheet::OnStart() {
  const CardViews cards = m_Callback ? m_Callback() : CardViews();
  Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
  // Zero for an empty list, but the division by n sits inside the loop, which then never runs.
  const float n = static_cast<float>(cards.size());
  // Without a registry no event is added and the step starts with no children.
  for (std::size_t i = 0; registry && i < cards.size(); ++i) {
    // A skipped view still counts in n and i, leaving a gap in the rhythm instead of shifting the
    // later marks.
    if (!cards[i]) continue;
    Add(MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetShowCardOwned, cards[i]->GameCardId(),
                                  kMarkDuration, kMarkSpread / n * static_cast<float>(i)));
  }
  ParallelFeedback::OnStart();
}

FeedbackSuggestionCardsHidePlayerHand::FeedbackSuggestionCardsHidePlayerHand(
    CardViewsCallback getPlayerHandCardsCallback, View::ViriSheetOwnerHandIndicator* viriSheetOwnerHandIndicator)
    : m_Callback(std::move(getPlayerHandCardsCallback)), m_Indicator(viriSheetOwnerHandIndicator) {}

// Builds three stages in strict order: the joint flight, the indicator, then the hiding of the
// cards. The indicator is therefore on before the first card disappears.
void FeedbackSuggestionCardsHidePlayerHand::OnStart() {
  const auto settings =
      Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::PlayerHandFeedbackSettings>();
  const CardViews cards = m_Callback ? m_Callback() : CardViews();
  View::ViriSheetOwnerHandIndicator* indicator = m_Indicator.get();
  // The width in pixels serves directly as a world distance: at 1920 the control point lies 48
  // units to the right of the card.
  const float width = static_cast<float>(Engine::Screen::width());
  const Engine::Vector3 right(1.0f, 0.0f, 0.0f);
  const Engine::Vector3 unit(1.0f);
  const float duration = settings->CardHideDuration;
  const EEasing easing = settings->CardHideEasing;

  // This step is itself a sequence, so the animations of all cards need a parallel group of their
  // own; added directly they would play one after another.
  auto group = std::make_shared<ParallelFeedback>();
  for (View::SuggestionCardView* card : cards) {
    if (!card) continue;
    Engine::Transform* transform = card->sceneObject()->transform();
    const Engine::Vector3 from = transform->position();
    if (indicator) {
      group->Add(std::make_shared<Common::FeedbackQuadBezier>(
          transform, from, indicator->sceneObject()->transform()->position(),
          from + right * (width * kControlPointScreenFraction), duration, ECoordinates::World, easing));
    }
    // The start scale comes from the settings and not from the card, so a card at another scale
    // jumps to it when the step begins.
    group->Add(std::make_shared<Common::FeedbackScale>(transform, unit * settings->CardShowScaleMultiplier,
                                                       unit * settings->CardHideScaleMultiplier, duration, easing));
    // Likewise starts from a fixed rotation, identity, and not from the tilt the card has in the
    // fan.
    group->Add(std::make_shared<Common::FeedbackRotate>(transform, Engine::Quat::Identity(),
                                                        Engine::Quat::Euler(0.0f, 180.0f, 0.0f), duration, true));
  }
  // One sound for the whole group, however many cards there are; it plays for an empty hand too.
  group->Add(std::make_shared<FeedbackAudio>(kCardsTurnSound));
  Add(group);
  if (indicator) Add(std::make_shared<FeedbackScenodeChangeState>(indicator->sceneObject(), true));
  for (View::SuggestionCardView* card : cards)
    if (card) Add(std::make_shared<Common::FeedbackViewSetVisible>(card, false));
  SequentialFeedback::OnStart();
}

}  // namespace Vesko::Feedback
