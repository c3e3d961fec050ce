#include "game/players/common/HPostGameAnalysisState.h"

#include <memory>

#include "app/AppController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/GameContext.h"

namespace Vesko::Logic {

namespace {

constexpr const char* kChannel = "HPostGameAnalysisState";
using Handler = Events::Input::InputEventDispatcher<>::Handler;

}  // namespace

void HPostGameAnalysisState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  m_ExitGame = false;
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& input = registry->InputDispachers;
    input.GoToScoreScreenPicked.Subscribe(Handler::Bind<&HPostGameAnalysisState::OnBackButtonPressed>(this));
    input.GoToMainMenuPicked.Subscribe(Handler::Bind<&HPostGameAnalysisState::_GoToMainMenu>(this));
    input.GoToViriSheetComparison.Subscribe(Handler::Bind<&HPostGameAnalysisState::_GoToViriSheetComparison>(this));
  }
}

bool HPostGameAnalysisState::Update(GameContext& /*gameContext*/) { return m_ExitGame; }

void HPostGameAnalysisState::Exit(GameContext& gameContext) {
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& input = registry->InputDispachers;
    input.GoToScoreScreenPicked.Unsubscribe(Handler::Bind<&HPostGameAnalysisState::OnBackButtonPressed>(this));
    input.GoToMainMenuPicked.Unsubscribe(Handler::Bind<&HPostGameAnalysisState::_GoToMainMenu>(this));
    input.GoToViriSheetComparison.Unsubscribe(
        Handler::Bind<&HPostGameAnalysisState::_GoToViriSheetComparison>(this));
  }
  m_GameContext = nullptr;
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
  m_ExitGame = true;
  AppController* app = AppController::Instance();
  if (!app || !app->m_AppTaskController) {
    QztLogger::M::LogError(kChannel, "No application task runner to leave the match through");
    return;
  }
  app->m_AppTaskController->Append(std::make_shared<CleanCurrentGameAndGoToCaseFileProgressTask>(*m_GameContext));
}

}  // namespace Vesko::Logic
