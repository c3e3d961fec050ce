/*
 * Shows a one-button notice whose button is wired on load, unwired on unload and switched on and
 * off with the popup's focus. The button and the back key both end in OkPressed, which has the
 * menu manager close the popup. BuildView must run before OnLoad, because the wiring uses the
 * button made there.
 */
#include "ui/popups/CrossplayNotAllowedPopup.h"

#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

void CrossplayNotAllowedPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Engine::SceneObject* panel = PopupView::QuestionPanel(root, kTitleTerm, kTextTerm);
  m_DismissButton = PopupView::Button("DismissButton", panel, U::GetLocalization(kDismissTerm), {0.0f, -210.0f});
}

void CrossplayNotAllowedPopup::OnLoad() {
  Menu::OnLoad();
  // The cast from Menu holds because the menu handed to WireButton is this very popup.
  m_DismissListener =
      WireButton(m_DismissButton, *this, [](Menu& self) { static_cast<CrossplayNotAllowedPopup&>(self).OkPressed(); });
}

void CrossplayNotAllowedPopup::OnUnload() {
  Menu::OnUnload();
  UnwireButton(m_DismissButton, m_DismissListener);
}

void CrossplayNotAllowedPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  SetButtonsInteractable({&m_DismissButton}, true);
  QztLogger::M::Log("VQA", std::string(kMarker) + " " + U::GetLocalization(kTextTerm));
}

void CrossplayNotAllowedPopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_DismissButton}, false);
}

void CrossplayNotAllowedPopup::OkPressed() {
  MenuManager* manager = MenuManager::Instance();
  // Once the popup is closed, a further press does nothing.
  if (manager && IsOpen()) manager->CloseMenu(SharedAs<Menu>(), false);
}

}  // namespace Vesko::UI::MenuSystem
