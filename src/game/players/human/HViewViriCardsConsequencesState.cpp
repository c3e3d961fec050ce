/*
 * Between Enter and Exit this state listens for the player's signal to go on and answers it with
 * an intent that sets this seat to waiting for the others. Enter stores the context, hooks the
 * input and raises the state event with true; Exit undoes all three.
 */
#include "game/players/human/HViewViriCardsConsequencesState.h"

#include "game/actions/ActionSetPlayerStates.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

void HViewViriCardsConsequencesState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViewViriCardsConsequenceStateDispatcher, true);
}

void HViewViriCardsConsequencesState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViewViriCardsConsequenceStateDispatcher, false);
  // The constructor switches off m_ForgetIntentOnRegister and Enter does not reset m_Intent, so
  // without this line the old intent would still stand on the next visit.
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HViewViriCardsConsequencesState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HViewViriCardsConsequencesState::_ReadyToContinue>(input.ViriCardReadyToContinueSelectedDispatcher, this, subscribe);
}

void HViewViriCardsConsequencesState::_ReadyToContinue() {
  m_Intent = std::make_shared<Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>(m_PlayerId);
}

}  // namespace Vesko::Logic
