/*
 * Applies a seat's move to the game state and queues the step that follows it. CheckSelf admits
 * the move; Do then rewrites the seat's square and room locator and fills in the path, room name
 * and flags that the accessors, ToString and feedback handlers read. Reflect in this class carries
 * only the chosen square, so those other fields hold nothing useful until Do has run.
 */
#include "game/actions/ActionMove.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using Utils::Coord;

// A room locator outside any room.
static const Coord kNoRoomLocator{-1, -1};

std::string ActionMove::ToString() const {
  return "player '" + m_PlayerId + "': moved from " + m_PreviousPosition.ToString() + " to " +
         m_PositionChosen.ToString() + ", location:" + m_TargetRoomName;
}

void ActionMove::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    QztLogger::M::LogError("ActionMove", "No seat with id " + m_PlayerId + " for: " + ToString());
    return;
  }
  const auto board = gameData.BoardId() ? dataStore.GetGameBoardById(*gameData.BoardId()) : nullptr;
  seat->ACTION_SetIdle();
  // The old square has to be read before the seat's position is overwritten; the path and the
  // comparison below depend on it.
  m_PreviousPosition = seat->BoardPosition();
  m_Path = {m_PreviousPosition, m_PositionChosen};
  seat->ACTION_SetBoardPosition(m_PositionChosen);
  m_StayingInSameRoom = m_PreviousPosition == m_PositionChosen;
  const GameBoard::GameBoardSpace* target = board ? board->GetBoardSpace(m_PositionChosen) : nullptr;
  const GameBoard::Location* room = target ? target->Location : nullptr;
  m_TargetRoomName = room ? room->Name : std::string();
  // Choosing the same square again keeps the token spot the seat already has. Otherwise a room
  // gives a free spot, while a corridor square or a match without a board gives {-1, -1}. A
  // non-null room implies a non-null board, so the call through board holds.
  if (!m_StayingInSameRoom)
    seat->ACTION_SetRoomLocator(room ? board->GetUnoccupiedLocatorInRoom(m_PlayerId, *room, gameData) : kNoRoomLocator);

  if (triggerConsequences) {
    if (room) {
      _AddConsequence(std::make_shared<ActionSetPlayerState_PickSuggestion>(m_PlayerId));
    } else {
      _AddConsequence(std::make_shared<ActionSetPlayerState_PickTurnEndOption>(m_PlayerId));
      // Only a move that ends outside a room resets the other seats to Idle here; null entries and
      // the mover are skipped.
      for (const auto& other : gameData.Players()) {
        if (other && other->PlayerId() != m_PlayerId)
          _AddConsequence(std::make_shared<ActionSetPlayerState_Ready>(other->PlayerId(), Players::EPlayerState::Idle));
      }
    }
  }
  m_UsedSecretPassage = board && board->UsedSecretPassage(m_PlayerId, gameData);
}

std::shared_ptr<Feedback::IFeedback> ActionMove::CreateFeedback(Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionMoveDispatcher,
                          m_PlayerId);
}

std::string ActionMove::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  if (auto problem = Checks::IsTurnSeat(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {Players::EPlayerState::Move}); !problem.empty())
    return problem;
  if (!scope.Game.IsValidPosition(m_PositionChosen, m_PlayerId, scope.Content))
    return "square " + m_PositionChosen.ToString() + " is no move target for '" + m_PlayerId + "'";
  return {};
}

}  // namespace Vesko::Action
