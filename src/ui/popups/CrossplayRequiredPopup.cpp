#include "ui/popups/CrossplayRequiredPopup.h"

#include "core/logging/M.h"
#include "engine/async/RoutineScheduler.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

namespace {
constexpr const char* kLogChannel = "CrossplayRequiredPopup";
}

CrossplayRequiredPopup::~CrossplayRequiredPopup() { Engine::RoutineScheduler::StopAll(this); }

void CrossplayRequiredPopup::OpenSettings() {
  if (m_AskingPlatform) return;  // a second press while the platform answers
  if (!m_TryEnableCrossPlay) {
    _ShowSettingsMenu();
    return;
  }
  m_AskingPlatform = true;
  // The routine belongs to the popup: it goes when the popup does.
  Engine::RoutineScheduler::Start(m_TryEnableCrossPlay([this](bool enabled) {
                                    m_AskingPlatform = false;
                                    QztLogger::M::Log(kLogChannel, std::string("Cross-play request answered: ") +
                                                                       (enabled ? "enabled" : "refused"));
                                    _ShowSettingsMenu();
                                  }),
                                  this);
}

void CrossplayRequiredPopup::OpenMainMenu() {
  MenuManager* manager = MenuManager::Instance();
  // The lobby beneath goes with the whole stack.
  if (manager) {
    if (std::shared_ptr<Menu> current = manager->ActiveMenu()) manager->CloseMenu(current, true);
  }
  std::shared_ptr<Menu> mainMenu = MenuFactory::CreateInstanceByName(kMainMenuName, kContextTag);
  _CloseSelf();
  if (!mainMenu || !manager) {
    QztLogger::M::LogError(kLogChannel, "No main menu to show");
    return;
  }
  manager->Show(mainMenu);
}

void CrossplayRequiredPopup::_ShowSettingsMenu() {
  MenuManager* manager = MenuManager::Instance();
  std::shared_ptr<Menu> settings = MenuFactory::CreateInstanceByName(kSettingsMenuName, kContextTag);
  _CloseSelf();
  if (!settings || !manager) {
    QztLogger::M::LogError(kLogChannel, "No settings menu to show");
    return;
  }
  manager->Show(settings);
}

void CrossplayRequiredPopup::_CloseSelf() {
  MenuManager* manager = MenuManager::Instance();
  std::shared_ptr<CrossplayRequiredPopup> self = weak_from_this().lock();
  if (manager && self && IsOpen()) manager->Close(self);
  else SetOpen(false);
}

}  // namespace Vesko::UI::MenuSystem
