#include "game/actions/ActionRollDice.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

ActionRollDice::ActionRollDice() = default;
ActionRollDice::ActionRollDice(std::string playerId, std::vector<std::int32_t> numbersRolled,
                               std::shared_ptr<View::DiceRollReplayData> rollReplayData)
    : PlayerAction(std::move(playerId)),
      m_NumbersRolled(std::move(numbersRolled)),
      m_DiceRollReplayData(std::move(rollReplayData)) {}
ActionRollDice::~ActionRollDice() = default;

int ActionRollDice::Total() const {
  int total = 0;
  for (std::int32_t value : m_NumbersRolled) total += value;
  return total;
}

std::string ActionRollDice::ToString() const {
  std::string values;
  for (std::int32_t value : m_NumbersRolled) values += (values.empty() ? "" : ",") + std::to_string(value);
  return "player '" + m_PlayerId + ": rolled dice (" + values + ")";
}

void ActionRollDice::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                        bool triggerConsequences) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    QztLogger::M::LogError("ActionRollDice", "No seat with id " + m_PlayerId + " for: " + ToString());
    return;
  }
  seat->ACTION_SetIdle();
  seat->ACTION_SetAllowedSpacesToMove(Total());
  if (gameData.GameMode() != Data::EGameMode::Variant) {
    const auto board = gameData.BoardId() ? dataStore.GetGameBoardById(*gameData.BoardId()) : nullptr;
    if (board) {
      seat->SetReachableSpaces(board->GetReachableSpaces(gameData.GameMode(), {}, seat->BoardPosition(), Total(),
                                                         board->GetCorridorPlayersBoardPositions(gameData.Players()),
                                                         true));
    } else {
      QztLogger::M::LogError("ActionRollDice", "The match has no board to move on");
    }
  }
  if (!triggerConsequences) return;
  const bool rolledOne = std::find(m_NumbersRolled.begin(), m_NumbersRolled.end(), 1) != m_NumbersRolled.end();
  if (gameData.GameMode() == Data::EGameMode::ViriCards && rolledOne)
    _AddConsequence(std::make_shared<ActionDrawViriCard>(m_PlayerId));
  else
    _AddConsequence(std::make_shared<ActionSetPlayerState_Move>(m_PlayerId));
}

std::shared_ptr<Feedback::IFeedback> ActionRollDice::CreateFeedback(Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionRollDiceDispatcher,
                          m_PlayerId);
}

void ActionRollDice::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_NumbersRolled", m_NumbersRolled);
  a("m_DiceRollReplayData", m_DiceRollReplayData);
}

std::string ActionRollDice::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  if (auto problem = Checks::IsTurnSeat(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {Players::EPlayerState::RollDice}); !problem.empty())
    return problem;
  return Checks::DiceFaces(scope.Game, scope.Content, m_NumbersRolled);
}

}  // namespace Vesko::Action
