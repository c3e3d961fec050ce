/*
 * Offers two ways out of the accusation step: a chosen card set becomes an ActionAccuse, a cancel
 * becomes an ActionSetPlayerState_PickTurnEndOption. Both handlers write the same m_Intent and
 * give way when it is already set. Enter subscribes them before it raises the state event, and
 * Exit unsubscribes them before it raises the event with false.
 */
#include "game/players/human/HPickAccusationState.h"

#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

void HPickAccusationState::Enter(GameContext& gameContext) {
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickAccusationStateDispatcher, true);
}

void HPickAccusationState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickAccusationStateDispatcher, false);
  // A choice left over here would make both handlers ignore their input on the next visit.
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HPickAccusationState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HPickAccusationState::_OnAccusationCanceled>(input.AccusationCanceledDispatcher, this, subscribe);
  Follow<&HPickAccusationState::_OnAccusationChosen>(input.AccusationPickedDispatcher, this, subscribe);
}

void HPickAccusationState::_OnAccusationCanceled() {
  // The first input wins: a cancel after an accusation is dropped while that intent is pending,
  // and so is an accusation after a cancel.
  if (m_Intent) return;
  m_Intent = std::make_shared<Action::ActionSetPlayerState_PickTurnEndOption>(m_PlayerId);
}

void HPickAccusationState::_OnAccusationChosen(const Data::GameCardSet& accusation) {
  if (m_Intent) return;
  m_Intent = std::make_shared<Action::ActionAccuse>(m_PlayerId, accusation);
}

}  // namespace Vesko::Logic
