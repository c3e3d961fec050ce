#pragma once
// The common popup: an optional set of option flags, a title, a content text
// and a row of buttons added at run time, each with the action it runs
// (given the popup). Until the menu system's own template draws it, a manager
// that draws gets a plain panel: title, text and the buttons in a row.

#include <functional>
#include <string>
#include <vector>

#include "ui/menus/Menu.h"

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
  void SetContentText(std::string text) { m_ContentText = std::move(text); }
  void SetTitleText(std::string text) { m_TitleText = std::move(text); }
  void AddButton(std::string buttonText, PopupAction buttonCallback) {
    m_Buttons.push_back(PopupButton{std::move(buttonText), std::move(buttonCallback)});
  }

  void BuildView(Engine::SceneObject* root) override;

  EPopupOptions Options() const { return m_Options; }
  const std::string& ContentText() const { return m_ContentText; }
  // Empty: the popup has no header.
  const std::string& TitleText() const { return m_TitleText; }
  const std::vector<PopupButton>& Buttons() const { return m_Buttons; }
  // What a click on the button does; an index past the buttons does nothing.
  void ClickButton(std::size_t index) {
    if (index >= m_Buttons.size() || !m_Buttons[index].action) return;
    PopupAction action = m_Buttons[index].action;
    action(*this);
  }

private:
  EPopupOptions m_Options = EPopupOptions::None;
  std::string m_ContentText;
  std::string m_TitleText;
  std::vector<PopupButton> m_Buttons;
};

}  // namespace Vesko::UI::MenuSystem
