#pragma once
// A front-end tutorial: a popup over the menus with a header, a text and a
// close button. Closing it marks its step seen, runs the opener's callback
// and closes the popup. It plays the popup sound whenever it gains focus.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/events/payloads/EFTUEStep.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko {

class FTUEPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "FTUEPopup";
  static constexpr const char* kPromptName = "FTUEPopup";
  static constexpr const char* kCloseTerm = "Buttons/Button/Ok";

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override { OnClosePressed(); }

  void Setup(EFTUEStep step, const std::string& title, const std::string& body, std::function<void()> onConfirm);
  void SetSortingOrder(int order);
  void OnClosePressed();

  EFTUEStep Step() const { return m_Step; }
  std::string HeaderText() const;
  std::string BodyText() const;
  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }

private:
  Engine::Ref<Engine::UI::TextLabel> m_Header;
  Engine::Ref<Engine::UI::TextLabel> m_Body;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  std::uint64_t m_CloseListener = 0;
  EFTUEStep m_Step = EFTUEStep::WELCOME_TO_VESKO;
  std::function<void()> m_Callback;
  bool m_Closed = false;
};

}  // namespace Vesko
