/*
 * Puts a player's record into the lobby seat reserved for that player's id. On the originating
 * device Do looks up the reserved index, settles the suspect on the record and then writes a copy
 * of it to the match; a run without consequences takes index and record as the action already
 * holds them. Reflect carries both, so the random choice of a suspect is made once. CheckSelf
 * tests the same reservation, but compares the index only on received or replayed actions.
 * OnExecuted relies on the flag Do leaves behind.
 */
#include "game/actions/ActionAddLobbyPlayer.h"

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionInvariantError.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using QztLogger::M;

// Starts without a record until Reflect supplies one, which is why Do, OnExecuted and CheckSelf
// test for null.
ActionAddLobbyPlayer::ActionAddLobbyPlayer() = default;
ActionAddLobbyPlayer::ActionAddLobbyPlayer(std::string playerId, std::shared_ptr<Data::PlayerData> lobbyPlayer)
    : PlayerAction(std::move(playerId)), m_LobbyPlayer(std::move(lobbyPlayer)) {}
ActionAddLobbyPlayer::~ActionAddLobbyPlayer() = default;

std::shared_ptr<ActionAddLobbyPlayer> ActionAddLobbyPlayer::CreateForReservedSeat(
    const Data::GameData& gameData, std::shared_ptr<Data::PlayerData> lobbyPlayer) {
  if (!lobbyPlayer) return nullptr;
  if (gameData.GetReservedSlotIndex(lobbyPlayer->PlayerId()) == -1) {
    M::LogWarning(kLogChannel, lobbyPlayer->PlayerId() + " holds no reserved seat: the lobby is full");
    return nullptr;
  }
  // Taking the id from the record itself keeps the action's id and the record's id equal, as
  // CheckSelf demands.
  return std::make_shared<ActionAddLobbyPlayer>(lobbyPlayer->PlayerId(), std::move(lobbyPlayer));
}

std::string ActionAddLobbyPlayer::ToString() const {
  return "Player " + m_PlayerId + " added to lobby at index " + std::to_string(m_LobbyIndex);
}

// Edits the record behind m_LobbyPlayer although the method is const. It needs m_LobbyIndex to be
// set, and must run before Do copies the record into the match, or the seat would keep the old
// suspect.
void ActionAddLobbyPlayer::_VerifySuspect(const Data::GameData& gameData,
                                          const DataStore::VeskoDataStore& dataStore) const {
  std::vector<std::string> taken;
  for (int i = 0; i < gameData.GetNumPlayers(true); ++i) {
    const auto seat = gameData.GetPlayerByIndex(i);
    // The seat being filled is left out, so a record already lying there does not clash with
    // itself.
    if (seat && i != m_LobbyIndex && seat->SuspectId()) taken.push_back(*seat->SuspectId());
  }
  const auto& suspect = m_LobbyPlayer->SuspectId();
  const bool clash = suspect && std::find(taken.begin(), taken.end(), *suspect) != taken.end();
  if (suspect && !clash) return;
  const auto available = dataStore.GetSuspectsAvailableForPlayer();
  auto byColour = dataStore.RandomiseAndFilterSuspects(available, taken, gameData.ThemeId());
  // With every suspect filtered out, a shared one is preferred to none: the second pass ignores
  // what is taken.
  if (byColour.empty()) byColour = dataStore.RandomiseAndFilterSuspects(available, {}, gameData.ThemeId());
  if (byColour.empty()) {
    M::LogError(kLogChannel, "No suspect to give " + m_PlayerId);
    return;
  }
  // The draw is over colours, not suspects: a colour with three suspects counts once, like a
  // colour with one.
  const std::int32_t c = Engine::Random::Range(0, static_cast<std::int32_t>(byColour.size()));
  const auto& suspects = (byColour.begin() + c)->second;
  if (!suspects.empty() && suspects.front()) m_LobbyPlayer->ACTION_SetSuspectId(suspects.front()->UniqueId, std::nullopt);
}

void ActionAddLobbyPlayer::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                              bool triggerConsequences) {
  // Cleared first, so that a run that stops early cannot leave an earlier run's true for
  // OnExecuted.
  m_Seated = false;
  if (!m_LobbyPlayer) {
    M::LogError(kLogChannel, "Add-player action for " + m_PlayerId + " carries no seat");
    return;
  }
  if (triggerConsequences) {
    m_LobbyIndex = gameData.GetReservedSlotIndex(m_PlayerId);
    if (m_LobbyIndex == -1) throw ActionInvariantError(m_PlayerId + " did not have a slot reserved");
    _VerifySuspect(gameData, dataStore);
    // A computer seat in a single-player match gets no lobby-state action; every other seat does.
    if (!(gameData.GameType() == Data::EGameType::SinglePlayer &&
          m_LobbyPlayer->PlayerType() == Data::EPlayerType::AI))
      _AddConsequence(std::make_shared<ActionSetLobbyPlayerState>(m_LobbyPlayer->PlayerId(), Players::EPlayerState::Lobby));
  }
  // The stored seat stays this action's own: later lobby edits change the
  // match's copy, never the history's.
  if (!gameData.ACTION_SetPlayerData(std::make_shared<Data::PlayerData>(*m_LobbyPlayer), m_LobbyIndex)) {
    M::LogError(kLogChannel, "Seat " + std::to_string(m_LobbyIndex) + " of " + m_PlayerId + " is not in the lobby");
    return;
  }
  m_Seated = true;
}

void ActionAddLobbyPlayer::OnExecuted(Logic::GameContext& gameContext, EActionRun /*run*/) {
  if (!m_Seated || !m_LobbyPlayer) return;
  gameContext.Services().Platform->MetPlayer(m_LobbyPlayer->PlayerDevicePlatform().value_or(std::string()),
                                             m_LobbyPlayer->PlayerPlatformAccountId().value_or(std::string()));
}

std::shared_ptr<Feedback::IFeedback> ActionAddLobbyPlayer::CreateFeedback(Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::SequentialFeedback>(
      this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionAddLobbyPlayerDispatcher);
}

void ActionAddLobbyPlayer::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_LobbyIndex", m_LobbyIndex);
  a("m_LobbyPlayer", m_LobbyPlayer);
}

std::string ActionAddLobbyPlayer::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  if (!m_LobbyPlayer) return "no player to seat";
  if (m_LobbyPlayer->PlayerId() != m_PlayerId)
    return "the record of '" + m_LobbyPlayer->PlayerId() + "' is no record of '" + m_PlayerId + "'";
  // Only the master reserves a slot, for the device it expects: a seat is
  // taken through its reservation or not at all.
  const int reserved = scope.Game.GetReservedSlotIndex(m_PlayerId);
  if (reserved == -1) return "'" + m_PlayerId + "' holds no reserved seat";
  // Before Do has run here the index is still -1, so comparing it would refuse every new action.
  // On a received one with seat 2 reserved, a recorded 3 is refused.
  if (Checks::FieldsRecorded(scope)) {
    if (auto problem = Checks::LobbyIndex(scope.Game, m_LobbyIndex, false); !problem.empty()) return problem;
    if (m_LobbyIndex != reserved)
      return "seat " + std::to_string(m_LobbyIndex) + " is not the one reserved for '" + m_PlayerId + "' (" +
             std::to_string(reserved) + ")";
  }
  const auto& seats = scope.Game.Players();
  // The reserved index is exempt: the same id may already lie there, but at another index it would
  // sit twice.
  for (std::size_t i = 0; i < seats.size(); ++i)
    if (seats[i] && seats[i]->PlayerId() == m_PlayerId && static_cast<int>(i) != reserved)
      return "'" + m_PlayerId + "' already sits at seat " + std::to_string(i);
  return {};
}

}  // namespace Vesko::Action
