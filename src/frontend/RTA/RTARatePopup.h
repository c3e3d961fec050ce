/*
 * Declares a popup with two outcomes, each a callback handed over in Init. It keeps refs to the
 * controls BuildView makes, and the listener ids that tie gaining focus to losing it.
 */
#pragma once
// The rate-the-app flow's invitation to rate the game on its store page:
// rate, or close (the close button and the back key).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class Image;
}

namespace Vesko {

class RTARatePopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "RTARatePopup";
  static constexpr const char* kPromptName = "RTARatePopup";
  // Prefix only; OnLoad appends the current app title to it.
  static constexpr const char* kLogoPath = "UI/Logo/Logo";

  ~RTARatePopup() override;
  void Init(std::function<void()> rate, std::function<void()> close);
  void BuildView(Engine::SceneObject* root) override;
  // Also the target of the close button, so a change here affects both ways of closing.
  void OnBackPressed() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  UI::VeskoButton* RateButton() const { return m_RateButton.get(); }
  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }

private:
  Engine::Ref<UI::VeskoButton> m_RateButton;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  Engine::Ref<Engine::UI::Image> m_LogoImage;
  std::function<void()> m_RateCallback;
  std::function<void()> m_CloseCallback;
  // Ids of the listeners added on gaining focus, needed to remove them when it is lost.
  std::uint64_t m_RateListener = 0;
  std::uint64_t m_CloseListener = 0;
};

}  // namespace Vesko
