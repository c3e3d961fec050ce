#include "game/players/human/HViriCardPickPlayerState.h"

#include "core/logging/M.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

void HViriCardPickPlayerState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickPlayerStateDispatcher, true);
}

void HViriCardPickPlayerState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickPlayerStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HViriCardPickPlayerState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HViriCardPickPlayerState::_PlayerChoosen>(input.ViriCardPlayerChosenDispatcher, this, subscribe);
}

void HViriCardPickPlayerState::_PlayerChoosen(const std::string& chosenPlayer) {
  // A name that is no seat would hand the reveal to nobody.
  const Data::GameData* game = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!game || !game->GetPlayerById(chosenPlayer)) {
    QztLogger::M::LogWarning("HViriCardPickPlayerState", "No seat '" + chosenPlayer + "' to show a card; ignored");
    return;
  }
  // The rules refuse a seat asking itself, and the turn would wait on it.
  if (chosenPlayer == m_PlayerId) {
    QztLogger::M::LogWarning("HViriCardPickPlayerState", "Seat '" + chosenPlayer + "' cannot show itself a card; ignored");
    return;
  }
  // The latest choice wins; -1: the chosen player shows a card of their choice.
  m_Intent = std::make_shared<Action::ActionSetPlayerState_ViriCardRespond>(
      chosenPlayer, Action::ActionSetPlayerState_ViriCardRespond::kAnyCard);
}

}  // namespace Vesko::Logic
