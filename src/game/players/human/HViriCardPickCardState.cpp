/*
 * Turns one picked card into the action that fits the viri card being resolved. Enter fixes that
 * card and starts listening, _CardChosen checks the pick and chooses among three actions by the
 * card's Type and Target, and Exit drops the card, the context and the intent. A refused pick only
 * logs, so the player can pick again.
 */
#include "game/players/human/HViriCardPickCardState.h"

#include "core/logging/M.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameCardSet.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

void HViriCardPickCardState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  m_Intent = nullptr;
  // Taken once on entry, so picks are judged by the same card even if LatestViriCard changes
  // meanwhile. It is null without game data, and _CardChosen then refuses the pick.
  m_CurrentViriCard = gameContext.GetGameData() ? gameContext.GetGameData()->LatestViriCard() : nullptr;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickCardStateDispatcher, true);
}

void HViriCardPickCardState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickCardStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
  m_CurrentViriCard = nullptr;
}

void HViriCardPickCardState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HViriCardPickCardState::_CardChosen>(input.ViriCardChosenDispatcher, this, subscribe);
}

void HViriCardPickCardState::_CardChosen(const Data::GameCardId& cardId) {
  if (!m_CurrentViriCard) {
    QztLogger::M::LogError("HViriCardPickCardState", "Seat " + m_PlayerId + " picks a card without a viri card to resolve");
    return;
  }
  // An id that counts as 0 or 2 cards is dropped here, and an intent from an earlier valid pick
  // stays as it was.
  if (Data::GameCardSet(cardId).GetNumCards() != 1) {
    QztLogger::M::LogWarning("HViriCardPickCardState", "A pick of " + std::to_string(cardId.Value()) + " is no single card; ignored");
    return;
  }
  using DataStore::EViriCardTarget;
  // The type test comes first: a chosen reveal names any card of the category.
  if (m_CurrentViriCard->Type == DataStore::EViriCardType::RevealChoice) {
    m_Intent = std::make_shared<Action::ActionViriCardPickedSingleCardToBeRevealed>(m_PlayerId, cardId.Value());
  } else if (m_CurrentViriCard->Target == EViriCardTarget::AllPlayers ||
             m_CurrentViriCard->Target == EViriCardTarget::AllPlayersToLeftPlayer) {
    m_Intent = std::make_shared<Action::ActionCardPickedToRevealForViriCard>(m_PlayerId, cardId.Value());
  } else {
    // This seat fills both player arguments, whereas HViriCardRespondState passes the current
    // player first and itself third.
    m_Intent = std::make_shared<Action::ActionShowCardForViriCard>(m_PlayerId, cardId.Value(), m_PlayerId, std::string());
  }
}

}  // namespace Vesko::Logic
