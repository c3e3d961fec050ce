#pragma once
// Explains that progress can be kept in the cloud by signing in to the
// platform's hub. The main menu shows it once: when the player first presses
// a hub button, or after a case-file reward was earned while signed out.
// Its save button runs the opener's callback (the main menu's closes the
// popup and opens the hub on its profile tab); its close button and the
// back key forget that callback and close the popup, so they never open the
// hub. Each loss of focus, covered or closed, marks it seen
// ("cloud_save_shown" = 1, saved at once).

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Vesko {

class CloudSavePopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "CloudSavePopup";
  static constexpr const char* KEY_CLOUD_SAVE_SHOWN = "cloud_save_shown";
  static constexpr const char* kTitleTerm = "Popups/CloudSave/Title";
  static constexpr const char* kTextTerm = "Popups/CloudSave/Text";
  static constexpr const char* kSaveTerm = "Popups/CloudSave/Save";
  static constexpr const char* kCloseTerm = "Buttons/Button/Close";

  void Init(std::function<void()> onConfirmCallback) { m_ConfirmCallback = std::move(onConfirmCallback); }

  void BuildView(Engine::SceneObject* root) override;
  void OnBackPressed() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  UI::VeskoButton* SaveButton() const { return m_SaveButton.get(); }
  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }
  bool HasConfirmCallback() const { return static_cast<bool>(m_ConfirmCallback); }

private:
  void _OnSaveButtonPressed();

  Engine::Ref<UI::VeskoButton> m_SaveButton;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  std::function<void()> m_ConfirmCallback;
  std::uint64_t m_SaveListener = 0;
  std::uint64_t m_CloseListener = 0;
};

}  // namespace Vesko
