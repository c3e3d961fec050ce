/*
 * Lets a player who is ready in the lobby take that back. The input handler only queues actions,
 * and Update passes the queue on at the next logic pass, so nothing is registered from inside the
 * event. Update always returns false: the state does not end itself.
 */
#include "game/players/human/HLobbyReadyState.h"

#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

int HLobbyReadyState::GetStateIndex() const { return static_cast<int>(Players::EPlayerState::LobbyReady); }

void HLobbyReadyState::Enter(GameContext& gameContext) {
  // Cleared on entering and on leaving, so a withdrawal queued in one stay cannot be registered in
  // another.
  m_Intents.clear();
  m_GameContext = &gameContext;
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher())
    registry->InputDispachers.LobbyLocalPlayerReadyChanged.Subscribe<&HLobbyReadyState::_OnLobbyPlayerReadyPressed>(
        this);
}

bool HLobbyReadyState::Update(GameContext& gameContext) {
  RegisterQueuedIntents(gameContext, m_Intents);
  return false;
}

void HLobbyReadyState::Exit(GameContext& gameContext) {
  m_Intents.clear();
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher())
    registry->InputDispachers.LobbyLocalPlayerReadyChanged.Unsubscribe<&HLobbyReadyState::_OnLobbyPlayerReadyPressed>(
        this);
}

void HLobbyReadyState::_OnLobbyPlayerReadyPressed(bool /*isReady*/) {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // Withdrawing in a single-player match sends the computer seats back too, first.
  if (gameData && gameData->GameType() == Data::EGameType::SinglePlayer) {
    // One action per computer seat, then the player's own below: with two computer seats a single
    // press queues three actions. Empty seats and other human seats are passed over.
    for (const auto& seat : gameData->Players())
      if (seat && seat->PlayerType() == Data::EPlayerType::AI)
        m_Intents.push_back(std::make_shared<Action::ActionToggleLobbyReady>(seat->PlayerId(), false));
  }
  m_Intents.push_back(std::make_shared<Action::ActionToggleLobbyReady>(m_PlayerId, false));
}

}  // namespace Vesko::Logic
