/*
 * Records a dice roll, turns its total into a move allowance and decides whether the seat moves or
 * first draws a card. The face values drive the game state; the recorded throw is an optional
 * extra that Do never touches. Reflect therefore reads the recording separately and stores any
 * failure as text, which CheckSelf later weighs according to how the action is being run.
 */
#include "game/actions/ActionRollDice.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/logging/M.h"
#include "engine/json/Archive.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/actions/RollRecordsLayout.h"
#include "game/content/DiceConfig.h"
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

// Faces 3 and 5 give 8; an empty roll gives 0.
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
  // The allowance is set in every mode, but the reachable squares are worked out here only outside
  // Variant mode.
  seat->ACTION_SetAllowedSpacesToMove(Total());
  if (gameData.GameMode() != Data::EGameMode::Variant) {
    const auto board = gameData.BoardId() ? dataStore.GetGameBoardById(*gameData.BoardId()) : nullptr;
    if (board) {
      seat->SetReachableSpaces(board->GetReachableSpaces(gameData.GameMode(), {}, seat->BoardPosition(), Total(),
                                                         board->GetCorridorPlayersBoardPositions(gameData.Players()),
                                                         true));
    } else {
      // A missing board costs only the reachable squares; the roll still stands and its follow-up
      // is still queued.
      QztLogger::M::LogError("ActionRollDice", "The match has no board to move on");
    }
  }
  if (!triggerConsequences) return;
  // One die showing 1 is enough: in ViriCards mode a roll of 1 and 4 leads to a card draw, though
  // the allowance of 5 has already been set. In the other modes the same roll goes straight to the
  // move step.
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
  if (!a.IsReading()) {
    a("m_DiceRollReplayData", m_DiceRollReplayData);
    return;
  }
  // The recording is read apart: an unreadable one leaves the roll readable,
  // and the check decides (a peer's roll is refused, a saved one stands
  // without it).
  m_RecordingReadError.clear();
  // If the member is absent, the pointer keeps its value, which is null for a newly made action.
  if (!a.BeginMember("m_DiceRollReplayData")) return;
  Engine::Json::Value recording;
  // The raw value is taken and the member closed before any conversion, so a conversion error
  // cannot leave the archive halfway through the member.
  a.RawValue(recording);
  a.EndMember();
  try {
    Engine::Json::FromValueWith(recording, a.GetOptions(),
                                &Engine::Json::VisitThunk<std::shared_ptr<View::DiceRollReplayData>>,
                                &m_DiceRollReplayData);
  } catch (const Engine::Json::Error& error) {
    // A failed conversion may have filled the pointer in part, so it is cleared; the saved text
    // lets CheckSelf tell a broken recording from one that was never there.
    m_DiceRollReplayData.reset();
    m_RecordingReadError = error.what();
  }
}

namespace {

// What is wrong with a roll's recording; empty when nothing is.
std::string RecordingProblem(const ActionRollDice& roll, const std::string& readError, const CheckScope& scope) {
  // This comes before the null test because a failed read also leaves the pointer null and would
  // otherwise pass as a roll without a recording.
  if (!readError.empty()) return "unreadable m_RollRecords: " + readError;
  const auto& recording = roll.DiceRollReplayData();
  if (!recording) return {};
  const auto config = Checks::ModeDiceConfig(scope.Game, scope.Content);
  // Without a dice configuration the expected count is 0, so a recording with any dice in it is
  // refused. With two dice configured, a recording of one is refused too.
  const std::size_t dice = config ? config->DiceNames.size() : 0;
  const auto& records = recording->RollRecords();
  if (records.size() != dice)
    return "a recording of " + std::to_string(records.size()) + " dice where the mode has " + std::to_string(dice);
  if (!recording->RollValid()) return "a recording of an invalid throw";
  if (!View::RollRecordsLayout::Fits(records)) return "a recording of more than 255 frames per die";
  if (!View::RollRecordsLayout::AllFinite(records)) return "a recording with a pose that is not finite";
  return {};
}

}  // namespace

std::string ActionRollDice::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  if (auto problem = Checks::IsTurnSeat(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {Players::EPlayerState::RollDice}); !problem.empty())
    return problem;
  // The faces are tested before the recording, and a failure here refuses the roll even when it is
  // replayed from a save; only problems with the recording are forgiven below.
  if (auto problem = Checks::DiceFaces(scope.Game, scope.Content, m_NumbersRolled); !problem.empty()) return problem;
  const std::string problem = RecordingProblem(*this, m_RecordingReadError, scope);
  // Returns at once when the recording has no problem, or when it has one and the run is not a
  // replay. What remains is a replayed roll with a bad recording, which is logged and accepted.
  if (problem.empty() || scope.Run != EActionRun::Replayed) return problem;
  QztLogger::M::LogError("ActionRollDice", "The saved roll of " + m_PlayerId + " keeps its values without its recording: " + problem);
  return {};
}

}  // namespace Vesko::Action
