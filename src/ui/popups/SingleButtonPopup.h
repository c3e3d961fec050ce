#pragma once
// The shape of the small connection popups: a panel with one text and one
// button. The button is wired when the popup loads and unwired when it
// unloads, takes clicks only while the popup has focus, and calls
// OnButtonPressed; "SFX_Popup" plays when the popup gains focus.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::UI::MenuSystem {

class SingleButtonPopup : public Menu {
public:
  void SetText(std::string text);
  const std::string& Text() const { return m_TextValue; }
  Engine::UI::TextLabel* TextLabel() const;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

protected:
  // textTerm: the text shown until SetText; buttonTerm: the button's label.
  SingleButtonPopup(std::string textTerm, std::string buttonTerm)
      : m_TextTerm(std::move(textTerm)), m_ButtonTerm(std::move(buttonTerm)) {}
  VeskoButton* PopupButton() const;
  virtual void OnButtonPressed() = 0;

private:
  std::string m_TextTerm;
  std::string m_ButtonTerm;
  std::string m_TextValue;
  bool m_TextSet = false;
  Engine::Ref<Engine::UI::TextLabel> m_Text;
  Engine::Ref<VeskoButton> m_Button;
  Engine::ListenerId m_ButtonListener = 0;
};

}  // namespace Vesko::UI::MenuSystem
