/*
 * Finds a lobby seat for a joining player and marks it as reserved. The run that triggers
 * consequences chooses the index, which is then serialised, and other runs apply that same index
 * without searching.
 */
#include "game/actions/ActionReserveLobbySlot.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/LobbySettingActions.h"
#include "game/state/GameData.h"

namespace Vesko::Action {

using QztLogger::M;

std::string ActionReserveLobbySlot::ToString() const {
  return "Lobby slot " + std::to_string(m_LobbyIndex) + " was reserved for player " + m_ReservedPlayerId;
}

void ActionReserveLobbySlot::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                                bool triggerConsequences) {
  if (triggerConsequences) {
    std::optional<std::string> replacedAIPlayerId;
    // The call can also fill in the id of a computer player whose seat is being taken over; the
    // consequence below then releases that player's reservation.
    m_LobbyIndex = gameData.GetFirstUnreservedSlot(replacedAIPlayerId);
    if (m_LobbyIndex == -1) {
      M::LogError(kLogChannel, m_ReservedPlayerId + " joined, but couldn't find an empty slot to reserve for him");
      return;
    }
    if (replacedAIPlayerId) {
      M::LogWarning(kLogChannel, "Replacing AI player " + *replacedAIPlayerId + ", un-reserving slot.");
      _AddConsequence(std::make_shared<ActionUnreserveLobbySlot>(*replacedAIPlayerId));
    }
  }
  // A reservation that found no seat reserves nothing on any device.
  if (m_LobbyIndex == -1) return;
  gameData.ACTION_ReserveSlot(m_ReservedPlayerId, m_LobbyIndex);
}

std::string ActionReserveLobbySlot::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  if (m_ReservedPlayerId.empty()) return "a reservation for nobody";
  // Before the fields are recorded the index is still -1 because Do has not searched yet, so there
  // is nothing more to test.
  if (!Checks::FieldsRecorded(scope)) return {};
  return Checks::LobbyIndex(scope.Game, m_LobbyIndex, true);
}

}  // namespace Vesko::Action
