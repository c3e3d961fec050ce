/*
 * Takes the button built by the single-button base as the menu's back button.
 */
#include "ui/popups/ConnectionErrorPopup.h"

#include "ui/controls/VeskoButton.h"

namespace Vesko::UI::MenuSystem {

void ConnectionErrorPopup::BuildView(Engine::SceneObject* root) {
  SingleButtonPopup::BuildView(root);
  m_BackButton = PopupButton();
}

}  // namespace Vesko::UI::MenuSystem
