/*
 * Asks the player to confirm leaving a match and, once confirmed, queues the tasks that do it.
 * ShowQuitPopup reads the match through SituationOf to choose the wording and gives the popup
 * Confirm as its button callback. Confirm has SettingsQuitRoute::Steps turn the situation into an
 * ordered list and appends one task per step to the application's task controller. Nothing is
 * stored between the two calls: the context pointer and a weak menu pointer travel in the
 * callback.
 */
#include "frontend/settings/SettingsQuitActions.h"

#include "app/AppController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "app/tasks/CloseMenuTask.h"
#include "app/tasks/SaveGameTask.h"
#include "core/logging/M.h"
#include "engine/ui/core/Canvas.h"
#include "game/logic/GameContext.h"
#include "game/logic/GamePhaseLogic.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "game/utils/ULocalization.h"
#include "progression/CaseFiles.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/QuitOptionPopup.h"

namespace Vesko {

using QztLogger::M;
using Step = SettingsQuitRoute::EStep;

SettingsQuitRoute::Situation SettingsQuitActions::SituationOf(const Logic::GameContext* context) {
  SettingsQuitRoute::Situation situation;
  const Data::GameData* data = context ? context->GetGameData() : nullptr;
  // With no context or no game data the defaults stand, and SettingsQuitRoute::Steps turns those
  // into close popup, close menu, main menu.
  if (!data) return situation;
  situation.ShouldSave = Logic::GamePhaseLogic::ShouldSave(*data, context->GetLocalGameData());
  situation.MatchEnded = data->Ended();
  situation.MainApplication = !U::IsCompanionApp(*context);
  situation.LocalPlay = data->GameType() == Data::EGameType::LocalPlay;
  AppController* app = AppController::Instance();
  // Also false while there is no application or no case files, which sends an unfinished match to
  // the main menu.
  situation.ShouldResolveTasks =
      app && app->m_CaseFiles && app->m_CaseFiles->ShouldResolveTasks(*data, context->GetLocalGameData());
  return situation;
}

std::shared_ptr<UI::MenuSystem::QuitOptionPopup> SettingsQuitActions::ShowQuitPopup(
    std::shared_ptr<UI::MenuSystem::Menu> menu, Logic::GameContext* context, const std::string& contextTag,
    const UI::MenuSystem::MenuOptions& options) {
  using namespace UI::MenuSystem;
  const bool save = SituationOf(context).ShouldSave;
  // The callback holds the menu weakly, so an open popup does not keep a closed screen alive.
  std::weak_ptr<Menu> weakMenu = menu;
  auto popup = MenuFactory::CreateQuitPopup(
      U::GetLocalization(save ? "Popups/Popup/QuitSave" : "Popups/Popup/Quit"),
      U::GetLocalization("Buttons/Button/Quit"),
      [weakMenu, context](GenericPopup& self) { Confirm(self.SharedAs<Menu>(), weakMenu.lock(), context); },
      U::GetLocalization(save ? "Popups/Popup/HeaderQuitSave" : "Popups/Popup/HeaderQuit"),
      GenericPopup::EOptions::ShowCloseButton, contextTag);
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) {
    M::LogError(kLogChannel, "No quit popup to show");
    return nullptr;
  }
  // A popup without a canvas is still shown, only without the raised sort order.
  if (Engine::UI::Canvas* canvas = popup->canvas()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortOrder);
  }
  manager->Show(popup, options);
  return popup;
}

void SettingsQuitActions::Confirm(std::shared_ptr<UI::MenuSystem::Menu> popup,
                                  std::shared_ptr<UI::MenuSystem::Menu> menu, Logic::GameContext* context) {
  AppController* app = AppController::Instance();
  if (!app || !app->m_AppTaskController || !context) {
    M::LogError(kLogChannel, context ? "No task runner to leave the match on" : "No match to leave");
    return;
  }
  std::string route;
  // The situation is read again here: a match that ended while the popup was open takes the route
  // of an ended match.
  for (Step step : SettingsQuitRoute::Steps(SituationOf(context))) {
    route += std::string(route.empty() ? "" : ", ") + SettingsQuitRoute::Name(step);
    switch (step) {
      case Step::ClosePopup:
        app->m_AppTaskController->Append(std::make_shared<CloseMenuTask>(popup, false));
        break;
      case Step::CloseMenu:
        app->m_AppTaskController->Append(std::make_shared<CloseMenuTask>(menu, false));
        break;
      case Step::SaveGame:
        // Steps puts the save ahead of the way out, so this task is queued before the one that
        // cleans the current game.
        app->m_AppTaskController->Append(std::make_shared<SaveGameTask>(*context));
        break;
      case Step::GoToMainMenu:
        app->m_AppTaskController->Append(std::make_shared<CleanCurrentGameAndGoToMainMenuTask>(*context));
        break;
      case Step::GoToCaseFileProgress:
        app->m_AppTaskController->Append(std::make_shared<CleanCurrentGameAndGoToCaseFileProgressTask>(*context));
        break;
    }
  }
  M::Log("Settings", "quitting the match: " + route);
}

}  // namespace Vesko
