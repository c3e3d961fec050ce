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

void CloseIfOpen(MenuManager* manager, const std::shared_ptr<MenuSystem::Menu>& menu) {
  if (manager && menu && menu->IsOpen()) manager->Close(menu);
}

}  // namespace

UiMenus::UiMenus() = default;
UiMenus::~UiMenus() = default;

void UiMenus::ShowInactivityWarning(int secondsLeft) {
  if (!m_Warning) {
    m_Warning = MenuFactory::CreateInstance<MenuSystem::InactivityWarningOverlay>(kInGameContext);
    Show(m_Warning);
  }
  SetInactivityCountdown(secondsLeft);
}

void UiMenus::SetInactivityCountdown(int secondsLeft) {
  if (m_Warning) m_Warning->SetCountdownValue(secondsLeft);
}

void UiMenus::ShowInactivityTakeover() {
  if (m_Takeover) return;
  m_Takeover = MenuFactory::CreateInstance<MenuSystem::InactivityReplacedOverlay>(kInGameContext);
  Show(m_Takeover);
}

void UiMenus::DismissInactivityOverlays() {
  MenuManager* manager = MenuManager::Instance();
  CloseIfOpen(manager, m_Warning);
  CloseIfOpen(manager, m_Takeover);
  m_Warning.reset();
  m_Takeover.reset();
}

bool UiMenus::OpenSuspectSelection(Logic::GameContext& context, const std::string& playerId) {
  auto menu = MenuFactory::CreateInstance<MenuSystem::SuspectSelectionMenu>(kFrontendContext);
  if (!menu) return false;
  menu->Init(&context, playerId);
  Show(menu);
  return true;
}

bool UiMenus::OpenProfile(Logic::GameContext& context) {
  auto menu = MenuFactory::CreateInstance<MenuSystem::ProfileMenu>(kFrontendContext);
  if (!menu) return false;
  menu->SetGameContext(&context);
  Show(menu);
  return true;
}

}  // namespace Vesko::UI
