/*
 * Turns the player's post-game inputs into screen changes and, for the main menu, into leaving the
 * match. Enter stores the context and subscribes the three handlers, and Exit undoes both. The two
 * screen handlers only dispatch a state event, so the seat stays where it is. The main menu
 * handler sets m_ExitGame, which Update returns on the next pass.
 */
#include "game/players/common/HPostGameAnalysisState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

namespace {

constexpr const char* kChannel = "HPostGameAnalysisState";

}  // namespace

void HPostGameAnalysisState::Enter(GameContext& gameContext) {
  // Set before subscribing, because the handlers take no context argument and do nothing while
  // this pointer is null.
  m_GameContext = &gameContext;
  // The same state object can be entered again, and an old true would end it on its first Update.
  m_ExitGame = false;
  _Subscribe(gameContext, true);
}

bool HPostGameAnalysisState::Update(GameContext& /*gameContext*/) { return m_ExitGame; }

void HPostGameAnalysisState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  m_GameContext = nullptr;
}

void HPostGameAnalysisState::_Subscribe(GameContext& gameContext, bool subscribe) {
  auto* registry = gameContext.GetEventDispatcher();
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HPostGameAnalysisState::OnBackButtonPressed>(input.GoToScoreScreenPicked, this, subscribe);
  Follow<&HPostGameAnalysisState::_GoToMainMenu>(input.GoToMainMenuPicked, this, subscribe);
  Follow<&HPostGameAnalysisState::_GoToViriSheetComparison>(input.GoToViriSheetComparison, this, subscribe);
}

void HPostGameAnalysisState::OnBackButtonPressed() {
  if (m_GameContext && m_GameContext->GetEventDispatcher())
    m_GameContext->GetEventDispatcher()->StateDispatchers.GotoScoreScreenDispatcher.Dispatch();
}

void HPostGameAnalysisState::_GoToViriSheetComparison() {
  if (m_GameContext && m_GameContext->GetEventDispatcher())
    m_GameContext->GetEventDispatcher()->StateDispatchers.GoToCompareViriSheet.Dispatch();
}

void HPostGameAnalysisState::_GoToMainMenu() {
  // A second press before the seat leaves must not tear the match down twice.
  if (m_ExitGame || !m_GameContext) return;
  // Set before the shell is called, so the guard above already holds during that call. A false
  // result is only logged: the flag stays set and Update still reports done.
  m_ExitGame = true;
  if (!m_GameContext->Services().Shell->LeaveMatchToCaseFileProgress(*m_GameContext))
    QztLogger::M::LogError(kChannel, "No application task runner to leave the match through");
}

}  // namespace Vesko::Logic
