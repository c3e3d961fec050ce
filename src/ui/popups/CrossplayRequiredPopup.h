#pragma once
// Told when a room could not be joined because it needs cross-play, which
// this device does not allow: the player may go to the settings (after the
// platform was asked to enable cross-play) or back to the main menu.
//
// The platform's request lives above the menus: whoever shows the popup
// gives it (the application passes Platform::TryEnableCrossPlay).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class CrossplayRequiredPopup : public Menu {
public:
  static constexpr const char* kMenuName = "CrossplayRequiredPopup";
  static constexpr const char* kSettingsMenuName = "SettingsMenu";
  static constexpr const char* kMainMenuName = "MainMenu";
  static constexpr const char* kContextTag = "frontend";
  static constexpr const char* kTitleTerm = "Popups/Popup/HeaderCrossplay";
  static constexpr const char* kTextTerm = "Popups/Popup/CrossplayRequired";
  static constexpr const char* kSettingsTerm = "Buttons/Button/Settings";
  static constexpr const char* kMainMenuTerm = "Buttons/Button/MainMenu";
  static constexpr const char* kMarker = "[VQA: PROMPT CrossplayRequiredPopup]";

  // Runs the platform's request to enable cross-play across frames and calls
  // back with its answer.
  using TryEnableCrossPlay = std::function<Engine::Routine(std::function<void(bool)> onResult)>;

  CrossplayRequiredPopup() = default;
  ~CrossplayRequiredPopup() override;
  void SetTryEnableCrossPlay(TryEnableCrossPlay tryEnableCrossPlay) { m_TryEnableCrossPlay = std::move(tryEnableCrossPlay); }

  // The shaded panel with the title, the text and its two buttons.
  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  VeskoButton* SettingsButton() const { return m_SettingsButton.get(); }
  VeskoButton* MainMenuButton() const { return m_MainMenuButton.get(); }

  // The settings button: asks the platform, then, whatever it answers, opens
  // the settings menu in place of this popup.
  void OpenSettings();
  // The main-menu button: closes this popup and the screen beneath (the
  // lobby) with the whole menu stack, and shows the main menu.
  void OpenMainMenu();

private:
  void _ShowSettingsMenu();
  void _CloseSelf();

  TryEnableCrossPlay m_TryEnableCrossPlay;
  Engine::Ref<VeskoButton> m_SettingsButton;
  Engine::Ref<VeskoButton> m_MainMenuButton;
  std::uint64_t m_SettingsListener = 0;
  std::uint64_t m_MainMenuListener = 0;
  bool m_AskingPlatform = false;
};

}  // namespace Vesko::UI::MenuSystem
