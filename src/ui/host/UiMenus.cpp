/*
 * Creates menus through the factory and hands them to the manager. The two inactivity overlays are
 * kept between calls so that they can be updated and closed, while no pointer is kept to the
 * suspect selection and profile menus.
 */
#include "ui/host/UiMenus.h"

#include "ui/menus/InactivityOverlays.h"
#include "ui/menus/LobbyMenus.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::UI {

using MenuSystem::MenuFactory;
using MenuSystem::MenuManager;

namespace {

void Show(const std::shared_ptr<MenuSystem::Menu>& menu) {
  if (MenuManager* manager = MenuManager::Instance(); manager && menu) manager->Show(menu);
}

// A menu that was closed by other means is skipped.
void CloseIfOpen(MenuManager* manager, const std::shared_ptr<MenuSystem::Menu>& menu) {
  if (manager && menu && menu->IsOpen()) manager->CloseMenu(menu, false);
}

}  // namespace

UiMenus::UiMenus() = default;
UiMenus::~UiMenus() = default;

void UiMenus::ShowInactivityWarning(int secondsLeft) {
  if (!m_Warning && !m_WarningTried) {
    m_WarningTried = true;
    m_Warning = MenuFactory::TryCreateInstance<MenuSystem::InactivityWarningOverlay>(kInGameContext);
    Show(m_Warning);
  }
  // Runs on the first call too, so a new warning starts with the right number.
  SetInactivityCountdown(secondsLeft);
}

void UiMenus::SetInactivityCountdown(int secondsLeft) {
  if (m_Warning) m_Warning->SetCountdownValue(secondsLeft);
}

void UiMenus::ShowInactivityTakeover() {
  if (m_Takeover || m_TakeoverTried) return;
  m_TakeoverTried = true;
  m_Takeover = MenuFactory::TryCreateInstance<MenuSystem::InactivityReplacedOverlay>(kInGameContext);
  Show(m_Takeover);
}

void UiMenus::DismissInactivityOverlays() {
  MenuManager* manager = MenuManager::Instance();
  CloseIfOpen(manager, m_Warning);
  CloseIfOpen(manager, m_Takeover);
  // Pointers and tried flags are cleared together, so the next warning or takeover is created
  // afresh.
  m_Warning.reset();
  m_WarningTried = m_TakeoverTried = false;
  m_Takeover.reset();
}

bool UiMenus::OpenSuspectSelection(Logic::GameContext& context, const std::string& playerId) {
  auto menu = MenuFactory::TryCreateInstance<MenuSystem::SuspectSelectionMenu>(kFrontendContext);
  if (!menu) return false;
  menu->Init(&context, playerId);
  Show(menu);
  // True says that the menu was made, even if no manager was there to show it.
  return true;
}

bool UiMenus::OpenProfile(Logic::GameContext& context) {
  auto menu = MenuFactory::TryCreateInstance<MenuSystem::ProfileMenu>(kFrontendContext);
  if (!menu) return false;
  menu->SetGameContext(&context);
  Show(menu);
  return true;
}

}  // namespace Vesko::UI
