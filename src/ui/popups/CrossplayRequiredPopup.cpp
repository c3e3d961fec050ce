/*
 * Offers two ways on from a refused join: the settings menu, reached after an optional platform
 * request, or the main menu. OpenSettings either shows the settings at once or starts a routine
 * whose answer leads there, with m_AskingPlatform blocking repeats in between. Both ways create
 * the next menu, close this popup through _CloseSelf and then show the new one.
 */
#include "ui/popups/CrossplayRequiredPopup.h"

#include "core/logging/M.h"
#include "engine/async/RoutineScheduler.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

namespace {
constexpr const char* kLogChannel = "CrossplayRequiredPopup";
}

// The routine's callback captures this popup by raw pointer, so the routine has to be stopped
// before the popup's memory goes.
CrossplayRequiredPopup::~CrossplayRequiredPopup() { Engine::RoutineScheduler::StopAll(this); }

void CrossplayRequiredPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Engine::SceneObject* panel = PopupView::QuestionPanel(root, kTitleTerm, kTextTerm);
  // The two buttons share one row at height -210: main menu in place 0 of 2, settings in place 1.
  m_MainMenuButton =
      PopupView::Button("MainMenuButton", panel, U::GetLocalization(kMainMenuTerm), {PopupView::RowX(0, 2), -210.0f});
  m_SettingsButton =
      PopupView::Button("SettingsButton", panel, U::GetLocalization(kSettingsTerm), {PopupView::RowX(1, 2), -210.0f});
}

void CrossplayRequiredPopup::OnLoad() {
  Menu::OnLoad();
  m_SettingsListener =
      WireButton(m_SettingsButton, *this, [](Menu& self) { static_cast<CrossplayRequiredPopup&>(self).OpenSettings(); });
  m_MainMenuListener =
      WireButton(m_MainMenuButton, *this, [](Menu& self) { static_cast<CrossplayRequiredPopup&>(self).OpenMainMenu(); });
}

void CrossplayRequiredPopup::OnUnload() {
  Menu::OnUnload();
  UnwireButton(m_SettingsButton, m_SettingsListener);
  UnwireButton(m_MainMenuButton, m_MainMenuListener);
}

void CrossplayRequiredPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  SetButtonsInteractable({&m_SettingsButton, &m_MainMenuButton}, true);
  QztLogger::M::Log("VQA", std::string(kMarker) + " " + U::GetLocalization(kTextTerm));
}

void CrossplayRequiredPopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_SettingsButton, &m_MainMenuButton}, false);
}

void CrossplayRequiredPopup::OpenSettings() {
  if (m_AskingPlatform) return;  // a second press while the platform answers
  // Without a platform request set, there is nothing to ask and the settings open directly.
  if (!m_TryEnableCrossPlay) {
    _ShowSettingsMenu();
    return;
  }
  // Set before Start: if the answer came while Start was still running, setting it afterwards
  // would undo the callback's reset and block later presses.
  m_AskingPlatform = true;
  // The routine belongs to the popup: it goes when the popup does.
  Engine::RoutineScheduler::Start(m_TryEnableCrossPlay([this](bool enabled) {
                                    m_AskingPlatform = false;
                                    QztLogger::M::Log(kLogChannel, std::string("Cross-play request answered: ") +
                                                                       (enabled ? "enabled" : "refused"));
                                    // The answer is only logged; enabled or refused, the settings
                                    // menu follows.
                                    _ShowSettingsMenu();
                                  }),
                                  this);
}

void CrossplayRequiredPopup::OpenMainMenu() {
  MenuManager* manager = MenuManager::Instance();
  std::shared_ptr<Menu> mainMenu = MenuFactory::CreateInstanceByName(kMainMenuName, kContextTag);
  // The popup closes first, so that the current menu asked for next is the one beneath it, not the
  // popup itself.
  _CloseSelf();
  // The lobby beneath goes with the whole stack.
  if (manager) {
    if (std::shared_ptr<Menu> current = manager->GetCurrentMenu()) manager->CloseMenu(current, true);
  }
  if (!mainMenu || !manager) {
    QztLogger::M::LogError(kLogChannel, "No main menu to show");
    return;
  }
  manager->Show(mainMenu);
}

// The manager and the new menu are held in locals, so nothing after _CloseSelf reads the popup's
// members.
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
  // The IsOpen test lets callers use this without checking whether the popup has already been
  // closed.
  if (manager && IsOpen()) manager->CloseMenu(SharedAs<Menu>(), false);
}

}  // namespace Vesko::UI::MenuSystem
