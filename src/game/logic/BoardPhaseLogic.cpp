/*
 * Runs the board phase frame by frame and tracks which action is being presented. Update passes
 * through a chain of gates: the master logic comes first, then the pause flag, the inactivity
 * check and the running feedback, and the seats and messages come last. The feedback callbacks
 * remember the current and the last presented action; in local play they also log each step and
 * publish the id of the ended action through the network. Simulations skip both the feedback gate
 * and the input switching.
 */
#include "game/logic/BoardPhaseLogic.h"

#include <string>
#include <string_view>

#include "core/logging/M.h"
#include "game/host/IInputActivity.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/MatchServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/logic/InactivityLogic.h"
#include "game/logic/MasterClientBoardPhaseLogic.h"
#include "game/logic/MasterClientPhaseLogic.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

using QztLogger::M;

namespace {

// "Vesko.Action.ActionMove" from "Vesko.Action.ActionMove, Vesko".
std::string ClassName(const Action::BaseAction& action) {
  const std::string_view name = action.JsonTypeName();
  // Without a comma find returns npos, and substr then yields the whole name.
  return std::string(name.substr(0, name.find(',')));
}

}  // namespace

ActionHistory& BoardPhaseLogic::_History(Data::GameData& gameData) const { return gameData.GameHistory(); }

std::unique_ptr<MasterClientPhaseLogic> BoardPhaseLogic::_CreateMasterClientLogic() {
  return std::make_unique<MasterClientBoardPhaseLogic>();
}

void BoardPhaseLogic::Update(GameContext& context) {
  // Runs before the pause test, so the master logic keeps updating while the rest of the phase
  // stands still.
  if (m_MasterClientPhaseLogic) m_MasterClientPhaseLogic->Update(context);
  if (m_GamePaused) return;
  if (m_InactivityLogic) m_InactivityLogic->Update(context);
  const Data::GameData* gameData = context.GetGameData();
  // While _UpdateFeedback returns true, the seats and messages wait for a later frame. A
  // simulation has no presentation to wait for and goes straight on.
  if (gameData && !gameData->IsSimulation() && _UpdateFeedback(context)) return;
  _UpdateSeatsAndMessages(context);
}

void BoardPhaseLogic::_HandlePhaseEnterInputStateChange(GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  if (gameData && gameData->IsSimulation()) return;
  context.Services().Input->SetInGameControls(true);
}

void BoardPhaseLogic::_HandlePhaseExitInputStateChange(GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  if (gameData && gameData->IsSimulation()) return;
  context.Services().Input->SetInGameControls(false);
}

bool BoardPhaseLogic::_IsLocalPlay() const {
  // Null before a context is set; the answer is then false, so callers may use m_GameContext
  // without a test once this returned true.
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData && gameData->GameType() == Data::EGameType::LocalPlay;
}

void BoardPhaseLogic::_OnFeedbackForActionStarted(const Action::BaseAction::Ptr& action) {
  if (!action) return;
  if (_IsLocalPlay())
    M::Log(kBoardChannel, "Feedback started for Action: (id=" + std::to_string(action->ActionId()) +
                              " type=" + ClassName(*action));
  // An overlap is only logged; the new action still takes the place of the previous one.
  if (m_CurrentFeedbackAction)
    M::LogWarning(kLogChannel, "Starting new Feedback for action: " + ClassName(*action) +
                                   " while feedback for previous action: " + ClassName(*m_CurrentFeedbackAction) +
                                   " has not completed yet.");
  m_CurrentFeedbackAction = action;
}

void BoardPhaseLogic::_OnFeedbackForActionEnded(const Action::BaseAction::Ptr& action) {
  // Clears the current action whichever action is reported as ended, and does so before the early
  // return, so the bookkeeping also holds outside local play and for a null action.
  m_CurrentFeedbackAction.reset();
  m_LastFeedbackAction = action;
  if (!action || !_IsLocalPlay()) return;
  M::Log(kBoardChannel, "Feedback ended for Action: (id=" + std::to_string(action->ActionId()) +
                            " type=" + ClassName(*action));
  if (Host::IMatchNetwork* multiplayer = m_GameContext->GetMultiplayer())
    multiplayer->Controller().SetLocalPlayerProperty(Host::kFeedbackActionIdProperty,
                                                     static_cast<std::int32_t>(action->ActionId()));
}

}  // namespace Vesko::Logic
