/*
 * Waits for this seat to pick a card from its own hand and turns it into the action that shows it
 * to the player whose turn it is. Enter notes that player before it subscribes, so _CardPicked has
 * the name ready for the first pick.
 */
#include "game/players/human/HViriCardRespondState.h"

#include "core/logging/M.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameCardSet.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

void HViriCardRespondState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  m_Intent = nullptr;
  const Data::GameData* game = gameContext.GetGameData();
  const auto current = game ? game->GetCurrentPlayer() : nullptr;
  // Copied on entry, and empty without a game or a current player. Exit leaves it alone; the next
  // Enter overwrites it.
  m_ActivePlayer = current ? current->PlayerId() : std::string();
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardRespondStateDispatcher, true);
}

void HViriCardRespondState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardRespondStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HViriCardRespondState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  // HViriCardPickCardState follows this same dispatcher, so each state must unsubscribe in Exit or
  // one pick would reach both.
  Follow<&HViriCardRespondState::_CardPicked>(input.ViriCardChosenDispatcher, this, subscribe);
}

void HViriCardRespondState::_CardPicked(const Data::GameCardId& cardId) {
  // Only a card of this seat's own hand can be shown.
  const Data::GameData* game = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto seat = game ? game->GetPlayerById(m_PlayerId) : nullptr;
  // The order matters: seat is null without a context, a game or a matching player, so it is
  // tested before its hand is read.
  if (!seat || Data::GameCardSet(cardId).GetNumCards() != 1 || !seat->CardHand().Contains(cardId)) {
    QztLogger::M::LogWarning("HViriCardRespondState", "Seat " + m_PlayerId + " does not hold card " +
                                                         std::to_string(cardId.Value()) + "; ignored");
    return;
  }
  // If seat B answers during A's turn, the arguments are A, the card, B. A later valid pick
  // replaces this intent.
  m_Intent = std::make_shared<Action::ActionShowCardForViriCard>(m_ActivePlayer, cardId.Value(), m_PlayerId, std::string());
}

}  // namespace Vesko::Logic
