/*
 * Builds a one-button popup and ties its button to the menu's life cycle: load and unload bound
 * the listener's lifetime, focus gain and loss switch whether the button reacts. The text is
 * stored apart from its label, so it can be set before or after the view is built.
 */
#include "ui/popups/SingleButtonPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;

void SingleButtonPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  // A text given through SetText before the build wins over the term, even an empty one, because
  // the flag decides and not the content.
  if (!m_TextSet && !m_TextTerm.empty()) m_TextValue = U::GetLocalization(m_TextTerm);
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {1000.0f, 460.0f});
  m_Text = Label(Element("Text", panel, {0.0f, 60.0f}, {920.0f, 260.0f})->sceneObject(), m_TextValue, kTextSize, kText);
  m_Button = Button("Button", panel, U::GetLocalization(m_ButtonTerm), {0.0f, -150.0f}, {360.0f, kButtonHeight});
}

Engine::UI::TextLabel* SingleButtonPopup::TextLabel() const { return m_Text.get(); }
VeskoButton* SingleButtonPopup::PopupButton() const { return m_Button.get(); }

void SingleButtonPopup::SetText(std::string text) {
  m_TextValue = std::move(text);
  m_TextSet = true;
  // Without a label yet, the stored value waits for BuildView to draw it.
  if (Engine::UI::TextLabel* label = m_Text.get()) label->SetText(m_TextValue);
}

void SingleButtonPopup::OnLoad() {
  Menu::OnLoad();
  m_ButtonListener =
      WireButton(m_Button, *this, [](Menu& self) { static_cast<SingleButtonPopup&>(self).OnButtonPressed(); });
}

void SingleButtonPopup::OnUnload() {
  Menu::OnUnload();
  UnwireButton(m_Button, m_ButtonListener);
}

void SingleButtonPopup::OnFocusGained() {
  Menu::OnFocusGained();
  SetButtonsInteractable({&m_Button}, true);
  PlayPopupSound();
}

void SingleButtonPopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_Button}, false);
}

}  // namespace Vesko::UI::MenuSystem
