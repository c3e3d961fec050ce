/*
 * Connects the inherited vibration toggle to the stored setting: BuildView looks the toggle up,
 * OnLoad sets it and starts listening, and OnUnload stops listening before the base screen
 * unloads.
 */
#include "frontend/localplay/CompanionAppSettingsMenu.h"

#include "core/storage/PersistentStorage.h"
#include "ui/menus/MenuOptions.h"

namespace Vesko::LocalPlay {

void CompanionAppSettingsMenu::BuildView(Engine::SceneObject* root) {
  VeskoSettingsMenu::BuildView(root);
  // The settings screen's vibration row is the companion's switch.
  m_VibrationToggle = RumbleToggle();
}

void CompanionAppSettingsMenu::OnLoad() {
  VeskoSettingsMenu::OnLoad();
  UI::VeskoToggle* toggle = m_VibrationToggle.get();
  if (!toggle) return;
  // Set without notifying, and before the listener is added, so that merely opening the screen
  // does not write the setting back.
  toggle->SetIsOnWithoutNotify(Qzt::Storage::PersistentStorage::GetInt(kVibrationKey, 0) == 1);
  toggle->UpdateStateLocalisation();
  // The listener holds the menu weakly, so the toggle does not keep the menu alive and a change
  // arriving after the menu is gone does nothing.
  std::weak_ptr<Menu> weak = weak_from_this();
  m_VibrationListener = toggle->onValueChanged.Add([weak](bool on) {
    if (auto menu = std::dynamic_pointer_cast<CompanionAppSettingsMenu>(weak.lock())) menu->ToggleVibration(on);
  });
}

void CompanionAppSettingsMenu::OnUnload() {
  if (UI::VeskoToggle* toggle = m_VibrationToggle.get(); toggle && m_VibrationListener)
    toggle->onValueChanged.Remove(m_VibrationListener);
  m_VibrationListener = 0;
  VeskoSettingsMenu::OnUnload();
}

void CompanionAppSettingsMenu::ToggleVibration(bool newValue) {
  Qzt::Storage::PersistentStorage::SetInt(kVibrationKey, newValue ? 1 : 0);
}

void CompanionAppSettingsMenu::OnClickQuit() {
  CreateAndDisplayQuitPopup(UI::MenuSystem::MenuOptions::Overlay(SharedAs<Menu>()));
}

}  // namespace Vesko::LocalPlay
