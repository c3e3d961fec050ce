/*
 * Watches a ready seat for a colour conflict and withdraws the ready once the conflict has
 * outlasted a drawn wait. Update passes the gates in order, and _ResolveConflicts carries the wait
 * from one update to the next in m_ResolvingConflict and m_ThinkTime.
 */
#include "game/players/ai/ALobbyReadyState.h"

#include "core/logging/M.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/ai/AIStrategyManager.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/EPlayerState.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/ai/ALobbyState.h"
#include "game/state/GameData.h"

using QztLogger::M;

namespace Vesko::Logic {

using QztLogger::M;

int ALobbyReadyState::GetStateIndex() const { return static_cast<int>(Players::EPlayerState::LobbyReady); }

bool ALobbyReadyState::Update(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // Comes before the conflict check, so the wait stands still too while the seat is being taken
  // over.
  if (gameData && ALobbyState::BeingReplaced(*gameData, m_PlayerId)) return false;
  if (!_ResolveConflicts(gameContext)) return false;
  if (GameLogic* gameLogic = gameContext.GetGameLogic())
    gameLogic->RegisterAction(gameContext, std::make_shared<Action::ActionToggleLobbyReady>(m_PlayerId, false), true);
  return true;
}

bool ALobbyReadyState::_ResolveConflicts(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData || !gameData->HasOnlineBots()) return false;
  if (ALobbyState::HasColourConflict(gameContext, m_PlayerId)) {
    if (m_ResolvingConflict) {
      // The update that first sees the conflict only draws the time; counting starts with the next
      // one.
      if (AIStates::CountDown(m_ThinkTime, gameContext)) {
        M::Log(kLogChannel, "resolving conflict");
        return true;
      }
    } else {
      m_ResolvingConflict = true;
      m_ThinkTime = AI::AIStrategyManager::GetRandomThinkingTime("lobby_conflict", gameContext);
      M::Log(kLogChannel, "there's a conflict");
    }
  } else if (m_ResolvingConflict) {
    // Forgetting the conflict here makes a later one draw a full wait of its own.
    m_ResolvingConflict = false;
    m_ThinkTime = 0.0f;
    M::Log(kLogChannel, "there's no longer a conflict");
  }
  return false;
}

}  // namespace Vesko::Logic
