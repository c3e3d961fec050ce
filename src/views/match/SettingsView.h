#pragma once
// The settings button of the match screen. It opens the in-game settings
// menu from a click or from the Escape key, only during the board phase:
// blocked from creation until the show event and again from the hide
// event on. While a menu opened from here is alive, Escape opens no other.

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::UI {
class VeskoButton;
}
namespace Vesko::UI::MenuSystem {
class SettingsMenu;
}

namespace Vesko::View {

class SettingsView : public Engine::Cloneable<SettingsView, BaseView> {
public:
  static constexpr const char* kLogChannel = "SettingsView";
  static constexpr const char* kMenuContextTag = "frontend";

  SettingsView() = default;
  SettingsView(const SettingsView& other);

  void SetSettingButton(UI::VeskoButton* button) { m_SettingButton = button; }

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag and the button's.
  void SetInteractable(bool interactable) override;

  // Opens on the frame Escape is released, when opening is allowed.
  void Update() override;

  bool Blocked() const { return m_SettingsViewDisabled; }

  // The handlers (public for the view's tests).
  Feedback::FeedbackPtr _OnShowSettingsView();
  Feedback::FeedbackPtr _OnHideSettingsView();
  // An input action bound to opening: submits the button when allowed.
  void _OnOpenSettingsInputAction();
  bool _CanOpenSettings() const;
  void _OnSettingsButtonPressed();

private:
  Engine::Ref<UI::VeskoButton> m_SettingButton;
  Engine::ListenerId m_ClickListener = 0;
  bool m_SettingsViewDisabled = true;
  // Held weakly: the menu manager owns the menu, and a destroyed one lets
  // Escape open a new one.
  std::weak_ptr<UI::MenuSystem::SettingsMenu> m_SettingsMenu;
};

}  // namespace Vesko::View
