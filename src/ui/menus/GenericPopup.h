#pragma once
// The common popup: an optional title, a content text and a row of buttons
// added at run time, each with the action it runs (given the popup). Its
// view is built in code when it is made (a shade over the screen, a panel,
// the texts and the buttons); texts and buttons set later show at once. The
// buttons take clicks only while the popup has focus. A button does not
// close the popup by itself.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::UI::MenuSystem {

class GenericPopup : public Menu {
public:
  static constexpr const char* kMenuName = "GenericPopup";

  enum class EPopupOptions { None = 0 };
  using PopupAction = std::function<void(GenericPopup&)>;

  struct PopupButton {
    std::string text;
    PopupAction action;
  };

  void SetOptions(EPopupOptions options) { m_Options = options; }
  void SetContentText(std::string text);
  void SetTitleText(std::string text);
  void AddButton(std::string buttonText, PopupAction buttonCallback);

  void BuildView(Engine::SceneObject* root) override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  EPopupOptions Options() const { return m_Options; }
  const std::string& ContentText() const { return m_ContentText; }
  // Empty: the popup has no header.
  const std::string& TitleText() const { return m_TitleText; }
  const std::vector<PopupButton>& Buttons() const { return m_Buttons; }
  // What a click on the button does; an index past the buttons does nothing.
  // The popup stays alive through the action, which may close it.
  void ClickButton(std::size_t index);

private:
  void _AddButtonView(std::size_t index);
  void _LayOutButtons();
  void _SetButtonsInteractable(bool interactable);

  EPopupOptions m_Options = EPopupOptions::None;
  std::string m_ContentText;
  std::string m_TitleText;
  std::vector<PopupButton> m_Buttons;
  Engine::Ref<Engine::SceneObject> m_Panel;
  Engine::Ref<Engine::UI::TextLabel> m_TitleLabel;
  Engine::Ref<Engine::UI::TextLabel> m_ContentLabel;
  std::vector<Engine::Ref<VeskoButton>> m_ButtonViews;
};

}  // namespace Vesko::UI::MenuSystem
