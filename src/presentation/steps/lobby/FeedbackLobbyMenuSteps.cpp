/*
 * Closes the lobby, raises an alert over it or reports the opening cutscene as passed, each in the
 * step's end and through application-wide singletons. The two lobby steps look the screen up when
 * they run instead of holding it, so if another menu has become active by then they do nothing and
 * log nothing.
 */
#include "presentation/steps/lobby/FeedbackLobbyMenuSteps.h"

#include <memory>

#include "app/AppController.h"
#include "app/GameController.h"
#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/lobby/FeedbackLobbyViewSteps.h"
#include "ui/lobby/LobbyMenu.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"

namespace Vesko::Feedback::Lobby {

namespace {

using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;
using UI::MenuSystem::MenuOptions;

// Null without a menu manager and also when the active menu is of another type, because the
// dynamic cast then fails. A non-null result implies the manager exists, so callers use Instance()
// again without testing it.
std::shared_ptr<UI::Lobby::LobbyMenu> ActiveLobbyMenu() {
  MenuManager* manager = MenuManager::Instance();
  if (!manager) return nullptr;
  return std::dynamic_pointer_cast<UI::Lobby::LobbyMenu>(manager->GetActiveMenu());
}

}  // namespace

void FeedbackCloseLobby::OnEnd() {
  if (auto lobby = ActiveLobbyMenu()) MenuManager::Instance()->CloseMenu(lobby, true);
}

void FeedbackShowLocalPlayPlayerUnselectedAutomaticallyPopup::OnEnd() {
  auto lobby = ActiveLobbyMenu();
  if (!lobby) return;
  if (!m_GameContext) {
    QztLogger::M::LogError(kLogChannel, "The unselected-player popup has no match context");
    return;
  }
  const std::string text = U::GetLocalizationWithParams(kTextTerm, {U::GetLocalPlaySpectatorName(*m_GameContext)});
  std::shared_ptr<GenericPopup> popup;
  // A missing reference is logged and leaves the popup null, so the step ends without an alert
  // instead of throwing into the presentation.
  try {
    popup = MenuFactory::CreateAlertPopup(U::GetLocalization(kHeaderTerm), text, kContextTag);
  } catch (const Qzt::MissingReferenceException& error) {
    QztLogger::M::LogError(kLogChannel, error.what());
  }
  if (!popup) return;
  // The popup arrives as an argument; capturing its shared pointer here would make it own itself.
  // The manager is fetched anew because the click comes long after this step.
  popup->AddButton(U::GetLocalization(kCloseButtonTerm), [](GenericPopup& self) {
    if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(self.SharedAs<Menu>(), false);
  });
  MenuManager::Instance()->Show(popup, MenuOptions::Overlay(lobby));
}

void FeedbackMarkCutscenePassed::OnEnd() {
  AppController* app = AppController::Instance();
  if (!app || !app->m_GameController) {
    QztLogger::M::LogWarning(kLogChannel, "No game controller to mark the cutscene passed in");
    return;
  }
  app->m_GameController->MarkCutscenePassed();
}

}  // namespace Vesko::Feedback::Lobby
