/*
 * Empties a lobby seat and, when one player is left, takes back that player's ready state. The
 * originating run of Do looks the seat up by player id and stores its index; other runs use the
 * stored index as it came. CheckSelf follows the same split, testing the player before the index
 * is recorded and the index afterwards.
 */
#include "game/actions/ActionRemoveLobbyPlayer.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionInvariantError.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

std::shared_ptr<ActionRemoveLobbyPlayer> ActionRemoveLobbyPlayer::CreateForSeatedPlayer(const Data::GameData& gameData,
                                                                                        const std::string& playerId) {
  // Do throws for an unseated player on the originating side, so the lookup is made here first.
  // Callers must handle the null result.
  if (gameData.GetPlayerIndexForId(playerId) == -1) {
    QztLogger::M::LogWarning("ActionRemoveLobbyPlayer", playerId + " left the room without ever taking a seat");
    return nullptr;
  }
  return std::make_shared<ActionRemoveLobbyPlayer>(playerId);
}

std::string ActionRemoveLobbyPlayer::ToString() const {
  return "Player " + m_PlayerId + " was removed from lobby at index " + std::to_string(m_LobbyIndex);
}

void ActionRemoveLobbyPlayer::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                                 bool triggerConsequences) {
  // Without consequences the index is taken from the recorded action and not searched for again;
  // if the seat cannot be set, that is logged and nothing is thrown.
  if (!triggerConsequences) {
    if (!gameData.ACTION_SetPlayerData(nullptr, m_LobbyIndex))
      QztLogger::M::LogError("ActionRemoveLobbyPlayer", "No seat " + std::to_string(m_LobbyIndex) + " to empty");
    return;
  }
  m_LobbyIndex = gameData.GetPlayerIndexForId(m_PlayerId);
  if (m_LobbyIndex == -1)
    throw ActionInvariantError("LobbyLogic: Player " + m_PlayerId +
                               " left the room, but we couldn't find the slot he was occupying");
  gameData.ACTION_SetPlayerData(nullptr, m_LobbyIndex);
  // The count is taken after the seat is emptied: going from two players to one triggers the
  // reset, going from three to two does not. Seats that are empty or not in LobbyReady are passed
  // over.
  if (gameData.GetNumPlayers(false) != 1) return;
  for (const auto& seat : gameData.Players()) {
    if (seat && seat->LogicStateIndex() == static_cast<int>(Players::EPlayerState::LobbyReady))
      _AddConsequence(std::make_shared<ActionToggleLobbyReady>(seat->PlayerId(), false));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionRemoveLobbyPlayer::CreateFeedback(Logic::GameContext& gameContext) {
  // With no step dispatched, an empty parallel feedback is returned so that the caller still gets
  // an object.
  if (auto step = DispatchStep(this, gameContext,
                               &Events::Feedback::ActionFeedbackEventDispatchers::ActionRemoveLobbyPlayerDispatcher))
    return step;
  return std::make_shared<Feedback::ParallelFeedback>();
}

std::string ActionRemoveLobbyPlayer::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  if (!Checks::FieldsRecorded(scope)) return Checks::SeatExists(scope.Game, m_PlayerId);
  if (auto problem = Checks::LobbyIndex(scope.Game, m_LobbyIndex, true); !problem.empty()) return problem;
  // The seat emptied is that player's: a removal cannot empty another's.
  const auto seat = scope.Game.GetPlayerByIndex(m_LobbyIndex);
  // A seat that is already empty passes; only a seat held by a different player is refused.
  if (seat && seat->PlayerId() != m_PlayerId)
    return "seat " + std::to_string(m_LobbyIndex) + " is '" + seat->PlayerId() + "''s, not '" + m_PlayerId + "''s";
  return {};
}

}  // namespace Vesko::Action
