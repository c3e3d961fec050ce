/*
 * Runs the players' choices in the Viri card flow and the way out of it. For the two picks,
 * CheckSelf tests the step and the choice, and Do idles the seat and queues the state that waits
 * for the other players. The exit action idles every seat, clears the latest card and hands the
 * turn on to a suggestion or a move. Do changes the game state directly but adds follow-up actions
 * only when triggerConsequences is set, and CreateFeedback passes the seat's id to the matching
 * dispatcher.
 */
#include "game/actions/ViriCardChoiceActions.h"

#include "core/logging/M.h"
#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardSupport.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using D = Events::Feedback::ActionFeedbackEventDispatchers;
using QztLogger::M;

void ActionCardPickedToRevealForViriCard::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                             bool triggerConsequences) {
  // An unknown seat is logged and ends the action before anything changes, so no consequence is
  // queued for it either.
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    M::LogError("ActionCardPickedToRevealForViriCard", "No seat with id " + m_PlayerId);
    return;
  }
  seat->ACTION_SetIdle();
  // The name is worked out here from the card id, whether or not consequences are triggered.
  m_CardName = ViriCardSupport::CardName(gameData, dataStore, m_CardId, "ActionCardPickedToRevealForViriCard");
  if (triggerConsequences)
    _AddConsequence(std::make_shared<ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard>(m_PlayerId));
}

std::shared_ptr<Feedback::IFeedback> ActionCardPickedToRevealForViriCard::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext, &D::ActionCardPickedToRevealForViriCardDispatcher, m_PlayerId);
}

void ActionPickLocationToMoveForViriCard::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&,
                                             bool triggerConsequences) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    M::LogError("ActionPickLocationToMoveForViriCard", "No seat with id " + m_PlayerId);
    return;
  }
  // The chosen location is not used in this step: Do only closes the seat's own choice, and
  // CheckSelf is where the name is tested.
  seat->ACTION_SetIdle();
  if (triggerConsequences)
    _AddConsequence(std::make_shared<ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard>(m_PlayerId));
}

std::shared_ptr<Feedback::IFeedback> ActionPickLocationToMoveForViriCard::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext, &D::ActionPickLocationToMoveForViriCardDispatcher, m_PlayerId);
}

void ActionExitViriCardFlow::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool triggerConsequences) {
  // Every seat is idled, not just the one that gets the turn, so none is left in a choosing state
  // once the flow ends.
  for (const auto& seat : gameData.Players()) {
    if (seat) seat->ACTION_SetIdle();
  }
  // Read before the next line clears it, because the card's type decides below which step follows.
  const auto latest = gameData.LatestViriCard();
  gameData.ACTION_SetLatestViriCard(nullptr);
  if (!triggerConsequences) return;
  // Tested only when a follow-up is needed. The seats are already idle and the card cleared by
  // now, so an unknown id still ends the flow but queues no next step.
  if (!gameData.GetPlayerById(m_PlayerId)) {
    M::LogError("ActionExitViriCardFlow", "No seat with id " + m_PlayerId + " to hand the turn back to");
    return;
  }
  // A LocationChoice card leads straight to the suggestion, while any other type, or no latest
  // card at all, leads to the move.
  if (latest && latest->Type == DataStore::EViriCardType::LocationChoice)
    _AddConsequence(std::make_shared<ActionSetPlayerState_PickSuggestion>(m_PlayerId));
  else
    _AddConsequence(std::make_shared<ActionSetPlayerState_Move>(m_PlayerId));
}

std::shared_ptr<Feedback::IFeedback> ActionExitViriCardFlow::CreateFeedback(Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext, &D::ActionExitViriCardFlowDispatcher, m_PlayerId);
}

// Covers the whole set of actions of this flow, including those whose behaviour is defined
// elsewhere, so a new one should be added here as well.
void RegisterViriCardActionTypes() {
  auto& r = Engine::Json::TypeRegistry::Instance();
  r.Register<ActionDrawViriCard>();
  r.Register<ActionViriCardPickedSingleCardToBeRevealed>();
  r.Register<ActionCardPickedToRevealForViriCard>();
  r.Register<ActionPickLocationToMoveForViriCard>();
  r.Register<ActionShowCardForViriCard>();
  r.Register<ActionShowCardsForViriCard>();
  r.Register<ActionMovePlayersToLocationPickedForViriCard>();
  r.Register<ActionExitViriCardFlow>();
}

// The checks go from general to specific and the first problem is returned: the flow must be
// running, the seat must be at the card-picking step, and the card must be in that seat's own
// hand.
std::string ActionCardPickedToRevealForViriCard::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {Players::EPlayerState::ViriCardPickCard});
      !problem.empty())
    return problem;
  return Checks::CardInHand(scope.Game, m_PlayerId, Data::GameCardSet(m_CardId), "the card picked");
}

std::string ActionPickLocationToMoveForViriCard::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {Players::EPlayerState::ViriCardPickLocation});
      !problem.empty())
    return problem;
  // The board id is optional, so it is tested before it is dereferenced; no id and an id without a
  // board end in the same refusal.
  const auto board = scope.Game.BoardId() ? scope.Content.GetGameBoardById(*scope.Game.BoardId()) : nullptr;
  if (!board) return "the match has no board";
  if (!board->GetBoardLocationByName(m_LocationToMoveTo)) return "'" + m_LocationToMoveTo + "' is no room of the board";
  return {};
}

// Only the seat whose turn it is may end the flow, which fits Do giving the next step to
// m_PlayerId.
std::string ActionExitViriCardFlow::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  return Checks::IsTurnSeat(scope.Game, m_PlayerId);
}

}  // namespace Vesko::Action
