/*
 * Turns the room choices recorded in the game history into actual moves, then sends the seats on
 * to view the card's consequences. Do rebuilds both the choice map and the move order from the
 * history; ToString and GetLocationChoices read what it left there. Since nothing derived is
 * serialised, the result depends on the history and seat positions being the same wherever Do
 * runs.
 */
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/ViriCard.h"
#include "game/logic/ActionFilter.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using QztLogger::M;

std::string ActionMovePlayersToLocationPickedForViriCard::ToString() const {
  std::string text = "Moving characters to chosen locations ";
  for (const auto& id : m_MoveOrder) {
    // Before Do has run, the order is empty and only the opening words come out.
    const auto it = m_PlayerLocationChoices.find(id);
    if (it != m_PlayerLocationChoices.end() && it->second.size() == 2)
      text += id + " to " + it->second[1].ToString() + "; ";
  }
  return text;
}

void ActionMovePlayersToLocationPickedForViriCard::Do(Data::GameData& gameData,
                                                      const DataStore::VeskoDataStore& dataStore,
                                                      bool triggerConsequences) {
  // Both containers start empty so that a second run on the same object does not mistake its
  // earlier results for seats already moved.
  m_PlayerLocationChoices.clear();
  m_MoveOrder.clear();
  const auto board = DeductionSupport::MatchBoard(gameData, dataStore, kLogChannel);
  if (board) {
    const Logic::ActionTypeFilter picks(ActionPickLocationToMoveForViriCard::kJsonTypeName);
    // The first pick met for a seat wins and later ones are skipped without a log line, so "latest
    // choice" relies on FindActions returning the newest action first.
    for (const auto& found : gameData.GameHistory().FindActions(picks)) {
      const auto& pick = static_cast<const ActionPickLocationToMoveForViriCard&>(*found);
      const auto seat = gameData.GetPlayerById(pick.PlayerId());
      const auto* room = board->GetBoardLocationByName(pick.LocationToMoveTo());
      // One move per seat: a seat that (through a repeated message) chose
      // twice goes to its latest choice only.
      if (!seat || !room || m_PlayerLocationChoices.count(pick.PlayerId())) {
        if (!seat || !room)
          M::LogError(kLogChannel, "Cannot move '" + pick.PlayerId() + "' to '" + pick.LocationToMoveTo() + "'");
        continue;
      }
      // The starting square is taken before the move, because the reachable squares, the nearest
      // door and the recorded pair all start from it.
      const Utils::Coord from = seat->BoardPosition();
      seat->SetReachableSpaces(board->GetReachableSpaces(
          gameData.GameMode(), {}, from, board->GetVariantAllowedSpaces(true, gameData, *seat, -1),
          board->GetCorridorPlayersBoardPositions(gameData.Players()), true));
      const Utils::Coord target = room->GetClosestDoor(from, true);
      m_PlayerLocationChoices[pick.PlayerId()] = {from, target};
      m_MoveOrder.push_back(pick.PlayerId());
      // Seats move one at a time inside the loop, so the search for a free token spot gets a game
      // state that already holds the moves of the seats handled before.
      seat->ACTION_SetBoardPosition(target);
      seat->ACTION_SetRoomLocator(board->GetUnoccupiedLocatorInRoom(pick.PlayerId(), *room, gameData));
    }
  }
  // The follow-up states do not depend on the moves: they are queued even if there was no board or
  // no usable pick.
  if (!triggerConsequences) return;
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData))
    _AddConsequence(std::make_shared<ActionSetPlayerState_ViewViriCardsConsequences>(seat->PlayerId()));
}

std::shared_ptr<Feedback::IFeedback> ActionMovePlayersToLocationPickedForViriCard::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DebugAndDispatch(
      this, gameContext,
      &Events::Feedback::ActionFeedbackEventDispatchers::ActionMovePlayersToLocationPickedForViriCardDispatcher,
      std::string());
}

std::string ActionMovePlayersToLocationPickedForViriCard::CheckSelf(const CheckScope& scope) const {
  // The flow check has to come first, since the next test reads through the latest card.
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  if (scope.Game.LatestViriCard()->Type != DataStore::EViriCardType::LocationChoice)
    return "the viri card being played sends nobody to a room";
  return {};
}

}  // namespace Vesko::Action
