/*
 * Writes Lobby or LobbyReady into a seat, and turns a ready press into that write.
 * ActionToggleLobbyReady changes no game data itself: its Do adds an ActionSetLobbyPlayerState as
 * a consequence, and that action's Do sets the seat's logic state. The checks return an empty
 * string to accept and a reason to refuse.
 */
#include "game/actions/ActionSetLobbyPlayerState.h"

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using Players::EPlayerState;

std::string ActionSetLobbyPlayerState::ToString() const {
  return "Set " + m_PlayerId + "'s lobby state to " + Engine::Json::EnumToString(m_PlayerState);
}

void ActionSetLobbyPlayerState::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                                   bool /*triggerConsequences*/) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    // Lists the ids that do exist, with ", " before each but the first, so seats "a" and "b" read
    // "a, b". Null seats are skipped.
    std::string ids;
    for (const auto& p : gameData.Players())
      if (p) ids += (ids.empty() ? "" : ", ") + p->PlayerId();
    QztLogger::M::LogError(kLogChannel, "Couldn't find player with id " + m_PlayerId + ", " + "target state was " +
                                            Engine::Json::EnumToString(m_PlayerState) + ". Player ids: " + ids);
    return;
  }
  // Only the lobby's own states: a peer cannot push a seat into the board's.
  if (m_PlayerState != EPlayerState::Lobby && m_PlayerState != EPlayerState::LobbyReady) {
    QztLogger::M::LogError(kLogChannel, "Not a lobby state in: " + ToString());
    return;
  }
  seat->ACTION_SetLogicState(static_cast<int>(m_PlayerState));
}

std::shared_ptr<Feedback::IFeedback> ActionSetLobbyPlayerState::CreateFeedback(Logic::GameContext& /*gameContext*/) {
  return std::make_shared<Feedback::SequentialFeedback>();
}

void ActionToggleLobbyReady::Do(Data::GameData& /*gameData*/, const DataStore::VeskoDataStore& /*dataStore*/,
                                bool triggerConsequences) {
  // With triggerConsequences false nothing happens here, so no second state change is created. The
  // flag picks the direction: true gives LobbyReady, false gives Lobby.
  if (triggerConsequences)
    _AddConsequence(
        std::make_shared<ActionSetLobbyPlayerState>(m_PlayerId, m_Ready ? EPlayerState::LobbyReady : EPlayerState::Lobby));
}

std::shared_ptr<Feedback::IFeedback> ActionToggleLobbyReady::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::SequentialFeedback>(
      this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionToggleLobbyReadyDispatcher);
}

std::string ActionSetLobbyPlayerState::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::MadeByAnotherAction(scope); !problem.empty()) return problem;
  // Do makes the same test and logs instead of returning a reason, so a state added to one must be
  // added to the other.
  if (m_PlayerState != EPlayerState::Lobby && m_PlayerState != EPlayerState::LobbyReady)
    return "not a lobby state: " + std::to_string(static_cast<int>(m_PlayerState));
  return Checks::SeatExists(scope.Game, m_PlayerId);
}

std::string ActionToggleLobbyReady::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  return Checks::SeatExists(scope.Game, m_PlayerId);
}

}  // namespace Vesko::Action
